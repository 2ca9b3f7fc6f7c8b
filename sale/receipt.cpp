/*
 * Rebuilds a posted sale from its stored rows and lays it out as fixed-width receipt text.
 * loadPostedSale gathers the transaction, its lines, account entries, gift cards, table-time steps
 * and package uses into one PostedSaleRecord. receiptLines turns that record into print lines
 * without touching the database, and printReceipt joins the two and chooses between the
 * workstation's receipt printer and the general document output. Gift card codes are not loaded
 * with the sale, so printReceipt puts the caller's codes into the record after loading and before
 * layout.
 */
#include "sale/receipt.h"

#include <QCoreApplication>
#include <QSqlQuery>

#include "accounts/giftcards.h"
#include "accounts/ledger.h"
#include "accounts/packagehours.h"
#include "accounts/packages.h"
#include "core/services.h"
#include "devices/counterdevices.h"
#include "data/clock.h"
#include "data/database.h"
#include "data/dberror.h"
#include "data/recordset.h"
#include "data/typedtext.h"
#include "sale/items.h"
#include "sale/pendinglines.h"
#include "ui/dialogs.h"
#include "ui/moneytext.h"

namespace {

// This file's texts in the operator's language.
struct Texts
{
    // Gives the struct a static tr() under the context "receipt", so that free functions can
    // translate without being members of a QObject.
    Q_DECLARE_TR_FUNCTIONS(receipt)
};

constexpr int kReceiptFontSize = 9;

PrintLine line(const QString& text, bool bold = false)
{
    return PrintLine{text, kReceiptFontSize, bold, false};
}

// Text on the left, an amount on the right; a left text too long for both goes on a line of
// its own above.
QList<PrintLine> columns(int width, const QString& left, const QString& right, bool bold = false)
{
    // One column is held back so that at least one space parts the two texts. At width 32 with
    // "12.50" on the right, room is 26: a left text of 26 characters still shares the line, one of
    // 27 goes above.
    const qsizetype room = width - right.size() - 1;
    if (left.size() <= room)
        return {line(left + QString(width - left.size() - right.size(), u' ') + right, bold)};
    // The left text is cut to the width, but rightJustified only pads, so an amount is never
    // shortened.
    return {line(left.left(width), bold), line(right.rightJustified(width), bold)};
}

QString centred(int width, const QString& text)
{
    // The lower bound of 0 covers text wider than the line, which is then cut instead of indented.
    // At width 32 the ten characters of "Thank you!" get 11 spaces before them; nothing is added
    // after.
    const qsizetype pad = std::max<qsizetype>(0, (width - text.size()) / 2);
    return QString(pad, u' ') + text.left(width);
}


// The time of day of a stored moment, read from its text (no time-zone look-up per row).
QTime timeOfDay(const QString& stored)
{
    // Skips the ten characters of the date and the separator, then takes hours and minutes. Empty
    // or shorter text gives an invalid time, which clockText turns into nothing.
    return QTime::fromString(stored.mid(11, 5), QStringLiteral("HH:mm"));
}

QString clockText(const QTime& time)
{
    return time.isValid() ? timeText(time) : QString();
}

} // namespace

