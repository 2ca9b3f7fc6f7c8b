/*
 * Creates and drops scratch databases on the server named in the environment, and runs single SQL
 * statements there. Each statement goes through withServer(), which opens a short-lived connection
 * under a new name and closes it again. CREATE and DROP run from the postgres database, since the
 * scratch one does not exist yet at first and PostgreSQL refuses to drop the database a session is
 * connected to. Failures come out as DbError, except in the destructor.
 */
#include "tests/support/testserver.h"

#include <atomic>

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include "data/dberror.h"

namespace {

// Runs fn on a connection of its own to database name of the test server.
template <typename Fn>
void withServer(const QString& name, Fn fn)
{
    // Qt keeps connections by name for the whole process, and adding a name in use replaces the
    // older connection. The atomic counter keeps names apart across threads too.
    static std::atomic<int> counter{0};
    const QString connection = QStringLiteral("testserver-%1").arg(++counter);
    // testServer() is empty when the variable is unset or blank, so a server must be configured
    // before anything here is called.
    const ServerConfig server = *testServer();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connection);
        db.setHostName(server.host);
        db.setPort(server.port);
        db.setUserName(server.user);
        db.setDatabaseName(name);
        if (!db.open())
            throw DbError(QStringLiteral("test server: %1").arg(db.lastError().text()));
        fn(db);
        db.close();
    }
    // Stands outside the block because Qt wants no QSqlDatabase handle left on a connection when
    // it is removed.
    QSqlDatabase::removeDatabase(connection);
}

void run(QSqlDatabase& db, const QString& sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql))
        throw DbError(QStringLiteral("test server: %1 (%2)").arg(q.lastError().text(), sql));
}

} // namespace

std::optional<ServerConfig> testServer()
{
    const QString words = qEnvironmentVariable("TAVORO_TEST_SERVER").trimmed();
    if (words.isEmpty())
        return std::nullopt;
    QString problem;
    // The postgres database named here is only a starting point; ScratchServerDatabase puts its
    // own name into its copy.
    auto config = ServerConfig::fromWords(words + QStringLiteral(" dbname=postgres"), &problem);
    if (!config)
        throw DbError(QStringLiteral("TAVORO_TEST_SERVER: %1").arg(problem));
    return config;
}

bool testsRunOnServer()
{
    return qEnvironmentVariable("TAVORO_TEST_ENGINE") == u"server";
}

ScratchServerDatabase::ScratchServerDatabase(const QString& collation)
{
    static std::atomic<int> counter{0};
    m_config = *testServer();
    // The process ID keeps test processes running side by side apart, the counter the databases
    // within one: process 4711 names its second tavoro_t4711_2.
    m_config.database = QStringLiteral("tavoro_t%1_%2")
                            .arg(QCoreApplication::applicationPid())
                            .arg(++counter);
    withServer(QStringLiteral("postgres"), [&](QSqlDatabase& db) {
        // PostgreSQL accepts an encoding or collation that differs from the template's only with
        // template0.
        run(db, QStringLiteral("CREATE DATABASE %1 TEMPLATE template0 ENCODING 'UTF8' "
                               "LC_COLLATE '%2' LC_CTYPE '%2'")
                    .arg(m_config.database, collation));
    });
}

ScratchServerDatabase::~ScratchServerDatabase()
{
    // Destructors are noexcept by default, so an escaping DbError would end the whole test run.
    try {
        withServer(QStringLiteral("postgres"), [&](QSqlDatabase& db) {
            // FORCE ends sessions still connected to the database, which would otherwise make the
            // DROP fail.
            run(db, QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)")
                        .arg(m_config.database));
        });
    } catch (const DbError&) {
        // The cluster is thrown away after the run anyway.
    }
}

void ScratchServerDatabase::exec(const QString& sql) const
{
    withServer(m_config.database, [&](QSqlDatabase& db) { run(db, sql); });
}

void ScratchServerDatabase::execOn(const QString& database, const QString& sql)
{
    withServer(database, [&](QSqlDatabase& db) { run(db, sql); });
}
