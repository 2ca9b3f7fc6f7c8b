#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>

#include "data/backup.h"
#include "data/clock.h"
#include "data/database.h"
#include "data/dberror.h"
#include "data/upgrades.h"
#include "sale/posting.h"
#include "tests/support/oldfiles.h"
#include "tests/support/salefixtures.h"
#include "tests/support/testdb.h"

namespace {

const QDateTime kNoon(QDate(2026, 12, 24), QTime(12, 0, 0));

// The table name is pasted into the statement because SQL cannot bind a table name as a parameter.
// A result of -1 means no row came back, which no real count can equal.
qint64 countIn(Database& db, const QString& table)
{
    QSqlQuery q = db.read(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table));
    return q.next() ? q.value(0).toLongLong() : -1;
}

// SQLite answers with the single row "ok" for a sound file and with descriptions of the damage
// otherwise, so the first row is enough.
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

    void postCoke(const QDateTime& at) { postCokeInto(t.db(), at); }

    static void postCokeInto(Database& db, const QDateTime& at)
    {
        fixtureOpenOrder(db, 31, QStringLiteral("COKE"), 1, money(2.50));
        ManualClock clock(at);
        postSale(db, clock, cokeSale());
    }

    QString folder() const { return QDir(t.folder()).filePath(QStringLiteral("backups")); }

    BackupJob job(const QDateTime& at) const
    {
        BackupJob j;
        j.source = t.path();
        j.folder = folder();
        j.at = at;
        return j;
    }

    BackupResult backup(const QDateTime& at) const { return runBackup(job(at)); }

    // A copy of the file under a backup's name, as an earlier backup would have left it.
    void placeCopy(const char* name) const
    {
        ASSERT_TRUE(QDir().mkpath(folder()));
        ASSERT_TRUE(QFile::copy(t.path(), QDir(folder()).filePath(QString::fromLatin1(name))));
    }

    // The backups' names, oldest first, one text for a readable failure.
    std::string names() const
    {
        QStringList out;
        for (const QString& path : backupsIn(folder()))
            out << QFileInfo(path).fileName();
        return out.join(u' ').toStdString();
    }

    // Everything in the folder, hidden files too.
    std::string everything() const
    {
        return QDir(folder()).entryList(QDir::Files | QDir::Hidden, QDir::Name).join(u' ')
            .toStdString();
    }

    qint64 folderBytes() const
    {
        qint64 bytes = 0;
        for (const QFileInfo& f : QDir(folder()).entryInfoList(QDir::Files | QDir::Hidden))
            bytes += f.size();
        return bytes;
    }

    TestDatabase t;
};

