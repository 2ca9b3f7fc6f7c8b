/*
 * Checks hashPassword and verifyPassword from the outside: the form a password is stored in, which
 * typed texts match it afterwards, and which stored texts match nothing. The tests share one
 * setting, the hash cost, which the fixture puts to Minimal before and after each test so that
 * none depends on the one before it.
 */
#include <gtest/gtest.h>

#include "staff/passwords.h"

namespace {

class Passwords : public ::testing::Test
{
protected:
    void SetUp() override { setPasswordHashCost(PasswordCost::Minimal); }
    // EitherCostVerifiesAtTheOther ends with the cost at Interactive, so it has to be put back
    // here.
    void TearDown() override { setPasswordHashCost(PasswordCost::Minimal); }
};

TEST_F(Passwords, StoredFormIsArgon2idAndVerifies)
{
    const QString stored = hashPassword(QStringLiteral("cue8ball"));
    EXPECT_TRUE(stored.startsWith(QStringLiteral("$argon2id$")));
    EXPECT_FALSE(stored.contains(QStringLiteral("cue8ball")));
    EXPECT_TRUE(verifyPassword(QStringLiteral("cue8ball"), stored));
}

TEST_F(Passwords, TypedPasswordsAgainstOneStored)
{
    // Blanks around the password are expected to be dropped on both sides, while letter case, an
    // inner blank and a trailing tab still count.
    const QString stored = hashPassword(QStringLiteral("  Cue8Ball "));
    struct Typed
    {
        const char* text;
        bool accepted;
    };
    const Typed cases[] = {
        {"Cue8Ball", true},    {"   Cue8Ball", true}, {"Cue8Ball  ", true},
        {"cue8ball", false},   {"CUE8BALL", false},  {"Cue8 Ball", false},
        {"Cue8Bal", false},    {"", false},          {"Cue8Ball\t", false},
    };
    for (const Typed& c : cases)
        EXPECT_EQ(verifyPassword(QString::fromUtf8(c.text), stored), c.accepted) << c.text;
}

TEST_F(Passwords, EverySaltIsNew)
{
    const QString first = hashPassword(QStringLiteral("rack"));
    const QString second = hashPassword(QStringLiteral("rack"));
    EXPECT_NE(first, second);
    EXPECT_TRUE(verifyPassword(QStringLiteral("rack"), first));
    EXPECT_TRUE(verifyPassword(QStringLiteral("rack"), second));
}

TEST_F(Passwords, StoredTextThatIsNoHashNeverMatches)
{
    const QString stored = hashPassword(QStringLiteral("rack"));
    // Keeps the length and all but the last three characters, so the text still begins like a real
    // hash.
    const QString damaged = stored.left(stored.size() - 3) + QStringLiteral("AAA");
    const QString notHashes[] = {QString(), QStringLiteral("rack"), damaged,
                                 QString(300, QLatin1Char('$')),
                                 QStringLiteral("$argon2id$v=19$m=8,t=1,p=1$$")};
    for (const QString& bad : notHashes) {
        EXPECT_FALSE(verifyPassword(QStringLiteral("rack"), bad)) << bad.toStdString();
        EXPECT_FALSE(verifyPassword(QString(), bad)) << bad.toStdString();
    }
}

TEST_F(Passwords, EitherCostVerifiesAtTheOther)
{
    // Verifying must not depend on the cost in force at that moment, or a change of the setting
    // would lock out passwords stored earlier.
    setPasswordHashCost(PasswordCost::Interactive);
    const QString strong = hashPassword(QStringLiteral("break"));
    setPasswordHashCost(PasswordCost::Minimal);
    const QString cheap = hashPassword(QStringLiteral("break"));
    EXPECT_NE(strong, cheap);
    EXPECT_TRUE(verifyPassword(QStringLiteral("break"), strong));
    setPasswordHashCost(PasswordCost::Interactive);
    EXPECT_TRUE(verifyPassword(QStringLiteral("break"), cheap));
}

} // namespace
