/*
 * Clocks staff in and out in tblTimePunch and lets a manager correct, add or remove shifts. Each
 * change to a shift runs in a transaction that holds the employee's row before it writes, so desks
 * working on the same employee take turns, and leaving before the commit stores nothing. A punch
 * is kept as the clock's reading plus its UTC offset, and a null punchOut marks a shift as open.
 * Corrected and added shifts must first pass shiftProblem, and every manager's change writes its
 * audit entry in the same transaction.
 */
#include "staff/timeclock.h"

#include <algorithm>

#include <QCoreApplication>
#include <QSqlQuery>
#include <QTimeZone>

#include "data/audit.h"
#include "data/clock.h"
#include "data/database.h"
#include "data/dberror.h"
#include "data/enginesql.h"
#include "data/recordset.h"
#include "data/transaction.h"
#include "data/typedtext.h"
#include "staff/failedlogins.h"
#include "staff/passwords.h"

namespace {

// This file's texts in the operator's language.
struct Texts
{
    // The translations are looked up under this context name, so renaming it would lose them.
    Q_DECLARE_TR_FUNCTIONS(timeclock)
};

// shiftProblem applies this limit to corrected and added shifts: exactly 24 hours passes, one
// second more is refused.
constexpr qint64 kLongestShiftSeconds = 24 * 3600;

// shiftOf reads these columns by position, so the order here and the indexes there must change
// together.
const QString kShiftColumns = QStringLiteral(
    "punchID, empid, punchIn, inOffset, punchOut, outOffset, inAt, outAt, corrected");

// A stored punch at the offset the hall's clock had then.
QDateTime punchMoment(const QVariant& stored, const QVariant& offset)
{
    // The invalid moment is what makes Shift::isOpen true for a row without a punchOut.
    if (stored.isNull())
        return QDateTime();
    const QDateTime wall = fromStoredDateTime(stored.toString());
    // The fixed offset tells apart the two 1:30 AM readings of the night the clocks go back, which
    // the reading alone could not.
    return QDateTime(wall.date(), wall.time(), QTimeZone(offset.toInt()));
}

Shift shiftOf(const QSqlQuery& q)
{
    Shift s;
    s.id = q.value(0).toLongLong();
    s.empid = q.value(1).toString();
    s.in = punchMoment(q.value(2), q.value(3));
    s.out = punchMoment(q.value(4), q.value(5));
    s.inAt = q.value(6).toString();
    s.outAt = q.value(7).toString();
    s.corrected = q.value(8).toLongLong() != 0;
    return s;
}

// The where text goes into the statement as it stands, so it must be fixed text with a ? for each
// value. It comes last, which lets a caller add an ORDER BY; without one the order of the rows is
// not defined.
QList<Shift> shifts(Database& db, const QString& where, const QVariantList& values)
{
    QList<Shift> list;
    QSqlQuery q = db.read(QStringLiteral("SELECT ") + kShiftColumns
                              + QStringLiteral(" FROM tblTimePunch WHERE ") + where,
                          values);
    while (q.next())
        list << shiftOf(q);
    return list;
}

std::optional<Shift> shiftById(Database& db, qint64 id)
{
    const QList<Shift> found = shifts(db, QStringLiteral("punchID = ?"), {id});
    if (found.isEmpty())
        return std::nullopt;
    return found.first();
}

// An invalid moment becomes a null of text type, so the column is stored as NULL and the searches
// for "punchOut IS NULL" find the shift as open.
QVariant storedOrNull(const QDateTime& moment)
{
    return moment.isValid() ? QVariant(storedDateTime(moment)) : QVariant(QMetaType(QMetaType::QString));
}

// Holds the employee's row until the transaction ends: his punches at two desks take turns.
// Empty text when he is on file, his ID as stored otherwise.
QString holdEmployee(Database& db, const QString& empid)
{
    QSqlQuery q = db.read(QStringLiteral("SELECT empid FROM tblEmployeePersonal WHERE empid = ?")
                              + forUpdate(db),
                          {empid});
    return q.next() ? q.value(0).toString() : QString();
}

// A moment typed on the hall's clock at the offset the clock had then; invalid when the clock
// never showed it (the hour skipped when the clocks go forward).
QDateTime onTheHallsClock(const QDateTime& typed)
{
    if (!typed.isValid())
        return QDateTime();
    const QDateTime local(typed.date(), typed.time());
    // For a time inside the skipped hour, Qt may give an invalid moment or one moved to a time
    // that exists. Typing 2:30 AM when the clock jumped from 2:00 to 3:00 is caught either way.
    if (!local.isValid() || local.time() != typed.time() || local.date() != typed.date())
        return QDateTime();
    return QDateTime(local.date(), local.time(), QTimeZone(local.offsetFromUtc()));
}

// Why the shift cannot stand, or empty text: checked against the employee's other shifts.
QString shiftProblem(Database& db, const QString& empid, qint64 ownId, const QDateTime& in,
                     const QDateTime& out, const QDateTime& now)
{
    // An in that fell into the skipped hour also arrives here as invalid. An invalid out means the
    // shift is still open, so callers must refuse a skipped out themselves beforehand.
    if (!in.isValid())
        return Texts::tr("Please enter when the shift began, as a date and a time the hall's "
                         "clock showed.");
    if (in > now || (out.isValid() && out > now))
        return Texts::tr("A punch cannot be in the future.");
    if (out.isValid() && out <= in)
        return Texts::tr("The shift must end after it began.");
    // An open shift is measured up to now, so one that began more than 24 hours ago cannot be
    // stored without its end.
    if (realSeconds(in, out.isValid() ? out : now) > kLongestShiftSeconds)
        return Texts::tr("A shift is at most 24 hours long.");
    const QDateTime end = out.isValid() ? out : now;
    // Shifts that could meet this one begin no more than a day before its start.
    const QList<Shift> others = shifts(db,
                                       QStringLiteral("empid = ? AND punchID <> ? AND punchIn >= ? "
                                                      "AND punchIn <= ?"),
                                       {empid, ownId, storedDateTime(in.addDays(-2)),
                                        storedDateTime(end.addDays(2))});
    for (const Shift& other : others) {
        // This needs its own test before the overlap: an open shift beginning exactly at now has
        // no length yet and would not count as overlapping.
        if (!out.isValid() && other.isOpen())
            return Texts::tr("%1 is already clocked in since %2.")
                .arg(empid, generalDateText(other.in));
        const QDateTime otherEnd = other.isOpen() ? now : other.out;
        // Both comparisons are strict, so shifts may touch: 9:00 to 1:00 and 1:00 to 5:00 do not
        // overlap, while a second shift from 12:59 would.
        if (other.in < end && in < otherEnd)
            return Texts::tr("The shift overlaps another of %1's shifts: %2.")
                .arg(empid, shiftText(other));
    }
    return QString();
}

QString shiftDetail(const Shift& s)
{
    return s.empid + QStringLiteral(": ") + shiftText(s);
}

} // namespace

