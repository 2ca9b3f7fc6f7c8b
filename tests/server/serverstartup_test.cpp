/*
 * Follows a desk's start from TAVORO_SERVER through openConfiguredDatabase to an open database or
 * none. A callback stands in for the set-up questions and ScriptedDialogs records the messages, so
 * the tests can tell whether the user was asked, told something or left alone. The first test
 * needs a live server and starts three times on one scratch database; the second is refused on its
 * words alone.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "app/firststart.h"
#include "app/startup.h"
#include "core/settings.h"
#include "data/database.h"
#include "data/recordset.h"
#include "tests/support/testserver.h"
#include "tests/support/testservices.h"

namespace {

// Amounts are text, as a user would type them; the first test checks that $150.00 arrives in the
// till as 150 whole units.
FirstStartAnswers answers()
{
    FirstStartAnswers a;
    a.businessName = QStringLiteral("Corner Pocket");
    a.tillNumber = QStringLiteral("1");
    a.startingCash = QStringLiteral("$150.00");
    a.employeeId = QStringLiteral("boss");
    a.firstName = QStringLiteral("Pat");
    a.lastName = QStringLiteral("Owner");
    a.password = a.passwordAgain = QStringLiteral("s3cret");
    a.starterTables = 4;
    a.hourlyRate = QStringLiteral("8.00");
    return a;
}

const QSizeF kFloor(24000, 11000);

// The words TAVORO_SERVER would hold for a scratch database.
QByteArray wordsFor(const ServerConfig& c)
{
    // The last arg call fills %3 and %4 in one pass, so a user name that holds %4 is not itself
    // replaced.
    return QStringLiteral("host=%1 port=%2 user=%3 dbname=%4")
        .arg(c.host)
        .arg(c.port)
        .arg(c.user, c.database)
        .toLocal8Bit();
}

// Keeps the variable set for the life of the object; the destructor removes it and does not bring
// back an earlier value.
struct ServerVariable
{
    explicit ServerVariable(const QByteArray& words) { qputenv("TAVORO_SERVER", words); }
    ~ServerVariable() { qunsetenv("TAVORO_SERVER"); }
};

} // namespace

// The first desk on an empty server database asks the set-up questions and builds the hall
// there; the next start finds it. Cancelling leaves the database empty.
TEST(ServerStartup, TheFirstStartOnAnEmptyDatabaseSetsItUp)
{
    REQUIRE_TEST_SERVER();
    ScratchServerDatabase scratch;
    const ServerVariable variable(wordsFor(scratch.config()));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("tavoro.mdb"));
    ScriptedDialogs dialogs;

    // An empty optional from the callback is the user cancelling.
    EXPECT_EQ(openConfiguredDatabase(
                  file, dialogs, [] { return std::optional<FirstStartAnswers>(); }, kFloor),
              nullptr);
    EXPECT_EQ(Database::openServer(scratch.config()).status, Database::OpenStatus::Missing);

    int asked = 0;
    const auto ask = [&]() -> std::optional<FirstStartAnswers> {
        ++asked;
        return answers();
    };
    auto db = openConfiguredDatabase(file, dialogs, ask, kFloor);
    ASSERT_NE(db, nullptr);
    EXPECT_EQ(db->engine(), Database::Engine::Server);
    // Closes the first connection so that the next call is a start of its own; asked staying at 1
    // proves it found the hall already built.
    db.reset();
    db = openConfiguredDatabase(file, dialogs, ask, kFloor);
    ASSERT_NE(db, nullptr);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(dialogs.count(), 0);
    EXPECT_FALSE(QFile::exists(file)) << "the server mode makes no file";

    Globals g;
    loadSettings(*db, g);
    EXPECT_EQ(g.businessName, u"Corner Pocket");
    // Four tables come from starterTables in the answers.
    EXPECT_EQ(RecordSet::onTable(*db, QStringLiteral("tblPoolTable")).recordCount(), 4);
    auto till = RecordSet::onTable(*db, QStringLiteral("tblTill"));
    EXPECT_EQ(till[QStringLiteral("startingCash")].toCurrency(), Currency::fromWhole(150));
}

TEST(ServerStartup, AConfigurationThatCannotBeUsedIsShownAndNothingOpens)
{
    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    // A host across the network with sslmode=disable is refused while the words are read, so this
    // test needs no server.
    const ServerVariable variable("host=hall-server dbname=tavoro sslmode=disable");
    bool asked = false;
    EXPECT_EQ(openConfiguredDatabase(
                  dir.filePath(QStringLiteral("tavoro.mdb")), dialogs,
                  [&] {
                      asked = true;
                      return std::optional<FirstStartAnswers>();
                  },
                  kFloor),
              nullptr);
    // A refused configuration must not pass for a first start, which would ask the set-up
    // questions.
    EXPECT_FALSE(asked);
    ASSERT_EQ(dialogs.count(), 1);
    EXPECT_EQ(dialogs.last().kind, MessageKind::Critical);
    EXPECT_TRUE(dialogs.lastMessageText().contains(QLatin1String("TLS mode")));
}
