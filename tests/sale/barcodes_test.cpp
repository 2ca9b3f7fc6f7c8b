// Items found by barcodes besides their codes: the check digit of a UPC-A or EAN-13 verified as
// it is typed, one item per barcode, the barcodes leaving with their item; and the sale screen's
// scanner mode, where a code and Enter add one at once.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

#include "data/audit.h"
#include "devices/counterdevices.h"
#include "sale/barcodes.h"
#include "sale/frminventory.h"
#include "sale/inventory.h"
#include "sale/items.h"
#include "tests/support/mainscreenfixture.h"
#include "tests/support/money.h"
#include "tests/support/saledriver.h"
#include "tests/support/salefixtures.h"
#include "tests/support/testdb.h"

TEST(Barcodes, CheckDigitsOfUpcAAndEan13)
{
    const struct
    {
        const char* code;
        int check;
    } cases[] = {
        {"4006381333931", 1}, // EAN-13
        {"9780306406157", 7}, // EAN-13 of a book
        {"036000291452", 2},  // UPC-A
        {"012345678905", 5},  // UPC-A
        {"12345", -1},        // another symbology: taken as it is
        {"40063813339X1", -1},
        {"40063813339311", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(expectedCheckDigit(QString::fromLatin1(c.code)), c.check) << c.code;
}

TEST(Barcodes, OneItemPerBarcodeAndTheyLeaveWithTheirItem)
{
    TestDatabase t;
    Database& db = t.db();
    fixtureItem(db, QStringLiteral("C1"), QStringLiteral("Cola"), money(2.50));
    fixtureItem(db, QStringLiteral("CH"), QStringLiteral("Chips"), money(1.75));
    const AuditStamp stamp{QDateTime(QDate(2026, 12, 22), QTime(10, 0)), QStringLiteral("E1")};

    EXPECT_EQ(addBarcode(db, stamp, QStringLiteral("C1"), QStringLiteral(" 4006381333931 ")),
              QString());
    EXPECT_EQ(addBarcode(db, stamp, QStringLiteral("C1"), QStringLiteral("12345")), QString());
    const struct
    {
        const char* item;
        const char* typed;
        const char* refusal;
    } refused[] = {
        {"CH", "4006381333932",
         "The barcode 4006381333932 is not valid: its last digit, the check digit, should be 1."},
        {"CH", "4006381333931", "The barcode 4006381333931 is already on Cola (C1)."},
        {"CH", "c1", "c1 is the code of an item; it cannot be a barcode too."},
        {"CH", "   ", "Please enter the barcode."},
        {"XX", "036000291452", "The item XX is not on file."},
    };
    for (const auto& c : refused)
        EXPECT_EQ(addBarcode(db, stamp, QString::fromLatin1(c.item), QString::fromLatin1(c.typed)),
                  QString::fromLatin1(c.refusal));
    EXPECT_EQ(barcodesOf(db, QStringLiteral("C1")),
              (QStringList{QStringLiteral("4006381333931"), QStringLiteral("12345")}));
    EXPECT_TRUE(barcodesOf(db, QStringLiteral("CH")).isEmpty());

    // The sale finds the item by its code first, then by a barcode.
    const std::optional<SaleItem> found = findItemByCode(db, QStringLiteral(" 4006381333931"));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->itemID, QStringLiteral("C1"));
    EXPECT_FALSE(findItemByCode(db, QStringLiteral("4006381333932")));

    EXPECT_TRUE(removeBarcode(db, stamp, QStringLiteral("C1"), QStringLiteral("12345")));
    EXPECT_FALSE(removeBarcode(db, stamp, QStringLiteral("CH"), QStringLiteral("4006381333931")));
    ASSERT_TRUE(removeItem(db, stamp, QStringLiteral("C1")));
    QSqlQuery left = db.read(QStringLiteral("SELECT COUNT(*) FROM tblItemBarcode"));
    ASSERT_TRUE(left.next());
    EXPECT_EQ(left.value(0).toInt(), 0);
    QSqlQuery audit = db.read(QStringLiteral("SELECT detail FROM tblAudit WHERE action = ? "
                                             "ORDER BY auditID"),
                              {AuditAction::itemChanged});
    QStringList details;
    while (audit.next())
        details << audit.value(0).toString();
    EXPECT_EQ(details, (QStringList{QStringLiteral("C1: barcode 4006381333931 added"),
                                    QStringLiteral("C1: barcode 12345 added"),
                                    QStringLiteral("C1: barcode 12345 removed")}));
}

// On the inventory screen: an item loaded for editing takes a barcode typed with Enter and
// loses the chosen one with Delete; a wrong check digit is refused in a box.
TEST(Barcodes, EnteredAndRemovedOnTheInventoryScreen)
{
    TestServices t;
    fixtureItem(t.database.db(), QStringLiteral("C1"), QStringLiteral("Cola"), money(2.50));
    frmInventory screen(t.services, nullptr, QStringLiteral("E1"));
    screen.setAttribute(Qt::WA_DeleteOnClose, false);
    screen.show();
    auto* barcode = screen.findChild<QLineEdit*>(QStringLiteral("txtBarcode"));
    auto* list = screen.findChild<QListWidget*>(QStringLiteral("lstBarcodes"));
    ASSERT_TRUE(barcode && list);
    EXPECT_FALSE(barcode->isEnabled()); // no item loaded

    screen.edit();
    QTest::keyClicks(screen.field(0), QStringLiteral("C1"));
    QTest::keyClick(screen.field(0), Qt::Key_Return);
    ASSERT_TRUE(barcode->isEnabled());
    QTest::keyClicks(barcode, QStringLiteral("036000291453"));
    QTest::keyClick(barcode, Qt::Key_Return);
    ASSERT_EQ(t.dialogs.count(), 1);
    EXPECT_EQ(t.dialogs.lastMessageTitle(), QStringLiteral("Barcode Error"));
    EXPECT_EQ(list->count(), 0);
    barcode->setText(QStringLiteral("036000291452"));
    QTest::keyClick(barcode, Qt::Key_Return);
    barcode->setText(QStringLiteral("12345"));
    QTest::keyClick(barcode, Qt::Key_Return);
    ASSERT_EQ(list->count(), 2);
    list->setCurrentRow(0);
    QTest::keyClick(list, Qt::Key_Delete);
    EXPECT_EQ(barcodesOf(t.database.db(), QStringLiteral("C1")),
              QStringList{QStringLiteral("12345")});
    EXPECT_EQ(t.dialogs.count(), 1);
}

namespace {

struct ScannerFixture : MainScreenFixture
{
    explicit ScannerFixture(bool scanAddsOne) : MainScreenFixture(2)
    {
        CounterSetup setup;
        setup.scanAddsOne = scanAddsOne;
        devices = std::make_unique<CounterDevices>(setup);
        t.services.counter = devices.get();
        fixtureItem(db(), QStringLiteral("C1"), QStringLiteral("Cola"), money(2.50));
        const AuditStamp stamp{t.clock.now(), QString()};
        addBarcode(db(), stamp, QStringLiteral("C1"), QStringLiteral("4006381333931"));
        type(QStringLiteral("\n"));
        EXPECT_TRUE(sale.attach());
        sale.key(Qt::Key_Return); // item entry
    }
    ~ScannerFixture() { t.services.counter = nullptr; }

    // A scanner types the whole code at once and ends it with Enter.
    void scan(const QString& code)
    {
        sale.type(code);
        sale.key(Qt::Key_Return);
    }

    std::unique_ptr<CounterDevices> devices;
    SaleDriver sale;
};

} // namespace

TEST(Scanner, TenScansAreTenLinesOfOne)
{
    ScannerFixture f(true);
    for (int i = 0; i < 10; ++i)
        f.scan(i % 2 ? QStringLiteral("4006381333931") : QStringLiteral("c1"));
    EXPECT_EQ(f.sale.bag(), QStringList(10, QStringLiteral("Cola x 1")));
    EXPECT_EQ(SaleDriver::focused(), QStringLiteral("txtCode"));
    EXPECT_EQ(f.sale.screen()->subTotal(), money(25));
    EXPECT_EQ(rowCount(f.db(), QStringLiteral("tblOpenOrders")), 10);

    // An unknown code adds nothing and is shown, selected for the next scan to replace.
    f.scan(QStringLiteral("999"));
    EXPECT_EQ(f.sale.control<QLineEdit>("txtDescription")->text(),
              QStringLiteral("Item Not Found: 999"));
    EXPECT_EQ(f.sale.control<QLineEdit>("txtCode")->selectedText(), QStringLiteral("999"));
    f.scan(QStringLiteral("4006381333931"));
    EXPECT_EQ(f.sale.bag().size(), 11);

    // The down arrow still moves to Quantity, as without a scanner.
    f.sale.type(QStringLiteral("C1"));
    f.sale.key(Qt::Key_Down);
    EXPECT_EQ(SaleDriver::focused(), QStringLiteral("txtQuantity"));
    f.sale.type(QStringLiteral("3"));
    f.sale.key(Qt::Key_Return);
    EXPECT_EQ(f.sale.bag().last(), QStringLiteral("Cola x 3"));

    // An empty code with lines in the bag moves on to payment, as ever.
    f.sale.key(Qt::Key_Return);
    EXPECT_EQ(SaleDriver::focused(), QStringLiteral("cboDiscount"));
}

TEST(Scanner, WithTheSettingOffACodeAndEnterAskForTheQuantity)
{
    ScannerFixture f(false);
    f.scan(QStringLiteral("4006381333931"));
    EXPECT_EQ(SaleDriver::focused(), QStringLiteral("txtQuantity"));
    EXPECT_TRUE(f.sale.bag().isEmpty());
    f.sale.type(QStringLiteral("2"));
    f.sale.key(Qt::Key_Return);
    EXPECT_EQ(f.sale.bag(), QStringList{QStringLiteral("Cola x 2")});
}
