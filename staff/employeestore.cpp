#include "staff/employeestore.h"

#include <QCoreApplication>
#include <QDate>
#include <QSqlQuery>
#include <QVariant>

#include "data/audit.h"
#include "data/database.h"
#include "data/dberror.h"
#include "data/enginesql.h"
#include "data/keyfold.h"
#include "data/recordset.h"
#include "data/transaction.h"
#include "data/typedtext.h"
#include "staff/passwords.h"
#include "staff/payrate.h"

namespace {

// This file's texts in the operator's language.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(employeestore)
};

using namespace EmpInfo;

const QString kPersonal = QStringLiteral("tblEmployeePersonal");
const QString kSecurity = QStringLiteral("tblEmployeeSecurity");

// Ties a box index to its column, so that loading and storing run over the same tables.
struct Column
{
    int field;
    const char* name;
    bool kept; // shown as stored, blanks included
};

// The personal text columns and the box each fills.
constexpr Column kPersonalText[] = {
    {FirstName, "firstName", false},    {MiddleInitial, "middleInitial", true},
    {LastName, "lastName", false},      {Address1, "address1", false},
    {Address2, "address2", false},      {City, "city", false},
    {State, "state", false},            {Zip, "zipCode", false},
    {Phone, "phone", true},             {Phone2, "phone2", true},
    {Gender, "gender", true},           {Ssn, "SSN", false},
};

// For dates kept has no effect: loadEmployee reads them through shownDate, which does not look at
// it.
constexpr Column kPersonalDates[] = {
    {DateOfBirth, "dateOfBirth", false},
    {DateOfHire, "dateOfHire", false},
    {DateOfTermination, "dateOfTermination", false},
};

QString name(const Column& c)
{
    return QString::fromLatin1(c.name);
}

// The rows of the employee, stored ID trimmed and letter case aside.
RecordSet rowsOf(Database& db, const QString& table, const QString& id)
{
    return RecordSet::onKey(db, table, QStringLiteral("empid"), id);
}

// Every row whose trimmed ID is the given one, as removing an employee takes them all.
RecordSet allRowsOf(Database& db, const QString& table, const QString& id)
{
    return RecordSet::onQuery(
        db, table, Criteria().andWhere(QStringLiteral("empid"), Criteria::Op::Eq, id, true));
}

// A null date gives an empty box, and storedDate turns an empty box back into a null.
QString shownDate(const FieldValue& value)
{
    return value.isNull() ? QString() : dateText(value.toDate());
}

QVariant storedDate(const QString& text, const QString& column)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return QVariant();
    const auto date = readTypedDate(t);
    if (!date)
        throw DbError(
            Texts::tr("The value \"%1\" cannot be stored in the column %2.").arg(t, column));
    return *date;
}

// Fills the current row only: the caller calls addNew() or edit() before and update() after. Texts
// of columns marked kept are trimmed here too, since kept matters for loading alone.
void writePersonal(RecordSet& rs, const EmployeeFields& f, const QString& passwordHash)
{
    rs.setValue(QStringLiteral("empid"), f[Id].trimmed());
    for (const Column& c : kPersonalText)
        rs.setValue(name(c), f[c.field].trimmed());
    for (const Column& c : kPersonalDates)
        rs.setValue(name(c), storedDate(f[c.field], name(c)));
    rs.setValue(QStringLiteral("Password"), passwordHash);
}

// Writes the same trimmed ID as writePersonal. The two must agree, because loadEmployee finds both
// rows by that one ID.
void writeSecurity(RecordSet& rs, const EmployeeEntry& e)
{
    rs.setValue(QStringLiteral("empid"), e.fields[Id].trimmed());
    rs.setValue(QStringLiteral("payrate"), payRateFromText(e.fields[PayRate]));
    rs.setValue(QStringLiteral("lastraise"),
                storedDate(e.fields[LastRaise], QStringLiteral("lastraise")));
    for (int box = 1; box <= kRightCount; ++box)
        rs.setValue(rightColumn(box), e.rights[box - 1]);
}