// Seconds since the epoch do not depend on the offset. From 6:00 PM at UTC-4 to 2:00 AM at UTC-5
// the clock shows 8 hours, but the result is 32400 seconds, which is 9 hours.
qint64 realSeconds(const QDateTime& from, const QDateTime& to)
{
    if (!from.isValid() || !to.isValid())
        return 0;
    return std::max<qint64>(0, to.toSecsSinceEpoch() - from.toSecsSinceEpoch());
}

qint64 Shift::seconds(const QDateTime& now) const
{
    return realSeconds(in, isOpen() ? now : out);
}

// Returns the column's text rather than the typed one, so callers go on with the spelling on file.
// A blank ID is answered without a query.
QString storedEmployeeId(Database& db, const QString& typedId)
{
    const QString id = typedId.trimmed();
    if (id.isEmpty())
        return QString();
    QSqlQuery q = db.read(QStringLiteral("SELECT empid FROM tblEmployeePersonal WHERE empid = ?"),
                          {id});
    return q.next() ? q.value(0).toString() : QString();
}

QString employeeName(Database& db, const QString& empid)
{
    QSqlQuery q = db.read(QStringLiteral("SELECT firstName, lastName FROM tblEmployeePersonal "
                                         "WHERE empid = ?"),
                          {empid});
    if (!q.next())
        return empid;
    // The outer trim removes the joining blank when the first or last name is missing.
    const QString name =
        (q.value(0).toString().trimmed() + u' ' + q.value(1).toString().trimmed()).trimmed();
    return name.isEmpty() ? empid : name;
}

