/*
 * Checks that a trimmed Criteria match finds an employee whose stored id has blanks around it, in
 * whatever letter case the id is typed.
 */
#include <gtest/gtest.h>

#include "data/recordset.h"
#include "tests/support/testdb.h"

namespace {

TEST(TrimmedCriteria, MatchIgnoresBlanksAroundTheColumnAndLetterCase)
{
    TestDatabase t;
    t.db().write(QStringLiteral("INSERT INTO tblEmployeePersonal (empid) VALUES (' AB1 ')"));
    // This id begins with the typed one, so a prefix match would count two rows.
    t.db().write(QStringLiteral("INSERT INTO tblEmployeePersonal (empid) VALUES ('AB12')"));
    const char* typed[] = {"AB1", "ab1", "aB1"};
    for (const char* id : typed) {
        const Criteria byId =
            Criteria().andWhere(QStringLiteral("empid"), Criteria::Op::Eq, id, true);
        RecordSet rs = RecordSet::onQuery(t.db(), QStringLiteral("tblEmployeePersonal"), byId);
        ASSERT_EQ(rs.recordCount(), 1) << id;
        // The field keeps its stored blanks; only the comparison ignores them.
        EXPECT_EQ(rs.field(QStringLiteral("empid")).toText(), QStringLiteral(" AB1 "));
    }
}

} // namespace
