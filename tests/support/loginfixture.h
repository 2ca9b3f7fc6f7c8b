#pragma once

#include <initializer_list>

#include <QString>

class Database;

// An employee who can log in: a personal row with the password hashed (at the cheapest
// cost, which this switches on for the whole test run) and, unless withRightsRow is false,
// a rights row holding the rights listed by ordinal.
void fixtureLoginEmployee(Database& db, const QString& empid, const QString& password,
                          std::initializer_list<int> rights, bool withRightsRow = true);

class QWidget;

// What a BoxAnswerer does to log in on the login dialog that comes up: types the ID, moves
// on, types the password and presses Enter.
void logInOn(QWidget* loginDialog, const QString& empid, const QString& password);
