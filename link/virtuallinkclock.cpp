/*
 * Keeps simulated time as a number that sleepMs() and advanceMs() both push forward through
 * moveOn(), which posts the timers that have become due. The mutex covers the time and the pending
 * list together.
 */
#include "link/virtuallinkclock.h"

#include "link/threadhandoff.h"

#include <QMetaObject>

#include <algorithm>

qint64 VirtualLinkClock::elapsedMs() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_now;
}

void VirtualLinkClock::sleepMs(int ms)
{
    moveOn(ms);
}

void VirtualLinkClock::advanceMs(int ms)
{
    moveOn(ms);
}

void VirtualLinkClock::singleShot(int ms, QObject *context, std::function<void()> fn)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_pending.append({m_now + std::max(ms, 0), context, std::move(fn)});
}

int VirtualLinkClock::pendingTimers() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_pending.size();
}

void VirtualLinkClock::moveOn(int ms)
{
    QVector<Pending> due;
    {
        // Due timers leave the list under the same lock that moves the time, so two threads moving
        // it cannot post one twice.
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_now += std::max(ms, 0);
        auto split = std::stable_partition(m_pending.begin(), m_pending.end(),
                                           [this](const Pending &p) { return p.due > m_now; });
        due = QVector<Pending>(split, m_pending.end());
        m_pending.erase(split, m_pending.end());
    }
    // From 0, a step of 500 with timers due at 300 and 100 posts the one for 100 first, yet both
    // callbacks read 500 or later.
    std::stable_sort(due.begin(), due.end(),
                     [](const Pending &a, const Pending &b) { return a.due < b.due; });
    ThreadHandoff::posting();
    for (const Pending &p : due) {
        if (p.context)
            QMetaObject::invokeMethod(p.context.data(), p.fn, Qt::QueuedConnection);
    }
}
