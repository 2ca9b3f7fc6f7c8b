#pragma once

#include <memory>

#include <QStringList>
#include <QVariantList>

#include "data/keysetpager.h"

class Database;

enum class MemberSortOrder { LastName, FirstName, MemberNumber };

// The member list's rows in one order, read a page at a time: by last name (then first
// name), by first name, or by member number; members of the same name follow their number.
// Text order ignores letter case.
std::unique_ptr<KeysetPager> memberListPager(Database& db, MemberSortOrder order);

// One member's line, columns as stored (spaces kept, an empty column as empty text), from
// the values the pager reads:
//   last name:     "lastName, firstName middleInitial    memberID"
//   first name:    "firstName lastName    memberID"
//   member number: "memberID   lastName, firstName middleInitial"
QString memberListLine(const QVariantList& values, MemberSortOrder order);

// Every line of the list in one order (for a report or a check; the screen reads pages).
QStringList memberListLines(Database& db, MemberSortOrder order);