QString passwordHashOf(const EmployeeFields& f)
{
    const QString hash = hashPassword(trimmedPassword(f.password));
    if (hash.isEmpty())
        throw DbError(Texts::tr("The password could not be stored."));
    return hash;
}

// The boxes by the names the audit trail gives them.
const char* const kFieldNames[EmpInfo::kCount + 1] = {
    "",           "ID",           "first name",   "middle initial", "last name",
    "address",    "address 2",    "city",         "state",          "zip code",
    "phone",      "phone 2",      "gender",       "date of birth",  "date of hire",
    "date of termination", "social security number", "pay rate", "date of last raise"};

// With boxes 1 and 4 set the text is "Open All Cash Drawers, Employee Management".
QString rightsHeld(const EmployeeRights& rights)
{
    QStringList held;
    for (int box = 1; box <= kRightCount; ++box) {
        if (rights[box - 1])
            held << rightCaption(box);
    }
    return held.isEmpty() ? QStringLiteral("no rights") : held.join(QStringLiteral(", "));
}

// What changed between two stored states of an employee, by field name and right; no value.
QString changesBetween(const EmployeeEntry& before, const EmployeeEntry& after)
{
    // Renaming 7 to 8 with a new city and box 2 newly set gives "ID 7 -> 8; changed: city;
    // granted: Inventory Maintenance".
    QStringList parts;
    if (before.fields[Id] != after.fields[Id])
        parts << QStringLiteral("ID %1 -> %2").arg(before.fields[Id], after.fields[Id]);
    QStringList fields;
    // Starts after Id, which was compared above and is the one field whose values are written out.
    for (int f = FirstName; f <= EmpInfo::kCount; ++f) {
        if (before.fields[f] != after.fields[f])
            fields << QString::fromLatin1(kFieldNames[f]);
    }
    if (!fields.isEmpty())
        parts << QStringLiteral("changed: ") + fields.join(QStringLiteral(", "));
    QStringList granted;
    QStringList withdrawn;
    for (int box = 1; box <= kRightCount; ++box) {
        if (!before.rights[box - 1] && after.rights[box - 1])
            granted << rightCaption(box);
        if (before.rights[box - 1] && !after.rights[box - 1])
            withdrawn << rightCaption(box);
    }
    if (!granted.isEmpty())
        parts << QStringLiteral("granted: ") + granted.join(QStringLiteral(", "));
    if (!withdrawn.isEmpty())
        parts << QStringLiteral("withdrawn: ") + withdrawn.join(QStringLiteral(", "));
    // The password cannot show up as a difference, because loadEmployee leaves it empty on both
    // sides. changeEmployee writes a new hash each time, so equal states still mean that much was
    // stored.
    if (parts.isEmpty())
        parts << QStringLiteral("stored again unchanged (password set anew)");
    return parts.join(QStringLiteral("; "));
}

// The row of a new or renamed employee collided with one another desk stored meanwhile.
[[noreturn]] void refuseDuplicateId(const QString& id)
{
    throw DuplicateKeyError(Texts::tr("The employee ID %1 was just stored at another "
                                      "workstation.\nPlease choose a different one.")
                                .arg(id.trimmed()));
}

// Holds both rows of the employee until the transaction ends, so that a change to him at
// another desk waits for this one and then finds him changed. The holders of Employee
// Management are held before (their security rows first), in the same order at every desk.
void holdRowsOf(Database& db, const QString& id)
{
    // An empty clause means the select could hold nothing, so it is not run.
    const QString lock = forUpdate(db);
    if (lock.isEmpty())
        return;
    for (const QString& table : {kPersonal, kSecurity}) {
        QSqlQuery held = db.read(QStringLiteral("SELECT empid FROM %1 WHERE upper(trim(empid)) = "
                                                "upper(?)")
                                         .arg(table)
                                     + lock,
                                 {id});
        // Steps through the whole result so that every matching row is fetched under the lock
        // clause; the values are not needed.
        while (held.next()) {
        }
    }
}

// Whether two loaded states of an employee show the same on the screen; the password box is
// always empty when loaded.
bool sameAsShown(const EmployeeEntry& a, const EmployeeEntry& b)
{
    return a.fields.info == b.fields.info && a.rights == b.rights;
}

