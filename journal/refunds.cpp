/*
 * Works out what can be paid back of a posted sale and posts a refund or void as a transaction of
 * its own with negative amounts. refundableSale reads the sale and adds up the earlier refunds
 * pointing at it, workOut turns a request into lines and an amount, and postRefundOnce makes its
 * checks and then writes. refundAmount uses workOut too, on the sale its caller holds, so both
 * follow the same arithmetic. What is left of a sale is derived from its refund records on each
 * read, so their signs and line positions must stay as they are written here. Every refusal comes
 * before the first write.
 */
#include "journal/refunds.h"

#include <cmath>

#include <QCoreApplication>
#include <QSqlQuery>

#include "accounts/giftcards.h"
#include "accounts/ledger.h"
#include "accounts/packagehours.h"
#include "data/audit.h"
#include "data/clock.h"
#include "data/database.h"
#include "data/recordset.h"
#include "data/retry.h"
#include "data/transaction.h"
#include "till/tillstore.h"
#include "ui/moneytext.h"

namespace {

// Lends the free functions a tr(), with their texts under the context refunds.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(refunds)
};

// Quantities are compared and shared in thousandths, so a typed 0.5 is exact.
qint64 thousandths(double quantity)
{
    // Rounding to the nearest thousandth makes quantities equal that differ only by floating-point
    // noise: 0.1 + 0.2 and 0.3 both give 300. Less than half a thousandth becomes 0 and counts as
    // nothing.
    return std::llround(quantity * 1000.0);
}

// Amounts are stored as whole Currency units, so they are read as integers and never pass through
// a double. NULL reads as zero.
Currency money(const QSqlQuery& q, int column)
{
    return Currency::fromUnits(q.value(column).toLongLong());
}

// Qt binds a null QString as SQL NULL; this makes it an empty text instead.
QString words(const QString& s)
{
    return s.isNull() ? QStringLiteral("") : s;
}

PostedRefund refused(PostedRefund::Outcome outcome, const QString& text)
{
    PostedRefund r;
    r.outcome = outcome;
    r.refusal = text;
    return r;
}

// A line of the refund in positive figures; the signs are turned only when the rows are written.
// The pointer leads into the lines of the sale given to workOut, so that sale must stay alive and
// unchanged while the result is in use.
struct LineOut
{
    const RefundableLine* line;
    double quantity;
    bool restock;
    Currency price;
    Currency discount;
};

// Look at refusal before using the rest: after a refusal the lines are empty and the amount is
// still zero.
struct WorkedRefund
{
    PostedRefund refusal; // Posted: none
    QList<LineOut> lines;
    Currency amount;
};

