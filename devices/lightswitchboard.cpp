/*
 * Switches lights through several relay controllers on one background thread. LightSwitchboard
 * passes its calls to LightSwitchboardWorker, which keeps a Line for each controller number: its
 * setup, its driver and the requests waiting for it. request queues, next starts one request when
 * the line is idle, and the driver's answer comes back through done, which reports it and calls
 * next again. A slow controller thus holds up its own requests while other lines have theirs. The
 * worker's signals are passed on by the switchboard's own.
 */
#include "devices/lightswitchboard.h"

#include <map>

#include "devices/httprelay.h"
#include "devices/modbusrelay.h"
#include "devices/relayboard.h"

std::unique_ptr<LightController> makeLightController(const LightControllerSetup& setup)
{
    switch (setup.kind) {
    case LightControllerSetup::Kind::ModbusTcp:
    // Both Modbus kinds share a driver, which gets the whole setup, kind included.
    case LightControllerSetup::Kind::ModbusRtu:
        return std::make_unique<ModbusRelay>(setup);
    case LightControllerSetup::Kind::RelayBoard:
        return std::make_unique<RelayBoard>(setup);
    case LightControllerSetup::Kind::Http:
        return std::make_unique<HttpRelay>(setup);
    }
    return nullptr;
}

// Lives on the switchboard's thread: the drivers and what waits for each.
class LightSwitchboardWorker : public QObject
{
    Q_OBJECT
public:
    struct Request
    {
        int channel = 0;
        bool on = false;
        // Chooses the signal for the answer: tested when true, answered when false.
        bool test = false;
    };

    // Replaces the set of controllers. A line whose setup is unchanged moves over whole, with its
    // driver, its waiting requests and the one in progress; a changed or new setup starts with an
    // empty line. Controller numbers are the keys, so each should occur once in the list.
    void configure(const QList<LightControllerSetup>& controllers)
    {
        std::map<int, Line> kept;
        for (const LightControllerSetup& setup : controllers) {
            auto found = m_lines.find(setup.controllerNo);
            if (found != m_lines.end() && found->second.setup == setup) {
                kept.emplace(setup.controllerNo, std::move(found->second));
                // What is left in m_lines after this loop is just the lines that were removed or
                // whose setup changed.
                m_lines.erase(found);
                continue;
            }
            Line line;
            line.setup = setup;
            kept.emplace(setup.controllerNo, std::move(line));
        }
        // Requests on the lines given up are answered as failed, so their senders are not left
        // waiting.
        for (auto& [no, line] : m_lines) {
            for (const Request& r : line.waiting)
                answer(no, r, false, tr("controller %1 is no longer set up").arg(no));
            if (line.busy)
                answer(no, line.current, false, tr("controller %1 is no longer set up").arg(no));
        }
        // Destroys the old lines together with their drivers.
        m_lines = std::move(kept);
        for (auto& [no, line] : m_lines)
            next(no);
    }

    void request(int controllerNo, Request r)
    {
        auto found = m_lines.find(controllerNo);
        if (found == m_lines.end()) {
            answer(controllerNo, r, false, tr("controller %1 is not set up").arg(controllerNo));
            return;
        }
        Line& line = found->second;
        // A waiting request for the same channel is overwritten, not joined by a second: if
        // "channel 3 on" waits and "off" arrives, only "off" is sent and one answer comes for
        // both. The request in progress is left alone. Tests and ordinary requests are kept apart
        // because their answers go to different signals.
        for (Request& waiting : line.waiting) {
            if (waiting.channel == r.channel && waiting.test == r.test) {
                waiting.on = r.on;
                return;
            }
        }
        line.waiting.append(r);
        next(controllerNo);
    }

    void test(const LightControllerSetup& setup, int channel, bool on)
    {
        auto found = m_lines.find(setup.controllerNo);
        if (found != m_lines.end() && found->second.setup == setup) {
            // Goes through the line's queue, so its driver still gets one request at a time.
            request(setup.controllerNo, Request{channel, on, true});
            return;
        }
        // A setup not in use: a driver of its own, gone once it has answered.
        LightController* driver = makeLightController(setup).release();
        // The parent deletes the driver if the worker goes before an answer has come.
        driver->setParent(this);
        connect(driver, &LightController::answered, this,
                [this, driver, no = setup.controllerNo, channel, on](bool ok, const QString& a) {
                    // Deferred, because this runs inside the driver's own signal, possibly still
                    // within its set call.
                    driver->deleteLater();
                    emit tested(no, channel, on, ok, a);
                });
        driver->set(channel, on);
    }

signals:
    void answered(int controllerNo, int channel, bool on, bool ok, const QString& answer);
    void tested(int controllerNo, int channel, bool on, bool ok, const QString& answer);

private:
    struct Line
    {
        LightControllerSetup setup;
        // Empty until the line's first request, then kept for the later ones.
        std::unique_ptr<LightController> driver;
        QList<Request> waiting;
        // Has meaning only while busy is true.
        Request current;
        bool busy = false;
    };

