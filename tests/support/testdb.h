#pragma once

#include <memory>

#include <QString>
#include <QTemporaryDir>

#include "data/currency.h"
#include "data/database.h"

class ScratchServerDatabase;

// A fresh tavoro.mdb in a temporary folder, built from the schema, with the one settings
// row ("-1" till, no tax) and nothing else. In the suites' run on the server
// (testsRunOnServer()), a fresh database on the test server instead, built the same way.
class TestDatabase
{
public:
    TestDatabase();
    ~TestDatabase();
    Database& db() { return *m_db; }
    QString path() const { return m_dir.filePath(QStringLiteral("tavoro.mdb")); }
    QString folder() const { return m_dir.path(); }
    // Closes and opens the file again (as a restart of the program would).
    void reopen();
    void close() { m_db.reset(); }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<ScratchServerDatabase> m_server;
    std::unique_ptr<Database> m_db;
};

// Small fixture rows. Each writes one row (or one row per table) with bound values.
// The tax of the settings row, and the till assigned to the connection's workstation ("-1":
// none).
void fixtureSettings(Database& db, const QString& till, bool hasTax = false,
                     double taxRate = 0.0);
// The till assigned to the connection's workstation, "-1" when none (read as stored).
QString storedWorkstationTill(Database& db);
void fixtureTill(Database& db, const QString& till, Currency startingCash = Currency());
// A table with its rates (rate for n players = ratePerTable[n-1]; missing ones repeat the
// last), placed in a grid.
void fixturePoolTable(Database& db, int tableNo, std::initializer_list<double> rates = {8.0});
void fixtureItem(Database& db, const QString& itemID, const QString& description,
                 Currency price, int quantityInStock = -1);

// Every row of every table as text, for "the database is exactly as before" checks.
QString dumpAllTables(Database& db);
