/*
 * Reads one stored count-down back from tblClosedTill into a ClosedTill.
 */
#include "till/closedtill.h"

#include "data/recordset.h"

// The record number selects the row, and an empty result is the normal answer for an unknown
// number, not an error.
std::optional<ClosedTill> loadClosedTill(Database& db, qint32 recordNumber)
{
    auto rs = RecordSet::onQuery(db, QStringLiteral("tblClosedTill"),
                                 Criteria::eq(QStringLiteral("recordNumber"), recordNumber));
    if (rs.eof())
        return std::nullopt;
    ClosedTill c;
    c.recordNumber = static_cast<qint32>(rs.field(QStringLiteral("recordNumber")).toInt());
    c.tillNumber = rs.field(QStringLiteral("tillNumber")).toText();
    // Each denomination names its own column, so counts[i] here matches the column closeTill()
    // wrote for the same i. The order of denominations() ties the two together.
    for (int i = 0; i < kDenominationCount; ++i)
        c.counts[i] = static_cast<qint32>(rs.field(denominations()[i].column).toInt());
    c.cashTotal = rs.field(QStringLiteral("cashTotal")).toCurrency();
    c.checkTotal = rs.field(QStringLiteral("checkTotal")).toCurrency();
    c.creditTotal = rs.field(QStringLiteral("creditTotal")).toCurrency();
    c.startingCash = rs.field(QStringLiteral("startingCash")).toCurrency();
    c.cashCounted = rs.field(QStringLiteral("cashCounted")).toCurrency();
    c.checkCounted = rs.field(QStringLiteral("checkCounted")).toCurrency();
    c.creditCounted = rs.field(QStringLiteral("creditCounted")).toCurrency();
    c.variance = rs.field(QStringLiteral("variance")).toCurrency();
    c.dateClosed = rs.field(QStringLiteral("dateClosed")).toDateTime();
    return c;
}
