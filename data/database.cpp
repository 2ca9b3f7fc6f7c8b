#include "data/database.h"

#include <atomic>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlRecord>

#include "data/columns.h"
#include "data/schema.h"
#include "data/serverdialect.h"
#include "data/transaction.h"
#include "data/upgrades.h"

namespace {

QString nextConnectionName()
{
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

// The statements of the schema file, comments removed.
QStringList schemaStatements()
{
    QStringList lines;
    for (const QString& line : QString::fromUtf8(schemaSql()).split(u'\n')) {
        if (!line.trimmed().startsWith(QLatin1String("--")))
            lines << line;
    }
    QStringList statements;
    for (const QString& s : lines.join(u'\n').split(u';')) {
        if (!s.trimmed().isEmpty())
            statements << s.trimmed();
    }
    return statements;
}

// What is wrong with the tables of an opened file, or empty when they are as expected.
QString schemaProblem(QSqlDatabase& db)
{
    QSqlQuery version(db);
    if (!version.exec(QStringLiteral("PRAGMA user_version")) || !version.next())
        return QStringLiteral("its schema version cannot be read");
    const int v = version.value(0).toInt();
    if (v > kSchemaVersion)
        return QStringLiteral("it was written by a newer version of Tavoro (schema version %1; "
                              "this program reads up to version %2)")
            .arg(v)
            .arg(kSchemaVersion);
    if (v != kSchemaVersion)
        return QStringLiteral("it has schema version %1, this program reads version %2")
            .arg(v)
            .arg(kSchemaVersion);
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
            if (i >= present.size() || present[i] != expected[i].name.toLower())
                return QStringLiteral("the table %1 lacks the column %2")
                    .arg(table, expected[i].name);
        }
    }
    return QString();
}

int userVersion(QSqlDatabase& db)
{
    QSqlQuery version(db);
    if (!version.exec(QStringLiteral("PRAGMA user_version")) || !version.next())
        return -1;
    return version.value(0).toInt();
}

} // namespace

QVariant Database::bindable(const QVariant& value) const
{
    // Yes/no columns hold 0 or 1 on both engines; the server's driver would send a bool as
    // TRUE/FALSE, which an integer column refuses.
    if (m_engine == Engine::Server && value.typeId() == QMetaType::Bool)
        return value.toBool() ? 1 : 0;
    return value;
}

Database::Database(QString path, QString connectionName)
    : m_path(std::move(path)), m_connection(std::move(connectionName))
{
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    m_db.setDatabaseName(m_path);
    m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
}

Database::~Database()
{
    close();
}

void Database::close()
{
    if (!m_db.isValid())
        return;
    while (m_depth > 0)
        rollback();
    for (QSqlQuery* q : std::as_const(m_statements))
        delete q;
    m_statements.clear();
    if (m_db.isOpen()) {
        if (m_engine == Engine::File) {
            QSqlQuery q(m_db);
            q.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        }
        m_db.close();
    }
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connection);
}

