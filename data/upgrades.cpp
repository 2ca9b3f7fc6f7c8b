/*
 * Holds the steps that bring an older database file up to the current schema, and the table texts
 * those steps create. schemaUpgrades() lists the steps by rising target version, and later steps
 * build on what earlier ones left: version 24 creates tblAccountEntry and version 26 adds columns
 * to it. Each constant is therefore the table as its own version made it, not as it stands after
 * the last step. Two file-wide pointers let a scope object put another step list or set of copy
 * hooks in place; the accessor functions look at them on each call and fall back to the built-in
 * values when they are null.
 */
#include "data/upgrades.h"

#include "data/database.h"
#include "data/hallformat.h"
#include "data/schema.h"

namespace {

// Points into the ScopedUpgradeSteps object that set it and owns nothing. While it is null,
// schemaUpgrades() gives the built-in list and upgradeTargetVersion() gives kSchemaVersion. It is
// set and cleared only by that class's constructor and destructor, which keeps it from outliving
// the list it points to.
const QList<SchemaUpgrade>* g_replaced = nullptr;
// The same arrangement for the copy hooks: a borrowed pointer to the member of a
// ScopedUpgradeCopyHooks object, null when no such object has set it. upgradeCopyHooks() turns
// null into an empty set of hooks, so callers never have to test this pointer.
const CopyHooks* g_copyHooks = nullptr;

// Version 23: the staff's time clock.
const char* const kTimePunchV23 = R"(CREATE TABLE tblTimePunch (
    punchID   INTEGER PRIMARY KEY AUTOINCREMENT,
    empid     TEXT    NOT NULL COLLATE NOCASE CHECK (trim(empid) <> ''),
    punchIn   TEXT    NOT NULL CHECK (datetime(punchIn, '+0 seconds') IS punchIn),
    inOffset  INTEGER NOT NULL DEFAULT 0 CHECK (inOffset BETWEEN -86400 AND 86400),
    punchOut  TEXT CHECK (punchOut IS NULL OR datetime(punchOut, '+0 seconds') IS punchOut),
    outOffset INTEGER NOT NULL DEFAULT 0 CHECK (outOffset BETWEEN -86400 AND 86400),
    inAt      TEXT    NOT NULL DEFAULT '' COLLATE NOCASE,
    outAt     TEXT    NOT NULL DEFAULT '' COLLATE NOCASE,
    corrected INTEGER NOT NULL DEFAULT 0 CHECK (corrected IN (0, 1))
) STRICT)";

// Version 22: money paid into and out of the tills.
const char* const kPaidInOutV22 = R"(CREATE TABLE tblPaidInOut (
    paidID      INTEGER PRIMARY KEY AUTOINCREMENT,
    till        TEXT    NOT NULL COLLATE NOCASE CHECK (till <> ''),
    paidAt      TEXT    NOT NULL CHECK (datetime(paidAt, '+0 seconds') IS paidAt),
    kind        TEXT    NOT NULL COLLATE NOCASE CHECK (kind IN ('in', 'out')),
    amount      INTEGER NOT NULL DEFAULT 0,
    reason      TEXT    NOT NULL COLLATE NOCASE CHECK (trim(reason) <> ''),
    empid       TEXT    NOT NULL DEFAULT '' COLLATE NOCASE,
    workstation TEXT    NOT NULL DEFAULT '' COLLATE NOCASE
) STRICT)";

// Version 17: the last day close's number.
const char* const kZCounterV17 = R"(CREATE TABLE tblZCounter (
    counterNo   INTEGER NOT NULL PRIMARY KEY CHECK (counterNo BETWEEN 1 AND 1),
    lastZNumber INTEGER NOT NULL DEFAULT 0 CHECK (lastZNumber BETWEEN 0 AND 2147483647)
) STRICT)";

// Version 2 of tblPoolTableSettings: no rate and no minimum charge below 0. SQLite adds a
// CHECK only by building the table again; the old table is renamed out of the way first so
// that the new one is created under its own name with exactly the text of a new file.
const char* const kPoolTableSettingsV2 = R"(CREATE TABLE tblPoolTableSettings (
    tableNo            INTEGER NOT NULL PRIMARY KEY CHECK (tableNo BETWEEN -32768 AND 32767),
    rate1              INTEGER NOT NULL DEFAULT 0 CHECK (rate1 >= 0),
    rate2              INTEGER NOT NULL DEFAULT 0 CHECK (rate2 >= 0),
    rate3              INTEGER NOT NULL DEFAULT 0 CHECK (rate3 >= 0),
    rate4              INTEGER NOT NULL DEFAULT 0 CHECK (rate4 >= 0),
    rate5              INTEGER NOT NULL DEFAULT 0 CHECK (rate5 >= 0),
    rate6              INTEGER NOT NULL DEFAULT 0 CHECK (rate6 >= 0),
    rate7              INTEGER NOT NULL DEFAULT 0 CHECK (rate7 >= 0),
    rate8              INTEGER NOT NULL DEFAULT 0 CHECK (rate8 >= 0),
    rate9              INTEGER NOT NULL DEFAULT 0 CHECK (rate9 >= 0),
    minChargePerPlayer INTEGER NOT NULL DEFAULT 0 CHECK (minChargePerPlayer >= 0),
    tableColor         INTEGER NOT NULL DEFAULT 0
                       CHECK (tableColor BETWEEN -2147483648 AND 2147483647),
    "Left"             REAL    NOT NULL DEFAULT 0,
    "Top"              REAL    NOT NULL DEFAULT 0,
    Width              REAL    NOT NULL DEFAULT 0,
    Height             REAL    NOT NULL DEFAULT 0
) STRICT)";

// Version 6: rate periods, the tables they cover, and each player's charge steps while
// he plays and after his sale is posted.
const char* const kRatePeriodV6 = R"(CREATE TABLE tblRatePeriod (
    periodID    INTEGER PRIMARY KEY AUTOINCREMENT,
    listOrder   INTEGER NOT NULL DEFAULT 0 CHECK (listOrder BETWEEN -2147483648 AND 2147483647),
    periodName  TEXT    NOT NULL COLLATE NOCASE CHECK (trim(periodName) <> ''),
    weekdays    INTEGER NOT NULL CHECK (weekdays BETWEEN 1 AND 127),
    startTime   TEXT    NOT NULL CHECK (startTime GLOB '[0-2][0-9]:[0-5][0-9]' AND startTime < '24:00'),
    endTime     TEXT    NOT NULL CHECK (endTime GLOB '[0-2][0-9]:[0-5][0-9]' AND endTime < '24:00' AND endTime <> startTime),
    firstDate   TEXT CHECK (firstDate IS NULL OR datetime(firstDate, '+0 seconds') IS firstDate),
    lastDate    TEXT CHECK (lastDate IS NULL OR (datetime(lastDate, '+0 seconds') IS lastDate AND (firstDate IS NULL OR firstDate <= lastDate))),
    allTables   INTEGER NOT NULL DEFAULT 1 CHECK (allTables IN (0, 1)),
    membersOnly INTEGER NOT NULL DEFAULT 0 CHECK (membersOnly IN (0, 1)),
    usePercent  INTEGER NOT NULL DEFAULT 0 CHECK (usePercent IN (0, 1)),
    percent     INTEGER NOT NULL DEFAULT 100 CHECK (percent BETWEEN 0 AND 1000),
    rate1       INTEGER NOT NULL DEFAULT 0 CHECK (rate1 >= 0),
    rate2       INTEGER NOT NULL DEFAULT 0 CHECK (rate2 >= 0),
    rate3       INTEGER NOT NULL DEFAULT 0 CHECK (rate3 >= 0),
    rate4       INTEGER NOT NULL DEFAULT 0 CHECK (rate4 >= 0),
    rate5       INTEGER NOT NULL DEFAULT 0 CHECK (rate5 >= 0),
    rate6       INTEGER NOT NULL DEFAULT 0 CHECK (rate6 >= 0),
    rate7       INTEGER NOT NULL DEFAULT 0 CHECK (rate7 >= 0),
    rate8       INTEGER NOT NULL DEFAULT 0 CHECK (rate8 >= 0),
    rate9       INTEGER NOT NULL DEFAULT 0 CHECK (rate9 >= 0)
) STRICT)";

// One row for each pair of a period and a table; the two-column key refuses the same pair twice.
// The key begins with periodID, so finding the tables of a period is a look-up in the key, while
// finding the periods of a table is not. The declaration has no foreign key, so deleting a period
// does not by itself delete its pairs.
const char* const kRatePeriodTableV6 = R"(CREATE TABLE tblRatePeriodTable (
    periodID INTEGER NOT NULL CHECK (periodID BETWEEN -2147483648 AND 2147483647),
    tableNo  INTEGER NOT NULL CHECK (tableNo BETWEEN -32768 AND 32767),
    PRIMARY KEY (periodID, tableNo)
) STRICT)";

