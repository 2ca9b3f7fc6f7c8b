#pragma once

#include <functional>
#include <memory>

#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

#include "data/dberror.h"

struct ServerConfig;

// The one tavoro.mdb file: an SQLite 3 database in WAL mode with synchronous=FULL, held
// under an exclusive lock for as long as the program runs, so a second copy of the program
// is refused. A file that cannot be read, is not a database or lacks the tables is reported
// and never changed.
//
// Or, where the workstation is configured for one (data/serverconfig.h), a database on a
// PostgreSQL server that several workstations share, with the same tables (serverdatabase.cpp).
// The rules speak the same SQL to both; what differs is translated in data/.
class Database
{
public:
    enum class Engine { File, Server };
    enum class OpenStatus { Ok, Missing, NotADatabase, Unreadable, WrongSchema, InUse,
                            UpgradeFailed };
    struct OpenResult
    {
        std::unique_ptr<Database> db;
        OpenStatus status = OpenStatus::Ok;
        QString problem; // for the message box; empty when Ok
    };

    static QString defaultFileName() { return QStringLiteral("tavoro.mdb"); }

    static OpenResult open(const QString& path);
    // Builds a new file at path from the schema, runs seed inside one transaction, and only
    // then moves the file into place: a failure leaves no file behind. Throws DbError.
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
    QSqlQuery read(const QString& sql, const QVariantList& values = {});
    // Runs one writing statement with bound values; returns the rows changed.
    int write(const QString& sql, const QVariantList& values = {});
    qint64 lastInsertRowId();
    // Runs one INSERT with bound values (a write, as write() counts them) and returns the row
    // id of the row it added.
    qint64 insertRow(const QString& sql, const QVariantList& values = {});

    bool inTransaction() const { return m_depth > 0; }

    // Test switch: the nth write from now (1 = the next one) fails with a DbError before it
    // reaches the file. 0 turns it off. writesSoFar() counts writes since the last arming.
    void failNthWrite(int n);
    int writesSoFar() const { return m_writes; }

    // Ends the session cleanly: checkpoints the log so tavoro.mdb alone holds everything.
    void close();

private:
    friend class Transaction;
    Database(QString path, QString connectionName);
    Database(const ServerConfig& config, QString connectionName);
    // The statement in the spelling of this database's engine.
    QString dialect(const QString& sql);
    QVariant bindable(const QVariant& value) const;
    static QString schemaProblemOnServer(QSqlDatabase& db);
    QString upgradeServerFrom(int version);
    QSqlQuery& prepared(const QString& sql);
    void execOrThrow(QSqlQuery& q, const QString& sql);
    void plain(const QString& sql);
    // Brings a file of an older schema version up to kSchemaVersion in one transaction, after
    // writing a copy of it beside it. Returns the message for the operator, empty on success.
    QString upgradeFrom(int version);
    void begin();
    void commit();
    void rollback();

    QString m_path;
    QString m_connection;
    Engine m_engine = Engine::File;
    QHash<QString, QString> m_serverSql;
    QSqlDatabase m_db;
    QHash<QString, QSqlQuery*> m_statements;
    int m_depth = 0;
    int m_failAt = 0;
    int m_writes = 0;
};
