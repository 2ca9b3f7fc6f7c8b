// The staff's time clock: punches with the ID and password, the real hours of a shift across
// midnight and across both clock changes, a manager's corrections with their audit rows, and
// the Hours report.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "data/audit.h"
#include "data/clock.h"
#include "data/dberror.h"
#include "reports/hoursreport.h"
#include "reports/reportrun.h"
#include "staff/timeclock.h"
#include "tests/support/loginfixture.h"
#include "tests/support/money.h"
#include "tests/support/scopedtimezone.h"
#include "tests/support/testdb.h"

namespace {

// Two employees with passwords and a clock set by hand, starting on 12/22/2026 at 18:00. Times
// pass when a test moves the clock, so hours can be compared to the second.
class TimeClock : public ::testing::Test
{
protected:
    TimeClock() : clock(QDateTime(QDate(2026, 12, 22), QTime(18, 0)))
    {
        fixtureLoginEmployee(db(), QStringLiteral("E1"), QStringLiteral("chalk"), {});
        db().write(QStringLiteral("UPDATE tblEmployeePersonal SET firstName = 'Pat', "
                                  "lastName = 'Lee' WHERE empid = 'E1'"));
        // A rate of 12.50 for E1, from which the report's pay is worked out; none is set here for
        // E2.
        db().write(QStringLiteral("UPDATE tblEmployeeSecurity SET payrate = 12.5 "
                                  "WHERE empid = 'E1'"));
        fixtureLoginEmployee(db(), QStringLiteral("E2"), QStringLiteral("cue"), {});
    }

    Database& db() { return t.db(); }
    // Punches for E1 with the right password unless told otherwise. The same call clocks in or
    // out, depending on whether a shift is open.
    Punch punch(const QString& id = QStringLiteral("E1"),
                const QString& password = QStringLiteral("chalk"))
    {
        return punchClock(db(), clock, id, password);
    }
    // Gives the audit rows of one action in the order they were written, as "who|detail". A row
    // with no employee starts with the bar.
    QStringList audit(const QString& action)
    {
        QSqlQuery q = db().read(QStringLiteral("SELECT empid, detail FROM tblAudit WHERE action = ? "
                                               "ORDER BY auditID"),
                                {action});
        QStringList rows;
        while (q.next())
            rows << q.value(0).toString() + u'|' + q.value(1).toString();
        return rows;
    }
    // Takes the time from the clock at each call, so a correction made after the clock was moved
    // carries the new time.
    AuditStamp boss() const { return {clock.now(), QStringLiteral("BOSS")}; }

    TestDatabase t;
    ManualClock clock;
};

// Builds a local time, so the same figures mean another moment when a test has switched the time
// zone.
QDateTime at(int y, int m, int d, int h, int min)
{
    return QDateTime(QDate(y, m, d), QTime(h, min));
}

} // namespace

TEST_F(TimeClock, APunchClocksInThenOutAndARefusedOneIsAuditedAndStoresNothing)
{
    EXPECT_EQ(punch(QStringLiteral("E9")).outcome, Punch::Outcome::UnknownEmployee);
    // The password counts letter case, so CHALK is not chalk, although the ID is taken in either
    // case.
    EXPECT_EQ(punch(QStringLiteral("E1"), QStringLiteral("CHALK")).outcome,
              Punch::Outcome::IncorrectPassword);
    // An unknown ID is logged by its length alone, E9 as 2 characters, while a known one is named.
    // The part before the bar is empty because nobody has proved who they are.
    EXPECT_EQ(audit(AuditAction::loginFailed),
              (QStringList{QStringLiteral("|unknown ID of 2 characters for the time clock: "
                                          "unknown employee ID"),
                           QStringLiteral("|ID \"E1\" for the time clock: incorrect password")}));
    EXPECT_TRUE(clockedIn(db()).isEmpty());

    // In, in any letter case with blanks around the ID, at this desk.
    db().setWorkstation(QStringLiteral("BAR"));
    const Punch in = punch(QStringLiteral(" e1 "));
    ASSERT_EQ(in.outcome, Punch::Outcome::ClockedIn);
    EXPECT_EQ(in.empid, QStringLiteral("E1"));
    EXPECT_EQ(in.name, QStringLiteral("Pat Lee"));
    ASSERT_EQ(clockedIn(db()).size(), 1);
    EXPECT_EQ(clockedIn(db()).first().inAt, QStringLiteral("BAR"));

    // Out at another desk, seven and a half hours later.
    db().setWorkstation(QStringLiteral("COUNTER"));
    // 27000 seconds from 18:00 lead to 1:30 the next morning, so this shift also crosses midnight.
    clock.advanceSeconds(7 * 3600 + 1800);
    const Punch out = punch();
    ASSERT_EQ(out.outcome, Punch::Outcome::ClockedOut);
    // The second punch closes the row that the first one opened; it does not start a row of its
    // own.
    EXPECT_EQ(out.shift.id, in.shift.id);
    EXPECT_EQ(out.shift.seconds(clock.now()), 7 * 3600 + 1800);
    EXPECT_TRUE(clockedIn(db()).isEmpty());
    const QList<Shift> stored = shiftsOf(db(), QStringLiteral("E1"), at(2026, 12, 1, 0, 0));
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored.first().outAt, QStringLiteral("COUNTER"));
    EXPECT_EQ(shiftText(stored.first()), QStringLiteral("12/22/2026 6:00 PM - 12/23/2026 1:30 AM"));
    EXPECT_FALSE(stored.first().corrected);
}