// A player's steps are told apart by stepNo within his table and player number, and the highest
// stepNo is his latest step. Upgrade 11 depends on that: it changes only the step with
// MAX(stepNo), and only when its fromTime is the timeActive of a player who is active. There an
// amount of 900 with an intervalBilled of 250 becomes 650, toTime goes back to fromTime and
// seconds to 0.
const char* const kPlayerStepV6 = R"(CREATE TABLE tblPlayerStep (
    tableNo     INTEGER NOT NULL CHECK (tableNo BETWEEN -32768 AND 32767),
    playerNo    INTEGER NOT NULL CHECK (playerNo BETWEEN -32768 AND 32767),
    stepNo      INTEGER NOT NULL CHECK (stepNo BETWEEN -2147483648 AND 2147483647),
    fromTime    TEXT CHECK (fromTime IS NULL OR datetime(fromTime, '+0 seconds') IS fromTime),
    toTime      TEXT CHECK (toTime IS NULL OR datetime(toTime, '+0 seconds') IS toTime),
    reason      TEXT    NOT NULL DEFAULT '' COLLATE NOCASE,
    periodName  TEXT    NOT NULL DEFAULT '' COLLATE NOCASE,
    headCount   INTEGER NOT NULL DEFAULT 0 CHECK (headCount BETWEEN -32768 AND 32767),
    hourlyShare INTEGER NOT NULL DEFAULT 0,
    seconds     INTEGER NOT NULL DEFAULT 0 CHECK (seconds BETWEEN -2147483648 AND 2147483647),
    amount      INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (tableNo, playerNo, stepNo)
) STRICT)";

// Carries the step columns of tblPlayerStep under a key that starts with the sale and its line, so
// later play at the same table cannot collide with it. The time CHECK accepts only text that
// SQLite writes back unchanged: '2024-01-05 14:05:00' passes, '2024-01-05' gains a time and is
// refused, and '2024-02-30 10:00:00' is recalculated to 1 March and refused. IS matters for
// unreadable text: datetime() then gives NULL, and a comparison with = would also give NULL, which
// a CHECK lets through.
const char* const kPostedStepV6 = R"(CREATE TABLE tblPostedStep (
    transactionID INTEGER NOT NULL CHECK (transactionID BETWEEN -2147483648 AND 2147483647),
    lineNo        INTEGER NOT NULL CHECK (lineNo BETWEEN -32768 AND 32767),
    playerNo      INTEGER NOT NULL CHECK (playerNo BETWEEN -32768 AND 32767),
    stepNo        INTEGER NOT NULL CHECK (stepNo BETWEEN -2147483648 AND 2147483647),
    tableNo       INTEGER NOT NULL CHECK (tableNo BETWEEN -32768 AND 32767),
    fromTime      TEXT CHECK (fromTime IS NULL OR datetime(fromTime, '+0 seconds') IS fromTime),
    toTime        TEXT CHECK (toTime IS NULL OR datetime(toTime, '+0 seconds') IS toTime),
    reason        TEXT    NOT NULL DEFAULT '' COLLATE NOCASE,
    periodName    TEXT    NOT NULL DEFAULT '' COLLATE NOCASE,
    headCount     INTEGER NOT NULL DEFAULT 0 CHECK (headCount BETWEEN -32768 AND 32767),
    hourlyShare   INTEGER NOT NULL DEFAULT 0,
    seconds       INTEGER NOT NULL DEFAULT 0 CHECK (seconds BETWEEN -2147483648 AND 2147483647),
    amount        INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (transactionID, lineNo, playerNo, stepNo)
) STRICT)";

// Version 10: the till assigned to each workstation.
const char* const kWorkstationV10 = R"(CREATE TABLE tblWorkstation (
    workstation TEXT NOT NULL PRIMARY KEY COLLATE NOCASE CHECK (trim(workstation) <> ''),
    till        TEXT NOT NULL UNIQUE COLLATE NOCASE CHECK (till <> '' AND till <> '-1')
) STRICT)";

// Version 12: the hall's currency, separators, date format, clock, CSV mark and language.
// An older file takes the money this desk showed until now (its locale's), so no receipt of
// the hall changes; dates and times stay as they were written.
void fillHallMoney(Database& db)
{
    // The format comes from the locale of the workstation that runs the step, not from anything in
    // the file. Only the money part is used below: dateFormat, clock24, csvByteOrderMark and
    // language keep the column defaults the step gave them.
    const HallFormat money = HallFormat::moneyOfLocale(workstationLocale());
    // The six values are bound by position, so their order must follow the column names. Writing
    // them in one statement matters, because the CHECK that groupSeparator differs from
    // decimalSeparator is tested on the finished row: going from "." and "," to "," and "." works
    // here, while changing the decimal separator alone first would leave "," in both and be
    // refused. Flags are bound as 1 or 0 to satisfy their CHECK. The columns are those upgrade 12
    // adds, so its ALTER statements have to run first.
    db.write(QStringLiteral("UPDATE tblSettings SET currencyCode = ?, currencySymbol = ?, "
                            "symbolAfter = ?, negativeInParentheses = ?, decimalSeparator = ?, "
                            "groupSeparator = ?"),
             {money.currencyCode, money.currencySymbol, money.symbolAfter ? 1 : 0,
              money.negativeInParentheses ? 1 : 0, QString(money.decimalSeparator),
              money.groupSeparator});
}

// Makes the text upgrade 12 reports about the money format. It takes no database and works the
// format out again from the locale instead of reading back what fillHallMoney() stored, so the two
// agree as long as both use the same rule on the same workstation with the same locale.
QString hallMoneyNote()
{
    // This must stay the same call as in fillHallMoney(); choosing the format another way here
    // would make the note describe something the file does not hold.
    const HallFormat money = HallFormat::moneyOfLocale(workstationLocale());
    // One fixed sample amount is written in the chosen format, so the operator sees the symbol's
    // place and the separators as they will look. Both values go into a single arg() call, which
    // replaces the two markers in one pass: a "%" sequence inside the currency text is not taken
    // for a marker, as it could be with chained calls.
    return QStringLiteral("the hall's currency is %1, written %2 as this desk showed it; the "
                          "settings screen changes it")
        .arg(money.currencyCode, hallMoneyText(Currency::fromUnits(12345000), money));
}
// Version 14: the tables' lights, their controllers, their log and their rules.
const char* const kLightControllerV14 = R"(CREATE TABLE tblLightController (
    controllerNo     INTEGER NOT NULL PRIMARY KEY CHECK (controllerNo BETWEEN 1 AND 999),
    kind             TEXT    NOT NULL COLLATE NOCASE CHECK (kind IN ('modbus-tcp', 'modbus-rtu', 'relay-board', 'http')),
    address          TEXT    NOT NULL DEFAULT '' COLLATE NOCASE,
    port             INTEGER NOT NULL DEFAULT 502 CHECK (port BETWEEN 1 AND 65535),
    unitID           INTEGER NOT NULL DEFAULT 1 CHECK (unitID BETWEEN 0 AND 247),
    baudRate         INTEGER NOT NULL DEFAULT 9600 CHECK (baudRate BETWEEN 50 AND 4000000),
    timeoutMs        INTEGER NOT NULL DEFAULT 1000 CHECK (timeoutMs BETWEEN 100 AND 60000),
    workstation      TEXT    NOT NULL DEFAULT '' COLLATE NOCASE,
    unreachableSince TEXT CHECK (unreachableSince IS NULL OR datetime(unreachableSince, '+0 seconds') IS unreachableSince),
    lastError        TEXT    NOT NULL DEFAULT '' COLLATE NOCASE
) STRICT)";

