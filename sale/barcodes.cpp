/*
 * Maintains the extra barcodes by which an item is found and checks them before they are stored.
 * Adding runs from the cheap checks on the text, blank and check digit, to the lookups in the
 * database, and the first failure returns its message with nothing committed. The lookups, the
 * insert and the audit row share one transaction, so what was checked still belongs to what is
 * stored. Removal follows the same pattern and writes its audit row only when a barcode was really
 * deleted.
 */
#include "sale/barcodes.h"

#include <QCoreApplication>
#include <QSqlQuery>

#include "data/audit.h"
#include "data/database.h"
#include "data/transaction.h"

namespace {

// This file's texts in the operator's language.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(barcodes)
};

// Accepts only 0 to 9, not the digits of other scripts, because expectedCheckDigit gets a digit's
// value by subtracting '0'. Empty text is not a number.
bool allDigits(const QString& text)
{
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return !text.isEmpty();
}

} // namespace

int expectedCheckDigit(const QString& barcode)
{
    if (!allDigits(barcode) || (barcode.size() != 12 && barcode.size() != 13))
        return -1;
    // From the digit left of the check digit leftwards, weights 3, 1, 3, ...: the same rule
    // for UPC-A and EAN-13 (a UPC-A is an EAN-13 with a leading zero).
    int sum = 0;
    int weight = 3;
    // Starts one place left of the check digit, which must not count in its own sum. For
    // 123456789012 the sum over the first eleven digits is 98, and 10 - 8 gives 2, the last digit.
    for (qsizetype i = barcode.size() - 2; i >= 0; --i) {
        sum += (barcode[i].unicode() - u'0') * weight;
        weight = weight == 3 ? 1 : 3;
    }
    // The outer remainder turns 10 into 0 when the sum is a multiple of ten.
    return (10 - sum % 10) % 10;
}

QString addBarcode(Database& db, const AuditStamp& stamp, const QString& itemID,
                   const QString& typed)
{
    const QString barcode = typed.trimmed();
    if (barcode.isEmpty())
        return Texts::tr("Please enter the barcode.");
    const int check = expectedCheckDigit(barcode);
    // A result of -1 means the code has no check digit to compare, so a code of another length or
    // with letters passes on to the lookups.
    if (check >= 0 && barcode.back().unicode() - u'0' != check)
        return Texts::tr("The barcode %1 is not valid: its last digit, the check digit, "
                         "should be %2.")
            .arg(barcode)
            .arg(check);
    Transaction transaction(db);
    // The left join still finds a barcode whose item has no row in tblItem; the message then lacks
    // the description. A barcode already on this same item is refused as well.
    QSqlQuery taken = db.read(QStringLiteral("SELECT b.itemID, i.itemDescription FROM "
                                             "tblItemBarcode b LEFT JOIN tblItem i ON "
                                             "i.itemID = b.itemID WHERE b.barcode = ?"),
                              {barcode});
    if (taken.next())
        return Texts::tr("The barcode %1 is already on %2 (%3).")
            .arg(barcode, taken.value(1).toString(), taken.value(0).toString());
    taken.finish();
    // Compared without regard to case or surrounding blanks, so "ab12" is refused when an item has
    // the code "AB12 ".
    QSqlQuery code = db.read(QStringLiteral("SELECT itemID FROM tblItem "
                                            "WHERE lower(trim(itemID)) = lower(?)"),
                             {barcode});
    if (code.next())
        return Texts::tr("%1 is the code of an item; it cannot be a barcode too.")
            .arg(barcode);
    code.finish();
    // Here the code must match exactly. The code as read from tblItem is what the new row and the
    // audit text then use.
    QSqlQuery item = db.read(QStringLiteral("SELECT itemID FROM tblItem WHERE itemID = ?"),
                             {itemID});
    if (!item.next())
        return Texts::tr("The item %1 is not on file.").arg(itemID);
    const QString stored = item.value(0).toString();
    item.finish();
    db.write(QStringLiteral("INSERT INTO tblItemBarcode (barcode, itemID) VALUES (?, ?)"),
             {barcode, stored});
    appendAudit(db, stamp, AuditAction::itemChanged,
                QStringLiteral("%1: barcode %2 added").arg(stored, barcode));
    transaction.commit();
    return QString();
}

bool removeBarcode(Database& db, const AuditStamp& stamp, const QString& itemID,
                   const QString& barcode)
{
    Transaction transaction(db);
    // No row deleted means the item does not have this barcode; returning here skips both the
    // audit row and the commit.
    if (db.write(QStringLiteral("DELETE FROM tblItemBarcode WHERE itemID = ? AND barcode = ?"),
                 {itemID, barcode})
        == 0)
        return false;
    appendAudit(db, stamp, AuditAction::itemChanged,
                QStringLiteral("%1: barcode %2 removed").arg(itemID, barcode));
    transaction.commit();
    return true;
}

QStringList barcodesOf(Database& db, const QString& itemID)
{
    QSqlQuery q = db.read(QStringLiteral("SELECT barcode FROM tblItemBarcode WHERE itemID = ? "
                                         "ORDER BY rowid"),
                          {itemID});
    QStringList codes;
    while (q.next())
        codes << q.value(0).toString();
    return codes;
}
