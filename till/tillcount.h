#pragma once

#include <array>
#include <optional>

#include <QString>

#include "core/tenders.h"
#include "data/currency.h"

class Database;

// The thirteen denominations of a till count, in the order of the count-down's fields.
struct Denomination
{
    QString fieldLabel;  // caption beside the quantity field: "$100's", "$.01's"
    QString reportLabel; // name on the till report: "$100's", "Pennies"
    Currency value;
    QString column;      // the tblClosedTill column the count is stored in
};

inline constexpr int kDenominationCount = 13;

// The hall's currency's: a US hall counts the dollar's bills and coins; every other hall
// the series 100, 50, 20, 10, 5, 2, 1, 0.50, 0.20, 0.10, 0.05, 0.02, 0.01 of its own money
// (the euro's notes and coins exactly; a denomination the hall's money lacks stays at 0).
// The stored columns are the thirteen places, whatever they hold.
const std::array<Denomination, kDenominationCount>& denominations();
// The first field of the coins' column (0..firstCoin()-1 are bills or notes).
int firstCoin();

using DenominationCounts = std::array<qint32, kDenominationCount>;

// The denominations a stored count was taken in, told by its cash counted (which is the
// counts times their values): the hall's own when they make it up, else the dollar's or the
// decimal series when those do. A hall abroad counted in the dollar's fields until it counted
// its own money, and its count-downs of then print again as they were taken. A count neither
// makes up (a row another program wrote) reads in the hall's own.
std::array<Denomination, kDenominationCount> denominationsCountedIn(const DenominationCounts& counts,
                                                                    Currency cashCounted);

// A quantity field's text as it is left: with nothing typed ("____") it reads "0000".
QString quantityTextOnLeave(const QString& maskText);
// The count a quantity field holds. The prompt characters are dropped before the number is
// read, so "_5__" counts 5 and "5_5_" counts 55: every digit the operator typed counts.
qint32 quantityFromMaskText(const QString& maskText);

// The value of the counted bills and coins, exact to the cent.
Currency cashCount(const DenominationCounts& counts);

// A total counted as one amount (checks, card slips) as typed: its leading-number value,
// kept to four decimals.
Currency countedAmount(const QString& typed);

// A till's row in tblTill.
struct TillRow
{
    QString empid;
    Currency startingCash;
    TenderAmounts current; // the running totals since the last count
    Currency paidIn;       // cash paid into the drawer and out of it since the last count
    Currency paidOut;

    // The cash the drawer gained or lost besides its sales.
    Currency paidNet() const { return paidIn - paidOut; }
    // What the drawer should hold: the running totals, the float and what was paid in or out.
    Currency systemTotal() const { return current.total() + startingCash + paidNet(); }
    bool operator==(const TillRow&) const = default;
};

// The till whose number equals the text (the number is a value, letter case ignored).
// Empty amounts read as 0. Throws DbError.
std::optional<TillRow> findTill(Database& db, const QString& tillNumber);

// The till's own figures, shown before counting.
struct SystemFigures
{
    TenderAmounts byTender; // the running totals, the cash with the float and paid in or out
    Currency tillTotal;
    Currency startingCash;
    Currency paidIn;
    Currency paidOut;
    Currency totalSales; // till total without the float and what was paid in or out
};
SystemFigures systemFigures(const TillRow& till);

// A till's count under way on the count-down, and what it hands over when the operator
// confirms it.
struct TillCount
{
    QString tillNumber;          // as typed on the count-down screen
    DenominationCounts counts{};
    Currency startingCash;       // the till's float when the count began
    TenderAmounts counted;       // the cash with the float
    // The till's row as the screen's figures and results show it. When it is given, the
    // count is stored only while the till still holds exactly these totals.
    std::optional<TillRow> shown;

    // Every tender counted.
    Currency countedTotal() const { return counted.total(); }
    // The counted total less what the till should hold (its running totals and the float);
    // negative when the drawer is short.
    Currency variance(Currency systemTotal) const { return countedTotal() - systemTotal; }
};

// The counted side against the till's figures.
struct CountResults
{
    Currency tillCounted;   // every tender counted
    Currency lessStarting;  // the float
    Currency salesCounted;  // till counted without the float and what was paid in or out
    Currency variance;      // till counted minus the till's total; negative when short
    // What goes to the bank of each tender deposited: the cash counted without the float,
    // the checks; card slips are not deposited.
    TenderAmounts deposits;
    Currency totalDeposit;
};
CountResults countResults(const TillCount& count, Currency systemTillTotal);

// Why the till cannot be counted now, or empty text when it can: it is assigned to a
// workstation (this one or another), or a sale in progress at some workstation will post into
// it. The look-up ignores letter case as the till numbers do, so "a1" cannot count down the
// till "A1" while it is assigned. typed is the number as the operator wrote it, for the text.
// Throws DbError.
QString tillInUseProblem(Database& db, const QString& till, const QString& typed);
// The "Till Error" text for a till assigned to this workstation: Till "2" is in use. ...
QString tillInUseMessage(const QString& typed);

// The till check before a count begins.
struct TillCheck
{
    enum class Outcome { QuoteInText, NotOnFile, InUse, Accepted };
    Outcome outcome = Outcome::NotOnFile;
    int quotePosition = -1;      // QuoteInText: where the quote character is
    QString message;             // NotOnFile, InUse: the "Till Error" text
    std::optional<TillRow> till; // Accepted (and InUse): the till found
};
// A number holding a double quote or an apostrophe is refused before any look-up; a till in
// use (tillInUseProblem) is refused.
TillCheck checkTillToCount(Database& db, const QString& typed);
