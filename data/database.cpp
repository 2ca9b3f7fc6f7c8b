/*
 * Opens, checks, upgrades and creates the SQLite file, and runs SQL on it or on a server
 * connection behind the same calls. Opening goes in a fixed order: lock, probe, check, upgrade,
 * schema comparison, WAL mode; a refusal at any step hands back no database. Writes pass
 * beforeWrite, which outside a transaction refuses a file found damaged or replaced. Values go
 * through bindable and SQL through dialect, so callers use one form for both engines. Transactions
 * nest by a depth counter, and close undoes those still open before it gives up the connection and
 * then the lock.
 */
#include "data/database.h"

#include <QCoreApplication>

#include <atomic>
#include <mutex>
#include <thread>
#include <utility>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QPointer>
#include <QTimer>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlRecord>

#include "data/audit.h"
#include "data/columns.h"
#include "data/currency.h"
#include "data/filecopy.h"
#include "data/fileplace.h"
#include "data/onecopylock.h"
#include "data/owneronly.h"
#include "data/schema.h"
#include "data/serverdialect.h"
#include "data/serverrows.h"
#include "data/serverstatements.h"
#include "data/transaction.h"
#include "data/upgrades.h"

namespace {

// Points into the living ScopedBackgroundCheckHook. startBackgroundCheck copies the function
// before its thread starts, so the thread does not read this pointer and the hook object may end
// first.
const std::function<QString()>* g_checkHook = nullptr;

QString nextConnectionName()
{
    // Qt keeps connections in one list for the whole process, and adding one under a name in use
    // replaces the old one. The counter is atomic so two threads cannot draw the same number.
    static std::atomic<int> counter{0};
    return QStringLiteral("tavoro-%1").arg(++counter);
}

bool preparable(const QString& sql)
{
    static const QRegularExpression rowStatement(
        QStringLiteral("^\\s*(SELECT|INSERT|UPDATE|DELETE|WITH|VALUES)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return rowStatement.match(sql).hasMatch();
}

bool mentions(const QSqlError& e, const char* what)
{
    return e.text().contains(QLatin1String(what), Qt::CaseInsensitive);
}

// What is wrong with the tables of an opened file, or empty when they are as expected.
QString schemaProblem(QSqlDatabase& db)
{
    QSqlQuery version(db);
    if (!version.exec(QStringLiteral("PRAGMA user_version")) || !version.next())
        return QStringLiteral("its schema version cannot be read");
    // A newer file has been refused before this point, with its own message.
    const int v = version.value(0).toInt();
    if (v != upgradeTargetVersion())
        return QStringLiteral("it has schema version %1, this program reads version %2")
            .arg(v)
            .arg(upgradeTargetVersion());
    for (const QString& table : schemaTableNames()) {
        QSqlQuery info(db);
        info.prepare(QStringLiteral("SELECT name FROM pragma_table_info(?)"));
        info.addBindValue(table);
        if (!info.exec())
            return QStringLiteral("the table %1 cannot be read").arg(table);
        QStringList present;
        while (info.next())
            present << info.value(0).toString().toLower();
        if (present.isEmpty())
            return QStringLiteral("the table %1 is missing").arg(table);
        const auto& expected = tableColumns(table);
        for (int i = 0; i < expected.size(); ++i) {
            // Columns are compared by position, without regard to letter case. A column that is
            // present but out of place is reported as lacking, while extra columns after the
            // expected ones pass.
            if (i >= present.size() || present[i] != expected[i].name.toLower())
                return QStringLiteral("the table %1 lacks the column %2")
                    .arg(table, expected[i].name);
        }
    }
    return QString();
}

bool tableExists(QSqlDatabase& db, const QString& table)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?"));
    q.addBindValue(table);
    return q.exec() && q.next();
}

// Gives -1 when the version cannot be read. In open that differs from the target, so the file is
// checked at once; it is below 1, so no upgrade runs, and the refusal is left to schemaProblem.
int userVersion(QSqlDatabase& db)
{
    QSqlQuery version(db);
    if (!version.exec(QStringLiteral("PRAGMA user_version")) || !version.next())
        return -1;
    return version.value(0).toInt();
}

// What PRAGMA quick_check finds wrong with the file, or empty when it finds nothing.
QString quickCheckProblem(QSqlDatabase& db)
{
    QSqlQuery check(db);
    if (!check.exec(QStringLiteral("PRAGMA quick_check")))
        return check.lastError().text();
    QStringList found;
    // Three findings are enough for the message; a badly damaged file could give many more.
    while (check.next() && found.size() < 3)
        found << check.value(0).toString();
    // A file with nothing wrong gives exactly one row holding "ok", so the whole list is compared
    // and not just its first entry.
    if (found == QStringList{QStringLiteral("ok")})
        return QString();
    if (found.isEmpty())
        return QStringLiteral("its check gives no answer");
    return found.join(QStringLiteral("; "));
}

QString damagedMessage(const QString& path, const QString& damage)
{
    return QCoreApplication::translate("Database", "The file %1 is damaged: %2\nIt is left as it was. Put a backup copy "
                          "in its place before the program uses it.")
        .arg(path, damage.simplified());
}

QString journalMode(QSqlDatabase& db)
{
    QSqlQuery mode(db);
    if (!mode.exec(QStringLiteral("PRAGMA journal_mode")) || !mode.next())
        return QString();
    return mode.value(0).toString().toLower();
}

// For the operator after a successful upgrade: what changed and where the old file is kept.
QString upgradeNotice(const QString& path, int fromVersion, const QString& copy)
{
    QStringList notes;
    // Picks the steps that upgradeFrom ran: from version 3, those leading to 4 and later. It is
    // called after the upgrade has succeeded, so filledNote can speak of what the fill did.
    for (const SchemaUpgrade& step : schemaUpgrades()) {
        if (step.toVersion > fromVersion)
            notes << QStringLiteral("version %1: %2").arg(step.toVersion).arg(
                step.filledNote ? QString::fromUtf8(step.note) + QStringLiteral(", and ")
                                      + step.filledNote()
                                : QString::fromUtf8(step.note));
    }
    return QCoreApplication::translate("Database", "The file %1 was upgraded from version %2 to version %3 (%4). A copy "
                          "of it as it was is %5.")
        .arg(path)
        .arg(fromVersion)
        .arg(upgradeTargetVersion())
        .arg(notes.join(QStringLiteral("; ")), copy);
}

} // namespace

// The check of Check::InBackground. Its connection is made, used and removed in its own
// thread, as Qt's SQL connections must be; it only reads.
struct Database::BackgroundCheck
{
    // Guards done and problem, which the checking thread writes while other threads may ask for
    // them.
    std::mutex mutex;
    bool done = false;
    QString problem; // the "is damaged" message; set before done, never changed after
    std::thread thread;
    QObject notices; // lives in the main thread; a notice still queued dies with it
    std::function<void(const QString&)> onResult;
    bool delivered = false;

