/*
 * Turns announced floor changes into relay requests and stores what the controllers answer.
 * Announced table numbers collect in m_waitingTables until the tick gate runs followWaiting, which
 * compares the stored lights with the floor and sends requests to the switchboard. Answers come
 * back through onAnswered and storeAnswers, where a controller that fails gets a retry timer with
 * a growing pause. Table number 0 stands for every table and is the one that also reads the setup
 * again, so m_driven stays empty until the first such pass.
 */
#include "lights/lightkeeper.h"

#include <QTimer>

#include "core/services.h"
#include "data/clock.h"
#include "data/database.h"
#include "data/dberror.h"
#include "devices/lightswitchboard.h"
#include "lights/lightstate.h"
#include "ui/tickgate.h"

LightKeeper::LightKeeper(Services& services, QObject* parent)
    : QObject(parent), m_services(services)
{
    m_board = new LightSwitchboard(this);
    connect(m_board, &LightSwitchboard::answered, this, &LightKeeper::onAnswered);
    connect(&services.changes, &TableChanges::tablesChanged, this, &LightKeeper::follow);
    m_minute = new QTimer(this);
    m_minute->setInterval(60000);
    connect(m_minute, &QTimer::timeout, this, &LightKeeper::checkNow);
    m_grace = new QTimer(this);
    m_grace->setSingleShot(true);
    connect(m_grace, &QTimer::timeout, this, [this] { follow(0); });
}

LightKeeper::~LightKeeper() = default;

void LightKeeper::start()
{
    m_minute->start();
    checkNow();
}

// The flag stays set until followWaiting takes it, so a pass delayed by the gate or by the file's
// check still resends everything.
void LightKeeper::checkNow()
{
    m_resendAll = true;
    follow(0);
}

void LightKeeper::readSetup()
{
    m_setup = readLightsSetup(m_services.db);
    const QString desk = m_services.db.workstation();
    QList<LightControllerSetup> driven;
    m_driven.clear();
    // A blank workstation matches every desk. Otherwise the names are compared trimmed and without
    // regard to case, so desk "Bar" drives a row that says "BAR ".
    for (const LightControllerRow& c : m_setup.controllers) {
        if (c.workstation.trimmed().isEmpty()
            || c.workstation.trimmed().compare(desk, Qt::CaseInsensitive) == 0) {
            driven << c.setup;
            m_driven.insert(c.setup.controllerNo);
        }
    }
    // A controller removed or given to another desk must lose its timer and pause, or this desk
    // would go on retrying a relay it no longer drives.
    for (auto it = m_retries.begin(); it != m_retries.end();) {
        if (!m_driven.contains(it.key())) {
            if (it.value())
                it.value()->deleteLater();
            m_retryPauseMs.remove(it.key());
            it = m_retries.erase(it);
        } else {
            ++it;
        }
    }
    m_board->configure(driven);
}

void LightKeeper::follow(int tableNo)
{
    m_waitingTables.insert(tableNo);
    // Announcements are followed once the action that made them is over: never inside its
    // transaction, never while a box is open.
    m_services.ticks.run(this, [this] { followWaiting(); });
}

void LightKeeper::followWaiting()
{
    if (m_services.db.checkPending()) {
        // Nothing writes before the file's check at start-up has passed.
        QTimer::singleShot(500, this, [this] { follow(0); });
        // Returns before the waiting tables are taken, so they and the resend flag survive until
        // the pass half a second later.
        return;
    }
    const QSet<int> tables = std::exchange(m_waitingTables, {});
    const bool resendAll = std::exchange(m_resendAll, false);
    QList<TableLightState> followed;
    try {
        // Every table: the setup may have changed (the settings screen announces every table).
        if (tables.contains(0))
            readSetup();
        if (m_driven.isEmpty())
            return;
        // Read before followFloor, because its result is compared with these states to tell a new
        // wish from one already known.
        const QList<TableLightState> before = readTableLights(m_services.db);
        QHash<int, TableLightState> old;
        for (const TableLightState& s : before)
            old.insert(s.tableNo, s);
        const QDateTime now = m_services.clock.now();
        if (tables.contains(0)) {
            followed = followFloor(m_services.db, now, m_setup.rules, m_driven);
        } else {
            for (const int t : tables)
                followed << followFloor(m_services.db, now, m_setup.rules, m_driven, t);
        }
        bool changed = false;
        for (const TableLightState& s : std::as_const(followed)) {
            const TableLightState& was = old.value(s.tableNo);
            const bool newWish = s.wanted != was.wanted;
            changed = changed || newWish || s.occupied != was.occupied;
            const QTimer* retry = m_retries.value(s.controllerNo);
            // While an 8 second pause runs, a marked light is not sent again, yet a table whose
            // wish changes in that time is sent immediately.
            const bool waitingRetry = retry && retry->isActive();
            // A new wish goes out at once; the minute's resending leaves a controller that
            // does not answer to its own pause.
            if (newWish || (!waitingRetry && (resendAll || s.marked())))
                m_board->request(s.controllerNo, s.channel, s.wanted);
        }
        armGrace(followed);
        if (changed) {
            emit lightsChanged();
            tellOtherDesks();
        }
    } catch (const DbError&) {
        // The file or the server refused a read or a write: the lights are compared again at
        // the next announcement or minute, and no operator waits for them.
    }
}