// The lines a request refunds with their shares, and the amount paid back; or why not.
WorkedRefund workOut(const RefundableSale& sale, const RefundRequest& request)
{
    WorkedRefund worked;
    QList<LineOut>& out = worked.lines;
    const auto refuse = [](WorkedRefund& w, PostedRefund::Outcome outcome, const QString& text) {
        w.refusal = refused(outcome, text);
        w.lines.clear();
        return w;
    };
    if (request.isVoid) {
        // A void takes every line with all that is left of it. The quantities in the request are
        // ignored; its lines are read only for their restock mark, matched by position.
        for (const RefundableLine& line : sale.lines) {
            const bool restock = std::any_of(
                request.lines.cbegin(), request.lines.cend(),
                [&](const RefundRequest::Line& l) { return l.position == line.position && l.restock; });
            out.append({&line, line.left(), restock, {}, {}});
        }
    } else {
        for (const RefundRequest::Line& asked : request.lines) {
            // A line asked for at zero is skipped and not refused, so a request may hold an entry
            // for each line of the sale and leave most at zero.
            if (thousandths(asked.quantity) <= 0)
                continue;
            const auto line = std::find_if(sale.lines.cbegin(), sale.lines.cend(),
                                           [&](const RefundableLine& l) {
                                               return l.position == asked.position;
                                           });
            // A position the sale does not have is refused like a quantity too large, with 0 given
            // as what is left. Comparing in thousandths lets a request for exactly the rest
            // through.
            if (line == sale.lines.cend() || thousandths(asked.quantity) > thousandths(line->left()))
                return refuse(worked, PostedRefund::Outcome::BeyondWhatIsLeft,
                               Texts::tr("Line %1 has %2 left to refund.")
                                   .arg(asked.position)
                                   .arg(line == sale.lines.cend() ? 0 : line->left()));
            out.append({&*line, asked.quantity, asked.restock, {}, {}});
        }
    }
    // Reached when no line was asked for above zero, or when a sale without lines is voided.
    if (out.isEmpty())
        return refuse(worked, PostedRefund::Outcome::NoLines,
                       Texts::tr("Nothing is left of the sale to refund."));

    // Each line's share of its price and discount; what is left of a line is paid back
    // exactly, so refunds in parts add up to the line.
    Currency net;
    // Stays true only if this refund takes the last of every line. The amount is then all the
    // money still left and not a calculated share.
    bool leavesNothing = true;
    QList<int> whole;
    for (LineOut& o : out) {
        const RefundableLine& l = *o.line;
        if (thousandths(o.quantity) == thousandths(l.left())) {
            // Taking the remainder absorbs earlier rounding: three sold for 10.00 and refunded one
            // at a time give 3.3333, 3.3333 and, here, 3.3334.
            o.price = l.linePrice - l.refundedPrice;
            o.discount = l.discount - l.refundedDiscount;
            whole << l.position;
        } else {
            // A part is reckoned from the full price and the quantity sold, not from what is left,
            // so equal parts get equal shares whatever was refunded before. The lower bound of 1
            // keeps the divisor from being zero.
            const qint64 sold = std::max<qint64>(1, thousandths(l.sold));
            o.price = Currency::mulDiv(l.linePrice, thousandths(o.quantity), sold,
                                       Currency::Rounding::HalfAwayFromZero,
                                       Currency::Step::TenThousandth);
            o.discount = Currency::mulDiv(l.discount, thousandths(o.quantity), sold,
                                          Currency::Rounding::HalfAwayFromZero,
                                          Currency::Step::TenThousandth);
            leavesNothing = false;
        }
        net += o.price - o.discount;
    }
    // Lines outside the request count too: one with something left means the sale is not yet paid
    // back whole. Lines used up by earlier refunds do not stand in the way.
    for (const RefundableLine& l : sale.lines) {
        if (thousandths(l.left()) > 0 && !whole.contains(l.position))
            leavesNothing = false;
    }
    const Currency left = sale.total - sale.refundedTotal;
    Currency saleNet;
    for (const RefundableLine& l : sale.lines)
        saleNet += l.linePrice - l.discount;
    // The total of a sale can differ from the net of its lines, so a part is scaled by total over
    // net. With a total of 10.80, lines of 10.00 and a share of 3.3333, 3.60 goes back; when the
    // rest follows, it gets the remaining 7.20, so the cents add up. A part never exceeds what is
    // left, and it is zero when the lines net to nothing or less.
    Currency amount = left;
    if (!leavesNothing)
        amount = saleNet <= Currency()
                     ? Currency()
                     : std::min(left, Currency::mulDiv(sale.total, net.units(), saleNet.units(),
                                                       Currency::Rounding::HalfAwayFromZero,
                                                       Currency::Step::Cent));

    worked.amount = amount;
    return worked;
}

