-- tavoro.mdb, schema version 26 (PRAGMA user_version = 26).
--
-- Types: text is TEXT NOT NULL DEFAULT '' COLLATE NOCASE; int16/int32 are INTEGER with a
-- range check; currency is INTEGER ten-thousandths (12.50 is 125000); double/single are
-- REAL; date-time is TEXT 'YYYY-MM-DD HH:MM:SS' local time, NULL where nothing is set yet;
-- yes/no is INTEGER 0 or 1; auto-number is INTEGER PRIMARY KEY AUTOINCREMENT.
-- Tables are STRICT, so the file itself refuses text in a number column.
--
-- The program reads each column's logical type from its line here, so write one column a
-- line. TEXT is text, or date-time with its datetime() CHECK; REAL is double; INTEGER is
-- auto-number with PRIMARY KEY AUTOINCREMENT, yes/no with CHECK (x IN (0, 1)), int16 or
-- int32 with the CHECK of that type's whole range, and currency with no CHECK and the
-- comment "-- currency". An INTEGER with a narrower range names its type ("-- int16"). A
-- comment that starts with a type's name must agree with the definition; the program
-- refuses to start on a column it cannot read.

CREATE TABLE tblSettings (
    currentTill      TEXT    NOT NULL DEFAULT '-1' COLLATE NOCASE,
    hasTax           INTEGER NOT NULL DEFAULT 0 CHECK (hasTax IN (0, 1)),
    taxRate          REAL    NOT NULL DEFAULT 0,
    layoutBackColor  INTEGER NOT NULL DEFAULT 0 CHECK (layoutBackColor BETWEEN -2147483648 AND 2147483647),
    businessName     TEXT    NOT NULL DEFAULT '' COLLATE NOCASE,
    businessStreet   TEXT    NOT NULL DEFAULT '' COLLATE NOCASE,
    businessCity     TEXT    NOT NULL DEFAULT '' COLLATE NOCASE,
    businessState    TEXT    NOT NULL DEFAULT '' COLLATE NOCASE,
    businessZip      TEXT    NOT NULL DEFAULT '' COLLATE NOCASE,
    businessPhone    TEXT    NOT NULL DEFAULT '' COLLATE NOCASE,
    businessMisc     TEXT    NOT NULL DEFAULT '' COLLATE NOCASE,
    printReceipt INTEGER NOT NULL DEFAULT 0 CHECK (printReceipt IN (0, 1)),
    receiptPrinter TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    reportPrinter TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    alwaysPdf INTEGER NOT NULL DEFAULT 0 CHECK (alwaysPdf IN (0, 1)),
    pdfFolder TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    applyMinimumCharge INTEGER NOT NULL DEFAULT 0 CHECK (applyMinimumCharge IN (0, 1)),
    backupsEnabled INTEGER NOT NULL DEFAULT 1 CHECK (backupsEnabled IN (0, 1)),
    backupsToKeep INTEGER NOT NULL DEFAULT 30 CHECK (backupsToKeep BETWEEN -32768 AND 32767),
    currencyCode TEXT NOT NULL DEFAULT 'USD' COLLATE NOCASE CHECK (length(currencyCode) = 3),
    currencySymbol TEXT NOT NULL DEFAULT '$' CHECK (currencySymbol <> '' AND length(currencySymbol) <= 5),
    symbolAfter INTEGER NOT NULL DEFAULT 0 CHECK (symbolAfter IN (0, 1)),
    negativeInParentheses INTEGER NOT NULL DEFAULT 1 CHECK (negativeInParentheses IN (0, 1)),
    decimalSeparator TEXT NOT NULL DEFAULT '.' CHECK (decimalSeparator IN ('.', ',')),
    groupSeparator TEXT NOT NULL DEFAULT ',' CHECK (length(groupSeparator) <= 1 AND groupSeparator <> decimalSeparator),
    dateFormat TEXT NOT NULL DEFAULT 'MM/DD/YYYY' CHECK (dateFormat IN ('MM/DD/YYYY', 'DD/MM/YYYY', 'DD.MM.YYYY', 'YYYY-MM-DD')),
    clock24 INTEGER NOT NULL DEFAULT 0 CHECK (clock24 IN (0, 1)),
    csvByteOrderMark INTEGER NOT NULL DEFAULT 0 CHECK (csvByteOrderMark IN (0, 1)),
    language TEXT NOT NULL DEFAULT '' CHECK (language IN ('', 'en', 'de', 'es', 'fr')),
    backupsDays INTEGER NOT NULL DEFAULT 7 CHECK (backupsDays BETWEEN 0 AND 366), -- int16
    backupsWeeks INTEGER NOT NULL DEFAULT 4 CHECK (backupsWeeks BETWEEN 0 AND 260), -- int16
    backupsMonths INTEGER NOT NULL DEFAULT 12 CHECK (backupsMonths BETWEEN 0 AND 600), -- int16
    backupsDiskShare INTEGER NOT NULL DEFAULT 25 CHECK (backupsDiskShare BETWEEN 1 AND 90) -- int16
) STRICT;

-- One row per weekday (1 = Monday .. 7 = Sunday). A closing time before the opening time
-- is on the next day; equal times mean open around the clock.
CREATE TABLE tblOpeningHours (
    weekday INTEGER NOT NULL PRIMARY KEY CHECK (weekday BETWEEN 1 AND 7), -- int16
    opens   TEXT    NOT NULL DEFAULT '00:00' CHECK (opens GLOB '[0-2][0-9]:[0-5][0-9]' AND opens < '24:00'),
    closes  TEXT    NOT NULL DEFAULT '00:00' CHECK (closes GLOB '[0-2][0-9]:[0-5][0-9]' AND closes < '24:00'),
    closed  INTEGER NOT NULL DEFAULT 0 CHECK (closed IN (0, 1))
) STRICT;
INSERT INTO tblOpeningHours (weekday) VALUES (1), (2), (3), (4), (5), (6), (7);

CREATE TABLE tblTill (
    empid          TEXT    NOT NULL DEFAULT '' COLLATE NOCASE UNIQUE,
    startingCash   INTEGER NOT NULL DEFAULT 0, -- currency
    currentCash    INTEGER NOT NULL DEFAULT 0, -- currency
    currentCheck   INTEGER NOT NULL DEFAULT 0, -- currency
    currentCredit  INTEGER NOT NULL DEFAULT 0, -- currency
    currentAccount INTEGER NOT NULL DEFAULT 0 CHECK (currentAccount BETWEEN -32768 AND 32767),
    currentPaidIn  INTEGER NOT NULL DEFAULT 0, -- currency
    currentPaidOut INTEGER NOT NULL DEFAULT 0 -- currency
) STRICT;

