#include <gtest/gtest.h>

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include "app/frmtimekeeping.h"
#include "app/startup.h"
#include "core/services.h"
#include "data/clock.h"
#include "tests/support/floorfixtures.h"
#include "ui/recordingprinter.h"
#include "ui/screentracker.h"
#include "ui/tickgate.h"
#include "data/database.h"
#include "data/schema.h"
#include "data/transaction.h"
#include "tests/support/oldfiles.h"
#include "tests/support/testdb.h"
#include "ui/scripteddialogs.h"

namespace {

// Every file of a folder with a hash of its bytes: "nothing was changed or added".
std::map<QString, QByteArray> folderState(const QString& folder)
{
    std::map<QString, QByteArray> state;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
        QFile f(QDir(folder).filePath(name));
        f.open(QIODevice::ReadOnly);
        state[name] = QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
    }
    return state;
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Runs statements on path through a plain SQLite connection, as another program would.
void runSql(const QString& path, const QStringList& statements)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                    QStringLiteral("filecases"));
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        for (const QString& s : statements) {
            QSqlQuery q(db);
            ASSERT_TRUE(q.exec(s)) << s.toStdString();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("filecases"));
}

// A file of ours with a few tills, closed, as the program leaves it.
void ourFile(const QString& path)
{
    QTemporaryDir scratch;
    {
        TestDatabase t;
        for (int i = 1; i <= 40; ++i)
            fixtureTill(t.db(), QStringLiteral("T%1").arg(i));
        t.close();
        ASSERT_TRUE(QFile::copy(t.path(), path));
    }
}

// Overwrites the page header of a table's b-tree: one damaged table, the rest intact.
void damageTable(const QString& path, const QString& table)
{
    int rootPage = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                    QStringLiteral("rootpage"));
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        q.prepare(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = ?"));
        q.addBindValue(table);
        ASSERT_TRUE(q.exec() && q.next());
        rootPage = q.value(0).toInt();
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("rootpage"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.seek(qint64(rootPage - 1) * 4096));
    f.write(QByteArray(8, '\x7f'));
}

void damageTillTable(const QString& path)
{
    damageTable(path, QStringLiteral("tblTill"));
}

// Root writes anything; read-only cases are opened as "nobody" when the tests run as root.
class UnprivilegedUser
{
public:
    UnprivilegedUser()
    {
        if (geteuid() != 0)
            return;
        const passwd* nobody = getpwnam("nobody");
        m_switched = nobody && seteuid(nobody->pw_uid) == 0;
    }
    ~UnprivilegedUser()
    {
        if (m_switched)
            (void)seteuid(0);
    }
    bool usable() const { return geteuid() != 0; }

private:
    bool m_switched = false;
};

struct FileCase
{
    const char* name;
    // Prepares the folder; the program then opens folder/tavoro.mdb.
    std::function<void(const QString& folder, const QString& path)> prepare;
    Database::OpenStatus status;
    const char* says;         // a part of the message
    bool readOnly = false;    // opened as a user who may not write what prepare locked
    // Set for a file that changes under the running program: the open succeeds, this runs,
    // and the next write must be refused with the message.
    std::function<void(const QString& folder, const QString& path)> whileRunning = {};
};

// The files of a folder apart from those of the running session (log, index, lock).
std::map<QString, QByteArray> withoutSessionFiles(std::map<QString, QByteArray> state)
{
    std::erase_if(state, [](const auto& entry) {
        return entry.first.endsWith(QLatin1String("-wal")) ||
               entry.first.endsWith(QLatin1String("-shm")) ||
               entry.first.endsWith(QLatin1String(".lock"));
    });
    return state;
}

