// The weekdays of the league nights and the rate periods, shown and typed in the operator's
// language; the English short forms stay understood under every translation.
#include <gtest/gtest.h>

#include "ui/translation.h"
#include "ui/weekdays.h"

namespace {

// One bit per day, Monday lowest: day d of 1 to 7 is 1 << (d - 1), so Wednesday, day 3, is 4 and
// the whole week is 127.
constexpr int kMon = 1, kTue = 2, kWed = 4, kThu = 8, kSat = 32, kSun = 64;

class Weekdays : public ::testing::Test
{
protected:
    ~Weekdays() override { speakLanguage(QStringLiteral("en")); }
};

// 0 is the answer for text that names no day or holds one word not understood: "Mon,Xyz" gives 0,
// not Monday alone. Case, accents and a trailing dot do not matter ("MIE", "mer."), but an
// abbreviation cut short is refused, so "Mo" is Monday in German and nothing in English.
TEST_F(Weekdays, TypedInTheLanguageSpokenOrInEnglish)
{
    const struct
    {
        const char* language;
        const char* typed;
        int days;
    } cases[] = {
        {"en", "Mon,Thu", kMon | kThu},
        {"en", "tue  wed", kTue | kWed},
        {"en", "Thursday", kThu},
        {"en", "Tus", 0},
        {"en", "Mon,Xyz", 0},
        {"en", "Mo", 0},
        {"en", " , ", 0},
        {"de", "Mo,Do", kMon | kThu},
        {"de", "Mo., Do.", kMon | kThu},
        {"de", "dienstag", kTue},
        {"de", "Mon,Thu", kMon | kThu},
        {"de", "Sa So", kSat | kSun},
        {"de", "M", 0},
        {"es", "lun,jue", kMon | kThu},
        {"es", "mié", kWed},
        {"es", "MIE", kWed},
        {"es", "sábado domingo", kSat | kSun},
        {"es", "mi", 0},
        {"fr", "lun jeu", kMon | kThu},
        {"fr", "mer.", kWed},
        {"fr", "sam,dim", kSat | kSun},
        {"fr", "Sun", kSun},
        {"fr", "ma", 0},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(speakLanguage(QString::fromLatin1(c.language)));
        EXPECT_EQ(weekdaysTyped(QString::fromUtf8(c.typed)), c.days)
            << c.language << ": " << c.typed;
    }
}

TEST_F(Weekdays, WhatIsShownIsTakenBackInEveryLanguage)
{
    for (const char* language : {"en", "de", "es", "fr"}) {
        ASSERT_TRUE(speakLanguage(QString::fromLatin1(language)));
        for (int d = 1; d <= 7; ++d) {
            EXPECT_EQ(weekdayTyped(weekdayAbbreviation(d)), d) << language << " " << d;
            EXPECT_EQ(weekdayTyped(weekdayName(d)), d) << language << " " << d;
        }
        // 1 to 127 covers each non-empty set of days, 9 being Monday and Thursday. 0 is left out
        // because it also stands for text that was not understood.
        for (int days = 1; days <= 127; ++days) {
            EXPECT_EQ(weekdaysTyped(weekdaysText(days, QStringLiteral(","))), days)
                << language << " " << days;
            EXPECT_EQ(weekdaysTyped(weekdaysText(days)), days) << language << " " << days;
        }
    }
}

TEST_F(Weekdays, ShownInTheLanguageSpoken)
{
    // Relies on English being active at the start, which the fixture's destructor restores after
    // each test. Without a separator argument the days are joined by a space.
    EXPECT_EQ(weekdaysText(kMon | kThu | kSun), QStringLiteral("Mon Thu Sun"));
    ASSERT_TRUE(speakLanguage(QStringLiteral("de")));
    EXPECT_EQ(weekdaysText(kMon | kThu | kSun, QStringLiteral(",")), QStringLiteral("Mo,Do,So"));
    EXPECT_EQ(weekdayName(3), QStringLiteral("Mittwoch"));
    ASSERT_TRUE(speakLanguage(QStringLiteral("es")));
    EXPECT_EQ(weekdaysText(kWed | kSat), QString::fromUtf8("mié sáb"));
}

} // namespace