    // Runs in the thread that notices lives in, both from the check's own queued call and from the
    // timer in whenChecked. For that reason onResult and delivered have no lock, and whenChecked
    // belongs in that same thread.
    void deliver()
    {
        if (delivered || !onResult)
            return;
        delivered = true;
        // The callback is copied first because it may call whenChecked itself, which would replace
        // onResult while it runs.
        const auto tell = onResult;
        tell(problem);
    }
};

QVariant Database::bindable(const QVariant& value) const
{
    // Yes/no columns hold 0 or 1 on both engines; the server's driver would send a bool as
    // TRUE/FALSE, which an integer column refuses.
    if (m_engine == Engine::Server && value.typeId() == QMetaType::Bool)
        return value.toBool() ? 1 : 0;
    // Money is stored as its count of ten-thousandths, on both engines.
    if (value.metaType() == QMetaType::fromType<Currency>())
        return static_cast<qlonglong>(value.value<Currency>().units());
    return value;
}

Database::Database(QString path, QString connectionName)
    : m_path(std::move(path)), m_connection(std::move(connectionName))
{
    // This registers the connection without opening it; open and create do that themselves, so
    // each can word its own failure. The options below must be set before then to take effect.
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    m_db.setDatabaseName(m_path);
    // Other programs may read the file at any time; a write waits out their brief locks.
    m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
}

Database::~Database()
{
    close();
}

void Database::close()
{
    // The handle is made invalid at the end of a close, so the destructor's call after an explicit
    // close stops here.
    if (!m_db.isValid())
        return;
    // Each rollback lowers the depth by one, so inner savepoints go first and the outermost
    // transaction last.
    while (m_depth > 0)
        rollback();
    bool damaged = false;
    if (m_check) {
        // A close soon after opening a large file waits for its check to end.
        m_check->thread.join();
        // The thread has ended, so problem can be read without the mutex. Letting go of the check
        // then destroys notices, and a result not yet delivered is dropped with it.
        damaged = !m_check->problem.isEmpty();
        m_check.reset();
    }
    // Statements must be gone before their connection is closed and removed; Qt would otherwise
    // report the connection as still in use.
    for (QSqlQuery* q : std::as_const(m_statements))
        delete q;
    m_statements.clear();
    m_serverStatements.reset();
    if (m_db.isOpen()) {
        // open sets the identity as one of its last steps, so a refused file gets no explicit
        // checkpoint here, and neither does one whose background check found damage.
        if (m_identity && !damaged) {
            // Fold the log into the file so tavoro.mdb alone holds everything. A reader still
            // inside a read transaction holds part of the log back; then it stays (SQLite
            // finishes the job later) and the close does not wait for the reader.
            QSqlQuery q(m_db);
            // The connection's usual busy timeout would apply to the checkpoint too; at zero it
            // gives up at once. The outcome of both statements is ignored, since the log may stay.
            q.exec(QStringLiteral("PRAGMA busy_timeout=0"));
            q.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        }
        m_db.close();
    }
    // The member must let go of the connection before removeDatabase, which expects no handle to
    // be left.
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connection);
    // The lock goes last, so no other copy gets in while the log is being folded in or the
    // connection closed.
    m_lock.reset(); // unlocks: the next copy of the program may open the file
}