CREATE TABLE tblClosedTill (
    recordNumber  INTEGER PRIMARY KEY AUTOINCREMENT,
    tillNumber    TEXT    NOT NULL DEFAULT '' COLLATE NOCASE,
    hundreds      INTEGER NOT NULL DEFAULT 0 CHECK (hundreds BETWEEN -2147483648 AND 2147483647),
    fifties       INTEGER NOT NULL DEFAULT 0 CHECK (fifties BETWEEN -2147483648 AND 2147483647),
    twenties      INTEGER NOT NULL DEFAULT 0 CHECK (twenties BETWEEN -2147483648 AND 2147483647),
    tens          INTEGER NOT NULL DEFAULT 0 CHECK (tens BETWEEN -2147483648 AND 2147483647),
    fives         INTEGER NOT NULL DEFAULT 0 CHECK (fives BETWEEN -2147483648 AND 2147483647),
    twos          INTEGER NOT NULL DEFAULT 0 CHECK (twos BETWEEN -2147483648 AND 2147483647),
    ones          INTEGER NOT NULL DEFAULT 0 CHECK (ones BETWEEN -2147483648 AND 2147483647),
    dollarCoins   INTEGER NOT NULL DEFAULT 0 CHECK (dollarCoins BETWEEN -2147483648 AND 2147483647),
    halfDollars   INTEGER NOT NULL DEFAULT 0 CHECK (halfDollars BETWEEN -2147483648 AND 2147483647),
    quarters      INTEGER NOT NULL DEFAULT 0 CHECK (quarters BETWEEN -2147483648 AND 2147483647),
    dimes         INTEGER NOT NULL DEFAULT 0 CHECK (dimes BETWEEN -2147483648 AND 2147483647),
    nickels       INTEGER NOT NULL DEFAULT 0 CHECK (nickels BETWEEN -2147483648 AND 2147483647),
    pennies       INTEGER NOT NULL DEFAULT 0 CHECK (pennies BETWEEN -2147483648 AND 2147483647),
    cashTotal     INTEGER NOT NULL DEFAULT 0, -- currency
    checkTotal    INTEGER NOT NULL DEFAULT 0, -- currency
    creditTotal   INTEGER NOT NULL DEFAULT 0, -- currency
    startingCash  INTEGER NOT NULL DEFAULT 0, -- currency
    cashCounted   INTEGER NOT NULL DEFAULT 0, -- currency
    checkCounted  INTEGER NOT NULL DEFAULT 0, -- currency
    creditCounted INTEGER NOT NULL DEFAULT 0, -- currency
    variance      INTEGER NOT NULL DEFAULT 0, -- currency
    dateClosed    TEXT CHECK (dateClosed IS NULL OR datetime(dateClosed, '+0 seconds') IS dateClosed),
    zNumber INTEGER NOT NULL DEFAULT 0 CHECK (zNumber BETWEEN -2147483648 AND 2147483647),
    paidIn INTEGER NOT NULL DEFAULT 0, -- currency
    paidOut INTEGER NOT NULL DEFAULT 0 -- currency
) STRICT;
CREATE INDEX idxClosedTillDate ON tblClosedTill (dateClosed);
-- Every count-down's number in the one sequence of day closes (version 17): never reset, no
-- gap, no number twice. A row written by another tool without one holds 0.
CREATE UNIQUE INDEX idxClosedTillZ ON tblClosedTill (zNumber) WHERE zNumber > 0;

-- The last day close's number (version 17), one row: a count-down takes the next one by
-- raising it in its own transaction, so two desks closing at once wait for each other here.
CREATE TABLE tblZCounter (
    counterNo   INTEGER NOT NULL PRIMARY KEY CHECK (counterNo BETWEEN 1 AND 1), -- int16
    lastZNumber INTEGER NOT NULL DEFAULT 0 CHECK (lastZNumber BETWEEN 0 AND 2147483647) -- int32
) STRICT;
INSERT INTO tblZCounter (counterNo) VALUES (1);

-- Money put into a till or taken out of it for a reason, no sale (version 22): change brought
-- from the safe, a supplier paid from the drawer. One row each, with who allowed it. The till
-- keeps their sums since its last count-down (currentPaidIn, currentPaidOut); the closed till
-- keeps them as paidIn and paidOut.
CREATE TABLE tblPaidInOut (
    paidID      INTEGER PRIMARY KEY AUTOINCREMENT,
    till        TEXT    NOT NULL COLLATE NOCASE CHECK (till <> ''),
    paidAt      TEXT    NOT NULL CHECK (datetime(paidAt, '+0 seconds') IS paidAt),
    kind        TEXT    NOT NULL COLLATE NOCASE CHECK (kind IN ('in', 'out')),
    amount      INTEGER NOT NULL DEFAULT 0, -- currency
    reason      TEXT    NOT NULL COLLATE NOCASE CHECK (trim(reason) <> ''),
    empid       TEXT    NOT NULL DEFAULT '' COLLATE NOCASE,
    workstation TEXT    NOT NULL DEFAULT '' COLLATE NOCASE
) STRICT;
CREATE INDEX idxPaidInOutTill ON tblPaidInOut (till, paidAt);

-- The staff's time clock (version 23): one row per shift, clocked in and out at any desk.
-- punchIn and punchOut are the hall's clock, inOffset and outOffset the seconds it was ahead
-- of UTC at each, so a shift across a clock change counts its real hours. punchOut is NULL
-- while the employee is clocked in, and he has one such shift at most. corrected: set or
-- changed by a manager (the audit trail has the shift before and after).
CREATE TABLE tblTimePunch (
    punchID   INTEGER PRIMARY KEY AUTOINCREMENT,
    empid     TEXT    NOT NULL COLLATE NOCASE CHECK (trim(empid) <> ''),
    punchIn   TEXT    NOT NULL CHECK (datetime(punchIn, '+0 seconds') IS punchIn),
    inOffset  INTEGER NOT NULL DEFAULT 0 CHECK (inOffset BETWEEN -86400 AND 86400), -- int32
    punchOut  TEXT CHECK (punchOut IS NULL OR datetime(punchOut, '+0 seconds') IS punchOut),
    outOffset INTEGER NOT NULL DEFAULT 0 CHECK (outOffset BETWEEN -86400 AND 86400), -- int32
    inAt      TEXT    NOT NULL DEFAULT '' COLLATE NOCASE,
    outAt     TEXT    NOT NULL DEFAULT '' COLLATE NOCASE,
    corrected INTEGER NOT NULL DEFAULT 0 CHECK (corrected IN (0, 1))
) STRICT;
CREATE INDEX idxTimePunchIn ON tblTimePunch (punchIn);
CREATE INDEX idxTimePunchEmployee ON tblTimePunch (empid, punchIn);
CREATE UNIQUE INDEX idxTimePunchOpen ON tblTimePunch (empid) WHERE punchOut IS NULL;

CREATE TABLE tblPoolTable (
    tableNo           INTEGER NOT NULL PRIMARY KEY CHECK (tableNo BETWEEN -32768 AND 32767),
    playersActive     INTEGER NOT NULL DEFAULT 0 CHECK (playersActive BETWEEN -32768 AND 32767),
    playersInactive   INTEGER NOT NULL DEFAULT 0 CHECK (playersInactive BETWEEN -32768 AND 32767),
    timeIn            TEXT CHECK (timeIn IS NULL OR datetime(timeIn, '+0 seconds') IS timeIn),
    alarmset          INTEGER NOT NULL DEFAULT 0 CHECK (alarmset IN (0, 1)),
    timeLimitAlarmSet INTEGER NOT NULL DEFAULT 0 CHECK (timeLimitAlarmSet IN (0, 1)),
    timeLimitAlarm    INTEGER NOT NULL DEFAULT 0 CHECK (timeLimitAlarm BETWEEN -32768 AND 32767),
    costAlarmSet      INTEGER NOT NULL DEFAULT 0 CHECK (costAlarmSet IN (0, 1)),
    costAlarm         INTEGER NOT NULL DEFAULT 0, -- currency
    signedInAt        TEXT    NOT NULL DEFAULT '' COLLATE NOCASE -- workstation of the sign-in
) STRICT;

