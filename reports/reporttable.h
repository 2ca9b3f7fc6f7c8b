#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <QChar>

#include "data/currency.h"

// One figure of a report, typed, so the screen, the paper and the CSV file each show it
// their way: money as "$1,234.50" on screen and paper and "1234.50" in the file.
struct ReportCell
{
    enum class Kind { Text, Count, Money, Hours, Percent, Quantity, Average, NotAvailable };

    Kind kind = Kind::Text;
    QString text;
    Currency money;
    qint64 count = 0;   // Count; Hours as seconds
    double number = 0.0; // Percent as a share (0.25 is 25 %); Quantity; Average

    static ReportCell ofText(const QString& t) { return with(Kind::Text, t); }
    static ReportCell ofCount(qint64 n) { return with(Kind::Count, {}, {}, n); }
    static ReportCell ofMoney(Currency c) { return with(Kind::Money, {}, c); }
    static ReportCell ofSeconds(qint64 s) { return with(Kind::Hours, {}, {}, s); }
    static ReportCell ofShare(double share) { return with(Kind::Percent, {}, {}, 0, share); }
    static ReportCell ofQuantity(double q) { return with(Kind::Quantity, {}, {}, 0, q); }
    // A mean (tables in use at an hour): always two decimals, so a column reads alike.
    static ReportCell ofAverage(double x) { return with(Kind::Average, {}, {}, 0, x); }
    static ReportCell notAvailable() { return with(Kind::NotAvailable); }
    static ReportCell empty() { return {}; }

    static ReportCell with(Kind k, const QString& t = {}, Currency c = {}, qint64 n = 0,
                           double x = 0.0)
    {
        ReportCell cell;
        cell.kind = k;
        cell.text = t;
        cell.money = c;
        cell.count = n;
        cell.number = x;
        return cell;
    }

    bool isNumber() const { return kind != Kind::Text; }
    QString shown() const; // on screen and paper, with the hall's decimal separator
    // In the file: no currency sign, no grouping, the given decimal separator.
    QString csv(QChar decimalSeparator = u'.') const;
};

// A report as one table: its columns and rows, and notes said under it.
struct ReportTable
{
    QString title;
    QStringList headers;
    QList<QList<ReportCell>> rows;
    QStringList notes;
};

// "1234.50", "-0.05": an amount rounded to cents with exactly two decimals.
QString csvAmount(Currency amount);
// "12.25": seconds as hours with two decimals.
QString hoursText(qint64 seconds);
