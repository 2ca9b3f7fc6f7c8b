/*
 * Checks the answers of the first set-up and fills an empty database from them. validateFirstStart
 * names the first answer that is wrong; seedNewDatabase then writes settings, till, workstation,
 * employee, tables and audit row, and expects answers that passed the check. Both read the typed
 * numbers in the hall's own format, which a ScopedHallFormat puts in force, so the format has to
 * be settled before an amount is read.
 */
#include "app/firststart.h"

#include <QCoreApplication>

#include <cmath>

#include "core/settings.h"
#include "data/audit.h"
#include "data/database.h"
#include "data/dberror.h"
#include "data/recordset.h"
#include "data/typedtext.h"
#include "staff/passwords.h"
#include "tabletime/players.h"

namespace {

// This file's texts in the operator's language.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(firststart)
};

constexpr qint32 kTableGreen = 0x00C000;  // RGB (0, 192, 0), red in the low byte
constexpr qint32 kFloorGreen = 0x004000;  // a dark green baize

// Text that cannot be read as an amount becomes zero. The caller must have the hall's format in
// force, because the text is read in it.
QVariant money(const QString& typed)
{
    return QVariant::fromValue(readTypedAmount(typed).value_or(Currency()));
}

// Ten tables on a floor of 12000 by 6000 twips: aspect 2 gives ceil(sqrt(10)) = 4 columns and 3
// rows, with cells of 3000 by 2000. A table is then 2400 by 1200, and table 6 (column 1, row 1,
// counted from 0) stands at Left 3300, Top 2400.
void addStarterFloor(Database& db, int tables, Currency rate, const QSizeF& floor)
{
    if (tables <= 0)
        return;
    // As many columns as keep the cells about as wide as the floor's own proportion.
    const double aspect = floor.width() / std::max(1.0, floor.height());
    // The division by 2 aims at cells twice as wide as high, the shape of a table. The clamp keeps
    // at least one column and no more columns than tables.
    const int columns = std::clamp(static_cast<int>(std::ceil(std::sqrt(tables * aspect / 2))),
                                   1, tables);
    // Rounds up, so a last row that is only partly filled still gets its height: 10 tables in 4
    // columns need 3 rows.
    const int rows = (tables + columns - 1) / columns;
    const double cellW = floor.width() / columns;
    const double cellH = floor.height() / rows;
    // Tables keep the 2:1 proportion of a pool table and leave room around them.
    const double width = std::floor(std::min(cellW * 0.8, cellH * 0.8 * 2));
    const double height = std::floor(width / 2);

    RecordSet settings = RecordSet::onTable(db, QStringLiteral("tblPoolTableSettings"));
    RecordSet poolTables = RecordSet::onTable(db, QStringLiteral("tblPoolTable"));
    for (int n = 1; n <= tables; ++n) {
        const int col = (n - 1) % columns;
        const int row = (n - 1) / columns;
        settings.addNew();
        settings.setValue(QStringLiteral("tableNo"), n);
        // The rates are set by column position, from 1 to kMaxPlayersAtTable, so the column order
        // of tblPoolTableSettings must not change without this loop.
        for (int players = 1; players <= kMaxPlayersAtTable; ++players)
            settings.setValue(players, QVariant::fromValue(rate));
        settings.setValue(QStringLiteral("tableColor"), kTableGreen);
        settings.setValue(QStringLiteral("Left"), std::floor(col * cellW + (cellW - width) / 2));
        settings.setValue(QStringLiteral("Top"), std::floor(row * cellH + (cellH - height) / 2));
        settings.setValue(QStringLiteral("Width"), width);
        settings.setValue(QStringLiteral("Height"), height);
        settings.update();
        poolTables.addNew();
        poolTables.setValue(QStringLiteral("tableNo"), n);
        poolTables.update();
    }
}

} // namespace

// The checks run in a fixed order and the first failure ends them, so the operator corrects one
// field at a time. The names given to refuse must match the object names of the dialog's widgets.
QString validateFirstStart(const FirstStartAnswers& a, QString* field)
{
    const auto refuse = [field](const char* name, const QString& problem) {
        if (field)
            *field = QString::fromLatin1(name);
        return problem;
    };
    // This has to come first: the tax rate and the amounts below are read with the separators of
    // this format.
    const HallFormatCheck format = checkHallFormat(a.format);
    if (!format.format) {
        if (field)
            *field = format.field;
        return format.problem;
    }
    const ScopedHallFormat typedIn(*format.format);
    if (a.hasTax) {
        const std::optional<double> rate = readTypedNumber(a.taxRate);
        // Written as a negated range so that a value that is not a number is refused too, since
        // its comparisons are false.
        if (!rate || !(*rate >= 0.0 && *rate <= 100.0))
            return refuse("txtTaxRate",
                          Texts::tr("Please enter the tax rate in percent, from 0 to 100."));
    }
    const QString till = a.tillNumber.trimmed();
    if (till.isEmpty() || till.size() > 5 || till == QStringLiteral("-1"))
        return refuse("txtTillNumber",
                      Texts::tr("Please enter a till number of at most 5 characters."));
    // A blank float is accepted. Unreadable text is turned into -1, so the one comparison with
    // zero refuses both it and a negative amount.
    if (!a.startingCash.trimmed().isEmpty()
        && readTypedAmount(a.startingCash).value_or(Currency::fromUnits(-1)) < Currency())
        return refuse("txtStartingCash",
                      Texts::tr("Please enter the starting cash as an amount of 0 or more."));
    const QString id = a.employeeId.trimmed();
    if (id.isEmpty() || id.size() > 5)
        return refuse("txtEmployeeId",
                      Texts::tr("Please enter an employee ID of at most 5 characters."));
    if (a.firstName.trimmed().isEmpty() || a.lastName.trimmed().isEmpty())
        return refuse(a.firstName.trimmed().isEmpty() ? "txtFirstName" : "txtLastName",
                      Texts::tr("Please enter the employee's first and last name."));
    const QString password = trimmedPassword(a.password);
    if (password.isEmpty() || password.size() > 10)
        return refuse("txtPassword", Texts::tr("Please enter a password of 1 to 10 characters."));
    if (password != trimmedPassword(a.passwordAgain))
        return refuse("txtPasswordAgain", Texts::tr("The two passwords are not the same."));
    if (a.starterTables < 0 || a.starterTables > 99)
        return refuse("spnTables", Texts::tr("The floor holds 0 to 99 tables."));
    // Without starter tables the rate is not checked, as addStarterFloor then returns before using
    // it.
    if (a.starterTables > 0
        && readTypedAmount(a.hourlyRate).value_or(Currency::fromUnits(-1)) < Currency())
        return refuse("txtHourlyRate",
                      Texts::tr("Please enter the hourly rate of the tables as an amount "
                                "of 0 or more."));
    return QString();
}