// Works in two stages. The ID and password are checked first, outside the transaction, so the
// employee's row is not held while the slow password hash is computed; a refusal is recorded and
// returned from there. Only then is the row held and the shift begun or ended.
Punch punchClock(Database& db, const Clock& clock, const QString& typedId,
                 const QString& typedPassword)
{
    Punch punch;
    const QString id = typedId.trimmed();
    QString stored;
    if (!id.isEmpty()) {
        QSqlQuery q = db.read(QStringLiteral("SELECT empid, \"Password\" FROM tblEmployeePersonal "
                                             "WHERE empid = ?"),
                              {id});
        if (q.next()) {
            punch.empid = q.value(0).toString();
            stored = q.value(1).toString();
        }
    }
    if (punch.empid.isEmpty()) {
        recordFailedPunch(db, clock, typedId, EmployeeCheck::Outcome::UnknownEmployee);
        punch.outcome = Punch::Outcome::UnknownEmployee;
        return punch;
    }
    if (!verifyPassword(typedPassword, stored)) {
        recordFailedPunch(db, clock, typedId, EmployeeCheck::Outcome::IncorrectPassword);
        punch.outcome = Punch::Outcome::IncorrectPassword;
        return punch;
    }

    Transaction transaction(db);
    // The employee may have been deleted between the password check and this point, so he is
    // looked up again while his row is being held.
    if (holdEmployee(db, punch.empid).isEmpty())
        throw DbError(Texts::tr("Employee %1 is no longer on file.").arg(punch.empid));
    punch.name = employeeName(db, punch.empid);
    // The clock is read after the row is held, so a desk that had to wait stores the moment its
    // turn came.
    const QDateTime now = clock.now();
    const QDateTime at(now.date(), now.time(), QTimeZone(now.offsetFromUtc()));
    // This read decides between in and out and must follow the hold. If two desks punch him at
    // once, the second sees the shift the first one began and ends it.
    const QList<Shift> open = shifts(db, QStringLiteral("empid = ? AND punchOut IS NULL"),
                                     {punch.empid});
    if (!open.isEmpty()) {
        punch.shift = open.first();
        punch.shift.out = at;
        punch.shift.outAt = db.workstation();
        db.write(QStringLiteral("UPDATE tblTimePunch SET punchOut = ?, outOffset = ?, outAt = ? "
                                "WHERE punchID = ?"),
                 {storedDateTime(at), at.offsetFromUtc(), db.workstation(), punch.shift.id});
        punch.outcome = Punch::Outcome::ClockedOut;
    } else {
        punch.shift.empid = punch.empid;
        punch.shift.in = at;
        punch.shift.inAt = db.workstation();
        // punchOut is left out of the insert; its null is what the next punch looks for.
        punch.shift.id = db.insertRow(
            QStringLiteral("INSERT INTO tblTimePunch (empid, punchIn, inOffset, inAt) "
                           "VALUES (?, ?, ?, ?)"),
            {punch.empid, storedDateTime(at), at.offsetFromUtc(), db.workstation()});
        punch.outcome = Punch::Outcome::ClockedIn;
    }
    transaction.commit();
    return punch;
}

// Sorts on the stored clock reading; punchID settles equal readings so that the order stays the
// same between calls.
QList<Shift> clockedIn(Database& db)
{
    return shifts(db, QStringLiteral("punchOut IS NULL ORDER BY punchIn, punchID"), {});
}

QList<Shift> shiftsOf(Database& db, const QString& empid, const QDateTime& from)
{
    return shifts(db, QStringLiteral("empid = ? AND (punchIn >= ? OR punchOut IS NULL) "
                                     "ORDER BY punchIn DESC, punchID DESC"),
                  {empid, storedDateTime(from)});
}