const FileCase kOpenCases[] = {
    {"text file",
     [](const QString&, const QString& path) {
         writeBytes(path,
                    QByteArray("these are not the tables you are looking for\n").repeated(200));
     },
     Database::OpenStatus::NotADatabase, "is not a Tavoro database"},
    {"empty file", [](const QString&, const QString& path) { writeBytes(path, QByteArray()); },
     Database::OpenStatus::WrongSchema, "is not a Tavoro database"},
    {"foreign SQLite file",
     [](const QString&, const QString& path) {
         runSql(path, {QStringLiteral("CREATE TABLE t (x)"),
                       QStringLiteral("INSERT INTO t VALUES (1)")});
     },
     Database::OpenStatus::WrongSchema, "is not a Tavoro database"},
    {"one damaged page",
     [](const QString&, const QString& path) {
         ourFile(path);
         damageTillTable(path);
     },
     Database::OpenStatus::Damaged, "is damaged: "},
    {"newer user_version",
     [](const QString&, const QString& path) {
         ourFile(path);
         runSql(path, {QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion + 1)});
     },
     Database::OpenStatus::NewerVersion, "written by a newer version of Tavoro"},
    {"leftover -wal without its file",
     [](const QString&, const QString& path) {
         writeBytes(path + QStringLiteral("-wal"), QByteArray(4096, '\x37'));
     },
     Database::OpenStatus::LeftoverLog, "tavoro.mdb-wal"},
    {"leftover -journal without its file",
     [](const QString&, const QString& path) {
         writeBytes(path + QStringLiteral("-journal"), QByteArray(512, '\x11'));
     },
     Database::OpenStatus::LeftoverLog, "tavoro.mdb-journal"},
    {"read-only file",
     [](const QString& folder, const QString& path) {
         ourFile(path);
         QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
         ::chmod(QFile::encodeName(folder).constData(), 0777);
     },
     Database::OpenStatus::ReadOnly, "cannot be written (the file is read-only", true},
    {"read-only folder",
     [](const QString& folder, const QString& path) {
         ourFile(path);
         ::chmod(QFile::encodeName(path).constData(), 0666);
         ::chmod(QFile::encodeName(folder).constData(), 0555);
     },
     Database::OpenStatus::ReadOnly, "cannot be written (its folder", true},
    {"deleted while the program runs", [](const QString&, const QString& path) { ourFile(path); },
     Database::OpenStatus::Ok, "was deleted, moved or replaced", false,
     [](const QString&, const QString& path) { QFile::remove(path); }},
    {"replaced while the program runs", [](const QString&, const QString& path) { ourFile(path); },
     Database::OpenStatus::Ok, "was deleted, moved or replaced", false,
     [](const QString& folder, const QString& path) {
         const QString other = QDir(folder).filePath(QStringLiteral("other.mdb"));
         ourFile(other);
         ::rename(QFile::encodeName(other).constData(), QFile::encodeName(path).constData());
     }},
    {"moved away while the program runs",
     [](const QString&, const QString& path) { ourFile(path); },
     Database::OpenStatus::Ok, "was deleted, moved or replaced", false,
     [](const QString& folder, const QString& path) {
         QFile::rename(path, QDir(folder).filePath(QStringLiteral("elsewhere.mdb")));
     }},
    {"read-only folder, no file yet",
     [](const QString& folder, const QString&) {
         ::chmod(QFile::encodeName(folder).constData(), 0555);
     },
     Database::OpenStatus::ReadOnly, "cannot be written (its folder", true},
};

} // namespace

// Every file the program cannot or must not use is refused with a message that names it and
// says what is wrong, and the folder is left exactly as it was: no byte changed, no log or
// lock file left, nothing created. A file deleted, moved or replaced under the running
// program takes no write: the next one is refused, and whatever is at the path now is kept.
TEST(FileCases, RefusedAtOpenWithTheirOwnMessageAndLeftByteForByte)
{
    for (const FileCase& c : kOpenCases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("tavoro.mdb"));
        c.prepare(dir.path(), path);
        if (c.whileRunning) {
            auto opened = Database::open(path);
            ASSERT_NE(opened.db, nullptr) << opened.problem.toStdString();
            c.whileRunning(dir.path(), path);
            const auto before = withoutSessionFiles(folderState(dir.path()));
            try {
                Transaction t(*opened.db);
                opened.db->write(QStringLiteral("INSERT INTO tblTill (empid) VALUES ('new')"));
                t.commit();
                ADD_FAILURE() << "the write was taken";
            } catch (const FileGoneError& e) {
                EXPECT_TRUE(e.text().contains(path)) << e.text().toStdString();
                EXPECT_TRUE(e.text().contains(QLatin1String(c.says))) << e.text().toStdString();
            }
            EXPECT_THROW(opened.db->write(QStringLiteral("DELETE FROM tblTill")), FileGoneError);
            EXPECT_EQ(withoutSessionFiles(folderState(dir.path())), before);
            opened.db.reset();
            EXPECT_EQ(withoutSessionFiles(folderState(dir.path())), before);
            continue;
        }
        const auto before = folderState(dir.path());
        Database::OpenResult result;
        if (c.readOnly) {
            UnprivilegedUser user;
            if (!user.usable()) {
                ADD_FAILURE() << "no unprivileged user to test as";
                continue;
            }
            result = Database::open(path);
        } else {
            result = Database::open(path);
        }
        ::chmod(QFile::encodeName(dir.path()).constData(), 0700);
        if (qEnvironmentVariableIsSet("SHOW_MESSAGES"))
            std::printf("%s\n", qPrintable(result.problem));
        EXPECT_EQ(result.db, nullptr);
        EXPECT_EQ(result.status, c.status);
        EXPECT_TRUE(result.problem.contains(path)) << result.problem.toStdString();
        EXPECT_TRUE(result.problem.contains(QLatin1String(c.says))) << result.problem.toStdString();
        if (c.status == Database::OpenStatus::NewerVersion) {
            EXPECT_FALSE(result.problem.contains(QLatin1String("not a Tavoro database")));
        }
        EXPECT_EQ(folderState(dir.path()), before);
    }
}

