// The step that adds the bar's and the kitchen's tickets: a file of the version before keeps
// every row, no group has an order printer, and no line already on file was ever on a ticket,
// so taking one off prints no VOID even once its group has a printer.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "data/audit.h"
#include "data/database.h"
#include "data/transaction.h"
#include "sale/ordertickets.h"
#include "settings/orderprinters.h"
#include "tests/support/oldfiles.h"

namespace {

constexpr int kPrevious = 19;

} // namespace

TEST(OrderTicketsUpgrade, KeepsEveryRowAndNoLineWasOnATicket)
{
    const OlderFileAndCopy files(kPrevious, rowsInEveryTable(kPrevious));
    {
        auto opened = Database::open(files.path);
        ASSERT_NE(opened.db, nullptr) << opened.problem.toStdString();
        Database& db = *opened.db;
        db.setWorkstation(QStringLiteral("Desk 1"));
        EXPECT_TRUE(listOrderPrinters(db).isEmpty());
        EXPECT_TRUE(waitingOrderTickets(db).isEmpty());

        db.write(QStringLiteral("UPDATE tblItem SET itemGroup = 'Drinks'"));
        const AuditStamp stamp{QDateTime(QDate(2026, 12, 24), QTime(20, 0)), {}};
        ASSERT_EQ(setOrderPrinter(db, stamp, QStringLiteral("Drinks"),
                                  QStringLiteral("10.0.0.9"))
                      .field,
                  OrderPrinterRefusal::Field::None);
        QSqlQuery open = db.read(QStringLiteral("SELECT recordNumber, ticketed FROM "
                                                "tblOpenOrders"));
        ASSERT_TRUE(open.next());
        const qint64 recordNumber = open.value(0).toLongLong();
        EXPECT_EQ(open.value(1).toInt(), 0);
        open.finish();
        Transaction t(db);
        makeVoidTicket(db, stamp.at, recordNumber);
        t.commit();
        EXPECT_TRUE(waitingOrderTickets(db).isEmpty());
    }
    const OlderFileAndCopy untouched(kPrevious, rowsInEveryTable(kPrevious));
    {
        auto opened = Database::open(untouched.path);
        ASSERT_NE(opened.db, nullptr) << opened.problem.toStdString();
    }
    EXPECT_TRUE(keptEveryRowBesidesTheUpgradeRow(untouched.path, untouched.before));
}
