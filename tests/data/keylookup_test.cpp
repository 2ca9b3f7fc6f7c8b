// Look-ups by a typed key: the key as stored first, through its unique index, and a key
// stored with blanks around it only when no key is stored exactly so.
#include <gtest/gtest.h>

#include "data/recordset.h"
#include "sale/items.h"
#include "staff/employeestore.h"
#include "tests/support/testdb.h"

namespace {

struct KeyCase
{
    const char* typed;
    const char* found; // nothing found when empty
};

// Stored: "E1"; " E2 " with blanks; "E3" and, added before it, " e3".
const KeyCase kCases[] = {
    {"E1", "E1"}, {"e1", "E1"}, {"E2", " E2 "}, {"e2", " E2 "},
    {"E3", "E3"}, {"e3", "E3"}, {"E4", ""},     {"E", ""},
};

} // namespace

TEST(KeyLookup, EmployeesAndItemsByTheStoredKeyFirstThenTrimmed)
{
    TestDatabase t;
    for (const char* id : {"E1", " E2 ", " e3", "E3"}) {
        t.db().write(QStringLiteral("INSERT INTO tblEmployeePersonal (empid, firstName, lastName) "
                                    "VALUES (?, 'Pat', ?)"),
                     {QString::fromLatin1(id), QString::fromLatin1(id)});
        t.db().write(QStringLiteral("INSERT INTO tblItem (itemID, itemDescription) VALUES (?, ?)"),
                     {QString::fromLatin1(id), QStringLiteral("Item") + QString::fromLatin1(id)});
    }
    for (const KeyCase& c : kCases) {
        const QString typed = QString::fromLatin1(c.typed);
        const QString found = QString::fromLatin1(c.found);
        RecordSet rs = RecordSet::onKey(t.db(), QStringLiteral("tblEmployeePersonal"),
                                        QStringLiteral("empid"), typed);
        EXPECT_EQ(rs.eof() ? QString() : rs.field(QStringLiteral("empid")).toText(), found)
            << c.typed;
        // The screens trim what was typed; the employee screen shows the stored name.
        const auto employee = loadEmployee(t.db(), QStringLiteral("  ") + typed + u' ');
        EXPECT_EQ(employee ? (*employee).fields[EmpInfo::LastName] : QString(), found.trimmed())
            << c.typed;
        const auto item = findItemByCode(t.db(), u' ' + typed + QStringLiteral("  "));
        EXPECT_EQ(item ? item->itemID : QString(), found) << c.typed;
    }
}
