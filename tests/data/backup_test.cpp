#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>

#include "data/backup.h"
#include "data/clock.h"
#include "data/database.h"
#include "sale/posting.h"
#include "tests/support/salefixtures.h"
#include "tests/support/testdb.h"

namespace {

const QDateTime kNoon(QDate(2026, 12, 24), QTime(12, 0, 0));

qint64 countIn(Database& db, const QString& table)
{
    QSqlQuery q = db.read(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table));
    return q.next() ? q.value(0).toLongLong() : -1;
}

QString quickCheck(Database& db)
{
    QSqlQuery q = db.read(QStringLiteral("PRAGMA quick_check"));
    return q.next() ? q.value(0).toString() : QString();
}

SaleToPost cokeSale()
{
    SaleToPost s;
    s.purchaseID = 31;
    s.till = QStringLiteral("7");
    s.saleTotal = money(2.50);
    s.paid[PaymentMethod::Cash] = money(5.00);
    return s;
}

class Backup : public ::testing::Test
{
protected:
    Backup() { fixtureTill(t.db(), QStringLiteral("7"), money(100)); }

    void postCoke(const QDateTime& at)
    {
        fixtureOpenOrder(t.db(), 31, QStringLiteral("COKE"), 1, money(2.50));
        ManualClock clock(at);
        postSale(t.db(), clock, cokeSale());
    }

    QString folder() const { return QDir(t.folder()).filePath(QStringLiteral("backups")); }

    TestDatabase t;
};

TEST_F(Backup, TakenRightAfterAPostedSaleHoldsItAndPassesItsCheck)
{
    postCoke(kNoon);
    const BackupResult result = writeBackup(t.db(), kNoon.addSecs(5), 30);
    ASSERT_TRUE(result.ok) << result.problem.toStdString();
    EXPECT_EQ(QFileInfo(result.file).fileName(), QStringLiteral("tavoro-2026-12-24-120005.mdb"));
    EXPECT_EQ(QFileInfo(result.file).absolutePath(), QFileInfo(folder()).absoluteFilePath());
    // The check of the copy leaves no log or index files of its own.
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QFileInfo(result.file).fileName()});

    auto copy = Database::open(result.file);
    ASSERT_NE(copy.db, nullptr) << copy.problem.toStdString();
    EXPECT_EQ(quickCheck(*copy.db), QStringLiteral("ok"));
    EXPECT_EQ(countIn(*copy.db, QStringLiteral("tblTransaction")), 1);
    EXPECT_EQ(countIn(*copy.db, QStringLiteral("tblLineItem")), 1);
    EXPECT_EQ(tillCash(*copy.db, QStringLiteral("7")), money(2.50));
}

