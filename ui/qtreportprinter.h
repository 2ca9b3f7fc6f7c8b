#pragma once

#include "ui/reportprinter.h"

// Prints on the system's default printer, or into a PDF file when given a path (a printer
// that needs no hardware, for checking what a report puts on paper).
class QtReportPrinter final : public ReportPrinter
{
public:
    QtReportPrinter() = default;
    explicit QtReportPrinter(const QString& pdfPath);

    bool print(const QList<PrintLine>& lines, QString* error) override;

private:
    QString m_pdfPath;
};
