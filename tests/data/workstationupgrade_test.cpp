// The step that gives every workstation its own till: a file of the version before keeps every
// row, no line on file holds a till, and the till the file had assigned goes on at the first
// workstation that starts on it, so a hall of one desk sees no change; a second desk starts
// without one.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "core/workstationtill.h"
#include "data/audit.h"
#include "data/database.h"
#include "tests/support/oldfiles.h"
#include "tests/support/testdb.h"

namespace {

constexpr int kPrevious = 9;

// A row in every table of a version-9 file (the opening hours come with it); till 1 assigned.
QStringList previousRows()
{
    return rowsInEveryTable(kPrevious, {
        QStringLiteral("INSERT INTO tblPoolTable (tableNo, playersActive, timeIn, signedInAt) "
                       "VALUES (1, 1, '2026-12-24 19:00:00', 'BAR')"),
        QStringLiteral("INSERT INTO tblOpenOrders (lineItemID, itemID, quantity, linePrice, "
                       "\"table\", player) VALUES (77, 'C1', 1, 12500, 0, 0), "
                       "(0, 'C1', 2, 25000, 1, 1)"),
    });
}

QString text(Database& db, const QString& sql)
{
    QSqlQuery q = db.read(sql);
    QStringList values;
    while (q.next())
        values << q.value(0).toString();
    return values.join(u',');
}

} // namespace

TEST(WorkstationUpgrade, KeepsEveryRowAndTheFirstDeskGoesOnWithTheFilesTill)
{
    const OlderFileAndCopy files(kPrevious, previousRows());
    const QString& path = files.path;
    const QString& copy = files.before;

    auto opened = Database::open(path);
    ASSERT_NE(opened.db, nullptr) << opened.problem.toStdString();
    Database& db = *opened.db;
    EXPECT_EQ(text(db, QStringLiteral("SELECT till || '/' || workstation FROM tblOpenOrders "
                                      "ORDER BY recordNumber")),
              QStringLiteral("/,/"));
    EXPECT_EQ(text(db, QStringLiteral("SELECT workstation FROM tblWorkstation")), QString());
    // The upgrade's own row in the trail still names the till the file had.
    EXPECT_EQ(text(db, QStringLiteral("SELECT till FROM tblAudit WHERE action = 'Schema "
                                      "Upgraded'")),
              QStringLiteral("1"));
    opened.db.reset();

    EXPECT_TRUE(keptEveryRowBesidesTheUpgradeRow(path, copy));

    opened = Database::open(path);
    ASSERT_NE(opened.db, nullptr) << opened.problem.toStdString();
    Database& again = *opened.db;
    again.setWorkstation(QStringLiteral("COUNTER"));
    EXPECT_EQ(workstationTill(again), QStringLiteral("1"));
    EXPECT_EQ(text(again, QStringLiteral("SELECT workstation || '=' || till FROM tblWorkstation")),
              QStringLiteral("COUNTER=1"));
    EXPECT_EQ(text(again, QStringLiteral("SELECT currentTill FROM tblSettings")),
              QStringLiteral("-1"));
    EXPECT_EQ(workstationTill(again), QStringLiteral("1"));
    again.setWorkstation(QStringLiteral("BAR"));
    EXPECT_EQ(workstationTill(again), QStringLiteral("-1"));
}

// The file's till is taken only by a workstation without one, and only while no workstation
// holds it; once taken or found held, the settings row no longer offers it.
TEST(WorkstationUpgrade, TheFilesTillGoesToNoDeskThatHasATillOrWhenAnotherHoldsIt)
{
    const struct
    {
        const char* name;
        const char* before;   // tblWorkstation rows already there
        const char* expected; // this workstation's till afterwards
        const char* nextDesk; // the till of a desk without one that starts next
    } cases[] = {
        {"ThisDeskHasItsOwn", "('COUNTER', '2')", "2", "1"},
        {"AnotherDeskHoldsIt", "('BAR', '1')", "-1", "-1"},
        {"NobodyHasOne", nullptr, "1", "-1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestDatabase t;
        Database& db = t.db();
        db.setWorkstation(QStringLiteral("COUNTER"));
        fixtureTill(db, QStringLiteral("1"));
        fixtureTill(db, QStringLiteral("2"));
        db.write(QStringLiteral("UPDATE tblSettings SET currentTill = '1'"));
        if (c.before)
            db.write(QStringLiteral("INSERT INTO tblWorkstation (workstation, till) VALUES ")
                     + QString::fromLatin1(c.before));
        EXPECT_EQ(workstationTill(db), QString::fromLatin1(c.expected));
        // Storing the till it has does not take the file's till either.
        EXPECT_EQ(assignTill(db, QDateTime(QDate(2026, 12, 24), QTime(20, 0)),
                             QString::fromLatin1(c.expected)),
                  QString());
        db.setWorkstation(QStringLiteral("DOOR"));
        EXPECT_EQ(workstationTill(db), QString::fromLatin1(c.nextDesk));
    }
}
