#pragma once

#include "accounts/giftcards.h"

#include <optional>

#include <QDateTime>
#include <QList>
#include <QString>

#include "core/documentoutput.h"
#include "core/tenders.h"
#include "data/currency.h"
#include "ui/reportprinter.h"

class Database;
struct PrintOutcome;
struct Services;

// One posted sale as its rows hold it.
struct PostedSaleRecord
{
    struct Line
    {
        QString description; // the item's description, or the stored text (table time)
        double quantity = 0;
        Currency linePrice;
    };
    qint64 transactionID = 0;
    QDateTime transactionDate;
    QString till;
    Currency total; // totalCost
    TenderAmounts paid;
    Currency change;
    QString accountMember; // the member whose account paid paid[Account]
    qint64 giftCard = 0;   // the card paid[GiftCard] was taken from (or paid back onto)
    // The gift cards the sale sold with their codes: known only to the screen that posted it,
    // so printed on its first receipt alone.
    QList<SoldGiftCard> giftCardCodes;
    QString discountName; // empty: no discount
    Currency discount;
    QString discountReason;
    qint64 refundOf = 0; // a refund or void: the sale it paid back, with why
    bool isVoid = false;
    QString refundReason;
    QList<Line> lines; // in the order they were stored, then the top-ups, then the gift cards
    // The table time the sale settled, step by step, as posting copied it.
    struct Step
    {
        int playerNo = 0;
        QTime from;
        QTime to;
        int headCount = 0;
        Currency amount;
        QString packageName; // a stretch this package of hours covered (amount below 0)
    };
    QList<Step> steps;
    // The packages of hours the table time drew on: used and left after this sale.
    struct PackageUse
    {
        QString name;
        qint64 used = 0; // seconds
        qint64 left = 0;
        QDateTime expires; // invalid: never
    };
    QList<PackageUse> packageUses;
};

// The posted sale with that transaction number, or nothing. Throws DbError.
std::optional<PostedSaleRecord> loadPostedSale(Database& db, qint64 transactionID);

// Characters on one line of a receipt sent to a system printer or a PDF file: what an 80 mm
// roll holds at the receipt's font.
constexpr int kReceiptWidth = 32;

// How a receipt is laid out: the characters across the roll and whether the business name
// is printed twice as wide and tall (a thermal printer's heading).
struct ReceiptLayout
{
    int columns = kReceiptWidth;
    bool doubleSizeName = false;
};

// The customer's receipt of a posted sale, as wide as the layout says: the business header, the
// transaction number, date and time and till, every line with its quantity and price, the
// table time's steps in short (player, from-to, head-count, amount) when posting kept them, the
// sub-total (the sum of the lines), the discount with its name (and a comp's reason), tax (the total less the sub-total, so the printed
// figures add up), total, each tender taken, change, then the code of each gift card sold
// when the record carries them. A copy says so under the header.
QList<PrintLine> receiptLines(const QString& businessHeader, const PostedSaleRecord& sale,
                              bool copy, const ReceiptLayout& layout = {});

// Prints the receipt of a posted sale on the workstation's receipt printer when it has one
// (laid out for its roll, the name in double size, cut at the end: SentToPrinter; a printer
// that refuses it, out of paper or with its cover open, or cannot be reached, is told in a
// box once it has answered), or else prints it or writes it as PDF as the settings say. Never
// changes the sale. A sale not on file is Failed with the reason.
// giftCardCodes: the cards the sale sold, with their codes, for its first receipt.
DocumentOutput printReceipt(Services& services, qint64 transactionID, bool copy,
                            const QList<SoldGiftCard>& giftCardCodes = {});

// What the box says when the receipt printer did not print a receipt: why, and that the sale
// is stored and its receipt can be printed again from the Sales Journal.
QString receiptNotPrintedText(const PrintOutcome& outcome, qint64 transactionID);
