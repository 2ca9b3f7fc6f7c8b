#pragma once

#include <optional>

#include <QDateTime>
#include <QList>
#include <QString>

class Clock;
class Database;
struct AuditStamp;

// The staff's time clock: an employee clocks in and out at any desk with his ID and password,
// and every desk of the hall writes into the one list of shifts (tblTimePunch). A shift keeps
// each punch as the hall's clock read it together with that clock's offset from UTC at the
// moment, so its hours are the real time between them: a shift across midnight, or across
// the night the clocks go forward or back, counts what was worked.
struct Shift
{
    qint64 id = 0;
    QString empid;
    // The punches at their offset from UTC: date() and time() are the hall's clock then.
    QDateTime in;
    QDateTime out; // invalid while the employee is still clocked in
    QString inAt;  // the workstations punched at
    QString outAt;
    bool corrected = false; // set or changed by a manager

    bool isOpen() const { return !out.isValid(); }
    // The real seconds worked: to `now` while the shift is open.
    qint64 seconds(const QDateTime& now) const;
};

// The real seconds from one moment to a later one (0 when it is not later), whatever the
// clock did between them.
qint64 realSeconds(const QDateTime& from, const QDateTime& to);

// The employee's ID as stored, for an ID typed with blanks around it or in another letter
// case; empty when no employee has it. Throws DbError.
QString storedEmployeeId(Database& db, const QString& typedId);

// An employee's name as the time clock greets him: "Pat Lee", or his ID without a name.
// Throws DbError.
QString employeeName(Database& db, const QString& empid);

struct Punch
{
    enum class Outcome { ClockedIn, ClockedOut, UnknownEmployee, IncorrectPassword };
    Outcome outcome = Outcome::UnknownEmployee;
    QString empid; // as stored
    QString name;
    Shift shift;   // the shift begun or ended
};

// Checks the typed ID and password (a refusal goes into the audit trail as a refused login,
// the ID only as the login dialog records it) and clocks the employee out when he is clocked
// in, else in, at the clock's moment and this connection's workstation. Two desks punching the
// same employee at once take turns, so he is never clocked in twice. Throws DbError (nothing
// stored).
Punch punchClock(Database& db, const Clock& clock, const QString& typedId,
                 const QString& typedPassword);

// Everyone clocked in now, longest first. Throws DbError.
QList<Shift> clockedIn(Database& db);

// The employee's shifts begun from `from` on, newest first; the open one too. Throws DbError.
QList<Shift> shiftsOf(Database& db, const QString& empid, const QDateTime& from);

// A manager's corrections of missed or wrong punches. in and out are moments on the hall's
// clock as typed (out invalid: still clocked in); each is taken at the offset the hall's clock
// had then. The change, with the shift before and after it, goes into the audit trail in the
// same transaction, naming the manager (stamp). Empty text when stored, otherwise why not
// (nothing changed): a punch in the future, an out not after the in, a shift over 24 hours,
// one that overlaps another of the employee's shifts, a second open shift, an employee not
// on file. Throw DbError (nothing changed).
QString correctShift(Database& db, const AuditStamp& stamp, qint64 shiftId, const QDateTime& in,
                     const QDateTime& out);
QString addShift(Database& db, const AuditStamp& stamp, const QString& empid, const QDateTime& in,
                 const QDateTime& out);
QString removeShift(Database& db, const AuditStamp& stamp, qint64 shiftId);

// "12/22/2026 6:00 PM - 12/23/2026 2:05 AM" or "12/22/2026 6:00 PM - (clocked in)".
QString shiftText(const Shift& shift);
