// What the stored tables themselves refuse and how they compare text. These run on the file
// and, in the server run of the suites, on the shared server: both must give the same
// answers.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "data/database.h"
#include "data/recordset.h"
#include "data/transaction.h"
#include "tests/support/testdb.h"

namespace {

// Tries one statement in a transaction of its own and returns whether it was stored. The commit is
// inside the try, so a refusal at that point counts too, and a refused statement is rolled back
// before the next one runs. Stored rows stay, and later calls can collide with them.
bool stores(Database& db, const QString& sql, const QVariantList& values)
{
    try {
        Transaction t(db);
        db.write(sql, values);
        t.commit();
        return true;
    } catch (const DbError&) {
        return false;
    }
}

} // namespace

TEST(SchemaRules, TheTablesRefuseWhatTheirTypesCannotHold)
{
    TestDatabase t;
    struct Case
    {
        const char* what;
        QString sql;
        QVariantList values;
        bool stored;
    };
    const QString player = QStringLiteral("INSERT INTO tblPlayer (tableNo, playerNo, timeIn) "
                                          "VALUES (?, ?, ?)");
    const QString member = QStringLiteral("INSERT INTO tblMember (memberID, firstName, lastName, "
                                          "address1, city, state, zipCode, dateOfBirth, gender) "
                                          "VALUES (?, 'A', 'B', 'C', 'D', 'E', 'F', ?, 'M')");
    // The cases run in order on one database: "same player twice" fails only because the first
    // case stored player 1 at table 1. The bad moments each use a fresh player number, 3 to 6, so
    // a repeated key cannot be what refuses them. The yes/no case needs a row in tblSettings,
    // since an UPDATE that meets no row succeeds. An empty moment is allowed for timeIn but not
    // for dateOfBirth.
    const Case cases[] = {
        {"a real moment", player, {1, 1, QStringLiteral("2026-02-28 23:59:59")}, true},
        {"no moment yet", player, {1, 2, QVariant()}, true},
        {"30 February", player, {1, 3, QStringLiteral("2026-02-30 10:00:00")}, false},
        {"hour 24", player, {1, 4, QStringLiteral("2026-02-01 24:00:00")}, false},
        {"date without time", player, {1, 5, QStringLiteral("2026-02-01")}, false},
        {"not a date", player, {1, 6, QStringLiteral("soon")}, false},
        {"int16 top", player, {32767, 1, QVariant()}, true},
        {"past int16", player, {32768, 1, QVariant()}, false},
        {"same player twice", player, {1, 1, QVariant()}, false},
        {"yes/no 2", QStringLiteral("UPDATE tblSettings SET hasTax = ?"), {2}, false},
        {"member", member, {QStringLiteral("00001"), QStringLiteral("1990-05-01 00:00:00")}, true},
        {"member without birth date", member, {QStringLiteral("00002"), QVariant()}, false},
        {"member number empty", member, {QString(""), QStringLiteral("1990-05-01 00:00:00")},
         false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(stores(t.db(), c.sql, c.values), c.stored) << c.what;
}

// Letter case folds A-Z alone, in look-ups, keys and order, as the file's NOCASE does.
TEST(SchemaRules, TextIgnoresTheCaseOfAToZAlone)
{
    TestDatabase t;
    const QString add = QStringLiteral("INSERT INTO tblItem (itemID, itemDescription) "
                                       "VALUES (?, ?)");
    EXPECT_TRUE(stores(t.db(), add, {QStringLiteral("ab1"), QStringLiteral("cola")}));
    EXPECT_FALSE(stores(t.db(), add, {QStringLiteral("AB1"), QStringLiteral("again")}));
    // These two keys differ only in the case of a letter outside A-Z, so both are stored, whereas
    // "AB1" collided with "ab1".
    EXPECT_TRUE(stores(t.db(), add, {QStringLiteral("\u00e91"), QStringLiteral("e-acute small")}));
    EXPECT_TRUE(stores(t.db(), add, {QStringLiteral("\u00c91"), QStringLiteral("E-acute capital")}));
    EXPECT_TRUE(stores(t.db(), add, {QStringLiteral("_x"), QStringLiteral("Bar")}));
    EXPECT_TRUE(stores(t.db(), add, {QStringLiteral("Zed"), QStringLiteral("apple")}));

    // Finding "cola" under "aB1" also shows that the refused "AB1" row did not replace the first
    // one.
    RecordSet rs = RecordSet::onQuery(t.db(), QStringLiteral("tblItem"),
                                      Criteria::eq(QStringLiteral("itemID"), QStringLiteral("aB1")));
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.field(QStringLiteral("itemDescription")).toText(), u"cola");

    RecordSet trimmed = RecordSet::onQuery(
        t.db(), QStringLiteral("tblItem"),
        Criteria().andWhere(QStringLiteral("itemDescription"), Criteria::Op::Eq,
                            QStringLiteral("COLA"), true));
    EXPECT_EQ(trimmed.recordCount(), 1);

    // Collects the first column in the order the database returns it, so the sorting tested below
    // is the engine's own.
    const auto column = [&](const QString& sql) {
        QStringList values;
        QSqlQuery q = t.db().read(sql);
        while (q.next())
            values << q.value(0).toString();
        return values;
    };
    // Without folding, "Bar" and "E-acute capital" would come before "apple", as capitals have
    // lower codes.
    EXPECT_EQ(column(QStringLiteral("SELECT itemDescription FROM tblItem "
                                    "ORDER BY itemDescription")),
              (QStringList{u"apple"_qs, u"Bar"_qs, u"cola"_qs, u"E-acute capital"_qs,
                           u"e-acute small"_qs}));
    // The underscore (0x5F) lies between "Z" (0x5A) and "a" (0x61), so "_x" comes first only if
    // letters are folded to lower case; folded to capitals it would follow "Zed". The accented
    // letters are not folded and sort by code, 0xC9 before 0xE9.
    EXPECT_EQ(column(QStringLiteral("SELECT itemID FROM tblItem ORDER BY itemID")),
              (QStringList{u"_x"_qs, u"ab1"_qs, u"Zed"_qs, u"\u00c91"_qs, u"\u00e91"_qs}));
}
