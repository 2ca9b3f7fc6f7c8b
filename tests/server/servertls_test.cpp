#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>

#include "data/database.h"
#include "data/dberror.h"
#include "data/serverconfig.h"
#include "tests/support/testserver.h"

namespace {

const QString kClusterScript = QStringLiteral(TAVORO_SOURCE_DIR "/tests/server/testcluster.sh");

// Runs the cluster script, killing it when it does not end in time; its output, or empty
// with why set.
QString runClusterScript(const QStringList& arguments, QString* why)
{
    QProcess script;
    script.start(QStringLiteral("bash"), QStringList{kClusterScript} + arguments);
    if (!script.waitForFinished(90000)) {
        script.kill();
        script.waitForFinished(5000);
        *why = QStringLiteral("the cluster script did not finish within 90 s");
        return QString();
    }
    if (script.exitStatus() != QProcess::NormalExit || script.exitCode() != 0) {
        *why = QString::fromLocal8Bit(script.readAllStandardError());
        return QString();
    }
    return QString::fromLocal8Bit(script.readAllStandardOutput()).trimmed();
}

// A port nobody listens on at 127.0.0.2 just now.
quint16 freePort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress(QStringLiteral("127.0.0.2")), 0))
        return 0;
    return probe.serverPort();
}

// Whether the encryption the server itself sees on the program's own connection is on.
bool serverSeesTls(Database& db)
{
    QSqlQuery q = db.read(QStringLiteral("SELECT ssl FROM pg_stat_ssl WHERE pid = pg_backend_pid()"));
    return q.next() && q.value(0).toBool();
}

} // namespace

// A server of its own for each test, at an address the program takes for one across the
// network, with TLS on and a certificate made for it; the desk trusts that certificate
// through PGSSLROOTCERT, as a hall's desks would through ~/.postgresql/root.crt.
class ServerTls : public ::testing::Test
{
protected:
    void SetUp() override
    {
        REQUIRE_TEST_SERVER();
        // The folder itself, in the shared temporary folder: as root the cluster runs as the
        // postgres user, who could not walk into a private folder around it.
        ASSERT_TRUE(m_folder.isValid());
        m_dir = m_folder.path();
        QString why;
        for (int attempt = 0; attempt < 3 && m_words.isEmpty(); ++attempt) {
            const quint16 port = freePort();
            ASSERT_NE(port, 0) << "127.0.0.2 cannot be listened on";
            m_words = runClusterScript({QStringLiteral("start-tls"), m_dir,
                                        QString::number(port)},
                                       &why);
            m_port = port;
            if (m_words.isEmpty())
                runClusterScript({QStringLiteral("stop"), m_dir}, &why);
        }
        ASSERT_FALSE(m_words.isEmpty()) << why.toStdString();
        m_oldRootCert = qgetenv("PGSSLROOTCERT");
        trust(QStringLiteral("root.crt"));
    }

    void TearDown() override
    {
        if (m_words.isEmpty())
            return;
        if (m_oldRootCert.isNull())
            qunsetenv("PGSSLROOTCERT");
        else
            qputenv("PGSSLROOTCERT", m_oldRootCert);
        QString why;
        runClusterScript({QStringLiteral("stop"), m_dir}, &why);
    }

    void trust(const QString& certificate)
    {
        qputenv("PGSSLROOTCERT", QFile::encodeName(m_dir + u'/' + certificate));
    }

    // The connection words of the cluster, as a desk's TAVORO_SERVER would hold them.
    ServerConfig config(const QString& more = QString()) const
    {
        QString problem;
        auto c = ServerConfig::fromWords(m_words + QStringLiteral(" dbname=postgres ") + more,
                                         &problem);
        EXPECT_TRUE(c) << problem.toStdString();
        return c.value_or(ServerConfig{});
    }

