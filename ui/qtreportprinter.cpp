#include "ui/qtreportprinter.h"

#include <memory>

#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>

#include "ui/fixedfont.h"

namespace {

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

} // namespace

QtReportPrinter::QtReportPrinter(const QString& pdfPath)
    : m_pdfPath(pdfPath)
{
}

bool QtReportPrinter::print(const QList<PrintLine>& lines, QString* error)
{
    std::unique_ptr<QPrinter> printer;
    if (m_pdfPath.isEmpty()) {
        const QPrinterInfo target = QPrinterInfo::defaultPrinter();
        if (target.isNull()) {
            setError(error, QStringLiteral("No default printer is set up."));
            return false;
        }
        printer = std::make_unique<QPrinter>(target, QPrinter::HighResolution);
    } else {
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(m_pdfPath);
    }
    printer->setDocName(QStringLiteral("Tavoro"));

    QPainter painter;
    if (!painter.begin(printer.get())) {
        setError(error, QStringLiteral("The printer could not be started."));
        return false;
    }
    const int pageHeight = printer->pageLayout().paintRectPixels(printer->resolution()).height();
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));

    int y = 0;
    for (const PrintLine& line : lines) {
        painter.setFont(fontFor(line));
        const QFontMetrics metrics = painter.fontMetrics();
        // Text with line breaks in it goes down the page a line per break, in the same look.
        for (const QString& part : line.text.split(lineBreak)) {
            if (y > 0 && y + metrics.lineSpacing() > pageHeight) {
                if (!printer->newPage()) {
                    painter.end();
                    setError(error, QStringLiteral("The printer could not start a new page."));
                    return false;
                }
                y = 0;
            }
            painter.drawText(0, y + metrics.ascent(), part);
            y += metrics.lineSpacing();
        }
    }
    if (!painter.end()) {
        setError(error, QStringLiteral("The document could not be sent to the printer."));
        return false;
    }
    return true;
}
