/*
 * Reads where the PostgreSQL server is and how to connect to it, from key=value words or from the
 * user's settings file. Both routes fill a ServerConfig and end in checked(), which refuses bad
 * values and sets the TLS default, so the rules are the same for both. A refused configuration
 * comes back as nullopt with the reason in problem. The remaining methods turn an accepted
 * configuration into driver options and a short description.
 */
#include "data/serverconfig.h"

#include <QRegularExpression>
#include <QSettings>
#include <QStringList>

namespace {

// Ordered from weakest to strongest: checked() compares positions in this list, so a new mode must
// go in at its proper rank. Letter case counts, so "Require" is refused.
const QStringList kTlsModes = {QStringLiteral("disable"), QStringLiteral("allow"),
                               QStringLiteral("prefer"), QStringLiteral("require"),
                               QStringLiteral("verify-ca"), QStringLiteral("verify-full")};

// Checks the whole configuration once its parts are read; fills in the defaults.
std::optional<ServerConfig> checked(ServerConfig c, QString* problem)
{
    if (c.database.isEmpty()) {
        *problem = QStringLiteral("The server configuration names no database.");
        return std::nullopt;
    }
    if (c.port < 1 || c.port > 65535) {
        *problem = QStringLiteral("The server port must be a number from 1 to 65535.");
        return std::nullopt;
    }
    if (!c.sslMode.isEmpty() && !kTlsModes.contains(c.sslMode)) {
        *problem = QStringLiteral("The TLS mode \"%1\" is not one of %2.")
                       .arg(c.sslMode, kTlsModes.join(QStringLiteral(", ")));
        return std::nullopt;
    }
    if (!c.isLocalHost()) {
        // Sales and passwords' hashes cross the network: only an encrypted connection will do.
        if (c.sslMode.isEmpty())
            c.sslMode = QStringLiteral("verify-full");
        // With require at position 3, prefer (2) is refused for a remote host, since it may fall
        // back to an unencrypted connection.
        if (kTlsModes.indexOf(c.sslMode) < kTlsModes.indexOf(QStringLiteral("require"))) {
            *problem = QStringLiteral("The server %1 is not on this computer: its TLS mode must "
                                      "be require, verify-ca or verify-full, not %2.")
                           .arg(c.host, c.sslMode);
            return std::nullopt;
        }
    }
    problem->clear();
    return c;
}

} // namespace

// Stops at the first bad word. When a key is given twice the later value holds, and the order of
// the words is otherwise free.
std::optional<ServerConfig> ServerConfig::fromWords(const QString& words, QString* problem)
{
    ServerConfig c;
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    for (const QString& word : words.split(blanks, Qt::SkipEmptyParts)) {
        // Only the first equals sign divides the word, so a value may contain more of them. Keys
        // are lowered, values kept as typed.
        const qsizetype eq = word.indexOf(u'=');
        const QString key = eq < 0 ? word : word.left(eq).toLower();
        const QString value = eq < 0 ? QString() : word.mid(eq + 1);
        if (eq <= 0 || value.isEmpty()) {
            *problem = QStringLiteral("The server word \"%1\" is not of the form key=value.")
                           .arg(word);
            return std::nullopt;
        }
        if (key == u"host") {
            c.host = value;
        } else if (key == u"port") {
            bool ok = false;
            c.port = value.toInt(&ok);
            // Text that is no number becomes port 0, which checked() refuses with its message
            // about the range.
            if (!ok)
                c.port = 0;
        } else if (key == u"dbname" || key == u"database") {
            c.database = value;
        } else if (key == u"user") {
            c.user = value;
        } else if (key == u"sslmode") {
            c.sslMode = value;
        } else if (key == u"password") {
            *problem = QStringLiteral("The server configuration must not hold a password: put "
                                      "it in the PostgreSQL password file (~/.pgpass).");
            return std::nullopt;
        } else {
            *problem = QStringLiteral("The server word \"%1\" is not known (known: host, port, "
                                      "dbname, user, sslmode).").arg(key);
            return std::nullopt;
        }
    }
    return checked(c, problem);
}

// The environment variable wins outright: when it holds any words, the settings file is not read,
// even if those words are refused. A nullopt with problem empty means no server is configured;
// with problem set, that a configuration exists but cannot be used. Callers must tell the two
// apart.
std::optional<ServerConfig> ServerConfig::configured(QString* problem)
{
    problem->clear();
    const QString words = qEnvironmentVariable("TAVORO_SERVER").trimmed();
    if (!words.isEmpty())
        return fromWords(words, problem);

    QSettings file(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("tavoro"),
                   QStringLiteral("tavoro"));
    file.beginGroup(QStringLiteral("server"));
    if (file.childKeys().isEmpty())
        return std::nullopt;
    if (file.contains(QStringLiteral("password"))) {
        *problem = QStringLiteral("The settings file %1 must not hold a password: put it in the "
                                  "PostgreSQL password file (~/.pgpass).").arg(file.fileName());
        return std::nullopt;
    }
    ServerConfig c;
    c.host = file.value(QStringLiteral("host")).toString().trimmed();
    c.database = file.value(QStringLiteral("database")).toString().trimmed();
    c.user = file.value(QStringLiteral("user")).toString().trimmed();
    c.sslMode = file.value(QStringLiteral("sslmode")).toString().trimmed();
    // Starts true so that a file without a port keeps the one ServerConfig begins with.
    bool ok = true;
    if (file.contains(QStringLiteral("port")))
        c.port = file.value(QStringLiteral("port")).toString().trimmed().toInt(&ok);
    if (!ok)
        c.port = 0;
    return checked(c, problem);
}

bool ServerConfig::isLocalHost() const
{
    // No host, or a socket folder, means a Unix socket on this computer.
    return host.isEmpty() || host.startsWith(u'/') || host == u"localhost"
           || host == u"127.0.0.1" || host == u"::1";
}

// Joined with semicolons, the form Qt's PostgreSQL driver takes for connect options. Host, port,
// database and user are not among them. An empty mode, possible for a local server, is left out,
// and the client library then chooses.
QString ServerConfig::driverOptions() const
{
    QStringList options{QStringLiteral("connect_timeout=5"),
                        QStringLiteral("application_name=tavoro")};
    if (!sslMode.isEmpty())
        options << QStringLiteral("sslmode=") + sslMode;
    return options.join(u';');
}

// For a database shop without a host this gives "shop on this computer"; a socket folder is shown
// as its path. Both values go into one arg() call, so a %2 within the database name is not
// replaced.
QString ServerConfig::describe() const
{
    return QStringLiteral("%1 on %2").arg(database, host.isEmpty() ? QStringLiteral("this computer")
                                                                   : host);
}
