#pragma once

#include <QDate>
#include <QString>

class Database;

// A player's name at the desk (sign-in and the add-player box) holds this many characters.
constexpr int kPlayerNameLength = 25;

// What the member file says about a member number typed at the desk.
struct MemberStanding
{
    enum class Status { NotOnFile, Current, Expired };
    Status status = Status::NotOnFile;
    QString name;     // the member's name as a player's name (see playerNameOfMember)
    QDate expiration; // invalid when the file records none
};

// Looks the number up, blanks around it aside, letter case aside for A-Z only (as the file
// compares member numbers). A membership counts until the end of its expiration day; one with
// no expiration recorded does not run out. Empty text is not on file. Throws DbError when
// the file cannot be read.
MemberStanding lookUpMember(Database& db, const QString& memberID, const QDate& today);

// The member's name as one text of at most maxLength characters: first and last name, else
// the first name and the last name's initial, else the first name cut to fit.
QString playerNameOfMember(const QString& firstName, const QString& lastName, int maxLength);
