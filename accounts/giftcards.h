#pragma once

#include <optional>

#include <QDateTime>
#include <QList>
#include <QString>

#include "data/currency.h"

class Database;

// Gift cards: sold for an amount at the sale (money held, untaxed, not revenue until it is
// spent), spent as the "Gift Card" tender until nothing is left. A card is known by a random
// code printed once, on the receipt of the sale that sold it; the file keeps only the code's
// hash, so neither a copy of the file nor a backup spends a card, and a typed code is found by
// hashing it the same way. A card's balance is the sum of its entries in tblGiftCardEntry,
// which the file keeps append-only.
namespace GiftCardEntryKind {
inline const QString sold = QStringLiteral("sold");     // the card sold: its amount
inline const QString spent = QStringLiteral("spent");   // the tender of a sale (below 0)
inline const QString refund = QStringLiteral("refund"); // a sale it paid, paid back onto it
} // namespace GiftCardEntryKind

// A new code: 20 characters of the base-32 alphabet without I, L, O and U (100 bits from the
// system's random source), shown in five groups of four ("7KQ2-M9XD-4HBT-0RWE-3YCF").
QString newGiftCardCode();
// The code as typed, made comparable: blanks and dashes dropped, letters in capitals, O read
// as 0 and I or L as 1. Empty when what is left is not a code of 20 such characters.
QString normalizedGiftCardCode(const QString& typed);
// The hex BLAKE2b-256 hash of the normalized code: all the file keeps of it.
QString giftCardCodeHash(const QString& normalizedCode);

struct GiftCard
{
    qint64 cardID = 0; // names the card on paper and on screen: "Gift card 12"
    Currency balance;
    // "Gift card 12 · balance $20.00"
    QString text() const;
};

// "Gift card 12"
QString giftCardName(qint64 cardID);

// The card whose code was typed; nothing when the text is no code or no card has it. hold:
// inside the caller's transaction, the card's row is held first, so two desks spending one
// card take turns and the balance read is the one the next entry starts from. Throws DbError.
std::optional<GiftCard> findGiftCard(Database& db, const QString& typedCode, bool hold = false);
std::optional<GiftCard> giftCardByID(Database& db, qint64 cardID, bool hold = false);

// A card sold by a sale: its number and its code, which is stored nowhere.
struct SoldGiftCard
{
    qint64 cardID = 0;
    QString code;
    Currency amount;
};

// Inside the sale's transaction: a new card holding amount, sold by that sale, under the code
// given (a new one when empty). Throws DbError.
SoldGiftCard issueGiftCard(Database& db, const QDateTime& at, Currency amount,
                           qint64 transactionID, const QString& till,
                           const QString& code = QString());
// Inside the caller's transaction: one entry of the card (amount signed: a spending is below
// 0). Throws DbError.
void appendGiftCardEntry(Database& db, qint64 cardID, const QDateTime& at, const QString& kind,
                         Currency amount, qint64 transactionID, const QString& till,
                         const QString& employeeID = QString());

// The card the sale paid with (its spent entry); 0 when none did.
qint64 giftCardSpentBy(Database& db, qint64 transactionID);
// The card the Gift Card tender of a sale or a refund took from or paid back onto; 0: none.
qint64 giftCardOfTender(Database& db, qint64 transactionID);
// The cards a sale sold, each with its amount, in the order sold (no code: the file has none).
QList<SoldGiftCard> giftCardsSoldBy(Database& db, qint64 transactionID);

// Of the codes given, those a card was sold under, each with its number and the amount it was
// sold for, in the order given.
QList<SoldGiftCard> giftCardsSoldUnder(Database& db, const QStringList& codes);

// What the cards sold from..to came to (stored moments, to excluded), and what every card
// still held just before storedTo.
Currency giftCardsSold(Database& db, const QString& storedFrom, const QString& storedTo);
Currency giftCardsOutstanding(Database& db, const QString& storedTo);

// "Gift card 12 holds $5.00; $8.00 cannot be taken from it."
QString giftCardShortText(const GiftCard& card, Currency amount);
QString noSuchGiftCardText();
