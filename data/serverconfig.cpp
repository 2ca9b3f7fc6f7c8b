#include "data/serverconfig.h"

#include <QCoreApplication>

#include <libpq-fe.h>

#include <QHash>
#include <QSettings>
#include <QStringList>

namespace {

// Ordered from weakest to strongest: checked() compares positions in this list, so a new mode must
// go in at its proper rank. Letter case counts, so "Require" is refused.
const QStringList kTlsModes = {QStringLiteral("disable"), QStringLiteral("allow"),
                               QStringLiteral("prefer"), QStringLiteral("require"),
                               QStringLiteral("verify-ca"), QStringLiteral("verify-full")};

// The options libpq would take from the environment (PGHOST, PGHOSTADDR, PGSSLMODE, a
// service file named by PGSERVICE ...) for every word not given: key, and whether the value
// came from there rather than from libpq's own default.
struct Default
{
    QString value;
    bool fromEnvironment = false;
};
QHash<QString, Default> libpqDefaults()
{
    QHash<QString, Default> found;
    PQconninfoOption* options = PQconndefaults();
    for (const PQconninfoOption* o = options; o && o->keyword; ++o) {
        if (!o->val || !*o->val)
            continue;
        const QString value = QString::fromUtf8(o->val);
        const bool compiled = o->compiled && value == QString::fromUtf8(o->compiled);
        found.insert(QString::fromLatin1(o->keyword), {value, !compiled});
    }
    PQconninfoFree(options);
    return found;
}

// A host of a list as libpq reads it: a socket folder, or this computer's loopback, is on
// this computer; every other name or address may be across the network.
bool onThisComputer(const QString& host)
{
    return host.isEmpty() || host.startsWith(u'/') || host.startsWith(u'@')
           || host == u"localhost" || host == u"127.0.0.1" || host == u"::1";
}

// The first host or address of a comma-separated list that is not on this computer; empty
// when all are.
QString firstRemote(const QString& list)
{
    for (const QString& part : list.split(u','))
        if (!onThisComputer(part.trimmed()))
            return part.trimmed();
    return QString();
}

// Checks the whole configuration once its parts are read; fills in the defaults.
std::optional<ServerConfig> checked(ServerConfig c, QString* problem)
{
    if (c.database.isEmpty()) {
        *problem = QCoreApplication::translate("Database", "The server configuration names no database.");
        return std::nullopt;
    }
    if (c.port < 1 || c.port > 65535) {
        *problem = QCoreApplication::translate("Database", "The server port must be a number from 1 to 65535.");
        return std::nullopt;
    }
    if (!c.sslMode.isEmpty() && !kTlsModes.contains(c.sslMode)) {
        *problem = QCoreApplication::translate("Database", "The TLS mode \"%1\" is not one of %2.")
                       .arg(c.sslMode, kTlsModes.join(QStringLiteral(", ")));
        return std::nullopt;
    }
    // libpq connects to what the words name and, for what they leave out, to what the
    // environment names; an address (hostaddr) is used over TCP whatever the host says.
    const QHash<QString, Default> defaults = libpqDefaults();
    const QString hosts = c.host.isEmpty() ? defaults.value(QStringLiteral("host")).value : c.host;
    QString remote = firstRemote(hosts);
    if (remote.isEmpty())
        remote = firstRemote(defaults.value(QStringLiteral("hostaddr")).value);
    c.tlsRequired = !remote.isEmpty();
    if (c.tlsRequired) {
        // Sales and passwords' hashes cross the network: only an encrypted connection will do.
        const Default fromEnvironment = defaults.value(QStringLiteral("sslmode"));
        const QString source = c.sslMode.isEmpty() && fromEnvironment.fromEnvironment
                                   ? QStringLiteral(" (from PGSSLMODE or the service file)")
                                   : QString();
        if (c.sslMode.isEmpty() && fromEnvironment.fromEnvironment)
            c.sslMode = fromEnvironment.value;
        if (c.sslMode.isEmpty())
            c.sslMode = QStringLiteral("verify-full");
        if (kTlsModes.indexOf(c.sslMode) < kTlsModes.indexOf(QStringLiteral("require"))) {
            *problem = QCoreApplication::translate("Database", "The server %1 is not on this computer: its TLS mode must "
                                      "be require, verify-ca or verify-full, not %2%3.")
                           .arg(remote, c.sslMode, source);
            return std::nullopt;
        }
    }
    problem->clear();
    return c;
}

} // namespace