QStringList Database::leftoverLogs(const QString& path)
{
    return leftoverLogFiles(path);
}

// On success db is set, and notice is filled if the file was upgraded. On refusal db is empty, and
// status and problem tell why.
Database::OpenResult Database::open(const QString& path, Check check)
{
    OpenResult result;
    // The log files that were there before this open; those it made itself go again when it
    // is refused, so a refused open leaves the folder as it found it.
    const QStringList logsBefore = leftoverLogFiles(path);
    // Becomes true once this open holds the lock. Before that, log files that appear beside the
    // database may belong to another running copy, so a refusal must not remove them.
    bool locking = false;
    const auto refuse = [&](OpenStatus status, const QString& problem) {
        result.db.reset();
        result.status = status;
        result.problem = problem;
        if (locking) {
            removeLogsMadeSince(path, logsBefore);
            // A full disk fails whatever SQLite tries first; the operator is told the cause.
            if (status != OpenStatus::InUse && noSpaceLeftFor(path))
                result.problem = QCoreApplication::translate("Database", "The file %1 cannot be opened: no space is left "
                                                "on its disk. Make room on it and start again; "
                                                "nothing was changed.\n(%2)")
                                     .arg(path, problem);
        }
        // The captured result is not a local variable of the lambda, so it would be copied without
        // the move, and its unique pointer forbids that. It is empty afterwards: each caller
        // returns straight away.
        return std::move(result);
    };

    const QFileInfo info(path);
    if (!info.exists()) {
        // A log without its file must not be replayed into a new one: it may hold the last
        // session's sales, and belongs to the file that went missing.
        if (const QStringList logs = leftoverLogFiles(path); !logs.isEmpty())
            return refuse(OpenStatus::LeftoverLog,
                          QCoreApplication::translate("Database", "The file %1 is missing, but the log files of its last "
                                         "session are still beside it:\n%2\nThey may hold the "
                                         "last sales. Put %3 back in its folder, or, if it is "
                                         "truly lost, move these log files to another folder "
                                         "before a new file is set up. Nothing was changed.")
                              .arg(path, logs.join(u'\n'), info.fileName()));
        // Asked before the file is reported missing, so that a path which cannot be written is
        // refused for that reason rather than answered with Missing.
        if (const QString why = writeProblem(path); !why.isEmpty())
            return refuse(OpenStatus::ReadOnly,
                          QCoreApplication::translate("Database", "The file %1 cannot be written (%2).").arg(path, why));
        return refuse(OpenStatus::Missing, QCoreApplication::translate("Database", "The file %1 does not exist.").arg(path));
    }
    // A folder of that name exists as well, but it is no file and is refused here.
    if (!info.isFile() || !info.isReadable())
        return refuse(OpenStatus::Unreadable,
                      QCoreApplication::translate("Database", "The file %1 cannot be read.").arg(path));
    if (const QString why = writeProblem(path); !why.isEmpty())
        return refuse(OpenStatus::ReadOnly,
                      QCoreApplication::translate("Database", "The file %1 cannot be written (%2).").arg(path, why));

    // The lock comes first, so that nothing below runs while another copy has the file.
    OneCopyLock::Result locked = OneCopyLock::take(path + QStringLiteral(".lock"));
    locking = locked.outcome == OneCopyLock::Outcome::Held;
    if (locked.outcome == OneCopyLock::Outcome::InUse) {
        QString problem =
            QCoreApplication::translate("Database", "The file %1 is in use by another copy of the program.").arg(path);
        if (!locked.holder.isEmpty())
            problem += QStringLiteral(" (Its lock file names %1.)").arg(locked.holder);
        return refuse(OpenStatus::InUse, problem);
    }
    // The outcome is not InUse, yet there is no lock: making the lock file itself failed. Going on
    // without it would let a second copy open the same database.
    if (!locked.lock)
        return refuse(OpenStatus::ReadOnly,
                      QCoreApplication::translate("Database", "The file %1 cannot be written (its lock file %1.lock cannot "
                                     "be made: %2).").arg(path, locked.error));

    // A file of this user that others can read (made by an older version, or copied in) is
    // made private now, with the log files of its last session; SQLite gives new log files
    // the file's own mode.
    makeOwnerOnly(path);
    for (const QString& log : leftoverLogFiles(path))
        makeOwnerOnly(log);

    std::unique_ptr<Database> db(new Database(path, nextConnectionName()));
    // From here the lock lives as long as the object. If a later step refuses, destroying db
    // closes the connection and then frees the lock.
    db->m_lock = std::move(locked.lock);
    if (!db->m_db.open())
        return refuse(OpenStatus::Unreadable, QCoreApplication::translate("Database", "The file %1 cannot be opened: %2")
                                                  .arg(path, db->m_db.lastError().text()));
    {
        QSqlQuery probe(db->m_db);
        // SQLite does not read the file when it opens it. This first query makes it read the
        // header and the schema, so a foreign, damaged or locked file shows itself here and not in
        // the middle of later work.
        if (!probe.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))) {
            const QSqlError e = probe.lastError();
            // The kinds of failure are told apart by the words of SQLite's message; one that
            // matches none of them ends as Unreadable.
            if (mentions(e, "locked") || mentions(e, "busy"))
                return refuse(OpenStatus::Locked,
                              QCoreApplication::translate("Database", "The file %1 is locked by another program: %2")
                                  .arg(path, e.text()));
            if (mentions(e, "malformed") || mentions(e, "corrupt"))
                return refuse(OpenStatus::Damaged, damagedMessage(path, e.text()));
            if (mentions(e, "not a database"))
                return refuse(OpenStatus::NotADatabase,
                              QCoreApplication::translate("Database", "The file %1 is not a Tavoro database.").arg(path));
            return refuse(OpenStatus::Unreadable,
                          QCoreApplication::translate("Database", "The file %1 cannot be read: %2").arg(path, e.text()));
        }
    }
    const int version = userVersion(db->m_db);
    // An upgrade, or the switch to WAL mode, writes into the file at once: such a file is
    // checked first whatever was asked.
    const bool checkNow = check == Check::BeforeOpening || version != upgradeTargetVersion()
                          || journalMode(db->m_db) != QLatin1String("wal");
    if (checkNow) {
        if (const QString damage = quickCheckProblem(db->m_db); !damage.isEmpty())
            return refuse(OpenStatus::Damaged, damagedMessage(path, damage));
    }
    if (version > kSchemaVersion)
        return refuse(OpenStatus::NewerVersion,
                      QCoreApplication::translate("Database", "The file %1 was written by a newer version of Tavoro "
                                     "(schema version %2; this program reads up to version %3). "
                                     "It is left as it was: open it with that newer version.")
                          .arg(path)
                          .arg(version)
                          .arg(kSchemaVersion));
    // Version 0 is what SQLite reports for a file that never had one set. Such a file is not
    // upgraded but goes on to the schema comparison, which refuses it.
    if (version >= 1 && version < upgradeTargetVersion()) {
        QString copy;
        if (const QString problem = db->upgradeFrom(version, &copy); !problem.isEmpty())
            return refuse(OpenStatus::UpgradeFailed, problem);
        result.notice = upgradeNotice(path, version, copy);
    }
    // Comes after the upgrade, so an upgraded file must pass the same comparison as one that
    // needed no change.
    if (const QString problem = schemaProblem(db->m_db); !problem.isEmpty())
        return refuse(OpenStatus::WrongSchema,
                      QCoreApplication::translate("Database", "The file %1 is not a Tavoro database: %2.")
                          .arg(path, problem));
    try {
        // WAL mode is recorded in the file itself, so it is set after the schema comparison:
        // another program's SQLite file is refused before this could change it.
        db->plain(QStringLiteral("PRAGMA journal_mode=WAL"));
        // FULL syncs the log at each commit. In WAL mode the weaker NORMAL could lose the latest
        // commits when the power fails.
        db->plain(QStringLiteral("PRAGMA synchronous=FULL"));
    } catch (const DbError& e) {
        return refuse(OpenStatus::Unreadable,
                      QCoreApplication::translate("Database", "The file %1 cannot be prepared for use: %2")
                          .arg(path, e.text()));
    }
    // From now on checkStillThere compares the path with this identity before writes. Until it is
    // set, as during an upgrade, that test passes.
    db->m_identity = fileIdentity(path);
    // A file already checked above is not read through a second time.
    if (!checkNow)
        db->startBackgroundCheck();
    result.db = std::move(db);
    return result;
}

