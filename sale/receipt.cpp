#include "sale/receipt.h"

#include <QCoreApplication>
#include <QSqlQuery>

#include "core/services.h"
#include "data/clock.h"
#include "data/database.h"
#include "data/dberror.h"
#include "data/recordset.h"
#include "data/typedtext.h"
#include "sale/items.h"
#include "ui/moneytext.h"

namespace {

// This file's texts in the operator's language.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(receipt)
};

constexpr int kReceiptFontSize = 9;

PrintLine line(const QString& text, bool bold = false)
{
    return PrintLine{text, kReceiptFontSize, bold, false};
}

// Text on the left, an amount on the right; a left text too long for both goes on a line of
// its own above.
QList<PrintLine> columns(const QString& left, const QString& right, bool bold = false)
{
    const qsizetype room = kReceiptWidth - right.size() - 1;
    if (left.size() <= room)
        return {line(left + QString(kReceiptWidth - left.size() - right.size(), u' ') + right,
                     bold)};
    return {line(left.left(kReceiptWidth), bold),
            line(right.rightJustified(kReceiptWidth), bold)};
}

QString centred(const QString& text)
{
    const qsizetype pad = std::max<qsizetype>(0, (kReceiptWidth - text.size()) / 2);
    return QString(pad, u' ') + text;
}

const QString kRule(kReceiptWidth, u'-');

// The time of day of a stored moment, read from its text (no time-zone look-up per row).
QTime timeOfDay(const QString& stored)
{
    return QTime::fromString(stored.mid(11, 5), QStringLiteral("HH:mm"));
}

QString clockText(const QTime& time)
{
    return time.isValid() ? timeText(time) : QString();
}

} // namespace

std::optional<PostedSaleRecord> loadPostedSale(Database& db, qint64 transactionID)
{
    RecordSet row = RecordSet::onQuery(db, QStringLiteral("tblTransaction"),
                                       Criteria::eq(QStringLiteral("transactionID"),
                                                    transactionID));
    if (row.eof())
        return std::nullopt;
    PostedSaleRecord sale;
    sale.transactionID = transactionID;
    sale.transactionDate = row[QStringLiteral("transactionDate")].toDateTime();
    sale.till = row[QStringLiteral("empid")].toText();
    sale.total = row[QStringLiteral("totalCost")].toCurrency();
    sale.paid = TenderAmounts::fromColumns(
        &Tender::paidColumn, [&row](const QString& column) { return row[column].toCurrency(); });
    sale.change = row[QStringLiteral("Change")].toCurrency();

    QSqlQuery q = db.read(QStringLiteral("SELECT l.itemID, l.quantity, l.linePrice, "
                                         "i.itemDescription FROM tblLineItem l "
                                         "LEFT JOIN tblItem i ON i.itemID = l.itemID "
                                         "WHERE l.transactionID = ? ORDER BY l.rowid"),
                          {transactionID});
    while (q.next()) {
        const QString description = q.value(3).toString();
        sale.lines.append({description.isEmpty() ? q.value(0).toString() : description,
                           q.value(1).toDouble(), Currency::fromUnits(q.value(2).toLongLong())});
    }
    QSqlQuery steps = db.read(QStringLiteral("SELECT playerNo, fromTime, toTime, headCount, amount "
                                             "FROM tblPostedStep WHERE transactionID = ? "
                                             "ORDER BY lineNo, playerNo, stepNo"),
                              {transactionID});
    while (steps.next()) {
        sale.steps.append({steps.value(0).toInt(), timeOfDay(steps.value(1).toString()),
                           timeOfDay(steps.value(2).toString()), steps.value(3).toInt(),
                           Currency::fromUnits(steps.value(4).toLongLong())});
    }
    return sale;
}

QList<PrintLine> receiptLines(const QString& businessHeader, const PostedSaleRecord& sale,
                              bool copy)
{
    QList<PrintLine> lines;
    QString header = businessHeader;
    while (header.endsWith(u'\n'))
        header.chop(1);
    for (const QString& part : header.split(u'\n')) {
        if (!part.isEmpty())
            lines << line(centred(part.left(kReceiptWidth)));
    }
    if (copy)
        lines << line(centred(Texts::tr("*** Copy ***")), true);
    lines << line(kRule);
    lines << columns(Texts::tr("Transaction"), QString::number(sale.transactionID));
    lines << columns(Texts::tr("Date"), sale.transactionDate.isValid()
                                            ? generalDateText(sale.transactionDate)
                                            : QString());
    lines << columns(Texts::tr("Till"), sale.till);
    lines << line(kRule);

    Currency subTotal;
    for (const PostedSaleRecord::Line& l : sale.lines) {
        subTotal += l.linePrice;
        if (l.quantity == 1.0) {
            lines << columns(l.description, moneyText(l.linePrice));
        } else {
            lines << line(l.description.left(kReceiptWidth));
            lines << columns(Texts::tr("  Qty ") + quantityText(l.quantity),
                             moneyText(l.linePrice));
        }
    }
    if (!sale.steps.isEmpty()) {
        lines << line(Texts::tr("Table time:"));
        for (const PostedSaleRecord::Step& step : sale.steps)
            lines << columns(QStringLiteral("  P%1 %2-%3 x%4")
                                 .arg(step.playerNo)
                                 .arg(clockText(step.from), clockText(step.to))
                                 .arg(step.headCount),
                             moneyText(step.amount));
    }
    lines << line(kRule);
    // The figures as printed, in cents, so the tax line is what makes them add up.
    const Currency shownSubTotal = Currency::fromCents(roundedCents(subTotal));
    const Currency shownTotal = Currency::fromCents(roundedCents(sale.total));
    lines << columns(Texts::tr("Sub-Total"), moneyText(shownSubTotal));
    lines << columns(Texts::tr("Tax"), moneyText(shownTotal - shownSubTotal));
    lines << columns(Texts::tr("Total"), moneyText(shownTotal), true);
    for (const Tender& t : tenders()) {
        if (const Currency amount = sale.paid[t.method]; !amount.isZero())
            lines << columns(t.captionText(), moneyText(amount));
    }
    lines << columns(Texts::tr("Change"), moneyText(sale.change));
    lines << line(kRule);
    lines << line(centred(Texts::tr("Thank you!")));
    return lines;
}

DocumentOutput printReceipt(Services& services, qint64 transactionID, bool copy)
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
    const QDate day = sale->transactionDate.isValid() ? sale->transactionDate.date()
                                                      : services.clock.today();
    const QString number = QString::number(transactionID) + (copy ? QStringLiteral("-copy")
                                                                  : QString());
    return outputDocument(services, DocumentKind::Receipt, number, day,
                          receiptLines(services.globals.businessHeader, *sale, copy));
}
