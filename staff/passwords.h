#pragma once

#include <QString>

// Employee passwords are kept only as salted one-way hashes: argon2id with a random salt of
// its own per hash, stored with its parameters in one text ("$argon2id$v=19$m=...").
// A password is always taken with the spaces before and after it removed; letter case counts.

enum class PasswordCost {
    Interactive, // the program's cost
    Minimal      // the smallest the algorithm allows; for tests only
};

// Process-wide; hashes made at either cost verify at either cost.
void setPasswordHashCost(PasswordCost cost);
PasswordCost passwordHashCost();

// The stored form of the password; empty when hashing failed (out of memory).
QString hashPassword(const QString& password);

// Whether the typed password matches the stored hash, in constant time. A stored text that
// is not a hash of ours (empty, damaged, plain text) never matches.
bool verifyPassword(const QString& typed, const QString& stored);

// The password as it is used: spaces before and after removed.
QString trimmedPassword(const QString& password);

// The longest password (trimmed) that can be set. Where one is set, a longer text is refused
// with a message, never cut: the login takes the whole text.
constexpr int kMostPasswordLength = 10;
