#pragma once

#include <QStringList>

#include "ui/reportprinter.h"

// The test double of ReportPrinter: keeps every document printed with its target, or fails
// when told to. It has a default printer until told otherwise.
class RecordingPrinter final : public ReportPrinter
{
public:
    using ReportPrinter::print;
    bool print(const QList<PrintLine>& lines, const PrintTarget& target,
               QString* error) override;
    bool printerInstalled(const QString& printerName) const override;
    QStringList printerNames() const override { return m_installed; }

    // From now on every print fails with this reason; an empty reason prints again.
    void failWith(const QString& reason) { m_failure = reason; }
    // The printers installed from now on; the first is the default. Empty: no printer at all.
    void setInstalled(const QStringList& names) { m_installed = names; }

    QList<QList<PrintLine>> documents;
    QList<PrintTarget> targets; // one per document

    int count() const { return static_cast<int>(documents.size()); }
    // The texts of the last document's lines; empty when nothing was printed.
    QStringList lastTexts() const;
    void clear()
    {
        documents.clear();
        targets.clear();
    }

private:
    QString m_failure;
    QStringList m_installed{QStringLiteral("Front Desk")};
};