-- Column order fixed: ordinals 0..10 are read by position.
CREATE TABLE tblPoolTableSettings (
    tableNo            INTEGER NOT NULL PRIMARY KEY CHECK (tableNo BETWEEN -32768 AND 32767),
    rate1              INTEGER NOT NULL DEFAULT 0 CHECK (rate1 >= 0), -- currency
    rate2              INTEGER NOT NULL DEFAULT 0 CHECK (rate2 >= 0), -- currency
    rate3              INTEGER NOT NULL DEFAULT 0 CHECK (rate3 >= 0), -- currency
    rate4              INTEGER NOT NULL DEFAULT 0 CHECK (rate4 >= 0), -- currency
    rate5              INTEGER NOT NULL DEFAULT 0 CHECK (rate5 >= 0), -- currency
    rate6              INTEGER NOT NULL DEFAULT 0 CHECK (rate6 >= 0), -- currency
    rate7              INTEGER NOT NULL DEFAULT 0 CHECK (rate7 >= 0), -- currency
    rate8              INTEGER NOT NULL DEFAULT 0 CHECK (rate8 >= 0), -- currency
    rate9              INTEGER NOT NULL DEFAULT 0 CHECK (rate9 >= 0), -- currency
    minChargePerPlayer INTEGER NOT NULL DEFAULT 0 CHECK (minChargePerPlayer >= 0), -- currency
    tableColor         INTEGER NOT NULL DEFAULT 0 CHECK (tableColor BETWEEN -2147483648 AND 2147483647),
    "Left"             REAL    NOT NULL DEFAULT 0,
    "Top"              REAL    NOT NULL DEFAULT 0,
    Width              REAL    NOT NULL DEFAULT 0,
    Height             REAL    NOT NULL DEFAULT 0
) STRICT;

CREATE TABLE tblPlayer (
    tableNo         INTEGER NOT NULL CHECK (tableNo BETWEEN -32768 AND 32767),
    playerNo        INTEGER NOT NULL CHECK (playerNo BETWEEN -32768 AND 32767),
    memberID        TEXT    NOT NULL DEFAULT '' COLLATE NOCASE,
    Name            TEXT    NOT NULL DEFAULT '' COLLATE NOCASE,
    active          INTEGER NOT NULL DEFAULT 0 CHECK (active IN (0, 1)),
    timeIn          TEXT CHECK (timeIn IS NULL OR datetime(timeIn, '+0 seconds') IS timeIn),
    timeActive      TEXT CHECK (timeActive IS NULL OR datetime(timeActive, '+0 seconds') IS timeActive),
    timeinactive    TEXT CHECK (timeinactive IS NULL OR datetime(timeinactive, '+0 seconds') IS timeinactive),
    playerTableCost INTEGER NOT NULL DEFAULT 0, -- currency
    openOrderCost   INTEGER NOT NULL DEFAULT 0, -- currency
    award           INTEGER NOT NULL DEFAULT 0, -- currency
    takeaward       INTEGER NOT NULL DEFAULT 0 CHECK (takeaward IN (0, 1)),
    intervalBilled  INTEGER NOT NULL DEFAULT 0, -- currency: billed for the running interval
    PRIMARY KEY (tableNo, playerNo)
) STRICT;

-- Column order fixed: ordinals 0..6 are read by position.
CREATE TABLE tblItem (
    itemID          TEXT    NOT NULL DEFAULT '' COLLATE NOCASE UNIQUE,
    itemDescription TEXT    NOT NULL DEFAULT '' COLLATE NOCASE,
    itemGroup       TEXT    NOT NULL DEFAULT '' COLLATE NOCASE,
    unitCost        INTEGER NOT NULL DEFAULT 0, -- currency
    itemsPerUnit    INTEGER NOT NULL DEFAULT 0 CHECK (itemsPerUnit BETWEEN -32768 AND 32767),
    itemPrice       INTEGER NOT NULL DEFAULT 0, -- currency
    quantityInStock INTEGER NOT NULL DEFAULT 0 CHECK (quantityInStock BETWEEN -32768 AND 32767)
) STRICT;
CREATE INDEX idxItemDescription ON tblItem (itemDescription);

CREATE TABLE tblOpenOrders (
    recordNumber INTEGER PRIMARY KEY AUTOINCREMENT,
    lineItemID   INTEGER NOT NULL DEFAULT 0 CHECK (lineItemID BETWEEN -2147483648 AND 2147483647),
    itemID       TEXT    NOT NULL DEFAULT '' COLLATE NOCASE,
    quantity     REAL    NOT NULL DEFAULT 0,
    linePrice    INTEGER NOT NULL DEFAULT 0, -- currency
    isTable      INTEGER NOT NULL DEFAULT 0 CHECK (isTable IN (0, 1)),
    "table"      INTEGER NOT NULL DEFAULT 0 CHECK ("table" BETWEEN -32768 AND 32767),
    player       INTEGER NOT NULL DEFAULT 0 CHECK (player BETWEEN -32768 AND 32767),
    till         TEXT    NOT NULL DEFAULT '' COLLATE NOCASE, -- the till of the sale in progress
    workstation  TEXT    NOT NULL DEFAULT '' COLLATE NOCASE, -- where that sale is open
    ticketed     INTEGER NOT NULL DEFAULT 0 CHECK (ticketed IN (0, 1)), -- on a ticket to its order printer
    accountMember TEXT   NOT NULL DEFAULT '' COLLATE NOCASE, -- a top-up of this member's account
    giftCard     INTEGER NOT NULL DEFAULT 0 CHECK (giftCard IN (0, 1)), -- a gift card sold
    packageID    INTEGER NOT NULL DEFAULT 0 CHECK (packageID BETWEEN 0 AND 2147483647) -- int32; with accountMember: a package of hours sold to him
) STRICT;
CREATE INDEX idxOpenOrdersLineItem ON tblOpenOrders (lineItemID);
CREATE INDEX idxOpenOrdersPlayer ON tblOpenOrders ("table", player);
CREATE INDEX idxOpenOrdersTill ON tblOpenOrders (till);