// The hours are the real time between the punches, read back from the file: across midnight,
// the autumn night the clock goes back (the hour lived twice, both readings of it) and the
// spring night it goes forward.
TEST_F(TimeClock, AShiftCountsItsRealHoursAcrossMidnightAndBothClockChanges)
{
    // Comes before the table below, whose local times have to be read in a zone with these two
    // clock changes.
    ScopedTimeZone zone("America/New_York");
    const struct
    {
        const char* name;
        QDateTime in;      // on the hall's clock
        qint64 seconds;    // really worked
        const char* shown; // the shift as the list shows it
    } cases[] = {
        {"AcrossMidnight", at(2026, 12, 22, 22, 0), 8 * 3600,
         "12/22/2026 10:00 PM - 12/23/2026 6:00 AM"},
        // 00:30 to the 02:00 that is 01:00 again, then on to 03:00: three and a half hours.
        {"ClockGoesBack", at(2026, 11, 1, 0, 30), 3 * 3600 + 1800,
         "11/01/2026 12:30 AM - 11/01/2026 3:00 AM"},
        // From the first 01:30 to the second 01:15: forty-five minutes, though it reads less.
        {"InsideTheHourLivedTwice", at(2026, 11, 1, 1, 30), 45 * 60,
         "11/01/2026 1:30 AM - 11/01/2026 1:15 AM"},
        // 01:30 to 04:00, the hour from 02:00 to 03:00 never happening: an hour and a half.
        {"ClockGoesForward", at(2027, 3, 14, 1, 30), 5400,
         "03/14/2027 1:30 AM - 03/14/2027 4:00 AM"},
    };
    // The clock moves by real seconds and not by its reading, so the expected hours do not depend
    // on how the wall clock jumps.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clock.set(c.in);
        ASSERT_EQ(punch().outcome, Punch::Outcome::ClockedIn);
        clock.advanceSeconds(c.seconds);
        ASSERT_EQ(punch().outcome, Punch::Outcome::ClockedOut);
        const QList<Shift> shifts = shiftsOf(db(), QStringLiteral("E1"), c.in.addDays(-1));
        ASSERT_FALSE(shifts.isEmpty());
        // Read back from the file, so this also shows that the stored punches tell the two 1:15
        // readings of the autumn night apart.
        EXPECT_EQ(shifts.first().seconds(clock.now()), c.seconds);
        EXPECT_EQ(shiftText(shifts.first()), QString::fromLatin1(c.shown));

        // The report covers the one day on which the shift began. The eight hours from 22:00 all
        // count there, although six of them fall on the next day.
        const ReportResult hours = runReport(
            db(), ReportKind::Hours, ReportPeriod::around(ReportPeriod::Kind::Day, c.in.date()),
            c.in.date(), clock.now());
        ASSERT_EQ(hours.table.rows.size(), 2); // E1 and the total
        EXPECT_EQ(hours.table.rows[0][3].count, c.seconds);
        // Two of the cases begin on 11/01/2026, so a shift left over from one would be added to
        // the day's total in the other.
        db().write(QStringLiteral("DELETE FROM tblTimePunch"));
    }
}

