#pragma once

#include <optional>

#include <QDateTime>
#include <QList>
#include <QString>

#include "core/tenders.h"
#include "data/currency.h"

class Clock;
class Database;

// A refund is a sale-like record of its own (a tblTransaction row with negative amounts and
// negative lines) linked to the sale it pays back; the posted sale itself is never changed.
// A void is the whole refund of a sale of a till before that till's count-down, paid back in
// the very tenders the sale took.

// One line of a posted sale as a refund sees it.
struct RefundableLine
{
    int position = 0; // 1 for the sale's first line, in the order it was stored
    QString itemID;
    QString description;
    bool isTable = false;
    bool onFile = false; // an item on file, whose stock a refund can take back
    double sold = 0;
    double refunded = 0; // by the refunds posted so far
    Currency linePrice;
    Currency discount;
    Currency refundedPrice;    // of the line price, paid back so far (positive)
    Currency refundedDiscount; // of its discount
    double left() const { return sold - refunded; }
};

// A posted sale with what is left of it.
struct RefundableSale
{
    qint64 transactionID = 0;
    QDateTime at;
    QString till;
    Currency total;
    TenderAmounts paid;
    Currency change;
    QString discountName;
    Currency held; // put on members' accounts: paid back only by a correction of the account
    bool isRefund = false; // the record is itself a refund: nothing of it can be refunded
    Currency refundedTotal; // paid back so far (positive)
    TenderAmounts refundedPaid; // paid back so far, by tender (positive)
    QList<RefundableLine> lines;
    bool anythingLeft() const;
};

// The sale with that number as a refund sees it, or nothing when it is not on file. Throws
// DbError.
std::optional<RefundableSale> refundableSale(Database& db, qint64 transactionID);

// The tenders a refund of this sale can be paid back with: each tender it took, as the tender
// list says it is paid back (a check in cash from the till), in the list's order.
QList<PaymentMethod> refundTenders(const RefundableSale& sale);

struct RefundRequest
{
    qint64 transactionID = 0;
    struct Line
    {
        int position = 0;
        double quantity = 0;
        bool restock = false;
    };
    QList<Line> lines;
    PaymentMethod tender = PaymentMethod::Cash; // ignored for a void
    QString reason;
    QString allowedBy; // the employee whose login allowed it
    QString till;      // this desk's: where the money is paid out of
    bool isVoid = false;
};

struct PostedRefund
{
    enum class Outcome {
        Posted,
        NotOnFile,
        IsARefund,       // a refund is never refunded
        NoLines,         // nothing asked for
        BeyondWhatIsLeft, // a line asked for more than is left of it
        NoReason,
        TenderNotOffered, // not a way this sale can be paid back
        BeyondTender,     // more back to the card than the card paid
        TillMissing,
        NotVoidable // not a whole sale of this till before its count-down
    };
    Outcome outcome = Outcome::Posted;
    qint64 transactionID = 0; // the refund's own number
    Currency amount;          // paid back
    QString refusal;          // the text for the operator
};

// Posts the refund as one database transaction: its tblTransaction row (refundOf the sale,
// the reason, who allowed it), one negative line per line refunded, the stock of each line to
// restock, the till's running total of the tender paid back, and one audit row. A line's
// amount is its share of the sale (net of its discount), and the refund's total is that share
// of what the sale took with its tax, rounded once to the cent; the refund that leaves nothing
// pays back exactly what is left. Refused requests change nothing; DbError on a failure, after
// which nothing has changed either.
PostedRefund postRefund(Database& db, const Clock& clock, const RefundRequest& request);

// What the request would pay back, as postRefund works it out; zero when it would be refused
// for its lines.
Currency refundAmount(const RefundableSale& sale, const RefundRequest& request);

// Whether the sale can be voided into this till: its own till, no count-down since it was
// posted, and nothing of it refunded yet. Throws DbError.
bool voidable(Database& db, const RefundableSale& sale, const QString& till);
