#ifndef SYSTEMLINKCLOCK_H
#define SYSTEMLINKCLOCK_H

#include "link/linkclock.h"

#include <QElapsedTimer>

// Real time: thread sleeps, a monotonic elapsed timer and coarse Qt single-shot timers.
class SystemLinkClock : public LinkClock
{
public:
    SystemLinkClock();

    qint64 elapsedMs() const override;
    void sleepMs(int ms) override;
    void singleShot(int ms, QObject *context, std::function<void()> fn) override;

private:
    QElapsedTimer m_started;
};

#endif // SYSTEMLINKCLOCK_H