// The outer trim removes the space left over when the first or last name is empty.
QString nameOf(const EmployeeEntry& e)
{
    return (e.fields[FirstName] + u' ' + e.fields[LastName]).trimmed();
}

} // namespace

QStringList employeeListLines(Database& db)
{
    RecordSet rs = RecordSet::onSql(db, QStringLiteral("SELECT empid, firstName, lastName "
                                                       "FROM tblEmployeePersonal "
                                                       "ORDER BY lastName, firstName, empid"));
    QStringList lines;
    for (; !rs.eof(); rs.moveNext()) {
        // The query returns ID, first name, last name, so field 2 comes before field 1: 7, Ann,
        // Lee becomes "7  Lee, Ann".
        lines << rs.field(0).toText().trimmed() + QStringLiteral("  ")
                     + rs.field(2).toText().trimmed() + QStringLiteral(", ")
                     + rs.field(1).toText().trimmed();
    }
    return lines;
}

std::optional<EmployeeEntry> loadEmployee(Database& db, const QString& typedId)
{
    const QString id = typedId.trimmed();
    // The personal row decides whether the employee exists. A security row alone is not enough to
    // load him.
    const RecordSet personal = rowsOf(db, kPersonal, id);
    if (personal.eof())
        return std::nullopt;
    const RecordSet security = rowsOf(db, kSecurity, id);

    EmployeeEntry e;
    EmployeeFields& f = e.fields;
    for (const Column& c : kPersonalText) {
        const QString text = personal.field(name(c)).toText();
        // A kept column goes to its box with its blanks, so a stored "M " stays two characters
        // long.
        f[c.field] = c.kept ? text : text.trimmed();
    }
    for (const Column& c : kPersonalDates)
        f[c.field] = shownDate(personal.field(name(c)));

    // Without a security row the employee still loads: pay rate and last raise stay empty, the six
    // rights stay false, and the ID comes from the personal row.
    if (security.eof()) {
        f[Id] = personal.field(QStringLiteral("empid")).toText().trimmed();
        return e;
    }
    f[Id] = security.field(QStringLiteral("empid")).toText().trimmed();
    f[PayRate] = payRateText(security.field(QStringLiteral("payrate")).toDouble());
    f[LastRaise] = shownDate(security.field(QStringLiteral("lastraise")));
    for (int box = 1; box <= kRightCount; ++box)
        e.rights[box - 1] = security.field(rightColumn(box)).toBool();
    return e;
}

void addEmployee(Database& db, const AuditStamp& stamp, const EmployeeEntry& entry)
{
    const QString hash = passwordHashOf(entry.fields);
    Transaction tx(db);
    try {
        RecordSet personal = RecordSet::onTable(db, kPersonal);
        personal.addNew();
        writePersonal(personal, entry.fields, hash);
        personal.update();
        RecordSet security = RecordSet::onTable(db, kSecurity);
        security.addNew();
        writeSecurity(security, entry);
        security.update();
    } catch (const DuplicateKeyError&) {
        refuseDuplicateId(entry.fields[Id]);
    }
    const auto added = loadEmployee(db, entry.fields[Id]);
    if (!added)
        throw DbError(Texts::tr("The new employee cannot be read back."));
    appendAudit(db, stamp, AuditAction::employeeAdded,
                QStringLiteral("%1 %2 with %3").arg(added->fields[Id], nameOf(*added),
                                                   rightsHeld(added->rights)));
    tx.commit();
}