// The table number is the key, so a table has at most one light. The flags all start at 0 and no
// CHECK ties them together: wanted may differ from lit, and lit may hold a value while litKnown is
// 0, so a reader has to look at each flag it depends on. The range of controllerNo is wider than
// the 1 to 999 of tblLightController and there is no foreign key, so an accepted row does not
// prove that its controller is on file.
const char* const kTableLightV14 = R"(CREATE TABLE tblTableLight (
    tableNo       INTEGER NOT NULL PRIMARY KEY CHECK (tableNo BETWEEN -32768 AND 32767),
    controllerNo  INTEGER NOT NULL CHECK (controllerNo BETWEEN -32768 AND 32767),
    channel       INTEGER NOT NULL CHECK (channel BETWEEN 0 AND 65535),
    wanted        INTEGER NOT NULL DEFAULT 0 CHECK (wanted IN (0, 1)),
    lit           INTEGER NOT NULL DEFAULT 0 CHECK (lit IN (0, 1)),
    litKnown      INTEGER NOT NULL DEFAULT 0 CHECK (litKnown IN (0, 1)),
    occupied      INTEGER NOT NULL DEFAULT 0 CHECK (occupied IN (0, 1)),
    manual        INTEGER NOT NULL DEFAULT 0 CHECK (manual IN (0, 1)),
    manualPlayers TEXT    NOT NULL DEFAULT '' COLLATE NOCASE,
    offAt         TEXT CHECK (offAt IS NULL OR datetime(offAt, '+0 seconds') IS offAt),
    lastError     TEXT    NOT NULL DEFAULT '' COLLATE NOCASE
) STRICT)";

// Keeps two tables from sharing one output. With table 3 on controller 1, channel 4, a row for
// table 5 with the same pair is refused, while controller 2, channel 4 is accepted. SQLite tests
// this row by row, so exchanging the channels of two tables has to go through a free channel or
// through deleting a row first. Look-ups by controller alone can use the index too.
const char* const kTableLightChannelV14 =
    R"(CREATE UNIQUE INDEX idxTableLightChannel ON tblTableLight (controllerNo, channel))";

// AUTOINCREMENT never gives out a logID again, even after the newest rows are deleted, so numbers
// it assigns rise in the order of insertion and can order entries of the same second. The flags
// repeat those of tblTableLight, so an entry keeps the state it was written with when the light's
// row changes later. Upgrade 14 puts no refusing trigger on this table, unlike the audit trail.
const char* const kLightLogV14 = R"(CREATE TABLE tblLightLog (
    logID    INTEGER PRIMARY KEY AUTOINCREMENT,
    tableNo  INTEGER NOT NULL CHECK (tableNo BETWEEN -32768 AND 32767),
    logTime  TEXT    NOT NULL CHECK (datetime(logTime, '+0 seconds') IS logTime),
    kind     TEXT    NOT NULL COLLATE NOCASE CHECK (kind IN ('floor', 'light', 'manual')),
    occupied INTEGER NOT NULL DEFAULT 0 CHECK (occupied IN (0, 1)),
    lit      INTEGER NOT NULL DEFAULT 0 CHECK (lit IN (0, 1)),
    litKnown INTEGER NOT NULL DEFAULT 0 CHECK (litKnown IN (0, 1)),
    wanted   INTEGER NOT NULL DEFAULT 0 CHECK (wanted IN (0, 1)),
    empid    TEXT    NOT NULL DEFAULT '' COLLATE NOCASE,
    reason   TEXT    NOT NULL DEFAULT '' COLLATE NOCASE
) STRICT)";

// Stored times have the fixed form 'YYYY-MM-DD HH:MM:SS', whose text order is also its time order,
// so a range of times can be read straight from this index. It is not unique, because several
// entries may carry the same second.
const char* const kLightLogTimeV14 = R"(CREATE INDEX idxLightLogTime ON tblLightLog (logTime))";

// The key may only be 1, so the table can hold a single row. Upgrade 14 creates it without
// inserting that row, unlike upgrade 17, which fills its counter table. Just after the step the
// table is therefore empty, and the column defaults take effect only when a row is inserted: a
// reader has to cope with finding none.
const char* const kLightSettingsV14 = R"(CREATE TABLE tblLightSettings (
    settingsNo     INTEGER NOT NULL PRIMARY KEY CHECK (settingsNo BETWEEN 1 AND 1),
    offWhilePaused INTEGER NOT NULL DEFAULT 0 CHECK (offWhilePaused IN (0, 1)),
    graceSeconds   INTEGER NOT NULL DEFAULT 0 CHECK (graceSeconds BETWEEN 0 AND 3600)
) STRICT)";

// Version 13: reservations, the waiting list and league nights.
const char* const kReservationV13 = R"(CREATE TABLE tblReservation (
    reservationID INTEGER PRIMARY KEY AUTOINCREMENT,
    partyName   TEXT    NOT NULL COLLATE NOCASE CHECK (trim(partyName) <> ''),
    phone       TEXT    NOT NULL DEFAULT '' COLLATE NOCASE,
    partySize   INTEGER NOT NULL DEFAULT 1 CHECK (partySize BETWEEN 1 AND 99),
    tableNo     INTEGER NOT NULL DEFAULT 0 CHECK (tableNo BETWEEN 0 AND 32767),
    startAt     TEXT    NOT NULL CHECK (datetime(startAt, '+0 seconds') IS startAt),
    minutes     INTEGER NOT NULL CHECK (minutes BETWEEN 1 AND 1440),
    note        TEXT    NOT NULL DEFAULT '' COLLATE NOCASE,
    takenBy     TEXT    NOT NULL DEFAULT '' COLLATE NOCASE,
    status      INTEGER NOT NULL DEFAULT 0 CHECK (status BETWEEN 0 AND 3),
    statusAt    TEXT CHECK (statusAt IS NULL OR datetime(statusAt, '+0 seconds') IS statusAt),
    seatedTable INTEGER NOT NULL DEFAULT 0 CHECK (seatedTable BETWEEN 0 AND 32767)
) STRICT)";

// Again a table of at most one row, which upgrade 13 creates empty; the defaults of 30 and 10
// minutes come into being with the first insert. The changes column is held to the 32-bit range,
// so the value after 2147483647 is refused by the CHECK instead of wrapping round.
const char* const kReservationBookV13 = R"(CREATE TABLE tblReservationBook (
    bookID       INTEGER NOT NULL PRIMARY KEY CHECK (bookID BETWEEN 1 AND 1),
    changes      INTEGER NOT NULL DEFAULT 0 CHECK (changes BETWEEN -2147483648 AND 2147483647),
    leadMinutes  INTEGER NOT NULL DEFAULT 30 CHECK (leadMinutes BETWEEN 0 AND 1440),
    graceMinutes INTEGER NOT NULL DEFAULT 10 CHECK (graceMinutes BETWEEN 0 AND 1440)
) STRICT)";

// A name of blanks alone is refused, because trim() leaves '' of it. The tableNo default of 0
// stands in every row that names no other number. No CHECK ties status to doneAt or tableNo, so
// whoever changes the status must write the columns that belong with it in the same statement or
// transaction.
const char* const kWaitingV13 = R"(CREATE TABLE tblWaiting (
    waitID    INTEGER PRIMARY KEY AUTOINCREMENT,
    partyName TEXT    NOT NULL COLLATE NOCASE CHECK (trim(partyName) <> ''),
    partySize INTEGER NOT NULL DEFAULT 1 CHECK (partySize BETWEEN 1 AND 99),
    phone     TEXT    NOT NULL DEFAULT '' COLLATE NOCASE,
    addedAt   TEXT    NOT NULL CHECK (datetime(addedAt, '+0 seconds') IS addedAt),
    status    INTEGER NOT NULL DEFAULT 0 CHECK (status BETWEEN 0 AND 2),
    doneAt    TEXT CHECK (doneAt IS NULL OR datetime(doneAt, '+0 seconds') IS doneAt),
    tableNo   INTEGER NOT NULL DEFAULT 0 CHECK (tableNo BETWEEN 0 AND 32767)
) STRICT)";

// The range 1 to 127 takes any non-empty choice of seven bits; 5, for example, has two bits set
// and so chooses two days, and 0, no day at all, is refused. The GLOB pattern alone would let
// '29:00' pass, so the text comparison with '24:00' is needed to stop it. An endTime earlier than
// startTime is allowed, as in 20:00 to 01:00, and only equal times are refused. The periodID
// default of 0 matches no number AUTOINCREMENT assigns in tblRatePeriod, as those begin at 1.
const char* const kLeagueV13 = R"(CREATE TABLE tblLeague (
    leagueID   INTEGER PRIMARY KEY AUTOINCREMENT,
    leagueName TEXT    NOT NULL COLLATE NOCASE CHECK (trim(leagueName) <> ''),
    weekdays   INTEGER NOT NULL CHECK (weekdays BETWEEN 1 AND 127),
    startTime  TEXT    NOT NULL CHECK (startTime GLOB '[0-2][0-9]:[0-5][0-9]' AND startTime < '24:00'),
    endTime    TEXT    NOT NULL CHECK (endTime GLOB '[0-2][0-9]:[0-5][0-9]' AND endTime < '24:00' AND endTime <> startTime),
    firstDate  TEXT    NOT NULL CHECK (datetime(firstDate, '+0 seconds') IS firstDate),
    lastDate   TEXT CHECK (lastDate IS NULL OR datetime(lastDate, '+0 seconds') IS lastDate),
    periodID   INTEGER NOT NULL DEFAULT 0 CHECK (periodID BETWEEN -2147483648 AND 2147483647)
) STRICT)";