// The same files through the start-up: one box, never the first-start questions, nothing made.
TEST(FileCases, StartUpNamesTheProblemAndNeverSetsUpANewFileBesideOldLogs)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tavoro.mdb"));
    writeBytes(path + QStringLiteral("-wal"), QByteArray(4096, '\x37'));
    writeBytes(path + QStringLiteral("-shm"), QByteArray(32768, '\0'));
    const auto before = folderState(dir.path());
    ScriptedDialogs dialogs;
    bool asked = false;
    EXPECT_EQ(openOrCreateDatabase(
                  path, dialogs,
                  [&] {
                      asked = true;
                      return std::optional<FirstStartAnswers>();
                  },
                  QSizeF(24000, 11000)),
              nullptr);
    EXPECT_FALSE(asked);
    ASSERT_EQ(dialogs.count(), 1);
    EXPECT_EQ(dialogs.last().kind, MessageKind::Critical);
    EXPECT_TRUE(dialogs.lastMessageText().contains(path + QStringLiteral("-wal")));
    EXPECT_TRUE(dialogs.lastMessageText().contains(path + QStringLiteral("-shm")));
    EXPECT_EQ(folderState(dir.path()), before);
    EXPECT_THROW(Database::create(path), DbError);
    EXPECT_EQ(folderState(dir.path()), before);
}

namespace {

// The background check has ended and told whenChecked (the event loop runs meanwhile).
QString awaitCheckResult(Database& db)
{
    bool told = false;
    QString result;
    db.whenChecked([&](const QString& problem) {
        told = true;
        result = problem;
    });
    for (int i = 0; i < 1000 && !told; ++i)
        QTest::qWait(5);
    EXPECT_TRUE(told) << "the check never ended";
    return result;
}

void expectDamagedRefusal(Database& db, const QString& path)
{
    try {
        Transaction t(db);
        db.write(QStringLiteral("INSERT INTO tblTill (empid) VALUES ('new')"));
        t.commit();
        ADD_FAILURE() << "the write was taken";
    } catch (const FileDamagedError& e) {
        EXPECT_TRUE(e.text().contains(path)) << e.text().toStdString();
        EXPECT_TRUE(e.text().contains(QLatin1String("is damaged: "))) << e.text().toStdString();
    }
    EXPECT_THROW(db.write(QStringLiteral("DELETE FROM tblTill")), FileDamagedError);
    EXPECT_THROW(db.insertRow(QStringLiteral("INSERT INTO tblTill (empid) VALUES ('x')")),
                 FileDamagedError);
}

} // namespace

// Checked in the background, a damaged file opens; once the check has found the damage every
// write is refused with its message, and the file is left byte for byte as it was, with no
// log beside it.
TEST(FileCases, ADamagedFileCheckedInTheBackgroundRefusesEveryWrite)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tavoro.mdb"));
    ourFile(path);
    damageTillTable(path);
    const auto before = folderState(dir.path());
    auto opened = Database::open(path, Database::Check::InBackground);
    ASSERT_NE(opened.db, nullptr) << opened.problem.toStdString();
    const QString told = awaitCheckResult(*opened.db);
    EXPECT_TRUE(told.contains(path)) << told.toStdString();
    EXPECT_TRUE(told.contains(QLatin1String("is damaged: "))) << told.toStdString();
    expectDamagedRefusal(*opened.db, path);
    EXPECT_EQ(withoutSessionFiles(folderState(dir.path())), before);
    opened.db.reset();
    EXPECT_EQ(folderState(dir.path()), before);
}