// The first read only tells whose shift it is. Once his row is held the shift is read again,
// because another desk may have ended, changed or removed it during the wait, and the audit entry
// must show what is really being replaced. The workstations of the punches stay as they were.
QString correctShift(Database& db, const AuditStamp& stamp, qint64 shiftId, const QDateTime& typedIn,
                     const QDateTime& typedOut)
{
    Transaction transaction(db);
    std::optional<Shift> before = shiftById(db, shiftId);
    if (!before)
        return Texts::tr("The shift is no longer on file.");
    holdEmployee(db, before->empid);
    before = shiftById(db, shiftId);
    if (!before)
        return Texts::tr("The shift is no longer on file.");
    const QDateTime in = onTheHallsClock(typedIn);
    const QDateTime out = onTheHallsClock(typedOut);
    // Without this test an out typed inside the skipped hour would look like no out at all, and
    // the shift would be stored as open.
    if (typedOut.isValid() && !out.isValid())
        return Texts::tr("The hall's clock never showed %1 (the clocks went forward).")
            .arg(generalDateText(typedOut));
    if (const QString problem = shiftProblem(db, before->empid, shiftId, in, out, stamp.at);
        !problem.isEmpty())
        return problem;
    Shift after = *before;
    after.in = in;
    after.out = out;
    after.corrected = true;
    // The 0 stored as outOffset of an open shift carries no meaning: punchMoment stops at the null
    // punchOut before using it.
    db.write(QStringLiteral("UPDATE tblTimePunch SET punchIn = ?, inOffset = ?, punchOut = ?, "
                            "outOffset = ?, corrected = 1 WHERE punchID = ?"),
             {storedDateTime(in), in.offsetFromUtc(), storedOrNull(out),
              out.isValid() ? out.offsetFromUtc() : 0, shiftId});
    appendAudit(db, stamp, AuditAction::timePunchCorrected,
                shiftDetail(*before) + QStringLiteral(" -> ") + shiftText(after));
    transaction.commit();
    return QString();
}

QString addShift(Database& db, const AuditStamp& stamp, const QString& typedEmpid,
                 const QDateTime& typedIn, const QDateTime& typedOut)
{
    Transaction transaction(db);
    // From here on the ID as stored is used, so the new row matches the employee's other shifts
    // whatever way it was typed.
    const QString empid = holdEmployee(db, typedEmpid.trimmed());
    if (empid.isEmpty())
        return Texts::tr("Employee %1 is not on file.").arg(typedEmpid.trimmed());
    const QDateTime in = onTheHallsClock(typedIn);
    const QDateTime out = onTheHallsClock(typedOut);
    if (typedOut.isValid() && !out.isValid())
        return Texts::tr("The hall's clock never showed %1 (the clocks went forward).")
            .arg(generalDateText(typedOut));
    // A new shift has no number yet; 0 is passed so that it is compared with all the employee's
    // shifts in the searched days.
    if (const QString problem = shiftProblem(db, empid, 0, in, out, stamp.at); !problem.isEmpty())
        return problem;
    Shift added;
    added.empid = empid;
    added.in = in;
    added.out = out;
    // The workstation stored is the one the manager works at, and corrected is set at once, which
    // tells the row from a real punch.
    db.write(QStringLiteral("INSERT INTO tblTimePunch (empid, punchIn, inOffset, punchOut, "
                            "outOffset, inAt, outAt, corrected) VALUES (?, ?, ?, ?, ?, ?, ?, 1)"),
             {empid, storedDateTime(in), in.offsetFromUtc(), storedOrNull(out),
              out.isValid() ? out.offsetFromUtc() : 0, db.workstation(),
              out.isValid() ? db.workstation() : QString()});
    appendAudit(db, stamp, AuditAction::timePunchCorrected,
                empid + QStringLiteral(": (no shift) -> ") + shiftText(added));
    transaction.commit();
    return QString();
}

QString removeShift(Database& db, const AuditStamp& stamp, qint64 shiftId)
{
    Transaction transaction(db);
    std::optional<Shift> before = shiftById(db, shiftId);
    if (!before)
        return Texts::tr("The shift is no longer on file.");
    holdEmployee(db, before->empid);
    db.write(QStringLiteral("DELETE FROM tblTimePunch WHERE punchID = ?"), {shiftId});
    // The text comes from the shift read before the delete, since the row itself is gone by now.
    appendAudit(db, stamp, AuditAction::timePunchCorrected,
                shiftDetail(*before) + QStringLiteral(" -> (removed)"));
    transaction.commit();
    return QString();
}

// Each moment is printed at its own offset, so both ends read as the hall's clock showed them,
// even across a clock change.
QString shiftText(const Shift& shift)
{
    const auto moment = [](const QDateTime& at) {
        return dateText(at.date()) + u' ' + timeText(at.time());
    };
    return moment(shift.in) + QStringLiteral(" - ")
           + (shift.isOpen() ? Texts::tr("(clocked in)") : moment(shift.out));
}
