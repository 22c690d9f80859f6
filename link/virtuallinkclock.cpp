#include "link/virtuallinkclock.h"

#include <QMetaObject>

#include <algorithm>

qint64 VirtualLinkClock::elapsedMs() const
{
    QMutexLocker lock(&mutex);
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
    QMutexLocker lock(&mutex);
    pending.append({now + std::max(ms, 0), context, std::move(fn)});
}

int VirtualLinkClock::pendingTimers() const
{
    QMutexLocker lock(&mutex);
    return pending.size();
}

void VirtualLinkClock::moveOn(int ms)
{
    QVector<Pending> due;
    {
        QMutexLocker lock(&mutex);
        now += std::max(ms, 0);
        auto split = std::stable_partition(pending.begin(), pending.end(),
                                           [this](const Pending &p) { return p.due > now; });
        due = QVector<Pending>(split, pending.end());
        pending.erase(split, pending.end());
    }
    std::stable_sort(due.begin(), due.end(),
                     [](const Pending &a, const Pending &b) { return a.due < b.due; });
    for (const Pending &p : due) {
        if (p.context)
            QMetaObject::invokeMethod(p.context.data(), p.fn, Qt::QueuedConnection);
    }
}