// The key refuses the same table twice in one league but lets several leagues use a table. Because
// it starts with leagueID, the tables of a league are read from the key directly. Nothing in the
// declaration removes these rows when their league is deleted.
const char* const kLeagueTableV13 = R"(CREATE TABLE tblLeagueTable (
    leagueID INTEGER NOT NULL CHECK (leagueID BETWEEN -2147483648 AND 2147483647),
    tableNo  INTEGER NOT NULL CHECK (tableNo BETWEEN -32768 AND 32767),
    PRIMARY KEY (leagueID, tableNo)
) STRICT)";

// Only the exceptions are stored: a night without a row here is not cancelled. The night must be a
// full date-time text, so '2024-03-05' is refused and '2024-03-05 00:00:00' accepted. The key
// compares that text as it stands, so writers and readers must agree on the time part; the same
// day with 19:00:00 would be a different row.
const char* const kLeagueNightCancelledV13 = R"(CREATE TABLE tblLeagueNightCancelled (
    leagueID INTEGER NOT NULL CHECK (leagueID BETWEEN -2147483648 AND 2147483647),
    night    TEXT    NOT NULL CHECK (datetime(night, '+0 seconds') IS night),
    PRIMARY KEY (leagueID, night)
) STRICT)";

// The workstation name ignores letter case, so "Desk1" and "DESK1" are one row, while printer and
// display names are compared exactly. In the paperWidth CHECK it is the IN list that decides: 70
// lies between 58 and 80 but is refused. A workstation has no row until one is written, so a
// reader must be ready to supply the starting values itself.
const char* const kWorkstationDeviceV16 = R"(CREATE TABLE tblWorkstationDevice (
    workstation         TEXT    NOT NULL PRIMARY KEY COLLATE NOCASE CHECK (trim(workstation) <> ''),
    receiptPrinter      TEXT    NOT NULL DEFAULT '' COLLATE BINARY,
    paperWidth          INTEGER NOT NULL DEFAULT 80 CHECK (paperWidth BETWEEN 58 AND 80 AND paperWidth IN (58, 80)),
    codePage            INTEGER NOT NULL DEFAULT 0 CHECK (codePage BETWEEN 0 AND 255),
    tillReportOnPrinter INTEGER NOT NULL DEFAULT 0 CHECK (tillReportOnPrinter IN (0, 1)),
    customerDisplay     TEXT    NOT NULL DEFAULT '' COLLATE BINARY,
    scanAddsOne         INTEGER NOT NULL DEFAULT 0 CHECK (scanAddsOne IN (0, 1))
) STRICT)";

// The barcode is the key, so a code leads to one item, while an item may have several codes;
// idxItemBarcodeItem serves the search from the item's side. Codes are stored as text, which keeps
// leading zeros: '0012' and '12' are two codes. NOCASE folds the letters A to Z only, so 'ab1' and
// 'AB1' count as the same code and the second is refused.
const char* const kItemBarcodeV16 = R"(CREATE TABLE tblItemBarcode (
    barcode TEXT NOT NULL PRIMARY KEY COLLATE NOCASE CHECK (trim(barcode) <> ''),
    itemID  TEXT NOT NULL COLLATE NOCASE
) STRICT)";

// Version 18: the discounts the sale screen offers.
const char* const kDiscountV18 = R"(CREATE TABLE tblDiscount (
    discountID   INTEGER PRIMARY KEY AUTOINCREMENT,
    listOrder    INTEGER NOT NULL DEFAULT 0 CHECK (listOrder BETWEEN -2147483648 AND 2147483647),
    discountName TEXT    NOT NULL COLLATE NOCASE UNIQUE CHECK (trim(discountName) <> ''),
    isPercent    INTEGER NOT NULL DEFAULT 1 CHECK (isPercent IN (0, 1)),
    percent      INTEGER NOT NULL DEFAULT 0 CHECK (percent BETWEEN 0 AND 10000),
    amount       INTEGER NOT NULL DEFAULT 0 CHECK (amount >= 0),
    appliesTo    INTEGER NOT NULL DEFAULT 2 CHECK (appliesTo BETWEEN 0 AND 2),
    limited      INTEGER NOT NULL DEFAULT 0 CHECK (limited IN (0, 1)),
    limitAmount  INTEGER NOT NULL DEFAULT 0 CHECK (limitAmount >= 0),
    comp         INTEGER NOT NULL DEFAULT 0 CHECK (comp IN (0, 1))
) STRICT)";

// The key on itemGroup gives a group one printer at most, while several groups may share a
// printer. Because an empty printer name is refused, a group without a printer is expressed by
// having no row: taking its printer away means deleting the row, not blanking the name.
const char* const kOrderPrinterV20 = R"(CREATE TABLE tblOrderPrinter (
    itemGroup TEXT NOT NULL PRIMARY KEY COLLATE NOCASE CHECK (trim(itemGroup) <> ''),
    printer   TEXT NOT NULL COLLATE BINARY CHECK (printer <> '')
) STRICT)";

// A ticket carries its own text in lines, which may not be empty, so it does not depend on the
// open orders it came from. Rising ticketIDs give the order in which tickets were added. No column
// says whether a ticket has been printed, and idxOrderTicketWorkstation finds the rows of one
// workstation.
const char* const kOrderTicketV20 = R"(CREATE TABLE tblOrderTicket (
    ticketID    INTEGER PRIMARY KEY AUTOINCREMENT,
    workstation TEXT    NOT NULL DEFAULT '' COLLATE NOCASE,
    printer     TEXT    NOT NULL COLLATE BINARY CHECK (printer <> ''),
    tableNo     INTEGER NOT NULL DEFAULT 0 CHECK (tableNo BETWEEN -32768 AND 32767),
    playerNo    INTEGER NOT NULL DEFAULT 0 CHECK (playerNo BETWEEN -32768 AND 32767),
    createdAt   TEXT    NOT NULL CHECK (datetime(createdAt, '+0 seconds') IS createdAt),
    lines       TEXT    NOT NULL COLLATE BINARY CHECK (lines <> '')
) STRICT)";

// Version 24: the ledger of the members' accounts, append-only as the audit trail is.
const char* const kAccountEntryV24 = R"(CREATE TABLE tblAccountEntry (
    entryID       INTEGER PRIMARY KEY AUTOINCREMENT,
    memberID      TEXT    NOT NULL COLLATE NOCASE CHECK (memberID <> ''),
    entryTime     TEXT    NOT NULL CHECK (datetime(entryTime, '+0 seconds') IS entryTime),
    kind          TEXT    NOT NULL COLLATE NOCASE CHECK (kind IN ('top-up', 'charge', 'refund', 'adjustment', 'package', 'package use', 'expiry')),
    amount        INTEGER NOT NULL DEFAULT 0,
    transactionID INTEGER NOT NULL DEFAULT 0 CHECK (transactionID BETWEEN -2147483648 AND 2147483647),
    reason        TEXT    NOT NULL DEFAULT '' COLLATE NOCASE,
    empid         TEXT    NOT NULL DEFAULT '' COLLATE NOCASE,
    till          TEXT    NOT NULL DEFAULT '' COLLATE NOCASE,
    workstation   TEXT    NOT NULL DEFAULT '' COLLATE NOCASE
) STRICT)";

// Version 25: gift cards, known by their code's hash, and their entries.
const char* const kGiftCardV25 = R"(CREATE TABLE tblGiftCard (
    cardID        INTEGER PRIMARY KEY AUTOINCREMENT,
    codeHash      TEXT    NOT NULL UNIQUE COLLATE BINARY CHECK (length(codeHash) = 64),
    soldAt        TEXT    NOT NULL CHECK (datetime(soldAt, '+0 seconds') IS soldAt),
    transactionID INTEGER NOT NULL DEFAULT 0 CHECK (transactionID BETWEEN -2147483648 AND 2147483647)
) STRICT)";

