/*
 * Adds, reads, changes and removes items in tblItem, adjusts their stock and lists their
 * descriptions. Columns are addressed by position, so an ItemEntry's index is also the column
 * ordinal, with the item code at 0. The functions that write open a Transaction first, change the
 * row, append any audit entry and commit last, so a DbError on the way leaves before the commit. A
 * code that finds no row is answered with false or an empty optional, not an exception.
 */
#include "sale/inventory.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSqlQuery>

#include "data/audit.h"
#include "data/currency.h"
#include "data/database.h"
#include "data/dberror.h"
#include "data/recordset.h"
#include "data/transaction.h"
#include "ui/moneytext.h"

namespace {

// This file's texts in the operator's language.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(inventory)
};

const QString kItemTable = QStringLiteral("tblItem");
// Ordinals count from 0 and follow the table's column order; factsOf reads the code at 0, the
// description at 1 and the price at 5, so reordering the columns would break it.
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
    // Integer division drops the sign when the whole part is 0: -0.50 gives whole 0 and fraction
    // -5000, so the minus is written here and the fraction made positive below.
    QString text = (units < 0 && whole == 0) ? QStringLiteral("-0") : QString::number(whole);
    fraction = fraction < 0 ? -fraction : fraction;
    QString decimals = QString::number(fraction).rightJustified(4, u'0');
    // Trailing zeros go only down to two decimals: "5000" becomes "50", while "1234" stays whole.
    while (decimals.size() > 2 && decimals.endsWith(u'0'))
        decimals.chop(1);
    return text + u'.' + decimals;
}

// Text of one column for an ItemEntry. Ordinals 3 and 5 hold amounts and go through amountText; a
// null throws, so findItem gives no partly filled entry.
QString columnText(const RecordSet& rs, int ordinal)
{
    const FieldValue value = rs.field(ordinal);
    if (value.isNull())
        throw DbError(Texts::tr("Column %1 of the item has no value.").arg(ordinal));
    if (ordinal == 3 || ordinal == 5)
        return amountText(value.toCurrency());
    return value.toText();
}

// What the audit trail names of an item: its code, description, price and stock.
struct ItemFacts
{
    QString code;
    QString description;
    Currency price;
    qint64 stock = 0;

    QString priceAndStock() const
    {
        return QStringLiteral("price %1, stock %2").arg(moneyText(price)).arg(stockText(stock));
    }
    // A negative stock marks an item whose stock is not counted, so the audit text shows words
    // instead of the number.
    static QString stockText(qint64 stock)
    {
        return stock < 0 ? QStringLiteral("not tracked") : QString::number(stock);
    }
};

ItemFacts factsOf(const RecordSet& rs)
{
    return {rs.field(0).toText(), rs.field(1).toText().trimmed(),
            rs.field(5).toCurrency(), rs.field(kStockOrdinal).toInt()};
}

// Reads the row again after a write, so that the audit entry tells what the database holds rather
// than what was typed.
ItemFacts storedFacts(Database& db, const QString& code)
{
    const RecordSet rs = itemRow(db, code);
    if (rs.eof())
        throw DbError(Texts::tr("The item %1 is no longer on file.").arg(code));
    return factsOf(rs);
}

} // namespace

