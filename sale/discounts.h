#pragma once

#include <optional>

#include <QList>
#include <QString>

#include "data/currency.h"

class Database;
struct AuditStamp;
struct PendingLine;

// What a discount is taken off: the table-time lines, the item lines, or the whole sale.
enum class DiscountScope { TableTime = 0, Items = 1, Sale = 2 };

// One discount of the hall's list (tblDiscount), as the settings keep it and the sale screen
// offers it.
struct Discount
{
    qint64 discountID = 0; // 0: not stored yet
    QString name;
    bool isPercent = true;
    int percentHundredths = 0; // 1250 is 12.5 %
    Currency amount;           // an amount discount's; zero: the amount is typed at the sale
    DiscountScope scope = DiscountScope::Sale;
    bool limited = false; // above limit it needs the login of Refunds and Corrections
    Currency limit;
    // Everything it applies to, given for a reason, and always behind the login.
    bool comp = false;

    // The sale screen takes the amount typed into Discount Amount.
    bool typed() const { return !comp && !isPercent && amount.isZero(); }
    bool operator==(const Discount&) const = default;
};

// The list as stored, in list order. Throws DbError.
QList<Discount> readDiscounts(Database& db);
// The list's discount of that name (blanks around it and letter case do not count), if any.
std::optional<Discount> discountNamed(const QList<Discount>& list, const QString& name);

// Why a discount as typed on the settings screen cannot be stored; empty when it can.
QString discountProblem(const Discount& d, const QList<Discount>& others);
// Replaces the stored list with this one, in this order, as one transaction with one audit
// row naming what changed; a list that did not change writes nothing. Throws DbError and
// std::invalid_argument for a discount that discountProblem refuses.
void storeDiscounts(Database& db, const AuditStamp& stamp, const QList<Discount>& list);

// The sale's sub-total split the way a discount can apply to it.
struct DiscountBase
{
    Currency tableTime;
    Currency items;
    Currency of(DiscountScope scope) const;
    Currency sale() const { return tableTime + items; }
};
DiscountBase discountBaseOf(const QList<PendingLine>& lines);

// A discount worked out for one sale: what the sale stores and prints.
struct SaleDiscount
{
    QString name;
    DiscountScope scope = DiscountScope::Sale;
    Currency amount; // taken off before the tax; never more than what it applies to
    bool manual = false;      // typed at the sale
    bool needsRight = false;  // over its limit, or a comp
    QString reason;    // a comp's
    QString allowedBy; // the employee who allowed it, where the login was asked
    bool isNone() const { return name.isEmpty(); }
};

struct DiscountOutcome
{
    std::optional<SaleDiscount> discount;
    QString refusal; // the reason when there is no discount
};

// The discount d takes off a sale of base: a percent of what it applies to, rounded once to
// the cent, half away from zero (never beyond what it applies to); a comp, all of it; an
// amount discount its amount, or typedAmount for one typed at the sale. An amount beyond what
// it applies to, a negative one and one in parts of a cent are refused.
DiscountOutcome workOutDiscount(const Discount& d, const DiscountBase& base,
                                Currency typedAmount = Currency());

// The share of a discount each line carries, in the lines' order: lines outside the scope
// carry none, the others carry it in proportion to their prices, to the ten-thousandth, and
// the shares add up to the amount exactly. What sales by item count as each line's net.
QList<Currency> discountShares(const QList<PendingLine>& lines, DiscountScope scope,
                               Currency amount);

// The discount's own caption in the list: "Happy hour (10 % of table time)".
QString discountCaption(const Discount& d);
QString discountScopeText(DiscountScope scope);
