// Posts sales into the tavoro.mdb named on its command line, one after another, until it is
// killed. Each sale rings up two items and a marker line "sale <purchase ID>" and, every
// third sale, the table time of table 1 signed in just before. It says "open" on its standard
// output once it holds the file, and "posted" after its first sale, so a test can wait for
// either instead of guessing how long a loaded machine takes.
#include <cstdio>

#include <QCoreApplication>

#include "data/clock.h"
#include "data/database.h"
#include "data/transaction.h"
#include "sale/pendinglines.h"
#include "sale/posting.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    auto opened = Database::open(QString::fromLocal8Bit(argv[1]));
    if (!opened.db)
        return 3;
    Database& db = *opened.db;
    std::puts("open");
    std::fflush(stdout);
    SystemClock clock;
    qint32 purchaseID = 0;
    {
        QSqlQuery last = db.read(QStringLiteral("SELECT COALESCE(MAX(lineItemID), 0) FROM "
                                                "tblOpenOrders"));
        last.next();
        purchaseID = last.value(0).toInt();
        QSqlQuery sold = db.read(QStringLiteral("SELECT COUNT(*) FROM tblTransaction"));
        sold.next();
        purchaseID += sold.value(0).toInt() + 1;
    }
    bool told = false;
    for (;; ++purchaseID) {
        const bool withTable = purchaseID % 3 == 0;
        if (withTable) {
            Transaction t(db);
            db.write(QStringLiteral("DELETE FROM tblPlayer WHERE tableNo = 1"));
            db.write(QStringLiteral("UPDATE tblPoolTable SET playersActive = 2 WHERE tableNo = 1"));
            for (int p = 1; p <= 2; ++p)
                db.write(QStringLiteral("INSERT INTO tblPlayer (tableNo, playerNo, active, "
                                        "playerTableCost) VALUES (1, ?, 1, 12500)"),
                         {p});
            t.commit();
        }
        addItemLine(db, purchaseID, QStringLiteral("COKE"), 1, Currency::fromCents(150), QStringLiteral("1"));
        addItemLine(db, purchaseID, QStringLiteral("CHIPS"), 2, Currency::fromCents(200), QStringLiteral("1"));
        addItemLine(db, purchaseID, QStringLiteral("sale %1").arg(purchaseID), 1, Currency(),
                    QStringLiteral("1"));
        SaleToPost sale;
        sale.purchaseID = purchaseID;
        sale.till = QStringLiteral("1");
        sale.saleTotal = Currency::fromCents(350);
        sale.paid[PaymentMethod::Cash] = Currency::fromCents(500);
        sale.tableTimeIncluded = withTable;
        sale.saleTable = withTable ? 1 : 0;
        postSale(db, clock, sale);
        if (!told) {
            std::puts("posted");
            std::fflush(stdout);
            told = true;
        }
    }
}
