#ifndef ACCELERATEDLINKCLOCK_H
#define ACCELERATEDLINKCLOCK_H

#include "link/linkclock.h"

#include <QElapsedTimer>

// Real time running `factor` times faster: the link waits as it would on the line, only
// shorter, so the GUI thread keeps up with what the link reports as it would in the program.
// (On the virtual clock a long read finishes at once and its results pile up in the GUI
// thread's queue, which no real line allows.)
class AcceleratedLinkClock : public LinkClock
{
public:
    explicit AcceleratedLinkClock(int factor);

    qint64 elapsedMs() const override;
    void sleepMs(int ms) override;
    void singleShot(int ms, QObject *context, std::function<void()> fn) override;

private:
    const int m_factor;
    QElapsedTimer m_started;
};

#endif // ACCELERATEDLINKCLOCK_H
