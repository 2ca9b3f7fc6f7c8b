#include <gtest/gtest.h>

#include <barrier>
#include <thread>

#include <QSqlQuery>

#include "data/database.h"
#include "data/dberror.h"
#include "data/retry.h"
#include "data/transaction.h"
#include "tests/support/qtprinters.h"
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

    // Lost as the commit is sent: the action is told it may or may not have been stored.
    try {
        Transaction t(*db);
        db->write(QStringLiteral("INSERT INTO tblTill (empid) VALUES ('6')"));
        dropConnections(hall);
        t.commit();
        ADD_FAILURE() << "the lost connection went unnoticed";
    } catch (const CommitUnknownError& e) {
        EXPECT_TRUE(e.text().contains(QLatin1String("may have been stored or not")))
            << e.text().toStdString();
    }
    EXPECT_EQ(tills(*db), 2);

    // Lost between two actions: the next one reconnects by itself.
    dropConnections(hall);
    EXPECT_EQ(tills(*db), 2);
    // Statements prepared on the old connection are prepared again.
    db->write(QStringLiteral("INSERT INTO tblTill (empid) VALUES ('5')"));
    EXPECT_EQ(tills(*db), 3);
}

// Two desks' transactions that cross on the same rows: the server gives one up, and that desk
// is told plainly that nothing was stored and it may try again; the other's lands whole.
TEST(DeskConflict, CrossingTransactionsLeaveOneWholeAndTellTheOtherToRetry)
{
    REQUIRE_TEST_SERVER();
    ScratchServerDatabase hall;
    Database::createOnServer(hall.config(), [](Database& d) {
        d.write(QStringLiteral("INSERT INTO tblSettings (currentTill) VALUES ('-1')"));
        d.write(QStringLiteral("INSERT INTO tblTill (empid) VALUES ('1')"));
        d.write(QStringLiteral("INSERT INTO tblTill (empid) VALUES ('2')"));
    }).reset();
    std::barrier<> sync(2);
    QStringList errors[2];
    bool conflicts[2] = {false, false};
    const auto desk = [&](int me) {
        auto opened = Database::openServer(hall.config());
        Database& db = *opened.db;
        const QString first = me == 0 ? QStringLiteral("1") : QStringLiteral("2");
        const QString second = me == 0 ? QStringLiteral("2") : QStringLiteral("1");
        try {
            Transaction t(db);
            db.write(QStringLiteral("UPDATE tblTill SET currentCash = currentCash + 100 "
                                    "WHERE empid = ?"), {first});
            sync.arrive_and_wait();
            db.write(QStringLiteral("UPDATE tblTill SET currentCash = currentCash + 100 "
                                    "WHERE empid = ?"), {second});
            t.commit();
        } catch (const ConflictError& e) {
            conflicts[me] = true;
            errors[me] << e.text();
        } catch (const DbError& e) {
            errors[me] << e.text();
        }
    };
    std::thread a(desk, 0);
    std::thread b(desk, 1);
    a.join();
    b.join();
    EXPECT_NE(conflicts[0], conflicts[1]) << errors[0].join(u' ').toStdString() << " / "
                                          << errors[1].join(u' ').toStdString();
    const QStringList& told = conflicts[0] ? errors[0] : errors[1];
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].contains(QLatin1String("Nothing of this action was stored")));
    auto check = Database::openServer(hall.config());
    QSqlQuery q = check.db->read(QStringLiteral("SELECT sum(currentCash) FROM tblTill"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toLongLong(), 200) << "the winner's two rows, nothing of the other's";
}

// The same crossing, each desk's action run through retryingConflicts: the one the server
// gives up runs again, after the other has landed, and both land whole.
TEST(DeskConflict, AnActionGivenUpRunsAgainAndLandsWhole)
{
    REQUIRE_TEST_SERVER();
    ScratchServerDatabase hall;
    Database::createOnServer(hall.config(), [](Database& d) {
        d.write(QStringLiteral("INSERT INTO tblSettings (currentTill) VALUES ('-1')"));
        d.write(QStringLiteral("INSERT INTO tblTill (empid) VALUES ('1')"));
        d.write(QStringLiteral("INSERT INTO tblTill (empid) VALUES ('2')"));
    }).reset();
    std::barrier<> sync(2);
    int runs[2] = {0, 0};
    QString errors[2];
    const auto desk = [&](int me) {
        auto opened = Database::openServer(hall.config());
        Database& db = *opened.db;
        const QString first = me == 0 ? QStringLiteral("1") : QStringLiteral("2");
        const QString second = me == 0 ? QStringLiteral("2") : QStringLiteral("1");
        try {
            retryingConflicts(db, [&] {
                Transaction t(db);
                db.write(QStringLiteral("UPDATE tblTill SET currentCash = currentCash + 100 "
                                        "WHERE empid = ?"), {first});
                if (++runs[me] == 1)
                    sync.arrive_and_wait(); // only the first runs cross
                db.write(QStringLiteral("UPDATE tblTill SET currentCash = currentCash + 100 "
                                        "WHERE empid = ?"), {second});
                t.commit();
            });
        } catch (const DbError& e) {
            errors[me] = e.text();
        }
    };
    std::thread a(desk, 0);
    std::thread b(desk, 1);
    a.join();
    b.join();
    EXPECT_EQ(errors[0], QString());
    EXPECT_EQ(errors[1], QString());
    // At least one desk ran twice; a retry may cross the other desk once more before it lands
    // (the server chooses which to give up), but every run that was given up stored nothing.
    EXPECT_GE(runs[0] + runs[1], 3) << "one desk at least ran again";
    auto check = Database::openServer(hall.config());
    QSqlQuery q = check.db->read(QStringLiteral("SELECT sum(currentCash) FROM tblTill"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toLongLong(), 400) << "both desks' two rows, once each";
}
