/*
 * Reads, checks and stores the lights setup as a whole: controllers, the light of each table and
 * the rules. lightsSetupProblem names the first thing wrong or returns an empty string;
 * storeLightsSetup does not call it, so a caller has to check first. Storing compares the given
 * setup with the stored one, rewrites all controllers but only those table lights that differ, and
 * lists the changes in one audit entry. Rows of tblTableLight with a negative table number belong
 * to removed tables.
 */
#include "lights/lightsetup.h"

#include <algorithm>

#include <QCoreApplication>
#include <QSet>
#include <QSqlQuery>
#include <QUrl>

#include "data/audit.h"
#include "data/database.h"
#include "data/transaction.h"
#include "data/typedtext.h"

namespace {

// This file's texts in the operator's language.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(LightsSetup)
};

QString describe(const LightControllerRow& c)
{
    const LightControllerSetup& s = c.setup;
    return QStringLiteral("%1 %2 %3:%4 unit %5 baud %6 timeout %7 ms desk '%8'")
        .arg(s.controllerNo)
        .arg(lightKindWord(s.kind), s.address)
        .arg(s.port)
        .arg(s.unitId)
        .arg(s.baudRate)
        .arg(s.timeoutMs)
        .arg(c.workstation);
}

} // namespace

// These words are what the kind column holds, so each must be one that lightKindFromWord reads
// back as the same kind.
QString lightKindWord(LightControllerSetup::Kind kind)
{
    switch (kind) {
    case LightControllerSetup::Kind::ModbusTcp:
        return QStringLiteral("modbus-tcp");
    case LightControllerSetup::Kind::ModbusRtu:
        return QStringLiteral("modbus-rtu");
    case LightControllerSetup::Kind::RelayBoard:
        return QStringLiteral("relay-board");
    case LightControllerSetup::Kind::Http:
        return QStringLiteral("http");
    }
    return QStringLiteral("modbus-tcp");
}

// Case is ignored, and a word not known here counts as Modbus TCP instead of failing. The next
// store that changes anything then writes that kind back, since it rewrites all controllers.
LightControllerSetup::Kind lightKindFromWord(const QString& word)
{
    const QString w = word.toLower();
    if (w == u"modbus-rtu")
        return LightControllerSetup::Kind::ModbusRtu;
    if (w == u"relay-board")
        return LightControllerSetup::Kind::RelayBoard;
    if (w == u"http")
        return LightControllerSetup::Kind::Http;
    return LightControllerSetup::Kind::ModbusTcp;
}

LightRules readLightRules(Database& db)
{
    LightRules rules;
    QSqlQuery q = db.read(QStringLiteral("SELECT offWhilePaused, graceSeconds FROM "
                                         "tblLightSettings WHERE settingsNo = 1"));
    // Without the row the defaults of LightRules stand; any number but 0 counts as yes.
    if (q.next()) {
        rules.offWhilePaused = q.value(0).toInt() != 0;
        rules.graceSeconds = q.value(1).toInt();
    }
    return rules;
}

LightsSetup readLightsSetup(Database& db)
{
    LightsSetup setup;
    QSqlQuery q = db.read(QStringLiteral(
        "SELECT controllerNo, kind, address, port, unitID, baudRate, timeoutMs, workstation "
        "FROM tblLightController ORDER BY controllerNo"));
    while (q.next()) {
        LightControllerRow c;
        c.setup.controllerNo = q.value(0).toInt();
        c.setup.kind = lightKindFromWord(q.value(1).toString());
        c.setup.address = q.value(2).toString();
        c.setup.port = q.value(3).toInt();
        c.setup.unitId = q.value(4).toInt();
        c.setup.baudRate = q.value(5).toInt();
        c.setup.timeoutMs = q.value(6).toInt();
        c.workstation = q.value(7).toString();
        setup.controllers << c;
    }
    q.finish();
    // Negative numbers are left out, so a removed table's light neither shows up in the setup nor
    // makes it differ from what a caller hands in.
    QSqlQuery t = db.read(QStringLiteral(
        "SELECT tableNo, controllerNo, channel FROM tblTableLight WHERE tableNo > 0 "
        "ORDER BY tableNo"));
    while (t.next())
        setup.tables << TableLightRow{t.value(0).toInt(), t.value(1).toInt(), t.value(2).toInt()};
    t.finish();
    setup.rules = readLightRules(db);
    return setup;
}

