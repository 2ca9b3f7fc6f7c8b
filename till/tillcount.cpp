/*
 * Turns what the operator typed on the count-down into quantities and money, and sets them against
 * the till's stored totals. checkTillToCount finds the till and refuses one that cannot be
 * counted; systemFigures then gives the expected amounts, and countResults the counted side with
 * its variance and deposit. Quantities are kept by place, from 0 to 12, and the table from
 * denominations() gives each place its value, labels and column. That table depends on the hall's
 * currency, so the same counts can be worth different sums in another series.
 */
#include "till/tillcount.h"

#include <optional>

#include <QCoreApplication>

#include "core/workstationtill.h"
#include "data/hallformat.h"
#include "data/keyfold.h"
#include "data/recordset.h"
#include "data/typedtext.h"

namespace {

// This file's texts in the operator's language.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(tillcount)
};
const QChar kMaskPrompt = QLatin1Char('_');

bool hasDigit(const QString& text)
{
    for (const QChar c : text) {
        if (c.isDigit())
            return true;
    }
    return false;
}
} // namespace

namespace {

const char* const kColumns[kDenominationCount] = {
    "hundreds", "fifties",     "twenties", "tens",  "fives",   "twos",   "ones",
    "dollarCoins", "halfDollars", "quarters", "dimes", "nickels", "pennies"};

bool usHall()
{
    return hallFormat().currencyCode == QLatin1String("USD");
}

// Places 6 and 7 are both worth 1 and share the field label "$1's"; the report label and the
// column tell the bill from the coin.
std::array<Denomination, kDenominationCount> dollarDenominations()
{
    return {{
        {QStringLiteral("$100's"), QStringLiteral("$100's"), Currency::fromWhole(100),
         QStringLiteral("hundreds")},
        {QStringLiteral("$50's"), QStringLiteral("$50's"), Currency::fromWhole(50),
         QStringLiteral("fifties")},
        {QStringLiteral("$20's"), QStringLiteral("$20's"), Currency::fromWhole(20),
         QStringLiteral("twenties")},
        {QStringLiteral("$10's"), QStringLiteral("$10's"), Currency::fromWhole(10),
         QStringLiteral("tens")},
        {QStringLiteral("$5's"), QStringLiteral("$5's"), Currency::fromWhole(5),
         QStringLiteral("fives")},
        {QStringLiteral("$2's"), QStringLiteral("$2's"), Currency::fromWhole(2),
         QStringLiteral("twos")},
        {QStringLiteral("$1's"), QStringLiteral("$1's"), Currency::fromWhole(1),
         QStringLiteral("ones")},
        {QStringLiteral("$1's"), Texts::tr("Dollar Coins"), Currency::fromWhole(1),
         QStringLiteral("dollarCoins")},
        {QStringLiteral("$.50's"), Texts::tr("Half Dollars"), Currency::fromCents(50),
         QStringLiteral("halfDollars")},
        {QStringLiteral("$.25's"), Texts::tr("Quarters"), Currency::fromCents(25),
         QStringLiteral("quarters")},
        {QStringLiteral("$.10's"), Texts::tr("Dimes"), Currency::fromCents(10),
         QStringLiteral("dimes")},
        {QStringLiteral("$.05's"), Texts::tr("Nickels"), Currency::fromCents(5),
         QStringLiteral("nickels")},
        {QStringLiteral("$.01's"), Texts::tr("Pennies"), Currency::fromCents(1),
         QStringLiteral("pennies")},
    }};
}

// "100 €", "€ 0,50": a whole value without its cents, in the hall's way with its symbol.
QString denominationText(Currency value)
{
    const HallFormat& hall = hallFormat();
    // Works for whole amounts and for amounts below 1, which is all the series holds. 5 cents is
    // padded to two digits and gives "0,05" with a decimal comma; 2000 cents gives "20".
    const QString figure = value.cents() % 100 == 0
                               ? QString::number(value.cents() / 100)
                               : QStringLiteral("0") + hall.decimalSeparator
                                     + QStringLiteral("%1").arg(static_cast<qint64>(value.cents()), 2,
                                                                10, QLatin1Char('0'));
    return hallCurrencyForm(figure, false, hall);
}

std::array<Denomination, kDenominationCount> decimalDenominations()
{
    // In cents and in the order of kColumns, since the loop below pairs the two by index.
    static const qint64 kCents[kDenominationCount] = {10000, 5000, 2000, 1000, 500, 200, 100,
                                                      50,    20,   10,   5,    2,   1};
    std::array<Denomination, kDenominationCount> table;
    for (int i = 0; i < kDenominationCount; ++i) {
        const Currency value = Currency::fromCents(kCents[i]);
        const QString text = denominationText(value);
        table[static_cast<size_t>(i)] = {text, text, value, QString::fromLatin1(kColumns[i])};
    }
    return table;
}

} // namespace