CREATE TABLE tblTransaction (
    transactionID    INTEGER PRIMARY KEY AUTOINCREMENT,
    transactionDate  TEXT CHECK (transactionDate IS NULL OR datetime(transactionDate, '+0 seconds') IS transactionDate),
    empid            TEXT    NOT NULL DEFAULT '' COLLATE NOCASE,
    totalCost        INTEGER NOT NULL DEFAULT 0, -- currency
    amountPaidCash   INTEGER NOT NULL DEFAULT 0, -- currency
    amountPaidCheck  INTEGER NOT NULL DEFAULT 0, -- currency
    amountPaidCredit INTEGER NOT NULL DEFAULT 0, -- currency
    "Change"         INTEGER NOT NULL DEFAULT 0, -- currency
    discountName     TEXT    NOT NULL DEFAULT '' COLLATE NOCASE, -- '': no discount
    discountAmount   INTEGER NOT NULL DEFAULT 0, -- currency: taken off before the tax
    discountReason   TEXT    NOT NULL DEFAULT '' COLLATE NOCASE, -- why a comp was given
    discountBy       TEXT    NOT NULL DEFAULT '' COLLATE NOCASE, -- who allowed it, where asked
    refundOf         INTEGER NOT NULL DEFAULT 0 CHECK (refundOf BETWEEN -2147483648 AND 2147483647), -- 0: a sale
    refundReason     TEXT    NOT NULL DEFAULT '' COLLATE NOCASE,
    refundBy         TEXT    NOT NULL DEFAULT '' COLLATE NOCASE, -- who allowed the refund
    isVoid           INTEGER NOT NULL DEFAULT 0 CHECK (isVoid IN (0, 1)),
    amountPaidAccount INTEGER NOT NULL DEFAULT 0, -- currency
    heldTotal        INTEGER NOT NULL DEFAULT 0, -- currency: money held for members and on gift cards, untaxed
    amountPaidGiftCard INTEGER NOT NULL DEFAULT 0 -- currency
) STRICT;
CREATE INDEX idxTransactionDate ON tblTransaction (transactionDate);
CREATE INDEX idxTransactionRefundOf ON tblTransaction (refundOf);

CREATE TABLE tblLineItem (
    transactionID INTEGER NOT NULL DEFAULT 0 CHECK (transactionID BETWEEN -2147483648 AND 2147483647),
    itemID        TEXT    NOT NULL DEFAULT '' COLLATE NOCASE,
    quantity      REAL    NOT NULL DEFAULT 0,
    linePrice     INTEGER NOT NULL DEFAULT 0, -- currency
    isTable       INTEGER NOT NULL DEFAULT 0 CHECK (isTable IN (0, 1)),
    discount      INTEGER NOT NULL DEFAULT 0, -- currency: the line's share of the sale's discount
    refundOfLine  INTEGER NOT NULL DEFAULT 0 CHECK (refundOfLine BETWEEN -2147483648 AND 2147483647), -- the sale's line, from 1
    restocked     INTEGER NOT NULL DEFAULT 0 CHECK (restocked IN (0, 1))
) STRICT;
CREATE INDEX idxLineItemTransaction ON tblLineItem (transactionID);
-- The lines in code order, each code's in sale order, holding what the sales reports sum: a
-- long period's sales by item are read from it without sorting its lines.
CREATE INDEX idxLineItemCode ON tblLineItem (isTable, itemID, transactionID, quantity, linePrice, discount);

CREATE TABLE tblEmployeePersonal (
    empid             TEXT NOT NULL DEFAULT '' COLLATE NOCASE UNIQUE,
    "Password"        TEXT NOT NULL DEFAULT '' COLLATE BINARY,
    firstName         TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    middleInitial     TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    lastName          TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    address1          TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    address2          TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    city              TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    state             TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    zipCode           TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    phone             TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    phone2            TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    gender            TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    dateOfBirth       TEXT CHECK (dateOfBirth IS NULL OR datetime(dateOfBirth, '+0 seconds') IS dateOfBirth),
    dateOfHire        TEXT CHECK (dateOfHire IS NULL OR datetime(dateOfHire, '+0 seconds') IS dateOfHire),
    dateOfTermination TEXT CHECK (dateOfTermination IS NULL OR datetime(dateOfTermination, '+0 seconds') IS dateOfTermination),
    SSN               TEXT NOT NULL DEFAULT '' COLLATE NOCASE
) STRICT;

-- Column order fixed: the rights are read by ordinal (3..9).
CREATE TABLE tblEmployeeSecurity (
    empid              TEXT    NOT NULL DEFAULT '' COLLATE NOCASE UNIQUE,
    payrate            REAL    NOT NULL DEFAULT 0,
    lastraise          TEXT CHECK (lastraise IS NULL OR datetime(lastraise, '+0 seconds') IS lastraise),
    openAllCashDrawers INTEGER NOT NULL DEFAULT 0 CHECK (openAllCashDrawers IN (0, 1)),
    changeInventory    INTEGER NOT NULL DEFAULT 0 CHECK (changeInventory IN (0, 1)),
    memberManagement   INTEGER NOT NULL DEFAULT 0 CHECK (memberManagement IN (0, 1)),
    employeeManagement INTEGER NOT NULL DEFAULT 0 CHECK (employeeManagement IN (0, 1)),
    tableManagement    INTEGER NOT NULL DEFAULT 0 CHECK (tableManagement IN (0, 1)),
    settings           INTEGER NOT NULL DEFAULT 0 CHECK (settings IN (0, 1)),
    refundsAndCorrections INTEGER NOT NULL DEFAULT 0 CHECK (refundsAndCorrections IN (0, 1))
) STRICT;

CREATE TABLE tblMember (
    memberID       TEXT NOT NULL COLLATE NOCASE UNIQUE CHECK (memberID <> ''),
    firstName      TEXT NOT NULL COLLATE NOCASE CHECK (firstName <> ''),
    middleInitial  TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    lastName       TEXT NOT NULL COLLATE NOCASE CHECK (lastName <> ''),
    nickName       TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    address1       TEXT NOT NULL COLLATE NOCASE CHECK (address1 <> ''),
    address2       TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    city           TEXT NOT NULL COLLATE NOCASE CHECK (city <> ''),
    state          TEXT NOT NULL COLLATE NOCASE CHECK (state <> ''),
    zipCode        TEXT NOT NULL COLLATE NOCASE CHECK (zipCode <> ''),
    dateOfBirth    TEXT NOT NULL CHECK (datetime(dateOfBirth, '+0 seconds') IS dateOfBirth),
    gender         TEXT NOT NULL COLLATE NOCASE CHECK (gender <> ''),
    empid          TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    dateOfPurchase TEXT CHECK (dateOfPurchase IS NULL OR datetime(dateOfPurchase, '+0 seconds') IS dateOfPurchase),
    expiration     TEXT CHECK (expiration IS NULL OR datetime(expiration, '+0 seconds') IS expiration),
    creditLimit    INTEGER NOT NULL DEFAULT 0 CHECK (creditLimit >= 0) -- currency
) STRICT;
-- The member list's orders; the unique number last gives members of one name a fixed order.
CREATE INDEX idxMemberLastName ON tblMember (lastName, firstName, memberID);
CREATE INDEX idxMemberFirstName ON tblMember (firstName, memberID);

-- The audit trail (version 5): one row per sensitive action, written in the action's own
-- transaction. empid is the employee authorized for it ('' when none), till the
-- workstation's till. Append-only: the triggers refuse every UPDATE and DELETE.
CREATE TABLE tblAudit (
    auditID   INTEGER PRIMARY KEY AUTOINCREMENT,
    auditTime TEXT    NOT NULL CHECK (datetime(auditTime, '+0 seconds') IS auditTime),
    empid     TEXT    NOT NULL DEFAULT '' COLLATE NOCASE,
    till      TEXT    NOT NULL DEFAULT '' COLLATE NOCASE,
    action    TEXT    NOT NULL COLLATE NOCASE CHECK (action <> ''),
    detail    TEXT    NOT NULL DEFAULT '' COLLATE NOCASE
) STRICT;
CREATE INDEX idxAuditTime ON tblAudit (auditTime);
CREATE TRIGGER trgAuditNoUpdate BEFORE UPDATE ON tblAudit
BEGIN
    SELECT RAISE(ABORT, 'the audit trail is append-only');
