// The step that records which workstation signed a table in: a file of the version before
// keeps every row, and its tables read as signed in nowhere in particular.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "data/database.h"
#include "tests/support/oldfiles.h"

namespace {

constexpr int kPrevious = 6;

// A row in every table of a version-6 file (the opening hours come with it).
QStringList previousRows()
{
    return rowsInEveryTable(kPrevious, {
        QStringLiteral("INSERT INTO tblPoolTable (tableNo, playersActive, timeIn) "
                       "VALUES (1, 1, '2026-12-24 19:00:00'), (2, 0, NULL)"),
    });
}

} // namespace

TEST(SignedInUpgrade, KeepsEveryRowAndSignsNoTableToAWorkstation)
{
    const OlderFileAndCopy files(kPrevious, previousRows());
    const QString& path = files.path;
    const QString& copy = files.before;

    auto opened = Database::open(path);
    ASSERT_NE(opened.db, nullptr) << opened.problem.toStdString();
    QSqlQuery q = opened.db->read(
        QStringLiteral("SELECT tableNo, signedInAt FROM tblPoolTable ORDER BY tableNo"));
    QStringList tables;
    while (q.next())
        tables << q.value(0).toString() + u'=' + q.value(1).toString();
    EXPECT_EQ(tables, (QStringList{QStringLiteral("1="), QStringLiteral("2=")}));
    q.finish();
    opened.db.reset();

    EXPECT_TRUE(keptEveryRowBesidesTheUpgradeRow(path, copy));
}
