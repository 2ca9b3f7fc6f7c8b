#pragma once

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>

#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

#include "data/dberror.h"
#include "data/fileplace.h"
#include "data/workstationname.h"

class OneCopyLock;
class ServerStatements;
struct ServerConfig;

// Test switch: while it lives, a background check calls hook on the check's thread before it
// reads the file (to hold the check as a slow disk would); a text the hook returns is taken as
// the damage found, and with an empty one the check runs as usual.
class ScopedBackgroundCheckHook
{
public:
    explicit ScopedBackgroundCheckHook(std::function<QString()> hook);
    ~ScopedBackgroundCheckHook();
    ScopedBackgroundCheckHook(const ScopedBackgroundCheckHook&) = delete;
    ScopedBackgroundCheckHook& operator=(const ScopedBackgroundCheckHook&) = delete;

private:
    std::function<QString()> m_hook;
};

// The one tavoro.mdb file: an SQLite 3 database in WAL mode with synchronous=FULL and normal
// locking, so other programs may read it while the desk runs. A second copy of the program is
// refused through the lock file beside it (tavoro.mdb.lock). A file that cannot be read or
// written, is damaged, is not a database, lacks the tables or is newer than this program is
// reported and never changed.
//
// Or, where the workstation is configured for one (data/serverconfig.h), a database on a
// PostgreSQL server that several workstations share, with the same tables (serverdatabase.cpp).
// The rules speak the same SQL to both; what differs is translated in data/.
class Database
{
public:
    enum class Engine { File, Server };
    enum class OpenStatus {
        Ok,
        Missing,      // no file, and nothing in the way of creating one
        LeftoverLog,  // no file, but the log files of a last session are still beside it
        NotADatabase, // not an SQLite file at all
        Damaged,      // an SQLite file that fails its integrity check
        Unreadable,
        ReadOnly,     // the file, its log files or its folder cannot be written
        WrongSchema,  // another SQLite file, not ours
        NewerVersion, // ours, written by a newer version of the program
        InUse,        // another copy of the program holds it
        Locked,       // another program holds a lock on it for longer than the busy timeout
        UpgradeFailed,
    };
    struct OpenResult
    {
        std::unique_ptr<Database> db;
        OpenStatus status = OpenStatus::Ok;
        QString problem; // for the message box; empty when Ok
        QString notice;  // for an information box when Ok: what the open did (an upgrade)
    };

    static QString defaultFileName() { return QStringLiteral("tavoro.mdb"); }
    // How long a write waits for another program's brief lock before it fails.
    static constexpr int kBusyTimeoutMs = 5000;

    // When the file's integrity check (PRAGMA quick_check, which reads every page) runs.
    enum class Check {
        BeforeOpening, // open returns only after it, and refuses a damaged file
        // open returns at once and the check runs on its own read-only connection in another
        // thread, over one snapshot of the file that the write-ahead log keeps whole while the
        // desk writes on: writes never wait for it. From the moment it has found damage every
        // write is refused (FileDamagedError). A file that is due an upgrade, or not yet in
        // WAL mode, is still checked before opening: both would write into it at once.
        InBackground,
    };
    static OpenResult open(const QString& path, Check check = Check::BeforeOpening);
    // The log files of an earlier session lying beside path (-wal, -shm, -journal).
    static QStringList leftoverLogs(const QString& path);
    // Builds a new file at path from the schema, runs seed inside one transaction, and only
    // then moves the file into place: a failure leaves no file behind. Refuses (DbError) when
    // a file or an earlier session's log files are already there.
    static std::unique_ptr<Database> create(const QString& path,
                                            const std::function<void(Database&)>& seed = {});

    // The server's database: Missing when it holds no tables yet (createOnServer then makes
    // them), WrongSchema when its tables are not Tavoro's or its collation is not C,
    // Unreadable when the server cannot be reached.
    static OpenResult openServer(const ServerConfig& config);
    // Creates the schema in the server's empty database and runs seed, in one transaction.
    // Throws DbError, leaving the database empty, when it fails or another workstation was
    // quicker.
    static std::unique_ptr<Database> createOnServer(
        const ServerConfig& config, const std::function<void(Database&)>& seed = {});

    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    QString path() const { return m_path; } // the file, or the server's database described
    Engine engine() const { return m_engine; }

    // Runs a read with bound values and returns the query positioned before the first row.
    // A Currency value (QVariant::fromValue) is bound as its stored count of ten-thousandths.
    QSqlQuery read(const QString& sql, const QVariantList& values = {});
    // Runs one writing statement with bound values; returns the rows changed. A write outside
    // a transaction, and every transaction, first checks that the path still names the file
    // that was opened (FileGoneError otherwise).
    int write(const QString& sql, const QVariantList& values = {});
    qint64 lastInsertRowId();
    // Runs one INSERT with bound values (a write, as write() counts them) and returns the row
    // id of the row it added.
    qint64 insertRow(const QString& sql, const QVariantList& values = {});

    bool inTransaction() const { return m_depth > 0; }

    // The workstation this connection acts for (data/workstationname.h unless set): the
    // desk whose till the audit trail records, and whose till and sales core/workstationtill.h
    // keeps apart from the other desks'.
    const QString& workstation() const { return m_workstation; }
    void setWorkstation(const QString& name) { m_workstation = name; }

