#include "till/reprintlist.h"

#include <QSqlQuery>

#include "data/clock.h"
#include "data/database.h"
#include "data/recordset.h"
#include "data/typedtext.h"

QStringList reprintListLines(Database& db, const Clock& clock, ReprintRange range)
{
    QString sql = QStringLiteral("SELECT recordNumber, tillNumber, dateClosed FROM tblClosedTill");
    QVariantList values;
    if (range == ReprintRange::Recent) {
        // Counted in calendar days: anything from the start of the 15th day before today.
        sql += QStringLiteral(" WHERE dateClosed >= ?");
        values << storedDateTime(QDateTime(clock.today().addDays(-kReprintDays), QTime(0, 0)));
    }
    sql += QStringLiteral(" ORDER BY recordNumber");

    QStringList lines;
    QSqlQuery q = db.read(sql, values);
    while (q.next()) {
        const QDateTime closed = q.isNull(2) ? QDateTime()
                                             : fromStoredDateTime(q.value(2).toString());
        lines << QStringLiteral("RN = ") + QString::number(q.value(0).toLongLong())
                     + QStringLiteral("    Till Number = ") + q.value(1).toString()
                     + QStringLiteral("    Closed Date=")
                     + (closed.isValid() ? generalDateText(closed) : QString());
    }
    return lines;
}

std::optional<qint32> reprintNumberFromMaskText(const QString& maskText)
{
    QString typed = maskText;
    typed.remove(QLatin1Char('_'));
    return leadingInt32(typed.trimmed());
}
