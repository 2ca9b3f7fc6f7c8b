/*
 * Makes gift card codes, stores cards under a hash of the code and keeps each card's money as
 * signed entries. A typed code is normalized and hashed on its way to a lookup, and a new card's
 * code takes the same route before it is stored. A change to either step would therefore leave
 * cards already sold impossible to find. Balances and totals are sums over the entries, so a
 * card's money changes only by appending one.
 */
#include "accounts/giftcards.h"

#include <array>
#include <cstring>

#include <sodium.h>

#include <QCoreApplication>
#include <QSqlQuery>

#include "data/database.h"
#include "data/dberror.h"
#include "data/enginesql.h"
#include "data/recordset.h"
#include "ui/moneytext.h"

namespace {

// This file's texts in the operator's language.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(giftcards)
};

// The base-32 alphabet without I, L, O and U, so a code read aloud or typed from paper is not
// mistaken.
constexpr char kAlphabet[] = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr int kCodeLength = 20; // 5 bits each: 100 bits
constexpr int kGroup = 4;

// sodium_init gives 0 the first time, 1 when it was done before and -1 on failure, so 0 and 1 both
// count as ready. The static keeps the outcome for the life of the process: after a failure each
// later call throws again.
void needSodium()
{
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        throw DbError(QStringLiteral("The random source of the system cannot be used."));
}

Currency money(const QSqlQuery& q, int column)
{
    return Currency::fromUnits(q.value(column).toLongLong());
}

// Text columns are never null: a null QString binds as NULL.
QString words(const QString& s)
{
    return s.isNull() ? QStringLiteral("") : s;
}

// The where text is pasted into the SQL, so it must be fixed text with one placeholder, filled by
// value; both callers pass a literal.
std::optional<GiftCard> cardWhere(Database& db, const QString& where, const QVariant& value,
                                  bool hold)
{
    QSqlQuery q = db.read(QStringLiteral("SELECT cardID FROM tblGiftCard WHERE ") + where
                              + (hold ? forUpdate(db) : QString()),
                          {value});
    if (!q.next())
        return std::nullopt;
    GiftCard card;
    card.cardID = q.value(0).toLongLong();
    q.finish();
    // Read after the card's row: with hold set, a sum taken earlier could miss an entry another
    // desk was just writing. A card without entries has a balance of 0.
    QSqlQuery sum = db.read(QStringLiteral("SELECT COALESCE(SUM(amount), 0) FROM "
                                           "tblGiftCardEntry WHERE cardID = ?"),
                            {card.cardID});
    if (sum.next())
        card.balance = money(sum, 0);
    return card;
}

} // namespace

QString newGiftCardCode()
{
    needSodium();
    QString code;
    for (int i = 0; i < kCodeLength; ++i) {
        if (i > 0 && i % kGroup == 0)
            code += u'-';
        // randombytes_uniform(32) gives 0 to 31 with equal chance, which covers kAlphabet without
        // reaching its closing null character.
        code += QLatin1Char(kAlphabet[randombytes_uniform(32)]);
    }
    return code;
}

// The part "ol-7k" becomes "017K". A U is not mapped to anything and makes the whole result empty,
// as does any other character outside the alphabet.
QString normalizedGiftCardCode(const QString& typed)
{
    QString code;
    for (QChar c : typed.toUpper()) {
        if (c == u'-' || c.isSpace())
            continue;
        if (c == u'O')
            c = u'0';
        else if (c == u'I' || c == u'L')
            c = u'1';
        // strchr also finds the closing null of kAlphabet, so character 0 has to be ruled out
        // first; the test against 127 comes before toLatin1 narrows the character.
        if (c.unicode() == 0 || c.unicode() > 127 || !std::strchr(kAlphabet, c.toLatin1()))
            return QString();
        code += c;
    }
    return code.size() == kCodeLength ? code : QString();
}

// Hashes exactly the text given, so the caller must normalize first or the same card gets another
// hash. No key is used. The 32 bytes make 64 hex digits plus a closing null, hence the buffer of
// 65.
QString giftCardCodeHash(const QString& normalizedCode)
{
    needSodium();
    const QByteArray in = normalizedCode.toLatin1();
    std::array<unsigned char, 32> out{};
    crypto_generichash(out.data(), out.size(), reinterpret_cast<const unsigned char*>(in.data()),
                       static_cast<unsigned long long>(in.size()), nullptr, 0);
    std::array<char, 65> hex{};
    sodium_bin2hex(hex.data(), hex.size(), out.data(), out.size());
    return QString::fromLatin1(hex.data());
}

QString giftCardName(qint64 cardID)
{
    return Texts::tr("Gift card %1").arg(cardID);
}

QString GiftCard::text() const
{
    return Texts::tr("%1 \u00b7 balance %2").arg(giftCardName(cardID), moneyText(balance));
}

std::optional<GiftCard> findGiftCard(Database& db, const QString& typedCode, bool hold)
{
    const QString code = normalizedGiftCardCode(typedCode);
    if (code.isEmpty())
        return std::nullopt;
    return cardWhere(db, QStringLiteral("codeHash = ?"), giftCardCodeHash(code), hold);
}

std::optional<GiftCard> giftCardByID(Database& db, qint64 cardID, bool hold)
{
    return cardWhere(db, QStringLiteral("cardID = ?"), cardID, hold);
}

