/*
 * Works out what member accounts, packages of hours and gift cards held at a cut-off moment, then
 * lays it out as a table. Three sources meet in one map keyed by the member number in capitals:
 * summed entries first, unused package hours next, and last the member rows, which supply the name
 * and the current credit limit. Lines with nothing to show are dropped and the rest sorted. The
 * totals come from the lines kept, so the table needs no further query.
 */
#include "accounts/accountsreport.h"

#include <algorithm>

#include <QCoreApplication>
#include <QMap>
#include <QSqlQuery>

#include "accounts/packagehours.h"
#include "accounts/giftcards.h"
#include "data/database.h"

namespace {

// This file's texts in the operator's language.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(accountsreport)
};

Currency money(const QSqlQuery& q, int column)
{
    return Currency::fromUnits(q.value(column).toLongLong());
}

} // namespace

// Each balance is cut at 0 before it is added, so one member's debt does not lower what is held
// for another. With balances of 20 and -5 and 30 in the second member's packages the result is 50,
// not 45.
Currency AccountsReport::held() const
{
    Currency sum;
    for (const AccountLine& l : lines)
        sum += std::max(l.balance, Currency()) + l.heldInPackages;
    return sum;
}

Currency AccountsReport::owed() const
{
    Currency sum;
    for (const AccountLine& l : lines)
        sum += std::max(-l.balance, Currency());
    return sum;
}

AccountsReport accountsReport(Database& db, const QString& storedTo)
{
    // Keyed by the number in capitals: the entries and the member's row may spell it apart.
    QMap<QString, AccountLine> accounts;
    QSqlQuery sums = db.read(QStringLiteral("SELECT memberID, SUM(amount) FROM tblAccountEntry "
                                            "WHERE entryTime < ? GROUP BY memberID"),
                             {storedTo});
    while (sums.next()) {
        // Rows that differ only in letter case land on one line and add up: 5 under zm1 and 7
        // under ZM1 give 12, hence += and not =.
        AccountLine& line = accounts[sums.value(0).toString().toUpper()];
        line.memberID = sums.value(0).toString();
        line.balance += money(sums, 1);
    }
    sums.finish();
    const QMap<QString, UnusedHours> unused = unusedHoursByMember(db, storedTo);
    for (auto it = unused.constBegin(); it != unused.constEnd(); ++it) {
        // operator[] makes an empty line for a key the sums did not bring; such a line then takes
        // its number from the key.
        AccountLine& line = accounts[it.key()];
        if (line.memberID.isEmpty())
            line.memberID = it.key();
        line.unusedSeconds = it->seconds;
        line.heldInPackages = it->held;
    }
    QSqlQuery members = db.read(QStringLiteral(
        "SELECT memberID, firstName, lastName, creditLimit FROM tblMember"));
    while (members.next()) {
        const QString key = members.value(0).toString().toUpper();
        const Currency limit = money(members, 3);
        // Tested before accounts[key], which would insert a line for every member on file.
        if (!accounts.contains(key) && limit.isZero())
            continue;
        AccountLine& line = accounts[key];
        line.memberID = members.value(0).toString();
        line.name = QStringLiteral("%1 %2").arg(members.value(1).toString().trimmed(),
                                                members.value(2).toString().trimmed());
        line.creditLimit = limit;
    }
    AccountsReport report;
    report.giftCards = giftCardsOutstanding(db, storedTo);
    for (const AccountLine& line : std::as_const(accounts)) {
        // A debt passes as well as a credit balance; a settled account without a limit or hours is
        // left out.
        if (!line.balance.isZero() || !line.creditLimit.isZero() || line.unusedSeconds > 0)
            report.lines << line;
    }
    // An empty name sorts first, so accounts without a member row lead the list. The number breaks
    // ties between equal names.
    std::sort(report.lines.begin(), report.lines.end(),
              [](const AccountLine& a, const AccountLine& b) {
                  const int byName = a.name.compare(b.name, Qt::CaseInsensitive);
                  return byName != 0 ? byName < 0
                                     : a.memberID.compare(b.memberID, Qt::CaseInsensitive) < 0;
              });
    return report;
}

ReportTable accountsReportTable(const AccountsReport& report)
{
    ReportTable table;
    table.title = Texts::tr("Member Accounts");
    table.headers = {Texts::tr("Member"),       Texts::tr("Name"),
                     Texts::tr("Balance"),      Texts::tr("Credit limit"),
                     Texts::tr("Available"),    Texts::tr("Unused hours"),
                     Texts::tr("Held in hours")};
    qint64 unusedSeconds = 0;
    Currency inPackages;
    for (const AccountLine& l : report.lines) {
        unusedSeconds += l.unusedSeconds;
        inPackages += l.heldInPackages;
        // Seven cells, in the order of the headers. Available is balance plus credit: -5 with a
        // limit of 20 gives 15.
        table.rows << QList<ReportCell>{
            ReportCell::ofText(l.memberID),
            ReportCell::ofText(l.name.isEmpty() ? Texts::tr("(no longer on file)") : l.name),
            ReportCell::ofMoney(l.balance), ReportCell::ofMoney(l.creditLimit),
            ReportCell::ofMoney(l.balance + l.creditLimit),
            l.unusedSeconds > 0 ? ReportCell::ofSeconds(l.unusedSeconds) : ReportCell::empty(),
            ReportCell::ofMoney(l.heldInPackages)};
    }
    // report.held() already takes in the money of the packages, so the last cell is a part of the
    // Balance cell, not an addition to it: 50 in balances and 30 in packages show as 80 and 30.
    table.rows << QList<ReportCell>{ReportCell::ofText(Texts::tr("Held for members")),
                                    ReportCell::empty(), ReportCell::ofMoney(report.held()),
                                    ReportCell::empty(), ReportCell::empty(),
                                    ReportCell::ofSeconds(unusedSeconds),
                                    ReportCell::ofMoney(inPackages)};
    table.rows << QList<ReportCell>{ReportCell::ofText(Texts::tr("Owed by members")),
                                    ReportCell::empty(), ReportCell::ofMoney(report.owed()),
                                    ReportCell::empty(), ReportCell::empty(),
                                    ReportCell::empty(), ReportCell::empty()};
    table.rows << QList<ReportCell>{ReportCell::ofText(Texts::tr("Held on gift cards")),
                                    ReportCell::empty(), ReportCell::ofMoney(report.giftCards),
                                    ReportCell::empty(), ReportCell::empty(),
                                    ReportCell::empty(), ReportCell::empty()};
    table.notes << Texts::tr("Balances at the end of the period, credit limits as they stand.");
    table.notes << Texts::tr("Held for members: the balances above 0 and the money of the "
                             "package hours not used and not expired.");
    return table;
}
