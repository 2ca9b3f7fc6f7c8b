#include "ui/tickgate.h"

#include <QTimer>

namespace {
// While a transaction holds the gate there is no event telling us it ended; look again soon.
constexpr int kProbeRetryMs = 10;
}

TickGate::TickGate(QObject* parent)
    : QObject(parent)
{
}

bool TickGate::busy() const
{
    return m_depth > 0 || (m_probe && m_probe());
}

void TickGate::run(const QObject* key, std::function<void()> work)
{
    for (const Waiting& waiting : std::as_const(m_waiting)) {
        if (waiting.key == key)
            return;
    }
    if (!busy() && m_waiting.isEmpty()) {
        work();
        return;
    }
    m_waiting.append({key, std::move(work)});
    if (m_depth == 0)
        flushSoon();
}

TickGate::ModalScope::ModalScope(TickGate* gate)
    : m_gate(gate)
{
    if (m_gate)
        ++m_gate->m_depth;
}

TickGate::ModalScope::~ModalScope()
{
    if (!m_gate)
        return;
    --m_gate->m_depth;
    if (m_gate->m_depth == 0 && !m_gate->m_waiting.isEmpty())
        m_gate->flushSoon();
}

void TickGate::flushSoon()
{
    if (m_flushScheduled)
        return;
    m_flushScheduled = true;
    // Only the probe can keep the gate busy without a scope that flushes when it ends.
    const int delay = (m_depth == 0 && busy()) ? kProbeRetryMs : 0;
    QTimer::singleShot(delay, this, [this] {
        m_flushScheduled = false;
        flush();
    });
}

void TickGate::flush()
{
    // One piece of work at a time: a piece may open a modal box of its own, and the rest
    // must then wait for that box as well.
    while (!m_waiting.isEmpty()) {
        if (busy()) {
            if (m_depth == 0)
                flushSoon();
            return;
        }
        Waiting next = m_waiting.takeFirst();
        next.work();
    }
}