ScopedBackgroundCheckHook::ScopedBackgroundCheckHook(std::function<QString()> hook)
    : m_hook(std::move(hook))
{
    // One hook at a time: the destructor clears the pointer and does not bring back an earlier
    // hook. It acts on checks started while it lives.
    g_checkHook = &m_hook;
}

ScopedBackgroundCheckHook::~ScopedBackgroundCheckHook()
{
    g_checkHook = nullptr;
}

void Database::startBackgroundCheck()
{
    m_check = std::make_shared<BackgroundCheck>();
    // The thread works with a bare pointer. That holds because close joins the thread before it
    // lets go of m_check.
    BackgroundCheck* check = m_check.get();
    const QString path = m_path;
    const QString connection = nextConnectionName();
    const std::function<QString()> hook = g_checkHook ? *g_checkHook : std::function<QString()>();
    check->thread = std::thread([check, path, connection, hook] {
        // A text from the hook stands in for a damage finding and skips the real check; an empty
        // one lets the real check run.
        QString damage = hook ? hook() : QString();
        // The handle must be out of scope before removeDatabase below, so it lives inside this
        // block.
        if (damage.isEmpty()) {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            db.setDatabaseName(path);
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=%1")
                                     .arg(kBusyTimeoutMs));
            if (!db.open())
                damage = db.lastError().text();
            else
                damage = quickCheckProblem(db);
            db.close();
        }
        // When the hook supplied the damage, no connection was added under this name, and the call
        // does nothing.
        QSqlDatabase::removeDatabase(connection);
        {
            // Both values change under one lock, so whoever sees done also sees the final problem.
            const std::lock_guard lock(check->mutex);
            if (!damage.isEmpty())
                check->problem = damagedMessage(path, damage);
            check->done = true;
        }
        // The call is queued to the thread of notices and waits for its event loop. If no callback
        // is set by then, deliver does nothing and whenChecked arranges its own delivery later.
        QMetaObject::invokeMethod(&check->notices, [check] { check->deliver(); },
                                  Qt::QueuedConnection);
    });
}