// Only a missing transaction row gives an empty result; the later queries may find no rows and
// then leave their lists empty. The order of the loops below is also the order of the printed
// lines.
std::optional<PostedSaleRecord> loadPostedSale(Database& db, qint64 transactionID)
{
    // The values are read by position, so these ten columns must stay in step with the indexes 0
    // to 9 below. The tender columns come last because their number depends on tenders().
    QSqlQuery row = db.read(QStringLiteral("SELECT transactionDate, empid, totalCost, \"Change\", "
                                           "discountName, discountAmount, discountReason, "
                                           "refundOf, isVoid, refundReason, ")
                                + tenderColumns(&Tender::paidColumn)
                                + QStringLiteral(" FROM tblTransaction WHERE transactionID = ?"),
                            {transactionID});
    if (!row.next())
        return std::nullopt;
    // Amounts are stored as whole currency units, and a NULL reads as zero.
    const auto money = [&row](int column) {
        return Currency::fromUnits(row.value(column).toLongLong());
    };
    PostedSaleRecord sale;
    sale.transactionID = transactionID;
    // A NULL date stays an invalid QDateTime: the receipt then prints the date blank, and
    // printReceipt files the document under today.
    sale.transactionDate = row.value(0).isNull() ? QDateTime()
                                                 : fromStoredDateTime(row.value(0).toString());
    sale.till = row.value(1).toString();
    sale.total = money(2);
    sale.change = money(3);
    sale.discountName = row.value(4).toString();
    sale.discount = money(5);
    sale.discountReason = row.value(6).toString();
    // NULL becomes 0, which receiptLines takes to mean an ordinary sale.
    sale.refundOf = row.value(7).toLongLong();
    sale.isVoid = row.value(8).toLongLong() != 0;
    sale.refundReason = row.value(9).toString();
    int column = 10;
    // The counter moves on only for tenders that have a paid column. This relies on tenderColumns
    // naming those columns in the order of tenders(); otherwise amounts would land under the wrong
    // method.
    for (const Tender& t : tenders()) {
        if (t.paidColumn)
            sale.paid[t.method] = money(column++);
    }
    // Ends the statement so that it does not stay active while the following queries run.
    row.finish();

    // The left join keeps lines whose itemID has no row in tblItem, such as table time, which
    // stores its text there. An inner join would drop them from the receipt and from its
    // sub-total.
    QSqlQuery q = db.read(QStringLiteral("SELECT l.itemID, l.quantity, l.linePrice, "
                                         "i.itemDescription FROM tblLineItem l "
                                         "LEFT JOIN tblItem i ON i.itemID = l.itemID "
                                         "WHERE l.transactionID = ? ORDER BY l.rowid"),
                          {transactionID});
    while (q.next()) {
        // Without a description on file the stored itemID is shown, which for table time is
        // already readable text.
        const QString description = q.value(3).toString();
        sale.lines.append({description.isEmpty() ? q.value(0).toString() : description,
                           q.value(1).toDouble(), Currency::fromUnits(q.value(2).toLongLong())});
    }
    q.finish();
    // The sale's top-ups follow its lines, as the bag listed them.
    for (const AccountEntry& e : entriesOfSale(db, transactionID)) {
        // A top-up is priced at the entry's amount but a package at what it holds. A charge adds
        // no line: it only names the member for the Account tender, and if there were several the
        // last would stand.
        if (e.kind == AccountEntryKind::topUp)
            sale.lines.append({topUpCode(e.memberID), 1.0, e.amount});
        else if (e.kind == AccountEntryKind::package)
            sale.lines.append({packageCode(e.memberID, e.reason), 1.0, e.held});
        else if (e.kind == AccountEntryKind::charge)
            sale.accountMember = e.memberID;
    }
    for (const SoldGiftCard& card : giftCardsSoldBy(db, transactionID))
        sale.lines.append({giftCardName(card.cardID), 1.0, card.amount});
    // Without a gift card tender the number stays 0 and receiptLines keeps the tender's general
    // caption.
    if (!sale.paid[PaymentMethod::GiftCard].isZero())
        sale.giftCard = giftCardOfTender(db, transactionID);
    QSqlQuery steps = db.read(QStringLiteral("SELECT playerNo, fromTime, toTime, headCount, amount, "
                                             "reason, periodName "
                                             "FROM tblPostedStep WHERE transactionID = ? "
                                             "ORDER BY lineNo, playerNo, stepNo"),
                              {transactionID});
    while (steps.next()) {
        // The period name is passed on only for stretches paid from a package of hours. For other
        // steps it is left empty, which makes receiptLines show the head-count instead.
        sale.steps.append({steps.value(0).toInt(), timeOfDay(steps.value(1).toString()),
                           timeOfDay(steps.value(2).toString()), steps.value(3).toInt(),
                           Currency::fromUnits(steps.value(4).toLongLong()),
                           steps.value(5).toString() == kPackageHoursReason
                               ? steps.value(6).toString()
                               : QString()});
    }
    steps.finish();
    for (const PackageUseLine& use : packageUsesOfSale(db, transactionID))
        sale.packageUses.append({use.name, use.used, use.left, use.expires});
    return sale;
}