void addItem(Database& db, const AuditStamp& stamp, const ItemEntry& entry)
{
    Transaction t(db);
    RecordSet rs = RecordSet::onTable(db, kItemTable);
    rs.addNew();
    for (int k = 0; k < kItemFieldCount; ++k)
        rs.setValue(k, entry[k]);
    rs.update();
    const ItemFacts added = storedFacts(db, entry[0]);
    appendAudit(db, stamp, AuditAction::itemAdded,
                QStringLiteral("%1 %2: %3").arg(added.code, added.description,
                                                added.priceAndStock()));
    t.commit();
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

// Column 0 is left alone because the code is the key the row was found by. Price and stock are
// compared as stored values, so "2.5" typed over 2.50 counts as no change. An edit that alters
// neither is still saved, but without an audit entry.
bool applyItemChanges(Database& db, const AuditStamp& stamp, const QString& code,
                      const ItemEntry& entry)
{
    Transaction t(db);
    RecordSet rs = itemRow(db, code);
    if (rs.eof())
        return false;
    const ItemFacts before = factsOf(rs);
    rs.edit();
    for (int k = 1; k < kItemFieldCount; ++k)
        rs.setValue(k, entry[k]);
    rs.update();
    const ItemFacts after = storedFacts(db, code);
    QStringList changes;
    if (after.price != before.price)
        changes << QStringLiteral("price %1 -> %2").arg(moneyText(before.price),
                                                         moneyText(after.price));
    if (after.stock != before.stock)
        changes << QStringLiteral("stock %1 -> %2").arg(ItemFacts::stockText(before.stock),
                                                         ItemFacts::stockText(after.stock));
    if (!changes.isEmpty())
        appendAudit(db, stamp, AuditAction::itemChanged,
                    QStringLiteral("%1 %2: %3").arg(after.code, after.description,
                                                    changes.join(QStringLiteral("; "))));
    t.commit();
    return true;
}

bool removeItem(Database& db, const AuditStamp& stamp, const QString& code)
{
    Transaction t(db);
    RecordSet rs = itemRow(db, code);
    if (rs.eof())
        return false;
    // Taken before the row is removed, since the barcode delete and the audit entry still need its
    // values.
    const ItemFacts removed = factsOf(rs);
    rs.remove();
    // Its barcodes leave with it: a barcode left behind would name no item.
    db.write(QStringLiteral("DELETE FROM tblItemBarcode WHERE itemID = ?"), {removed.code});
    appendAudit(db, stamp, AuditAction::itemRemoved,
                QStringLiteral("%1 %2: %3").arg(removed.code, removed.description,
                                                removed.priceAndStock()));
    t.commit();
    return true;
}

// Accepts an optional sign and digits, within the 16-bit range: " +12 " gives 12, while "1.5", an
// empty answer and "40000" give nothing.
std::optional<qint16> readStockAmount(const QString& answer)
{
    static const QRegularExpression wholeNumber(QStringLiteral("^[+-]?[0-9]+$"));
    const QString text = answer.trimmed();
    if (!wholeNumber.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const int value = text.toInt(&ok);
    // ok is false for digits too many for an int; the range test then keeps the cast below from
    // wrapping.
    if (!ok || value < -32768 || value > 32767)
        return std::nullopt;
    return static_cast<qint16>(value);
}

std::optional<qint16> adjustStock(Database& db, const AuditStamp& stamp, const QString& code,
                                  qint16 delta)
{
    Transaction t(db);
    RecordSet rs = itemRow(db, code);
    if (rs.eof())
        return std::nullopt;
    const ItemFacts before = factsOf(rs);
    const qint64 stock = before.stock + delta;
    rs.edit();
    rs.setValue(kStockOrdinal, stock);
    rs.update();
    // A negative delta brings its own minus, so only the others get a "+": 5 with -2 reads "stock
    // 5 -> 3 (-2 added)".
    appendAudit(db, stamp, AuditAction::itemChanged,
                QStringLiteral("%1 %2: stock %3 -> %4 (%5%6 added)")
                    .arg(before.code, before.description, ItemFacts::stockText(before.stock),
                         ItemFacts::stockText(stock), delta >= 0 ? QStringLiteral("+") : QString())
                    .arg(delta));
    t.commit();
    return static_cast<qint16>(stock);
}

QStringList inventorySearchLines(Database& db)
{
    QSqlQuery q = db.read(QStringLiteral("SELECT * FROM tblItem ") +
                          QStringLiteral("ORDER BY itemDescription"));
    QStringList lines;
    while (q.next())
        lines << q.value(1).toString();
    // An empty table still yields one line, which is a message and not an item's description.
    if (lines.isEmpty())
        lines << Texts::tr("No items in table");
    return lines;
}
