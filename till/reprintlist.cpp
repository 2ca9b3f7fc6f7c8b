#include "till/reprintlist.h"

#include <QSqlQuery>

#include "data/clock.h"
#include "data/database.h"
#include "data/recordset.h"
#include "data/typedtext.h"

namespace {

// The stored "YYYY-MM-DD HH:MM:SS" as the general date text. Read as a calendar date and a
// time of day, without the time zone look-ups of a full date-time: a list of ten thousand
// records must fill at once.
QString closedDateText(const QString& stored)
{
    static const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QDate date = QDate::fromString(stored.left(10), Qt::ISODate);
    const QTime time = QTime::fromString(stored.mid(11), Qt::ISODate);
    if (!date.isValid() || !time.isValid())
        return QString();
    return dateText(date) + u' ' + us.toString(time, QStringLiteral("h:mm:ss AP"));
}

} // namespace

QStringList reprintListLines(Database& db, const Clock& clock, ReprintRange range)
{
    QString sql = QStringLiteral("SELECT recordNumber, tillNumber, dateClosed FROM tblClosedTill");
    QVariantList values;
    if (range == ReprintRange::Recent) {
        // Counted in calendar days: anything from the start of the 15th day before today.
        // The order is written "+recordNumber" so that the date index finds the few recent
        // rows and they are sorted; a plain recordNumber would walk every record in number
        // order to skip the old ones.
        sql += QStringLiteral(" WHERE dateClosed >= ? ORDER BY +recordNumber");
        values << storedDateTime(QDateTime(clock.today().addDays(-kReprintDays), QTime(0, 0)));
    } else {
        sql += QStringLiteral(" ORDER BY recordNumber");
    }

    QStringList lines;
    QSqlQuery q = db.read(sql, values);
    while (q.next()) {
        lines << QStringLiteral("RN = ") + QString::number(q.value(0).toLongLong())
                     + QStringLiteral("    Till Number = ") + q.value(1).toString()
                     + QStringLiteral("    Closed Date=")
                     + closedDateText(q.value(2).toString());
    }
    return lines;
}

std::optional<qint32> reprintNumberFromMaskText(const QString& maskText)
{
    QString typed = maskText;
    typed.remove(QLatin1Char('_'));
    return leadingInt32(typed.trimmed());
}