END;
CREATE TRIGGER trgAuditNoDelete BEFORE DELETE ON tblAudit
BEGIN
    SELECT RAISE(ABORT, 'the audit trail is append-only');
END;

-- Rate periods: rules of day and hour that price table time instead of a table's own nine
-- rates. When several are in force the one listed first (lowest listOrder) wins. weekdays is
-- a set of days, Monday = 1, Tuesday = 2, Wednesday = 4 .. Sunday = 64; an end time before
-- the start time runs past midnight and belongs to the day it starts on. A rule prices with
-- its own nine rates, or (usePercent) with percent % of each table's own rates.
CREATE TABLE tblRatePeriod (
    periodID    INTEGER PRIMARY KEY AUTOINCREMENT,
    listOrder   INTEGER NOT NULL DEFAULT 0 CHECK (listOrder BETWEEN -2147483648 AND 2147483647),
    periodName  TEXT    NOT NULL COLLATE NOCASE CHECK (trim(periodName) <> ''),
    weekdays    INTEGER NOT NULL CHECK (weekdays BETWEEN 1 AND 127), -- int16
    startTime   TEXT    NOT NULL CHECK (startTime GLOB '[0-2][0-9]:[0-5][0-9]' AND startTime < '24:00'),
    endTime     TEXT    NOT NULL CHECK (endTime GLOB '[0-2][0-9]:[0-5][0-9]' AND endTime < '24:00' AND endTime <> startTime),
    firstDate   TEXT CHECK (firstDate IS NULL OR datetime(firstDate, '+0 seconds') IS firstDate),
    lastDate    TEXT CHECK (lastDate IS NULL OR (datetime(lastDate, '+0 seconds') IS lastDate AND (firstDate IS NULL OR firstDate <= lastDate))),
    allTables   INTEGER NOT NULL DEFAULT 1 CHECK (allTables IN (0, 1)),
    membersOnly INTEGER NOT NULL DEFAULT 0 CHECK (membersOnly IN (0, 1)),
    usePercent  INTEGER NOT NULL DEFAULT 0 CHECK (usePercent IN (0, 1)),
    percent     INTEGER NOT NULL DEFAULT 100 CHECK (percent BETWEEN 0 AND 1000), -- int16
    rate1       INTEGER NOT NULL DEFAULT 0 CHECK (rate1 >= 0), -- currency
    rate2       INTEGER NOT NULL DEFAULT 0 CHECK (rate2 >= 0), -- currency
    rate3       INTEGER NOT NULL DEFAULT 0 CHECK (rate3 >= 0), -- currency
    rate4       INTEGER NOT NULL DEFAULT 0 CHECK (rate4 >= 0), -- currency
    rate5       INTEGER NOT NULL DEFAULT 0 CHECK (rate5 >= 0), -- currency
    rate6       INTEGER NOT NULL DEFAULT 0 CHECK (rate6 >= 0), -- currency
    rate7       INTEGER NOT NULL DEFAULT 0 CHECK (rate7 >= 0), -- currency
    rate8       INTEGER NOT NULL DEFAULT 0 CHECK (rate8 >= 0), -- currency
    rate9       INTEGER NOT NULL DEFAULT 0 CHECK (rate9 >= 0) -- currency
) STRICT;

-- The tables a rate period covers when it does not cover all of them.
CREATE TABLE tblRatePeriodTable (
    periodID INTEGER NOT NULL CHECK (periodID BETWEEN -2147483648 AND 2147483647),
    tableNo  INTEGER NOT NULL CHECK (tableNo BETWEEN -32768 AND 32767),
    PRIMARY KEY (periodID, tableNo)
) STRICT;