Database::OpenResult Database::open(const QString& path)
{
    OpenResult result;
    const QFileInfo info(path);
    if (!info.exists()) {
        result.status = OpenStatus::Missing;
        result.problem = QStringLiteral("The file %1 does not exist.").arg(path);
        return result;
    }
    if (!info.isFile() || !info.isReadable()) {
        result.status = OpenStatus::Unreadable;
        result.problem = QStringLiteral("The file %1 cannot be read.").arg(path);
        return result;
    }

    std::unique_ptr<Database> db(new Database(path, nextConnectionName()));
    if (!db->m_db.open()) {
        result.status = OpenStatus::Unreadable;
        result.problem = QStringLiteral("The file %1 cannot be opened: %2")
                             .arg(path, db->m_db.lastError().text());
        return result;
    }
    {
        QSqlQuery probe(db->m_db);
        if (!probe.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))) {
            const QSqlError e = probe.lastError();
            if (mentions(e, "locked") || mentions(e, "busy")) {
                result.status = OpenStatus::InUse;
                result.problem = QStringLiteral(
                    "The file %1 is in use by another copy of the program.").arg(path);
            } else if (mentions(e, "not a database") || mentions(e, "malformed")) {
                result.status = OpenStatus::NotADatabase;
                result.problem = QStringLiteral("The file %1 is not a Tavoro database.").arg(path);
            } else {
                result.status = OpenStatus::Unreadable;
                result.problem = QStringLiteral("The file %1 cannot be read: %2")
                                     .arg(path, e.text());
            }
            return result;
        }
    }
    if (const int v = userVersion(db->m_db); v >= 1 && v < kSchemaVersion) {
        if (const QString problem = db->upgradeFrom(v); !problem.isEmpty()) {
            result.status = OpenStatus::UpgradeFailed;
            result.problem = problem;
            return result;
        }
    }
    if (const QString problem = schemaProblem(db->m_db); !problem.isEmpty()) {
        result.status = OpenStatus::WrongSchema;
        result.problem = QStringLiteral("The file %1 is not a Tavoro database: %2.")
                             .arg(path, problem);
        return result;
    }
    try {
        db->plain(QStringLiteral("PRAGMA locking_mode=EXCLUSIVE"));
        db->plain(QStringLiteral("PRAGMA journal_mode=WAL"));
        db->plain(QStringLiteral("PRAGMA synchronous=FULL"));
        // Take the exclusive lock now and keep it: a second copy is refused at once.
        db->plain(QStringLiteral("BEGIN EXCLUSIVE"));
        db->plain(QStringLiteral("COMMIT"));
    } catch (const DbError& e) {
        result.status = OpenStatus::InUse;
        result.problem = QStringLiteral("The file %1 is in use by another copy of the program.")
                             .arg(path);
        return result;
    }
    result.db = std::move(db);
    return result;
}

std::unique_ptr<Database> Database::create(const QString& path,
                                           const std::function<void(Database&)>& seed)
{
    const QString building = path + QStringLiteral(".new");
    QFile::remove(building);
    {
        Database db(building, nextConnectionName());
        if (!db.m_db.open())
            throw DbError(QStringLiteral("The file %1 cannot be created: %2")
                              .arg(building, db.m_db.lastError().text()));
        try {
            Transaction t(db);
            for (const QString& statement : schemaStatements())
                db.plain(statement);
            if (seed)
                seed(db);
            t.commit();
        } catch (...) {
            db.close();
            QFile::remove(building);
            throw;
        }
        db.close();
    }
    if (QFile::exists(path) || !QFile::rename(building, path)) {
        QFile::remove(building);
        throw DbError(QStringLiteral("The file %1 cannot be created.").arg(path));
    }
    OpenResult opened = open(path);
    if (!opened.db)
        throw DbError(opened.problem);
    return std::move(opened.db);
}

QString Database::upgradeFrom(int version)
{
    // A copy of the file as it was comes first, so the owner keeps the old version whatever
    // the upgrade does.
    const QFileInfo info(m_path);
    const QString copy = info.dir().filePath(QStringLiteral("tavoro-v%1.mdb").arg(version));
    if (!QFile::exists(copy)) {
        QSqlQuery vacuum(m_db);
        vacuum.prepare(QStringLiteral("VACUUM INTO ?"));
        vacuum.addBindValue(copy);
        if (!vacuum.exec())
            return QStringLiteral("The file %1 could not be upgraded: its copy %2 could not be "
                                  "written (%3). The file is left as it was.")
                .arg(m_path, copy, vacuum.lastError().text());
    }
    try {
        Transaction t(*this);
        for (const SchemaUpgrade& step : schemaUpgrades()) {
            if (step.toVersion <= version)
                continue;
            for (const QString& statement : step.statements)
                plain(statement);
        }
        plain(QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion));
        t.commit();
    } catch (const DbError& e) {
        return QStringLiteral("The file %1 could not be upgraded from version %2 (%3). The file "
                              "is left as it was; a copy of it is %4.")
            .arg(m_path)
            .arg(version)
            .arg(e.text(), copy);
    }
    return QString();
}

QSqlQuery& Database::prepared(const QString& sql)
{
    auto it = m_statements.find(sql);
    if (it != m_statements.end())
        return **it;
    auto* q = new QSqlQuery(m_db);
    if (!q->prepare(dialect(sql))) {
        const QString error = q->lastError().text();
        delete q;
        throw DbError(QStringLiteral("Database error: %1 (%2)").arg(error, sql));
    }
    m_statements.insert(sql, q);
    return *q;
}

void Database::execOrThrow(QSqlQuery& q, const QString& sql)
{
    if (!q.exec()) {
        const QString error = q.lastError().text();
        q.finish();
        throw DbError(QStringLiteral("Database error: %1 (%2)").arg(error, sql));
    }
}