TEST_F(Backup, FolderAndCopiesAreReadableByTheOwnerOnly)
{
    // A folder someone made readable to all is tightened, too.
    ASSERT_TRUE(QDir().mkpath(folder()));
    QFile::setPermissions(folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                        | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther
                                        | QFile::ExeOther);
    const BackupResult result = writeBackup(t.db(), kNoon, 30);
    ASSERT_TRUE(result.ok) << result.problem.toStdString();
    EXPECT_EQ(QFileInfo(folder()).permissions() & ~QFile::Permissions(QFile::ReadUser
                                                                      | QFile::WriteUser
                                                                      | QFile::ExeUser),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(QFileInfo(result.file).permissions()
                  & ~QFile::Permissions(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
              QFile::ReadOwner | QFile::WriteOwner);
}

// Rotation counts only the program's own copies, keeps the newest N by the moment in their
// names (two in one second both kept, in order), and leaves every other file alone.
TEST_F(Backup, RotationKeepsExactlyTheNewestN)
{
    ASSERT_TRUE(QDir().mkpath(folder()));
    const QDir dir(folder());
    for (const char* name : {"tavoro-2026-12-01-230000.mdb", "tavoro-2025-06-30-090000.mdb",
                             "notes.txt", "tavoro.mdb", "tavoro-2026-12-02.mdb"}) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    for (const QDateTime& at : {kNoon, kNoon, kNoon.addSecs(60)})
        ASSERT_TRUE(writeBackup(t.db(), at, 3).ok);

    QStringList kept;
    for (const QString& path : backupsIn(folder()))
        kept << QFileInfo(path).fileName();
    EXPECT_EQ(kept, (QStringList{QStringLiteral("tavoro-2026-12-24-120000.mdb"),
                                 QStringLiteral("tavoro-2026-12-24-120000-2.mdb"),
                                 QStringLiteral("tavoro-2026-12-24-120100.mdb")}));
    for (const char* other : {"notes.txt", "tavoro.mdb", "tavoro-2026-12-02.mdb"})
        EXPECT_TRUE(dir.exists(QString::fromLatin1(other))) << other;

    ASSERT_TRUE(writeBackup(t.db(), kNoon.addSecs(120), 1).ok);
    EXPECT_EQ(backupsIn(folder()).size(), 1);
}

TEST_F(Backup, AFailureWritesNothingAndLeavesTheOriginalAsItWas)
{
    postCoke(kNoon);
    const QString before = dumpAllTables(t.db());
    // Something that is not a folder stands where the folder goes.
    {
        QFile blocker(folder());
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    const BackupResult result = writeBackup(t.db(), kNoon, 30);
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.problem.isEmpty());
    EXPECT_EQ(dumpAllTables(t.db()), before);
    EXPECT_EQ(quickCheck(t.db()), QStringLiteral("ok"));
    EXPECT_TRUE(QFileInfo(folder()).isFile());
}

// The restore steps of the README, done literally with a leftover log beside the file: stop
// the program, move tavoro.mdb-wal and -shm away, copy a backup over tavoro.mdb.
TEST_F(Backup, RestoringWithALeftoverLogGivesTheFileAsItWasBackedUp)
{
    postCoke(kNoon);
    const BackupResult backup = writeBackup(t.db(), kNoon.addSecs(1), 30);
    ASSERT_TRUE(backup.ok) << backup.problem.toStdString();

    // Later sales, and a log of them that a crash left next to the file.
    postCoke(kNoon.addSecs(60));
    postCoke(kNoon.addSecs(120));
    const QString wal = t.path() + QStringLiteral("-wal");
    ASSERT_TRUE(QFileInfo(wal).size() > 0) << "the open file keeps its log";
    const QString leftover = t.folder() + QStringLiteral("/crash-wal");
    ASSERT_TRUE(QFile::copy(wal, leftover));
    t.close();
    QFile::remove(wal);
    ASSERT_TRUE(QFile::copy(leftover, wal));

    // The steps.
    const QString movedAway = t.folder() + QStringLiteral("/moved-away");
    ASSERT_TRUE(QDir().mkpath(movedAway));
    for (const QString& suffix : {QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        if (QFile::exists(t.path() + suffix)) {
            ASSERT_TRUE(QFile::rename(t.path() + suffix,
                                      movedAway + QStringLiteral("/tavoro.mdb") + suffix));
        }
    }
    ASSERT_TRUE(QFile::remove(t.path()));
    ASSERT_TRUE(QFile::copy(backup.file, t.path()));
    QFile::setPermissions(t.path(), QFile::ReadOwner | QFile::WriteOwner);

    auto restored = Database::open(t.path());
    ASSERT_NE(restored.db, nullptr) << restored.problem.toStdString();
    EXPECT_EQ(quickCheck(*restored.db), QStringLiteral("ok"));
    EXPECT_EQ(countIn(*restored.db, QStringLiteral("tblTransaction")), 1);
    EXPECT_EQ(tillCash(*restored.db, QStringLiteral("7")), money(2.50));
    // And it takes new work.
    fixtureOpenOrder(*restored.db, 31, QStringLiteral("COKE"), 1, money(2.50));
    ManualClock clock(kNoon.addSecs(300));
    postSale(*restored.db, clock, cokeSale());
    EXPECT_EQ(countIn(*restored.db, QStringLiteral("tblTransaction")), 2);
}

} // namespace
