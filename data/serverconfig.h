#pragma once

#include <optional>

#include <QString>

// Where a workstation finds a shared PostgreSQL server instead of tavoro.mdb. Chosen per
// workstation by the environment variable TAVORO_SERVER (connection words as libpq writes
// them: "host=hall-server port=5432 dbname=tavoro user=desk1 sslmode=verify-full") or, when
// that is unset, by the [server] group of the settings file tavoro/tavoro.ini in the user's
// configuration folder (keys host, port, database, user, sslmode). Nothing configured means
// the file. The password is never part of it: libpq reads it from the PostgreSQL password
// file (~/.pgpass, or the file PGPASSFILE names).
struct ServerConfig
{
    // How long a session waits for a row another desk holds before the action is given up,
    // and how long a desk's transaction may sit idle before the server ends it.
    static constexpr int kLockTimeoutMs = 3000;
    static constexpr int kIdleInTransactionMs = 30000;

    // A name, an address, or a folder holding the server's Unix socket; or a comma-separated
    // list of them, tried in turn as libpq does.
    QString host;
    int port = 5432;
    QString database;
    QString user;     // empty: the login name of the user running the program
    QString sslMode;  // libpq's sslmode; at least "require" for a host that is not local
    // Some host or address (given, or taken from the environment: PGHOST, PGHOSTADDR) is not
    // on this computer: the connection must use TLS, and is confirmed to after connecting.
    bool tlsRequired = false;

    // Connection words as in TAVORO_SERVER, read by libpq's own parser. Returns nothing and
    // sets problem when a word is unknown or malformed, a password is given, or the TLS mode
    // (given, or from PGSSLMODE) is too weak for a host that is not on this computer.
    static std::optional<ServerConfig> fromWords(const QString& words, QString* problem);
    // What this workstation is configured for: nothing (and problem empty) when no server is
    // configured, nothing with problem set when the configuration cannot be used.
    static std::optional<ServerConfig> configured(QString* problem);

    // The options for Qt's PostgreSQL driver beyond host, port, database and user.
    QString driverOptions() const;
    // "tavoro on hall-server" for messages.
    QString describe() const;
};
