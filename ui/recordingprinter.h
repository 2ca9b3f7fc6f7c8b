#pragma once

#include <QStringList>

#include "ui/reportprinter.h"

// The test double of ReportPrinter: keeps every document printed, or fails when told to.
class RecordingPrinter final : public ReportPrinter
{
public:
    bool print(const QList<PrintLine>& lines, QString* error) override;

    // From now on every print fails with this reason; an empty reason prints again.
    void failWith(const QString& reason) { m_failure = reason; }

    QList<QList<PrintLine>> documents;

    int count() const { return static_cast<int>(documents.size()); }
    // The texts of the last document's lines; empty when nothing was printed.
    QStringList lastTexts() const;
    void clear() { documents.clear(); }

private:
    QString m_failure;
};
