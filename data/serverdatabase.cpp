// The shared server's side of Database: connecting, checking, creating and upgrading the
// schema on PostgreSQL. The statements come from the file's schema through serverdialect.h.
#include "data/database.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <atomic>

#include <libpq-fe.h>

#include <QSqlDriver>
#include <QSqlError>

#include "data/columns.h"
#include "data/onecopylock.h"
#include "data/schema.h"
#include "data/serverconfig.h"
#include "data/serverdialect.h"
#include "data/serverstatements.h"
#include "data/transaction.h"
#include "data/upgrades.h"

namespace {

// QSqlDatabase keeps connections by name, and adding one under a name already in use replaces the
// earlier one, so each call has to give a fresh name. The counter is raised before it is used,
// which makes the first name tavoro-server-1, and being atomic it gives two threads different
// numbers.
QString nextServerConnectionName()
{
    static std::atomic<int> counter{0};
    return QStringLiteral("tavoro-server-%1").arg(++counter);
}

// The channel the desks of one hall speak on.
const QString kChangesChannel = QStringLiteral("tavoro_changes");

// Held while a workstation creates or upgrades the schema, so two desks starting at once do
// not both try.
constexpr qint64 kSchemaLockKey = 0x7461766f726f; // "tavoro"

QString versionTable()
{
    return QString::fromLatin1(kServerVersionTable);
}

// Gives the first column of the first row as text. nullopt means the statement failed or returned
// no row, and the error itself is dropped. An SQL NULL comes back as an empty string instead, so a
// question about NULL has to be settled in the SQL, as openServer does with IS NOT NULL.
std::optional<QString> scalarText(QSqlDatabase& db, const QString& sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql) || !q.next())
        return std::nullopt;
    return q.value(0).toString();
}

// Letters must fold and sort as the file's NOCASE does: A-Z only, in byte order.
QString collationProblem(QSqlDatabase& db, const QString& name)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT datctype, datcollate FROM pg_database "
                               "WHERE datname = current_database()"))
        || !q.next())
        return QCoreApplication::translate("Database", "The database %1 cannot be read: %2")
            .arg(name, q.lastError().text());
    // The query returns the character type first and the collation second, while the message names
    // them the other way round, hence the swapped arguments below. Both are settled when a
    // database is created, so a wrong one is refused here with the command that makes a right one.
    if (q.value(0).toString() != u"C" || q.value(1).toString() != u"C")
        return QCoreApplication::translate("Database", "The database %1 has the collation %2 and character type %3; "
                              "Tavoro needs both to be C. Create it with CREATE DATABASE ... "
                              "TEMPLATE template0 ENCODING 'UTF8' LC_COLLATE 'C' LC_CTYPE 'C'.")
            .arg(name, q.value(1).toString(), q.value(0).toString());
    return QString();
}

// The libpq connection under the driver's. Qt names the handle's type as the compiler spells
// it: "pg_conn*" in Qt 6 (the struct PGconn names), "PGconn*" before.
PGconn* libpqConnection(const QSqlDatabase& db)
{
    const QVariant handle = db.driver()->handle();
    // The cast below trusts the type name alone, so another kind of handle must stop here. Callers
    // read null as no direct access to libpq: tracing and notifications are then skipped, and
    // connectToServer goes on only if TLS is not required.
    if (!handle.isValid()
        || (qstrcmp(handle.typeName(), "PGconn*") != 0
            && qstrcmp(handle.typeName(), "pg_conn*") != 0))
        return nullptr;
    // The variant holds the pointer itself, so constData() points to a PGconn*. The driver keeps
    // ownership: callers must not finish the connection, nor keep the pointer once the driver
    // closes it.
    return *static_cast<PGconn* const*>(handle.constData());
}

// Counts the tables of the current schema only. A failed query gives -1 rather than 0, so that it
// is not mistaken for an empty database: openServer then does not report Missing, and
// createOnServer refuses to build.
int tableCount(QSqlDatabase& db)
{
    const auto n = scalarText(db, QStringLiteral("SELECT count(*) FROM pg_tables "
                                                 "WHERE schemaname = current_schema()"));
    return n ? n->toInt() : -1;
}

} // namespace

