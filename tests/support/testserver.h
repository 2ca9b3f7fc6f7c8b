#pragma once

#include <optional>

#include <QString>

#include "data/serverconfig.h"

// The PostgreSQL server of the test run: TAVORO_TEST_SERVER holds its connection words
// without a database (build.sh test starts a throw-away cluster and sets it). Unset on a
// developer's machine that has none: the tests that need a server skip then.
std::optional<ServerConfig> testServer();

// Set by the second run of the suites (TAVORO_TEST_ENGINE=server): every TestDatabase is
// then a fresh database on the test server instead of a file.
bool testsRunOnServer();

// Skips the current test when there is no test server.
#define REQUIRE_TEST_SERVER()                                                                \
    do {                                                                                     \
        if (!testServer())                                                                   \
            GTEST_SKIP() << "TAVORO_TEST_SERVER is not set: no PostgreSQL server to test on"; \
    } while (false)

// A new, empty database on the test server with the collation Tavoro needs (or another,
// for the tests that check it is refused), dropped again with the object.
class ScratchServerDatabase
{
public:
    explicit ScratchServerDatabase(const QString& collation = QStringLiteral("C"));
    ~ScratchServerDatabase();
    ScratchServerDatabase(const ScratchServerDatabase&) = delete;
    ScratchServerDatabase& operator=(const ScratchServerDatabase&) = delete;

    const ServerConfig& config() const { return m_config; }
    // Runs one statement on a connection of its own, outside the program's Database.
    void exec(const QString& sql) const;
    // The same on another database of the test server ("postgres" for the cluster's own).
    static void execOn(const QString& database, const QString& sql);

private:
    ServerConfig m_config;
};
