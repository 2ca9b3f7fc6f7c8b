#pragma once

#include <functional>

#include <QObject>

// Timer ticks run between user events. A tick that comes while a modal box is up, or while
// a rebuild or write transaction is under way, waits until that has ended instead of
// running inside it. Timers hand their work to run(); modal boxes hold a ModalScope.
class TickGate : public QObject
{
    Q_OBJECT
public:
    explicit TickGate(QObject* parent = nullptr);

    // Extra condition that makes the gate busy (the database's open transaction).
    void setBusyProbe(std::function<bool()> probe) { m_probe = std::move(probe); }
    bool busy() const;

    // Runs work now when free, otherwise once as soon as the gate is free again. A second
    // request for the same key while one is waiting is dropped (a timer never queues twice).
    void run(const QObject* key, std::function<void()> work);

    class ModalScope
    {
    public:
        explicit ModalScope(TickGate* gate);
        ~ModalScope();
        ModalScope(const ModalScope&) = delete;
        ModalScope& operator=(const ModalScope&) = delete;

    private:
        TickGate* m_gate;
    };

    // A rebuild under way; same effect as a modal box for waiting ticks.
    using BusyScope = ModalScope;

private:
    void flushSoon();
    void flush();

    int m_depth = 0;
    std::function<bool()> m_probe;
    struct Waiting
    {
        const QObject* key;
        std::function<void()> work;
    };
    QList<Waiting> m_waiting;
    bool m_flushScheduled = false;
};