bool changeEmployee(Database& db, const AuditStamp& stamp, const QString& editingId,
                    const EmployeeEntry& entry, const std::optional<EmployeeEntry>& asLoaded)
{
    const QString id = editingId.trimmed();
    const QString hash = passwordHashOf(entry.fields);
    Transaction tx(db);
    if (takesTheLastEmployeeManagement(db, id, entry.rights))
        throw LastEmployeeManagementError(lastEmployeeManagementText(id));
    holdRowsOf(db, id);
    RecordSet security = rowsOf(db, kSecurity, id);
    RecordSet personal = rowsOf(db, kPersonal, id);
    if (id.isEmpty() || security.eof() || personal.eof())
        return false;
    const auto before = loadEmployee(db, id);
    if (before && asLoaded && !sameAsShown(*before, *asLoaded))
        throw ChangedMeanwhileError(employeeChangedMeanwhileText(before->fields[Id]));
    try {
        personal.edit();
        writePersonal(personal, entry.fields, hash);
        personal.update();
        security.edit();
        writeSecurity(security, entry);
        security.update();
    } catch (const DuplicateKeyError&) {
        refuseDuplicateId(entry.fields[Id]);
    } catch (const RowGoneError&) {
        return false; // deleted at another desk since it was read
    }
    const auto after = loadEmployee(db, entry.fields[Id]);
    if (!before || !after)
        throw DbError(Texts::tr("The employee cannot be read back."));
    appendAudit(db, stamp, AuditAction::employeeChanged,
                QStringLiteral("%1 %2: %3").arg(before->fields[Id], nameOf(*after),
                                                changesBetween(*before, *after)));
    tx.commit();
    return true;
}

void deleteEmployee(Database& db, const AuditStamp& stamp, const QString& id)
{
    Transaction tx(db);
    if (takesTheLastEmployeeManagement(db, id, std::nullopt))
        throw LastEmployeeManagementError(lastEmployeeManagementText(id));
    if (const auto deleted = loadEmployee(db, id)) {
        appendAudit(db, stamp, AuditAction::employeeDeleted,
                    QStringLiteral("%1 %2, who held %3").arg(deleted->fields[Id], nameOf(*deleted),
                                                             rightsHeld(deleted->rights)));
    }
    try {
        for (const QString& table : {kPersonal, kSecurity}) {
            RecordSet rows = allRowsOf(db, table, id.trimmed());
            while (!rows.eof()) {
                rows.remove();
                rows.moveNext();
            }
        }
    } catch (const RowGoneError&) {
        throw DbError(Texts::tr("Employee %1 was removed at another workstation at the "
                                "same moment.")
                          .arg(id.trimmed()));
    }
    tx.commit();
}

// Pass the rights as they will be after the change, or nothing for a deletion, which counts as
// losing them.
bool takesTheLastEmployeeManagement(Database& db, const QString& id,
                                    const std::optional<EmployeeRights>& rightsAfter)
{
    constexpr int kEmployeeManagementBox = 4;
    // Whoever keeps the right cannot be taking it away, so the answer is no without reading the
    // holders.
    if (rightsAfter && (*rightsAfter)[kEmployeeManagementBox - 1])
        return false;
    // Any value other than 0 counts as held. The fixed order lets two desks take the holders' rows
    // in the same sequence instead of each waiting for the other.
    QSqlQuery holders = db.read(
        QStringLiteral("SELECT trim(empid) FROM tblEmployeeSecurity WHERE %1 <> 0 ORDER BY empid")
                .arg(rightColumn(kEmployeeManagementBox))
            + forUpdate(db));
    bool heHoldsIt = false;
    bool anotherHoldsIt = false;
    // Runs to the end even once both answers are known, so that each holder's row is fetched under
    // the lock clause.
    while (holders.next()) {
        if (sameKey(holders.value(0).toString(), id.trimmed()))
            heHoldsIt = true;
        else
            anotherHoldsIt = true;
    }
    // With 7 as the only holder, losing 7 gives true. With holders 7 and 9 it gives false, and so
    // it does for 7 when only 9 holds the right.
    return heHoldsIt && !anotherHoldsIt;
}

QString lastEmployeeManagementText(const QString& id)
{
    return Texts::tr("Employee %1 is the only employee who holds Employee Management.\n"
                     "Without it no one could open this screen again, nor give any right "
                     "to anyone.\nGive Employee Management to another employee first.")
        .arg(id.trimmed());
}

QString employeeChangedMeanwhileText(const QString& id)
{
    return Texts::tr("Employee %1 was changed at another workstation after you opened "
                     "it.\nNothing was stored; the employee is shown as it is now.")
        .arg(id.trimmed());
}
