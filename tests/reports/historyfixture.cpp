/*
 * Turns the fixture structs into the rows a posted sale or a closed till leaves behind. A sale
 * becomes one transaction row, and that row's number ties its line rows and table time steps to
 * it. Nothing here opens a transaction, so a caller writing many sales wraps them in its own.
 */
#include "tests/reports/historyfixture.h"

#include "data/database.h"

// A line's price already covers its quantity, so nothing is multiplied here. Tax is added in
// total().
Currency FixtureSale::lineTotal() const
{
    Currency sum;
    for (const FixtureLine& l : lines)
        sum += l.price;
    return sum;
}

// These lines are in lineTotal() as well; subtracting this from it leaves the item sales.
Currency FixtureSale::tableTime() const
{
    Currency sum;
    for (const FixtureLine& l : lines)
        if (l.isTable)
            sum += l.price;
    return sum;
}

qint64 writeFixtureSale(Database& db, const FixtureSale& s)
{
    auto units = [](Currency c) { return static_cast<qlonglong>(c.units()); };
    db.write(QStringLiteral("INSERT INTO tblTransaction (transactionDate, empid, totalCost, "
                            "amountPaidCash, amountPaidCheck, amountPaidCredit, \"Change\") "
                            "VALUES (?, '1', ?, ?, ?, ?, ?)"),
             {s.at, units(s.total()), units(s.cash), units(s.check), units(s.credit),
              units(s.change())});
    // Read before the lines are inserted, as each insert changes the last row number.
    const qint64 id = db.lastInsertRowId();
    int lineNo = 0;
    for (const FixtureLine& l : s.lines) {
        ++lineNo;
        db.write(QStringLiteral("INSERT INTO tblLineItem (transactionID, itemID, quantity, "
                                "linePrice, isTable) VALUES (?, ?, ?, ?, ?)"),
                 {id, l.itemID, l.quantity, units(l.price), l.isTable ? 1 : 0});
        // All the sale's steps are written under each table line, so a sale with steps should have
        // just one such line.
        if (!l.isTable)
            continue;
        // Numbers run on across players: with one step each, player 2's step is number 2.
        int stepNo = 0;
        for (const FixtureStep& st : s.steps)
            db.write(QStringLiteral("INSERT INTO tblPostedStep (transactionID, lineNo, playerNo, "
                                    "stepNo, tableNo, fromTime, toTime, reason, headCount, "
                                    "seconds, amount) VALUES (?, ?, ?, ?, ?, ?, ?, 'signed in', "
                                    "1, ?, ?)"),
                     {id, lineNo, st.player, ++stepNo, s.table, st.from, st.to, st.seconds,
                      units(st.amount)});
    }
    return id;
}

void writeClosedTill(Database& db, const QString& till, const QString& at, Currency system,
                     Currency counted)
{
    // System and counted amounts all in cash: the report adds the three kinds.
    db.write(QStringLiteral("INSERT INTO tblClosedTill (tillNumber, cashTotal, cashCounted, "
                            "variance, dateClosed) VALUES (?, ?, ?, ?, ?)"),
             {till, static_cast<qlonglong>(system.units()),
              static_cast<qlonglong>(counted.units()),
              static_cast<qlonglong>((counted - system).units()), at});
}