-- Each player's table time step by step: from, to, why the step began, the rate period that
-- priced it (empty for the table's own rates), the head-count, his hourly share, the seconds
-- and the amount. The open step of an active player (his last, begun at his timeActive) is
-- stored as it began: its end is its start, its seconds 0, its amount what it began with
-- (0, or cost no earlier step accounted for); what it billed since is his intervalBilled.
-- So a player's steps and his intervalBilled add up to his playerTableCost.
CREATE TABLE tblPlayerStep (
    tableNo     INTEGER NOT NULL CHECK (tableNo BETWEEN -32768 AND 32767),
    playerNo    INTEGER NOT NULL CHECK (playerNo BETWEEN -32768 AND 32767),
    stepNo      INTEGER NOT NULL CHECK (stepNo BETWEEN -2147483648 AND 2147483647),
    fromTime    TEXT CHECK (fromTime IS NULL OR datetime(fromTime, '+0 seconds') IS fromTime),
    toTime      TEXT CHECK (toTime IS NULL OR datetime(toTime, '+0 seconds') IS toTime),
    reason      TEXT    NOT NULL DEFAULT '' COLLATE NOCASE,
    periodName  TEXT    NOT NULL DEFAULT '' COLLATE NOCASE,
    headCount   INTEGER NOT NULL DEFAULT 0 CHECK (headCount BETWEEN -32768 AND 32767),
    hourlyShare INTEGER NOT NULL DEFAULT 0, -- currency
    seconds     INTEGER NOT NULL DEFAULT 0 CHECK (seconds BETWEEN -2147483648 AND 2147483647),
    amount      INTEGER NOT NULL DEFAULT 0, -- currency
    PRIMARY KEY (tableNo, playerNo, stepNo)
) STRICT;

-- The steps of the table time a posted sale settled, copied when it was posted: lineNo is
-- the table-time line's place among the sale's lines, playerNo the player it billed.
CREATE TABLE tblPostedStep (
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
    hourlyShare   INTEGER NOT NULL DEFAULT 0, -- currency
    seconds       INTEGER NOT NULL DEFAULT 0 CHECK (seconds BETWEEN -2147483648 AND 2147483647),
    amount        INTEGER NOT NULL DEFAULT 0, -- currency
    PRIMARY KEY (transactionID, lineNo, playerNo, stepNo)
) STRICT;

-- The till each workstation has assigned (version 10). A workstation without a till has no
-- row; a till is held by one workstation at most. tblSettings.currentTill is, since then,
-- only the till a file of an older version had assigned, handed to the first workstation
-- that starts without a till of its own ("-1" once it is taken, and on a new file).
CREATE TABLE tblWorkstation (
    workstation TEXT NOT NULL PRIMARY KEY COLLATE NOCASE CHECK (trim(workstation) <> ''),
    till        TEXT NOT NULL UNIQUE COLLATE NOCASE CHECK (till <> '' AND till <> '-1')
) STRICT;

-- Reservations (version 13): a party expected at a table, or at any table free when it comes
-- (tableNo 0), from startAt for minutes. status: 0 booked, 1 seated (at seatedTable), 2
-- cancelled, 3 no-show; statusAt is when it became so. takenBy names the employee or the
-- workstation that took it.
CREATE TABLE tblReservation (
    reservationID INTEGER PRIMARY KEY AUTOINCREMENT,
    partyName   TEXT    NOT NULL COLLATE NOCASE CHECK (trim(partyName) <> ''),
    phone       TEXT    NOT NULL DEFAULT '' COLLATE NOCASE,
    partySize   INTEGER NOT NULL DEFAULT 1 CHECK (partySize BETWEEN 1 AND 99), -- int16
    tableNo     INTEGER NOT NULL DEFAULT 0 CHECK (tableNo BETWEEN 0 AND 32767), -- int16
    startAt     TEXT    NOT NULL CHECK (datetime(startAt, '+0 seconds') IS startAt),
    minutes     INTEGER NOT NULL CHECK (minutes BETWEEN 1 AND 1440), -- int16
    note        TEXT    NOT NULL DEFAULT '' COLLATE NOCASE,
    takenBy     TEXT    NOT NULL DEFAULT '' COLLATE NOCASE,
    status      INTEGER NOT NULL DEFAULT 0 CHECK (status BETWEEN 0 AND 3), -- int16
    statusAt    TEXT CHECK (statusAt IS NULL OR datetime(statusAt, '+0 seconds') IS statusAt),
    seatedTable INTEGER NOT NULL DEFAULT 0 CHECK (seatedTable BETWEEN 0 AND 32767) -- int16
) STRICT;
CREATE INDEX idxReservationStart ON tblReservation (startAt);

-- The reservations' one row (made by the first reservation): every reservation and seating takes it first inside its
-- transaction, so that two desks deciding on the same reservations decide one after the
-- other; and how they meet the floor: a tile shows a reservation leadMinutes ahead (and a
-- sign-in is asked about it), and a party not seated graceMinutes after its start is a
-- no-show.
CREATE TABLE tblReservationBook (
    bookID       INTEGER NOT NULL PRIMARY KEY CHECK (bookID BETWEEN 1 AND 1), -- int16
    changes      INTEGER NOT NULL DEFAULT 0 CHECK (changes BETWEEN -2147483648 AND 2147483647),
    leadMinutes  INTEGER NOT NULL DEFAULT 30 CHECK (leadMinutes BETWEEN 0 AND 1440), -- int16
    graceMinutes INTEGER NOT NULL DEFAULT 10 CHECK (graceMinutes BETWEEN 0 AND 1440) -- int16
) STRICT;

-- Walk-ins waiting for a table, first come first: status 0 waiting, 1 seated (at tableNo),
-- 2 left without a table; doneAt is when it was seated or left.
CREATE TABLE tblWaiting (
    waitID    INTEGER PRIMARY KEY AUTOINCREMENT,
    partyName TEXT    NOT NULL COLLATE NOCASE CHECK (trim(partyName) <> ''),
    partySize INTEGER NOT NULL DEFAULT 1 CHECK (partySize BETWEEN 1 AND 99), -- int16
    phone     TEXT    NOT NULL DEFAULT '' COLLATE NOCASE,
    addedAt   TEXT    NOT NULL CHECK (datetime(addedAt, '+0 seconds') IS addedAt),
    status    INTEGER NOT NULL DEFAULT 0 CHECK (status BETWEEN 0 AND 2), -- int16
    doneAt    TEXT CHECK (doneAt IS NULL OR datetime(doneAt, '+0 seconds') IS doneAt),
    tableNo   INTEGER NOT NULL DEFAULT 0 CHECK (tableNo BETWEEN 0 AND 32767) -- int16
) STRICT;
CREATE INDEX idxWaitingAdded ON tblWaiting (addedAt);

-- League nights: a weekly block of tables on the weekdays (Monday = 1 .. Sunday = 64, as the
-- rate periods count them) from startTime to endTime (an end before the start runs past
-- midnight), from firstDate until lastDate (none: for ever); periodID names the rate period
-- its players are priced by (0: none). A night cancelled alone is a row of
-- tblLeagueNightCancelled under the date it begins.
CREATE TABLE tblLeague (
    leagueID   INTEGER PRIMARY KEY AUTOINCREMENT,
    leagueName TEXT    NOT NULL COLLATE NOCASE CHECK (trim(leagueName) <> ''),
    weekdays   INTEGER NOT NULL CHECK (weekdays BETWEEN 1 AND 127), -- int16
    startTime  TEXT    NOT NULL CHECK (startTime GLOB '[0-2][0-9]:[0-5][0-9]' AND startTime < '24:00'),
    endTime    TEXT    NOT NULL CHECK (endTime GLOB '[0-2][0-9]:[0-5][0-9]' AND endTime < '24:00' AND endTime <> startTime),
    firstDate  TEXT    NOT NULL CHECK (datetime(firstDate, '+0 seconds') IS firstDate),
    lastDate   TEXT CHECK (lastDate IS NULL OR datetime(lastDate, '+0 seconds') IS lastDate),
    periodID   INTEGER NOT NULL DEFAULT 0 CHECK (periodID BETWEEN -2147483648 AND 2147483647)
) STRICT;

CREATE TABLE tblLeagueTable (
    leagueID INTEGER NOT NULL CHECK (leagueID BETWEEN -2147483648 AND 2147483647),
    tableNo  INTEGER NOT NULL CHECK (tableNo BETWEEN -32768 AND 32767),
    PRIMARY KEY (leagueID, tableNo)
) STRICT;

CREATE TABLE tblLeagueNightCancelled (
    leagueID INTEGER NOT NULL CHECK (leagueID BETWEEN -2147483648 AND 2147483647),
    night    TEXT    NOT NULL CHECK (datetime(night, '+0 seconds') IS night),
    PRIMARY KEY (leagueID, night)
) STRICT;

-- Table lights (version 14). The relay controllers the tables' lights are wired to: kind is
-- 'modbus-tcp', 'modbus-rtu', 'relay-board' or 'http'; address is the host, the serial port or
-- the URL template; workstation is the desk that drives the controller ('' any desk).
-- unreachableSince is set while the controller does not answer, lastError its last answer.
CREATE TABLE tblLightController (
    controllerNo     INTEGER NOT NULL PRIMARY KEY CHECK (controllerNo BETWEEN 1 AND 999), -- int16
    kind             TEXT    NOT NULL COLLATE NOCASE CHECK (kind IN ('modbus-tcp', 'modbus-rtu', 'relay-board', 'http')),
    address          TEXT    NOT NULL DEFAULT '' COLLATE NOCASE,
    port             INTEGER NOT NULL DEFAULT 502 CHECK (port BETWEEN 1 AND 65535), -- int32
    unitID           INTEGER NOT NULL DEFAULT 1 CHECK (unitID BETWEEN 0 AND 247), -- int16
    baudRate         INTEGER NOT NULL DEFAULT 9600 CHECK (baudRate BETWEEN 50 AND 4000000), -- int32
    timeoutMs        INTEGER NOT NULL DEFAULT 1000 CHECK (timeoutMs BETWEEN 100 AND 60000), -- int32
    workstation      TEXT    NOT NULL DEFAULT '' COLLATE NOCASE,
    unreachableSince TEXT CHECK (unreachableSince IS NULL OR datetime(unreachableSince, '+0 seconds') IS unreachableSince),
    lastError        TEXT    NOT NULL DEFAULT '' COLLATE NOCASE
) STRICT;

-- Each table's light: its controller and channel (the controller's own numbering), and its
-- state as the driving desk keeps it: wanted, the state the controller last confirmed (lit,
-- when litKnown), whether the floor had a player there (occupied), a state switched by hand
-- (manual, held while the table's players are still manualPlayers), the moment a light kept
-- on after the last sale goes off (offAt), and the controller's last refusal (lastError).
CREATE TABLE tblTableLight (
    tableNo       INTEGER NOT NULL PRIMARY KEY CHECK (tableNo BETWEEN -32768 AND 32767),
    controllerNo  INTEGER NOT NULL CHECK (controllerNo BETWEEN -32768 AND 32767),
    channel       INTEGER NOT NULL CHECK (channel BETWEEN 0 AND 65535), -- int32
    wanted        INTEGER NOT NULL DEFAULT 0 CHECK (wanted IN (0, 1)),
    lit           INTEGER NOT NULL DEFAULT 0 CHECK (lit IN (0, 1)),
    litKnown      INTEGER NOT NULL DEFAULT 0 CHECK (litKnown IN (0, 1)),
    occupied      INTEGER NOT NULL DEFAULT 0 CHECK (occupied IN (0, 1)),
    manual        INTEGER NOT NULL DEFAULT 0 CHECK (manual IN (0, 1)),
    manualPlayers TEXT    NOT NULL DEFAULT '' COLLATE NOCASE,
    offAt         TEXT CHECK (offAt IS NULL OR datetime(offAt, '+0 seconds') IS offAt),
    lastError     TEXT    NOT NULL DEFAULT '' COLLATE NOCASE
) STRICT;
CREATE UNIQUE INDEX idxTableLightChannel ON tblTableLight (controllerNo, channel);

-- What each table's light and floor did, from the moment of each row on: kind 'floor' (the
-- floor's players came or went), 'light' (the controller confirmed a new state) or 'manual'
-- (switched by hand to wanted, by empid for reason). occupied and lit (when litKnown) are the
-- table's state after the row.
CREATE TABLE tblLightLog (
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
) STRICT;
CREATE INDEX idxLightLogTime ON tblLightLog (logTime);

-- How the lights follow the floor, one row at most (none: the defaults): off while every
-- player of the table is paused, and the seconds a light stays on after the last sale.
CREATE TABLE tblLightSettings (
    settingsNo     INTEGER NOT NULL PRIMARY KEY CHECK (settingsNo BETWEEN 1 AND 1), -- int16
    offWhilePaused INTEGER NOT NULL DEFAULT 0 CHECK (offWhilePaused IN (0, 1)),
    graceSeconds   INTEGER NOT NULL DEFAULT 0 CHECK (graceSeconds BETWEEN 0 AND 3600) -- int16
) STRICT;

-- What each workstation's counter is wired to (version 16): the receipt printer with the cash
-- drawer on it ("" none, "tcp:host:port", "usb:/dev/usb/lp0", "serial:/dev/ttyS0:9600"), its
-- roll's width and character table (ESC t n), the customer display and the scanner's mode.
-- A workstation without a row has nothing attached.
CREATE TABLE tblWorkstationDevice (
    workstation         TEXT    NOT NULL PRIMARY KEY COLLATE NOCASE CHECK (trim(workstation) <> ''),
    receiptPrinter      TEXT    NOT NULL DEFAULT '' COLLATE BINARY,
    paperWidth          INTEGER NOT NULL DEFAULT 80 CHECK (paperWidth BETWEEN 58 AND 80 AND paperWidth IN (58, 80)), -- int16
    codePage            INTEGER NOT NULL DEFAULT 0 CHECK (codePage BETWEEN 0 AND 255), -- int16
    tillReportOnPrinter INTEGER NOT NULL DEFAULT 0 CHECK (tillReportOnPrinter IN (0, 1)),
    customerDisplay     TEXT    NOT NULL DEFAULT '' COLLATE BINARY,
    scanAddsOne         INTEGER NOT NULL DEFAULT 0 CHECK (scanAddsOne IN (0, 1))
) STRICT;

-- The barcodes an item is also found by besides its code (version 16). A barcode names one
-- item; an item's barcodes follow its code when it changes and leave with it.
CREATE TABLE tblItemBarcode (
    barcode TEXT NOT NULL PRIMARY KEY COLLATE NOCASE CHECK (trim(barcode) <> ''),
    itemID  TEXT NOT NULL COLLATE NOCASE
) STRICT;
CREATE INDEX idxItemBarcodeItem ON tblItemBarcode (itemID);

-- The discounts the sale screen offers, in list order. A percent discount takes percent
-- hundredths of a percent off what it applies to; an amount discount its amount, or, with an
-- amount of 0, what is typed at the sale. appliesTo: 0 table time, 1 items, 2 the whole sale.
-- Above limitAmount (when limited) and always for a comp, the login of an employee with
-- Refunds and Corrections is asked.
CREATE TABLE tblDiscount (
    discountID   INTEGER PRIMARY KEY AUTOINCREMENT,
    listOrder    INTEGER NOT NULL DEFAULT 0 CHECK (listOrder BETWEEN -2147483648 AND 2147483647),
    discountName TEXT    NOT NULL COLLATE NOCASE UNIQUE CHECK (trim(discountName) <> ''),
    isPercent    INTEGER NOT NULL DEFAULT 1 CHECK (isPercent IN (0, 1)),
    percent      INTEGER NOT NULL DEFAULT 0 CHECK (percent BETWEEN 0 AND 10000), -- int32
    amount       INTEGER NOT NULL DEFAULT 0 CHECK (amount >= 0), -- currency
    appliesTo    INTEGER NOT NULL DEFAULT 2 CHECK (appliesTo BETWEEN 0 AND 2), -- int16
    limited      INTEGER NOT NULL DEFAULT 0 CHECK (limited IN (0, 1)),
    limitAmount  INTEGER NOT NULL DEFAULT 0 CHECK (limitAmount >= 0), -- currency
    comp         INTEGER NOT NULL DEFAULT 0 CHECK (comp IN (0, 1))
) STRICT;

-- Tickets to the bar and the kitchen (version 20). The order printer each item group's lines
-- go to (an address as tblWorkstationDevice writes one); a group without a row sends none.
CREATE TABLE tblOrderPrinter (
    itemGroup TEXT NOT NULL PRIMARY KEY COLLATE NOCASE CHECK (trim(itemGroup) <> ''),
    printer   TEXT NOT NULL COLLATE BINARY CHECK (printer <> '')
) STRICT;

-- The tickets made and not printed yet, each sent by the workstation that made it until its
-- printer takes it: where it is for (table 0: the counter; player 0: the whole table), when
-- it was made, and its lines, one a line ("2 x Cola", "VOID 1 x Nachos").
CREATE TABLE tblOrderTicket (
    ticketID    INTEGER PRIMARY KEY AUTOINCREMENT,
    workstation TEXT    NOT NULL DEFAULT '' COLLATE NOCASE,
    printer     TEXT    NOT NULL COLLATE BINARY CHECK (printer <> ''),
    tableNo     INTEGER NOT NULL DEFAULT 0 CHECK (tableNo BETWEEN -32768 AND 32767),
    playerNo    INTEGER NOT NULL DEFAULT 0 CHECK (playerNo BETWEEN -32768 AND 32767),
    createdAt   TEXT    NOT NULL CHECK (datetime(createdAt, '+0 seconds') IS createdAt),
    lines       TEXT    NOT NULL COLLATE BINARY CHECK (lines <> '')
) STRICT;
CREATE INDEX idxOrderTicketWorkstation ON tblOrderTicket (workstation);

-- Member accounts (version 24): every change of a member's account is one row, never changed
-- or removed (the triggers refuse it). The balance is the sum of amount; it may go below 0
-- down to the member's creditLimit. transactionID is the sale that wrote the entry (0: none),
-- empid the employee authorized for it ('' for a sale), till and workstation where it was made.
CREATE TABLE tblAccountEntry (
    entryID       INTEGER PRIMARY KEY AUTOINCREMENT,
    memberID      TEXT    NOT NULL COLLATE NOCASE CHECK (memberID <> ''),
    entryTime     TEXT    NOT NULL CHECK (datetime(entryTime, '+0 seconds') IS entryTime),
    kind          TEXT    NOT NULL COLLATE NOCASE CHECK (kind IN ('top-up', 'charge', 'refund', 'adjustment', 'package', 'package use', 'expiry')),
    amount        INTEGER NOT NULL DEFAULT 0, -- currency
    transactionID INTEGER NOT NULL DEFAULT 0 CHECK (transactionID BETWEEN -2147483648 AND 2147483647),
    reason        TEXT    NOT NULL DEFAULT '' COLLATE NOCASE,
    empid         TEXT    NOT NULL DEFAULT '' COLLATE NOCASE,
    till          TEXT    NOT NULL DEFAULT '' COLLATE NOCASE,
    workstation   TEXT    NOT NULL DEFAULT '' COLLATE NOCASE,
    seconds       INTEGER NOT NULL DEFAULT 0 CHECK (seconds BETWEEN -2147483648 AND 2147483647), -- int32: hours of a package, added or taken
    held          INTEGER NOT NULL DEFAULT 0, -- currency: the money a package holds, added or taken
    packageEntry  INTEGER NOT NULL DEFAULT 0 CHECK (packageEntry BETWEEN 0 AND 2147483647), -- int32: the package entry drawn on (0: none, or itself)
    expires       TEXT CHECK (expires IS NULL OR datetime(expires, '+0 seconds') IS expires)
) STRICT;
CREATE INDEX idxAccountEntryMember ON tblAccountEntry (memberID, entryID);
CREATE INDEX idxAccountEntryTime ON tblAccountEntry (entryTime);
CREATE INDEX idxAccountEntrySale ON tblAccountEntry (transactionID);
CREATE TRIGGER trgAccountEntryNoUpdate BEFORE UPDATE ON tblAccountEntry
BEGIN
    SELECT RAISE(ABORT, 'account entries are append-only');
END;
CREATE TRIGGER trgAccountEntryNoDelete BEFORE DELETE ON tblAccountEntry
BEGIN
    SELECT RAISE(ABORT, 'account entries are append-only');
END;

-- Gift cards (version 25): a card is known by the hash of its code (hex BLAKE2b-256 of the
-- code as normalizedGiftCardCode makes it), never by the code, which is printed once on the
-- receipt of the sale that sold it. Its balance is the sum of its entries: 'sold' (above 0),
-- 'spent' (below 0) and 'refund' (a sale it paid, paid back). Neither table's rows are ever
-- changed or removed (the triggers refuse it).
CREATE TABLE tblGiftCard (
    cardID        INTEGER PRIMARY KEY AUTOINCREMENT,
    codeHash      TEXT    NOT NULL UNIQUE COLLATE BINARY CHECK (length(codeHash) = 64),
    soldAt        TEXT    NOT NULL CHECK (datetime(soldAt, '+0 seconds') IS soldAt),
    transactionID INTEGER NOT NULL DEFAULT 0 CHECK (transactionID BETWEEN -2147483648 AND 2147483647)
) STRICT;
CREATE INDEX idxGiftCardSale ON tblGiftCard (transactionID);
CREATE TABLE tblGiftCardEntry (
    entryID       INTEGER PRIMARY KEY AUTOINCREMENT,
    cardID        INTEGER NOT NULL CHECK (cardID BETWEEN -2147483648 AND 2147483647),
    entryTime     TEXT    NOT NULL CHECK (datetime(entryTime, '+0 seconds') IS entryTime),
    kind          TEXT    NOT NULL COLLATE NOCASE CHECK (kind IN ('sold', 'spent', 'refund')),
    amount        INTEGER NOT NULL DEFAULT 0, -- currency
    transactionID INTEGER NOT NULL DEFAULT 0 CHECK (transactionID BETWEEN -2147483648 AND 2147483647),
    empid         TEXT    NOT NULL DEFAULT '' COLLATE NOCASE,
    till          TEXT    NOT NULL DEFAULT '' COLLATE NOCASE,
    workstation   TEXT    NOT NULL DEFAULT '' COLLATE NOCASE
) STRICT;
CREATE INDEX idxGiftCardEntryCard ON tblGiftCardEntry (cardID, entryID);
CREATE INDEX idxGiftCardEntryTime ON tblGiftCardEntry (entryTime);
CREATE INDEX idxGiftCardEntrySale ON tblGiftCardEntry (transactionID);
CREATE TRIGGER trgGiftCardNoUpdate BEFORE UPDATE ON tblGiftCard
BEGIN
    SELECT RAISE(ABORT, 'gift cards are never changed');
END;
CREATE TRIGGER trgGiftCardNoDelete BEFORE DELETE ON tblGiftCard
BEGIN
    SELECT RAISE(ABORT, 'gift cards are never changed');
END;
CREATE TRIGGER trgGiftCardEntryNoUpdate BEFORE UPDATE ON tblGiftCardEntry
BEGIN
    SELECT RAISE(ABORT, 'gift card entries are append-only');
END;
CREATE TRIGGER trgGiftCardEntryNoDelete BEFORE DELETE ON tblGiftCardEntry
BEGIN
    SELECT RAISE(ABORT, 'gift card entries are append-only');
END;

-- Packages of hours (version 26): the list the hall sells from. A package sold is a "package"
-- entry of the member's ledger holding its seconds (seconds) and its price (held), its name
-- (reason) and the moment its hours expire (expires, NULL: never); each use, refund and expiry
-- of it is an entry naming it in packageEntry, with the seconds and money it takes or gives
-- back. amount stays 0 on all of them: the hours never count in the balance.
CREATE TABLE tblPackage (
    packageID   INTEGER PRIMARY KEY AUTOINCREMENT,
    packageName TEXT    NOT NULL COLLATE NOCASE UNIQUE CHECK (trim(packageName) <> ''),
    seconds     INTEGER NOT NULL CHECK (seconds BETWEEN 60 AND 3600000), -- int32
    price       INTEGER NOT NULL CHECK (price > 0), -- currency
    daysValid   INTEGER NOT NULL DEFAULT 0 CHECK (daysValid BETWEEN 0 AND 3650) -- int16; 0: never expire
) STRICT;
CREATE INDEX idxAccountEntryPackage ON tblAccountEntry (packageEntry);

PRAGMA user_version = 26;
