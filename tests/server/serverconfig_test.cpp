/*
 * Checks how a server configuration is put together from connection words, libpq's environment
 * variables, TAVORO_SERVER and the settings file, and when it is refused with a reason. Two tables
 * of cases feed ServerConfig::fromWords(), one varying the words and one the environment; a
 * further test walks ServerConfig::configured() through its sources in order of precedence.
 * Another opens a real scratch database to show that the TLS requirement is enforced on the live
 * connection. Environment variables are shared by the whole process, so the tests that change them
 * save the old values first and put them back at the end.
 */
#include <gtest/gtest.h>

#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "data/database.h"
#include "data/serverconfig.h"
#include "tests/support/testserver.h"

namespace {

// One line of connection words with either the refusal it must meet or the configuration it must
// give. In a refused row the fields after problemPart are fillers that are not compared.
struct WordsCase
{
    const char* words;
    const char* problemPart; // empty: accepted
    const char* host;
    int port;
    const char* database;
    const char* user;
    const char* sslMode;
};

// Rows without a port expect 5432. An empty sslMode in an accepted row means that TLS is not
// required, which holds here for sockets, localhost, ::1 and words that name no host.
const WordsCase kWords[] = {
    {"host=/run/pg dbname=tavoro", "", "/run/pg", 5432, "tavoro", "", ""},
    {"host=localhost port=5433 dbname=hall user=desk1", "", "localhost", 5433, "hall", "desk1", ""},
    {"dbname=hall", "", "", 5432, "hall", "", ""},
    // A host across the network gets full verification unless told otherwise, and never less
    // than an encrypted connection.
    {"host=hall-server dbname=hall", "", "hall-server", 5432, "hall", "", "verify-full"},
    {"host=hall-server dbname=hall sslmode=require", "", "hall-server", 5432, "hall", "",
     "require"},
    {"host=hall-server dbname=hall sslmode=prefer", "must be require", "", 0, "", "", ""},
    {"host=10.0.0.5 dbname=hall sslmode=disable", "must be require", "", 0, "", "", ""},
    {"host=hall-server dbname=hall sslmode=sometimes", "is not one of", "", 0, "", "", ""},
    {"dbname=hall password=secret", "must not hold a password", "", 0, "", "", ""},
    {"dbname=hall port=http", "port must be", "", 0, "", "", ""},
    {"dbname=hall options=-cwork_mem=1GB", "is not known", "", 0, "", "", ""},
    {"host=/run/pg", "names no database", "", 0, "", "", ""},
    {"dbname", "key=value", "", 0, "", "", ""},
    {"host='unclosed dbname=hall", "key=value", "", 0, "", "", ""},
    {"service=hall dbname=hall", "is not known", "", 0, "", "", ""},
    {"hostaddr=10.0.0.5 dbname=hall", "is not known", "", 0, "", "", ""},
    // A host list is read as libpq reads it: every host in it counts, not the first alone.
    {"host=/nonexistent,127.0.0.2 dbname=tavoro user=tavoro sslmode=disable",
     "127.0.0.2 is not on this computer", "", 0, "", "", ""},
    {"host=/nonexistent,127.0.0.2 dbname=tavoro", "", "/nonexistent,127.0.0.2", 5432, "tavoro",
     "", "verify-full"},
    {"host=/run/pg,localhost,::1 dbname=hall", "", "/run/pg,localhost,::1", 5432, "hall", "",
     ""},
    {"host=localhost,hall-server dbname=hall sslmode=allow", "hall-server is not on this",
     "", 0, "", "", ""},
    // Quoted values and the URI form, as every PostgreSQL tool takes them.
    {"host='hall-server' dbname='the hall' sslmode=verify-ca", "", "hall-server", 5432,
     "the hall", "", "verify-ca"},
    {"postgresql://bar@hall-server:6543/hall", "", "hall-server", 6543, "hall", "bar",
     "verify-full"},
};

} // namespace

