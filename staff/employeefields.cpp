/*
 * Maps the check box numbers 1 to 6 to their security column and caption through one table.
 */
#include "staff/employeefields.h"

namespace {

struct Right
{
    const char* column;
    const char* caption;
};

constexpr std::array<Right, kRightCount> kRights{{
    {"openAllCashDrawers", "Open All Cash Drawers"},
    {"changeInventory", "Inventory Maintenance"},
    {"memberManagement", "Member Management"},
    {"employeeManagement", "Employee Management"},
    {"tableManagement", "Table Management"},
    {"settings", "System Settings"},
}};

} // namespace

QString rightColumn(int box)
{
    // Boxes count from 1, the array from 0: box 4 reads index 3.
    return QString::fromLatin1(kRights.at(box - 1).column);
}

QString rightCaption(int box)
{
    return QString::fromLatin1(kRights.at(box - 1).caption);
}
