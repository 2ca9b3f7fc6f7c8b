// The step that makes the hall's currency, separators, dates and language settings of the
// file: an older file takes the money its upgrading desk showed, so no receipt of the hall
// changes, keeps the US dates and clock it was written with, and says so in the notice.
#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/settings.h"
#include "data/database.h"
#include "tests/support/oldfiles.h"
#include "ui/moneytext.h"

namespace {

constexpr int kPrevious = 11;

struct DeskCase
{
    QLocale desk;
    const char* code;
    const char* amount; // 1234.50 as the upgraded hall writes it
};

class HallFormatUpgrade : public ::testing::TestWithParam<DeskCase>
{
protected:
    ~HallFormatUpgrade() override
    {
        overrideWorkstationLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        setHallFormat(HallFormat());
    }
};

TEST_P(HallFormatUpgrade, TheFileTakesTheMoneyItsDeskShowedAndKeepsEveryRow)
{
    const DeskCase& c = GetParam();
    const OlderFileAndCopy files(kPrevious, rowsInEveryTable(kPrevious));
    overrideWorkstationLocale(c.desk);
    const QString before = moneyText(Currency::fromUnits(12345000), workstationLocale());

    auto opened = Database::open(files.path);
    ASSERT_NE(opened.db, nullptr) << opened.problem.toStdString();
    EXPECT_TRUE(keptEveryRowBesidesTheUpgradeRow(files.path, files.before));
    EXPECT_TRUE(opened.notice.contains(QString::fromLatin1(c.code)))
        << opened.notice.toStdString();
    EXPECT_TRUE(opened.notice.contains(QString::fromUtf8(c.amount)))
        << opened.notice.toStdString();

    // Another desk with other regional settings writes the hall's money all the same.
    overrideWorkstationLocale(QLocale(QLocale::Japanese, QLocale::Japan));
    Globals globals;
    loadSettings(*opened.db, globals);
    EXPECT_EQ(hallFormat().currencyCode, QString::fromLatin1(c.code));
    EXPECT_EQ(moneyText(Currency::fromUnits(12345000)), before);
    EXPECT_EQ(moneyText(Currency::fromUnits(12345000)), QString::fromUtf8(c.amount));
    EXPECT_EQ(hallFormat().dateFormat, DateFormat::MonthDayYear);
    EXPECT_FALSE(hallFormat().clock24);
    EXPECT_FALSE(hallFormat().csvByteOrderMark);
    EXPECT_TRUE(hallFormat().language.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Desks, HallFormatUpgrade,
    ::testing::Values(DeskCase{QLocale(QLocale::English, QLocale::UnitedStates), "USD",
                               "$1,234.50"},
                      DeskCase{QLocale(QLocale::German, QLocale::Germany), "EUR",
                               "1.234,50\u00A0€"},
                      DeskCase{QLocale::c(), "USD", "$1,234.50"}));

} // namespace
