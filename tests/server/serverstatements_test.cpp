// Queries and row changes on the server go through statements kept prepared on the
// connection: each is prepared once and run again by name, its values bound apart from it.
#include <gtest/gtest.h>

#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

#include "data/clock.h"
#include "data/database.h"
#include "data/dberror.h"
#include "data/transaction.h"
#include "sale/payment.h"
#include "sale/pendinglines.h"
#include "sale/posting.h"
#include "tests/support/money.h"
#include "tests/support/qtprinters.h"
#include "tests/support/salefixtures.h"
#include "tests/support/testdb.h"
#include "tests/support/testserver.h"

namespace {

std::unique_ptr<Database> hallOn(const ScratchServerDatabase& scratch)
{
    return Database::createOnServer(scratch.config(), [](Database& db) {
        db.write(QStringLiteral("INSERT INTO tblSettings (currentTill) VALUES ('-1')"));
        fixtureSettings(db, QStringLiteral("1"));
        fixtureTill(db, QStringLiteral("1"));
        fixtureItem(db, QStringLiteral("COLA"), QStringLiteral("Cola"), money(2), 50);
    });
}

// The statements this session holds prepared: ours, and any the driver left behind.
QStringList preparedStatements(Database& db)
{
    QStringList names;
    QSqlQuery q = db.read(QStringLiteral("SELECT name FROM pg_prepared_statements "
                                         "WHERE statement NOT LIKE '%pg_prepared_statements%' "
                                         "ORDER BY name"));
    while (q.next())
        names << q.value(0).toString();
    return names;
}

} // namespace

// What is written comes back as it was, with the types the server's driver gives: text with
// quotes, marks and letters beyond ASCII, money, a yes/no, a quantity with a fraction, NULL;
// values are found by their column's name as well as by place.
TEST(ServerStatements, ValuesGoAndComeBackAsTheyWere)
{
    REQUIRE_TEST_SERVER();
    ScratchServerDatabase scratch;
    auto db = hallOn(scratch);
    const QString odd = QStringLiteral("O'Neil's \"?\" caf\u00e9 \u20ac");
    db->write(QStringLiteral("INSERT INTO tblItem (itemID, itemDescription, itemPrice, "
                             "quantityInStock) VALUES (?, ?, ?, ?)"),
              {QStringLiteral("ODD?"), odd, QVariant::fromValue(money(-12.3456)), 7});
    db->write(QStringLiteral("INSERT INTO tblOpenOrders (lineItemID, itemID, quantity, "
                             "linePrice, isTable, till) VALUES (?, ?, ?, ?, ?, ?)"),
              {9, QStringLiteral("ODD?"), 1.25, QVariant::fromValue(money(3)), true, QStringLiteral("")});

    QSqlQuery q = db->read(QStringLiteral("SELECT i.itemDescription, i.itemPrice, o.isTable, "
                                          "o.quantity, i.quantityInStock, o.till, "
                                          "i.itemDescription = 'x?' FROM tblItem i "
                                          "JOIN tblOpenOrders o ON o.itemID = i.itemID "
                                          "WHERE i.itemID = ? AND o.lineItemID = ?"),
                           {QStringLiteral("odd?"), 9});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), odd);
    EXPECT_EQ(q.value(QStringLiteral("itemdescription")).toString(), odd);
    EXPECT_EQ(q.value(1).toLongLong(), -123456);
    EXPECT_EQ(q.value(1).typeId(), QMetaType::LongLong);
    EXPECT_EQ(q.value(2).toInt(), 1);
    EXPECT_DOUBLE_EQ(q.value(3).toDouble(), 1.25);
    EXPECT_EQ(q.value(4).toInt(), 7);
    EXPECT_FALSE(q.isNull(5)); // an empty text is a text, not NULL
    EXPECT_EQ(q.value(5).toString(), QString());
    EXPECT_EQ(q.value(6).typeId(), QMetaType::Bool);
    EXPECT_FALSE(q.value(6).toBool());
    EXPECT_EQ(q.record().count(), 7);
    EXPECT_EQ(q.record().field(0).metaType().id(), QMetaType::QString);
    EXPECT_FALSE(q.next());

    // NULL goes as NULL, and comes back as a null of the column's type.
    QSqlQuery none = db->read(QStringLiteral("SELECT CAST(? AS text) IS NULL, "
                                             "CAST(NULL AS bigint)"),
                              {QString()});
    ASSERT_TRUE(none.next());
    EXPECT_TRUE(none.value(0).toBool());
    EXPECT_TRUE(none.isNull(1));
    EXPECT_EQ(none.value(1).typeId(), QMetaType::LongLong);
}