bool Database::checkPending() const
{
    // False covers two cases: no background check was started, or it has ended.
    if (!m_check)
        return false;
    const std::lock_guard lock(m_check->mutex);
    return !m_check->done;
}

QString Database::checkProblem() const
{
    if (!m_check)
        return QString();
    // Empty while the check is still running as well as when it found nothing; checkPending tells
    // the two apart.
    const std::lock_guard lock(m_check->mutex);
    return m_check->problem;
}

// Without a background check the callback is not called at all. If the check ends around this
// moment, both its queued call and the timer may reach deliver, and delivered lets just one
// through.
void Database::whenChecked(std::function<void(const QString& problem)> onResult)
{
    if (!m_check)
        return;
    m_check->onResult = std::move(onResult);
    m_check->delivered = false;
    if (!checkPending()) {
        BackgroundCheck* check = m_check.get();
        // The timer keeps the callback from running inside this call, before the caller has
        // finished its own setup. With notices as context, it is cancelled when the check is
        // destroyed.
        QTimer::singleShot(0, &check->notices, [check] { check->deliver(); });
    }
}

void Database::refuseIfDamaged() const
{
    if (!m_check)
        return;
    // A check still under way does not hold up writes; they are refused once it has ended with a
    // problem. The exception carries the full message for the operator.
    const std::lock_guard lock(m_check->mutex);
    if (m_check->done && !m_check->problem.isEmpty())
        throw FileDamagedError(m_check->problem);
}

std::unique_ptr<Database> Database::create(const QString& path,
                                           const std::function<void(Database&)>& seed)
{
    if (QFileInfo::exists(path))
        throw DbError(
            QCoreApplication::translate("Database", "The file %1 cannot be created: it already exists.").arg(path));
    if (const QStringList logs = leftoverLogFiles(path); !logs.isEmpty())
        throw DbError(QCoreApplication::translate("Database", "The file %1 cannot be created: the log files of an earlier "
                                     "session are still beside it (%2).")
                          .arg(path, logs.join(QStringLiteral(", "))));
    // The tables are built under this name and renamed at the end, so a failure halfway leaves
    // nothing at path that could be taken for a finished database.
    const QString building = path + QStringLiteral(".new");
    const auto removeBuilding = [&building] {
        QFile::remove(building);
        for (const QString& log : leftoverLogFiles(building))
            QFile::remove(log);
    };
    // An earlier attempt that was cut off may have left its file and logs behind; building must
    // start from an empty file.
    removeBuilding();
    // Made empty and private first: SQLite builds its tables into it and gives its log files
    // the same mode.
    if (!createOwnerOnlyFile(building))
        throw DbError(QCoreApplication::translate("Database", "The file %1 cannot be created.").arg(building));
    {
        Database db(building, nextConnectionName());
        if (!db.m_db.open())
            throw DbError(QCoreApplication::translate("Database", "The file %1 cannot be created: %2")
                              .arg(building, db.m_db.lastError().text()));
        try {
            Transaction t(db);
            for (const QString& statement : sqlStatements(QString::fromUtf8(schemaSql())))
                db.plain(statement);
            // The seed runs in the transaction that creates the tables, so they are stored
            // together or not at all. Its nested transactions become savepoints.
            if (seed)
                seed(db);
            t.commit();
        } catch (const DbError& e) {
            // The Transaction has already gone out of scope and rolled back. The connection is
            // closed before its file is removed.
            db.close();
            removeBuilding();
            if (noSpaceLeftFor(path))
                throw DbError(QCoreApplication::translate("Database", "The file %1 cannot be created: no space is left on "
                                             "its disk. Make room on it and start again.\n(%2)")
                                  .arg(path, e.text()));
            throw;
        } catch (...) {
            db.close();
            removeBuilding();
            throw;
        }
        db.close();
    }
    // The path is looked at again because a file may have appeared there during the build.
    // QFile::rename also refuses to replace an existing file, so that one is left alone.
    if (QFile::exists(path) || !QFile::rename(building, path)) {
        removeBuilding();
        throw DbError(QCoreApplication::translate("Database", "The file %1 cannot be created.").arg(path));
    }
    // The new file takes the same way in as any other, which gives it the lock, the schema
    // comparison and WAL mode.
    OpenResult opened = open(path);
    if (!opened.db)
        throw DbError(opened.problem);
    return std::move(opened.db);
}