// Only stores the settings; nothing is opened until connectToServer. Because they stay on m_db and
// in m_tlsRequired, reconnectIfLost can open the same server under the same TLS rule without the
// ServerConfig.
Database::Database(const ServerConfig& config, QString connectionName)
    : m_path(config.describe()), m_connection(std::move(connectionName)),
      m_engine(Engine::Server)
{
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_connection);
    m_db.setHostName(config.host);
    m_db.setPort(config.port);
    m_db.setDatabaseName(config.database);
    m_db.setUserName(config.user);
    m_db.setConnectOptions(config.driverOptions());
    m_tlsRequired = config.tlsRequired;
}

// Opens m_db and returns an empty string on success, otherwise the reason. Used for the first
// connection and again by reconnectIfLost, so it must leave nothing behind from a former
// connection.
QString Database::connectToServer()
{
    // The statements object was built on the former raw connection, so it goes before open() puts
    // another in its place.
    m_serverStatements.reset();
    if (!m_db.open())
        return m_db.lastError().text().trimmed();
    PGconn* connection = libpqConnection(m_db);
    // libpq does not use TLS on a Unix socket whatever sslmode says, and a server may offer
    // plain connections too: the connection itself is asked.
    if (m_tlsRequired && !(connection && PQsslInUse(connection) == 1)) {
        // A connection whose handle cannot be read counts as unencrypted. It is closed at once, so
        // no statement travels over it.
        m_db.close();
        return QStringLiteral("the connection is not encrypted with TLS, which a server that "
                              "is not on this computer requires");
    }
    // Queries and row changes go to the server by libpq itself, kept prepared on this
    // connection; the driver runs the rest (the schema, transactions, the desks' word).
    if (connection)
        m_serverStatements = std::make_unique<ServerStatements>(connection);
    return QString();
}

// Compares the server's columns with the program's own list, by name and position but not by type.
// Returns the first difference found, or an empty string. The rowid column is left out of the
// query because serverdialect.cpp adds it to each table it translates and the file's list does not
// have it.
QString Database::schemaProblemOnServer(QSqlDatabase& db)
{
    for (const QString& table : schemaTableNames()) {
        QSqlQuery info(db);
        info.prepare(QStringLiteral("SELECT column_name FROM information_schema.columns "
                                    "WHERE table_schema = current_schema() AND table_name = ? "
                                    "AND column_name <> 'rowid' ORDER BY ordinal_position"));
        // The translated schema creates its tables under lower-case names, and this bound value is
        // compared exactly.
        info.addBindValue(table.toLower());
        if (!info.exec())
            return QStringLiteral("the table %1 cannot be read").arg(table);
        QStringList present;
        while (info.next())
            present << info.value(0).toString();
        // information_schema gives no error for an unknown table, just no rows. It also shows only
        // the columns this user has some right to, so a table without any rights looks missing
        // too.
        if (present.isEmpty())
            return QStringLiteral("the table %1 is missing").arg(table);
        const auto& expected = tableColumns(table);
        // Position counts: with Id and Name expected, a table holding id, note, name fails at
        // index 1 and is reported as lacking Name. Further columns after the expected ones are
        // accepted.
        for (int i = 0; i < expected.size(); ++i) {
            if (i >= present.size() || present[i] != expected[i].name.toLower())
                return QStringLiteral("the table %1 lacks the column %2")
                    .arg(table, expected[i].name);
        }
    }
    return QString();
}

