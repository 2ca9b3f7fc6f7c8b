/*
 * Checks storing, finding, changing and deleting members directly against the database, without a
 * screen. Most tests start from sampleEntry, alter single fields of it and then read the table
 * back through a RecordSet. Where nothing may be stored, the text of dumpAllTables before and
 * after is compared, which also catches a half-finished write. The longest test plays two desks
 * that opened the same member and checks that the later change is refused when the record no
 * longer matches what was shown.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <QSqlQuery>

#include "data/dberror.h"
#include "data/recordset.h"
#include "staff/memberrecords.h"
#include "tests/support/memberfixtures.h"
#include "tests/support/qtprinters.h"
#include "tests/support/testdb.h"

namespace {

// The texts stand in the order of the field numbers, which start at 1, so field n is element n -
// 1. Blanks around some values show which fields are trimmed on storing and which are kept as
// typed, and the two-digit year checks that 85 is read as 1985.
MemberEntry sampleEntry(const QString& number = QStringLiteral("ZM00001"))
{
    return {QStringLiteral("  Ann "), QStringLiteral("B"), QStringLiteral(" Carter "),
            QStringLiteral("Annie"), QStringLiteral("12 Elm St "), QString(),
            QStringLiteral("Dayton"), QStringLiteral("OH"), QStringLiteral("45402"),
            QStringLiteral("07/04/85"), QStringLiteral("F"), number};
}

// Opens the whole table, so recordCount counts all members and the fields read are those of the
// first record; the tests therefore check for a single record before reading fields.
RecordSet memberRows(Database& db)
{
    return RecordSet::onTable(db, QStringLiteral("tblMember"));
}

struct ExpiryCase
{
    QDate purchase;
    QDate expiration;
};

void PrintTo(const ExpiryCase& c, std::ostream* out)
{
    *out << c.purchase.toString(Qt::ISODate).toStdString() << " -> "
         << c.expiration.toString(Qt::ISODate).toStdString();
}

class MembershipDates : public ::testing::TestWithParam<ExpiryCase>
{
};

TEST_P(MembershipDates, StoredWithTheTillAndTheFirstNameTrimmed)
{
    TestDatabase t;
    addMember(t.db(), sampleEntry(), QStringLiteral("T7"), GetParam().purchase);
    RecordSet rs = memberRows(t.db());
    ASSERT_EQ(rs.recordCount(), 1);
    // A QDateTime made from a valid date and an invalid QTime stands at midnight, so both dates
    // must be stored without a time of day.
    EXPECT_EQ(rs.field("dateOfPurchase").toDateTime(), QDateTime(GetParam().purchase, QTime()));
    EXPECT_EQ(rs.field("expiration").toDateTime(), QDateTime(GetParam().expiration, QTime()));
    EXPECT_EQ(rs.field("empid").toText(), QStringLiteral("T7"));
    EXPECT_EQ(rs.field("firstName").toText(), QStringLiteral("Ann"));
    // Everything else as typed, blanks included.
    EXPECT_EQ(rs.field("lastName").toText(), QStringLiteral(" Carter "));
    EXPECT_EQ(rs.field("address1").toText(), QStringLiteral("12 Elm St "));
    EXPECT_EQ(rs.field("address2").toText(), QString());
    EXPECT_EQ(rs.field("dateOfBirth").toDate(), QDate(1985, 7, 4));
    EXPECT_EQ(rs.field("memberID").toText(), QStringLiteral("ZM00001"));
}

// A membership runs one year to the same day. Bought on 29 February 2028 it ends on 28 February
// 2029, as that year has no 29th; bought on 28 February 2027 it ends on 28 February 2028, although
// that year does have a 29th.
INSTANTIATE_TEST_SUITE_P(
    Purchases, MembershipDates,
    ::testing::Values(ExpiryCase{QDate(2026, 12, 22), QDate(2027, 12, 22)},
                      ExpiryCase{QDate(2028, 2, 29), QDate(2029, 2, 28)},
                      ExpiryCase{QDate(2027, 2, 28), QDate(2028, 2, 28)},
                      ExpiryCase{QDate(2026, 12, 31), QDate(2027, 12, 31)}),
    [](const auto& info) {
        // Written without separators because GoogleTest does not accept hyphens in a parameter
        // name.
        const QString day = info.param.purchase.toString(QStringLiteral("yyyyMMdd"));
        return "PurchasedOn" + day.toStdString();
    });

struct RefusalCase
{
    const char* name;
    int field;
    const char* text;
};

// The case's name where GoogleTest shows the parameter.
void PrintTo(const RefusalCase& c, std::ostream* out)
{
    *out << c.name;
}

class MemberRefusal : public ::testing::TestWithParam<RefusalCase>
{
};

TEST_P(MemberRefusal, StoresNothing)
{
    TestDatabase t;
    // One member is on file beforehand, so the case that types zm00009 has a number to collide
    // with in the other letter case.
    fixtureMember(t.db(), QStringLiteral("ZM00009"));
    const QString before = dumpAllTables(t.db());
    MemberEntry entry = sampleEntry();
    // Only one field is spoiled in an otherwise good entry, so the refusal can come from that
    // field alone.
    entry[GetParam().field - 1] = QString::fromUtf8(GetParam().text);
    EXPECT_THROW(addMember(t.db(), entry, QStringLiteral("1"), QDate(2026, 12, 22)), DbError);
    EXPECT_EQ(dumpAllTables(t.db()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MemberRefusal,
    ::testing::Values(RefusalCase{"DateOfBirthNotADate", kDateOfBirth, "13/45/85"},
                      RefusalCase{"DateOfBirthWords", kDateOfBirth, "July 4"},
                      RefusalCase{"DateOfBirthEmpty", kDateOfBirth, ""},
                      RefusalCase{"FirstNameOnlyBlanks", kFirstName, "   "},
                      RefusalCase{"LastNameEmpty", kLastName, ""},
                      RefusalCase{"CityEmpty", kCity, ""},
                      RefusalCase{"GenderEmpty", kGender, ""},
                      RefusalCase{"NumberEmpty", kMemberNumber, ""},
                      RefusalCase{"NumberOnFileInOtherCase", kMemberNumber, "zm00009"},
                      RefusalCase{"NumberPastTheColumnWidth", kMemberNumber, "ZM100000"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MemberLookup, FindsInAnyCaseAndShowsTheDateOfBirthAsDateText)
{
    TestDatabase t;
    // Stored in small letters and looked up in capitals; the number must come back as stored, not
    // as asked for. The year typed as 85 comes back in four digits.
    addMember(t.db(), sampleEntry("zm00004"), QStringLiteral("1"), QDate(2026, 12, 22));
    const auto found = findMember(t.db(), QStringLiteral("ZM00004"));
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->at(kFirstName - 1), QStringLiteral("Ann"));
    EXPECT_EQ(found->at(kAddress2 - 1), QString());
    EXPECT_EQ(found->at(kDateOfBirth - 1), QStringLiteral("07/04/1985"));
    EXPECT_EQ(found->at(kMemberNumber - 1), QStringLiteral("zm00004"));
    EXPECT_FALSE(findMember(t.db(), QStringLiteral("ZM00005")).has_value());
    // The typed number is only ever a value in the match.
    EXPECT_FALSE(findMember(t.db(), QStringLiteral("x' OR '1'='1")).has_value());
}

// The entry carries another number, ZM99999, which must not be taken over: the number passed
// beside the entry picks the record, and the number in the entry is ignored. The till and both
// membership dates are not part of an entry and must survive the change.
TEST(MemberChanges, KeepTheNumberTheTillAndTheMembershipDates)
{
    TestDatabase t;
    addMember(t.db(), sampleEntry(), QStringLiteral("T7"), QDate(2026, 12, 22));
    MemberEntry changed = sampleEntry(QStringLiteral("ZM99999"));
    changed[kFirstName - 1] = QStringLiteral(" Anne ");
    changed[kDateOfBirth - 1] = QStringLiteral("07/05/1985");
    ASSERT_TRUE(applyMemberChanges(t.db(), QStringLiteral("zm00001"), changed));
    RecordSet rs = memberRows(t.db());
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.field("memberID").toText(), QStringLiteral("ZM00001"));
    EXPECT_EQ(rs.field("firstName").toText(), QStringLiteral("Anne"));
    EXPECT_EQ(rs.field("dateOfBirth").toDate(), QDate(1985, 7, 5));
    EXPECT_EQ(rs.field("empid").toText(), QStringLiteral("T7"));
    EXPECT_EQ(rs.field("dateOfPurchase").toDate(), QDate(2026, 12, 22));
    EXPECT_EQ(rs.field("expiration").toDate(), QDate(2027, 12, 22));

    const QString before = dumpAllTables(t.db());
    changed[kDateOfBirth - 1] = QStringLiteral("soon");
    EXPECT_THROW(applyMemberChanges(t.db(), QStringLiteral("ZM00001"), changed), DbError);
    EXPECT_EQ(dumpAllTables(t.db()), before);
    // The entry still holds "soon" as date of birth, yet the answer is false and not an error: a
    // number that is not on file is reported before the entry's faults matter.
    EXPECT_FALSE(applyMemberChanges(t.db(), QStringLiteral("ZM00002"), changed));
}

TEST(MemberChanges, OverAnotherDesksChangeStoreNothingAndAFreshOneLands)
{
    TestDatabase t;
    addMember(t.db(), sampleEntry(QStringLiteral("zm00001")), QStringLiteral("T7"),
              QDate(2026, 12, 22));
    fixtureMember(t.db(), QStringLiteral("ZM00002"));
    // The state this desk saw when it opened the member. It is handed to each later change as the
    // last argument and compared with what is stored at that time.
    const auto shownHere = findMember(t.db(), QStringLiteral("ZM00001"));
    ASSERT_TRUE(shownHere.has_value());

    // Each field another desk may change, and one that only changes in letter case.
    for (const int field : {kFirstName, kNickName, kAddress2, kDateOfBirth, kGender}) {
        SCOPED_TRACE(field);
        // Starts from the shown state and alters one field, so each pass proves that this field
        // takes part in the comparison. The nickname goes from Annie to ANNIE, which must count as
        // a change although only the letter case differs.
        MemberEntry there = *shownHere;
        there[field - 1] = field == kDateOfBirth ? QStringLiteral("07/05/1985")
                           : field == kNickName  ? QStringLiteral("ANNIE")
                                                 : QStringLiteral("M");
        ASSERT_TRUE(applyMemberChanges(t.db(), QStringLiteral("ZM00001"), there, shownHere));
        const QString afterThere = dumpAllTables(t.db());

        // This desk changes only the city, a field the other desk never touched. The change must
        // still be refused, because the whole record is compared and not just the field both might
        // have edited.
        MemberEntry here = *shownHere;
        here[kCity - 1] = QStringLiteral("Akron");
        // A try block instead of EXPECT_THROW, since the message is checked too. It names the
        // member as stored, zm00001, although the call asked for ZM00001.
        try {
            applyMemberChanges(t.db(), QStringLiteral("ZM00001"), here, shownHere);
            ADD_FAILURE() << "the change over the other desk's was stored";
        } catch (const ChangedMeanwhileError& e) {
            EXPECT_EQ(e.text(), QStringLiteral("Member zm00001 was changed at another workstation "
                                               "after you opened it.\nNothing was stored; the "
                                               "member is shown as it is now."));
        }
        EXPECT_EQ(dumpAllTables(t.db()), afterThere);
        // Back as shown here, for the next field.
        ASSERT_TRUE(applyMemberChanges(t.db(), QStringLiteral("ZM00001"), *shownHere));
    }

    // Shown as stored, a change lands; the other member is untouched.
    const auto other = findMember(t.db(), QStringLiteral("ZM00002"));
    MemberEntry here = *shownHere;
    here[kCity - 1] = QStringLiteral("Akron");
    ASSERT_TRUE(applyMemberChanges(t.db(), QStringLiteral("ZM00001"), here, shownHere));
    EXPECT_EQ(findMember(t.db(), QStringLiteral("ZM00001"))->at(kCity - 1),
              QStringLiteral("Akron"));
    EXPECT_EQ(findMember(t.db(), QStringLiteral("ZM00002")), other);

    // Deleted since he was shown: not found, nothing stored.
    ASSERT_TRUE(deleteMember(t.db(), QStringLiteral("ZM00001")));
    const QString before = dumpAllTables(t.db());
    // A member who is gone gives false and not ChangedMeanwhileError, so a caller can tell a
    // deleted member from a changed one.
    EXPECT_FALSE(applyMemberChanges(t.db(), QStringLiteral("ZM00001"), here, shownHere));
    EXPECT_EQ(dumpAllTables(t.db()), before);
}

TEST(MemberDelete, RemovesOnlyThatMember)
{
    TestDatabase t;
    fixtureMember(t.db(), QStringLiteral("ZM00001"));
    fixtureMember(t.db(), QStringLiteral("ZM00002"));
    EXPECT_TRUE(deleteMember(t.db(), QStringLiteral("zm00001")));
    // The second delete finds nothing and says so with false, without touching ZM00002.
    EXPECT_FALSE(deleteMember(t.db(), QStringLiteral("ZM00001")));
    RecordSet rs = memberRows(t.db());
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.field("memberID").toText(), QStringLiteral("ZM00002"));
}

} // namespace