std::optional<ServerConfig> ServerConfig::fromWords(const QString& words, QString* problem)
{
    // libpq's own reading: quotes, escapes and lists as every PostgreSQL tool reads them.
    char* error = nullptr;
    PQconninfoOption* options = PQconninfoParse(words.toUtf8().constData(), &error);
    if (!options) {
        *problem = QCoreApplication::translate("Database", "The server words cannot be read (%1); write them as "
                                  "key=value, separated by blanks.")
                       .arg(error ? QString::fromUtf8(error).trimmed()
                                  : QStringLiteral("out of memory"));
        PQfreemem(error);
        return std::nullopt;
    }
    ServerConfig c;
    QString refused;
    for (const PQconninfoOption* o = options; o->keyword; ++o) {
        if (!o->val)
            continue;
        const QString key = QString::fromLatin1(o->keyword);
        const QString value = QString::fromUtf8(o->val);
        if (key == u"host") {
            c.host = value;
        } else if (key == u"port") {
            bool ok = false;
            c.port = value.toInt(&ok);
            if (!ok)
                c.port = 0;
        } else if (key == u"dbname") {
            c.database = value;
        } else if (key == u"user") {
            c.user = value;
        } else if (key == u"sslmode") {
            c.sslMode = value;
        } else if (key == u"password") {
            refused = QCoreApplication::translate("Database", "The server configuration must not hold a password: put "
                                     "it in the PostgreSQL password file (~/.pgpass).");
            break;
        } else if (refused.isEmpty()) {
            refused = QCoreApplication::translate("Database", "The server word \"%1\" is not known (known: host, port, "
                                     "dbname, user, sslmode).").arg(key);
        }
    }
    PQconninfoFree(options);
    if (!refused.isEmpty()) {
        *problem = refused;
        return std::nullopt;
    }
    return checked(c, problem);
}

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
        *problem = QCoreApplication::translate("Database", "The settings file %1 must not hold a password: put it in the "
                                  "PostgreSQL password file (~/.pgpass).").arg(file.fileName());
        return std::nullopt;
    }
    ServerConfig c;
    c.host = file.value(QStringLiteral("host")).toString().trimmed();
    c.database = file.value(QStringLiteral("database")).toString().trimmed();
    c.user = file.value(QStringLiteral("user")).toString().trimmed();
    c.sslMode = file.value(QStringLiteral("sslmode")).toString().trimmed();
    bool ok = true;
    if (file.contains(QStringLiteral("port")))
        c.port = file.value(QStringLiteral("port")).toString().trimmed().toInt(&ok);
    if (!ok)
        c.port = 0;
    return checked(c, problem);
}

QString ServerConfig::driverOptions() const
{
    // Every session of a desk gives up a row lock it cannot have within a few seconds, rather
    // than freezing the window behind another desk; a desk's own transaction idle for long is
    // ended by the server (a desk cut off mid-action lets go of its rows); and both ends probe
    // a quiet connection, so one to a desk that vanished is noticed within seconds.
    QStringList options{QStringLiteral("connect_timeout=5"),
                        QStringLiteral("application_name=tavoro"),
                        QStringLiteral("keepalives=1"),
                        QStringLiteral("keepalives_idle=10"),
                        QStringLiteral("keepalives_interval=5"),
                        QStringLiteral("keepalives_count=3"),
                        QStringLiteral("options='-c lock_timeout=%1 "
                                       "-c idle_in_transaction_session_timeout=%2 "
                                       "-c tcp_keepalives_idle=10 -c tcp_keepalives_interval=5 "
                                       "-c tcp_keepalives_count=3'")
                            .arg(kLockTimeoutMs)
                            .arg(kIdleInTransactionMs)};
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
