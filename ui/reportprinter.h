#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

// One printed line with its look. Reports build these as plain data (testable as text);
// a ReportPrinter draws them. A line with a picture (a chart) draws the picture instead of
// its text, as wide as the page at most and keeping its shape; the text names it for
// whoever reads the lines as text.
struct PrintLine
{
    QString text;
    int fontSize = 10;
    bool bold = false;
    bool italic = false;
    QImage picture{};
    // A thermal printer prints the line twice as wide and twice as tall (a receipt's heading);
    // a page printer draws it as any other.
    bool doubleSize = false;

    bool operator==(const PrintLine&) const = default;
};

// A line at the reports' usual size, plain, bold or italic.
inline PrintLine plainLine(const QString& text)
{
    return PrintLine{text, 10, false, false};
}
inline PrintLine boldLine(const QString& text)
{
    return PrintLine{text, 10, true, false};
}
inline PrintLine italicLine(const QString& text)
{
    return PrintLine{text, 10, false, true};
}

// The paper a document is laid out for: a page (A4 or Letter, as the printer has it) or an
// 80 mm receipt roll, cut as long as the document.
enum class Paper { Page, ReceiptRoll };

// Where one document goes.
struct PrintTarget
{
    QString printerName; // empty: the system's default printer
    QString pdfPath;     // not empty: written as this PDF file instead of printed
    Paper paper = Paper::Page;

    bool operator==(const PrintTarget&) const = default;
};

class ReportPrinter
{
public:
    virtual ~ReportPrinter() = default;
    // Prints the lines as one document on the default printer.
    bool print(const QList<PrintLine>& lines, QString* error)
    {
        return print(lines, PrintTarget(), error);
    }
    // Prints the lines as one document to the target and ends the document so the page is
    // sent (or the file closed). Returns false (with a reason in *error) when there is no
    // such printer, the file cannot be written or the printing failed.
    virtual bool print(const QList<PrintLine>& lines, const PrintTarget& target,
                       QString* error) = 0;
    // Whether the named printer (empty: a default printer) is installed.
    virtual bool printerInstalled(const QString& printerName) const = 0;
    // The installed printers' names, for choosing one.
    virtual QStringList printerNames() const = 0;
};
