#include "till/reprintlist.h"

#include <QCoreApplication>

#include "data/clock.h"
#include "data/database.h"
#include "data/recordset.h"
#include "data/typedtext.h"

namespace {

// This file's texts in the operator's language.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(reprintlist)
};

// The stored "YYYY-MM-DD HH:MM:SS" as the general date text. Read as a calendar date and a
// time of day, without the time zone look-ups of a full date-time: a list of ten thousand
// records must fill at once.
QString closedDateText(const QString& stored)
{
    const QDate date = QDate::fromString(stored.left(10), Qt::ISODate);
    const QTime time = QTime::fromString(stored.mid(11), Qt::ISODate);
    if (!date.isValid() || !time.isValid())
        return QString();
    return dateText(date) + u' ' + timeTextWithSeconds(time);
}

} // namespace

std::unique_ptr<KeysetPager> reprintListPager(Database& db, const Clock& clock,
                                              ReprintRange range)
{
    KeysetPager::Source source;
    source.table = QStringLiteral("tblClosedTill");
    source.columns = QStringList{QStringLiteral("recordNumber"), QStringLiteral("tillNumber"),
                               QStringLiteral("dateClosed")};
    source.order = QStringList{QStringLiteral("recordNumber")};
    if (range == ReprintRange::Recent) {
        // Counted in calendar days: anything from the start of the 15th day before today.
        // The date index finds these few rows, which are then put in number order; walking
        // the numbers would pass every older record first.
        source.filter = QStringLiteral("dateClosed >= ?");
        source.filterValues << storedDateTime(
            QDateTime(clock.today().addDays(-kReprintDays), QTime(0, 0)));
        source.sortFilteredRows = true;
    }
    return std::make_unique<KeysetPager>(db, source);
}

QString reprintListLine(const QVariantList& values)
{
    return Texts::tr("RN = ") + QString::number(values.value(0).toLongLong())
           + Texts::tr("    Till Number = ") + values.value(1).toString()
           + Texts::tr("    Closed Date=") + closedDateText(values.value(2).toString());
}

QStringList reprintListLines(Database& db, const Clock& clock, ReprintRange range)
{
    const auto pager = reprintListPager(db, clock, range);
    constexpr int kPage = 1000;
    QStringList lines;
    QList<KeysetPager::Row> rows = pager->first(kPage);
    while (!rows.isEmpty()) {
        for (const KeysetPager::Row& row : std::as_const(rows))
            lines << reprintListLine(row.values);
        if (rows.size() < kPage)
            break;
        rows = pager->after(rows.last().key, kPage);
    }
    return lines;
}

std::optional<qint32> reprintNumberFromMaskText(const QString& maskText)
{
    QString typed = maskText;
    typed.remove(QLatin1Char('_'));
    return leadingInt32(typed.trimmed());
}
