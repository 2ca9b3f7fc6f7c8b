/*
 * Moves the hall's settings between the database and the program, and derives the audit text, the
 * business header and the PDF folder from them. Two read paths start at the same tblSettings row:
 * loadSettings fills the program-wide values with trimmed, ready-to-use ones, while
 * readHallSettings keeps the stored values as they are for editing and comparing.
 * storeHallSettings compares the new set with the stored one, then writes the audit row, the
 * settings, the weekdays and the counter setup in one transaction. It leaves Globals alone, so new
 * values take effect there only once loadSettings runs again.
 */
#include "core/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include "core/globals.h"
#include "core/workstationtill.h"
#include "data/audit.h"
#include "data/database.h"
#include "data/dberror.h"
#include "data/recordset.h"
#include "data/transaction.h"

namespace {

// This file's texts in the operator's language.
struct Texts
{
    // The class name given here is the translation context; renaming it would detach these texts
    // from their existing translations.
    Q_DECLARE_TR_FUNCTIONS(settings)
};

// Hands back the row set standing on its first row. An empty table throws here, so the callers
// read columns without testing eof() themselves.
RecordSet settingsRow(Database& db)
{
    RecordSet settings = RecordSet::onTable(db, QStringLiteral("tblSettings"));
    if (settings.eof())
        throw DbError(Texts::tr("The settings row is missing."));
    return settings;
}

QString text(const RecordSet& row, const char* column)
{
    return row[QString::fromLatin1(column)].toText();
}

bool yes(const RecordSet& row, const char* column)
{
    return row[QString::fromLatin1(column)].toBool();
}

// The four values fill BackupRetention by position, so their order here must follow the order of
// its members.
BackupRetention retentionOf(const RecordSet& row)
{
    const auto number = [&row](const char* column) {
        return static_cast<int>(row[QString::fromLatin1(column)].toInt());
    };
    return {number("backupsDays"), number("backupsWeeks"), number("backupsMonths"),
            number("backupsDiskShare")};
}

// Gives a usable format even from odd column values: a decimal separator other than "," reads as
// ".", and an unknown date word falls back to month-day-year. The group separator is taken as
// stored.
HallFormat formatOf(const RecordSet& row)
{
    HallFormat f;
    f.currencyCode = text(row, "currencyCode");
    f.currencySymbol = text(row, "currencySymbol");
    f.symbolAfter = yes(row, "symbolAfter");
    f.negativeInParentheses = yes(row, "negativeInParentheses");
    const QString point = text(row, "decimalSeparator");
    f.decimalSeparator = point == u"," ? u',' : u'.';
    f.groupSeparator = text(row, "groupSeparator");
    f.dateFormat = dateFormatFromWord(text(row, "dateFormat")).value_or(DateFormat::MonthDayYear);
    f.clock24 = yes(row, "clock24");
    f.csvByteOrderMark = yes(row, "csvByteOrderMark");
    f.language = text(row, "language");
    return f;
}

} // namespace

// The counterpart of formatOf: both must cover the same ten columns, or a format would not read
// back as it was stored. The row must already be in edit() or addNew().
void storeHallFormat(RecordSet& row, const HallFormat& f)
{
    row.setValue(QStringLiteral("currencyCode"), f.currencyCode);
    row.setValue(QStringLiteral("currencySymbol"), f.currencySymbol);
    row.setValue(QStringLiteral("symbolAfter"), f.symbolAfter);
    row.setValue(QStringLiteral("negativeInParentheses"), f.negativeInParentheses);
    row.setValue(QStringLiteral("decimalSeparator"), QString(f.decimalSeparator));
    row.setValue(QStringLiteral("groupSeparator"), f.groupSeparator);
    row.setValue(QStringLiteral("dateFormat"), dateFormatWord(f.dateFormat));
    row.setValue(QStringLiteral("clock24"), f.clock24);
    row.setValue(QStringLiteral("csvByteOrderMark"), f.csvByteOrderMark);
    row.setValue(QStringLiteral("language"), f.language);
}

HallFormat readHallFormat(Database& db)
{
    return formatOf(settingsRow(db));
}