// Returns an empty text on success, otherwise the message for the operator. copyWritten is filled
// as soon as the copy is good, even if the upgrade then fails.
QString Database::upgradeFrom(int version, QString* copyWritten)
{
    // A copy of the file as it was comes first, so the owner keeps the old version whatever
    // the upgrade does. An older copy already there is kept too: the new one takes a free name.
    // A partial copy that a kill left behind is no copy and goes.
    const QDir folder = QFileInfo(m_path).dir();
    removeStalePartials(folder.path());
    QString copy = folder.filePath(QStringLiteral("tavoro-v%1.mdb").arg(version));
    // For version 3 the names tried are tavoro-v3.mdb, tavoro-v3-2.mdb, tavoro-v3-3.mdb and so on
    // until one is free.
    for (int n = 2; QFileInfo::exists(copy); ++n)
        copy = folder.filePath(QStringLiteral("tavoro-v%1-%2.mdb").arg(version).arg(n));
    if (const QString problem = writeCheckedCopy(m_path, copy, upgradeCopyHooks());
        !problem.isEmpty())
        return QCoreApplication::translate("Database",
                                           "The file %1 could not be upgraded: its copy %2 could "
                                           "not be written (%3). The file is left as it was.")
            .arg(m_path, copy, problem);
    *copyWritten = copy;
    try {
        // One transaction spans all the steps, the audit row and the version number, so a failure
        // in a late step also undoes the earlier ones.
        Transaction t(*this);
        for (const SchemaUpgrade& step : schemaUpgrades()) {
            // Steps run in the order of the list. From version 3, the steps to 1, 2 and 3 are
            // passed over and the step to 4 is the first to run.
            if (step.toVersion <= version)
                continue;
            for (const QString& statement : step.statements)
                plain(statement);
            // The fill comes after its own step's statements, so it can use the columns they add,
            // and before the next step changes the tables again.
            if (step.fill)
                step.fill(*this);
        }
        // The upgrade happens while the file opens, before the program's clock is handed
        // round: the audit row takes the computer's time.
        if (tableExists(m_db, QStringLiteral("tblAudit")))
            appendAudit(*this, QDateTime::currentDateTime(), AuditAction::schemaUpgraded,
                        QCoreApplication::translate("Database", "From version %1 to %2; the file as it was is kept as %3")
                            .arg(version)
                            .arg(upgradeTargetVersion())
                            .arg(QFileInfo(copy).fileName()));
        plain(QStringLiteral("PRAGMA user_version = %1").arg(upgradeTargetVersion()));
        t.commit();
    } catch (const DbError& e) {
        return QCoreApplication::translate("Database", "The file %1 could not be upgraded from version %2 to version %3 "
                              "(%4). The file is left as it was; a copy of it is %5.")
            .arg(m_path)
            .arg(version)
            .arg(upgradeTargetVersion())
            .arg(e.text(), copy);
    }
    return QString();
}

// Statements are kept by the caller's SQL text until close, so a repeated write is parsed once.
// The reference points to the shared query: the caller must finish it before the same text is used
// again.
QSqlQuery& Database::prepared(const QString& sql)
{
    auto it = m_statements.find(sql);
    if (it != m_statements.end())
        return **it;
    auto* q = new QSqlQuery(m_db);
    if (!q->prepare(dialect(sql))) {
        const QSqlError error = q->lastError();
        // A statement that could not be prepared is not kept, so the next call with this text
        // tries afresh.
        delete q;
        throw failure(error, sql);
    }
    m_statements.insert(sql, q);
    return *q;
}

void Database::execOrThrow(QSqlQuery& q, const QString& sql)
{
    if (!q.exec()) {
        // The error is copied before finish, which clears it. Finishing resets a kept statement so
        // that it can run again after the failure.
        const QSqlError error = q.lastError();
        q.finish();
        throw failure(error, sql);
    }
}

QString Database::dialect(const QString& sql)
{
    if (m_engine == Engine::File)
        return sql;
    // The translation is kept by SQL text, so each statement is translated once. The file engine
    // gets its text unchanged.
    auto it = m_serverSql.constFind(sql);
    if (it == m_serverSql.cend())
        it = m_serverSql.insert(sql, serverStatement(sql));
    return it.value();
}

