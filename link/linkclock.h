#ifndef LINKCLOCK_H
#define LINKCLOCK_H

#include <QtGlobal>

#include <functional>

class QObject;

// Time as the link sees it: its pauses block the link thread, and its polls measure elapsed
// time. The program runs on SystemLinkClock; tests run on VirtualLinkClock, where a 180 s poll
// costs no real time. The simulated interface reads the same clock, so its answers become ready
// in the same time the link waits for them.
class LinkClock
{
public:
    virtual ~LinkClock();

    // Milliseconds since the clock started; never goes back.
    virtual qint64 elapsedMs() const = 0;
    // Blocks the calling thread for `ms` milliseconds of this clock's time.
    virtual void sleepMs(int ms) = 0;
    // Calls `fn` once, `ms` milliseconds from now, in the thread of `context`, unless `context`
    // is gone by then.
    virtual void singleShot(int ms, QObject *context, std::function<void()> fn) = 0;
};

#endif // LINKCLOCK_H
