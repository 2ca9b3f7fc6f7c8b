/*
 * Holds the rules for the hall's discounts, from the stored list to the amount taken off a sale.
 * The list is read, checked and replaced as a whole, so its order is simply the order given. For a
 * sale, discountBaseOf splits the lines into table time and items, workOutDiscount turns one
 * discount and that base into an amount or a refusal, and discountShares spreads the amount back
 * over the lines. Money held for a member or on a gift card stays out at both ends, so base and
 * shares agree on what is discounted.
 */
#include "sale/discounts.h"

#include <stdexcept>

#include <QCoreApplication>
#include <QSqlQuery>

#include "data/audit.h"
#include "data/database.h"
#include "data/transaction.h"
#include "sale/pendinglines.h"
#include "ui/moneytext.h"

namespace {

struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(discounts)
};

constexpr int kWholePercent = 10000; // hundredths of a percent in 100 %

// Drops zeros that say nothing: 1000 gives "10 %", 1250 gives "12.5 %". The padding to two places
// keeps 1205 as "12.05 %" instead of "12.5 %".
QString percentText(int hundredths)
{
    QString text = QString::number(hundredths / 100);
    if (const int rest = hundredths % 100; rest != 0) {
        text += u'.' + QString::number(rest).rightJustified(2, u'0');
        if (text.endsWith(u'0'))
            text.chop(1);
    }
    return text + QStringLiteral(" %");
}

// A discount as the audit row of a changed list names it.
QString rowText(const Discount& d)
{
    return discountCaption(d)
           + (d.limited ? QStringLiteral(" limit %1").arg(moneyText(d.limit)) : QString());
}

} // namespace

QString discountScopeText(DiscountScope scope)
{
    // Sale shares the return after the switch, which also gives a scope value outside the enum a
    // text.
    switch (scope) {
    case DiscountScope::TableTime:
        return Texts::tr("table time");
    case DiscountScope::Items:
        return Texts::tr("items");
    case DiscountScope::Sale:
        break;
    }
    return Texts::tr("the sale");
}

QString discountCaption(const Discount& d)
{
    QString what;
    // Comp is tested first because it overrides the other fields: a comp may also have isPercent
    // set, and its percentage must not show.
    if (d.comp)
        what = Texts::tr("comp of %1").arg(discountScopeText(d.scope));
    else if (d.isPercent)
        what = Texts::tr("%1 of %2").arg(percentText(d.percentHundredths),
                                         discountScopeText(d.scope));
    else if (d.typed())
        what = Texts::tr("amount typed, off %1").arg(discountScopeText(d.scope));
    else
        what = Texts::tr("%1 off %2").arg(moneyText(d.amount), discountScopeText(d.scope));
    return QStringLiteral("%1 (%2)").arg(d.name, what);
}

QList<Discount> readDiscounts(Database& db)
{
    QSqlQuery q = db.read(QStringLiteral("SELECT discountID, discountName, isPercent, percent, "
                                         "amount, appliesTo, limited, limitAmount, comp "
                                         "FROM tblDiscount ORDER BY listOrder, discountID"));
    QList<Discount> list;
    while (q.next()) {
        Discount d;
        d.discountID = q.value(0).toLongLong();
        d.name = q.value(1).toString();
        d.isPercent = q.value(2).toLongLong() != 0;
        d.percentHundredths = q.value(3).toInt();
        d.amount = Currency::fromUnits(q.value(4).toLongLong());
        // A stored number outside the enum is brought to the nearest scope, so 7 reads as Sale,
        // and the cast cannot yield an unknown value.
        d.scope = static_cast<DiscountScope>(std::clamp(q.value(5).toInt(), 0, 2));
        d.limited = q.value(6).toLongLong() != 0;
        d.limit = Currency::fromUnits(q.value(7).toLongLong());
        d.comp = q.value(8).toLongLong() != 0;
        list.append(d);
    }
    return list;
}