// The checks run from the most basic to the most detailed, each relying on the one before.
// result.db is set only at the very end, so on every early return the unique_ptr destroys the
// half-checked Database and the caller gets only a status and a message.
Database::OpenResult Database::openServer(const ServerConfig& config)
{
    OpenResult result;
    std::unique_ptr<Database> db(new Database(config, nextServerConnectionName()));
    const QString name = db->m_path;
    if (const QString why = db->connectToServer(); !why.isEmpty()) {
        result.status = OpenStatus::Unreadable;
        result.problem = QCoreApplication::translate("Database", "The database %1 cannot be reached: %2").arg(name, why);
        return result;
    }
    if (const QString problem = collationProblem(db->m_db, name); !problem.isEmpty()) {
        result.status = OpenStatus::WrongSchema;
        result.problem = problem;
        return result;
    }
    const auto hasVersion = scalarText(
        db->m_db, QStringLiteral("SELECT to_regclass('%1') IS NOT NULL").arg(versionTable()));
    // to_regclass gives NULL for an unknown name instead of failing, so the usual answer is true
    // or false. Without a version table, a database with no tables is Missing and may be filled by
    // createOnServer; one with tables belongs to something else and must be left alone.
    if (!hasVersion || *hasVersion != u"true") {
        if (tableCount(db->m_db) == 0) {
            result.status = OpenStatus::Missing;
            result.problem = QCoreApplication::translate("Database", "The database %1 holds no tables yet.").arg(name);
        } else {
            result.status = OpenStatus::WrongSchema;
            result.problem = QCoreApplication::translate("Database", "The database %1 is not a Tavoro database.").arg(name);
        }
        return result;
    }
    const auto version =
        scalarText(db->m_db, QStringLiteral("SELECT version FROM %1").arg(versionTable()));
    const int v = version ? version->toInt() : -1;
    // A newer schema is refused before the upgrade and column checks, since this program cannot
    // know what the later versions changed.
    if (v > kSchemaVersion) {
        result.status = OpenStatus::WrongSchema;
        result.problem = QCoreApplication::translate("Database", "The database %1 was written by a newer version of Tavoro "
                                        "(schema version %2; this program reads up to version "
                                        "%3).")
                             .arg(name)
                             .arg(v)
                             .arg(kSchemaVersion);
        return result;
    }
    if (v >= 1 && v < kSchemaVersion) {
        if (const QString problem = db->upgradeServerFrom(v); !problem.isEmpty()) {
            result.status = OpenStatus::UpgradeFailed;
            result.problem = problem;
            return result;
        }
    }
    // Runs after the upgrade, so it also checks what the upgrade steps have just produced.
    if (const QString problem = schemaProblemOnServer(db->m_db); !problem.isEmpty()) {
        result.status = OpenStatus::WrongSchema;
        result.problem = QCoreApplication::translate("Database", "The database %1 is not a Tavoro database: %2.")
                             .arg(name, problem);
        return result;
    }
    result.db = std::move(db);
    return result;
}

// Builds the schema, writes its version and runs the seed as one transaction, then returns the
// open Database. Every failure shown here is thrown, and an exception before commit() means no
// half-built schema is committed.
std::unique_ptr<Database> Database::createOnServer(const ServerConfig& config,
                                                   const std::function<void(Database&)>& seed)
{
    std::unique_ptr<Database> db(new Database(config, nextServerConnectionName()));
    const QString name = db->m_path;
    if (const QString why = db->connectToServer(); !why.isEmpty())
        throw DbError(QCoreApplication::translate("Database", "The database %1 cannot be reached: %2").arg(name, why));
    if (const QString problem = collationProblem(db->m_db, name); !problem.isEmpty())
        throw DbError(problem);
    {
        Transaction t(*db);
        // Must come before the table count: of two desks starting together, the second waits here
        // until the first one's transaction ends, and then finds the tables. PostgreSQL releases
        // this kind of lock with the transaction, so there is no unlock call.
        db->plain(QStringLiteral("SELECT pg_advisory_xact_lock(%1)").arg(kSchemaLockKey));
        if (tableCount(db->m_db) != 0)
            throw DbError(QCoreApplication::translate("Database", "The database %1 is not empty: another workstation "
                                         "may have set it up just now. Start the program "
                                         "again.").arg(name));
        // citext is a trusted extension: the database's owner may add it.
        db->plain(QStringLiteral("CREATE EXTENSION IF NOT EXISTS citext"));
        for (const QString& statement :
             serverSchemaStatements(sqlStatements(QString::fromUtf8(schemaSql()))))
            db->plain(statement);
        db->plain(QStringLiteral("CREATE TABLE %1 (version integer NOT NULL)").arg(versionTable()));
        db->write(QStringLiteral("INSERT INTO %1 (version) VALUES (?)").arg(versionTable()),
                  {kSchemaVersion});
        // The seed runs before the commit, so other desks do not see the tables without their
        // first rows, and an exception from it gives up the whole creation.
        if (seed)
            seed(*db);
        t.commit();
    }
    // Setting up the database is not to count among the writes of the Database handed out.
    db->m_writes = 0;
    return db;
}