// The row is fetched before any global is assigned, so a missing row throws with the old values
// still in place.
int loadSettings(Database& db, Globals& globals)
{
    const RecordSet settings = settingsRow(db);
    // Sales see the effective rate: with hasTax off and taxRate 7 stored, the global is 0.0, while
    // readHallSettings still returns 7, so the rate is there when tax is switched on again.
    globals.currentTaxRate = yes(settings, "hasTax")
                                 ? settings[QStringLiteral("taxRate")].toDouble()
                                 : 0.0;
    globals.assignedTill = workstationTill(db);
    // Trimming turns a value of blanks only into an empty one, which buildBusinessHeader then
    // leaves out.
    globals.businessName = text(settings, "businessName").trimmed();
    globals.businessStreet = text(settings, "businessStreet").trimmed();
    globals.businessCity = text(settings, "businessCity").trimmed();
    globals.businessState = text(settings, "businessState").trimmed();
    globals.businessZip = text(settings, "businessZip").trimmed();
    globals.businessPhone = text(settings, "businessPhone").trimmed();
    globals.businessMisc = text(settings, "businessMisc").trimmed();
    // Built from the globals just assigned, so it must come after the business lines above.
    globals.businessHeader = buildBusinessHeader(globals);
    globals.printReceipt = yes(settings, "printReceipt");
    globals.receiptPrinter = text(settings, "receiptPrinter").trimmed();
    globals.reportPrinter = text(settings, "reportPrinter").trimmed();
    globals.alwaysPdf = yes(settings, "alwaysPdf");
    globals.pdfFolder = text(settings, "pdfFolder").trimmed();
    globals.applyMinimumCharge = yes(settings, "applyMinimumCharge");
    globals.backupsEnabled = yes(settings, "backupsEnabled");
    globals.backupsKept = retentionOf(settings);
    setHallFormat(formatOf(settings));
    return static_cast<int>(settings[QStringLiteral("layoutBackColor")].toInt());
}

std::array<OpeningHours, 7> readOpeningHours(Database& db)
{
    std::array<OpeningHours, 7> hours;
    // The days are numbered before any row is read, so a weekday without a row still carries its
    // own number and the default hours.
    for (int i = 0; i < 7; ++i)
        hours[i].weekday = i + 1;
    RecordSet rows = RecordSet::onTable(db, QStringLiteral("tblOpeningHours"));
    for (; !rows.eof(); rows.moveNext()) {
        const auto weekday = static_cast<int>(rows[QStringLiteral("weekday")].toInt());
        // The weekday becomes an array index below (1 gives 0, 7 gives 6); a number outside 1 to 7
        // would write past the array.
        if (weekday < 1 || weekday > 7)
            continue;
        OpeningHours& day = hours[weekday - 1];
        day.opens = text(rows, "opens");
        day.closes = text(rows, "closes");
        day.closed = yes(rows, "closed");
    }
    return hours;
}

// Unlike loadSettings, trims nothing and changes no program-wide value, so the result can be
// compared field by field with an edited copy.
HallSettings readHallSettings(Database& db)
{
    const RecordSet row = settingsRow(db);
    HallSettings s;
    s.businessName = text(row, "businessName");
    s.businessStreet = text(row, "businessStreet");
    s.businessCity = text(row, "businessCity");
    s.businessState = text(row, "businessState");
    s.businessZip = text(row, "businessZip");
    s.businessPhone = text(row, "businessPhone");
    s.businessMisc = text(row, "businessMisc");
    s.hasTax = yes(row, "hasTax");
    s.taxRate = row[QStringLiteral("taxRate")].toDouble();
    s.layoutBackColor = static_cast<int>(row[QStringLiteral("layoutBackColor")].toInt());
    s.printReceipt = yes(row, "printReceipt");
    s.receiptPrinter = text(row, "receiptPrinter");
    s.reportPrinter = text(row, "reportPrinter");
    s.alwaysPdf = yes(row, "alwaysPdf");
    s.pdfFolder = text(row, "pdfFolder");
    s.applyMinimumCharge = yes(row, "applyMinimumCharge");
    s.backupsEnabled = yes(row, "backupsEnabled");
    s.backupsKept = retentionOf(row);
    s.hours = readOpeningHours(db);
    s.format = formatOf(row);
    s.counter = readCounterSetup(db);
    return s;
}