SoldGiftCard issueGiftCard(Database& db, const QDateTime& at, Currency amount,
                           qint64 transactionID, const QString& till, const QString& code)
{
    SoldGiftCard card;
    // A given code that does not normalize is replaced by a new one, just as an empty one is, so
    // the caller must print the code returned. A usable one is kept as given; only the hash takes
    // its normalized form.
    card.code = normalizedGiftCardCode(code).isEmpty() ? newGiftCardCode() : code;
    card.amount = amount;
    card.cardID = db.insertRow(QStringLiteral("INSERT INTO tblGiftCard (codeHash, soldAt, "
                                              "transactionID) VALUES (?, ?, ?)"),
                               {giftCardCodeHash(normalizedGiftCardCode(card.code)),
                                storedDateTime(at), transactionID});
    // The balance comes from entries alone, so without this one the new card would hold 0. It
    // needs the cardID from insertRow, so the card's row is written first.
    appendGiftCardEntry(db, card.cardID, at, GiftCardEntryKind::sold, amount, transactionID,
                        till);
    return card;
}

void appendGiftCardEntry(Database& db, qint64 cardID, const QDateTime& at, const QString& kind,
                         Currency amount, qint64 transactionID, const QString& till,
                         const QString& employeeID)
{
    db.write(QStringLiteral("INSERT INTO tblGiftCardEntry (cardID, entryTime, kind, amount, "
                            "transactionID, empid, till, workstation) "
                            "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
             {cardID, storedDateTime(at), kind, QVariant::fromValue(amount), transactionID,
              words(employeeID), words(till), words(db.workstation())});
}

qint64 giftCardSpentBy(Database& db, qint64 transactionID)
{
    QSqlQuery q = db.read(QStringLiteral("SELECT cardID FROM tblGiftCardEntry WHERE "
                                         "transactionID = ? AND kind = ? ORDER BY entryID"),
                          {transactionID, GiftCardEntryKind::spent});
    return q.next() ? q.value(0).toLongLong() : 0;
}

// Unlike giftCardSpentBy, this accepts a refund entry too, so it also answers for a transaction
// that paid money back. The earliest entry decides if there are several.
qint64 giftCardOfTender(Database& db, qint64 transactionID)
{
    QSqlQuery q = db.read(QStringLiteral("SELECT cardID FROM tblGiftCardEntry WHERE "
                                         "transactionID = ? AND kind IN (?, ?) ORDER BY entryID"),
                          {transactionID, GiftCardEntryKind::spent, GiftCardEntryKind::refund});
    return q.next() ? q.value(0).toLongLong() : 0;
}

QList<SoldGiftCard> giftCardsSoldBy(Database& db, qint64 transactionID)
{
    QSqlQuery q = db.read(QStringLiteral("SELECT e.cardID, e.amount FROM tblGiftCardEntry e "
                                         "WHERE e.transactionID = ? AND e.kind = ? "
                                         "ORDER BY e.entryID"),
                          {transactionID, GiftCardEntryKind::sold});
    QList<SoldGiftCard> cards;
    while (q.next()) {
        SoldGiftCard card;
        card.cardID = q.value(0).toLongLong();
        card.amount = money(q, 1);
        cards.append(card);
    }
    return cards;
}

QList<SoldGiftCard> giftCardsSoldUnder(Database& db, const QStringList& codes)
{
    QList<SoldGiftCard> cards;
    for (const QString& code : codes) {
        const std::optional<GiftCard> card = findGiftCard(db, code);
        if (!card)
            continue;
        QSqlQuery q = db.read(QStringLiteral("SELECT amount FROM tblGiftCardEntry WHERE "
                                             "cardID = ? AND kind = ? ORDER BY entryID"),
                              {card->cardID, GiftCardEntryKind::sold});
        // The amount is that of the first sold entry, not the present balance: a card sold for 20
        // with 8 spent still gives 20. The code goes back as the caller spelled it, and a code
        // given twice is listed twice.
        cards.append({card->cardID, code, q.next() ? money(q, 0) : Currency()});
    }
    return cards;
}

// An entry exactly at storedTo belongs to the next period, so periods that adjoin count it once.
Currency giftCardsSold(Database& db, const QString& storedFrom, const QString& storedTo)
{
    QSqlQuery q = db.read(QStringLiteral("SELECT COALESCE(SUM(amount), 0) FROM tblGiftCardEntry "
                                         "WHERE kind = ? AND entryTime >= ? AND entryTime < ?"),
                          {GiftCardEntryKind::sold, storedFrom, storedTo});
    return q.next() ? money(q, 0) : Currency();
}

// Sums entries of all kinds: 20 sold and -8 spent before the moment leave 12. A spending after it
// does not count, so a past report keeps its figure.
Currency giftCardsOutstanding(Database& db, const QString& storedTo)
{
    QSqlQuery q = db.read(QStringLiteral("SELECT COALESCE(SUM(amount), 0) FROM tblGiftCardEntry "
                                         "WHERE entryTime < ?"),
                          {storedTo});
    return q.next() ? money(q, 0) : Currency();
}

QString giftCardShortText(const GiftCard& card, Currency amount)
{
    return Texts::tr("%1 holds %2; %3 cannot be taken from it.")
        .arg(giftCardName(card.cardID), moneyText(card.balance), moneyText(amount));
}

QString noSuchGiftCardText()
{
    return Texts::tr("No gift card has that code.");
}
