#pragma once

#include <QStringList>

class Database;

enum class MemberSortOrder { LastName, FirstName, MemberNumber };

// The member list's lines in one order, one line per member, columns as stored (spaces
// kept, an empty column as empty text):
//   last name:     "lastName, firstName middleInitial    memberID"
//   first name:    "firstName lastName    memberID"
//   member number: "memberID   lastName, firstName middleInitial"
// Text order ignores letter case; equal sort values come in the database's order.
QStringList memberListLines(Database& db, MemberSortOrder order);