// Controllers are checked before tables because the table checks need each controller's kind. The
// first problem ends the check, so a later one shows only once the earlier is mended.
QString lightsSetupProblem(const LightsSetup& setup)
{
    QSet<int> numbers;
    QHash<int, LightControllerSetup::Kind> kinds;
    for (const LightControllerRow& c : setup.controllers) {
        const LightControllerSetup& s = c.setup;
        if (s.controllerNo < 1 || s.controllerNo > 999)
            return Texts::tr("A controller's number must be 1 to 999.");
        if (numbers.contains(s.controllerNo))
            return Texts::tr("Controller %1 is set up twice.").arg(s.controllerNo);
        numbers.insert(s.controllerNo);
        kinds.insert(s.controllerNo, s.kind);
        if (s.address.trimmed().isEmpty())
            return Texts::tr("Controller %1 needs an address.").arg(s.controllerNo);
        if (s.kind == LightControllerSetup::Kind::Http) {
            const QUrl url(s.address.trimmed(), QUrl::StrictMode);
            if (!url.isValid() || (url.scheme() != u"http" && url.scheme() != u"https")
                || url.host().isEmpty())
                return Texts::tr("Controller %1's address must be an http:// URL.")
                    .arg(s.controllerNo);
            if (!s.address.contains(QLatin1String("{channel}"))
                || !s.address.contains(QLatin1String("{state}")))
                return Texts::tr("Controller %1's URL must hold {channel} and {state}.")
                    .arg(s.controllerNo);
        }
        // Port, unit ID, baud rate and timeout are checked for every kind alike: a Modbus TCP
        // controller too needs a baud rate from 50 up.
        if (s.port < 1 || s.port > 65535)
            return Texts::tr("Controller %1's port must be 1 to 65535.").arg(s.controllerNo);
        if (s.unitId < 0 || s.unitId > 247)
            return Texts::tr("Controller %1's unit ID must be 0 to 247.").arg(s.controllerNo);
        if (s.baudRate < 50 || s.baudRate > 4000000)
            return Texts::tr("Controller %1's baud rate must be 50 to 4000000.")
                .arg(s.controllerNo);
        if (s.timeoutMs < 100 || s.timeoutMs > 60000)
            return Texts::tr("Controller %1's timeout must be 100 to 60000 ms.")
                .arg(s.controllerNo);
    }
    QSet<int> tables;
    QSet<QPair<int, int>> channels;
    for (const TableLightRow& t : setup.tables) {
        if (tables.contains(t.tableNo))
            return Texts::tr("Table %1 is given two lights.").arg(t.tableNo);
        tables.insert(t.tableNo);
        // Has to precede the kind lookup below, which for an unknown controller would return a
        // default kind and could apply the wrong channel range.
        if (!kinds.contains(t.controllerNo))
            return Texts::tr("Table %1's controller %2 is not set up.")
                .arg(t.tableNo)
                .arg(t.controllerNo);
        // Relay boards count from 1, the other kinds from 0: channel 0 or 300 passes on Modbus TCP
        // and is refused on a relay board.
        const bool board = kinds.value(t.controllerNo) == LightControllerSetup::Kind::RelayBoard;
        if (board ? (t.channel < 1 || t.channel > 255) : (t.channel < 0 || t.channel > 65535))
            return board ? Texts::tr("Table %1's channel must be 1 to 255 on a relay board.")
                               .arg(t.tableNo)
                         : Texts::tr("Table %1's channel must be 0 to 65535.").arg(t.tableNo);
        // The pair is what must be unique: channel 3 may be used on controllers 1 and 2, but not
        // twice on controller 1.
        if (channels.contains({t.controllerNo, t.channel}))
            return Texts::tr("Controller %1 channel %2 is given to two tables.")
                .arg(t.controllerNo)
                .arg(t.channel);
        channels.insert({t.controllerNo, t.channel});
    }
    if (setup.rules.graceSeconds < 0 || setup.rules.graceSeconds > 3600)
        return Texts::tr("The seconds a light stays on must be 0 to 3600.");
    return QString();
}