// Opens no transaction in its own body, so whether the rows stand or fall together after a DbError
// is up to the caller.
void seedNewDatabase(Database& db, const FirstStartAnswers& a, const QSizeF& floorTwips,
                     const QDateTime& at)
{
    const QString till = a.tillNumber.trimmed();
    const HallFormat format = checkHallFormat(a.format).format.value_or(HallFormat());
    const ScopedHallFormat typedIn(format);
    RecordSet settings = RecordSet::onTable(db, QStringLiteral("tblSettings"));
    settings.addNew();
    storeHallFormat(settings, format);
    settings.setValue(QStringLiteral("hasTax"), a.hasTax);
    // A rate typed while the tax is switched off is not kept; the row gets 0.
    settings.setValue(QStringLiteral("taxRate"), a.hasTax ? readTypedNumber(a.taxRate).value_or(0)
                                                          : 0.0);
    settings.setValue(QStringLiteral("layoutBackColor"), kFloorGreen);
    settings.setValue(QStringLiteral("businessName"), a.businessName.trimmed());
    settings.setValue(QStringLiteral("businessStreet"), a.businessStreet.trimmed());
    settings.setValue(QStringLiteral("businessCity"), a.businessCity.trimmed());
    settings.setValue(QStringLiteral("businessState"), a.businessState.trimmed());
    settings.setValue(QStringLiteral("businessZip"), a.businessZip.trimmed());
    settings.setValue(QStringLiteral("businessPhone"), a.businessPhone.trimmed());
    settings.setValue(QStringLiteral("businessMisc"), a.businessMisc.trimmed());
    settings.update();

    RecordSet tills = RecordSet::onTable(db, QStringLiteral("tblTill"));
    tills.addNew();
    tills.setValue(QStringLiteral("empid"), till);
    tills.setValue(QStringLiteral("startingCash"), money(a.startingCash));
    tills.update();
    // The new till is this workstation's (the file's settings row keeps "-1").
    RecordSet workstations = RecordSet::onTable(db, QStringLiteral("tblWorkstation"));
    workstations.addNew();
    workstations.setValue(QStringLiteral("workstation"), db.workstation());
    workstations.setValue(QStringLiteral("till"), till);
    workstations.update();

    // Hashed before the employee's row is begun, so a failure here leaves no employee without a
    // password.
    const QString hash = hashPassword(a.password);
    if (hash.isEmpty())
        throw DbError(Texts::tr("The password could not be stored."));
    RecordSet personal = RecordSet::onTable(db, QStringLiteral("tblEmployeePersonal"));
    personal.addNew();
    personal.setValue(QStringLiteral("empid"), a.employeeId.trimmed());
    personal.setValue(QStringLiteral("Password"), hash);
    personal.setValue(QStringLiteral("firstName"), a.firstName.trimmed());
    personal.setValue(QStringLiteral("lastName"), a.lastName.trimmed());
    personal.update();
    RecordSet security = RecordSet::onTable(db, QStringLiteral("tblEmployeeSecurity"));
    security.addNew();
    security.setValue(QStringLiteral("empid"), a.employeeId.trimmed());
    // The rights are columns 3 to 8 by position. A right added to the table needs this range
    // widened, or the first employee will not hold it.
    for (int right = 3; right <= 8; ++right)
        security.setValue(right, true);
    security.update();

    addStarterFloor(db, a.starterTables, money(a.hourlyRate).value<Currency>(), floorTwips);

    // Comes last, after the rows it reports on. The text is not translated, so the trail reads the
    // same whatever the operator's language.
    appendAudit(db, at, AuditAction::firstStart,
                QStringLiteral("New file for \"%1\": till %2, first employee %3 with every "
                               "right, %4 starter tables")
                    .arg(a.businessName.trimmed(), till, a.employeeId.trimmed())
                    .arg(a.starterTables));
}