// One attempt at posting. The sale is read anew inside the transaction, so the checks and the
// writes rest on its present state and not on what the caller saw earlier.
PostedRefund postRefundOnce(Database& db, const Clock& clock, const RefundRequest& request)
{
    Transaction t(db);
    const std::optional<RefundableSale> found = refundableSale(db, request.transactionID);
    if (!found)
        return refused(PostedRefund::Outcome::NotOnFile,
                       Texts::tr("Sale %1 is not on file.").arg(request.transactionID));
    const RefundableSale& sale = *found;
    if (sale.isRefund)
        return refused(PostedRefund::Outcome::IsARefund,
                       Texts::tr("Transaction %1 is a refund; a refund is never refunded.")
                           .arg(sale.transactionID));
    if (request.reason.trimmed().isEmpty())
        return refused(PostedRefund::Outcome::NoReason,
                       Texts::tr("A refund is given only with a reason."));
    // The till sums are changed further down by an UPDATE on this empid, which would match no row
    // and change nothing if the till did not exist.
    if (!tillOnFile(db, request.till))
        return refused(PostedRefund::Outcome::TillMissing,
                       Texts::tr("A till must be set up for %1 before a refund can be paid "
                                 "out of it.")
                           .arg(request.till));
    // Asked again at posting, since a count-down or another refund may have come in after the void
    // was chosen.
    if (request.isVoid && !voidable(db, sale, request.till))
        return refused(PostedRefund::Outcome::NotVoidable,
                       Texts::tr("Only a sale of this till, not refunded in part and not yet "
                                 "counted down, can be voided; refund it instead."));

    const WorkedRefund worked = workOut(sale, request);
    if (worked.refusal.outcome != PostedRefund::Outcome::Posted)
        return worked.refusal;
    const QList<LineOut>& out = worked.lines;
    const Currency amount = worked.amount;

    // What goes back in each tender.
    TenderAmounts back;
    if (request.isVoid) {
        // A void undoes each tender the sale took, so request.tender is not looked at. Change
        // comes off the tender that gives it: 20.00 taken with 4.50 change puts 15.50 back.
        for (const Tender& tn : tenders())
            back[tn.method] = sale.paid[tn.method] - (tn.givesChange ? sale.change : Currency());
    } else {
        if (!refundTenders(sale).contains(request.tender))
            return refused(PostedRefund::Outcome::TenderNotOffered,
                           Texts::tr("This sale cannot be paid back in %1.")
                               .arg(tender(request.tender).captionText()));
        const Tender& tn = tender(request.tender);
        // A tender that gives no change can take back only what it brought in less what already
        // went back: of 30.00 paid with 10.00 refunded, at most 20.00. One that gives change has
        // no such limit, as refundTenders may offer it for a sale paid another way.
        if (!tn.givesChange
            && amount > sale.paid[tn.method] - sale.refundedPaid[tn.method])
            return refused(PostedRefund::Outcome::BeyondTender,
                           Texts::tr("%1 cannot go back in %2: the sale took %3 in it, of "
                                     "which %4 went back already.")
                               .arg(moneyText(amount), tn.captionText(),
                                    moneyText(sale.paid[tn.method]),
                                    moneyText(sale.refundedPaid[tn.method])));
        back[tn.method] = amount;
    }

    // What goes back to an account goes back to the account the sale took it from.
    const QString account = back[PaymentMethod::Account].isZero()
                                ? QString()
                                : accountChargedBy(db, sale.transactionID);
    // Without an account to credit, the money would be recorded as paid back with no ledger entry
    // to match, so the refund is refused.
    if (!back[PaymentMethod::Account].isZero() && account.isEmpty())
        return refused(PostedRefund::Outcome::TenderNotOffered,
                       Texts::tr("No account paid sale %1.").arg(sale.transactionID));
    // What goes back to a gift card goes back onto the card that paid.
    const qint64 card = back[PaymentMethod::GiftCard].isZero()
                            ? 0
                            : giftCardSpentBy(db, sale.transactionID);
    if (!back[PaymentMethod::GiftCard].isZero() && card == 0)
        return refused(PostedRefund::Outcome::TenderNotOffered,
                       Texts::tr("No gift card paid sale %1.").arg(sale.transactionID));
    Currency discountBack;
    for (const LineOut& o : out)
        discountBack += o.discount;
    // These values must follow the column order of the INSERT below: date, till and total, one
    // value per tender in the order of tenders(), then the discount, the sale refunded, reason,
    // employee and void mark. Amounts go in negated, which refundableSale relies on when it adds
    // refunds up.
    QVariantList row{storedDateTime(clock.now()), request.till, QVariant::fromValue(-amount)};
    QString marks;
    QStringList tillSums;
    QVariantList tillAmounts;
    for (const Tender& tn : tenders()) {
        row << QVariant::fromValue(-back[tn.method]);
        marks += QStringLiteral(", ?");
        // A tender without a till column is still recorded in the transaction but changes no sum
        // of the till.
        if (!tn.tillColumn)
            continue;
        const QString column = QString::fromLatin1(tn.tillColumn);
        tillSums << column + QStringLiteral(" = ") + column + QStringLiteral(" - ?");
        tillAmounts << QVariant::fromValue(back[tn.method]);
    }
    // The till goes last because its placeholder, in the WHERE, comes after those of all the sums.
    tillAmounts << request.till;
    // The name of the discount is repeated only when some of the discount goes back with these
    // lines.
    row << words(discountBack.isZero() ? QString() : sale.discountName)
        << QVariant::fromValue(-discountBack) << sale.transactionID
        << request.reason.trimmed() << words(request.allowedBy) << (request.isVoid ? 1 : 0);
    db.write(QStringLiteral("INSERT INTO tblTransaction (transactionDate, empid, totalCost, ")
                 + tenderColumns(&Tender::paidColumn)
                 + QStringLiteral(", discountName, discountAmount, refundOf, refundReason, "
                                  "refundBy, isVoid) VALUES (?, ?, ?")
                 + marks + QStringLiteral(", ?, ?, ?, ?, ?, ?)"),
             row);
    PostedRefund result;
    // Read straight after the INSERT, before another insert can replace it; the ledger, gift card
    // and line rows below all refer to this number.
    result.transactionID = db.lastInsertRowId();
    result.amount = amount;
    if (!account.isEmpty()) {
        AccountEntry e;
        e.memberID = account;
        e.at = clock.now();
        e.kind = AccountEntryKind::refund;
        // The ledger gets a positive amount with the kind refund, unlike the transaction row,
        // where the same money is negative.
        e.amount = back[PaymentMethod::Account];
        e.transactionID = result.transactionID;
        e.reason = request.reason.trimmed();
        e.employeeID = request.allowedBy;
        e.till = request.till;
        appendAccountEntry(db, e);
    }
    if (card != 0)
        appendGiftCardEntry(db, card, clock.now(), GiftCardEntryKind::refund,
                            back[PaymentMethod::GiftCard], result.transactionID, request.till,
                            request.allowedBy);
    // Each sum is lowered from the value in the row itself, so no total read earlier is written
    // back over it.
    db.write(QStringLiteral("UPDATE tblTill SET ") + tillSums.join(QStringLiteral(", "))
                 + QStringLiteral(" WHERE empid = ?"),
             tillAmounts);

    QStringList lineTexts;
    for (const LineOut& o : out) {
        const RefundableLine& l = *o.line;
        // Table time and items gone from tblItem have no stock to return to, so the mark in the
        // request is overruled for them, and the line records what was really done.
        const bool restock = o.restock && l.onFile && !l.isTable;
        // The position goes into refundOfLine; refundableSale groups by it to find how much of
        // each sold line is used up.
        db.write(QStringLiteral("INSERT INTO tblLineItem (transactionID, itemID, quantity, "
                                "linePrice, isTable, discount, refundOfLine, restocked) "
                                "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                 {result.transactionID, l.itemID, -o.quantity, QVariant::fromValue(-o.price),
                  l.isTable ? 1 : 0, QVariant::fromValue(-o.discount), l.position,
                  restock ? 1 : 0});
        if (restock)
            db.write(QStringLiteral("UPDATE tblItem SET quantityInStock = quantityInStock + ? "
                                    "WHERE itemID = ?"),
                     {static_cast<int>(std::llround(o.quantity)), l.itemID});
        lineTexts << QStringLiteral("%1 x %2%3")
                         .arg(l.description)
                         .arg(o.quantity)
                         .arg(restock ? QStringLiteral(" restocked") : QString());
    }
    // Table time paid back whole gives back the package hours that covered part of it.
    if (std::any_of(out.cbegin(), out.cend(), [](const LineOut& o) {
            // left() still tells what was left before this refund, since the sale was read before
            // these rows were written. The last part of table time refunded in parts therefore
            // counts as whole here too.
            return o.line->isTable && thousandths(o.quantity) == thousandths(o.line->left());
        }))
        givePackageHoursBack(db, sale.transactionID, result.transactionID, clock.now(),
                             request.reason, request.allowedBy, request.till);
    QStringList tendersBack;
    for (const Tender& tn : tenders()) {
        if (!back[tn.method].isZero())
            tendersBack << QStringLiteral("%1 %2").arg(QString::fromLatin1(tn.caption),
                                                       moneyText(back[tn.method]));
    }
    // Written before the commit, so the audit entry belongs to the same transaction as the refund
    // it describes.
    appendAudit(db, clock.now(),
                request.isVoid ? AuditAction::saleVoided : AuditAction::saleRefunded,
                QStringLiteral("%1 %2 of sale %3: %4 back (%5); reason: %6; %7")
                    .arg(request.isVoid ? QStringLiteral("void") : QStringLiteral("refund"))
                    .arg(result.transactionID)
                    .arg(sale.transactionID)
                    .arg(moneyText(amount),
                         tendersBack.isEmpty() ? QStringLiteral("nothing")
                                               : tendersBack.join(QStringLiteral(", ")),
                         request.reason.trimmed(), lineTexts.join(QStringLiteral(", "))),
                request.allowedBy);
    t.commit();
    return result;
}

} // namespace