    // True while a background check (Check::InBackground) has not ended.
    bool checkPending() const;
    // The "is damaged" message once a background check has failed; empty while it runs, when
    // it passed, and when the file was checked before opening.
    QString checkProblem() const;
    // onResult is called once, from the event loop, when the background check has ended:
    // with the "is damaged" message when the file failed it, empty when it passed. Never
    // called when the file was checked before opening.
    void whenChecked(std::function<void(const QString& problem)> onResult);

    // The shared server's word between desks (LISTEN/NOTIFY): notifyOthers tells every other
    // connection to this database that something changed (payload: a short text); the
    // function given to listenToOthers is called, from the event loop, with what the others
    // tell, never with this connection's own words. Both do nothing on the file.
    void notifyOthers(const QString& payload);
    void listenToOthers(std::function<void(const QString& payload)> onChange);

    // Test switch: the nth write from now (1 = the next one) fails with a DbError before it
    // reaches the file. 0 turns it off. writesSoFar() counts writes since the last arming.
    void failNthWrite(int n);
    int writesSoFar() const { return m_writes; }
    // Test switch: the next outermost commit throws CommitUnknownError, as a connection lost
    // during it would, after storing the transaction (true) or without (false).
    void loseConnectionAtCommit(bool afterStoring) { m_loseAtCommit = afterStoring; }

    // Benchmark switch: every message this connection sends the server and gets back is
    // written to out as libpq traces it, one line each, without time stamps; nullptr stops
    // it. Does nothing on the file.
    void traceServer(FILE* out);

    // Ends the session cleanly: checkpoints the log so tavoro.mdb alone holds everything.
    void close();

private:
    friend class Transaction;
    Database(QString path, QString connectionName);
    Database(const ServerConfig& config, QString connectionName);
    // The statement in the spelling of this database's engine.
    QString dialect(const QString& sql);
    // The error of a failed statement. On the server it throws the kinds the rules tell
    // apart itself: ConflictError (given up as crossing another desk's transaction),
    // DuplicateKeyError (a key another desk stored first) and ConnectionLostError (the server
    // is gone; the next action at the outermost level then connects again).
    DbError failure(const QSqlError& error, const QString& sql);
    void reconnectIfLost();
    // Opens the server's connection; when TLS is required, confirms that it is in use (a
    // connection without it is closed again). Returns why it failed, empty when it is open.
    QString connectToServer();
    QSqlQuery readOnce(const QString& sql, const QVariantList& values);
    // On the server: runs a query or row change through the statements kept prepared on the
    // connection, values bound as they are stored; the whole result, or throws failure().
    QSqlQuery runOnServer(const QString& sql, const QVariantList& values);
    // The other desks' words libpq took in while it waited for one of those statements: the
    // driver only looks for them when the connection's socket has more to read, so they are
    // passed on from here, through the event loop as the driver's are.
    void passOnOthersWords();
    QVariant bindable(const QVariant& value) const;
    static QString schemaProblemOnServer(QSqlDatabase& db);
    QString upgradeServerFrom(int version);
    QSqlQuery& prepared(const QString& sql);
    void execOrThrow(QSqlQuery& q, const QString& sql);
    // What every write goes through first: outside a transaction, the file's integrity check
    // and the moved-file check, and a lost connection renewed; then the injected failure of the
    // tests, if this is the write it was set for.
    void beforeWrite(const QString& sql);
    void plain(const QString& sql);
    // Brings a file of an older schema version up to kSchemaVersion in one transaction, after
    // writing a copy of it beside it (its name in copyWritten). Returns the message for the
    // operator, empty on success.
    QString upgradeFrom(int version, QString* copyWritten);
    // Throws FileGoneError when the path no longer names the opened file: a write into the
    // old one would be lost at the close.
    void checkStillThere() const;
    // Throws FileDamagedError when the background check has ended and found damage; never
    // waits for a check still running.
    void refuseIfDamaged() const;
    void startBackgroundCheck();
    void begin();
    void commit();
    void rollback();

    QString m_path;
    QString m_connection;
    QString m_workstation = thisWorkstationName();
    Engine m_engine = Engine::File;
    bool m_lost = false;      // the server's connection broke; reopen before the next action
    bool m_listening = false; // listenToOthers subscribed; again after a reconnect
    std::function<void(const QString&)> m_onOthersChange; // what listenToOthers was given
    bool m_tlsRequired = false; // the server is not on this computer: no connection without TLS
    QHash<QString, QString> m_serverSql;
    std::unique_ptr<OneCopyLock> m_lock;
    std::optional<FileIdentity> m_identity; // the file opened; set once open has succeeded
    struct BackgroundCheck;
    std::shared_ptr<BackgroundCheck> m_check; // while one runs or has run
    QSqlDatabase m_db;
    QHash<QString, QSqlQuery*> m_statements;          // the file's, prepared once each
    std::unique_ptr<ServerStatements> m_serverStatements; // the server connection's
    int m_depth = 0;
    int m_failAt = 0;
    std::optional<bool> m_loseAtCommit;
    int m_writes = 0;
};
