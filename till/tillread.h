#pragma once

#include <optional>

#include <QDateTime>
#include <QList>
#include <QString>

#include "core/documentoutput.h"
#include "till/paidinout.h"
#include "till/tillcount.h"
#include "ui/reportprinter.h"

class Database;
struct Services;

// A read of a till in the middle of a shift (an X read): its running totals as they stand,
// without counting or closing anything.
struct TillRead
{
    TillRow till;
    qint64 sales = 0;       // sales posted into it since its last count-down, not its refunds
    QDateTime lastCountDown; // invalid when it was never counted down
    QDateTime readAt;
    QList<PaidRow> paid; // the paid-ins and paid-outs since its last count-down
};

// The till's running totals now. Reads only. Nothing when the till is not on file.
// Throws DbError.
std::optional<TillRead> readTill(Database& db, const QString& tillNumber, const QDateTime& now);

// The read as a page at font size 10, in the words of the till report's system side and
// marked as a read at its head, so it is never taken for a count-down.
QList<PrintLine> tillReadLines(const QString& businessHeader, const TillRead& read);

// Reads the till and sends the page where the settings say (the report printer, or a PDF file
// "till-read-<till>-<date>.pdf"). found is false when the till is not on file.
struct TillReadOutput
{
    bool found = false;
    DocumentOutput output;
};
TillReadOutput outputTillRead(Services& services, const QString& tillNumber);