QString Database::upgradeServerFrom(int version)
{
    // The server keeps its own backups; the steps run in one transaction, so a failed
    // upgrade leaves the database as it was.
    try {
        Transaction t(*this);
        plain(QStringLiteral("SELECT pg_advisory_xact_lock(%1)").arg(kSchemaLockKey));
        // Another workstation may have upgraded it while this one waited.
        const auto now =
            scalarText(m_db, QStringLiteral("SELECT version FROM %1").arg(versionTable()));
        // The version is read again under the lock, and it decides which steps still run. If this
        // desk saw 3 but another has meanwhile reached 5, the steps to 4 and 5 are skipped. When
        // the read gives nothing, the version seen before the lock is used.
        const int current = now ? now->toInt() : version;
        for (const SchemaUpgrade& step : schemaUpgrades()) {
            if (step.toVersion <= current)
                continue;
            // A step may bring statements written for the server; only without them are the file's
            // statements translated.
            const QStringList statements = step.serverStatements.isEmpty()
                                               ? serverSchemaStatements(step.statements)
                                               : step.serverStatements;
            for (const QString& statement : statements)
                plain(statement);
            // The fill comes after its own step's statements, so it can use the new columns, and
            // before the next step changes the schema further.
            if (step.fill)
                step.fill(*this);
        }
        write(QStringLiteral("UPDATE %1 SET version = ?").arg(versionTable()), {kSchemaVersion});
        t.commit();
    } catch (const DbError& e) {
        // Only DbError and types derived from it become a message here; other exceptions pass
        // through to the caller of openServer.
        return QCoreApplication::translate("Database", "The database %1 could not be upgraded from version %2 (%3). It "
                              "is left as it was.")
            .arg(m_path)
            .arg(version)
            .arg(e.text());
    }
    return QString();
}

// A null out stops the trace. Otherwise libpq writes to the given stream until then, so the caller
// has to keep it open that long.
void Database::traceServer(FILE* out)
{
    if (m_engine != Engine::Server || !m_db.isOpen())
        return;
    PGconn* connection = libpqConnection(m_db);
    if (!connection)
        return;
    if (!out) {
        PQuntrace(connection);
        return;
    }
    // PQtrace resets the trace flags, so they have to be set after it.
    PQtrace(connection, out);
    PQsetTraceFlags(connection, PQTRACE_SUPPRESS_TIMESTAMPS);
}

// Hands on the notifications libpq has gathered on this connection, for instance while reading the
// result of a query sent past the driver. PQnotifies removes each one it returns, so the driver
// does not report the same word again. Words on other channels are taken out and dropped.
void Database::passOnOthersWords()
{
    PGconn* connection = libpqConnection(m_db);
    if (!connection)
        return;
    // A desk also hears its own notifications; the sender's backend process id tells them apart.
    const int self = PQbackendPID(connection);
    while (PGnotify* word = PQnotifies(connection)) {
        const QString channel = QString::fromUtf8(word->relname);
        const QString payload = QString::fromUtf8(word->extra);
        const bool others = word->be_pid != self;
        // PQnotifies hands over ownership, and the texts lie in the same memory block. Everything
        // needed is therefore copied out before this call.
        PQfreemem(word);
        // The handler is queued, not called here, so it cannot start new queries in the middle of
        // the one that brought the word. It therefore needs a running event loop, and since the
        // driver is the context object, a call still waiting is dropped when the driver is
        // destroyed.
        if (channel == kChangesChannel && others && m_onOthersChange)
            QMetaObject::invokeMethod(
                m_db.driver(), [onChange = m_onOthersChange, payload] { onChange(payload); },
                Qt::QueuedConnection);
    }
}

void Database::notifyOthers(const QString& payload)
{
    if (m_engine != Engine::Server)
        return;
    // Inside a transaction the word would wait for its commit; the callers speak after it.
    QSqlQuery q = read(QStringLiteral("SELECT pg_notify(?, ?)"), {kChangesChannel, payload});
    q.finish();
}

