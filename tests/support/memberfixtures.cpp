/*
 * Inserts a member whose address, birth date and gender are the same for each call.
 */
#include "tests/support/memberfixtures.h"

#include "data/database.h"

void fixtureMember(Database& db, const QString& memberID, const QString& lastName,
                   const QString& firstName, const QString& middleInitial)
{
    // The values follow the column list, so firstName is bound before lastName although the
    // parameters come the other way round.
    db.write(QStringLiteral("INSERT INTO tblMember (memberID, firstName, middleInitial, "
                            "lastName, address1, city, state, zipCode, dateOfBirth, gender) "
                            "VALUES (?, ?, ?, ?, '1 Main St', 'Springfield', 'IL', '62701', "
                            "'1980-05-17 00:00:00', 'F')"),
             {memberID, firstName, middleInitial, lastName});
}
