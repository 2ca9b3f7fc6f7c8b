/*
 * Supplies the member list's rows and turns each one into a line of text. The pager reads four
 * columns in a fixed sequence, and memberListLine picks them out by position, so the two must be
 * changed together. The list can be paged on demand or collected whole through memberListLines.
 */
#include "staff/memberlist.h"

#include "data/database.h"

namespace {

// Each order ends in the unique member number, as its index does, so a page can continue
// after any member.
QStringList orderColumns(MemberSortOrder order)
{
    switch (order) {
    case MemberSortOrder::FirstName:
        return {QStringLiteral("firstName"), QStringLiteral("memberID")};
    case MemberSortOrder::MemberNumber:
        return {QStringLiteral("memberID")};
    case MemberSortOrder::LastName:
        break;
    }
    return {QStringLiteral("lastName"), QStringLiteral("firstName"), QStringLiteral("memberID")};
}

} // namespace

std::unique_ptr<KeysetPager> memberListPager(Database& db, MemberSortOrder order)
{
    KeysetPager::Source source;
    source.table = QStringLiteral("tblMember");
    // This sequence sets the positions 0 to 3 that memberListLine reads.
    source.columns = QStringList{QStringLiteral("lastName"), QStringLiteral("firstName"),
                               QStringLiteral("middleInitial"), QStringLiteral("memberID")};
    source.order = orderColumns(order);
    return std::make_unique<KeysetPager>(db, source);
}

QString memberListLine(const QVariantList& values, MemberSortOrder order)
{
    // A missing or null value becomes an empty text here.
    const QString last = values.value(0).toString();
    const QString first = values.value(1).toString();
    const QString middle = values.value(2).toString();
    const QString number = values.value(3).toString();
    switch (order) {
    case MemberSortOrder::FirstName:
        return first + u' ' + last + QStringLiteral("    ") + number;
    case MemberSortOrder::MemberNumber:
        return number + QStringLiteral("   ") + last + QStringLiteral(", ") + first + u' '
               + middle;
    case MemberSortOrder::LastName:
        break;
    }
    // Doe, Ann, B and 12 give "Doe, Ann B    12".
    return last + QStringLiteral(", ") + first + u' ' + middle + QStringLiteral("    ") + number;
}

QStringList memberListLines(Database& db, MemberSortOrder order)
{
    const auto pager = memberListPager(db, order);
    constexpr int kPage = 1000;
    QStringList lines;
    QList<KeysetPager::Row> rows = pager->first(kPage);
    while (!rows.isEmpty()) {
        for (const KeysetPager::Row& row : std::as_const(rows))
            lines << memberListLine(row.values, order);
        // A short page is the last one: 2300 members come as 1000, 1000 and 300. With exactly
        // 2000, a third, empty read ends the loop.
        if (rows.size() < kPage)
            break;
        // Continues behind the last row's key, so no row count has to be skipped.
        rows = pager->after(rows.last().key, kPage);
    }
    return lines;
}