    // Turns TLS off on the running cluster and waits until new sessions get none.
    void turnTlsOff() const
    {
        const QString name = QStringLiteral("tls-admin");
        {
            QSqlDatabase admin = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
            admin.setHostName(m_dir); // its socket: no TLS needed to reach it
            admin.setPort(m_port);
            admin.setUserName(QStringLiteral("tavoro"));
            admin.setDatabaseName(QStringLiteral("postgres"));
            admin.setConnectOptions(QStringLiteral("connect_timeout=10"));
            ASSERT_TRUE(admin.open()) << admin.lastError().text().toStdString();
            QSqlQuery q(admin);
            ASSERT_TRUE(q.exec(QStringLiteral("ALTER SYSTEM SET ssl = off")));
            ASSERT_TRUE(q.exec(QStringLiteral("SELECT pg_reload_conf()")));
            admin.close();
        }
        QSqlDatabase::removeDatabase(name);
        // The postmaster rereads its configuration on its own time: a new session asks.
        const QDeadlineTimer deadline(60000);
        for (;;) {
            bool off = false;
            {
                QSqlDatabase probe = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
                probe.setHostName(m_dir);
                probe.setPort(m_port);
                probe.setUserName(QStringLiteral("tavoro"));
                probe.setDatabaseName(QStringLiteral("postgres"));
                probe.setConnectOptions(QStringLiteral("connect_timeout=10"));
                if (probe.open()) {
                    QSqlQuery q(probe);
                    off = q.exec(QStringLiteral("SHOW ssl")) && q.next()
                          && q.value(0).toString() == u"off";
                    probe.close();
                }
            }
            QSqlDatabase::removeDatabase(name);
            if (off)
                return;
            ASSERT_FALSE(deadline.hasExpired()) << "the cluster kept TLS on";
            QThread::msleep(50);
        }
    }

    QTemporaryDir m_folder;
    QString m_dir;
    QString m_words;
    int m_port = 0;
    QByteArray m_oldRootCert;
};

// A host across the network is reached only encrypted and only when its certificate is the
// one the desk trusts; the server itself confirms the session is encrypted, from creating the
// hall's tables to opening them again.
TEST_F(ServerTls, AServerAcrossTheNetworkIsReachedEncryptedAndVerified)
{
    const ServerConfig hall = config();
    EXPECT_TRUE(hall.tlsRequired);
    EXPECT_EQ(hall.sslMode, u"verify-full");

    auto created = Database::createOnServer(hall);
    ASSERT_NE(created, nullptr);
    EXPECT_TRUE(serverSeesTls(*created));
    created.reset();

    auto opened = Database::openServer(hall);
    ASSERT_NE(opened.db, nullptr) << opened.problem.toStdString();
    EXPECT_TRUE(serverSeesTls(*opened.db));
    opened.db.reset();

    // The same server with a certificate the desk does not trust: no connection at all.
    trust(QStringLiteral("stranger.crt"));
    const auto refused = Database::openServer(hall);
    EXPECT_EQ(refused.db, nullptr);
    EXPECT_EQ(refused.status, Database::OpenStatus::Unreadable);
    EXPECT_TRUE(refused.problem.contains(QLatin1String("cannot be reached")))
        << refused.problem.toStdString();
    EXPECT_TRUE(refused.problem.contains(QLatin1String("certificate verify failed")))
        << refused.problem.toStdString();
}

// A desk that must use TLS never settles for a session without it: not from a server that
// offers none, in any of the modes allowed for it, and not through a host list whose first
// entry is a local socket (where libpq never speaks TLS) ahead of the host across the network.
TEST_F(ServerTls, ASessionWithoutTlsIsRefusedWithTheReason)
{
    turnTlsOff();
    struct Case
    {
        const char* name;
        ServerConfig config;
        const char* reason;
    };
    const ServerConfig suiteServer = *testServer();
    ServerConfig socketFirst;
    {
        QString problem;
        auto c = ServerConfig::fromWords(
            QStringLiteral("host=%1,127.0.0.2 port=%2 user=%3 dbname=postgres")
                .arg(suiteServer.host)
                .arg(suiteServer.port)
                .arg(suiteServer.user.isEmpty() ? QStringLiteral("tavoro") : suiteServer.user),
            &problem);
        ASSERT_TRUE(c) << problem.toStdString();
        EXPECT_TRUE(c->tlsRequired);
        socketFirst = *c;
    }
    const Case cases[] = {
        {"verify-full by default", config(), "does not support SSL"},
        {"require", config(QStringLiteral("sslmode=require")), "does not support SSL"},
        {"a socket ahead of the host", socketFirst, "not encrypted with TLS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto opened = Database::openServer(c.config);
        EXPECT_EQ(opened.db, nullptr);
        EXPECT_EQ(opened.status, Database::OpenStatus::Unreadable);
        EXPECT_TRUE(opened.problem.contains(QLatin1String("cannot be reached")))
            << opened.problem.toStdString();
        EXPECT_TRUE(opened.problem.contains(QLatin1String(c.reason)))
            << opened.problem.toStdString();
        EXPECT_THROW(Database::createOnServer(c.config), DbError);
    }
}