void Database::plain(const QString& sql)
{
    QSqlQuery q(m_db);
    if (!q.exec(dialect(sql)))
        throw failure(q.lastError(), sql);
    // A statement prepared before the tables changed would answer for the old ones.
    static const QRegularExpression schemaChange(QStringLiteral("^\\s*(CREATE|ALTER|DROP)\\b"),
                                                 QRegularExpression::CaseInsensitiveOption);
    if (m_serverStatements && schemaChange.match(sql).hasMatch())
        m_serverStatements->forget();
}

QSqlQuery Database::runOnServer(const QString& sql, const QVariantList& values)
{
    QVariantList bound;
    bound.reserve(values.size());
    for (const QVariant& v : values)
        bound << bindable(v);
    QSqlError error;
    PGresult* result = m_serverStatements->run(dialect(sql), bound, &error);
    // No result means the statement failed, and error then holds the reason.
    if (!result)
        throw failure(error, sql);
    if (m_listening)
        passOnOthersWords();
    return serverRows(result, m_db.driver(), sql);
}

QSqlQuery Database::read(const QString& sql, const QVariantList& values)
{
    // Inside a transaction nothing is asked again: a new connection would know nothing of the
    // transaction's earlier statements. Outside one there is a single second try, whose failure
    // reaches the caller.
    if (m_depth == 0) {
        reconnectIfLost();
        try {
            return readOnce(sql, values);
        } catch (const DbError&) {
            // A read outside a transaction changes nothing: on a connection found broken it
            // is simply asked again on a new one.
            if (!m_lost)
                throw;
            reconnectIfLost();
        }
    }
    return readOnce(sql, values);
}

QSqlQuery Database::readOnce(const QString& sql, const QVariantList& values)
{
    if (m_serverStatements && preparable(sql))
        return runOnServer(sql, values);
    // Each read has a query of its own, not one from prepared, so two reads of the same SQL can be
    // walked through at the same time.
    QSqlQuery q(m_db);
    // Qt then keeps no copy of rows already passed, which saves memory on long results; the caller
    // can only move forward.
    q.setForwardOnly(true);
    if (!q.prepare(dialect(sql)))
        throw failure(q.lastError(), sql);
    for (const QVariant& v : values)
        q.addBindValue(bindable(v));
    execOrThrow(q, sql);
    return q;
}

void Database::beforeWrite(const QString& sql)
{
    // Inside a transaction begin has already made these tests. Reconnecting there would lose the
    // changes made so far.
    if (m_depth == 0) {
        refuseIfDamaged();
        checkStillThere();
        reconnectIfLost();
    }
    ++m_writes;
    // Counts writes inside and outside transactions and fails before the statement runs. Clearing
    // m_failAt makes it happen once, so a repeated attempt goes through.
    if (m_failAt > 0 && m_writes == m_failAt) {
        m_failAt = 0;
        throw DbError(QStringLiteral("Database error: injected failure (%1)").arg(sql));
    }
}

// Returns the number of rows changed, or 0 for a schema change on the server. Values are bound by
// position, in the order of the placeholders.
int Database::write(const QString& sql, const QVariantList& values)
{
    beforeWrite(sql);
    if (m_engine == Engine::Server && values.isEmpty() && !preparable(sql)) {
        // The server prepares only queries and row changes; a schema change runs as it is.
        plain(sql);
        return 0;
    }
    if (m_serverStatements)
        return runOnServer(sql, values).numRowsAffected();
    QSqlQuery& q = prepared(sql);
    for (int i = 0; i < values.size(); ++i)
        q.bindValue(i, bindable(values[i]));
    execOrThrow(q, sql);
    // Read before finish, since Qt answers -1 for a query that is no longer active.
    const int changed = q.numRowsAffected();
    q.finish();
    return changed;
}

qint64 Database::insertRow(const QString& sql, const QVariantList& values)
{
    beforeWrite(sql);
    // Both engines return the new row's id from the statement itself.
    const QString returning = sql + QStringLiteral(" RETURNING rowid");
    if (m_serverStatements) {
        QSqlQuery added = runOnServer(returning, values);
        if (!added.next())
            throw DbError(QStringLiteral("Database error: no row added (%1)").arg(sql));
        return added.value(0).toLongLong();
    }
    QSqlQuery& q = prepared(returning);
    for (int i = 0; i < values.size(); ++i)
        q.bindValue(i, bindable(values[i]));
    execOrThrow(q, returning);
    // An INSERT can succeed without adding a row, for example when a conflict clause skips it.
    // Then there is no id to return, and that counts as an error.
    if (!q.next()) {
        q.finish();
        throw DbError(QCoreApplication::translate("Database", "Database error: no row added (%1)").arg(sql));
    }
    // The id is taken before finish, which gives up the row.
    const qint64 id = q.value(0).toLongLong();
    q.finish();
    return id;
}

