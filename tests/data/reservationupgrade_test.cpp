// The step that adds reservations, the waiting list and league nights: a file of the version
// before keeps every row, and takes reservations at once.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "data/audit.h"
#include "data/database.h"
#include "reservations/reservations.h"
#include "tests/support/oldfiles.h"

TEST(ReservationUpgrade, KeepsEveryRowAndTakesAReservationAtOnce)
{
    const OlderFileAndCopy files(12, rowsInEveryTable(12));
    auto opened = Database::open(files.path);
    ASSERT_NE(opened.db, nullptr) << opened.problem.toStdString();
    Database& db = *opened.db;

    Reservation r;
    r.partyName = QStringLiteral("Smith");
    r.tableNo = 1;
    r.start = QDateTime(QDate(2027, 1, 8), QTime(20, 0));
    r.minutes = 90;
    const ReservationStored stored =
        addReservation(db, AuditStamp{QDateTime(QDate(2027, 1, 8), QTime(12, 0)), {}}, r);
    EXPECT_EQ(stored.refusal, QString());
    EXPECT_EQ(reservationsBetween(db, r.start, r.end()).size(), 1);
    opened.db.reset();

    // Only the rows of the older file are compared: the audit row of the reservation is
    // among the rows added besides the upgrade's own, so it is compared before it was taken.
    const OlderFileAndCopy untouched(12, rowsInEveryTable(12));
    auto again = Database::open(untouched.path);
    ASSERT_NE(again.db, nullptr);
    again.db.reset();
    EXPECT_TRUE(keptEveryRowBesidesTheUpgradeRow(untouched.path, untouched.before));
}