TEST(ServerConfig, ConnectionWordsAreReadOrRefusedWithTheReason)
{
    // A PGHOST or PGSSLMODE set on the machine running the tests would count for rows that leave
    // the word out: "dbname=hall" would no longer give an empty host.
    const QByteArray oldHost = qgetenv("PGHOST");
    const QByteArray oldMode = qgetenv("PGSSLMODE");
    qunsetenv("PGHOST");
    qunsetenv("PGSSLMODE");
    for (const WordsCase& c : kWords) {
        SCOPED_TRACE(c.words);
        QString problem;
        const auto config = ServerConfig::fromWords(QString::fromLatin1(c.words), &problem);
        // A refused row must give no configuration and a reason containing the expected part;
        // matching a part leaves the rest of the wording free to change.
        if (*c.problemPart) {
            EXPECT_FALSE(config);
            EXPECT_TRUE(problem.contains(QLatin1String(c.problemPart))) << problem.toStdString();
            continue;
        }
        ASSERT_TRUE(config) << problem.toStdString();
        EXPECT_EQ(config->host, QLatin1String(c.host));
        EXPECT_EQ(config->port, c.port);
        EXPECT_EQ(config->database, QLatin1String(c.database));
        EXPECT_EQ(config->user, QLatin1String(c.user));
        EXPECT_EQ(config->sslMode, QLatin1String(c.sslMode));
        // The expected flag follows from the mode column: "verify-full" for hall-server means
        // required, the empty mode for /run/pg means not required.
        EXPECT_EQ(config->tlsRequired, *c.sslMode != 0);
    }
    // A null value means the variable was not set before. It was unset above, so then there is
    // nothing to put back.
    if (!oldHost.isNull())
        qputenv("PGHOST", oldHost);
    if (!oldMode.isNull())
        qputenv("PGSSLMODE", oldMode);
}

// What libpq takes from the environment for a word left out counts as if it were written.
TEST(ServerConfig, TheEnvironmentOfLibpqIsCheckedLikeTheWords)
{
    // The order must match the values array built for each case below, since both are walked with
    // the same index.
    const char* const names[] = {"PGHOST", "PGHOSTADDR", "PGSSLMODE"};
    QByteArray old[3];
    for (int i = 0; i < 3; ++i) {
        old[i] = qgetenv(names[i]);
        qunsetenv(names[i]);
    }
    const struct
    {
        const char* host;
        const char* hostaddr;
        const char* sslmode;
        const char* words;
        const char* problemPart; // empty: accepted
        const char* tlsMode;     // as stored; empty: none required
    } cases[] = {
        {"hall-server", "", "", "dbname=hall", "", "verify-full"},
        {"hall-server", "", "disable", "dbname=hall", "not disable (from PGSSLMODE", ""},
        {"hall-server", "", "verify-ca", "dbname=hall", "", "verify-ca"},
        {"/run/pg", "", "disable", "dbname=hall", "", ""},
        // An address goes over TCP whatever the host names.
        {"", "10.0.0.5", "", "host=/run/pg dbname=hall sslmode=disable",
         "10.0.0.5 is not on this computer", ""},
        {"", "127.0.0.1", "", "host=/run/pg dbname=hall", "", ""},
        // Given words win over the environment.
        {"hall-server", "", "", "host=/run/pg dbname=hall", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words);
        // Several cases share the words "dbname=hall", so the host is traced as well to tell them
        // apart in a failure.
        SCOPED_TRACE(c.host);
        const char* values[] = {c.host, c.hostaddr, c.sslmode};
        // All three variables are set or unset anew for each case, so nothing carries over: the
        // "disable" of the second case would otherwise still apply in the third.
        for (int i = 0; i < 3; ++i) {
            if (*values[i])
                qputenv(names[i], values[i]);
            else
                qunsetenv(names[i]);
        }
        QString problem;
        const auto config = ServerConfig::fromWords(QString::fromLatin1(c.words), &problem);
        if (*c.problemPart) {
            EXPECT_FALSE(config);
            EXPECT_TRUE(problem.contains(QLatin1String(c.problemPart))) << problem.toStdString();
            continue;
        }
        ASSERT_TRUE(config) << problem.toStdString();
        EXPECT_EQ(config->tlsRequired, *c.tlsMode != 0);
        // The mode is compared only where TLS is required; for the other accepted cases the flag
        // alone is checked.
        if (*c.tlsMode) {
            EXPECT_EQ(config->sslMode, QLatin1String(c.tlsMode));
        }
    }
    // Unlike in the test above, a variable that was not set before must be unset here, because the
    // last cases may have left a value in it.
    for (int i = 0; i < 3; ++i) {
        if (old[i].isNull())
            qunsetenv(names[i]);
        else
            qputenv(names[i], old[i]);
    }
}

