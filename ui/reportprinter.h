#pragma once

#include <QList>
#include <QString>

// One printed line with its look. Reports build these as plain data (testable as text);
// a ReportPrinter draws them.
struct PrintLine
{
    QString text;
    int fontSize = 10;
    bool bold = false;
    bool italic = false;

    bool operator==(const PrintLine&) const = default;
};

class ReportPrinter
{
public:
    virtual ~ReportPrinter() = default;
    // Prints the lines as one document on the default printer and ends the document so the
    // page is sent. Returns false (with a reason in *error) when there is no printer or the
    // printing failed.
    virtual bool print(const QList<PrintLine>& lines, QString* error) = 0;
};