QString Database::dialect(const QString& sql)
{
    if (m_engine == Engine::File)
        return sql;
    auto it = m_serverSql.constFind(sql);
    if (it == m_serverSql.cend())
        it = m_serverSql.insert(sql, serverStatement(sql));
    return it.value();
}

void Database::plain(const QString& sql)
{
    QSqlQuery q(m_db);
    if (!q.exec(dialect(sql)))
        throw DbError(QStringLiteral("Database error: %1 (%2)").arg(q.lastError().text(), sql));
}

QSqlQuery Database::read(const QString& sql, const QVariantList& values)
{
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    if (!q.prepare(dialect(sql)))
        throw DbError(QStringLiteral("Database error: %1 (%2)").arg(q.lastError().text(), sql));
    for (const QVariant& v : values)
        q.addBindValue(bindable(v));
    execOrThrow(q, sql);
    return q;
}

int Database::write(const QString& sql, const QVariantList& values)
{
    ++m_writes;
    if (m_failAt > 0 && m_writes == m_failAt) {
        m_failAt = 0;
        throw DbError(QStringLiteral("Database error: injected failure (%1)").arg(sql));
    }
    if (m_engine == Engine::Server && values.isEmpty() && !preparable(sql)) {
        // The server prepares only queries and row changes; a schema change runs as it is.
        plain(sql);
        return 0;
    }
    QSqlQuery& q = prepared(sql);
    for (int i = 0; i < values.size(); ++i)
        q.bindValue(i, bindable(values[i]));
    execOrThrow(q, sql);
    const int changed = q.numRowsAffected();
    q.finish();
    return changed;
}

qint64 Database::insertRow(const QString& sql, const QVariantList& values)
{
    ++m_writes;
    if (m_failAt > 0 && m_writes == m_failAt) {
        m_failAt = 0;
        throw DbError(QStringLiteral("Database error: injected failure (%1)").arg(sql));
    }
    // Both engines return the new row's id from the statement itself.
    const QString returning = sql + QStringLiteral(" RETURNING rowid");
    QSqlQuery& q = prepared(returning);
    for (int i = 0; i < values.size(); ++i)
        q.bindValue(i, bindable(values[i]));
    execOrThrow(q, returning);
    if (!q.next()) {
        q.finish();
        throw DbError(QStringLiteral("Database error: no row added (%1)").arg(sql));
    }
    const qint64 id = q.value(0).toLongLong();
    q.finish();
    return id;
}

qint64 Database::lastInsertRowId()
{
    QSqlQuery q(m_db);
    // On the server, the auto-number last drawn in this session.
    if (!q.exec(m_engine == Engine::File ? QStringLiteral("SELECT last_insert_rowid()")
                                         : QStringLiteral("SELECT lastval()"))
        || !q.next())
        throw DbError(QStringLiteral("Database error: %1").arg(q.lastError().text()));
    return q.value(0).toLongLong();
}

void Database::failNthWrite(int n)
{
    m_failAt = n;
    m_writes = 0;
}

void Database::begin()
{
    if (m_depth == 0)
        plain(m_engine == Engine::File ? QStringLiteral("BEGIN IMMEDIATE")
                                       : QStringLiteral("BEGIN"));
    else
        plain(QStringLiteral("SAVEPOINT sp%1").arg(m_depth));
    ++m_depth;
}

void Database::commit()
{
    if (m_depth == 1)
        plain(QStringLiteral("COMMIT"));
    else
        plain(QStringLiteral("RELEASE sp%1").arg(m_depth - 1));
    --m_depth;
}

void Database::rollback()
{
    --m_depth;
    QSqlQuery q(m_db);
    if (m_depth == 0) {
        q.exec(QStringLiteral("ROLLBACK"));
    } else {
        q.exec(QStringLiteral("ROLLBACK TO sp%1").arg(m_depth));
        q.exec(QStringLiteral("RELEASE sp%1").arg(m_depth));
    }
}

Transaction::Transaction(Database& db) : m_db(db)
{
    m_db.begin();
}

Transaction::~Transaction()
{
    if (!m_done)
        m_db.rollback();
}

void Transaction::commit()
{
    if (m_done)
        return;
    m_db.commit();
    m_done = true;
}
