#pragma once

#include "ui/reportprinter.h"

// Prints on the system's printers or into PDF files. Given a path at construction it writes
// every document into that one PDF file and counts as an installed printer (a printer that
// needs no hardware, for checking what a report puts on paper).
class QtReportPrinter final : public ReportPrinter
{
public:
    QtReportPrinter() = default;
    explicit QtReportPrinter(const QString& pdfPath);

    using ReportPrinter::print;
    bool print(const QList<PrintLine>& lines, const PrintTarget& target,
               QString* error) override;
    bool printerInstalled(const QString& printerName) const override;
    QStringList printerNames() const override;

private:
    QString m_pdfPath;
};