// The reference is to one shared table that is overwritten in place when the hall's format
// changes; a caller that needs the earlier values has to keep a copy.
const std::array<Denomination, kDenominationCount>& denominations()
{
    // Built again only when the hall's money changes (its settings are saved).
    static std::array<Denomination, kDenominationCount> table;
    static std::optional<HallFormat> builtFor;
    // The whole format is compared, not just the currency code, because the labels also carry the
    // decimal separator and the symbol.
    if (!builtFor || !(*builtFor == hallFormat())) {
        table = usHall() ? dollarDenominations() : decimalDenominations();
        builtFor = hallFormat();
    }
    return table;
}

int firstCoin()
{
    return usHall() ? 7 : 5; // the dollar coin; the euro's 2 and 1 are coins
}

QString quantityTextOnLeave(const QString& maskText)
{
    // One digit is enough to leave the text as it is, prompts included: "_5__" is not padded.
    if (hasDigit(maskText))
        return maskText;
    // As many zeros as the text has characters, or four when it is empty.
    return QString(maskText.isEmpty() ? 4 : maskText.size(), QLatin1Char('0'));
}

qint32 quantityFromMaskText(const QString& maskText)
{
    QString typed = maskText;
    typed.remove(kMaskPrompt);
    // Text without a number, or with one beyond 32 bits, counts as 0.
    return leadingInt32(typed).value_or(0);
}

namespace {

// Multiplies by place, so the series decides the sum: 2 at place 0 and 3 at place 9 make 200.75 in
// dollars (quarters) but 200.30 in the decimal series (0.10).
Currency countedIn(const std::array<Denomination, kDenominationCount>& series,
                   const DenominationCounts& counts)
{
    Currency total;
    for (int i = 0; i < kDenominationCount; ++i)
        total += series[i].value * counts[i];
    return total;
}

} // namespace

Currency cashCount(const DenominationCounts& counts)
{
    return countedIn(denominations(), counts);
}

std::array<Denomination, kDenominationCount> denominationsCountedIn(const DenominationCounts& counts,
                                                                    Currency cashCounted)
{
    // The hall's own series is tried first and wins a tie. Ties are common: places 0 to 6 have
    // equal values in both series, so a count without coins fits either one.
    if (countedIn(denominations(), counts) == cashCounted)
        return denominations();
    const auto other = usHall() ? decimalDenominations() : dollarDenominations();
    return countedIn(other, counts) == cashCounted ? other : denominations();
}

Currency countedAmount(const QString& typed)
{
    return leadingAmount(typed);
}

std::optional<TillRow> findTill(Database& db, const QString& tillNumber)
{
    auto tills = RecordSet::onQuery(db, QStringLiteral("tblTill"),
                                    Criteria::eq(QStringLiteral("empid"), tillNumber));
    if (tills.eof())
        return std::nullopt;
    TillRow row;
    // The number as stored, which may differ in letter case from the text searched for; closeTill
    // uses it to address the row it resets.
    row.empid = tills.field(QStringLiteral("empid")).toText();
    row.startingCash = tills.field(QStringLiteral("startingCash")).toCurrency();
    row.current = TenderAmounts::fromColumns(&Tender::tillColumn, [&tills](const QString& column) {
        return tills.field(column).toCurrency();
    });
    row.paidIn = tills.field(QStringLiteral("currentPaidIn")).toCurrency();
    row.paidOut = tills.field(QStringLiteral("currentPaidOut")).toCurrency();
    return row;
}

