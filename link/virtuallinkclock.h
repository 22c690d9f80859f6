#ifndef VIRTUALLINKCLOCK_H
#define VIRTUALLINKCLOCK_H

#include "link/linkclock.h"

#include <QPointer>
#include <QVector>

#include <mutex>

// Time that moves only when someone sleeps on it or advances it, so that timing rules are
// checked exactly and long waits cost nothing. Safe to use from several threads.
// Timers that fall due are posted to their context's event loop, as a real timer would fire
// only once the running slot has returned.
class VirtualLinkClock : public LinkClock
{
public:
    qint64 elapsedMs() const override;
    void sleepMs(int ms) override;
    void singleShot(int ms, QObject *context, std::function<void()> fn) override;

    // Moves time on by `ms` without blocking anyone, firing what falls due.
    void advanceMs(int ms);
    // Number of single-shot timers not yet fired.
    int pendingTimers() const;

private:
    struct Pending
    {
        qint64 due;
        QPointer<QObject> context;
        std::function<void()> fn;
    };
    void moveOn(int ms);

    mutable std::mutex m_mutex;
    qint64 m_now = 0;
    QVector<Pending> m_pending;
};

#endif // VIRTUALLINKCLOCK_H