void Database::listenToOthers(std::function<void(const QString& payload)> onChange)
{
    if (m_engine != Engine::Server)
        return;
    QSqlDriver* driver = m_db.driver();
    m_listening = true;
    // Kept for passOnOthersWords, which delivers the words the driver's signal does not. It has to
    // be copied before the parameter is moved into the lambda below.
    m_onOthersChange = onChange;
    if (!driver->subscribeToNotification(kChangesChannel))
        throw DbError(QCoreApplication::translate("Database", "The database %1 cannot pass on the other desks' changes: "
                                     "%2").arg(m_path, driver->lastError().text()));
    // The driver is both sender and context, so this connection lasts as long as the driver object
    // and survives a close and reopen. That is why reconnectIfLost only subscribes again.
    QObject::connect(driver, &QSqlDriver::notification, driver,
                     [onChange = std::move(onChange)](const QString& name,
                                                      QSqlDriver::NotificationSource source,
                                                      const QVariant& payload) {
                         if (name == kChangesChannel && source == QSqlDriver::OtherSource)
                             onChange(payload.toString());
                     });
}

// Sorts a driver error by what the user can do about it. Cases with a type of their own are thrown
// from in here, and only the remaining ones come back as a DbError, so code after a call must not
// count on being reached.
DbError Database::failure(const QSqlError& error, const QString& sql)
{
    if (m_engine == Engine::Server) {
        // SQLSTATE 40001 serialization failure, 40P01 deadlock detected.
        const QString state = error.nativeErrorCode();
        if (state == u"40001" || state == u"40P01")
            throw ConflictError(QCoreApplication::translate("Database", "Another workstation was changing the same rows "
                                               "at the same moment. Nothing of this action was "
                                               "stored; please try it again."));
        // SQLSTATE 55P03 lock not available: the lock timeout ran out behind another desk.
        if (state == u"55P03")
            throw RowsHeldError(QCoreApplication::translate("Database", "Another workstation is holding the same rows. "
                                               "Nothing of this action was stored; please try "
                                               "it again."));
        // SQLSTATE 23505 unique violation: another desk stored the key first.
        if (state == u"23505")
            throw DuplicateKeyError(QCoreApplication::translate("Database", "Database error: %1 (%2)")
                                        .arg(error.text(), sql));
        // A broken connection often brings no SQLSTATE, so the error's type, the driver's state
        // and the message text are asked as well. For example, "server closed the connection
        // unexpectedly" contains the first entry.
        static const char* const gone[] = {"server closed the connection", "no connection to the server",
                                           "terminating connection", "could not receive data",
                                           "could not send data", "connection not open",
                                           "connection to server"};
        bool lost = error.type() == QSqlError::ConnectionError || !m_db.isOpen();
        for (const char* words : gone)
            lost = lost || error.text().contains(QLatin1String(words), Qt::CaseInsensitive);
        if (lost) {
            // Only noted here: the reopening is left to the next reconnectIfLost, because the work
            // under way has already failed with its connection.
            m_lost = true;
            throw ConnectionLostError(QCoreApplication::translate("Database", "The connection to the database %1 was lost (%2). "
                                          "Nothing of it was stored; try again once the server "
                                          "is back.")
                               .arg(m_path, error.text().trimmed()));
        }
    }
    return DbError(QCoreApplication::translate("Database", "Database error: %1 (%2)").arg(error.text(), sql));
}

// Does nothing unless failure() has marked the connection as lost. If the server is still away it
// throws and leaves the mark set, so the next call tries again.
void Database::reconnectIfLost()
{
    if (!m_lost)
        return;
    // Statements prepared on the broken connection go with it.
    for (QSqlQuery* q : std::as_const(m_statements))
        delete q;
    // The pointers were just deleted and must not be found again; statements are then prepared
    // anew on the new connection.
    m_statements.clear();
    m_serverStatements.reset();
    m_db.close();
    if (const QString why = connectToServer(); !why.isEmpty())
        throw DbError(QCoreApplication::translate("Database", "The database %1 cannot be reached: %2. Nothing was "
                                     "stored; try again once the server is back.")
                          .arg(m_path, why));
    // Subscriptions belong to a server session, so the new one has to ask for the channel again.
    // Words sent while the connection was down are not delivered later.
    m_lost = false;
    if (m_listening)
        m_db.driver()->subscribeToNotification(kChangesChannel);
}
