/*
 * Checks how a typed member number becomes a standing (current, expired or not on file) with a
 * name and an expiration, and how a first and last name are fitted into the length of a player's
 * name. The standing cases share one set of stored members and a fixed day, and each runs under a
 * SCOPED_TRACE so a failure names the input. A table that cannot be read must surface as a
 * DbError.
 */
#include <gtest/gtest.h>

#include "data/database.h"
#include "data/dberror.h"
#include "staff/memberlookup.h"
#include "tests/support/memberfixtures.h"
#include "tests/support/testdb.h"

namespace {

// A fixed day handed to the look-up, so the results do not depend on the date of the test run; the
// stored expirations lie just before, on and after it.
const QDate kToday(2026, 12, 24);

// Overwrites the expiration of a member already stored, with the text form of date and time that
// the test passes in. Call it after fixtureMember, since an UPDATE that matches no row changes
// nothing.
void setExpiration(Database& db, const QString& memberID, const QVariant& expiration)
{
    db.write(QStringLiteral("UPDATE tblMember SET expiration = ? WHERE memberID = ?"),
             {expiration, memberID});
}

} // namespace

TEST(MemberLookup, StandingByNumberAndExpiration)
{
    TestDatabase t;
    Database& db = t.db();
    fixtureMember(db, QStringLiteral("ZM00001"), QStringLiteral("Reed"), QStringLiteral("Dana"));
    setExpiration(db, QStringLiteral("ZM00001"), QStringLiteral("2027-06-01 00:00:00"));
    fixtureMember(db, QStringLiteral("ZM00002"), QStringLiteral("Nine"), QStringLiteral("Ball"));
    setExpiration(db, QStringLiteral("ZM00002"), QStringLiteral("2026-12-23 00:00:00"));
    fixtureMember(db, QStringLiteral("ZM00003"), QStringLiteral("Rack"), QStringLiteral("Ann"));
    setExpiration(db, QStringLiteral("ZM00003"), QStringLiteral("2026-12-24 00:00:00"));
    fixtureMember(db, QStringLiteral("ZM00004"), QStringLiteral("Cue"), QStringLiteral("Bo"));
    // The é is stored in small letters to show that z and Z match each other while é and É do not.
    fixtureMember(db, QStringLiteral("zé00005"), QStringLiteral("Accent"), QStringLiteral("Zoé"));

    using S = MemberStanding::Status;
    const struct
    {
        const char* typed;
        S status;
        const char* name;
        QDate expiration;
    } cases[] = {
        {"ZM00001", S::Current, "Dana Reed", QDate(2027, 6, 1)},
        {"  zm00001 ", S::Current, "Dana Reed", QDate(2027, 6, 1)}, // blanks and case aside
        {"ZM00002", S::Expired, "Ball Nine", QDate(2026, 12, 23)},
        {"ZM00003", S::Current, "Ann Rack", QDate(2026, 12, 24)}, // counts through its last day
        {"ZM00004", S::Current, "Bo Cue", QDate()},               // no expiration recorded
        {"ZÉ00005", S::NotOnFile, "", QDate()}, // the file folds A-Z only, so must the look-up
        {"zÉ00005", S::NotOnFile, "", QDate()},
        {"zé00005", S::Current, "Zoé Accent", QDate()},
        {"Zé00005", S::Current, "Zoé Accent", QDate()},
        {"ZM0000", S::NotOnFile, "", QDate()},
        {"ZM00001%", S::NotOnFile, "", QDate()}, // a value, never a pattern
        {"", S::NotOnFile, "", QDate()},
        {"   ", S::NotOnFile, "", QDate()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // The typed text and the names are UTF-8 literals; read as Latin-1, é would turn into two
        // characters and the accented cases would compare the wrong text.
        const MemberStanding standing = lookUpMember(db, QString::fromUtf8(c.typed), kToday);
        EXPECT_EQ(standing.status, c.status);
        EXPECT_EQ(standing.name, QString::fromUtf8(c.name));
        EXPECT_EQ(standing.expiration, c.expiration);
    }
}

TEST(MemberLookup, AnUnreadableFileIsAnErrorNotAMissingMember)
{
    TestDatabase t;
    Database& db = t.db();
    db.write(QStringLiteral("DROP TABLE tblMember"));
    // Without the table the query itself fails; a NotOnFile answer here would tell the desk that a
    // paying member does not exist.
    EXPECT_THROW(lookUpMember(db, QStringLiteral("ZM00001"), kToday), DbError);
}

TEST(MemberLookup, NameFitsThePlayersField)
{
    // The full name is used while it fits: 9 letters, a blank and 15 letters make exactly 25. One
    // letter more makes 26, so the last name shrinks to its initial and a full stop. A first name
    // too long by itself is cut at 25 letters, with no initial after it.
    const struct
    {
        const char* first;
        const char* last;
        const char* name;
    } cases[] = {
        {"Dana", "Reed", "Dana Reed"},
        {" Dana ", " Reed ", "Dana Reed"},
        {"Anneliese", "Abcdefghijklmno", "Anneliese Abcdefghijklmno"}, // exactly 25
        {"Anneliese", "Abcdefghijklmnop", "Anneliese A."},             // 26 in full
        {"Maximiliana-Josefine", "Worthington", "Maximiliana-Josefine W."},
        {"Abcdefghijklmnopqrstuvwxyz", "X", "Abcdefghijklmnopqrstuvwxy"},
        {"Ann", "", "Ann"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(playerNameOfMember(QString::fromUtf8(c.first), QString::fromUtf8(c.last),
                                     kPlayerNameLength),
                  QString::fromUtf8(c.name));
    }
}
