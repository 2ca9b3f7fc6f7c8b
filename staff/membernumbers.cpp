#include "staff/membernumbers.h"

#include <cmath>

#include <QSqlQuery>

#include "data/database.h"
#include "data/typedtext.h"

QString proposedMemberNumber(qint64 n)
{
    const QString digits = QString::number(n < 0 ? -n : n).rightJustified(5, u'0');
    return QStringLiteral("ZM") + (n < 0 ? QStringLiteral("-") : QString()) + digits;
}

qint64 memberNumberValue(const QString& memberID)
{
    return static_cast<qint64>(std::nearbyint(leadingNumber(memberID.right(5))));
}

QString findLowestMemberAvailable(Database& db)
{
    QSqlQuery q = db.read(QStringLiteral("SELECT memberid FROM tblMember ORDER BY memberid"));
    if (!q.next())
        return QStringLiteral("00001");
    QString candidate;
    for (;;) {
        candidate = proposedMemberNumber(memberNumberValue(q.value(0).toString()) + 1);
        if (!q.next())
            break;
        // The file holds member numbers unique regardless of letter case, so a number that
        // differs from the candidate only in case holds it already.
        if (q.value(0).toString().compare(candidate, Qt::CaseInsensitive) != 0)
            break;
    }
    q.finish();
    return candidate;
}