// Works from its arguments alone, so the same record gives the same receipt at whatever width the
// layout asks for. Only line prices enter the sub-total; steps and package uses are printed for
// information.
QList<PrintLine> receiptLines(const QString& businessHeader, const PostedSaleRecord& sale,
                              bool copy, const ReceiptLayout& layout)
{
    const int width = layout.columns;
    const QString rule(width, u'-');
    // Hides the free function of the same name to fix the width. The leading :: is needed, as the
    // plain name would mean this lambda itself.
    const auto columns = [width](const QString& left, const QString& right, bool bold = false) {
        return ::columns(width, left, right, bold);
    };
    QList<PrintLine> lines;
    QString header = businessHeader;
    while (header.endsWith(u'\n'))
        header.chop(1);
    bool first = true;
    for (const QString& part : header.split(u'\n')) {
        // Blank header lines are skipped before first is cleared, so the double size goes to the
        // first line with text.
        if (part.isEmpty())
            continue;
        // On a roll of 32 columns the name is centred within 16 and cut after that.
        if (first && layout.doubleSizeName) {
            // Twice as wide: half the characters fit across.
            PrintLine name = line(centred(width / 2, part));
            name.doubleSize = true;
            lines << name;
        } else {
            lines << line(centred(width, part));
        }
        first = false;
    }
    if (copy)
        lines << line(centred(width, Texts::tr("*** Copy ***")), true);
    if (sale.refundOf != 0) {
        // Refunds and voids both carry the number of the sale they pay back; isVoid only chooses
        // the wording.
        lines << line(centred(width, (sale.isVoid ? Texts::tr("VOID of sale %1")
                                                  : Texts::tr("REFUND of sale %1"))
                                         .arg(sale.refundOf)),
                      true);
        if (!sale.refundReason.isEmpty())
            lines << line(centred(width, sale.refundReason));
    }
    lines << line(rule);
    lines << columns(Texts::tr("Transaction"), QString::number(sale.transactionID));
    lines << columns(Texts::tr("Date"), sale.transactionDate.isValid()
                                            ? generalDateText(sale.transactionDate)
                                            : QString());
    lines << columns(Texts::tr("Till"), sale.till);
    lines << line(rule);

    Currency subTotal;
    for (const PostedSaleRecord::Line& l : sale.lines) {
        // linePrice covers the whole line, so it is not multiplied by the quantity.
        subTotal += l.linePrice;
        // A single piece takes one row. Other quantities put the description on its own row, cut
        // to the width, with quantity and price below.
        if (l.quantity == 1.0) {
            lines << columns(l.description, moneyText(l.linePrice));
        } else {
            lines << line(l.description.left(width));
            lines << columns(Texts::tr("  Qty ") + quantityText(l.quantity),
                             moneyText(l.linePrice));
        }
    }
    if (!sale.steps.isEmpty()) {
        lines << line(Texts::tr("Table time:"));
        for (const PostedSaleRecord::Step& step : sale.steps) {
            const QString shown =
                step.packageName.isEmpty() ? QStringLiteral("x%1").arg(step.headCount)
                                           : step.packageName;
            // The last three values go in with one arg call, so a percent sign and digit inside a
            // package name are not taken for a placeholder.
            lines << columns(QStringLiteral("  P%1 %2-%3 %4")
                                 .arg(step.playerNo)
                                 .arg(clockText(step.from), clockText(step.to), shown),
                             moneyText(step.amount));
        }
    }
    for (const PostedSaleRecord::PackageUse& use : sale.packageUses) {
        lines << line(Texts::tr("Package %1:").arg(use.name).left(width));
        lines << columns(Texts::tr("  hours used"), packageHoursText(use.used));
        lines << columns(Texts::tr("  hours left"), packageHoursText(use.left));
        lines << line((QStringLiteral("  ") + packageValidText(use.expires)).left(width));
    }
    lines << line(rule);
    // The figures as printed, in cents, so the tax line is what makes them add up.
    const Currency shownSubTotal = Currency::fromCents(roundedCents(subTotal));
    // Both figures are rounded before the tax is taken from them. Lines of 10.004 and a total of
    // 10.834 print as 10.00 and 10.83, with 0.83 tax between them.
    const Currency shownTotal = Currency::fromCents(roundedCents(sale.total));
    lines << columns(Texts::tr("Sub-Total"), moneyText(shownSubTotal));
    Currency taxable = shownSubTotal;
    // The name decides whether there is a discount; without one the amount is neither printed nor
    // taken off.
    if (!sale.discountName.isEmpty()) {
        // The discount is in whole cents, or all of what it applies to (a comp).
        const Currency shownDiscount = sale.discount.roundedToCents();
        lines << columns(sale.discountName, moneyText(-shownDiscount));
        if (!sale.discountReason.isEmpty())
            lines << line(QStringLiteral("  ") + sale.discountReason.left(width - 2));
        taxable -= shownDiscount;
    }
    // Tax is derived here, not read from the record. A sub-total of 20.00, a discount of 5.00 and
    // a total of 16.20 leave 15.00 taxable and print 1.20.
    lines << columns(Texts::tr("Tax"), moneyText(shownTotal - taxable));
    lines << columns(Texts::tr("Total"), moneyText(shownTotal), true);
    for (const Tender& t : tenders()) {
        const Currency amount = sale.paid[t.method];
        if (amount.isZero())
            continue;
        QString caption = t.captionText();
        if (t.method == PaymentMethod::Account && !sale.accountMember.isEmpty())
            caption = Texts::tr("Account %1").arg(sale.accountMember);
        else if (t.method == PaymentMethod::GiftCard && sale.giftCard != 0)
            caption = giftCardName(sale.giftCard);
        lines << columns(caption, moneyText(amount));
    }
    lines << columns(Texts::tr("Change"), moneyText(sale.change));
    lines << line(rule);
    for (const SoldGiftCard& card : sale.giftCardCodes) {
        // The only place the code is ever written: the file keeps its hash alone.
        lines << columns(giftCardName(card.cardID), moneyText(card.amount), true);
        lines << line(centred(width, card.code), true);
        lines << line(rule);
    }
    lines << line(centred(width, Texts::tr("Thank you!")));
    return lines;
}

