/*
 * Writes posted sales straight into a test database, reads them back with loadPostedSale and
 * checks the receipt text or the change. Amounts are stored in ten-thousandths of a dollar: 210000
 * prints as $21.00 and 19900 reads back as 199 cents. Both tests ask for sale 1, the number their
 * single insert gets in a new database.
 */
#include <gtest/gtest.h>

#include "sale/receipt.h"
#include "ui/translation.h"
#include "tests/support/testdb.h"

// A whole table's time with its steps kept at posting: the receipt lists them in short
// under the lines, each player's steps in order.
TEST(Receipt, ATableTimesStepsAreListedInShort)
{
    TestDatabase t;
    t.db().write(QStringLiteral("INSERT INTO tblTransaction (transactionDate, empid, totalCost, "
                                "amountPaidCredit) VALUES ('2026-12-22 23:10:00', 'A1', 210000, "
                                "210000)"));
    t.db().write(QStringLiteral("INSERT INTO tblLineItem (transactionID, itemID, quantity, "
                                "linePrice) VALUES (1, 'Table 4 Table Time', 1, 210000)"));
    // The rows go in as player 2, then player 1's second step, then his first, so the expected
    // order has to come from playerNo and stepNo. Their amounts, 6.00 + 3.00 + 12.00, make up the
    // line's 21.00.
    t.db().write(QStringLiteral(
        "INSERT INTO tblPostedStep (transactionID, lineNo, playerNo, stepNo, tableNo, fromTime, "
        "toTime, headCount, amount) VALUES "
        "(1, 1, 2, 1, 4, '2026-12-22 22:00:00', '2026-12-22 23:00:00', 2, 60000), "
        "(1, 1, 1, 2, 4, '2026-12-22 22:30:00', '2026-12-22 23:00:00', 2, 30000), "
        "(1, 1, 1, 1, 4, '2026-12-22 21:00:00', '2026-12-22 22:30:00', 1, 120000)"));
    const auto sale = loadPostedSale(t.db(), 1);
    ASSERT_TRUE(sale);
    const QList<PrintLine> lines = receiptLines(QString(), *sale, false);
    QStringList texts;
    for (const PrintLine& l : lines)
        texts << l.text;
    const QStringList expected = {
        "--------------------------------",
        "Transaction                    1",
        "Date      12/22/2026 11:10:00 PM",
        "Till                          A1",
        "--------------------------------",
        "Table 4 Table Time        $21.00",
        "Table time:",
        "  P1 9:00 PM-10:30 PM x1  $12.00",
        "  P1 10:30 PM-11:00 PM x2  $3.00",
        "  P2 10:00 PM-11:00 PM x2  $6.00",
        "--------------------------------",
        "Sub-Total                 $21.00",
        "Tax                        $0.00",
        "Total                     $21.00",
        "Credit                    $21.00",
        "Change                     $0.00",
        "--------------------------------",
        "           Thank you!",
    };
    // Compared as one text, so a mismatch shows the receipt as a whole.
    EXPECT_EQ(texts.join(u'\n').toStdString(), expected.join(u'\n').toStdString());
    // The step lines already span the full rule of dashes, with two spaces left before the amount.
    for (const QString& text : texts)
        EXPECT_LE(text.size(), kReceiptWidth) << text.toStdString();
}

// The stored column is read by its name whatever language the desk speaks: a German desk
// reprinting a sale finds the change that was given.
TEST(Receipt, ASaleIsReadBackWholeUnderATranslation)
{
    TestDatabase t;
    // Cash of 10.00 less the total of 8.01 leaves 1.99.
    t.db().write(QStringLiteral("INSERT INTO tblTransaction (transactionDate, empid, totalCost, "
                                "amountPaidCash, \"Change\") VALUES ('2026-12-22 23:10:00', 'A1', "
                                "80100, 100000, 19900)"));
    ASSERT_TRUE(speakLanguage(QStringLiteral("de")));
    const auto sale = loadPostedSale(t.db(), 1);
    // English comes back before the sale is asserted: a failed ASSERT leaves the test at once and
    // would carry German into later tests.
    speakLanguage(QStringLiteral("en"));
    ASSERT_TRUE(sale);
    EXPECT_EQ(sale->change, Currency::fromCents(199));
}
