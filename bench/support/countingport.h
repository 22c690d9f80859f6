#ifndef COUNTINGPORT_H
#define COUNTINGPORT_H

#include "link/relayport.h"

#include <QByteArray>
#include <QSet>

#include <mutex>

class LinkClock;

// Passes every transfer on and counts what the link sent: DMX frames with the clock times the
// last one started and was done, RDM requests with the time the first one started, and the RDM requests
// whose polls never got data back (refused, or not answered at all), and the RDM requests
// that repeat one sent since the last reset (the same message but for its transaction number),
// and the polls for an answer that found none ready: each costs the link a pause, so with none
// a discovery takes the least link time its requests allow.
class CountingPort : public RelayPort
{
public:
    CountingPort(UsbPort *target, LinkClock *clock);

    struct Counts
    {
        int transfers = 0;
        int frames = 0;
        int requests = 0;
        int refused = 0;
        int repeated = 0;
        int unreadyPolls = 0;
        qint64 lastFrameStartMs = -1;
        qint64 lastFrameDoneMs = -1;
        qint64 firstRequestMs = -1;
    };
    void reset();
    Counts counts() const;

    int controlTransfer(UsbDeviceHandle *handle, quint8 requestType, quint8 request,
                        quint16 value, quint16 index, unsigned char *data, quint16 length,
                        unsigned int timeoutMs) override;

private:
    LinkClock *const m_clock;
    mutable std::mutex m_mutex;
    Counts m_current;
    bool m_requestOpen = false;
    bool m_requestAnswered = false;
    QSet<QByteArray> m_sentRequests;
};

#endif // COUNTINGPORT_H
