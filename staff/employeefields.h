#pragma once

#include <array>

#include <QString>
#include <QStringList>

// The employee screen's entry boxes as text: txtEmpInfo(1) .. txtEmpInfo(18) and the
// password box. Index 0 of info is unused so the indexes are the boxes' own.
namespace EmpInfo {
enum : int {
    Id = 1,
    FirstName,
    MiddleInitial,
    LastName,
    Address1,
    Address2,
    City,
    State,
    Zip,
    Phone,
    Phone2,
    Gender,
    DateOfBirth,
    DateOfHire,
    DateOfTermination,
    Ssn,
    PayRate,
    LastRaise,
};
inline constexpr int kCount = 18;
// Stands for the password box where a field index is expected.
inline constexpr int kPasswordBox = 0;
} // namespace EmpInfo

struct EmployeeFields
{
    std::array<QString, EmpInfo::kCount + 1> info;
    QString password;

    QString& operator[](int index) { return info.at(index); }
    const QString& operator[](int index) const { return info.at(index); }
};

// The seven rights, in the order of the screen's check boxes chkSecurity(1) .. chkSecurity(7).
inline constexpr int kRightCount = 7;
using EmployeeRights = std::array<bool, kRightCount>;

// The tblEmployeeSecurity column of the right shown by chkSecurity(box), box 1..7.
QString rightColumn(int box);
// The caption of chkSecurity(box), in English as the audit trail records it (the screen
// translates it in the context "employeefields").
QString rightCaption(int box);
