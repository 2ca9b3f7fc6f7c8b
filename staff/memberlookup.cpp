/*
 * Answers whether a typed member number is on file and still in force, and fits a member's name
 * into the length of a player's name. The look-up fills its answer from one row of tblMember; both
 * early returns leave the default standing, which says not on file.
 */
#include "staff/memberlookup.h"

#include "data/recordset.h"

MemberStanding lookUpMember(Database& db, const QString& memberID, const QDate& today)
{
    MemberStanding standing;
    const QString number = memberID.trimmed();
    if (number.isEmpty())
        return standing;
    // SQL equality on the NOCASE column: the same match the member screens and the unique
    // key of tblMember use.
    RecordSet rs = RecordSet::onQuery(db, QStringLiteral("tblMember"),
                                      Criteria::eq(QStringLiteral("memberID"), number));
    if (rs.eof())
        return standing;
    standing.name = playerNameOfMember(rs.field(QStringLiteral("firstName")).toText(),
                                       rs.field(QStringLiteral("lastName")).toText(),
                                       kPlayerNameLength);
    const FieldValue expiration = rs.field(QStringLiteral("expiration"));
    if (!expiration.isNull())
        standing.expiration = expiration.toDate();
    // With 10 May recorded, 10 May is still current and 11 May is expired. A missing date stays
    // invalid and counts as current.
    standing.status = standing.expiration.isValid() && today > standing.expiration
                          ? MemberStanding::Status::Expired
                          : MemberStanding::Status::Current;
    return standing;
}

QString playerNameOfMember(const QString& firstName, const QString& lastName, int maxLength)
{
    const QString first = firstName.trimmed();
    const QString last = lastName.trimmed();
    // Also guards last.front() below, which needs at least one character.
    if (last.isEmpty())
        return first.left(maxLength);
    const QString full = first + u' ' + last;
    if (full.size() <= maxLength)
        return full;
    // At 25 characters "Maximilian Featherstonehaugh" (28) becomes "Maximilian F.".
    const QString initial = first + u' ' + last.front() + u'.';
    if (initial.size() <= maxLength)
        return initial;
    return first.left(maxLength);
}