// One statement is prepared once however often it runs, each run answering for its own
// values, and a read may run while another read of the same statement is still being walked.
TEST(ServerStatements, AStatementIsPreparedOnceAndItsReadsNest)
{
    REQUIRE_TEST_SERVER();
    ScratchServerDatabase scratch;
    auto db = hallOn(scratch);
    for (const char* code : {"A", "B", "C"})
        fixtureItem(*db, QString::fromLatin1(code), QStringLiteral("Item ") + QLatin1String(code),
                    money(1));
    const QString byCode = QStringLiteral("SELECT itemDescription FROM tblItem WHERE itemID = ?");
    const QStringList before = preparedStatements(*db);

    QStringList seen;
    QSqlQuery outer = db->read(QStringLiteral("SELECT itemID FROM tblItem WHERE itemID IN "
                                              "(?, ?, ?) ORDER BY itemID"),
                               {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    while (outer.next()) {
        QSqlQuery inner = db->read(byCode, {outer.value(0)});
        ASSERT_TRUE(inner.next());
        seen << inner.value(0).toString();
        QSqlQuery again = db->read(byCode, {QStringLiteral("COLA")});
        ASSERT_TRUE(again.next());
        EXPECT_EQ(again.value(0).toString(), QStringLiteral("Cola"));
    }
    EXPECT_EQ(seen, (QStringList{QStringLiteral("Item A"), QStringLiteral("Item B"),
                                 QStringLiteral("Item C")}));
    // The outer read and the one by code: two statements more, whatever the number of runs.
    EXPECT_EQ(preparedStatements(*db).size(), before.size() + 2);
}

// A sale posted on the server prepares what it needs once: the next sale runs the same
// statements again and prepares nothing new, and the driver leaves none of its own behind.
TEST(ServerStatements, TheNextSalePreparesNothingNew)
{
    REQUIRE_TEST_SERVER();
    ScratchServerDatabase scratch;
    auto db = hallOn(scratch);
    ManualClock clock(QDateTime(QDate(2026, 12, 22), QTime(20, 0)));
    const auto postCola = [&](qint32 purchase) {
        addItemLine(*db, purchase, QStringLiteral("COLA"), 1, money(2), QStringLiteral("1"));
        SaleToPost sale;
        sale.purchaseID = purchase;
        sale.till = QStringLiteral("1");
        sale.saleTotal = money(2);
        sale.paid[PaymentMethod::Cash] = money(5);
        ASSERT_EQ(postSale(*db, clock, sale).outcome, PostedSale::Outcome::Posted);
    };
    postCola(1001);
    const QStringList afterOne = preparedStatements(*db);
    postCola(1002);
    EXPECT_EQ(preparedStatements(*db), afterOne);
    for (const QString& name : afterOne)
        EXPECT_TRUE(name.startsWith(QLatin1String("tavoro_"))) << name.toStdString();
    EXPECT_EQ(stockOf(*db, QStringLiteral("COLA")), 48);
    EXPECT_EQ(tillCash(*db, QStringLiteral("1")), money(4));
}

// The server's refusals keep their kind: a key stored twice, a statement the server cannot
// prepare; the transaction they broke is rolled back whole and the connection carries on.
TEST(ServerStatements, RefusalsKeepTheirKindAndTheConnectionCarriesOn)
{
    REQUIRE_TEST_SERVER();
    ScratchServerDatabase scratch;
    auto db = hallOn(scratch);
    EXPECT_THROW(db->write(QStringLiteral("INSERT INTO tblTill (empid) VALUES (?)"),
                           {QStringLiteral("1")}),
                 DuplicateKeyError);
    try {
        Transaction t(*db);
        db->write(QStringLiteral("INSERT INTO tblTill (empid) VALUES (?)"), {QStringLiteral("2")});
        db->read(QStringLiteral("SELECT nosuchcolumn FROM tblTill WHERE empid = ?"),
                 {QStringLiteral("2")});
        ADD_FAILURE() << "a read of a missing column was taken";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.text().contains(QLatin1String("nosuchcolumn"))) << e.text().toStdString();
    }
    EXPECT_EQ(rowCount(*db, QStringLiteral("tblTill")), 1);
    db->write(QStringLiteral("INSERT INTO tblTill (empid) VALUES (?)"), {QStringLiteral("2")});
    EXPECT_EQ(rowCount(*db, QStringLiteral("tblTill")), 2);
}
