#include "tests/support/oldfiles.h"

#include <QFile>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include "data/dberror.h"
#include "data/serverdialect.h"
#include "data/upgrades.h"

namespace {

QStringList statementsOf(const QString& sqlText)
{
    QStringList lines;
    for (const QString& line : sqlText.split(u'\n')) {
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

// Runs fn on a plain SQLite connection to path, closed and removed afterwards.
template <typename Fn>
void withConnection(const QString& path, Fn fn)
{
    const QString name = QStringLiteral("oldfiles-%1").arg(reinterpret_cast<quintptr>(&path));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (!db.open())
            throw DbError(db.lastError().text());
        fn(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

void run(QSqlDatabase& db, const QString& sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql))
        throw DbError(QStringLiteral("%1 (%2)").arg(q.lastError().text(), sql));
}

} // namespace

void createFileAtVersion(const QString& path, int version, const QStringList& seedSql)
{
    QFile frozen(QStringLiteral(TAVORO_SOURCE_DIR "/tests/support/schema_v1.sql"));
    if (!frozen.open(QIODevice::ReadOnly))
        throw DbError(QStringLiteral("the version-1 schema cannot be read"));
    const QString v1 = QString::fromUtf8(frozen.readAll());
    withConnection(path, [&](QSqlDatabase& db) {
        run(db, QStringLiteral("BEGIN"));
        for (const QString& s : statementsOf(v1))
            run(db, s);
        for (const SchemaUpgrade& step : schemaUpgrades()) {
            if (step.toVersion > version)
                break;
            for (const QString& s : step.statements)
                run(db, s);
            run(db, QStringLiteral("PRAGMA user_version = %1").arg(step.toVersion));
        }
        for (const QString& s : seedSql)
            run(db, s);
        run(db, QStringLiteral("COMMIT"));
    });
}

QStringList catalogOf(const QString& path)
{
    QStringList catalog;
    withConnection(path, [&](QSqlDatabase& db) {
        QSqlQuery q(db);
        q.exec(QStringLiteral("SELECT type, name, sql FROM sqlite_master "
                              "WHERE sql IS NOT NULL AND name NOT LIKE 'sqlite_%'"));
        while (q.next()) {
            QString sql = q.value(2).toString().simplified();
            // ALTER TABLE ADD COLUMN and a fresh CREATE differ only in blanks around ( , ).
            sql.replace(QRegularExpression(QStringLiteral("\\s*([(),])\\s*")),
                        QStringLiteral("\\1"));
            catalog << q.value(0).toString() + u' ' + q.value(1).toString() + u' ' + sql;
        }
    });
    catalog.sort();
    return catalog;
}

QStringList serverStatementsAtVersion(int version)
{
    QFile frozen(QStringLiteral(TAVORO_SOURCE_DIR "/tests/support/schema_v1.sql"));
    if (!frozen.open(QIODevice::ReadOnly))
        throw DbError(QStringLiteral("the version-1 schema cannot be read"));
    QStringList statements{QStringLiteral("CREATE EXTENSION IF NOT EXISTS citext")};
    statements << serverSchemaStatements(statementsOf(QString::fromUtf8(frozen.readAll())));
    for (const SchemaUpgrade& step : schemaUpgrades()) {
        if (step.toVersion > version)
            break;
        statements << (step.serverStatements.isEmpty() ? serverSchemaStatements(step.statements)
                                                       : step.serverStatements);
    }
    statements << QStringLiteral("CREATE TABLE %1 (version integer NOT NULL)")
                      .arg(QLatin1String(kServerVersionTable))
               << QStringLiteral("INSERT INTO %1 VALUES (%2)")
                      .arg(QLatin1String(kServerVersionTable))
                      .arg(version);
    return statements;
}