// A card's entries are found by cardID, in entry order, through idxGiftCardEntryCard. The triggers
// of upgrade 25 refuse updates and deletes, so a correction can only be a further row. No CHECK
// limits the sign of amount, so that is left to the code that writes it. Allowing a fourth kind
// would mean building the table again, as a CHECK cannot be altered in place; dropping the old
// table takes its indexes and triggers with it, so they have to be created again.
const char* const kGiftCardEntryV25 = R"(CREATE TABLE tblGiftCardEntry (
    entryID       INTEGER PRIMARY KEY AUTOINCREMENT,
    cardID        INTEGER NOT NULL CHECK (cardID BETWEEN -2147483648 AND 2147483647),
    entryTime     TEXT    NOT NULL CHECK (datetime(entryTime, '+0 seconds') IS entryTime),
    kind          TEXT    NOT NULL COLLATE NOCASE CHECK (kind IN ('sold', 'spent', 'refund')),
    amount        INTEGER NOT NULL DEFAULT 0,
    transactionID INTEGER NOT NULL DEFAULT 0 CHECK (transactionID BETWEEN -2147483648 AND 2147483647),
    empid         TEXT    NOT NULL DEFAULT '' COLLATE NOCASE,
    till          TEXT    NOT NULL DEFAULT '' COLLATE NOCASE,
    workstation   TEXT    NOT NULL DEFAULT '' COLLATE NOCASE
) STRICT)";

// A trigger that refuses every change of a row of the table, as the file's triggers read.
QString refusingTrigger(const char* name, const char* when, const char* table, const char* why)
{
    // The four texts go in by one arg() call and become part of the SQL as they are. The reason
    // stands between single quotes without escaping, so callers must pass one that contains no
    // apostrophe. RAISE(ABORT) undoes the statement that fired the trigger and hands the reason
    // back as its error. A trigger covers one operation only, so a table that is to refuse both
    // needs two calls, one with UPDATE and one with DELETE. ALTER TABLE ADD COLUMN fires neither,
    // so later steps can still widen such a table.
    return QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3\nBEGIN\n    SELECT RAISE(ABORT, "
                          "'%4');\nEND")
        .arg(QLatin1String(name), QLatin1String(when), QLatin1String(table), QLatin1String(why));
}

// Version 26: the packages of hours the hall sells.
const char* const kPackageV26 = R"(CREATE TABLE tblPackage (
    packageID   INTEGER PRIMARY KEY AUTOINCREMENT,
    packageName TEXT    NOT NULL COLLATE NOCASE UNIQUE CHECK (trim(packageName) <> ''),
    seconds     INTEGER NOT NULL CHECK (seconds BETWEEN 60 AND 3600000),
    price       INTEGER NOT NULL CHECK (price > 0),
    daysValid   INTEGER NOT NULL DEFAULT 0 CHECK (daysValid BETWEEN 0 AND 3650)
) STRICT)";

} // namespace

