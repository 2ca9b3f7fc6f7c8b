/*
 * Checks the exact text and the order of the lines memberListLines builds from the member table,
 * in each of the three sort orders and for a table with no members. The fixture stores three
 * members whose names mix letter case and carry stray blanks, and the lines helper turns the
 * result into standard strings. Each test on those members compares the whole list at once, so a
 * lost blank fails it just as a wrong order does.
 */
#include <gtest/gtest.h>

#include "staff/memberlist.h"
#include "tests/support/memberfixtures.h"
#include "tests/support/testdb.h"

namespace {

std::vector<std::string> lines(Database& db, MemberSortOrder order)
{
    std::vector<std::string> out;
    for (const QString& line : memberListLines(db, order))
        out.push_back(line.toStdString());
    return out;
}

class MemberListLines : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Stored in an order that none of the three sorts gives, so a list that comes back
        // unsorted fails each test.
        fixtureMember(t.db(), "ZM00002", "smith", "Zoe", "Q");
        fixtureMember(t.db(), "ZM00001", "Adams", "bob");
        fixtureMember(t.db(), "00003", "Baker ", " Al", "K");
    }
    TestDatabase t;
};

TEST_F(MemberListLines, ByLastName)
{
    // The blank after the first name stays when there is no middle initial, so bob is followed by
    // five blanks and "Zoe Q" by four.
    EXPECT_EQ(lines(t.db(), MemberSortOrder::LastName),
              (std::vector<std::string>{"Adams, bob     ZM00001", "Baker ,  Al K    00003",
                                        "smith, Zoe Q    ZM00002"}));
}

TEST_F(MemberListLines, ByFirstName)
{
    // bob comes before Zoe, so letter case is ignored; a plain byte comparison would put the
    // capital Z first.
    EXPECT_EQ(lines(t.db(), MemberSortOrder::FirstName),
              (std::vector<std::string>{" Al Baker     00003", "bob Adams    ZM00001",
                                        "Zoe smith    ZM00002"}));
}

TEST_F(MemberListLines, ByMemberNumber)
{
    EXPECT_EQ(lines(t.db(), MemberSortOrder::MemberNumber),
              (std::vector<std::string>{"00003   Baker ,  Al K", "ZM00001   Adams, bob ",
                                        "ZM00002   smith, Zoe Q"}));
}

TEST(MemberListEmpty, NoLinesInAnyOrder)
{
    TestDatabase t;
    for (auto order :
         {MemberSortOrder::LastName, MemberSortOrder::FirstName, MemberSortOrder::MemberNumber})
        EXPECT_TRUE(memberListLines(t.db(), order).isEmpty());
}

} // namespace