// A refund record has nothing left to refund, whatever its lines say.
bool RefundableSale::anythingLeft() const
{
    return !isRefund && std::any_of(lines.cbegin(), lines.cend(), [](const RefundableLine& l) {
        return thousandths(l.left()) > 0;
    });
}

// Gathers the sale from its transaction row, its line rows, and the totals and lines of the
// refunds pointing at it. Gives nullopt when the number is not on file. A refund's own number is
// answered too, with isRefund set, so callers must test for it.
std::optional<RefundableSale> refundableSale(Database& db, qint64 transactionID)
{
    QSqlQuery q = db.read(QStringLiteral("SELECT transactionDate, empid, totalCost, \"Change\", "
                                         "discountName, refundOf, heldTotal, ")
                              + tenderColumns(&Tender::paidColumn)
                              + QStringLiteral(" FROM tblTransaction WHERE transactionID = ?"),
                          {transactionID});
    if (!q.next())
        return std::nullopt;
    RefundableSale sale;
    sale.transactionID = transactionID;
    sale.at = QDateTime::fromString(q.value(0).toString(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    sale.till = q.value(1).toString();
    sale.total = money(q, 2);
    sale.change = money(q, 3);
    sale.discountName = q.value(4).toString();
    sale.isRefund = q.value(5).toLongLong() != 0;
    sale.held = money(q, 6);
    // The tender amounts follow the seven fixed columns, 0 to 6, in the order of tenders(). A
    // column added ahead of them in the SELECT moves this start.
    int column = 7;
    for (const Tender& t : tenders())
        sale.paid[t.method] = money(q, column++);
    q.finish();

    // The LEFT JOIN keeps lines whose item is gone from tblItem; these get onFile false and show
    // their itemID as description. Table lines are kept out of the match, so a table whose number
    // equals an itemID does not pick up that item's description.
    QSqlQuery lines = db.read(QStringLiteral("SELECT l.itemID, l.quantity, l.linePrice, "
                                             "l.discount, l.isTable, i.itemDescription, "
                                             "i.itemID IS NOT NULL FROM tblLineItem l "
                                             "LEFT JOIN tblItem i ON l.isTable = 0 AND "
                                             "i.itemID = l.itemID WHERE l.transactionID = ? "
                                             "ORDER BY l.rowid"),
                              {transactionID});
    int position = 0;
    while (lines.next()) {
        RefundableLine l;
        // Positions count from 1 in rowid order, and refundOfLine stores them, so changing this
        // order would attach earlier refunds to the wrong lines.
        l.position = ++position;
        l.itemID = lines.value(0).toString();
        l.sold = lines.value(1).toDouble();
        l.linePrice = money(lines, 2);
        l.discount = money(lines, 3);
        l.isTable = lines.value(4).toLongLong() != 0;
        const QString description = lines.value(5).toString();
        l.description = description.isEmpty() ? l.itemID : description;
        l.onFile = lines.value(6).toLongLong() != 0;
        sale.lines.append(l);
    }
    lines.finish();

    QSqlQuery refunds = db.read(QStringLiteral("SELECT totalCost, ")
                                    + tenderColumns(&Tender::paidColumn)
                                    + QStringLiteral(" FROM tblTransaction WHERE refundOf = ?"),
                                {transactionID});
    while (refunds.next()) {
        // Refunds are stored negative, so subtracting them adds up what went back: -5.00 and -3.00
        // make 8.00.
        sale.refundedTotal -= money(refunds, 0);
        int c = 1;
        for (const Tender& t : tenders())
            sale.refundedPaid[t.method] -= money(refunds, c++);
    }
    refunds.finish();
    QSqlQuery back = db.read(QStringLiteral("SELECT l.refundOfLine, SUM(l.quantity), "
                                            "SUM(l.linePrice), SUM(l.discount) "
                                            "FROM tblTransaction t JOIN tblLineItem l "
                                            "ON l.transactionID = t.transactionID "
                                            "WHERE t.refundOf = ? GROUP BY l.refundOfLine"),
                             {transactionID});
    while (back.next()) {
        const int at = back.value(0).toInt();
        // A refundOfLine of NULL reads as 0 and belongs to no line, so it is passed over, as is a
        // position past the end.
        if (at >= 1 && at <= sale.lines.size()) {
            RefundableLine& l = sale.lines[at - 1];
            l.refunded = -back.value(1).toDouble();
            l.refundedPrice = -money(back, 2);
            l.refundedDiscount = -money(back, 3);
        }
    }
    return sale;
}

// Lists the methods a sale may be paid back in, in the order of tenders(), and never comes back
// empty.
QList<PaymentMethod> refundTenders(const RefundableSale& sale)
{
    QList<PaymentMethod> offered;
    for (const Tender& t : tenders()) {
        if (sale.paid[t.method].isZero())
            continue;
        // The money may go back in another method than it came in, and two methods may lead to the
        // same one, which is then listed once.
        const PaymentMethod back = t.refundsTo;
        if (tender(back).refundable && !offered.contains(back))
            offered << back;
    }
    // A sale that recorded no tender (a comp, a method outside the list) is paid back in cash.
    if (offered.isEmpty())
        offered << PaymentMethod::Cash;
    return offered;
}

// Expects a sale from refundableSale, as it relies on the refund sums worked out there; only the
// count-down is looked up here.
bool voidable(Database& db, const RefundableSale& sale, const QString& till)
{
    // A top-up is the member's money once it is on his account: a void would pay it back in
    // cash and leave it there too.
    if (sale.isRefund || sale.till.compare(till, Qt::CaseInsensitive) != 0
        || !sale.refundedTotal.isZero() || !sale.held.isZero())
        return false;
    // A line refunded at no price leaves refundedTotal at zero, so the quantities are checked as
    // well.
    for (const RefundableLine& l : sale.lines) {
        if (thousandths(l.refunded) != 0)
            return false;
    }
    // One count-down of the till at or after the time of the sale is enough to rule the void out,
    // the same stored time included.
    QSqlQuery q = db.read(QStringLiteral("SELECT 1 FROM tblClosedTill c JOIN tblTransaction t "
                                         "ON c.tillNumber = t.empid AND c.dateClosed >= "
                                         "t.transactionDate WHERE t.transactionID = ? LIMIT 1"),
                          {sale.transactionID});
    return !q.next();
}

// Gives zero for a request workOut refuses, so zero alone does not tell a refusal from a refund
// worth nothing. The reason, the till, the tender's limit and the conditions of a void are checked
// only when posting.
Currency refundAmount(const RefundableSale& sale, const RefundRequest& request)
{
    const WorkedRefund worked = workOut(sale, request);
    return worked.refusal.outcome == PostedRefund::Outcome::Posted ? worked.amount : Currency();
}

PostedRefund postRefund(Database& db, const Clock& clock, const RefundRequest& request)
{
    // The whole attempt is handed over, not only its writes, so a repeat reads the sale again and
    // checks it against whatever was posted in between.
    return retryingConflicts(db, [&] { return postRefundOnce(db, clock, request); });
}
