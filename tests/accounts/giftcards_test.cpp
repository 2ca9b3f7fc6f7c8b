// Gift cards: a random code printed once and stored only as its hash, sold untaxed at the
// sale, spent as a tender until nothing is left, and paid back onto the card by a refund.
#include <gtest/gtest.h>

#include <QFile>
#include <QSet>
#include <QSqlQuery>

#include "accounts/accountsreport.h"
#include "accounts/giftcards.h"
#include "data/clock.h"
#include "data/database.h"
#include "data/dberror.h"
#include "journal/refunds.h"
#include "reports/dayreport.h"
#include "reports/peakhours.h"
#include "sale/payment.h"
#include "sale/pendinglines.h"
#include "sale/posting.h"
#include "sale/receipt.h"
#include "tests/support/money.h"
#include "tests/support/salefixtures.h"
#include "tests/support/testdb.h"

namespace {

const QString kTill = QStringLiteral("7");

TEST(GiftCardCode, IsTwentyUnmistakableRandomCharactersReadBackHoweverTyped)
{
    QSet<QString> seen;
    QSet<QChar> used;
    for (int i = 0; i < 2000; ++i) {
        const QString code = newGiftCardCode();
        ASSERT_EQ(code.size(), 24) << code.toStdString(); // five groups of four
        ASSERT_EQ(code.count(u'-'), 4);
        const QString normalized = normalizedGiftCardCode(code);
        ASSERT_EQ(normalized.size(), 20);
        for (const QChar c : normalized) {
            ASSERT_FALSE(QStringLiteral("ILOU").contains(c)) << code.toStdString();
            used.insert(c);
        }
        seen.insert(normalized);
    }
    EXPECT_EQ(seen.size(), 2000);
    EXPECT_EQ(used.size(), 32); // every character of the alphabet comes up: 5 bits each

    struct Case
    {
        const char* typed;
        const char* read;
    };
    const Case cases[] = {
        {"7KQ2-M9XD-4HBT-0RWE-31CF", "7KQ2M9XD4HBT0RWE31CF"},
        {" 7kq2 m9xd 4hbt 0rwe 31cf ", "7KQ2M9XD4HBT0RWE31CF"},
        {"7KQ2-M9XD-4HBT-ORWE-3ICF", "7KQ2M9XD4HBT0RWE31CF"}, // O for 0, I for 1
        {"7KQ2-M9XD-4HBT-0RWE-3lCF", "7KQ2M9XD4HBT0RWE31CF"}, // l for 1
        {"7KQ2-M9XD-4HBT-0RWE-31C", ""},                      // one short
        {"7KQ2-M9XD-4HBT-0RWE-31CFF", ""},                    // one too many
        {"7KQ2-M9XD-4HBT-0RWE-31CU", ""},                     // U is no character of it
        {"7KQ2-M9XD-4HBT-0RWE-31C\u00c9", ""},
        {"7KQ2-M9XD-4HBT-0RWE-31C%", ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(normalizedGiftCardCode(QString::fromUtf8(c.typed)), QString::fromLatin1(c.read))
            << c.typed;
    const QString hash = giftCardCodeHash(QStringLiteral("7KQ2M9XD4HBT0RWE31CF"));
    EXPECT_EQ(hash.size(), 64);
    EXPECT_EQ(hash, giftCardCodeHash(QStringLiteral("7KQ2M9XD4HBT0RWE31CF")));
    EXPECT_NE(hash, giftCardCodeHash(QStringLiteral("7KQ2M9XD4HBT0RWE31CG")));
}

class GiftCards : public ::testing::Test
{
protected:
    GiftCards() : clock(QDateTime(QDate(2027, 1, 4), QTime(18, 0))) { fixtureTill(db(), kTill); }
    Database& db() { return t.db(); }

    // A sale of one item of itemPrice (none when 0) and gift cards of the amounts given, paid
    // by the tenders given (from card cardID for the Gift Card tender); its total is worked out
    // as the sale screen does.
    PostedSale post(Currency itemPrice, const QList<Currency>& cardsSold, TenderAmounts paid,
                    qint64 cardID = 0, double taxRate = 0.0)
    {
        const qint32 purchase = ++m_purchase;
        Currency held;
        if (!itemPrice.isZero())
            fixtureOpenOrder(db(), purchase, QStringLiteral("CK"), 1, itemPrice);
        for (Currency amount : cardsSold) {
            addGiftCardLine(db(), purchase, amount, kTill);
            held += amount;
        }
        SaleToPost s;
        s.purchaseID = purchase;
        s.till = kTill;
        s.taxRate = taxRate;
        s.saleTotal = saleTotalFor(itemPrice, taxRate) + held;
        s.paid = paid;
        s.giftCardID = cardID;
        return postSale(db(), clock, s);
    }
    // A card of amount sold for cash; its number.
    qint64 cardOf(Currency amount)
    {
        const PostedSale sold = post(Currency(), {amount}, tendered(PaymentMethod::Cash, amount));
        EXPECT_EQ(sold.outcome, PostedSale::Outcome::Posted) << sold.refusal.toStdString();
        return sold.giftCards.value(0).cardID;
    }
    static TenderAmounts tendered(PaymentMethod method, Currency amount,
                                  Currency cash = Currency())
    {
        TenderAmounts a;
        a[method] = amount;
        a[PaymentMethod::Cash] += cash;
        return a;
    }
    Currency balanceOf(qint64 cardID) { return giftCardByID(db(), cardID)->balance; }
    static QStringList texts(const QList<PrintLine>& lines)
    {
        QStringList all;
        for (const PrintLine& l : lines)
            all << l.text.simplified();
        return all;
    }

    TestDatabase t;
    ManualClock clock;
    qint32 m_purchase = 200;
};

TEST_F(GiftCards, ACardIsSoldUntaxedIntoTheTillAndItsCodeIsOnTheFirstReceiptAlone)
{
    // A cola taxed at 10 % and a card of $25: the tax is on the cola alone.
    const PostedSale sold =
        post(money(10), {money(25)}, tendered(PaymentMethod::Cash, money(40)), 0, 10.0);
    ASSERT_EQ(sold.outcome, PostedSale::Outcome::Posted) << sold.refusal.toStdString();
    ASSERT_EQ(sold.giftCards.size(), 1);
    const SoldGiftCard card = sold.giftCards[0];
    EXPECT_EQ(card.amount, money(25));
    EXPECT_EQ(tillCash(db(), kTill), money(36));
    EXPECT_EQ(rowCount(db(), QStringLiteral("tblLineItem")), 1); // the cola alone
    QSqlQuery sale = db().read(QStringLiteral("SELECT totalCost, heldTotal FROM tblTransaction "
                                              "WHERE transactionID = ?"),
                               {sold.transactionID});
    ASSERT_TRUE(sale.next());
    EXPECT_EQ(sale.value(0).toLongLong(), money(36).units());
    EXPECT_EQ(sale.value(1).toLongLong(), money(25).units());
    sale.finish();

    // The code as printed, or typed in small letters with blanks, finds the card; a code
    // never sold finds nothing.
    for (const QString& typed : {card.code, card.code.toLower().replace(u'-', u' ')}) {
        const std::optional<GiftCard> found = findGiftCard(db(), typed);
        ASSERT_TRUE(found) << typed.toStdString();
        EXPECT_EQ(found->cardID, card.cardID);
        EXPECT_EQ(found->balance, money(25));
    }
    EXPECT_FALSE(findGiftCard(db(), newGiftCardCode()));

    std::optional<PostedSaleRecord> record = loadPostedSale(db(), sold.transactionID);
    ASSERT_TRUE(record);
    ASSERT_EQ(record->lines.size(), 2);
    EXPECT_EQ(record->lines[1].description, giftCardName(card.cardID));
    const QStringList reprint = texts(receiptLines(QStringLiteral("Hall"), *record, true));
    EXPECT_FALSE(reprint.join(u'\n').contains(card.code));
    EXPECT_TRUE(reprint.contains(QStringLiteral("Tax $1.00"))) << reprint.join(u'\n').toStdString();
    record->giftCardCodes = sold.giftCards;
    EXPECT_TRUE(texts(receiptLines(QStringLiteral("Hall"), *record, false)).contains(card.code));
}

// The screen makes the codes before its first try and keeps them across tries, so a sale found
// stored after its commit went unanswered sold its cards under codes it still knows.
TEST_F(GiftCards, TheCardsAreSoldUnderTheCodesTheSaleCarries)
{
    const qint32 purchase = ++m_purchase;
    addGiftCardLine(db(), purchase, money(10), kTill);
    addGiftCardLine(db(), purchase, money(15), kTill);
    SaleToPost s;
    s.purchaseID = purchase;
    s.till = kTill;
    s.saleTotal = money(25);
    s.paid = tendered(PaymentMethod::Cash, money(25));
    s.giftCardCodes = {newGiftCardCode(), newGiftCardCode()};
    const PostedSale sold = postSale(db(), clock, s);
    ASSERT_EQ(sold.outcome, PostedSale::Outcome::Posted) << sold.refusal.toStdString();
    ASSERT_EQ(sold.giftCards.size(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(sold.giftCards[i].code, s.giftCardCodes[i]);
        const std::optional<GiftCard> card = findGiftCard(db(), s.giftCardCodes[i]);
        ASSERT_TRUE(card);
        EXPECT_EQ(card->cardID, sold.giftCards[i].cardID);
        EXPECT_EQ(card->balance, i == 0 ? money(10) : money(15));
    }
}

TEST_F(GiftCards, ACardPaysAcrossSalesToExactlyNothingAndNotACentMore)
{
    const qint64 cardID = cardOf(money(20));
    struct Case
    {
        const char* name;
        double price, fromCard, cash;
        bool posted;
        double left;
    };
    const Case cases[] = {
        {"PartOfTheCard", 12.50, 12.50, 0, true, 7.50},
        {"ACentMoreThanIsLeft", 8.00, 7.51, 0.49, false, 7.50},
        {"TheRestAndCash", 8.00, 7.50, 0.50, true, 0},
        {"AnEmptyCard", 1.00, 0.01, 0.99, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PostedSale spent =
            post(money(c.price), {},
                 tendered(PaymentMethod::GiftCard, money(c.fromCard), money(c.cash)), cardID);
        if (c.posted) {
            EXPECT_EQ(spent.outcome, PostedSale::Outcome::Posted) << spent.refusal.toStdString();
        } else {
            EXPECT_EQ(spent.outcome, PostedSale::Outcome::AccountRefused);
            EXPECT_EQ(spent.refusal,
                      QStringLiteral("%1 holds %2; %3 cannot be taken from it.")
                          .arg(giftCardName(cardID), QStringLiteral("$%1").arg(c.left, 0, 'f', 2),
                               QStringLiteral("$%1").arg(c.fromCard, 0, 'f', 2)));
            db().write(QStringLiteral("DELETE FROM tblOpenOrders"));
        }
        EXPECT_EQ(balanceOf(cardID), money(c.left));
    }
    // The card's money came into the till once, when the card was sold.
    EXPECT_EQ(tillCash(db(), kTill), money(20.50));
    EXPECT_EQ(rowCount(db(), QStringLiteral("tblTransaction")), 3);

    // A Gift Card tender without a card, or of a card not on file, stores nothing.
    for (const qint64 unknown : {qint64(0), qint64(999)}) {
        const PostedSale spent =
            post(money(1), {}, tendered(PaymentMethod::GiftCard, money(1)), unknown);
        EXPECT_EQ(spent.outcome, PostedSale::Outcome::AccountRefused);
        EXPECT_EQ(spent.refusal, noSuchGiftCardText());
        db().write(QStringLiteral("DELETE FROM tblOpenOrders"));
    }
    EXPECT_EQ(rowCount(db(), QStringLiteral("tblTransaction")), 3);
}

TEST_F(GiftCards, TheFileRefusesToChangeOrRemoveACardOrAnEntry)
{
    const qint64 cardID = cardOf(money(20));
    for (const char* sql : {"UPDATE tblGiftCardEntry SET amount = 999999999",
                            "DELETE FROM tblGiftCardEntry",
                            "UPDATE tblGiftCard SET codeHash = '0000'",
                            "DELETE FROM tblGiftCard"}) {
        SCOPED_TRACE(sql);
        EXPECT_THROW(db().write(QString::fromLatin1(sql)), DbError);
    }
    EXPECT_EQ(balanceOf(cardID), money(20));
}

TEST_F(GiftCards, ARefundOfACardSaleGoesBackOntoTheCard)
{
    const qint64 cardID = cardOf(money(30));
    // Two items bought with the card and $5 cash; one of them returned, then the rest voided.
    const qint32 purchase = ++m_purchase;
    fixtureOpenOrder(db(), purchase, QStringLiteral("CK"), 1, money(12));
    fixtureOpenOrder(db(), purchase, QStringLiteral("CH"), 1, money(8));
    SaleToPost s;
    s.purchaseID = purchase;
    s.till = kTill;
    s.saleTotal = money(20);
    s.paid = tendered(PaymentMethod::GiftCard, money(15), money(5));
    s.giftCardID = cardID;
    const PostedSale sold = postSale(db(), clock, s);
    ASSERT_EQ(sold.outcome, PostedSale::Outcome::Posted) << sold.refusal.toStdString();
    EXPECT_EQ(balanceOf(cardID), money(15));

    // The receipt names the card that paid.
    const std::optional<PostedSaleRecord> record = loadPostedSale(db(), sold.transactionID);
    ASSERT_TRUE(record);
    EXPECT_TRUE(texts(receiptLines(QStringLiteral("Hall"), *record, false))
                    .contains(giftCardName(cardID) + QStringLiteral(" $15.00")));

    const std::optional<RefundableSale> sale = refundableSale(db(), sold.transactionID);
    ASSERT_TRUE(sale);
    EXPECT_EQ(refundTenders(*sale),
              (QList<PaymentMethod>{PaymentMethod::Cash, PaymentMethod::GiftCard}));
    RefundRequest r;
    r.transactionID = sold.transactionID;
    r.lines = {{2, 1, false}};
    r.tender = PaymentMethod::GiftCard;
    r.reason = QStringLiteral("wrong flavour");
    r.allowedBy = QStringLiteral("BOSS");
    r.till = kTill;
    clock.advanceSeconds(600);
    const PostedRefund refund = postRefund(db(), clock, r);
    ASSERT_EQ(refund.outcome, PostedRefund::Outcome::Posted) << refund.refusal.toStdString();
    EXPECT_EQ(balanceOf(cardID), money(23));
    EXPECT_EQ(giftCardOfTender(db(), refund.transactionID), cardID);
    QSqlQuery entry = db().read(QStringLiteral("SELECT kind, amount, empid FROM tblGiftCardEntry "
                                               "WHERE transactionID = ?"),
                                {refund.transactionID});
    ASSERT_TRUE(entry.next());
    EXPECT_EQ(entry.value(0).toString(), GiftCardEntryKind::refund);
    EXPECT_EQ(entry.value(1).toLongLong(), money(8).units());
    EXPECT_EQ(entry.value(2).toString(), QStringLiteral("BOSS"));
    entry.finish();
    // Nothing of it came out of the drawer.
    EXPECT_EQ(tillCash(db(), kTill), money(35));
    // No more can go back onto the card than the card paid.
    r.lines = {{1, 1, false}};
    EXPECT_EQ(postRefund(db(), clock, r).outcome, PostedRefund::Outcome::BeyondTender);
    EXPECT_EQ(balanceOf(cardID), money(23));

    // A sale paid by card and voided whole gives the card back all it took.
    const qint32 second = ++m_purchase;
    fixtureOpenOrder(db(), second, QStringLiteral("CK"), 1, money(4));
    s.purchaseID = second;
    s.saleTotal = money(4);
    s.paid = tendered(PaymentMethod::GiftCard, money(4));
    const PostedSale again = postSale(db(), clock, s);
    ASSERT_EQ(again.outcome, PostedSale::Outcome::Posted);
    EXPECT_EQ(balanceOf(cardID), money(19));
    RefundRequest v;
    v.transactionID = again.transactionID;
    v.lines = {{1, 1, false}};
    v.reason = QStringLiteral("rang up twice");
    v.allowedBy = QStringLiteral("BOSS");
    v.till = kTill;
    v.isVoid = true;
    ASSERT_EQ(postRefund(db(), clock, v).outcome, PostedRefund::Outcome::Posted);
    EXPECT_EQ(balanceOf(cardID), money(23));

    // The sale that sold a card is not voided: the cash would go back and the card still spend.
    const std::optional<RefundableSale> cardSale = refundableSale(db(), 1);
    ASSERT_TRUE(cardSale);
    EXPECT_FALSE(voidable(db(), *cardSale, kTill));
}

TEST_F(GiftCards, ADiscountNeverTouchesACard)
{
    const qint32 purchase = ++m_purchase;
    fixtureOpenOrder(db(), purchase, QStringLiteral("CK"), 1, money(10));
    addGiftCardLine(db(), purchase, money(50), kTill);
    const QList<PendingLine> lines = pendingLines(db(), purchase);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[1].giftCard);
    EXPECT_EQ(discountBaseOf(lines).of(DiscountScope::Sale), money(10));
    EXPECT_EQ(pendingSubTotal(db(), purchase), money(10));
    EXPECT_EQ(pendingHeldTotal(db(), purchase), money(50));
}

TEST_F(GiftCards, TheReportsHoldTheCardsMoneyApartFromTheTakings)
{
    const qint64 cardID = cardOf(money(20));
    clock.advanceSeconds(3600);
    ASSERT_EQ(post(money(12), {}, tendered(PaymentMethod::GiftCard, money(12)), cardID).outcome,
              PostedSale::Outcome::Posted);

    const QDate day = clock.now().date();
    const DayReport r = dayReport(db(), ReportPeriod::range(day, day), day);
    EXPECT_EQ(r.giftCardsSold, money(20));
    EXPECT_EQ(r.held, money(20));
    EXPECT_EQ(r.topUps, Currency());
    EXPECT_EQ(r.tendered[PaymentMethod::GiftCard], money(12));
    EXPECT_EQ(r.items, money(12));
    EXPECT_EQ(r.tax(), Currency());
    EXPECT_EQ(r.takings(), money(12)); // the card's $20 is held, not taken

    // The card's sale is no takings of its hour; the sale it paid is.
    const PeakHours peaks = peakHours(db(), ReportPeriod::range(day, day));
    EXPECT_EQ(peaks.revenueByHour[18], Currency());
    EXPECT_EQ(peaks.revenueByHour[19], money(12));

    // What the cards hold at the end of each day: sold on the 4th, part spent the same day.
    EXPECT_EQ(accountsReport(db(), QStringLiteral("2027-01-04 18:00:00")).giftCards, Currency());
    EXPECT_EQ(accountsReport(db(), QStringLiteral("2027-01-04 18:30:00")).giftCards, money(20));
    const AccountsReport end = accountsReport(db(), QStringLiteral("2027-01-05 00:00:00"));
    EXPECT_EQ(end.giftCards, money(8));
    const ReportTable table = accountsReportTable(end);
    ASSERT_FALSE(table.rows.isEmpty());
    EXPECT_EQ(table.rows.constLast()[0].text, QStringLiteral("Held on gift cards"));
    EXPECT_EQ(table.rows.constLast()[2].money, money(8));
}

// The file keeps no code of a card in clear, nor any run of one: not in its rows, its pages or
// its journal. (On the file only: the shared server's storage is not ours to read.)
TEST(GiftCardFile, NoCodeIsEverWrittenToTheFile)
{
    TestDatabase t;
    Database& db = t.db();
    fixtureTill(db, kTill);
    ManualClock clock(QDateTime(QDate(2027, 1, 4), QTime(18, 0)));
    QStringList codes;
    for (int i = 0; i < 3; ++i) {
        addGiftCardLine(db, 300 + i, money(10 + i), kTill);
        SaleToPost s;
        s.purchaseID = 300 + i;
        s.till = kTill;
        s.saleTotal = money(10 + i);
        s.paid[PaymentMethod::Cash] = money(10 + i);
        const PostedSale sold = postSale(db, clock, s);
        ASSERT_EQ(sold.outcome, PostedSale::Outcome::Posted);
        ASSERT_EQ(sold.giftCards.size(), 1);
        codes << sold.giftCards[0].code;
    }
    const QString hash = giftCardCodeHash(normalizedGiftCardCode(codes[0]));
    const QString rows = dumpAllTables(db);
    EXPECT_TRUE(rows.contains(hash));
    QByteArray bytes;
    const auto readAll = [&bytes](const QString& path) {
        QFile f(path);
        if (f.open(QIODevice::ReadOnly))
            bytes += f.readAll();
    };
    // The write-ahead journal while open, and the file once closed.
    readAll(t.path() + QStringLiteral("-wal"));
    t.close();
    readAll(t.path());
    ASSERT_FALSE(bytes.isEmpty());
    for (const QString& code : std::as_const(codes)) {
        SCOPED_TRACE(code.toStdString());
        const QString plain = normalizedGiftCardCode(code);
        EXPECT_FALSE(rows.contains(plain, Qt::CaseInsensitive));
        for (const QString& form : {code, plain, code.toLower(), plain.toLower()}) {
            EXPECT_FALSE(bytes.contains(form.toLatin1()));
            EXPECT_FALSE(bytes.contains(form.toUtf8()));
            // UTF-16, as a text of the program is in memory.
            EXPECT_FALSE(bytes.contains(QByteArray(reinterpret_cast<const char*>(form.utf16()),
                                                   form.size() * 2)));
        }
        // Not even two groups of it, as printed or run together.
        for (int at = 0; at + 9 <= code.size(); at += 5) {
            EXPECT_FALSE(bytes.contains(code.mid(at, 9).toLatin1())) << at;
            EXPECT_FALSE(bytes.contains(QString(code.mid(at, 9)).remove(u'-').toLatin1())) << at;
        }
    }
}

} // namespace
