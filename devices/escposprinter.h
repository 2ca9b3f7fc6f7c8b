#pragma once

#include <atomic>
#include <functional>
#include <memory>

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>

#include "core/countersetup.h"

class QThread;

// How one job sent to a printer ended.
struct PrintOutcome
{
    enum class Kind {
        Printed,     // every byte handed over (and the printer said it was ready, if asked)
        PaperOut,    // the printer said so; nothing was sent
        CoverOpen,   // likewise
        Unreachable, // no connection, or the data was not taken; detail says why
    };
    Kind kind = Kind::Printed;
    QString detail;
    bool statusAnswered = false; // the printer answered the status query
};

// A printer that speaks ESC/POS, at one address. Jobs are done one after another, in the
// order given, on the printer's own thread: the caller never waits for the printer, and a
// printer that does not answer costs it nothing. Each job opens the line, optionally asks the
// printer's status first (DLE EOT; a printer out of paper or with its cover open gets
// nothing, one that does not answer in time prints anyway), writes, and closes the line.
class EscPosPrinter : public QObject
{
    Q_OBJECT
public:
    struct Timing
    {
        int connectMs = 2000; // to reach the printer
        int statusMs = 800;   // for each status answer
        int writeMs = 15000;  // for the data to be taken
    };

    explicit EscPosPrinter(DeviceAddress address, Timing timing, QObject* parent = nullptr);
    explicit EscPosPrinter(DeviceAddress address, QObject* parent = nullptr)
        : EscPosPrinter(std::move(address), Timing(), parent)
    {
    }
    // Finishes the jobs already given (each within its timeouts), then stops the thread.
    ~EscPosPrinter() override;

    const DeviceAddress& address() const { return m_address; }

    // Queues one job; done runs on this object's thread once it has ended.
    void send(const QByteArray& bytes, bool askStatus,
              std::function<void(const PrintOutcome&)> done = {});
    // Queues a job that a later one sent this way makes needless (what a display shows): a
    // device that is slow to take them gets the newest, not every one in turn.
    void sendLatest(const QByteArray& bytes, std::function<void(const PrintOutcome&)> done = {});

signals:
    // Every job's end, after its own done.
    void jobEnded(const PrintOutcome& outcome);

private:
    DeviceAddress m_address;
    Timing m_timing;
    QThread* m_thread = nullptr;
    QObject* m_worker = nullptr; // lives on m_thread
    std::shared_ptr<std::atomic<quint64>> m_latest = std::make_shared<std::atomic<quint64>>(0);
};

// One job done there and then, on the calling thread: for the printer's own thread, and for
// a benchmark that times the bytes.
PrintOutcome runPrintJob(const DeviceAddress& address, const EscPosPrinter::Timing& timing,
                         const QByteArray& bytes, bool askStatus);