// Speaks for this connection alone. On the file it gives 0 when nothing has been inserted yet; on
// the server lastval fails in that case, and this throws.
qint64 Database::lastInsertRowId()
{
    QSqlQuery q(m_db);
    // On the server, the auto-number last drawn in this session.
    if (!q.exec(m_engine == Engine::File ? QStringLiteral("SELECT last_insert_rowid()")
                                         : QStringLiteral("SELECT lastval()"))
        || !q.next())
        throw DbError(QCoreApplication::translate("Database", "Database error: %1").arg(q.lastError().text()));
    return q.value(0).toLongLong();
}

void Database::failNthWrite(int n)
{
    // Counting starts anew: 1 fails the very next write, 3 the third from now, and 0 turns it off.
    m_failAt = n;
    m_writes = 0;
}

void Database::checkStillThere() const
{
    // On Unix an open file can be deleted or replaced while the connection goes on writing into
    // the old one. Those rows would vanish at close, so the path is compared with the file first
    // opened.
    if (!m_identity || fileIdentity(m_path) == m_identity)
        return;
    throw FileGoneError(QCoreApplication::translate("Database", "The file %1 is no longer the file the program opened: it "
                                       "was deleted, moved or replaced while the program ran. "
                                       "Nothing was stored. Put the file back in its place, then "
                                       "try again.").arg(m_path));
}

void Database::begin()
{
    if (m_depth == 0) {
        refuseIfDamaged();
        checkStillThere();
        reconnectIfLost();
        // IMMEDIATE takes the write lock at the start, where waiting for another program does no
        // harm. A plain BEGIN on the file would take it at the first write and could fail there,
        // after work was done.
        const QString begin = m_engine == Engine::File ? QStringLiteral("BEGIN IMMEDIATE")
                                                       : QStringLiteral("BEGIN");
        try {
            plain(begin);
        } catch (const DbError&) {
            // Nothing has run yet: a connection found broken is replaced and asked again.
            if (!m_lost)
                throw;
            reconnectIfLost();
            plain(begin);
        }
    } else {
        // The name carries the depth before it is raised: the first nested begin makes sp1, the
        // next sp2.
        plain(QStringLiteral("SAVEPOINT sp%1").arg(m_depth));
    }
    // Raised after the statement has succeeded, so a begin that throws leaves nothing to roll
    // back.
    ++m_depth;
}

void Database::commit()
{
    if (m_depth == 1) {
        // The setting is taken out as it is read, so it acts on one outermost commit. False throws
        // before COMMIT is sent, true after it has been stored; the caller gets the same error
        // either way.
        const std::optional<bool> lose = std::exchange(m_loseAtCommit, std::nullopt);
        const QString unknown = QCoreApplication::translate("Database", "The connection to the database %1 was lost while "
                                               "the action was being stored: it may have been "
                                               "stored or not.").arg(m_path);
        if (lose && !*lose)
            throw CommitUnknownError(unknown);
        try {
            // If the connection breaks here, nobody can tell whether COMMIT arrived, so the error
            // says so instead of reporting a plain failure. The depth stays as it was, and the
            // Transaction's rollback lowers it.
            plain(QStringLiteral("COMMIT"));
        } catch (const ConnectionLostError&) {
            throw CommitUnknownError(unknown);
        }
        if (lose)
            throw CommitUnknownError(unknown);
    } else {
        // At depth 2 this releases sp1, the name begin gave at depth 1. The changes join the
        // enclosing transaction and are stored when the outermost one commits.
        plain(QStringLiteral("RELEASE sp%1").arg(m_depth - 1));
    }
    --m_depth;
}

void Database::rollback()
{
    // Lowering the depth first gives the number of the savepoint to undo: from 2 it becomes 1, for
    // sp1. Failures below are ignored, because this runs from destructors, which must not throw.
    --m_depth;
    QSqlQuery q(m_db);
    if (m_depth == 0) {
        q.exec(QStringLiteral("ROLLBACK"));
    } else {
        q.exec(QStringLiteral("ROLLBACK TO sp%1").arg(m_depth));
        // ROLLBACK TO undoes the changes but leaves the savepoint open; RELEASE removes it, so the
        // name is free for the next nested begin.
        q.exec(QStringLiteral("RELEASE sp%1").arg(m_depth));
    }
}

Transaction::Transaction(Database& db) : m_db(db)
{
    // If begin throws, the object was never made and its destructor does not run, which fits the
    // depth that begin left unchanged.
    m_db.begin();
}

Transaction::~Transaction()
{
    // Leaving the scope without a commit, by an early return or an exception, undoes the work.
    // This includes a commit that threw.
    if (!m_done)
        m_db.rollback();
}

void Transaction::commit()
{
    // A second commit would otherwise end the enclosing transaction's level.
    if (m_done)
        return;
    m_db.commit();
    // Set after the commit has returned, so a failed one is still rolled back by the destructor.
    m_done = true;
}