// A server that is not on this computer is used only over TLS: a connection that turns out
// not to be encrypted is closed again and refused, whatever sslmode let it through.
TEST(ServerConfig, AConnectionThatMustBeEncryptedIsRefusedWithoutTls)
{
    REQUIRE_TEST_SERVER();
    ScratchServerDatabase hall;
    ServerConfig config = hall.config();
    // The flag is forced by hand because the scratch server is reached through a local socket.
    // libpq ignores sslmode on a socket, so "require" does not stop the connection, and the
    // refusal has to come from the check made once it is open.
    config.tlsRequired = true; // as for a host across the network; the test server's socket
                               // never speaks TLS
    config.sslMode = QStringLiteral("require");
    const auto opened = Database::openServer(config);
    EXPECT_EQ(opened.db, nullptr);
    EXPECT_EQ(opened.status, Database::OpenStatus::Unreadable);
    EXPECT_TRUE(opened.problem.contains(QLatin1String("not encrypted with TLS")))
        << opened.problem.toStdString();
    // openServer() reports the refusal in its result, while createOnServer() throws it; both paths
    // must refuse.
    EXPECT_THROW(Database::createOnServer(config), DbError);
}


// Nothing configured is the file; the environment wins over the settings file; the settings
// file is read from the user's configuration folder.
TEST(ServerConfig, EnvironmentFirstThenTheSettingsFileThenNothing)
{
    // Stands in for the user's configuration folder, so the settings written below stay out of the
    // real one and vanish with the test.
    QTemporaryDir home;
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    const QByteArray oldServer = qgetenv("TAVORO_SERVER");
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    qunsetenv("TAVORO_SERVER");
    // In test mode QStandardPaths ignores XDG_CONFIG_HOME and uses a folder of its own, so it has
    // to be off for the temporary folder to count.
    QStandardPaths::setTestModeEnabled(false);

    QString problem;
    // No configuration together with an empty problem means that nothing is set up. The last check
    // of this test gets no configuration either, but with a problem, which means that the settings
    // were refused.
    EXPECT_FALSE(ServerConfig::configured(&problem));
    EXPECT_TRUE(problem.isEmpty());

    {
        // The block ends the life of this QSettings before configured() runs; its destructor
        // writes pending values to the file.
        QSettings file(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("tavoro"),
                       QStringLiteral("tavoro"));
        EXPECT_TRUE(file.fileName().startsWith(home.path())) << file.fileName().toStdString();
        file.setValue(QStringLiteral("server/host"), QStringLiteral("hall-server"));
        file.setValue(QStringLiteral("server/port"), 6543);
        file.setValue(QStringLiteral("server/database"), QStringLiteral("hall"));
        file.setValue(QStringLiteral("server/user"), QStringLiteral("bar"));
        file.setValue(QStringLiteral("server/sslmode"), QStringLiteral("verify-ca"));
    }
    auto fromFile = ServerConfig::configured(&problem);
    ASSERT_TRUE(fromFile) << problem.toStdString();
    EXPECT_EQ(fromFile->host, u"hall-server");
    EXPECT_EQ(fromFile->port, 6543);
    EXPECT_EQ(fromFile->user, u"bar");
    EXPECT_EQ(fromFile->sslMode, u"verify-ca");

    // The settings file still names the database "hall", so reading "other" proves that the
    // environment won.
    qputenv("TAVORO_SERVER", "host=/run/pg dbname=other");
    auto fromEnvironment = ServerConfig::configured(&problem);
    ASSERT_TRUE(fromEnvironment);
    EXPECT_EQ(fromEnvironment->database, u"other");

    // With the variable gone the file counts again. It still holds the valid values from before,
    // so the password added below is the one thing that can turn it into a refusal.
    qunsetenv("TAVORO_SERVER");
    {
        QSettings file(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("tavoro"),
                       QStringLiteral("tavoro"));
        file.setValue(QStringLiteral("server/password"), QStringLiteral("secret"));
    }
    EXPECT_FALSE(ServerConfig::configured(&problem));
    EXPECT_TRUE(problem.contains(QLatin1String("must not hold a password")));

    if (oldConfig.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", oldConfig);
    if (!oldServer.isNull())
        qputenv("TAVORO_SERVER", oldServer);
}