// Gives the steps in rising order, normally 2 to 26 without a gap. A new step belongs at the end.
// A step already in use should stay as it is: a file that has passed it will not get the change,
// while a file upgraded later would, and the two would then differ under the same version number.
// Any change of the schema is therefore a further step, as when upgrade 18 drops and creates again
// the index that upgrade 9 made.
const QList<SchemaUpgrade>& schemaUpgrades()
{
    // Statement order within a step matters. Step 3 renames the old table, creates the new one,
    // copies with MAX(rate, 0), so that -500 becomes 0 and passes the new CHECK, and only then
    // drops the old one. Step 4 drops idxMemberLastName before using its name again. Step 17
    // numbers the closes before the unique index exists: record numbers 4, 7 and 9 become Z
    // numbers 1, 2 and 3, and the counter starts at 3. Step 12 also carries two functions, because
    // its values depend on the workstation and cannot be written as fixed SQL.
    static const QList<SchemaUpgrade> steps = {
        // Version 1 is the first schema; steps 2, 3, ... follow here.
        {2,
         "Upgrade: 1->2: receipt, printer, PDF, minimum-charge and backup settings; the "
         "opening hours by weekday; the transactions indexed by date for the sales journal",
         {QStringLiteral("ALTER TABLE tblSettings ADD COLUMN printReceipt INTEGER NOT NULL "
                         "DEFAULT 0 CHECK (printReceipt IN (0, 1))"),
          QStringLiteral("ALTER TABLE tblSettings ADD COLUMN receiptPrinter TEXT NOT NULL "
                         "DEFAULT '' COLLATE NOCASE"),
          QStringLiteral("ALTER TABLE tblSettings ADD COLUMN reportPrinter TEXT NOT NULL "
                         "DEFAULT '' COLLATE NOCASE"),
          QStringLiteral("ALTER TABLE tblSettings ADD COLUMN alwaysPdf INTEGER NOT NULL "
                         "DEFAULT 0 CHECK (alwaysPdf IN (0, 1))"),
          QStringLiteral("ALTER TABLE tblSettings ADD COLUMN pdfFolder TEXT NOT NULL "
                         "DEFAULT '' COLLATE NOCASE"),
          QStringLiteral("ALTER TABLE tblSettings ADD COLUMN applyMinimumCharge INTEGER NOT NULL "
                         "DEFAULT 0 CHECK (applyMinimumCharge IN (0, 1))"),
          QStringLiteral("ALTER TABLE tblSettings ADD COLUMN backupsEnabled INTEGER NOT NULL "
                         "DEFAULT 1 CHECK (backupsEnabled IN (0, 1))"),
          QStringLiteral("ALTER TABLE tblSettings ADD COLUMN backupsToKeep INTEGER NOT NULL "
                         "DEFAULT 30 CHECK (backupsToKeep BETWEEN -32768 AND 32767)"),
          QStringLiteral(
              "CREATE TABLE tblOpeningHours (\n"
              "    weekday INTEGER NOT NULL PRIMARY KEY CHECK (weekday BETWEEN 1 AND 7),\n"
              "    opens   TEXT    NOT NULL DEFAULT '00:00' CHECK (opens GLOB "
              "'[0-2][0-9]:[0-5][0-9]' AND opens < '24:00'),\n"
              "    closes  TEXT    NOT NULL DEFAULT '00:00' CHECK (closes GLOB "
              "'[0-2][0-9]:[0-5][0-9]' AND closes < '24:00'),\n"
              "    closed  INTEGER NOT NULL DEFAULT 0 CHECK (closed IN (0, 1))\n"
              ") STRICT"),
          QStringLiteral("INSERT INTO tblOpeningHours (weekday) "
                         "VALUES (1), (2), (3), (4), (5), (6), (7)"),
          QStringLiteral("CREATE INDEX idxTransactionDate ON tblTransaction (transactionDate)")}},
        // Upgrade: 2->3: tblPlayer.intervalBilled, the amount already billed for the player's
        // running interval (timeActive stays that interval's start); rates and the minimum
        // charge may not be negative, and a negative one already stored becomes 0, so the
        // step cannot fail on the rows it finds.
        {3,
         "Upgrade: 2->3: table time is billed per interval; rates and the minimum charge are "
         "never negative",
         {QStringLiteral("ALTER TABLE tblPlayer ADD COLUMN intervalBilled INTEGER NOT NULL "
                         "DEFAULT 0"),
          QStringLiteral("ALTER TABLE tblPoolTableSettings RENAME TO tblPoolTableSettings_v1"),
          QString::fromLatin1(kPoolTableSettingsV2),
          QStringLiteral("INSERT INTO tblPoolTableSettings (tableNo, rate1, rate2, rate3, rate4, "
                         "rate5, rate6, rate7, rate8, rate9, minChargePerPlayer, tableColor, "
                         "\"Left\", \"Top\", Width, Height) "
                         "SELECT tableNo, MAX(rate1, 0), MAX(rate2, 0), MAX(rate3, 0), "
                         "MAX(rate4, 0), MAX(rate5, 0), MAX(rate6, 0), MAX(rate7, 0), "
                         "MAX(rate8, 0), MAX(rate9, 0), MAX(minChargePerPlayer, 0), tableColor, "
                         "\"Left\", \"Top\", Width, Height FROM tblPoolTableSettings_v1"),
          QStringLiteral("DROP TABLE tblPoolTableSettings_v1")}},
        // Upgrade: 3->4: indexes in the orders the long lists and the look-ups read, so
        // their cost does not grow with the years on file. The member indexes end in the
        // unique member number, so members of the same name have a fixed order a list can
        // continue from.
        {4,
         "Upgrade: 3->4: closed tills indexed by date, items by description, members by "
         "first name and by last name, first name and number",
         {QStringLiteral("CREATE INDEX idxClosedTillDate ON tblClosedTill (dateClosed)"),
          QStringLiteral("CREATE INDEX idxItemDescription ON tblItem (itemDescription)"),
          QStringLiteral("DROP INDEX idxMemberLastName"),
          QStringLiteral("CREATE INDEX idxMemberLastName ON tblMember (lastName, firstName, "
                         "memberID)"),
          QStringLiteral("CREATE INDEX idxMemberFirstName ON tblMember (firstName, memberID)")}},
        {5,
         "Upgrade: 4->5: the audit trail tblAudit, append-only through its two triggers",
         {QStringLiteral(
              "CREATE TABLE tblAudit (\n"
              "    auditID   INTEGER PRIMARY KEY AUTOINCREMENT,\n"
              "    auditTime TEXT    NOT NULL CHECK (datetime(auditTime, '+0 seconds') IS auditTime),\n"
              "    empid     TEXT    NOT NULL DEFAULT '' COLLATE NOCASE,\n"
              "    till      TEXT    NOT NULL DEFAULT '' COLLATE NOCASE,\n"
              "    action    TEXT    NOT NULL COLLATE NOCASE CHECK (action <> ''),\n"
              "    detail    TEXT    NOT NULL DEFAULT '' COLLATE NOCASE\n"
              ") STRICT"),
          QStringLiteral("CREATE INDEX idxAuditTime ON tblAudit (auditTime)"),
          QStringLiteral(
              "CREATE TRIGGER trgAuditNoUpdate BEFORE UPDATE ON tblAudit\n"
              "BEGIN\n"
              "    SELECT RAISE(ABORT, 'the audit trail is append-only');\n"
              "END"),
          QStringLiteral(
              "CREATE TRIGGER trgAuditNoDelete BEFORE DELETE ON tblAudit\n"
              "BEGIN\n"
              "    SELECT RAISE(ABORT, 'the audit trail is append-only');\n"
              "END")}},
        // Upgrade: 5->6: new tables only; no row of the file changes.
        {6,
         "Upgrade: 5->6: rate periods by day and hour, and each player's charge history",
         {QString::fromLatin1(kRatePeriodV6), QString::fromLatin1(kRatePeriodTableV6),
          QString::fromLatin1(kPlayerStepV6), QString::fromLatin1(kPostedStepV6)}},
        {7,
         "Upgrade: 6->7: each table records the workstation that signed it in",
         {QStringLiteral("ALTER TABLE tblPoolTable ADD COLUMN signedInAt TEXT NOT NULL "
                         "DEFAULT '' COLLATE NOCASE")}},
        // Upgrade: 7->8: a sold line says whether it is table time. Older rows are table time
        // when their code is the table-time description the sale wrote ("Table 3 Table Time",
        // "Table 3 Player 2 Table Time") and no item on file has that code.
        {8,
         "Upgrade: 7->8: each sold line is marked as table time or an item",
         {QStringLiteral("ALTER TABLE tblLineItem ADD COLUMN isTable INTEGER NOT NULL DEFAULT 0 "
                         "CHECK (isTable IN (0, 1))"),
          QStringLiteral("UPDATE tblLineItem SET isTable = 1 "
                         "WHERE itemID LIKE 'Table % Table Time' "
                         "AND NOT EXISTS (SELECT 1 FROM tblItem i "
                         "WHERE i.itemID = tblLineItem.itemID)")}},
        // Upgrade: 8->9: an index only; no row of the file changes.
        {9,
         "Upgrade: 8->9: sold lines are indexed by code for the sales reports",
         {QStringLiteral("CREATE INDEX idxLineItemCode ON tblLineItem (isTable, itemID, "
                         "transactionID, quantity, linePrice)")}},
        // Upgrade: 9->10: the till becomes a setting of each workstation. The file's one
        // assigned till stays in tblSettings.currentTill until the first workstation that
        // starts without a till takes it (core/workstationtill.h), so a hall of one desk
        // goes on with the till it had. Lines already pending belong to no sale in progress.
        {10,
         "Upgrade: 9->10: each workstation has its own till; a sale in progress marks its till",
         {QString::fromLatin1(kWorkstationV10),
          QStringLiteral("ALTER TABLE tblOpenOrders ADD COLUMN till TEXT NOT NULL DEFAULT '' "
                         "COLLATE NOCASE"),
          QStringLiteral("ALTER TABLE tblOpenOrders ADD COLUMN workstation TEXT NOT NULL "
                         "DEFAULT '' COLLATE NOCASE"),
          QStringLiteral("CREATE INDEX idxOpenOrdersTill ON tblOpenOrders (till)")}},
        // Upgrade: 10->11: a player's open charge step (his last, begun at his running
        // interval's start) was kept up to the last accrual; it now holds what it began with,
        // what the running interval billed since being the player's intervalBilled.
        {11,
         "Upgrade: 10->11: a player's open charge step holds what it began with",
         {QStringLiteral(
             "UPDATE tblPlayerStep SET amount = amount - (SELECT p.intervalBilled FROM "
             "tblPlayer p WHERE p.tableNo = tblPlayerStep.tableNo AND p.playerNo = "
             "tblPlayerStep.playerNo), toTime = fromTime, seconds = 0 "
             "WHERE EXISTS (SELECT 1 FROM tblPlayer p WHERE p.tableNo = tblPlayerStep.tableNo "
             "AND p.playerNo = tblPlayerStep.playerNo AND p.active <> 0 "
             "AND p.timeActive IS tblPlayerStep.fromTime) "
             "AND stepNo = (SELECT MAX(x.stepNo) FROM tblPlayerStep x "
             "WHERE x.tableNo = tblPlayerStep.tableNo AND x.playerNo = tblPlayerStep.playerNo)")}},
        {12,
         "Upgrade: 11->12: the hall's currency, number separators, date format and clock, "
         "CSV byte-order mark and language are settings of the file",
         {QStringLiteral("ALTER TABLE tblSettings ADD COLUMN currencyCode TEXT NOT NULL "
                         "DEFAULT 'USD' COLLATE NOCASE CHECK (length(currencyCode) = 3)"),
          QStringLiteral("ALTER TABLE tblSettings ADD COLUMN currencySymbol TEXT NOT NULL "
                         "DEFAULT '$' CHECK (currencySymbol <> '' AND length(currencySymbol) "
                         "<= 5)"),
          QStringLiteral("ALTER TABLE tblSettings ADD COLUMN symbolAfter INTEGER NOT NULL "
                         "DEFAULT 0 CHECK (symbolAfter IN (0, 1))"),
          QStringLiteral("ALTER TABLE tblSettings ADD COLUMN negativeInParentheses INTEGER NOT "
                         "NULL DEFAULT 1 CHECK (negativeInParentheses IN (0, 1))"),
          QStringLiteral("ALTER TABLE tblSettings ADD COLUMN decimalSeparator TEXT NOT NULL "
                         "DEFAULT '.' CHECK (decimalSeparator IN ('.', ','))"),
          QStringLiteral("ALTER TABLE tblSettings ADD COLUMN groupSeparator TEXT NOT NULL "
                         "DEFAULT ',' CHECK (length(groupSeparator) <= 1 AND groupSeparator <> "
                         "decimalSeparator)"),
          QStringLiteral("ALTER TABLE tblSettings ADD COLUMN dateFormat TEXT NOT NULL DEFAULT "
                         "'MM/DD/YYYY' CHECK (dateFormat IN ('MM/DD/YYYY', 'DD/MM/YYYY', "
                         "'DD.MM.YYYY', 'YYYY-MM-DD'))"),
          QStringLiteral("ALTER TABLE tblSettings ADD COLUMN clock24 INTEGER NOT NULL DEFAULT 0 "
                         "CHECK (clock24 IN (0, 1))"),
          QStringLiteral("ALTER TABLE tblSettings ADD COLUMN csvByteOrderMark INTEGER NOT NULL "
                         "DEFAULT 0 CHECK (csvByteOrderMark IN (0, 1))"),
          QStringLiteral("ALTER TABLE tblSettings ADD COLUMN language TEXT NOT NULL DEFAULT '' "
                         "CHECK (language IN ('', 'en', 'de', 'es', 'fr'))")},
         {},
         fillHallMoney,
         hallMoneyNote},
        // Upgrade: 12->13: reservations, the walk-ins' waiting list and league nights; new
        // tables only, no row of the file changes.
        {13,
         "Upgrade: 12->13: reservations, a waiting list and league nights",
         {QString::fromLatin1(kReservationV13),
          QStringLiteral("CREATE INDEX idxReservationStart ON tblReservation (startAt)"),
          QString::fromLatin1(kReservationBookV13),
          QString::fromLatin1(kWaitingV13),
          QStringLiteral("CREATE INDEX idxWaitingAdded ON tblWaiting (addedAt)"),
          QString::fromLatin1(kLeagueV13),
          QString::fromLatin1(kLeagueTableV13),
          QString::fromLatin1(kLeagueNightCancelledV13)}},
        // Upgrade: 13->14: new tables only; no row of the file changes.
        {14,
         "Upgrade: 13->14: the tables' lights, their controllers and what they did",
         {QString::fromLatin1(kLightControllerV14),
          QString::fromLatin1(kTableLightV14),
          QString::fromLatin1(kTableLightChannelV14),
          QString::fromLatin1(kLightLogV14),
          QString::fromLatin1(kLightLogTimeV14),
          QString::fromLatin1(kLightSettingsV14)}},
        // Upgrade: 14->15: the right "Refunds and Corrections", at the end of the rights so
        // that every right keeps its ordinal. Whoever may manage employees could already give
        // it to himself, so he holds it from the start and nobody is locked out of refunds.
        {15,
         "Upgrade: 14->15: the right Refunds and Corrections, held by whoever holds Employee "
         "Management",
         {QStringLiteral("ALTER TABLE tblEmployeeSecurity ADD COLUMN refundsAndCorrections "
                         "INTEGER NOT NULL DEFAULT 0 CHECK (refundsAndCorrections IN (0, 1))"),
          QStringLiteral("UPDATE tblEmployeeSecurity SET refundsAndCorrections = 1 "
                         "WHERE employeeManagement <> 0")}},
        // Upgrade: 15->16: new tables only; every workstation starts with nothing attached
        // and every item with no barcode.
        {16,
         "Upgrade: 15->16: each workstation's counter devices; items found by barcodes",
         {QString::fromLatin1(kWorkstationDeviceV16), QString::fromLatin1(kItemBarcodeV16),
          QStringLiteral("CREATE INDEX idxItemBarcodeItem ON tblItemBarcode (itemID)")}},
        // Upgrade: 16->17: the day closes already on file take the numbers 1, 2, ... in the
        // order they were made, and the counter goes on after the last of them.
        {17,
         "Upgrade: 16->17: every till count-down is a numbered day close (Z number)",
         {QStringLiteral("ALTER TABLE tblClosedTill ADD COLUMN zNumber INTEGER NOT NULL "
                         "DEFAULT 0 CHECK (zNumber BETWEEN -2147483648 AND 2147483647)"),
          QStringLiteral("UPDATE tblClosedTill SET zNumber = (SELECT COUNT(*) FROM "
                         "tblClosedTill c WHERE c.recordNumber <= tblClosedTill.recordNumber)"),
          QStringLiteral("CREATE UNIQUE INDEX idxClosedTillZ ON tblClosedTill (zNumber) WHERE zNumber > 0"),
          QString::fromLatin1(kZCounterV17),
          QStringLiteral("INSERT INTO tblZCounter (counterNo, lastZNumber) "
                         "SELECT 1, COUNT(*) FROM tblClosedTill")}},
        // Upgrade: 17->18: the list of discounts and what a sale took off; the sales on
        // file took nothing off.
        {18,
         "Upgrade: 17->18: discounts and comps, stored with each sale and its lines",
         {QString::fromLatin1(kDiscountV18),
          QStringLiteral("ALTER TABLE tblTransaction ADD COLUMN discountName TEXT NOT NULL "
                         "DEFAULT '' COLLATE NOCASE"),
          QStringLiteral("ALTER TABLE tblTransaction ADD COLUMN discountAmount INTEGER NOT NULL "
                         "DEFAULT 0"),
          QStringLiteral("ALTER TABLE tblTransaction ADD COLUMN discountReason TEXT NOT NULL "
                         "DEFAULT '' COLLATE NOCASE"),
          QStringLiteral("ALTER TABLE tblTransaction ADD COLUMN discountBy TEXT NOT NULL "
                         "DEFAULT '' COLLATE NOCASE"),
          QStringLiteral("ALTER TABLE tblLineItem ADD COLUMN discount INTEGER NOT NULL "
                         "DEFAULT 0"),
          // Sales by item count each line net of its discount, still from the index alone.
          QStringLiteral("DROP INDEX idxLineItemCode"),
          QStringLiteral("CREATE INDEX idxLineItemCode ON tblLineItem (isTable, itemID, "
                         "transactionID, quantity, linePrice, discount)")}},
        // Upgrade: 18->19: refunds and voids are records of their own, linked to the sale
        // they pay back; every record on file is a sale.
        {19,
         "Upgrade: 18->19: refunds and voids of posted sales",
         {QStringLiteral("ALTER TABLE tblTransaction ADD COLUMN refundOf INTEGER NOT NULL "
                         "DEFAULT 0 CHECK (refundOf BETWEEN -2147483648 AND 2147483647)"),
          QStringLiteral("ALTER TABLE tblTransaction ADD COLUMN refundReason TEXT NOT NULL "
                         "DEFAULT '' COLLATE NOCASE"),
          QStringLiteral("ALTER TABLE tblTransaction ADD COLUMN refundBy TEXT NOT NULL "
                         "DEFAULT '' COLLATE NOCASE"),
          QStringLiteral("ALTER TABLE tblTransaction ADD COLUMN isVoid INTEGER NOT NULL "
                         "DEFAULT 0 CHECK (isVoid IN (0, 1))"),
          QStringLiteral("CREATE INDEX idxTransactionRefundOf ON tblTransaction (refundOf)"),
          QStringLiteral("ALTER TABLE tblLineItem ADD COLUMN refundOfLine INTEGER NOT NULL "
                         "DEFAULT 0 CHECK (refundOfLine BETWEEN -2147483648 AND 2147483647)"),
          QStringLiteral("ALTER TABLE tblLineItem ADD COLUMN restocked INTEGER NOT NULL "
                         "DEFAULT 0 CHECK (restocked IN (0, 1))")}},
        // Upgrade: 19->20: no group has an order printer yet, and no line open on a player was
        // on a ticket, so taking one off prints no VOID.
        {20,
         "Upgrade: 19->20: tickets of item groups to the bar's and the kitchen's printers",
         {QString::fromLatin1(kOrderPrinterV20),
          QString::fromLatin1(kOrderTicketV20),
          QStringLiteral("CREATE INDEX idxOrderTicketWorkstation ON tblOrderTicket "
                         "(workstation)"),
          QStringLiteral("ALTER TABLE tblOpenOrders ADD COLUMN ticketed INTEGER NOT NULL "
                         "DEFAULT 0 CHECK (ticketed IN (0, 1))")}},
        // Upgrade: 20->21: backups are kept by age (the copies of today, then one a day, a
        // week and a month) within a share of the disk; backupsToKeep is no longer read.
        {21,
         "Upgrade: 20->21: backups are kept by age within a share of the disk",
         {QStringLiteral("ALTER TABLE tblSettings ADD COLUMN backupsDays INTEGER NOT NULL "
                         "DEFAULT 7 CHECK (backupsDays BETWEEN 0 AND 366)"),
          QStringLiteral("ALTER TABLE tblSettings ADD COLUMN backupsWeeks INTEGER NOT NULL "
                         "DEFAULT 4 CHECK (backupsWeeks BETWEEN 0 AND 260)"),
          QStringLiteral("ALTER TABLE tblSettings ADD COLUMN backupsMonths INTEGER NOT NULL "
                         "DEFAULT 12 CHECK (backupsMonths BETWEEN 0 AND 600)"),
          QStringLiteral("ALTER TABLE tblSettings ADD COLUMN backupsDiskShare INTEGER NOT NULL "
                         "DEFAULT 25 CHECK (backupsDiskShare BETWEEN 1 AND 90)")}},
        // Upgrade: 21->22: a new table and columns that start at nothing: no till of the file
        // had money paid in or out.
        {22,
         "Upgrade: 21->22: money paid into and out of the tills",
         {QString::fromLatin1(kPaidInOutV22),
          QStringLiteral("CREATE INDEX idxPaidInOutTill ON tblPaidInOut (till, paidAt)"),
          QStringLiteral("ALTER TABLE tblTill ADD COLUMN currentPaidIn INTEGER NOT NULL DEFAULT 0"),
          QStringLiteral("ALTER TABLE tblTill ADD COLUMN currentPaidOut INTEGER NOT NULL DEFAULT 0"),
          QStringLiteral("ALTER TABLE tblClosedTill ADD COLUMN paidIn INTEGER NOT NULL DEFAULT 0"),
          QStringLiteral("ALTER TABLE tblClosedTill ADD COLUMN paidOut INTEGER NOT NULL DEFAULT 0")}},
        // Upgrade: 22->23: a new table only; nobody has clocked in yet.
        {23,
         "Upgrade: 22->23: the staff's time clock",
         {QString::fromLatin1(kTimePunchV23),
          QStringLiteral("CREATE INDEX idxTimePunchIn ON tblTimePunch (punchIn)"),
          QStringLiteral("CREATE INDEX idxTimePunchEmployee ON tblTimePunch (empid, punchIn)"),
          QStringLiteral("CREATE UNIQUE INDEX idxTimePunchOpen ON tblTimePunch (empid) "
                         "WHERE punchOut IS NULL")}},
        // Upgrade: 23->24: member accounts. New columns with their defaults and a new table;
        // no stored row changes: every member starts with no entries and no credit.
        {24,
         "Upgrade: 23->24: member accounts (a ledger, a credit limit per member, the Account "
         "tender and top-ups at the sale)",
         {QStringLiteral("ALTER TABLE tblOpenOrders ADD COLUMN accountMember TEXT NOT NULL "
                         "DEFAULT '' COLLATE NOCASE"),
          QStringLiteral("ALTER TABLE tblTransaction ADD COLUMN amountPaidAccount INTEGER NOT "
                         "NULL DEFAULT 0"),
          QStringLiteral("ALTER TABLE tblTransaction ADD COLUMN heldTotal INTEGER NOT NULL "
                         "DEFAULT 0"),
          QStringLiteral("ALTER TABLE tblMember ADD COLUMN creditLimit INTEGER NOT NULL "
                         "DEFAULT 0 CHECK (creditLimit >= 0)"),
          QString::fromLatin1(kAccountEntryV24),
          QStringLiteral("CREATE INDEX idxAccountEntryMember ON tblAccountEntry (memberID, "
                         "entryID)"),
          QStringLiteral("CREATE INDEX idxAccountEntryTime ON tblAccountEntry (entryTime)"),
          QStringLiteral("CREATE INDEX idxAccountEntrySale ON tblAccountEntry (transactionID)"),
          QStringLiteral("CREATE TRIGGER trgAccountEntryNoUpdate BEFORE UPDATE ON "
                         "tblAccountEntry\n"
                         "BEGIN\n"
                         "    SELECT RAISE(ABORT, 'account entries are append-only');\n"
                         "END"),
          QStringLiteral("CREATE TRIGGER trgAccountEntryNoDelete BEFORE DELETE ON "
                         "tblAccountEntry\n"
                         "BEGIN\n"
                         "    SELECT RAISE(ABORT, 'account entries are append-only');\n"
                         "END")}},
        // Upgrade: 24->25: gift cards. New columns with their defaults and new tables; no
        // stored row changes: no card was ever sold.
        {25,
         "Upgrade: 24->25: gift cards, sold at the sale and spent as a tender",
         {QStringLiteral("ALTER TABLE tblOpenOrders ADD COLUMN giftCard INTEGER NOT NULL "
                         "DEFAULT 0 CHECK (giftCard IN (0, 1))"),
          QStringLiteral("ALTER TABLE tblTransaction ADD COLUMN amountPaidGiftCard INTEGER NOT "
                         "NULL DEFAULT 0"),
          QString::fromLatin1(kGiftCardV25),
          QStringLiteral("CREATE INDEX idxGiftCardSale ON tblGiftCard (transactionID)"),
          QString::fromLatin1(kGiftCardEntryV25),
          QStringLiteral("CREATE INDEX idxGiftCardEntryCard ON tblGiftCardEntry (cardID, "
                         "entryID)"),
          QStringLiteral("CREATE INDEX idxGiftCardEntryTime ON tblGiftCardEntry (entryTime)"),
          QStringLiteral("CREATE INDEX idxGiftCardEntrySale ON tblGiftCardEntry "
                         "(transactionID)"),
          refusingTrigger("trgGiftCardNoUpdate", "UPDATE", "tblGiftCard",
                          "gift cards are never changed"),
          refusingTrigger("trgGiftCardNoDelete", "DELETE", "tblGiftCard",
                          "gift cards are never changed"),
          refusingTrigger("trgGiftCardEntryNoUpdate", "UPDATE", "tblGiftCardEntry",
                          "gift card entries are append-only"),
          refusingTrigger("trgGiftCardEntryNoDelete", "DELETE", "tblGiftCardEntry",
                          "gift card entries are append-only")}},
        // Upgrade: 25->26: packages of hours. A new table and new columns with their defaults:
        // no stored entry changes, and no member holds hours yet.
        {26,
         "Upgrade: 25->26: packages of hours (the list, their sale at the sale screen and their "
         "hours in the members' ledgers)",
         {QString::fromLatin1(kPackageV26),
          QStringLiteral("ALTER TABLE tblOpenOrders ADD COLUMN packageID INTEGER NOT NULL "
                         "DEFAULT 0 CHECK (packageID BETWEEN 0 AND 2147483647)"),
          QStringLiteral("ALTER TABLE tblAccountEntry ADD COLUMN seconds INTEGER NOT NULL "
                         "DEFAULT 0 CHECK (seconds BETWEEN -2147483648 AND 2147483647)"),
          QStringLiteral("ALTER TABLE tblAccountEntry ADD COLUMN held INTEGER NOT NULL "
                         "DEFAULT 0"),
          QStringLiteral("ALTER TABLE tblAccountEntry ADD COLUMN packageEntry INTEGER NOT NULL "
                         "DEFAULT 0 CHECK (packageEntry BETWEEN 0 AND 2147483647)"),
          QStringLiteral("ALTER TABLE tblAccountEntry ADD COLUMN expires TEXT CHECK (expires "
                         "IS NULL OR datetime(expires, '+0 seconds') IS expires)"),
          QStringLiteral("CREATE INDEX idxAccountEntryPackage ON tblAccountEntry "
                         "(packageEntry)")}},
    };
    // The choice is made on each call, so a list put in place later is seen by the next caller.
    // The built-in list lasts as long as the program, but a reference to a replacement is valid
    // only while its ScopedUpgradeSteps object lives; do not keep the result beyond that scope.
    return g_replaced ? *g_replaced : steps;
}

