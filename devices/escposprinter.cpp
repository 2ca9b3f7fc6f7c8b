/*
 * Runs print jobs on a thread of the printer's own and reports their outcomes on the owner's
 * thread. send and sendLatest queue a job to m_worker, a bare object that serves to have calls run
 * on m_thread; there runPrintJob opens a link, may ask the status, writes and closes. The outcome
 * is posted back to the EscPosPrinter, whose thread needs a running event loop for done and
 * jobEnded to happen. Jobs carry copies of the address and timing, while the atomic m_latest is
 * used from both threads.
 */
#include "devices/escposprinter.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include "devices/escposlink.h"
#include "devices/escpos.h"

namespace {

// This file's texts in the operator's language.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(escposprinter)
};

// The next status byte the printer sends within the time, skipping anything else it sends.
std::optional<char> statusAnswer(DeviceLink& link, int timeoutMs)
{
    // The deadline spans all the bytes read, so a device that keeps sending other data cannot
    // stretch the wait.
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        // At least 1 ms is asked for, since the time left may have reached 0 after the loop's
        // check.
        const std::optional<char> byte =
            link.readByte(static_cast<int>(std::max<qint64>(1, deadline.remainingTime())));
        if (!byte)
            return std::nullopt;
        if (isStatusByte(*byte))
            return byte;
    }
    return std::nullopt;
}

} // namespace

PrintOutcome runPrintJob(const DeviceAddress& address, const EscPosPrinter::Timing& timing,
                         const QByteArray& bytes, bool askStatus)
{
    PrintOutcome outcome;
    std::unique_ptr<DeviceLink> link = linkTo(address);
    if (!link) {
        outcome.kind = PrintOutcome::Kind::Unreachable;
        outcome.detail = Texts::tr("No printer is set up.");
        return outcome;
    }
    QString error;
    if (!link->open(timing.connectMs, &error)) {
        outcome.kind = PrintOutcome::Kind::Unreachable;
        outcome.detail = error;
        return outcome;
    }
    if (askStatus) {
        std::optional<char> offline;
        std::optional<char> paper;
        // A failed query does not end the job: offline stays empty and the write of the data below
        // decides the outcome.
        if (link->write(EscPos::statusQuery(EscPos::StatusQuery::Offline), timing.writeMs,
                        &error))
            offline = statusAnswer(*link, timing.statusMs);
        // Asked only after the first answer, so a silent printer costs one status wait and not
        // two. The answers do not say which query they belong to, so the queries go out one at a
        // time.
        if (offline && link->write(EscPos::statusQuery(EscPos::StatusQuery::PaperSensor),
                                   timing.writeMs, &error))
            paper = statusAnswer(*link, timing.statusMs);
        if (offline) {
            outcome.statusAnswered = true;
            // 0x12 is a status byte with no paper bits set, so a missing paper answer leaves the
            // offline status to decide: 0x16 there means cover open, 0x32 paper out.
            const PrinterCondition condition = conditionFrom(*offline, paper.value_or(0x12));
            if (!condition.ready()) {
                // With both conditions true, paper out is the one reported.
                outcome.kind = condition.paperOut ? PrintOutcome::Kind::PaperOut
                                                  : PrintOutcome::Kind::CoverOpen;
                link->close();
                return outcome;
            }
        }
    }
    if (!link->write(bytes, timing.writeMs, &error)) {
        outcome.kind = PrintOutcome::Kind::Unreachable;
        outcome.detail = error;
    }
    link->close();
    return outcome;
}

EscPosPrinter::EscPosPrinter(DeviceAddress address, Timing timing, QObject* parent)
    : QObject(parent), m_address(std::move(address)), m_timing(timing),
      m_thread(new QThread), m_worker(new QObject)
{
    m_thread->setObjectName(QStringLiteral("printer"));
    m_worker->moveToThread(m_thread);
    // The worker lives on m_thread, so it is deleted there: Qt still handles deferred deletions as
    // a thread finishes.
    connect(m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread->start();
}

EscPosPrinter::~EscPosPrinter()
{
    // Quitting is queued behind the jobs already given, so they still print.
    QThread* thread = m_thread;
    QMetaObject::invokeMethod(m_worker, [thread] { thread->quit(); }, Qt::QueuedConnection);
    // Blocks the owner until the queued jobs are through. The jobs post to this object, so it has
    // to exist until then, and a QThread must not be deleted while it runs.
    thread->wait();
    delete thread;
}

void EscPosPrinter::send(const QByteArray& bytes, bool askStatus,
                         std::function<void(const PrintOutcome&)> done)
{
    const DeviceAddress address = m_address;
    const Timing timing = m_timing;
    QMetaObject::invokeMethod(
        m_worker,
        [this, address, timing, bytes, askStatus, done = std::move(done)]() mutable {
            const PrintOutcome outcome = runPrintJob(address, timing, bytes, askStatus);
            // Back on the owner's thread; dropped if the printer object is gone by then.
            QMetaObject::invokeMethod(
                this,
                [this, outcome, done = std::move(done)] {
                    // done must leave this object alive, as the signal is emitted on it right
                    // afterwards.
                    if (done)
                        done(outcome);
                    emit jobEnded(outcome);
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void EscPosPrinter::sendLatest(const QByteArray& bytes,
                               std::function<void(const PrintOutcome&)> done)
{
    // Numbers the jobs sent this way; those given to send do not count.
    const quint64 mine = ++*m_latest;
    const DeviceAddress address = m_address;
    const Timing timing = m_timing;
    QMetaObject::invokeMethod(
        m_worker,
        [this, address, timing, bytes, mine, latest = m_latest, done = std::move(done)]() mutable {
            // With jobs 5, 6 and 7 waiting, 5 and 6 stop here and 7 runs. A job that stops calls
            // no done and emits no jobEnded; one already running is finished.
            if (latest->load() != mine)
                return; // a newer one is queued behind it
            const PrintOutcome outcome = runPrintJob(address, timing, bytes, false);
            QMetaObject::invokeMethod(
                this,
                [this, outcome, done = std::move(done)] {
                    if (done)
                        done(outcome);
                    emit jobEnded(outcome);
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}