// Collects one part per difference, in a fixed order. With the zip and the tax rate changed it
// gives: zip "10001" -> "10002"; tax rate 7 -> 8.5.
QString settingsChanges(const HallSettings& a, const HallSettings& b)
{
    QStringList parts;
    const auto quoted = [](const QString& t) { return u'"' + t + u'"'; };
    const auto yesNo = [](bool v) { return v ? QStringLiteral("yes") : QStringLiteral("no"); };
    // Inside this function the name hides the column reader text() above. All three values go into
    // one arg() call, which replaces the markers in a single pass, so a business name containing
    // "%3" is printed as typed.
    const auto text = [&](const char* name, const QString& x, const QString& y) {
        if (x != y)
            parts << QStringLiteral("%1 %2 -> %3").arg(QLatin1String(name), quoted(x), quoted(y));
    };
    const auto flag = [&](const char* name, bool x, bool y) {
        if (x != y)
            parts << QStringLiteral("%1 %2 -> %3").arg(QLatin1String(name), yesNo(x), yesNo(y));
    };
    text("business name", a.businessName, b.businessName);
    text("street", a.businessStreet, b.businessStreet);
    text("city", a.businessCity, b.businessCity);
    text("state", a.businessState, b.businessState);
    text("zip", a.businessZip, b.businessZip);
    text("phone", a.businessPhone, b.businessPhone);
    text("misc", a.businessMisc, b.businessMisc);
    flag("tax", a.hasTax, b.hasTax);
    if (a.taxRate != b.taxRate)
        parts << QStringLiteral("tax rate %1 -> %2").arg(a.taxRate).arg(b.taxRate);
    // Recorded without the colour numbers, unlike the other settings.
    if (a.layoutBackColor != b.layoutBackColor)
        parts << QStringLiteral("floor colour changed");
    flag("print receipts", a.printReceipt, b.printReceipt);
    text("receipt printer", a.receiptPrinter, b.receiptPrinter);
    text("report printer", a.reportPrinter, b.reportPrinter);
    flag("always PDF", a.alwaysPdf, b.alwaysPdf);
    text("PDF folder", a.pdfFolder, b.pdfFolder);
    flag("minimum charge", a.applyMinimumCharge, b.applyMinimumCharge);
    flag("backups", a.backupsEnabled, b.backupsEnabled);
    // Here arg() is chained, so the name goes in first and must not contain a percent sign
    // followed by a digit. The "%" ending the disk share's name is followed by a space and stays
    // as text.
    const auto number = [&](const char* name, int x, int y) {
        if (x != y)
            parts << QStringLiteral("%1 %2 -> %3").arg(QLatin1String(name)).arg(x).arg(y);
    };
    number("daily backups kept", a.backupsKept.days, b.backupsKept.days);
    number("weekly backups kept", a.backupsKept.weeks, b.backupsKept.weeks);
    number("monthly backups kept", a.backupsKept.months, b.backupsKept.months);
    number("backups' share of the disk %", a.backupsKept.diskSharePercent,
           b.backupsKept.diskSharePercent);
    const HallFormat& fa = a.format;
    const HallFormat& fb = b.format;
    text("currency", fa.currencyCode, fb.currencyCode);
    text("currency symbol", fa.currencySymbol, fb.currencySymbol);
    flag("symbol after the amount", fa.symbolAfter, fb.symbolAfter);
    flag("negative amounts in parentheses", fa.negativeInParentheses, fb.negativeInParentheses);
    text("decimal separator", QString(fa.decimalSeparator), QString(fb.decimalSeparator));
    text("group separator", fa.groupSeparator, fb.groupSeparator);
    text("date format", dateFormatWord(fa.dateFormat), dateFormatWord(fb.dateFormat));
    flag("24-hour clock", fa.clock24, fb.clock24);
    flag("CSV byte-order mark", fa.csvByteOrderMark, fb.csvByteOrderMark);
    text("language", fa.language, fb.language);
    static const char* const kDays[] = {"Monday", "Tuesday", "Wednesday", "Thursday",
                                        "Friday", "Saturday", "Sunday"};
    // A closed day hides its times, so closing a Monday reads: Monday 10:00-23:00 -> closed.
    const auto hoursText = [](const OpeningHours& h) {
        return h.closed ? QStringLiteral("closed") : h.opens + u'-' + h.closes;
    };
    // Relies on both arrays holding Monday at index 0, as kDays does.
    for (int i = 0; i < 7; ++i) {
        if (!(a.hours[i] == b.hours[i]))
            parts << QStringLiteral("%1 %2 -> %3").arg(QLatin1String(kDays[i]),
                                                        hoursText(a.hours[i]),
                                                        hoursText(b.hours[i]));
    }
    const QString counter = counterSetupChanges(a.counter, b.counter);
    if (!counter.isEmpty())
        parts << QStringLiteral("this workstation's %1").arg(counter);
    // With no parts this is an empty string, which storeHallSettings takes as the sign to write no
    // audit row.
    return parts.join(QStringLiteral("; "));
}