// With 300 cash and 50 checks taken, a float of 100, 20 paid in and 5 paid out, the cash reads
// 415, the till total 465 and the total sales 350.
SystemFigures systemFigures(const TillRow& till)
{
    SystemFigures f;
    f.byTender = till.current;
    f.byTender[PaymentMethod::Cash] += till.startingCash + till.paidNet();
    f.tillTotal = till.systemTotal();
    f.startingCash = till.startingCash;
    f.paidIn = till.paidIn;
    f.paidOut = till.paidOut;
    f.totalSales = f.tillTotal - f.startingCash - till.paidNet();
    return f;
}

CountResults countResults(const TillCount& count, Currency systemTillTotal)
{
    CountResults r;
    r.tillCounted = count.countedTotal();
    r.lessStarting = count.startingCash;
    // Without the shown row the paid-ins and paid-outs are unknown here and count as 0, so they
    // would stay in this figure.
    r.salesCounted =
        r.tillCounted - count.startingCash - (count.shown ? count.shown->paidNet() : Currency());
    // The caller's total has to include the float and the paid amounts, as TillRow::systemTotal()
    // does, because the counted cash includes them too. Counting 460 against 465 gives -5.
    r.variance = count.variance(systemTillTotal);
    for (const Tender& t : tenders()) {
        if (t.deposited)
            r.deposits[t.method] = count.counted[t.method];
    }
    // Taken off after the loop, which would otherwise overwrite it. Only the float is held back:
    // 410 counted with a float of 100 deposits 310, and paid-ins and paid-outs are not adjusted
    // for. Cash below the float makes this negative.
    r.deposits[PaymentMethod::Cash] -= count.startingCash;
    r.totalDeposit = r.deposits.total();
    return r;
}

// Asked twice in a count-down: by checkTillToCount before counting, and by closeTill inside its
// transaction, because the till may have been assigned or a sale begun in between.
QString tillInUseProblem(Database& db, const QString& till, const QString& typed)
{
    const TillHolder holder = tillHolder(db, till);
    const QString quoted = Texts::tr("Till \"") + typed + QStringLiteral("\"");
    switch (holder.kind) {
    case TillHolder::Kind::Nobody:
        return QString();
    case TillHolder::Kind::Assigned:
        if (holder.here)
            return tillInUseMessage(typed);
        return quoted + Texts::tr(" is in use at workstation %1.\n").arg(holder.workstation)
               + Texts::tr("It must be signed out there before it may be counted.");
    case TillHolder::Kind::OpenSale:
        break;
    }
    return quoted
           + Texts::tr(" has a sale in progress at workstation %1.\n").arg(holder.workstation)
           + Texts::tr("The sale must be posted or quit before this till may be counted.");
}

QString tillInUseMessage(const QString& typed)
{
    return Texts::tr("Till \"") + typed + Texts::tr("\" is in use.\n")
           + Texts::tr("You must sign this till out before it may be counted.");
}

TillCheck checkTillToCount(Database& db, const QString& typed)
{
    TillCheck check;
    // Double quotes are searched for first, so a text holding both kinds reports the double quote
    // even when an apostrophe stands earlier: a'b" gives position 3.
    for (const QChar quote : {QLatin1Char('"'), QLatin1Char('\'')}) {
        const int at = static_cast<int>(typed.indexOf(quote));
        if (at >= 0) {
            check.outcome = TillCheck::Outcome::QuoteInText;
            check.quotePosition = at;
            return check;
        }
    }
    const QString quoted = QLatin1Char('"') + typed + QLatin1Char('"');
    check.till = findTill(db, typed);
    if (!check.till) {
        check.outcome = TillCheck::Outcome::NotOnFile;
        check.message = Texts::tr("Till ") + quoted + Texts::tr(" not on file.");
        return check;
    }
    // Looked up by the stored number, while the message repeats what the operator typed.
    if (const QString inUse = tillInUseProblem(db, check.till->empid, typed); !inUse.isEmpty()) {
        check.outcome = TillCheck::Outcome::InUse;
        check.message = inUse;
        return check;
    }
    check.outcome = TillCheck::Outcome::Accepted;
    return check;
}
