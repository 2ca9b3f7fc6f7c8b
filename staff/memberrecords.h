#pragma once

#include <array>
#include <optional>

#include <QDate>
#include <QString>

class Database;

// The twelve member fields in screen order; field i (1..12) is entry[i - 1].
constexpr int kMemberFieldCount = 12;
using MemberEntry = std::array<QString, kMemberFieldCount>;

enum MemberField {
    kFirstName = 1,
    kMiddleInitial,
    kLastName,
    kNickName,
    kAddress1,
    kAddress2,
    kCity,
    kState,
    kZipCode,
    kDateOfBirth,
    kGender,
    kMemberNumber
};

// The tblMember column and the longest text of field i (1..12).
QString memberColumn(int field);
int memberFieldWidth(int field);

// A membership sold on purchase runs out on the same day of the next year; one sold on
// 29 February runs out on 28 February.
QDate membershipExpiration(const QDate& purchase);

// Stores a new member from the twelve fields: the first name without the blanks around it,
// the rest as typed, empid = till, dateOfPurchase = today, expiration a year later.
// Throws DbError, storing nothing, when the file refuses the row: a required field empty,
// a date of birth that does not read as a date, a number already on file, or a text longer
// than its column. On the shared server a number another desk stored after this one was
// checked throws DuplicateKeyError, whose text says so.
void addMember(Database& db, const MemberEntry& entry, const QString& till, const QDate& today);

// The member whose number equals number (letter case aside): fields 1 to 11 filled (the date
// of birth as "MM/dd/yyyy"), field 12 the stored number. Nothing when no member has it.
// Throws DbError when the row cannot be read or shown.
std::optional<MemberEntry> findMember(Database& db, const QString& number);

// Overwrites fields 1 to 11 of the member with that number; the number, empid and the two
// membership dates stay. False when no member has the number. Throws DbError, changing
// nothing, when the file refuses the values. False too when another desk deleted the member
// between the look-up and the write. With asLoaded (the member as findMember gave him when
// the screen showed him), the member as stored now must still read the same, checked with
// his row held: else ChangedMeanwhileError (memberChangedMeanwhileText), changing nothing.
bool applyMemberChanges(Database& db, const QString& number, const MemberEntry& entry,
                        const std::optional<MemberEntry>& asLoaded = std::nullopt);
// The box that refuses a change to a member another desk changed since he was shown.
QString memberChangedMeanwhileText(const QString& number);

// False when no member has the number.
bool deleteMember(Database& db, const QString& number);
