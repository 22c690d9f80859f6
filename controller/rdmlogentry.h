#ifndef RDMLOGENTRY_H
#define RDMLOGENTRY_H

#include "link/linkobserver.h"

#include <QVector>

// One RDM transaction of the log: the request as the link handed it to the interface and how
// it ended. `serial` counts every entry the log has taken since it started, so it names an
// entry even after older ones have left the ring.
struct RdmLogEntry
{
    quint64 serial = 0;
    LinkObserver::Transaction request;
    LinkObserver::Finished result;

    // Whether the request never got an answer: not sent, or nothing usable until the time-out.
    bool failed() const
    {
        using Outcome = LinkObserver::Outcome;
        return result.outcome == Outcome::NoAnswer || result.outcome == Outcome::NotConnected
            || result.outcome == Outcome::SendFailed;
    }
};

using RdmLogBatch = QVector<RdmLogEntry>;

#endif // RDMLOGENTRY_H