// The version an upgrade has to reach. It follows the same pointer as schemaUpgrades(), so a
// replacement list brings its own target with it: a list ending in a step to version 3 makes the
// target 3, whatever kSchemaVersion is.
int upgradeTargetVersion()
{
    // The last entry is taken for the highest without a search, so a replacement list must be in
    // rising order. The test for an empty list has to come first because last() may not be called
    // on one; an empty replacement thus leaves the target at kSchemaVersion while schemaUpgrades()
    // returns no steps.
    if (g_replaced && !g_replaced->isEmpty())
        return g_replaced->last().toVersion;
    // The built-in list is not consulted here, so appending a step to it does not move the target:
    // kSchemaVersion has to be raised together with it.
    return kSchemaVersion;
}

// Puts a list of steps in place of the built-in one for as long as this object lives. The list is
// taken by value and moved into the object, so the caller's own list need not stay alive.
ScopedUpgradeSteps::ScopedUpgradeSteps(QList<SchemaUpgrade> steps) : m_steps(std::move(steps))
{
    // The address is that of this object's own member, so the object must stay where it is while
    // the list is in use. Setting it simply replaces an earlier pointer, which is not remembered
    // anywhere.
    g_replaced = &m_steps;
}

// Ends the replacement, also when the scope is left through an exception. After this,
// schemaUpgrades() and upgradeTargetVersion() answer with the built-in values again.
ScopedUpgradeSteps::~ScopedUpgradeSteps()
{
    // The body runs before m_steps is destroyed, so the pointer never refers to a dead list. It
    // goes back to null and not to an earlier value: with two such objects at once, the end of the
    // inner one would bring back the built-in steps for the outer one too, so use one at a time.
    g_replaced = nullptr;
}

