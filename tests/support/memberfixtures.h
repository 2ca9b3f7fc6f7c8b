#pragma once

#include <QString>

class Database;

// One tblMember row with the required columns filled and a fixed date of birth.
void fixtureMember(Database& db, const QString& memberID, const QString& lastName = "Doe",
                   const QString& firstName = "Jane", const QString& middleInitial = "");
