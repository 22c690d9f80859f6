#ifndef COUNTINGPORT_H
#define COUNTINGPORT_H

#include "link/relayport.h"

#include <QMutex>

class LinkClock;

// Passes every transfer on and counts what the link sent: DMX frames with the clock time the
// last one was done, RDM requests with the time the first one started, and the RDM requests
// whose polls never got data back (refused, or not answered at all).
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
    mutable QMutex m_mutex;
    Counts m_current;
    bool m_requestOpen = false;
    bool m_requestAnswered = false;
};

#endif // COUNTINGPORT_H
