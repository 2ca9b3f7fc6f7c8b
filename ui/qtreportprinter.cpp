/*
 * Lays out a list of lines on paper and sends them to a system printer or into a PDF file. print()
 * first settles the destination, then the paper, and starts the painter last, because the size has
 * to be set before the first page opens. From there one running height in device pixels goes down
 * the page: pictures are scaled, texts are split at their breaks, and a new page begins when the
 * next piece no longer fits. A failure on the way ends the call with false and a translated
 * reason.
 */
#include "ui/qtreportprinter.h"

#include <algorithm>
#include <memory>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>

#include "ui/fixedfont.h"

namespace {

// This file's texts in the operator's language.
struct Texts
{
    // Gives the struct a static tr() without a QObject. The name in brackets is the context the
    // texts are looked up under, so changing it loses their translations.
    Q_DECLARE_TR_FUNCTIONS(qtreportprinter)
};

// A caller that does not want the reason may pass null.
void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

QFont fontFor(const PrintLine& line)
{
    QFont font = fixedPitchFont(line.fontSize > 0 ? line.fontSize : 10);
    font.setBold(line.bold);
    font.setItalic(line.italic);
    return font;
}

constexpr double kRollWidthMm = 80.0;
constexpr double kMmPerPoint = 25.4 / 72.0;

// A receipt roll is cut as long as the document: every printed line at its font's height
// with some leading, plus the margins.
double rollLengthMm(const QList<PrintLine>& lines)
{
    // 8 mm for the 4 mm margins print() sets at top and bottom, and 10 mm to spare.
    double length = 8.0 + 10.0;
    for (const PrintLine& line : lines) {
        // The same fallback to 10 points as in fontFor(); the two must agree. A 10 point line
        // takes 10 * 1.3 * 25.4 / 72, about 4.6 mm.
        const double lineMm = (line.fontSize > 0 ? line.fontSize : 10) * 1.3 * kMmPerPoint;
        length += lineMm * (line.text.count(u'\n') + 1);
    }
    // One such line comes to about 22.6 mm and is raised to 40; ten come to about 63.9 mm and
    // stay.
    return std::max(length, 40.0);
}

} // namespace

QtReportPrinter::QtReportPrinter(const QString& pdfPath)
    : m_pdfPath(pdfPath)
{
}

bool QtReportPrinter::printerInstalled(const QString& printerName) const
{
    if (!m_pdfPath.isEmpty())
        return true;
    if (printerName.isEmpty())
        return !QPrinterInfo::defaultPrinter().isNull();
    return !QPrinterInfo::printerInfo(printerName).isNull();
}

QStringList QtReportPrinter::printerNames() const
{
    return QPrinterInfo::availablePrinterNames();
}

bool QtReportPrinter::print(const QList<PrintLine>& lines, const PrintTarget& target,
                            QString* error)
{
    std::unique_ptr<QPrinter> printer;
    // The path given at construction wins over the target's.
    const QString pdfPath = m_pdfPath.isEmpty() ? target.pdfPath : m_pdfPath;
    if (pdfPath.isEmpty()) {
        const QPrinterInfo device = target.printerName.isEmpty()
                                        ? QPrinterInfo::defaultPrinter()
                                        : QPrinterInfo::printerInfo(target.printerName);
        if (device.isNull()) {
            setError(
                error,
                target.printerName.isEmpty()
                    ? Texts::tr("No default printer is set up.")
                    : Texts::tr("The printer \"%1\" is not installed.").arg(target.printerName));
            return false;
        }
        printer = std::make_unique<QPrinter>(device, QPrinter::HighResolution);
    } else {
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdfPath);
    }
    if (target.paper == Paper::ReceiptRoll) {
        printer->setPageSize(QPageSize(QSizeF(kRollWidthMm, rollLengthMm(lines)),
                                       QPageSize::Millimeter, Texts::tr("Receipt roll")));
        printer->setPageMargins(QMarginsF(4, 4, 4, 4), QPageLayout::Millimeter);
    }
    printer->setDocName(QStringLiteral("Tavoro"));

    // Declared after the printer, so that an early return destroys the painter while its device
    // still exists.
    QPainter painter;
    if (!painter.begin(printer.get())) {
        setError(error, Texts::tr("The printer could not be started."));
        return false;
    }
    const int pageHeight = printer->pageLayout().paintRectPixels(printer->resolution()).height();
    // The pair stands first so that it counts as one break: "a\r\nb" gives two parts, not three.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));

    const int pageWidth = printer->pageLayout().paintRectPixels(printer->resolution()).width();
    int y = 0;
    for (const PrintLine& line : lines) {
        if (!line.picture.isNull()) {
            // As wide as the page at most, its shape kept; on a page of its own when the rest
            // of this one is too short for it.
            QSizeF size = line.picture.size();
            size.scale(QSizeF(pageWidth, pageHeight), Qt::KeepAspectRatio);
            // No larger than 96 picture pixels to the inch: at 1200 dpi a picture 400 pixels wide
            // gets at most 400 * 12.5 = 5000 device pixels.
            if (size.width() > line.picture.width() * printer->resolution() / 96.0)
                size = QSizeF(line.picture.size()) * (printer->resolution() / 96.0);
            if (y > 0 && y + size.height() > pageHeight) {
                if (!printer->newPage()) {
                    painter.end();
                    setError(error, Texts::tr("The printer could not start a new page."));
                    return false;
                }
                y = 0;
            }
            painter.drawImage(QRectF(QPointF(0, y), size), line.picture);
            y += static_cast<int>(size.height());
            continue;
        }
        painter.setFont(fontFor(line));
        // Taken from the painter, so the heights are in the printer's resolution and not the
        // screen's.
        const QFontMetrics metrics = painter.fontMetrics();
        // Text with line breaks in it goes down the page a line per break, in the same look.
        for (const QString& part : line.text.split(lineBreak)) {
            // At the top of a page the line is drawn even if it is too tall, as another page would
            // give it no more room.
            if (y > 0 && y + metrics.lineSpacing() > pageHeight) {
                if (!printer->newPage()) {
                    painter.end();
                    setError(error, Texts::tr("The printer could not start a new page."));
                    return false;
                }
                y = 0;
            }
            // y is the top of the line, while drawText() takes the baseline.
            painter.drawText(0, y + metrics.ascent(), part);
            y += metrics.lineSpacing();
        }
    }
    if (!painter.end()) {
        setError(error, Texts::tr("The document could not be sent to the printer."));
        return false;
    }
    return true;
}
