#include "link/virtuallinkclock.h"

#include "link/threadhandoff.h"

#include <QMetaObject>

#include <algorithm>

qint64 VirtualLinkClock::elapsedMs() const
{
    const std::lock_guard<std::mutex> lock(mutex);
    return now;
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
    const std::lock_guard<std::mutex> lock(mutex);
    pending.append({now + std::max(ms, 0), context, std::move(fn)});
}

int VirtualLinkClock::pendingTimers() const
{
    const std::lock_guard<std::mutex> lock(mutex);
    return pending.size();
}

void VirtualLinkClock::moveOn(int ms)
{
    QVector<Pending> due;
    {
        const std::lock_guard<std::mutex> lock(mutex);
        now += std::max(ms, 0);
        auto split = std::stable_partition(pending.begin(), pending.end(),
                                           [this](const Pending &p) { return p.due > now; });
        due = QVector<Pending>(split, pending.end());
        pending.erase(split, pending.end());
    }
    std::stable_sort(due.begin(), due.end(),
                     [](const Pending &a, const Pending &b) { return a.due < b.due; });
    ThreadHandoff::posting();
    for (const Pending &p : due) {
        if (p.context)
            QMetaObject::invokeMethod(p.context.data(), p.fn, Qt::QueuedConnection);
    }
}
