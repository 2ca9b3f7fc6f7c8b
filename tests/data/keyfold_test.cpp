/*
 * Holds the in-memory comparison of keys to SQLite's NOCASE collation, which folds only the
 * letters A to Z, so é and É stay different letters. The first test takes the database's own
 * answers as the standard. The later ones check what rests on that rule: the warning about keys a
 * reader would confuse, searches in a record set and the adding of a till.
 */
#include <gtest/gtest.h>

#include "data/keyfold.h"
#include "data/recordset.h"
#include "tests/support/auditfixtures.h"
#include "tests/support/testdb.h"
#include "till/tillstore.h"

namespace {

// "[" and "_" lie between "Z" and "a" in ASCII, so their order against letters shows which way the
// fold goes: NOCASE lowers "Z" to "z", which sorts after both. The last two keys part UTF-16 order
// from UTF-8 order: the emoji's first surrogate is below U+FFFD, but its UTF-8 bytes are above.
const QStringList kKeys = {
    QStringLiteral("JOE"),  QStringLiteral("joe"),   QStringLiteral("Jé1"),
    QStringLiteral("JÉ1"),  QStringLiteral("jé1"),   QStringLiteral("zé00001"),
    QStringLiteral("ZÉ00001"), QStringLiteral("Zé00001"), QStringLiteral("bé1"),
    QStringLiteral("BÉ1"),  QStringLiteral("_a"),    QStringLiteral("Z"),
    QStringLiteral("["),    QStringLiteral("ß"),     QStringLiteral("SS"),
    QStringLiteral("Σ1"),   QStringLiteral("σ1"),    QStringLiteral("İ"),
    QStringLiteral("i"),    QStringLiteral("00001"), QStringLiteral(""),
    QStringLiteral("a😀"),  QStringLiteral("a\uFFFD"),
};

} // namespace

// The in-memory fold is the file's: every pair compares and orders as COLLATE NOCASE does.
TEST(KeyFold, EqualsAndOrdersExactlyAsTheFileDoes)
{
    TestDatabase t;
    for (const QString& a : kKeys) {
        for (const QString& b : kKeys) {
            // COLLATE binds to the second operand alone, yet it governs the whole comparison. Each
            // question mark takes its own value, so the pair is bound twice.
            QSqlQuery q = t.db().read(QStringLiteral("SELECT ? = ? COLLATE NOCASE, "
                                                     "? < ? COLLATE NOCASE"),
                                      {a, b, a, b});
            ASSERT_TRUE(q.next());
            EXPECT_EQ(sameKey(a, b), q.value(0).toBool())
                << a.toStdString() << " " << b.toStdString();
            // Testing only "less than" is enough, because the loops also visit each pair the other
            // way round.
            EXPECT_EQ(compareKeys(a, b) < 0, q.value(1).toBool())
                << a.toStdString() << " " << b.toStdString();
        }
    }
    EXPECT_EQ(upperKey(QStringLiteral("zé00001")), QStringLiteral("Zé00001"));
    EXPECT_TRUE(sameKey(upperKey(QStringLiteral("zé00001")), QStringLiteral("zé00001")));
}

TEST(KeyFold, KeysThatOnlyAReaderTakesForOne)
{
    struct Case
    {
        const char* a;
        const char* b;
        // True when the file keeps the two keys apart but ignoring the case of all letters would
        // make them one.
        bool tooClose;
    };
    const Case cases[] = {
        {"Jé1", "JÉ1", true},  {"zé00001", "ZÉ00001", true}, {"Jé1", "jé1", false}, // one key
        {"JOE", "joe", false}, {"Jé1", "Je1", false},        {"Σ1", "σ1", true},
        {"ab", "abc", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(differOnlyInOtherLettersCase(QString::fromUtf8(c.a), QString::fromUtf8(c.b)),
                  c.tooClose)
            << c.a << " " << c.b;
    }

    TestDatabase t;
    // Stored with blanks around it, yet the answer expected below is the trimmed key.
    fixtureTill(t.db(), QStringLiteral(" Jé1 "));
    EXPECT_EQ(keyTooCloseTo(t.db(), QStringLiteral("tblTill"), QStringLiteral("empid"),
                            QStringLiteral("JÉ1")),
              QStringLiteral("Jé1"));
    // Apart from the blanks this is the stored key itself under NOCASE, not a near miss, so the
    // answer is empty.
    EXPECT_EQ(keyTooCloseTo(t.db(), QStringLiteral("tblTill"), QStringLiteral("empid"),
                            QStringLiteral("jé1")),
              QString());
}

// A search in the rows a record set holds finds what the file would find, and nothing else.
TEST(KeyFold, RecordSetSearchesInMemoryAsTheFileDoes)
{
    TestDatabase t;
    fixtureTill(t.db(), QStringLiteral("Jé1"));
    fixtureTill(t.db(), QStringLiteral("JOE"));
    RecordSet rows = RecordSet::onSql(t.db(), QStringLiteral("SELECT empid FROM tblTill"));
    EXPECT_TRUE(rows.findFirst(Criteria::eq(QStringLiteral("empid"), QStringLiteral("jé1"))));
    EXPECT_EQ(rows.field(QStringLiteral("empid")).toText(), QStringLiteral("Jé1"));
    EXPECT_FALSE(rows.findFirst(Criteria::eq(QStringLiteral("empid"), QStringLiteral("JÉ1"))));
    EXPECT_TRUE(rows.findFirst(Criteria::eq(QStringLiteral("empid"), QStringLiteral("joe"))));
    RecordSet table = RecordSet::onTable(t.db(), QStringLiteral("tblTill"));
    EXPECT_FALSE(table.findFirst(Criteria::eq(QStringLiteral("empid"), QStringLiteral("JÉ1"))));
}

// The till a workstation signs on with must be the till the sale then finds: a new till that
// only an accented letter's case tells from another is refused.
TEST(KeyFold, ANewTillTooCloseToAnotherIsRefused)
{
    TestDatabase t;
    // An empty answer means the till was added; otherwise the text says why not.
    EXPECT_TRUE(
        addTill(t.db(), anyStamp(), QStringLiteral("bé1"), QStringLiteral("100")).isEmpty());
    const QString problem =
        addTill(t.db(), anyStamp(), QStringLiteral("BÉ1"), QStringLiteral("100"));
    EXPECT_TRUE(problem.contains(QStringLiteral("differs from Till \"bé1\" only in the case of a "
                                                "letter outside A to Z")))
        << problem.toStdString();
    EXPECT_FALSE(
        addTill(t.db(), anyStamp(), QStringLiteral("Bé1"), QStringLiteral("100")).isEmpty())
        << "the same till to the file";
    // Both refusals left the table with the first till alone.
    EXPECT_EQ(RecordSet::onTable(t.db(), QStringLiteral("tblTill")).recordCount(), 1);
}