TEST_F(TimeClock, CorrectionsAreRefusedWhenTheyCannotBeTrueAndAuditedWhenStored)
{
    // Pat clocked in at 18:00 and forgot to clock out; E2 worked 12:00-17:00.
    ASSERT_EQ(punch().outcome, Punch::Outcome::ClockedIn);
    // Now is 11:00 the next day: late enough for a shift ending at 2:00 to be past, early enough
    // for one ending at 12:00 to be in the future.
    clock.set(at(2026, 12, 23, 11, 0));
    // The shift Pat left open; the corrections below, refused and accepted, are all made to this
    // one.
    const qint64 open = clockedIn(db()).first().id;
    // An empty text means stored; otherwise the answer is the reason for the refusal. The ID is
    // accepted in small letters here too.
    ASSERT_EQ(addShift(db(), boss(), QStringLiteral("e2"), at(2026, 12, 22, 12, 0),
                       at(2026, 12, 22, 17, 0)),
              QString());

    // Taken after the valid shift is in, so the comparison further down shows that the refusals
    // wrote nothing, not even an audit row.
    const QString before = dumpAllTables(db());
    // Each row breaks one rule. The last one runs from 10:00 to 10:30 the next day, 24 and a half
    // hours, just over the limit.
    const struct
    {
        const char* name;
        QDateTime in;
        QDateTime out;
        const char* refusal;
    } refused[] = {
        {"NoStart", QDateTime(), at(2026, 12, 23, 2, 0),
         "Please enter when the shift began, as a date and a time the hall's clock showed."},
        {"InTheFuture", at(2026, 12, 22, 18, 0), at(2026, 12, 23, 12, 0),
         "A punch cannot be in the future."},
        {"EndsBeforeItBegins", at(2026, 12, 22, 18, 0), at(2026, 12, 22, 17, 0),
         "The shift must end after it began."},
        {"LongerThanADay", at(2026, 12, 21, 10, 0), at(2026, 12, 22, 10, 30),
         "A shift is at most 24 hours long."},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(correctShift(db(), boss(), open, c.in, c.out), QString::fromLatin1(c.refusal));
    }
    // E2's shift may not run into another of hers, nor may she be clocked in twice.
    EXPECT_EQ(addShift(db(), boss(), QStringLiteral("E2"), at(2026, 12, 22, 16, 0),
                       at(2026, 12, 22, 20, 0)),
              QStringLiteral("The shift overlaps another of E2's shifts: 12/22/2026 12:00 PM - "
                             "12/22/2026 5:00 PM."));
    // A shift without an end means clocked in, and that is refused while the employee has another
    // open shift.
    EXPECT_EQ(addShift(db(), boss(), QStringLiteral("E1"), at(2026, 12, 23, 9, 0), QDateTime()),
              QStringLiteral("E1 is already clocked in since 12/22/2026 6:00:00 PM."));
    EXPECT_EQ(addShift(db(), boss(), QStringLiteral("E7"), at(2026, 12, 22, 9, 0),
                       at(2026, 12, 22, 10, 0)),
              QStringLiteral("Employee E7 is not on file."));
    EXPECT_EQ(removeShift(db(), boss(), 999), QStringLiteral("The shift is no longer on file."));
    EXPECT_EQ(dumpAllTables(db()), before);

    // The missed punch: Pat left at 02:00.
    ASSERT_EQ(correctShift(db(), boss(), open, at(2026, 12, 22, 18, 0), at(2026, 12, 23, 2, 0)),
              QString());
    const QList<Shift> pat = shiftsOf(db(), QStringLiteral("E1"), at(2026, 12, 1, 0, 0));
    ASSERT_EQ(pat.size(), 1);
    // The mark tells a shift changed by a manager from one made by the punches alone.
    EXPECT_TRUE(pat.first().corrected);
    EXPECT_EQ(pat.first().seconds(clock.now()), 8 * 3600);
    ASSERT_EQ(removeShift(db(), boss(), shiftsOf(db(), QStringLiteral("E2"),
                                                 at(2026, 12, 1, 0, 0))
                                            .first()
                                            .id),
              QString());
    // One row for each stored change, in order: added, corrected, removed. Each gives the shift
    // before and after, with words in brackets where there is none or it is still open.
    EXPECT_EQ(audit(AuditAction::timePunchCorrected),
              (QStringList{QStringLiteral("BOSS|E2: (no shift) -> 12/22/2026 12:00 PM - "
                                          "12/22/2026 5:00 PM"),
                           QStringLiteral("BOSS|E1: 12/22/2026 6:00 PM - (clocked in) -> "
                                          "12/22/2026 6:00 PM - 12/23/2026 2:00 AM"),
                           QStringLiteral("BOSS|E2: 12/22/2026 12:00 PM - 12/22/2026 5:00 PM "
                                          "-> (removed)")}));

    // A failed write stores none of it.
    const QString now = dumpAllTables(db());
    // The second write of the correction fails, so the first has already been made and must be
    // undone for the dumps to match.
    db().failNthWrite(2);
    EXPECT_THROW(correctShift(db(), boss(), open, at(2026, 12, 22, 18, 30), at(2026, 12, 23, 2, 0)),
                 DbError);
    // Zero turns the failure off again.
    db().failNthWrite(0);
    EXPECT_EQ(dumpAllTables(db()), now);
}