TEST_F(Backup, TakenRightAfterAPostedSaleHoldsItAndPassesItsCheck)
{
    postCoke(kNoon);
    const BackupResult result = backup(kNoon.addSecs(5));
    ASSERT_TRUE(result.ok) << result.problem.toStdString();
    EXPECT_EQ(QFileInfo(result.file).fileName(), QStringLiteral("tavoro-2026-12-24-120005.mdb"));
    EXPECT_EQ(QFileInfo(result.file).absolutePath(), QFileInfo(folder()).absoluteFilePath());
    // Neither the copy nor its check leaves a partial, log or index file of its own.
    EXPECT_EQ(everything(), QFileInfo(result.file).fileName().toStdString());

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
    const BackupResult result = backup(kNoon);
    ASSERT_TRUE(result.ok) << result.problem.toStdString();
    EXPECT_EQ(QFileInfo(folder()).permissions() & ~QFile::Permissions(QFile::ReadUser
                                                                      | QFile::WriteUser
                                                                      | QFile::ExeUser),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(QFileInfo(result.file).permissions()
                  & ~QFile::Permissions(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
              QFile::ReadOwner | QFile::WriteOwner);
}

// The rule by age acts on the program's own copies only, two copies of one second both
// count (in order), and every other file in the folder is left alone.
TEST_F(Backup, TheRuleByAgeRemovesOnlyItsOwnCopies)
{
    ASSERT_TRUE(QDir().mkpath(folder()));
    const QDir dir(folder());
    for (const char* name : {"notes.txt", "tavoro.mdb", "tavoro-2026-12-02.mdb"}) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    placeCopy("tavoro-2025-06-30-090000.mdb"); // older than the twelve months kept
    placeCopy("tavoro-2026-12-23-080000.mdb"); // yesterday's first
    placeCopy("tavoro-2026-12-23-230000.mdb"); // yesterday's last
    for (const QDateTime& at : {kNoon, kNoon})
        ASSERT_TRUE(backup(at).ok);

    EXPECT_EQ(names(), "tavoro-2026-12-23-230000.mdb tavoro-2026-12-24-120000.mdb "
                       "tavoro-2026-12-24-120000-2.mdb");
    for (const char* other : {"notes.txt", "tavoro.mdb", "tavoro-2026-12-02.mdb"})
        EXPECT_TRUE(dir.exists(QString::fromLatin1(other))) << other;
}

// A desk whose clock was once ahead left copies named for 2030: they are no one's newest.
// The copy just written stays, they go, and the result names them for the box.
TEST_F(Backup, CopiesDatedAheadGoAndTheNewCopyStays)
{
    for (const char* name : {"tavoro-2030-01-01-100000.mdb", "tavoro-2030-01-02-100000.mdb",
                             "tavoro-2030-01-03-100000.mdb"})
        placeCopy(name);
    const BackupResult result = backup(kNoon);
    ASSERT_TRUE(result.ok) << result.problem.toStdString();
    EXPECT_EQ(names(), "tavoro-2026-12-24-120000.mdb");
    EXPECT_EQ(result.removedAhead.size(), 3);

    // With nothing dated ahead any more, the next one reports none.
    const BackupResult next = backup(kNoon.addSecs(60));
    ASSERT_TRUE(next.ok);
    EXPECT_TRUE(next.removedAhead.isEmpty());
    EXPECT_EQ(backupsIn(folder()).size(), 2);
}

// A copy that fails between being written and being renamed (as a kill or a failing disk
// would stop it) leaves nothing under a backup's name; what a kill leaves (a partial file
// and its journal) is removed by the next backup, which lands whole.
TEST_F(Backup, AnInterruptedCopyLeavesNothingUnderABackupsName)
{
    postCoke(kNoon);
    placeCopy("tavoro-2026-12-24-110000.mdb");
    BackupJob interrupted = job(kNoon);
    bool reached = false;
    interrupted.hooks.beforeRename = [&reached] {
        reached = true;
        throw DbError(QStringLiteral("stopped before the rename"));
    };
    const BackupResult failed = runBackup(interrupted);
    EXPECT_TRUE(reached);
    EXPECT_FALSE(failed.ok);
    EXPECT_TRUE(failed.problem.contains(QLatin1String("stopped before the rename")));
    EXPECT_EQ(everything(), "tavoro-2026-12-24-110000.mdb");

    const QDir dir(folder());
    for (const char* leftover :
         {"tavoro-2026-12-24-115900.mdb.partial", "tavoro-2026-12-24-115900.mdb.partial-journal"}) {
        QFile f(dir.filePath(QString::fromLatin1(leftover)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("half a page");
    }
    const BackupResult next = backup(kNoon.addSecs(60));
    ASSERT_TRUE(next.ok) << next.problem.toStdString();
    EXPECT_EQ(everything(), "tavoro-2026-12-24-110000.mdb tavoro-2026-12-24-120100.mdb");
}

// A copy is checked before it gets its name: a file damaged where no sale reads it (the page
// copy takes its pages as they are) gives no backup, and nothing is left in the folder.
TEST_F(Backup, ACopyOfADamagedFileFailsItsCheckAndLeavesNothing)
{
    for (int i = 0; i < 400; ++i)
        fixtureItem(t.db(), QStringLiteral("ITEM%1").arg(i),
                    QStringLiteral("A long enough description of item number %1").arg(i),
                    money(1.25), 10);
    QSqlQuery root = t.db().read(
        QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = 'tblItem'"));
    ASSERT_TRUE(root.next());
    const qint64 rootPage = root.value(0).toLongLong();
    QSqlQuery size = t.db().read(QStringLiteral("PRAGMA page_size"));
    ASSERT_TRUE(size.next());
    const qint64 pageSize = size.value(0).toLongLong();
    root.finish();
    size.finish();
    t.close();
    {
        // The root page of the items' table: an interior page over its 400 rows; its type
        // byte made one no page has.
        QFile file(t.path());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.seek((rootPage - 1) * pageSize));
        ASSERT_EQ(file.write("\x07", 1), 1);
    }
    BackupJob j = job(kNoon);
    bool checked = false;
    j.hooks.checking = [&checked] { checked = true; };
    const BackupResult result = runBackup(j);
    EXPECT_TRUE(checked);
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.problem.contains(QLatin1String("the check of the copy found")))
        << result.problem.toStdString();
    EXPECT_EQ(everything(), "");
}

// Room is made by the rule before the copy: a disk that has room only once the copies past
// the rule are gone gets its copy. A disk that would be left with less free than the file's
// size gets none, and keeps the copy it had.
TEST_F(Backup, RoomIsMadeFirstAndACopyThatWouldFillTheDiskIsSkipped)
{
    const qint64 size = QFileInfo(t.path()).size();
    ASSERT_GT(size, 0);
    for (const char* name : {"tavoro-2026-12-01-120000.mdb", "tavoro-2026-12-02-120000.mdb",
                             "tavoro-2026-12-03-120000.mdb", "tavoro-2026-12-04-120000.mdb"})
        placeCopy(name);
    // The disk: five and a half files' room, less what the folder holds.
    qint64 capacity = size * 11 / 2;
    BackupJob roomy = job(kNoon);
    roomy.rule.diskSharePercent = 90; // the room, not the share, is under test
    roomy.freeSpace = [&](const QString&) -> std::optional<qint64> {
        return capacity - folderBytes();
    };
    const BackupResult made = runBackup(roomy);
    ASSERT_TRUE(made.ok) << made.problem.toStdString();
    // December 4 is the last of its week and of this month; the three before it are not kept.
    EXPECT_EQ(names(), "tavoro-2026-12-04-120000.mdb tavoro-2026-12-24-120000.mdb");

    capacity = folderBytes() + size * 3 / 2;
    BackupJob later = roomy;
    later.at = kNoon.addSecs(60);
    const BackupResult skipped = runBackup(later);
    EXPECT_FALSE(skipped.ok);
    EXPECT_TRUE(skipped.skippedForSpace);
    EXPECT_TRUE(skipped.problem.contains(QLatin1String("not enough free space")))
        << skipped.problem.toStdString();
    EXPECT_EQ(names(), "tavoro-2026-12-04-120000.mdb tavoro-2026-12-24-120000.mdb");
    EXPECT_EQ(everything(), names());
}

// Copies taken on their own thread while the desk posts: every sale lands, and every copy
// is whole, one moment of the file (the till holds exactly its sales).
TEST_F(Backup, CopiesTakenWhileSalesPostAreWholeAndStopNoSale)
{
    for (int i = 0; i < 200; ++i)
        postCoke(kNoon.addSecs(-1000 + i)); // some pages to copy
    std::atomic<bool> stop{false};
    QList<BackupResult> results;
    std::thread copier([&] {
        for (int i = 0; i < 6 && !stop; ++i) {
            results << runBackup(job(kNoon.addSecs(i))); // all of today: all kept
        }
    });
    int posted = 0;
    for (; posted < 150; ++posted)
        ASSERT_NO_THROW(postCoke(kNoon.addSecs(posted))) << "sale " << posted;
    stop = true;
    copier.join();
    ASSERT_FALSE(results.isEmpty());
    for (const BackupResult& r : results) {
        ASSERT_TRUE(r.ok) << r.problem.toStdString();
        auto copy = Database::open(r.file);
        ASSERT_NE(copy.db, nullptr) << copy.problem.toStdString();
        const qint64 sales = countIn(*copy.db, QStringLiteral("tblTransaction"));
        EXPECT_GE(sales, 200);
        EXPECT_LE(sales, 350);
        EXPECT_EQ(countIn(*copy.db, QStringLiteral("tblLineItem")), sales);
        EXPECT_EQ(tillCash(*copy.db, QStringLiteral("7")), money(2.50) * sales);
    }
    EXPECT_EQ(countIn(t.db(), QStringLiteral("tblTransaction")), 350);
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
    const BackupResult result = backup(kNoon);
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
    const BackupResult copied = backup(kNoon.addSecs(1));
    ASSERT_TRUE(copied.ok) << copied.problem.toStdString();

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
    ASSERT_TRUE(QFile::copy(copied.file, t.path()));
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

// The copy kept before an upgrade is written the same way: stopped before its rename, it
// leaves no copy (and no upgrade); what a kill leaves goes at the next start, which writes
// the copy whole under its own name.
TEST(UpgradeCopy, AnInterruptedCopyLeavesNoneAndTheNextStartWritesItWhole)
{
    const OlderFileAndCopy files(13, rowsInEveryTable(13));
    const QDir dir = QFileInfo(files.path).dir();
    const auto copies = [&dir] {
        return dir.entryList({QStringLiteral("tavoro-v*")}, QDir::Files | QDir::Hidden,
                             QDir::Name);
    };
    {
        const ScopedUpgradeCopyHooks stop(
            CopyHooks{{}, [] { throw DbError(QStringLiteral("stopped before the rename")); }});
        auto refused = Database::open(files.path);
        EXPECT_EQ(refused.db, nullptr);
        EXPECT_EQ(refused.status, Database::OpenStatus::UpgradeFailed);
        EXPECT_TRUE(refused.problem.contains(QLatin1String("stopped before the rename")))
            << refused.problem.toStdString();
    }
    EXPECT_TRUE(copies().isEmpty()) << copies().join(u' ').toStdString();

    {
        QFile leftover(dir.filePath(QStringLiteral("tavoro-v13.mdb.partial")));
        ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
        leftover.write("half a page");
    }
    auto opened = Database::open(files.path);
    ASSERT_NE(opened.db, nullptr) << opened.problem.toStdString();
    EXPECT_EQ(copies(), QStringList{QStringLiteral("tavoro-v13.mdb")});
    auto copy = Database::open(dir.filePath(QStringLiteral("tavoro-v13.mdb")));
    ASSERT_NE(copy.db, nullptr) << copy.problem.toStdString(); // upgraded in turn, so whole
    EXPECT_EQ(quickCheck(*copy.db), QStringLiteral("ok"));
}