// Gives the hooks in force for copying during an upgrade. The result is a reference to a real
// object in either case, so a caller tests the hooks themselves and never a pointer.
const CopyHooks& upgradeCopyHooks()
{
    // A default-constructed set that stands for "no hooks". It is static because a reference to it
    // is returned and has to stay valid after the function ends.
    static const CopyHooks none;
    // As with the steps, the choice is made anew on each call, and a reference to replaced hooks
    // must not be kept after the ScopedUpgradeCopyHooks object is gone.
    return g_copyHooks ? *g_copyHooks : none;
}

// Puts a set of copy hooks in force for the life of this object, which keeps its own copy of them.
// It works independently of ScopedUpgradeSteps: either may be used without the other.
ScopedUpgradeCopyHooks::ScopedUpgradeCopyHooks(CopyHooks hooks) : m_hooks(std::move(hooks))
{
    // Done in the body, after m_hooks has been initialised, so upgradeCopyHooks() can never return
    // a half-built set through this pointer.
    g_copyHooks = &m_hooks;
}

// Takes the hooks out of force at the end of the scope, so an upgrade started afterwards runs with
// the empty set.
ScopedUpgradeCopyHooks::~ScopedUpgradeCopyHooks()
{
    // Cleared while m_hooks still exists. The pointer returns to null, not to hooks set by an
    // enclosing object, so these scopes are likewise meant for use one at a time.
    g_copyHooks = nullptr;
}