void storeLightsSetup(Database& db, const AuditStamp& stamp, const LightsSetup& setup)
{
    // Opened before the read, so that the comparison and the writes based on it belong to one
    // transaction.
    Transaction tx(db);
    const LightsSetup before = readLightsSetup(db);
    if (before == setup) {
        tx.commit();
        return;
    }
    QStringList changes;
    // A controller is compared as a whole row, so a port changed from 502 to 503 is listed twice:
    // removed with 502, then set with 503.
    for (const LightControllerRow& c : before.controllers)
        if (!setup.controllers.contains(c))
            changes << QStringLiteral("controller removed: %1").arg(describe(c));
    for (const LightControllerRow& c : setup.controllers)
        if (!before.controllers.contains(c))
            changes << QStringLiteral("controller: %1").arg(describe(c));
    db.write(QStringLiteral("DELETE FROM tblLightController"));
    for (const LightControllerRow& c : setup.controllers) {
        const LightControllerSetup& s = c.setup;
        db.write(QStringLiteral("INSERT INTO tblLightController (controllerNo, kind, address, "
                                "port, unitID, baudRate, timeoutMs, workstation) "
                                "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                 {s.controllerNo, lightKindWord(s.kind), columnText(s.address.trimmed()), s.port,
                  s.unitId, s.baudRate, s.timeoutMs, columnText(c.workstation.trimmed())});
    }
    // All outdated rows go before any new one is added. If tables 5 and 6 swap channels 1 and 2,
    // both rows are deleted here and inserted below, so no channel is held by two of them in
    // between.
    for (const TableLightRow& t : before.tables) {
        if (setup.tables.contains(t))
            continue;
        db.write(QStringLiteral("DELETE FROM tblTableLight WHERE tableNo = ?"), {t.tableNo});
        changes << QStringLiteral("table %1 light off controller %2 channel %3")
                       .arg(t.tableNo)
                       .arg(t.controllerNo)
                       .arg(t.channel);
    }
    // A removed table's light still waiting to be confirmed off gives way to a table given
    // its channel, and goes with its controller.
    QSqlQuery parked = db.read(QStringLiteral("SELECT tableNo, controllerNo, channel FROM "
                                              "tblTableLight WHERE tableNo < 0"));
    // Collected first and deleted after parked.finish(), so no row is deleted from the table while
    // its result is still being read.
    QList<TableLightRow> gone;
    while (parked.next()) {
        const TableLightRow p{parked.value(0).toInt(), parked.value(1).toInt(),
                              parked.value(2).toInt()};
        // A waiting light on controller 2 channel 4 goes when controller 2 is missing from the new
        // setup or when a table there uses controller 2 channel 4; otherwise it stays to be
        // confirmed.
        const bool controllerKept = std::any_of(
            setup.controllers.cbegin(), setup.controllers.cend(),
            [&](const LightControllerRow& c) { return c.setup.controllerNo == p.controllerNo; });
        const bool channelTaken =
            std::any_of(setup.tables.cbegin(), setup.tables.cend(), [&](const TableLightRow& t) {
                return t.controllerNo == p.controllerNo && t.channel == p.channel;
            });
        if (!controllerKept || channelTaken)
            gone << p;
    }
    parked.finish();
    for (const TableLightRow& p : std::as_const(gone))
        db.write(QStringLiteral("DELETE FROM tblTableLight WHERE tableNo = ?"), {p.tableNo});
    for (const TableLightRow& t : setup.tables) {
        // An unchanged row was not deleted above; inserting it again would give its table a second
        // row.
        if (before.tables.contains(t))
            continue;
        db.write(QStringLiteral("INSERT INTO tblTableLight (tableNo, controllerNo, channel) "
                                "VALUES (?, ?, ?)"),
                 {t.tableNo, t.controllerNo, t.channel});
        changes << QStringLiteral("table %1 light on controller %2 channel %3")
                       .arg(t.tableNo)
                       .arg(t.controllerNo)
                       .arg(t.channel);
    }
    // Replacing instead of updating also works when no row exists yet. A missing row and default
    // rules count as equal, so in that case none is written.
    if (before.rules != setup.rules) {
        db.write(QStringLiteral("DELETE FROM tblLightSettings"));
        db.write(QStringLiteral("INSERT INTO tblLightSettings (settingsNo, offWhilePaused, "
                                "graceSeconds) VALUES (1, ?, ?)"),
                 {setup.rules.offWhilePaused ? 1 : 0, setup.rules.graceSeconds});
        changes << QStringLiteral("lights off while paused %1 -> %2; seconds on after the "
                                  "last sale %3 -> %4")
                       .arg(before.rules.offWhilePaused ? "yes" : "no",
                            setup.rules.offWhilePaused ? "yes" : "no")
                       .arg(before.rules.graceSeconds)
                       .arg(setup.rules.graceSeconds);
    }
    // Written before the commit, so the entry belongs to the same transaction as the changes it
    // lists.
    appendAudit(db, stamp, AuditAction::settingsChanged,
                QStringLiteral("Lights: ") + changes.join(QStringLiteral("; ")));
    tx.commit();
}