// Only the name asked for is trimmed here; storeDiscounts has trimmed the names in the list before
// writing them. The first match in list order wins.
std::optional<Discount> discountNamed(const QList<Discount>& list, const QString& name)
{
    const QString wanted = name.trimmed();
    for (const Discount& d : list) {
        if (d.name.compare(wanted, Qt::CaseInsensitive) == 0)
            return d;
    }
    return std::nullopt;
}

QString discountProblem(const Discount& d, const QList<Discount>& others)
{
    const QString name = d.name.trimmed();
    if (name.isEmpty())
        return Texts::tr("Please enter the discount's name.");
    if (name.size() > 30)
        return Texts::tr("A discount's name takes at most 30 characters.");
    for (const Discount& o : others) {
        if (&o != &d && o.discountID != d.discountID
            && o.name.trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return Texts::tr("There is already a discount named %1.").arg(name);
    }
    // A comp's percentage is not checked, since it takes everything in its scope whatever the
    // field says.
    if (!d.comp && d.isPercent && (d.percentHundredths <= 0 || d.percentHundredths > kWholePercent))
        return Texts::tr("A percent discount takes more than 0 and at most 100 percent.");
    // Checked for percent discounts and comps too, although their amount is not used in working
    // them out.
    if (d.amount < Currency() || d.amount != d.amount.roundedToCents())
        return Texts::tr("A discount's amount is in whole cents, not below 0.");
    // A limit of zero is allowed and means that any amount above zero needs the login.
    if (d.limited && (d.limit < Currency() || d.limit != d.limit.roundedToCents()))
        return Texts::tr("A discount's limit is in whole cents, not below 0.");
    return {};
}

void storeDiscounts(Database& db, const AuditStamp& stamp, const QList<Discount>& list)
{
    // The whole list is checked before the transaction opens, so one bad entry throws with the
    // stored list untouched.
    for (const Discount& d : list) {
        if (const QString problem = discountProblem(d, list); !problem.isEmpty())
            throw std::invalid_argument(problem.toStdString());
    }
    Transaction t(db);
    const QList<Discount> before = readDiscounts(db);
    QList<Discount> now = list;
    for (Discount& d : now)
        d.name = d.name.trimmed();
    auto sameList = [&] {
        if (before.size() != now.size())
            return false;
        for (qsizetype i = 0; i < now.size(); ++i) {
            Discount a = before.at(i);
            Discount b = now.at(i);
            // The ids are left out of the comparison because each store inserts the rows anew
            // without passing an id on. Order, names and values still count: swapping two
            // discounts is a change.
            a.discountID = b.discountID = 0;
            if (!(a == b))
                return false;
        }
        return true;
    };
    if (sameList())
        return;
    // From here the old rows are gone until the commit; an insert that throws leaves before it, so
    // half a list is not committed.
    db.write(QStringLiteral("DELETE FROM tblDiscount"));
    int order = 0;
    QStringList names;
    for (const Discount& d : std::as_const(now)) {
        // listOrder counts from 1 in the order of the list. A comp is written with 10000, which is
        // 100 %, whatever percentage it came with.
        db.write(QStringLiteral("INSERT INTO tblDiscount (listOrder, discountName, isPercent, "
                                "percent, amount, appliesTo, limited, limitAmount, comp) "
                                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 {++order, d.name, d.isPercent ? 1 : 0, d.comp ? kWholePercent : d.percentHundredths,
                  QVariant::fromValue(d.amount), static_cast<int>(d.scope), d.limited ? 1 : 0,
                  QVariant::fromValue(d.limit), d.comp ? 1 : 0});
        names << rowText(d);
    }
    // The row names the complete new list, not the differences from the old one.
    appendAudit(db, stamp, AuditAction::discountsChanged,
                names.isEmpty() ? QStringLiteral("no discounts") : names.join(QStringLiteral("; ")));
    t.commit();
}

Currency DiscountBase::of(DiscountScope scope) const
{
    switch (scope) {
    case DiscountScope::TableTime:
        return tableTime;
    case DiscountScope::Items:
        return items;
    case DiscountScope::Sale:
        break;
    }
    return sale();
}

DiscountBase discountBaseOf(const QList<PendingLine>& lines)
{
    DiscountBase base;
    for (const PendingLine& line : lines) {
        // Goes by isTable alone, so an item from a player's tab counts among the items even though
        // it carries a table number.
        if (!line.held()) // money held for a member or on a gift card is never discounted
            (line.isTable ? base.tableTime : base.items) += line.linePrice;
    }
    return base;
}

// Fills in the name, scope, amount and the two flags; the reason and allowedBy stay empty for the
// caller to set. A refusal comes back with no discount at all.
DiscountOutcome workOutDiscount(const Discount& d, const DiscountBase& base, Currency typedAmount)
{
    const Currency of = base.of(d.scope);
    SaleDiscount sale;
    sale.name = d.name;
    sale.scope = d.scope;
    if (d.comp) {
        sale.amount = of;
    } else if (d.isPercent) {
        // 12.5 % of 10.20 is 1.275 and becomes 1.28. The cap is for a base with parts of a cent:
        // 100 % of 10.005 would round to 10.01, more than there is, so 10.005 is taken.
        sale.amount = std::min(Currency::mulDiv(of, d.percentHundredths, kWholePercent,
                                                Currency::Rounding::HalfAwayFromZero,
                                                Currency::Step::Cent),
                               of);
    } else {
        // typedAmount counts only for a discount without a fixed amount; for others it is ignored.
        // Both kinds then pass the same three checks.
        sale.manual = d.typed();
        sale.amount = sale.manual ? typedAmount : d.amount;
        if (sale.amount < Currency())
            return {std::nullopt, Texts::tr("A discount cannot be below 0.")};
        if (sale.amount != sale.amount.roundedToCents())
            return {std::nullopt, Texts::tr("A discount is taken in whole cents,\nat most two "
                                            "digits after the point.")};
        // An amount equal to the base is accepted and brings that part of the sale to zero.
        if (sale.amount > of)
            return {std::nullopt,
                    Texts::tr("The discount of %1 is more than the %2 of %3 it applies to.")
                        .arg(moneyText(sale.amount), moneyText(of), discountScopeText(d.scope))};
    }
    // The limit itself is still free: with a limit of 5.00, a discount of 5.00 needs no login and
    // 5.01 does. A comp needs it at any amount.
    sale.needsRight = d.comp || (d.limited && sale.amount > d.limit);
    return {sale, {}};
}

QList<Currency> discountShares(const QList<PendingLine>& lines, DiscountScope scope,
                               Currency amount)
{
    QList<Currency> shares(lines.size());
    // Must leave out the same held lines as discountBaseOf, or part of the discount would land on
    // money that was not in its base.
    auto inScope = [scope](const PendingLine& line) {
        return !line.held()
               && (scope == DiscountScope::Sale
                   || line.isTable == (scope == DiscountScope::TableTime));
    };
    Currency base;
    for (const PendingLine& line : lines) {
        if (inScope(line))
            base += line.linePrice;
    }
    // Returns a zero for each line. This also keeps the division by base below from meeting zero.
    if (amount.isZero() || base <= Currency())
        return shares;
    // Each line in proportion, rounded down; what the rounding left goes to the last line in
    // scope, so the shares add up to the amount.
    Currency given;
    qsizetype last = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const PendingLine& line = lines.at(i);
        // Lines priced at zero or below get no share and cannot take the remainder, though their
        // price has counted in base.
        if (!inScope(line) || line.linePrice <= Currency())
            continue;
        // For 1.00 over three lines of 3.00 each share is 0.3333, so 0.0001 is left over and the
        // last line ends with 0.3334.
        shares[i] = Currency::mulDiv(amount, line.linePrice.units(), base.units(),
                                     Currency::Rounding::TowardZero,
                                     Currency::Step::TenThousandth);
        given += shares[i];
        last = i;
    }
    if (last >= 0)
        shares[last] += amount - given;
    return shares;
}