    void answer(int controllerNo, const Request& r, bool ok, const QString& text)
    {
        if (r.test)
            emit tested(controllerNo, r.channel, r.on, ok, text);
        else
            emit answered(controllerNo, r.channel, r.on, ok, text);
    }

    // Starts the oldest waiting request, and does nothing for an unknown, busy or empty line, so
    // it can be called after any change.
    void next(int controllerNo)
    {
        auto found = m_lines.find(controllerNo);
        if (found == m_lines.end())
            return;
        Line& line = found->second;
        if (line.busy || line.waiting.isEmpty())
            return;
        if (!line.driver) {
            line.driver = makeLightController(line.setup);
            connect(line.driver.get(), &LightController::answered, this,
                    [this, controllerNo](bool ok, const QString& text) {
                        // Queued: the driver may answer from inside set(), and the next
                        // request starts only once this answer is out.
                        QMetaObject::invokeMethod(
                            this, [this, controllerNo, ok, text] { done(controllerNo, ok, text); },
                            Qt::QueuedConnection);
                    });
        }
        line.current = line.waiting.takeFirst();
        line.busy = true;
        line.driver->set(line.current.channel, line.current.on);
    }

    void done(int controllerNo, bool ok, const QString& text)
    {
        auto found = m_lines.find(controllerNo);
        // configure may have run between the driver's signal and this queued call; a line that is
        // gone or idle has nothing left to report.
        if (found == m_lines.end() || !found->second.busy)
            return;
        found->second.busy = false;
        answer(controllerNo, found->second.current, ok, text);
        next(controllerNo);
    }

    std::map<int, Line> m_lines;
};

LightSwitchboard::LightSwitchboard(QObject* parent) : QObject(parent)
{
    m_thread.setObjectName(QStringLiteral("lights"));
    // Made without a parent, as Qt does not move an object that has one to another thread.
    m_worker = new LightSwitchboardWorker;
    m_worker->moveToThread(&m_thread);
    // The worker emits on its own thread, so Qt queues these signals and they come out on the
    // switchboard's thread.
    connect(m_worker, &LightSwitchboardWorker::answered, this, &LightSwitchboard::answered);
    connect(m_worker, &LightSwitchboardWorker::tested, this, &LightSwitchboard::tested);
    m_thread.start();
}

LightSwitchboard::~LightSwitchboard()
{
    // The drivers' sockets and ports belong to the thread: they are closed there.
    QMetaObject::invokeMethod(m_worker, [w = m_worker] { delete w; }, Qt::BlockingQueuedConnection);
    // Comes after the worker's deletion, which needs the thread's event loop still running. The
    // blocking call also means that the switchboard must not be destroyed on the lights thread
    // itself. Requests still waiting by then get no answer.
    m_thread.quit();
    m_thread.wait();
}

void LightSwitchboard::configure(const QList<LightControllerSetup>& controllers)
{
    // Called from another thread, this is queued and returns at once. Calls keep their order, so a
    // request made after configure finds the new setups.
    QMetaObject::invokeMethod(m_worker, [w = m_worker, controllers] { w->configure(controllers); });
}

void LightSwitchboard::request(int controllerNo, int channel, bool on)
{
    QMetaObject::invokeMethod(m_worker, [w = m_worker, controllerNo, channel, on] {
        w->request(controllerNo, LightSwitchboardWorker::Request{channel, on, false});
    });
}

void LightSwitchboard::test(const LightControllerSetup& setup, int channel, bool on)
{
    // The setup is copied into the call, so the caller may change or drop its own meanwhile.
    QMetaObject::invokeMethod(m_worker, [w = m_worker, setup, channel, on] {
        w->test(setup, channel, on);
    });
}

#include "lightswitchboard.moc"
