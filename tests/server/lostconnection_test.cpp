#include <gtest/gtest.h>

#include <QSqlQuery>

#include "data/database.h"
#include "data/dberror.h"
#include "data/transaction.h"
#include "tests/support/testdb.h"
#include "tests/support/testserver.h"

namespace {

// Ends every connection of the program to the scratch database, as a restarted server or a
// broken network would.
void dropConnections(const ScratchServerDatabase& hall)
{
    ScratchServerDatabase::execOn(QStringLiteral("postgres"),
                                  QStringLiteral("SELECT pg_terminate_backend(pid) FROM "
                                                 "pg_stat_activity WHERE datname = '%1' AND "
                                                 "pid <> pg_backend_pid()")
                                      .arg(hall.config().database));
}

int tills(Database& db)
{
    QSqlQuery q = db.read(QStringLiteral("SELECT count(*) FROM tblTill"));
    return q.next() ? q.value(0).toInt() : -1;
}

} // namespace

// A lost connection fails the action under way with a message and stores nothing of it; the
// next action finds the server again.
TEST(LostConnection, TheActionUnderWayFailsWholeAndTheNextOneCarriesOn)
{
    REQUIRE_TEST_SERVER();
    ScratchServerDatabase hall;
    auto db = Database::createOnServer(hall.config(), [](Database& d) {
        d.write(QStringLiteral("INSERT INTO tblSettings (currentTill) VALUES ('-1')"));
    });
    db->write(QStringLiteral("INSERT INTO tblTill (empid) VALUES ('1')"));

    // Lost in the middle of a transaction: nothing of it lands.
    try {
        Transaction t(*db);
        db->write(QStringLiteral("INSERT INTO tblTill (empid) VALUES ('2')"));
        dropConnections(hall);
        db->write(QStringLiteral("INSERT INTO tblTill (empid) VALUES ('3')"));
        t.commit();
        ADD_FAILURE() << "the lost connection went unnoticed";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.text().contains(QLatin1String("connection to the database")))
            << e.text().toStdString();
        EXPECT_TRUE(e.text().contains(QLatin1String("Nothing of it was stored")));
    }
    EXPECT_EQ(tills(*db), 1);
    db->write(QStringLiteral("INSERT INTO tblTill (empid) VALUES ('4')"));
    EXPECT_EQ(tills(*db), 2);

    // Lost between two actions: the next one reconnects by itself.
    dropConnections(hall);
    EXPECT_EQ(tills(*db), 2);
    // Statements prepared on the old connection are prepared again.
    db->write(QStringLiteral("INSERT INTO tblTill (empid) VALUES ('5')"));
    EXPECT_EQ(tills(*db), 3);
}
