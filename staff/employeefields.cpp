#include "staff/employeefields.h"

#include <QCoreApplication>

namespace {

struct Right
{
    const char* column;
    const char* caption;
};

constexpr std::array<Right, kRightCount> kRights{{
    {"openAllCashDrawers", QT_TRANSLATE_NOOP("employeefields", "Open All Cash Drawers")},
    {"changeInventory", QT_TRANSLATE_NOOP("employeefields", "Inventory Maintenance")},
    {"memberManagement", QT_TRANSLATE_NOOP("employeefields", "Member Management")},
    {"employeeManagement", QT_TRANSLATE_NOOP("employeefields", "Employee Management")},
    {"tableManagement", QT_TRANSLATE_NOOP("employeefields", "Table Management")},
    {"settings", QT_TRANSLATE_NOOP("employeefields", "System Settings")},
    {"refundsAndCorrections", QT_TRANSLATE_NOOP("employeefields", "Refunds and Corrections")},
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