// An exception on the way leaves before commit(), so the audit row and the changes it describes
// are stored together or not at all.
void storeHallSettings(Database& db, const AuditStamp& stamp, const HallSettings& s)
{
    Transaction transaction(db);
    // Must run before the row is edited: the old values come from the database as it stands now,
    // not from what a screen loaded earlier.
    const QString changes = settingsChanges(readHallSettings(db), s);
    if (!changes.isEmpty())
        appendAudit(db, stamp, AuditAction::settingsChanged, changes);
    RecordSet row = settingsRow(db);
    row.edit();
    row.setValue(QStringLiteral("businessName"), s.businessName);
    row.setValue(QStringLiteral("businessStreet"), s.businessStreet);
    row.setValue(QStringLiteral("businessCity"), s.businessCity);
    row.setValue(QStringLiteral("businessState"), s.businessState);
    row.setValue(QStringLiteral("businessZip"), s.businessZip);
    row.setValue(QStringLiteral("businessPhone"), s.businessPhone);
    row.setValue(QStringLiteral("businessMisc"), s.businessMisc);
    row.setValue(QStringLiteral("hasTax"), s.hasTax);
    row.setValue(QStringLiteral("taxRate"), s.taxRate);
    row.setValue(QStringLiteral("layoutBackColor"), s.layoutBackColor);
    row.setValue(QStringLiteral("printReceipt"), s.printReceipt);
    row.setValue(QStringLiteral("receiptPrinter"), s.receiptPrinter);
    row.setValue(QStringLiteral("reportPrinter"), s.reportPrinter);
    row.setValue(QStringLiteral("alwaysPdf"), s.alwaysPdf);
    row.setValue(QStringLiteral("pdfFolder"), s.pdfFolder);
    row.setValue(QStringLiteral("applyMinimumCharge"), s.applyMinimumCharge);
    row.setValue(QStringLiteral("backupsEnabled"), s.backupsEnabled);
    row.setValue(QStringLiteral("backupsDays"), s.backupsKept.days);
    row.setValue(QStringLiteral("backupsWeeks"), s.backupsKept.weeks);
    row.setValue(QStringLiteral("backupsMonths"), s.backupsKept.months);
    row.setValue(QStringLiteral("backupsDiskShare"), s.backupsKept.diskSharePercent);
    storeHallFormat(row, s.format);
    row.update();

    // Every weekday has its row afterwards, whatever rows an edited file held.
    for (const OpeningHours& day : s.hours) {
        // Looks the row up by the day's own weekday number, not its place in the array, so each
        // entry of s.hours needs its number set.
        RecordSet rows = RecordSet::onQuery(db, QStringLiteral("tblOpeningHours"),
                                            Criteria::eq(QStringLiteral("weekday"), day.weekday));
        if (rows.eof()) {
            rows.addNew();
            rows.setValue(QStringLiteral("weekday"), day.weekday);
        } else {
            rows.edit();
        }
        rows.setValue(QStringLiteral("opens"), day.opens);
        rows.setValue(QStringLiteral("closes"), day.closes);
        rows.setValue(QStringLiteral("closed"), day.closed);
        rows.update();
    }
    storeCounterSetup(db, s.counter);
    transaction.commit();
}

// Each line brings its own line break, so a header that is not empty ends with one and the text
// after it starts on a new line.
QString buildBusinessHeader(const Globals& g)
{
    QString header;
    if (!g.businessName.isEmpty())
        header += g.businessName + u'\n';
    if (!g.businessStreet.isEmpty())
        header += g.businessStreet + u'\n';
    // "Reno", "NV" and "89501" give "Reno, NV 89501"; with the zip empty, the city and state are
    // left out too.
    if (!g.businessCity.isEmpty() && !g.businessState.isEmpty() && !g.businessZip.isEmpty())
        header += g.businessCity + QStringLiteral(", ") + g.businessState + u' ' + g.businessZip
                  + u'\n';
    if (!g.businessPhone.isEmpty())
        header += g.businessPhone + u'\n';
    // The three breaks leave two blank lines below this last line; without it the header ends in a
    // single break.
    if (!g.businessMisc.isEmpty())
        header += g.businessMisc + QStringLiteral("\n\n\n");
    return header;
}

// Only works out the path; it does not create the folder or check that it exists.
QString pdfFolderPath(const Database& db, const Globals& globals)
{
    // On the shared server there is no file to be beside: the working folder takes its place.
    const QDir beside = db.engine() == Database::Engine::File
                            ? QFileInfo(db.path()).absoluteDir()
                            : QDir(QDir::currentPath());
    if (globals.pdfFolder.isEmpty())
        return beside.filePath(QStringLiteral("reports"));
    // An absolute setting passes through absoluteFilePath unchanged. A relative one is joined and
    // tidied: "../pdf" with the database in /hall/data gives /hall/pdf.
    return QDir::cleanPath(beside.absoluteFilePath(globals.pdfFolder));
}

