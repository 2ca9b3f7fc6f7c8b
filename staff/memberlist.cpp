#include "staff/memberlist.h"

#include <QSqlQuery>

#include "data/database.h"

namespace {

QString orderClause(MemberSortOrder order)
{
    switch (order) {
    case MemberSortOrder::FirstName:
        return QStringLiteral("ORDER BY firstName");
    case MemberSortOrder::MemberNumber:
        return QStringLiteral("ORDER BY memberID");
    case MemberSortOrder::LastName:
        break;
    }
    return QStringLiteral("ORDER BY lastName");
}

} // namespace

QStringList memberListLines(Database& db, MemberSortOrder order)
{
    QSqlQuery q = db.read(QStringLiteral("SELECT lastName, firstName, middleInitial, memberID ")
                          + QStringLiteral("FROM tblMember ") + orderClause(order));
    QStringList lines;
    while (q.next()) {
        const QString last = q.value(0).toString();
        const QString first = q.value(1).toString();
        const QString middle = q.value(2).toString();
        const QString number = q.value(3).toString();
        switch (order) {
        case MemberSortOrder::LastName:
            lines << last + QStringLiteral(", ") + first + u' ' + middle
                         + QStringLiteral("    ") + number;
            break;
        case MemberSortOrder::FirstName:
            lines << first + u' ' + last + QStringLiteral("    ") + number;
            break;
        case MemberSortOrder::MemberNumber:
            lines << number + QStringLiteral("   ") + last + QStringLiteral(", ") + first + u' '
                         + middle;
            break;
        }
    }
    return lines;
}