// Gives an empty text when the receipt was printed. Otherwise the reason comes first and the same
// advice follows for every kind of failure.
QString receiptNotPrintedText(const PrintOutcome& outcome, qint64 transactionID)
{
    QString why;
    switch (outcome.kind) {
    case PrintOutcome::Kind::PaperOut:
        why = Texts::tr("The receipt printer is out of paper.");
        break;
    case PrintOutcome::Kind::CoverOpen:
        why = Texts::tr("The receipt printer's cover is open.");
        break;
    case PrintOutcome::Kind::Unreachable:
        why = Texts::tr("The receipt printer cannot be reached: %1").arg(outcome.detail);
        break;
    case PrintOutcome::Kind::Printed:
        return QString();
    }
    // arg applies only to this second text, so a placeholder-like piece in the printer's own
    // detail is left alone.
    return why + Texts::tr("\nThe receipt of sale %1 was not printed. The sale is stored; "
                           "its receipt can be printed again from the Sales Journal.")
                     .arg(transactionID);
}

// Both early returns fill in the error text and leave the outcome at its default. No exception of
// type DbError from loading reaches the caller.
DocumentOutput printReceipt(Services& services, qint64 transactionID, bool copy,
                            const QList<SoldGiftCard>& giftCardCodes)
{
    DocumentOutput out;
    std::optional<PostedSaleRecord> sale;
    try {
        sale = loadPostedSale(services.db, transactionID);
    } catch (const DbError& e) {
        out.error = e.text();
        return out;
    }
    if (!sale) {
        out.error = Texts::tr("Transaction %1 is not on file.").arg(transactionID);
        return out;
    }
    sale->giftCardCodes = giftCardCodes;
    if (services.counter && services.counter->hasReceiptPrinter()) {
        const ReceiptLayout layout{services.counter->receiptColumns(), true};
        // The printer answers through a callback that may run after this function has returned. It
        // therefore captures the dialogs and the number, not the local sale, and the Dialogs
        // object must outlive the print job.
        Dialogs& dialogs = services.dialogs;
        services.counter->printOnReceiptPrinter(
            receiptLines(services.globals.businessHeader, *sale, copy, layout),
            [&dialogs, transactionID](const PrintOutcome& outcome) {
                if (outcome.kind != PrintOutcome::Kind::Printed)
                    dialogs.warn(nullptr, receiptNotPrintedText(outcome, transactionID),
                                 Texts::tr("Receipt"));
            });
        // Means handed over, not printed: a refusal is reported by the callback alone.
        out.outcome = DocumentOutput::Outcome::SentToPrinter;
        return out;
    }
    // Without a receipt printer the default layout applies, 32 columns and no double-size name.
    const QDate day = sale->transactionDate.isValid() ? sale->transactionDate.date()
                                                      : services.clock.today();
    // A copy gets its own document number, for example 1042-copy beside 1042.
    const QString number = QString::number(transactionID) + (copy ? QStringLiteral("-copy")
                                                                  : QString());
    return outputDocument(services, DocumentKind::Receipt, number, day,
                          receiptLines(services.globals.businessHeader, *sale, copy));
}
