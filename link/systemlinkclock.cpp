/*
 * Maps the link's clock onto Qt, counting from this object's construction.
 */
#include "link/systemlinkclock.h"

#include <QThread>
#include <QTimer>

SystemLinkClock::SystemLinkClock()
{
    m_started.start();
}

qint64 SystemLinkClock::elapsedMs() const
{
    return m_started.elapsed();
}

void SystemLinkClock::sleepMs(int ms)
{
    // Cast to ulong, a negative wait would become an enormous one.
    if (ms > 0)
        QThread::msleep(ulong(ms));
}

void SystemLinkClock::singleShot(int ms, QObject *context, std::function<void()> fn)
{
    QTimer::singleShot(ms, Qt::CoarseTimer, context, std::move(fn));
}
