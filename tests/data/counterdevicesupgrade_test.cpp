// The step that adds each workstation's counter devices and the items' barcodes: a file of the
// version before keeps every row, and every desk starts with nothing attached and every item
// with no barcode.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "core/countersetup.h"
#include "data/database.h"
#include "tests/support/oldfiles.h"

TEST(CounterDevicesUpgrade, KeepsEveryRowAndStartsWithNothingAttached)
{
    const OlderFileAndCopy files(15, rowsInEveryTable(15));
    auto opened = Database::open(files.path);
    ASSERT_NE(opened.db, nullptr) << opened.problem.toStdString();
    Database& db = *opened.db;
    db.setWorkstation(QStringLiteral("Desk 1"));
    EXPECT_EQ(readCounterSetup(db), CounterSetup());
    QSqlQuery barcodes = db.read(QStringLiteral("SELECT COUNT(*) FROM tblItemBarcode"));
    ASSERT_TRUE(barcodes.next());
    EXPECT_EQ(barcodes.value(0).toInt(), 0);

    // The new table takes this desk's setup and hands it back as stored.
    CounterSetup setup;
    setup.receiptPrinter = {DeviceAddress::Kind::Network, QStringLiteral("10.0.0.5"), 9100};
    setup.paperWidth = 58;
    setup.codePageTable = 19;
    setup.customerDisplay.kind = DeviceAddress::Kind::Serial;
    setup.customerDisplay.target = QStringLiteral("/dev/ttyS1");
    setup.customerDisplay.baud = 19200;
    setup.scanAddsOne = true;
    storeCounterSetup(db, setup);
    EXPECT_EQ(readCounterSetup(db), setup);
    opened.db.reset();

    EXPECT_TRUE(keptEveryRowBesidesTheUpgradeRow(files.path, files.before));
}
