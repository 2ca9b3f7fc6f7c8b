/*
 * Gives a test a database of its own, as a file or on the test server, and fills it with small
 * fixture rows. The constructor picks the engine and leaves m_server null for a file; reopen()
 * goes by that pointer, so it returns to the same database. The fixtures take only a Database& and
 * work the same way on both.
 */
#include "tests/support/testdb.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include "data/columns.h"
#include "data/dberror.h"
#include "tests/support/testserver.h"

TestDatabase::TestDatabase()
{
    // Handed to whichever create call runs, so both engines start with the same settings row.
    // fixtureSettings() relies on it, since it only updates.
    const auto seed = [](Database& db) {
        db.write(QStringLiteral("INSERT INTO tblSettings (currentTill) VALUES ('-1')"));
    };
    if (testsRunOnServer()) {
        m_server = std::make_unique<ScratchServerDatabase>();
        m_db = Database::createOnServer(m_server->config(), seed);
    } else {
        m_db = Database::create(path(), seed);
    }
}

TestDatabase::~TestDatabase()
{
    // The connection closes first; after that the members' destructors drop the server database or
    // remove the folder.
    m_db.reset();
}

void TestDatabase::reopen()
{
    // The old connection is closed before the new one opens, as in a real restart. If opening
    // fails, m_db stays null after the throw and db() must not be used.
    m_db.reset();
    auto opened = m_server ? Database::openServer(m_server->config()) : Database::open(path());
    if (!opened.db)
        throw DbError(opened.problem);
    m_db = std::move(opened.db);
}

void fixtureSettings(Database& db, const QString& till, bool hasTax, double taxRate)
{
    db.write(QStringLiteral("UPDATE tblSettings SET hasTax = ?, taxRate = ?"),
             {hasTax ? 1 : 0, taxRate});
    // Deleting first leaves at most one row per workstation. Till "-1" is stored as no row at all,
    // which storedWorkstationTill() turns back into "-1".
    db.write(QStringLiteral("DELETE FROM tblWorkstation WHERE workstation = ?"),
             {db.workstation()});
    if (till != u"-1")
        db.write(QStringLiteral("INSERT INTO tblWorkstation (workstation, till) VALUES (?, ?)"),
                 {db.workstation(), till});
}

QString storedWorkstationTill(Database& db)
{
    QSqlQuery q = db.read(QStringLiteral("SELECT till FROM tblWorkstation WHERE workstation = ?"),
                          {db.workstation()});
    return q.next() ? q.value(0).toString() : QStringLiteral("-1");
}

void fixtureTill(Database& db, const QString& till, Currency startingCash)
{
    db.write(QStringLiteral("INSERT INTO tblTill (empid, startingCash) VALUES (?, ?)"),
             {till, static_cast<qlonglong>(startingCash.units())});
}

void fixturePoolTable(Database& db, int tableNo, std::initializer_list<double> rates)
{
    QVariantList values{tableNo};
    double last = 8.0;
    auto it = rates.begin();
    for (int n = 1; n <= 9; ++n) {
        // Each given rate is used once and the last one repeats: {8.0, 6.0} stores 8 for one
        // player and 6 for two to nine. An empty list stores 8 throughout, and rates past the
        // ninth are ignored.
        if (it != rates.end())
            last = *it++;
        values << static_cast<qlonglong>(Currency::roundFromDouble(last).units());
    }
    // Ten tables to a row: table 1 lands at Left 200, Top 200, and table 12 (col 1, row 1) at Left
    // 1200, Top 900.
    const int col = (tableNo - 1) % 10;
    const int row = (tableNo - 1) / 10;
    // Values are bound by position, so this order must match the column list of the INSERT.
    values << static_cast<qlonglong>(0x00C000) << 200.0 + col * 1000.0 << 200.0 + row * 700.0
           << 800.0 << 400.0;
    db.write(QStringLiteral("INSERT INTO tblPoolTableSettings (tableNo, rate1, rate2, rate3, "
                            "rate4, rate5, rate6, rate7, rate8, rate9, tableColor, \"Left\", "
                            "\"Top\", Width, Height) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
             values);
    // The row that holds the table's state, its other columns left to the schema's defaults. The
    // fixtures that set counts and alarms update it and have no effect without it.
    db.write(QStringLiteral("INSERT INTO tblPoolTable (tableNo) VALUES (?)"), {tableNo});
}

void fixtureItem(Database& db, const QString& itemID, const QString& description,
                 Currency price, int quantityInStock)
{
    db.write(QStringLiteral("INSERT INTO tblItem (itemID, itemDescription, itemPrice, "
                            "quantityInStock) VALUES (?, ?, ?, ?)"),
             {itemID, description, static_cast<qlonglong>(price.units()), quantityInStock});
}

QString dumpAllTables(Database& db)
{
    QString out;
    for (const QString& table : schemaTableNames()) {
        out += table + u'\n';
        // The fixed row order lets two dumps be compared as plain strings.
        QSqlQuery q = db.read(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(table));
        while (q.next()) {
            QStringList cells;
            // NULL is spelled out because toString() would make it look like an empty text.
            for (int i = 0; i < q.record().count(); ++i)
                cells << (q.value(i).isNull() ? QStringLiteral("NULL") : q.value(i).toString());
            out += cells.join(u'|') + u'\n';
        }
    }
    return out;
}