// A slow check (held here as a large file on a slow disk would hold it) does not hold the
// desk: the first writes land at once, in a transaction and alone, while it runs. When it
// then finds damage, every write from that moment is refused; when it passes, writes go on.
TEST(FileCases, WritesGoOnDuringASlowCheckAndStopOnceItFindsDamage)
{
    for (const bool damaged : {true, false}) {
        SCOPED_TRACE(damaged ? "the check finds damage" : "the check passes");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("tavoro.mdb"));
        ourFile(path);
        std::mutex mutex;
        std::condition_variable changed;
        bool released = false;
        const ScopedBackgroundCheckHook slow([&]() -> QString {
            std::unique_lock lock(mutex);
            changed.wait(lock, [&] { return released; });
            return damaged ? QStringLiteral("page 7 is never used") : QString();
        });
        auto opened = Database::open(path, Database::Check::InBackground);
        ASSERT_NE(opened.db, nullptr) << opened.problem.toStdString();
        Database& db = *opened.db;
        {
            Transaction t(db);
            db.write(QStringLiteral("INSERT INTO tblTill (empid) VALUES ('during')"));
            t.commit();
        }
        db.write(QStringLiteral("UPDATE tblTill SET currentCash = 10 WHERE empid = 'during'"));
        EXPECT_TRUE(db.checkPending()) << "the writes waited for the check";
        {
            const std::lock_guard lock(mutex);
            released = true;
        }
        changed.notify_all();
        const QString told = awaitCheckResult(db);
        if (damaged) {
            EXPECT_TRUE(told.contains(QLatin1String("is damaged: page 7 is never used")))
                << told.toStdString();
            expectDamagedRefusal(db, path);
        } else {
            EXPECT_EQ(told, QString());
            EXPECT_EQ(db.write(QStringLiteral("DELETE FROM tblTill WHERE empid = 'during'")), 1);
        }
        QSqlQuery q = db.read(QStringLiteral("SELECT count(*) FROM tblTill WHERE empid = "
                                             "'during' AND currentCash = 10"));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toInt(), damaged ? 1 : 0);
    }
}

// A healthy file's writes go through, before its check has ended or after.
TEST(FileCases, AHealthyFileCheckedInTheBackgroundTakesItsWrites)
{
    for (const bool writeFirst : {true, false}) {
        SCOPED_TRACE(writeFirst ? "write before the check has ended" : "write after it");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("tavoro.mdb"));
        ourFile(path);
        auto opened = Database::open(path, Database::Check::InBackground);
        ASSERT_NE(opened.db, nullptr) << opened.problem.toStdString();
        Database& db = *opened.db;
        if (!writeFirst) {
            EXPECT_EQ(awaitCheckResult(db), QString());
        }
        {
            Transaction t(db);
            db.write(QStringLiteral("INSERT INTO tblTill (empid) VALUES ('new')"));
            t.commit();
        }
        EXPECT_GT(db.insertRow(QStringLiteral("INSERT INTO tblTill (empid) VALUES ('more')")), 0);
        if (writeFirst) {
            EXPECT_EQ(awaitCheckResult(db), QString());
        }
        QSqlQuery q = db.read(QStringLiteral("SELECT count(*) FROM tblTill WHERE empid IN "
                                             "('new', 'more')"));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toInt(), 2);
    }
}

// A file that would be written at once on opening (an upgrade due, or not yet in WAL mode)
// is checked before it opens even when the check was asked for in the background.
TEST(FileCases, AFileWrittenAtOpeningIsCheckedFirstEvenInTheBackgroundForm)
{
    const std::function<void(const QString&)> cases[] = {
        [](const QString& path) { createFileAtVersion(path, 1); },
        [](const QString& path) {
            ourFile(path);
            runSql(path, {QStringLiteral("PRAGMA journal_mode=DELETE")});
        },
    };
    for (const auto& make : cases) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("tavoro.mdb"));
        make(path);
        damageTillTable(path);
        const auto before = folderState(dir.path());
        auto opened = Database::open(path, Database::Check::InBackground);
        EXPECT_EQ(opened.db, nullptr);
        EXPECT_EQ(opened.status, Database::OpenStatus::Damaged) << opened.problem.toStdString();
        EXPECT_EQ(folderState(dir.path()), before);
    }
}

