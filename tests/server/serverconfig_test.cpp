/*
 * Checks how connection words and stored settings become a ServerConfig or a refusal with a
 * reason. The first test runs a table of word strings through fromWords; the second takes
 * configured() through the environment variable and an INI file in a temporary home. A refusal is
 * an empty result plus a text in problem, of which the tests match only a fragment. The second
 * test changes variables of the whole process, so its steps build on each other and end by putting
 * the old values back.
 */
#include <gtest/gtest.h>

#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "data/serverconfig.h"

namespace {

// The fields from host on are compared only when problemPart is empty; in refused rows they are
// mere fillers.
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

// Rows that leave a word out show its default: port 5432 and an empty user. A socket path,
// localhost or no host at all expects an empty sslMode, while hall-server without one expects
// verify-full.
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
};

} // namespace

TEST(ServerConfig, ConnectionWordsAreReadOrRefusedWithTheReason)
{
    for (const WordsCase& c : kWords) {
        SCOPED_TRACE(c.words);
        QString problem;
        const auto config = ServerConfig::fromWords(QString::fromLatin1(c.words), &problem);
        if (*c.problemPart) {
            EXPECT_FALSE(config);
            EXPECT_TRUE(problem.contains(QLatin1String(c.problemPart))) << problem.toStdString();
            // A refused row has no config to look into, so the comparisons below must be skipped.
            continue;
        }
        ASSERT_TRUE(config) << problem.toStdString();
        EXPECT_EQ(config->host, QLatin1String(c.host));
        EXPECT_EQ(config->port, c.port);
        EXPECT_EQ(config->database, QLatin1String(c.database));
        EXPECT_EQ(config->user, QLatin1String(c.user));
        EXPECT_EQ(config->sslMode, QLatin1String(c.sslMode));
    }
}

// Nothing configured is the file; the environment wins over the settings file; the settings
// file is read from the user's configuration folder.
TEST(ServerConfig, EnvironmentFirstThenTheSettingsFileThenNothing)
{
    QTemporaryDir home;
    // qgetenv gives a null array for an unset variable and an empty one for a variable set to
    // nothing; the restore at the end relies on that difference.
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    const QByteArray oldServer = qgetenv("TAVORO_SERVER");
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    qunsetenv("TAVORO_SERVER");
    // Test mode would point the standard paths at Qt's own test folders instead of the temporary
    // home.
    QStandardPaths::setTestModeEnabled(false);

    QString problem;
    EXPECT_FALSE(ServerConfig::configured(&problem));
    // An empty problem beside an empty result means nothing is configured; a refused
    // configuration, as at the end of this test, comes with a text.
    EXPECT_TRUE(problem.isEmpty());

    {
        // The destructor writes pending values to disk, so this block must close before
        // configured() reads them.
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

    qputenv("TAVORO_SERVER", "host=/run/pg dbname=other");
    auto fromEnvironment = ServerConfig::configured(&problem);
    ASSERT_TRUE(fromEnvironment);
    // The settings file still says hall, so other can only come from the environment.
    EXPECT_EQ(fromEnvironment->database, u"other");

    // The variable wins over the file and would hide the password entry added next.
    qunsetenv("TAVORO_SERVER");
    {
        QSettings file(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("tavoro"),
                       QStringLiteral("tavoro"));
        file.setValue(QStringLiteral("server/password"), QStringLiteral("secret"));
    }
    EXPECT_FALSE(ServerConfig::configured(&problem));
    EXPECT_TRUE(problem.contains(QLatin1String("must not hold a password")));

    // Writing a null array back would leave the variable set but empty, so it is removed instead.
    if (oldConfig.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", oldConfig);
    if (!oldServer.isNull())
        qputenv("TAVORO_SERVER", oldServer);
}