TEST_F(TimeClock, TheHoursReportGivesEachEmployeesHoursAndTheirPayAtTheRate)
{
    // 18:00 to 1:30 is seven and a half hours; with the twenty minutes added next, E1 has 28200
    // seconds in two shifts.
    ASSERT_EQ(addShift(db(), boss(), QStringLiteral("E1"), at(2026, 12, 21, 18, 0),
                       at(2026, 12, 22, 1, 30)),
              QString());
    ASSERT_EQ(addShift(db(), boss(), QStringLiteral("E1"), at(2026, 12, 22, 10, 0),
                       at(2026, 12, 22, 10, 20)),
              QString());
    // E2 is still in since 16:40: counted to now, 18:00.
    clock.set(at(2026, 12, 22, 16, 40));
    ASSERT_EQ(punch(QStringLiteral("E2"), QStringLiteral("cue")).outcome, Punch::Outcome::ClockedIn);
    clock.set(at(2026, 12, 22, 18, 0));
    // A shift of the week before is not in the week.
    ASSERT_EQ(addShift(db(), boss(), QStringLiteral("E1"), at(2026, 12, 20, 10, 0),
                       at(2026, 12, 20, 12, 0)),
              QString());

    // 12/22/2026 is a Tuesday. The shift on Sunday the 20th stays out and the one on Monday the
    // 21st counts, so the week runs from Monday.
    const ReportResult week = runReport(
        db(), ReportKind::Hours, ReportPeriod::around(ReportPeriod::Kind::Week, QDate(2026, 12, 22)),
        QDate(2026, 12, 22), clock.now());
    ASSERT_EQ(week.table.rows.size(), 3);
    // The order of the two employees is left open, so the test looks which row is whose; the total
    // is the last row.
    const bool e1First = week.table.rows[0][0].text == u"E1";
    const auto& e1 = week.table.rows[e1First ? 0 : 1];
    const auto& e2 = week.table.rows[e1First ? 1 : 0];
    EXPECT_EQ(e1[0].text, QStringLiteral("E1"));
    EXPECT_EQ(e1[2].count, 2);
    EXPECT_EQ(e1[3].count, 7 * 3600 + 1800 + 1200);
    EXPECT_EQ(e1[4].money, money(12.5));
    EXPECT_EQ(e1[5].money, money(97.92)); // 12.50 x 7 5/6 h = 97.9166...
    EXPECT_EQ(e2[0].text, QStringLiteral("E2"));
    EXPECT_EQ(e2[3].count, 80 * 60);
    // 28200 seconds for E1 and 4800 for E2 make 33000, the shift still open included.
    EXPECT_EQ(week.table.rows[2][3].count, 7 * 3600 + 1800 + 1200 + 80 * 60);
    // The total adds up the amounts shown in the rows, so the column sums to the cent.
    EXPECT_EQ(week.table.rows[2][5].money, e1[5].money + e2[5].money);
    EXPECT_EQ(week.table.notes.last(), QStringLiteral("Still clocked in, counted to now: E2."));
    EXPECT_EQ(reportCaptions().value(int(ReportKind::Hours)), QStringLiteral("Hours"));
    EXPECT_EQ(reportSlug(ReportKind::Hours), QStringLiteral("hours"));

    // A day without shifts still gives a report, with a single note saying so.
    const ReportResult quiet = runReport(
        db(), ReportKind::Hours, ReportPeriod::around(ReportPeriod::Kind::Day, QDate(2026, 12, 1)),
        QDate(2026, 12, 22), clock.now());
    EXPECT_EQ(quiet.table.notes, QStringList{QStringLiteral("Nobody clocked in during this period.")});
}
