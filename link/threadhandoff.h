#ifndef THREADHANDOFF_H
#define THREADHANDOFF_H

// Tells ThreadSanitizer how work crosses between the GUI thread and the link thread. Qt's
// libraries are not built with it, so the order its event queues give (a call posted on one
// thread runs after everything that thread did before posting) is invisible: without this,
// every argument and every object handed over through a queued call looks like a race, and a
// report hidden among those is never read. In any other build these calls do nothing.
class ThreadHandoff
{
public:
    // Hooks the order into Qt's signal emission and event delivery, once per process.
    static void install();

    // Called just before a queued call is posted by name (QMetaObject::invokeMethod), which
    // Qt's signal hooks do not see.
    static void posting();

    // Called on the other thread as the last thing it runs, and after QThread::wait() has seen
    // it end: Qt's wait for a thread is a lock TSan cannot see either, so without the pair
    // what a finished thread wrote looks unordered with what the waiting thread does next.
    static void ending();
    static void joined();
};

#endif // THREADHANDOFF_H
