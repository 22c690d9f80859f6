/*
 * Scales real time by a constant factor: elapsed time is multiplied by it, and waits are divided
 * by it.
 */
#include "support/acceleratedlinkclock.h"

#include <QThread>
#include <QTimer>

AcceleratedLinkClock::AcceleratedLinkClock(int factor)
    : m_factor(factor)
{
    m_started.start();
}

qint64 AcceleratedLinkClock::elapsedMs() const
{
    // Multiplying before dividing keeps fractions of a real millisecond: at factor 10, 250000 ns
    // gives 2 ms, not 0.
    return m_started.nsecsElapsed() * m_factor / 1000000;
}

void AcceleratedLinkClock::sleepMs(int ms)
{
    if (ms > 0)
        QThread::usleep(ulong(qint64(ms) * 1000 / m_factor));
}

void AcceleratedLinkClock::singleShot(int ms, QObject *context, std::function<void()> fn)
{
    QTimer::singleShot(ms / m_factor, Qt::PreciseTimer, context, std::move(fn));
}
