#include "staff/membernumbers.h"

#include <cmath>

#include <QSqlQuery>

#include "data/database.h"
#include "data/keyfold.h"
#include "data/typedtext.h"

QString proposedMemberNumber(qint64 n)
{
    const QString digits = QString::number(n < 0 ? -n : n).rightJustified(5, u'0');
    return QStringLiteral("ZM") + (n < 0 ? QStringLiteral("-") : QString()) + digits;
}

qint64 memberNumberValue(const QString& memberID)
{
    const QStringView tail = QStringView(memberID).right(5);
    // The stored form of a proposed number ends in five digits: read those directly, as the
    // general reading of a leading number costs most of a scan over many members.
    qint64 n = 0;
    bool allDigits = !tail.isEmpty();
    for (const QChar c : tail) {
        if (c < u'0' || c > u'9') {
            allDigits = false;
            break;
        }
        n = n * 10 + (c.unicode() - u'0');
    }
    if (allDigits)
        return n;
    return static_cast<qint64>(std::nearbyint(leadingNumber(tail.toString())));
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
        if (!sameKey(q.value(0).toString(), candidate))
            break;
    }
    q.finish();
    return candidate;
}