// The program's start on a damaged file: it opens, the check fails while the main screen
// comes up, and the damaged box ends the program; nothing reached the file.
TEST(FileCases, StartUpWithTheCheckInTheBackgroundEndsWithTheDamagedBox)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tavoro.mdb"));
    ourFile(path);
    damageTillTable(path);
    const auto before = folderState(dir.path());
    ScriptedDialogs dialogs;
    auto db = openOrCreateDatabase(
        path, dialogs, [] { return std::optional<FirstStartAnswers>(); }, QSizeF(24000, 11000),
        Database::Check::InBackground);
    ASSERT_NE(db, nullptr);
    bool ended = false;
    bool passed = false;
    watchBackgroundCheck(*db, dialogs, &ended, [&] { passed = true; });
    for (int i = 0; i < 1000 && !ended; ++i)
        QTest::qWait(5);
    EXPECT_TRUE(ended);
    EXPECT_FALSE(passed);
    ASSERT_EQ(dialogs.count(), 1);
    EXPECT_EQ(dialogs.last().kind, MessageKind::Critical);
    EXPECT_TRUE(dialogs.lastMessageText().contains(path + QStringLiteral(" is damaged: ")))
        << dialogs.lastMessageText().toStdString();
    db->close();
    EXPECT_EQ(folderState(dir.path()), before);
}

// The main screen comes up on a damaged file whose check in the background has found the
// damage, and nothing reaches the file: the summary's accrual of the players on the floor is
// held back, a till typed at the prompt is refused and ends the start-up, and the check's box
// is the only one.
TEST(FileCases, TheMainScreenComesUpOnADamagedFileWithoutWritingToIt)
{
    for (const bool tillAssigned : {true, false}) {
        SCOPED_TRACE(tillAssigned ? "till on file" : "till asked at the prompt");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("tavoro.mdb"));
        ManualClock clock(QDateTime(QDate(2026, 12, 22), QTime(10, 0, 0)));
        {
            TestDatabase t;
            fixtureTill(t.db(), QStringLiteral("1"));
            if (tillAssigned)
                fixtureSettings(t.db(), QStringLiteral("1"));
            fixturePoolTable(t.db(), 1);
            fixtureSignIn(t.db(), clock, 1, 2);
            t.close();
            ASSERT_TRUE(QFile::copy(t.path(), path));
        }
        damageTable(path, QStringLiteral("tblMember"));
        clock.advanceSeconds(3600);
        const auto before = folderState(dir.path());
        auto opened = Database::open(path, Database::Check::InBackground);
        ASSERT_NE(opened.db, nullptr) << opened.problem.toStdString();
        ScriptedDialogs dialogs;
        if (!tillAssigned)
            dialogs.answerInput(QStringLiteral("1"));
        RecordingPrinter printer;
        Globals globals;
        ScreenTracker screens;
        TickGate ticks;
        Services services{*opened.db, clock, dialogs, printer, globals, screens, ticks};
        bool ended = false;
        {
            frmTimeKeeping screen(services);
            watchBackgroundCheck(*opened.db, dialogs, &ended, {});
            for (int i = 0; i < 12000 && opened.db->checkPending(); ++i)
                QThread::msleep(5);
            EXPECT_EQ(screen.load(), tillAssigned);
            EXPECT_EQ(withoutSessionFiles(folderState(dir.path())), before);
            for (int i = 0; i < 1000 && !ended; ++i)
                QTest::qWait(5);
            EXPECT_TRUE(ended);
            opened.db->whenChecked({});
        }
        QStringList boxes;
        for (const ShownBox& box : dialogs.shown)
            if (box.type == ShownBox::Type::Message)
                boxes << box.text;
        ASSERT_EQ(boxes.size(), 1) << boxes.join(u'|').toStdString();
        EXPECT_TRUE(boxes[0].contains(path + QStringLiteral(" is damaged: ")));
        opened.db->close();
        EXPECT_EQ(folderState(dir.path()), before);
    }
}
