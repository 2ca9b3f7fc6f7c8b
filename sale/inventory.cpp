#include "sale/inventory.h"

#include <QRegularExpression>
#include <QSqlQuery>

#include "data/currency.h"
#include "data/database.h"
#include "data/dberror.h"
#include "data/recordset.h"

namespace {

const QString kItemTable = QStringLiteral("tblItem");
constexpr int kStockOrdinal = 6;

RecordSet itemRow(Database& db, const QString& code)
{
    return RecordSet::onQuery(db, kItemTable, Criteria::eq(QStringLiteral("itemID"), code));
}

// An amount as plain decimal text that the column reads back unchanged: "2.50", "0.1234".
QString amountText(Currency amount)
{
    const qint64 units = amount.units();
    const qint64 whole = units / Currency::kScale;
    qint64 fraction = units % Currency::kScale;
    QString text = (units < 0 && whole == 0) ? QStringLiteral("-0") : QString::number(whole);
    fraction = fraction < 0 ? -fraction : fraction;
    QString decimals = QString::number(fraction).rightJustified(4, u'0');
    while (decimals.size() > 2 && decimals.endsWith(u'0'))
        decimals.chop(1);
    return text + u'.' + decimals;
}

QString columnText(const RecordSet& rs, int ordinal)
{
    const FieldValue value = rs.field(ordinal);
    if (value.isNull())
        throw DbError(QStringLiteral("Column %1 of the item has no value.").arg(ordinal));
    if (ordinal == 3 || ordinal == 5)
        return amountText(value.toCurrency());
    return value.toText();
}

} // namespace

void addItem(Database& db, const ItemEntry& entry)
{
    RecordSet rs = RecordSet::onTable(db, kItemTable);
    rs.addNew();
    for (int k = 0; k < kItemFieldCount; ++k)
        rs.setValue(k, entry[k]);
    rs.update();
}

std::optional<ItemEntry> findItem(Database& db, const QString& code)
{
    RecordSet rs = itemRow(db, code);
    if (rs.eof())
        return std::nullopt;
    ItemEntry entry;
    for (int k = 0; k < kItemFieldCount; ++k)
        entry[k] = columnText(rs, k);
    return entry;
}

bool applyItemChanges(Database& db, const QString& code, const ItemEntry& entry)
{
    RecordSet rs = itemRow(db, code);
    if (rs.eof())
        return false;
    rs.edit();
    for (int k = 1; k < kItemFieldCount; ++k)
        rs.setValue(k, entry[k]);
    rs.update();
    return true;
}

bool removeItem(Database& db, const QString& code)
{
    RecordSet rs = itemRow(db, code);
    if (rs.eof())
        return false;
    rs.remove();
    return true;
}

std::optional<qint16> readStockAmount(const QString& answer)
{
    static const QRegularExpression wholeNumber(QStringLiteral("^[+-]?[0-9]+$"));
    const QString text = answer.trimmed();
    if (!wholeNumber.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < -32768 || value > 32767)
        return std::nullopt;
    return static_cast<qint16>(value);
}

std::optional<qint16> adjustStock(Database& db, const QString& code, qint16 delta)
{
    RecordSet rs = itemRow(db, code);
    if (rs.eof())
        return std::nullopt;
    const qint64 stock = rs.field(kStockOrdinal).toInt() + delta;
    rs.edit();
    rs.setValue(kStockOrdinal, stock);
    rs.update();
    return static_cast<qint16>(stock);
}

QStringList inventorySearchLines(Database& db)
{
    QSqlQuery q = db.read(QStringLiteral("SELECT * FROM tblItem ") +
                          QStringLiteral("ORDER BY itemDescription"));
    QStringList lines;
    while (q.next())
        lines << q.value(1).toString();
    if (lines.isEmpty())
        lines << QStringLiteral("No items in table");
    return lines;
}
