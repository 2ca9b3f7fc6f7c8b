// The one list of tenders: every place that stores, totals or shows amounts by tender walks it,
// so a tender whose row is out of place or names a column the file lacks breaks them all.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/tenders.h"
#include "tests/support/catalogs.h"
#include "tests/support/testdb.h"

namespace {

TEST(Tenders, EachRowStandsAtItsOwnMethodAndTheSaleScreenListsEveryOneOnce)
{
    std::set<int> positions;
    for (int i = 0; i < kTenderCount; ++i) {
        const auto method = static_cast<PaymentMethod>(i);
        EXPECT_EQ(tender(method).method, method) << i;
        EXPECT_EQ(&tenders()[i], &tender(method)) << i;
        positions.insert(tender(method).saleScreenPosition);
    }
    EXPECT_EQ(positions.size(), std::size_t(kTenderCount));
    EXPECT_EQ(saleScreenTenders().size(), kTenderCount);
    // The list as the desk has always had it, then a member's account and a gift card.
    EXPECT_EQ(saleScreenTenders(),
              (QList<PaymentMethod>{PaymentMethod::Cash, PaymentMethod::Credit,
                                    PaymentMethod::Check, PaymentMethod::Account,
                                    PaymentMethod::GiftCard}));
    // Change is handed back in one tender only: the drawer's.
    int givingChange = 0;
    for (const Tender& t : tenders())
        givingChange += t.givesChange ? 1 : 0;
    EXPECT_EQ(givingChange, 1);
}

TEST(Tenders, EveryColumnATenderNamesIsAnAmountOfAFreshFile)
{
    TestDatabase t;
    const QStringList catalog = columnCatalog(t.db());
    const auto expectAmount = [&catalog](const char* table, const char* column) {
        if (!column)
            return;
        // The catalog writes its names in lower case.
        const QString prefix =
            QStringLiteral("%1.%2 ").arg(QLatin1String(table), QLatin1String(column)).toLower();
        const auto line = std::find_if(catalog.begin(), catalog.end(), [&](const QString& l) {
            return l.startsWith(prefix);
        });
        ASSERT_NE(line, catalog.end()) << table << "." << column;
        EXPECT_TRUE(line->contains(QStringLiteral(" integer notnull ")))
            << line->toStdString();
    };
    for (const Tender& t : tenders()) {
        SCOPED_TRACE(t.caption);
        ASSERT_TRUE(t.paidColumn);
        expectAmount("tblTransaction", t.paidColumn);
        expectAmount("tblTill", t.tillColumn);
        expectAmount("tblClosedTill", t.closedTotalColumn);
        expectAmount("tblClosedTill", t.closedCountedColumn);
        // The count-down types the amount of every counted tender but the drawer's cash.
        EXPECT_EQ(t.counted && !t.givesChange, t.countPrompt != nullptr);
    }
}

} // namespace
