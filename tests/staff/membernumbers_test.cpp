/*
 * Checks which member number is proposed next for a given set of stored numbers, and how numbers
 * are turned into text and back. Each case fills a fresh database, so its result depends only on
 * the numbers it lists.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <QStringList>

#include "staff/membernumbers.h"
#include "tests/support/memberfixtures.h"
#include "tests/support/testdb.h"

namespace {

struct NumberCase
{
    const char* name;
    QStringList members;
    const char* proposed;
};

// The case's name where GoogleTest shows the parameter.
void PrintTo(const NumberCase& c, std::ostream* out)
{
    *out << c.name;
}

class MemberNumberProposal : public ::testing::TestWithParam<NumberCase>
{
};

TEST_P(MemberNumberProposal, ClimbsTheRunFromTheLowestNumber)
{
    TestDatabase t;
    // The numbers are stored in the order listed, which in some cases is not ascending, so the
    // proposal cannot rest on the order of entry.
    for (const QString& id : GetParam().members)
        fixtureMember(t.db(), id);
    EXPECT_EQ(findLowestMemberAvailable(t.db()).toStdString(), GetParam().proposed);
}

// The climb starts at the member number that is lowest as text, reads the value of its last five
// characters and goes up to the first free number. With ZM00002 and AA00009 on file, AA00009 is
// lowest, so the climb starts at 9 and proposes ZM00010. "A0042XY" is read from its tail "042XY"
// as 42, giving 43, and "AB-0003" as -3, giving ZM-00002.
const NumberCase kNumberCases[] = {
    {"NoMembers", {}, "00001"},
    {"FirstMemberUnprefixed", {"00001"}, "ZM00002"},
    {"UnprefixedThenProposed", {"00001", "ZM00002"}, "ZM00003"},
    {"GapInTheRun", {"ZM00001", "ZM00002", "ZM00004"}, "ZM00003"},
    {"UnbrokenRun", {"ZM00003", "ZM00001", "ZM00005", "ZM00002", "ZM00004"}, "ZM00006"},
    {"NeverBelowTheLowest", {"ZM00005"}, "ZM00006"},
    {"OnlyTheFirstGapCounts", {"ZM00001", "ZM00003", "ZM00004", "ZM00006"}, "ZM00002"},
    {"AllLetters", {"ABCDEFG"}, "ZM00001"},
    {"LastFiveCharactersOnly", {"12345678"}, "ZM45679"},
    {"ShortNumberReadWhole", {"7"}, "ZM00008"},
    {"DigitsThenLetters", {"X12AB"}, "ZM00001"},
    {"DigitsBeforeTheTailIgnored", {"12ABCDE"}, "ZM00001"},
    {"TailStartingWithDigits", {"A0042XY"}, "ZM00043"},
    {"DecimalRoundsHalfToEven", {"002.5"}, "ZM00003"},
    {"BlanksBeforeTheDigits", {"ZM 0042"}, "ZM00043"},
    {"SignedTail", {"AB-0003"}, "ZM-00002"},
    {"RunPastFiveDigits", {"ZM99999"}, "ZM100000"},
    {"RunEndsAtLastRow", {"ZM99998", "ZM99999"}, "ZM100000"},
    {"LowerCaseHolderTakesTheNumber", {"ZM00001", "zm00002"}, "ZM00003"},
    {"LowestIsTextOrderNotNumeric", {"ZM00002", "AA00009"}, "ZM00010"},
};

// GoogleTest accepts only letters, digits and underscores in these names and wants them unique, so
// a new case needs a name of that form.
INSTANTIATE_TEST_SUITE_P(Cases, MemberNumberProposal, ::testing::ValuesIn(kNumberCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MemberNumberText, PadsToFiveDigitsAndNeverCuts)
{
    EXPECT_EQ(proposedMemberNumber(1).toStdString(), "ZM00001");
    EXPECT_EQ(proposedMemberNumber(123456).toStdString(), "ZM123456");
    EXPECT_EQ(memberNumberValue(QStringLiteral("ZM00041")), 41);
    EXPECT_EQ(memberNumberValue(QString()), 0);
}

} // namespace