void LightKeeper::armGrace(const QList<TableLightState>& lights)
{
    QDateTime next;
    for (const TableLightState& s : lights)
        if (s.offAt.isValid() && (!next.isValid() || s.offAt < next))
            next = s.offAt;
    if (!next.isValid())
        return;
    // A time already past gives 0, which fires as soon as the event loop runs. One 5 minutes off
    // is cut to 60000 ms, and the full pass then started arms the timer anew.
    const qint64 ms = std::max<qint64>(0, m_services.clock.now().msecsTo(next));
    m_grace->start(int(std::min<qint64>(ms, 60000)));
}

void LightKeeper::onAnswered(int controllerNo, int channel, bool on, bool ok, const QString& text)
{
    m_answers << Answer{controllerNo, channel, on, ok, text};
    m_services.ticks.run(&m_answerKey, [this] { storeAnswers(); });
}

void LightKeeper::storeAnswers()
{
    const QList<Answer> answers = std::exchange(m_answers, {});
    bool changed = false;
    try {
        const QDateTime now = m_services.clock.now();
        QHash<int, Answer> lastOf; // each controller's last word says whether it answers
        QSet<int> refused;
        for (const Answer& a : answers) {
            changed |= recordLightAnswer(m_services.db, now, a.controllerNo, a.channel, a.on,
                                         a.ok, a.text);
            // Later answers overwrite earlier ones: with channel 3 refused and then channel 4
            // accepted, the controller counts as answering, and refused remembers that something
            // on it needs another try.
            lastOf.insert(a.controllerNo, a);
            if (!a.ok)
                refused.insert(a.controllerNo);
        }
        for (const Answer& a : std::as_const(lastOf)) {
            // An answer may arrive after readSetup dropped its controller; going on would create a
            // new retry timer for it.
            if (!m_driven.contains(a.controllerNo))
                continue;
            const bool news =
                markControllerReachable(m_services.db, now, a.controllerNo, a.ok, a.text);
            changed |= news;
            if (a.ok) {
                m_retryPauseMs.remove(a.controllerNo);
                if (QTimer* timer = m_retries.value(a.controllerNo))
                    timer->stop();
                // Answering again: what it refused meanwhile is switched now, not at the minute.
                if (news || refused.contains(a.controllerNo))
                    QMetaObject::invokeMethod(
                        this, [this, no = a.controllerNo] { retry(no); }, Qt::QueuedConnection);
                continue;
            }
            QTimer*& timer = m_retries[a.controllerNo];
            if (!timer) {
                timer = new QTimer(this);
                timer->setSingleShot(true);
                connect(timer, &QTimer::timeout, this, [this, no = a.controllerNo] { retry(no); });
            }
            // Several failures within one pause count once. The pauses run 1000, 2000, 4000, 8000,
            // 16000, 32000 and then 60000, because 64000 is capped.
            if (!timer->isActive()) {
                int& pause = m_retryPauseMs[a.controllerNo];
                pause = pause == 0 ? 1000 : std::min(pause * 2, kMaxRetryPauseMs);
                timer->start(pause);
            }
        }
    } catch (const DbError&) {
        // Answers not stored are asked again at the minute's comparison.
    }
    if (changed) {
        emit lightsChanged();
        tellOtherDesks();
    }
}

// Works from the stored states, not from the requests that failed, so a wish changed during the
// pause goes out in its present form. If the read fails, the minute's comparison takes over.
void LightKeeper::retry(int controllerNo)
{
    try {
        for (const TableLightState& s : readTableLights(m_services.db))
            if (s.controllerNo == controllerNo && s.marked())
                m_board->request(s.controllerNo, s.channel, s.wanted);
    } catch (const DbError&) {
    }
}

void LightKeeper::tellOtherDesks()
{
    if (m_services.db.engine() != Database::Engine::Server)
        return;
    try {
        m_services.db.notifyOthers(QStringLiteral("lights"));
    } catch (const DbError&) {
        // The others read the lights again at their next minute.
    }
}
