#pragma once

#include <functional>
#include <memory>

#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

#include "data/dberror.h"

// The one tavoro.mdb file: an SQLite 3 database in WAL mode with synchronous=FULL, held
// under an exclusive lock for as long as the program runs, so a second copy of the program
// is refused. A file that cannot be read, is not a database or lacks the tables is reported
// and never changed.
class Database
{
public:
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

    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    QString path() const { return m_path; }

    // Runs a read with bound values and returns the query positioned before the first row.
    QSqlQuery read(const QString& sql, const QVariantList& values = {});
    // Runs one writing statement with bound values; returns the rows changed.
    int write(const QString& sql, const QVariantList& values = {});
    qint64 lastInsertRowId();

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
    QSqlDatabase m_db;
    QHash<QString, QSqlQuery*> m_statements;
    int m_depth = 0;
    int m_failAt = 0;
    int m_writes = 0;
};
