/*
 * Turns passwords into argon2id hash texts with libsodium and checks typed passwords against them.
 * Hashing and checking both trim the password the same way and encode it as UTF-8, so a change to
 * either step must be made for both. The cost setting is shared by the whole process and is read
 * when a hash is made.
 */
#include "staff/passwords.h"

#include <algorithm>
#include <atomic>

#include <sodium.h>

namespace {

std::atomic<PasswordCost> g_cost{PasswordCost::Interactive};

bool sodiumReady()
{
    // The static runs sodium_init once, even with several threads. It returns 0 at first and 1
    // when already initialised, so only a negative result is a failure.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

} // namespace

void setPasswordHashCost(PasswordCost cost)
{
    g_cost = cost;
}

PasswordCost passwordHashCost()
{
    return g_cost;
}

QString trimmedPassword(const QString& password)
{
    qsizetype first = 0;
    qsizetype end = password.size();
    // Just the space character is removed; a tab stays part of the password. Text of spaces alone
    // becomes empty.
    while (first < end && password.at(first) == QLatin1Char(' '))
        ++first;
    while (end > first && password.at(end - 1) == QLatin1Char(' '))
        --end;
    return password.mid(first, end - first);
}

QString hashPassword(const QString& password)
{
    if (!sodiumReady())
        return QString();
    const bool minimal = g_cost == PasswordCost::Minimal;
    const unsigned long long opslimit = minimal ? crypto_pwhash_argon2id_OPSLIMIT_MIN
                                                : crypto_pwhash_argon2id_OPSLIMIT_INTERACTIVE;
    const size_t memlimit = minimal ? crypto_pwhash_argon2id_MEMLIMIT_MIN
                                    : crypto_pwhash_argon2id_MEMLIMIT_INTERACTIVE;

    QByteArray secret = trimmedPassword(password).toUtf8();
    char stored[crypto_pwhash_STRBYTES];
    const int result = crypto_pwhash_str_alg(stored, secret.constData(),
                                             static_cast<unsigned long long>(secret.size()),
                                             opslimit, memlimit, crypto_pwhash_ALG_ARGON2ID13);
    // Wiped before the result is looked at, so a failed hash clears the bytes too.
    sodium_memzero(secret.data(), static_cast<size_t>(secret.size()));
    if (result != 0)
        return QString();
    return QString::fromLatin1(stored);
}

bool verifyPassword(const QString& typed, const QString& stored)
{
    if (!sodiumReady())
        return false;
    const QByteArray hash = stored.toLatin1();
    // The stored text must fit the fixed buffer the library reads, terminator included.
    if (hash.isEmpty() || hash.size() >= static_cast<qsizetype>(crypto_pwhash_STRBYTES))
        return false;
    // Filled with zeros, so the copied text is followed by its terminator.
    char buffer[crypto_pwhash_STRBYTES] = {};
    std::copy(hash.cbegin(), hash.cend(), buffer);

    QByteArray secret = trimmedPassword(typed).toUtf8();
    // The cost is read from the stored text, not from the current setting.
    const bool ok = crypto_pwhash_str_verify(buffer, secret.constData(),
                                             static_cast<unsigned long long>(secret.size()))
                    == 0;
    sodium_memzero(secret.data(), static_cast<size_t>(secret.size()));
    return ok;
}
