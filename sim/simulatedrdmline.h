#ifndef SIMULATEDRDMLINE_H
#define SIMULATEDRDMLINE_H

#include "sim/simulatedrequest.h"
#include "sim/simulatedresponder.h"
#include "sim/simulatedresponse.h"

#include <QByteArrayList>
#include <QVector>

// The DMX line behind the interface with the RDM responders on it. It carries one request at a
// time and tells how long that kept the line busy, from E1.20 line timing: 250 kbit/s, 44 us a
// byte, a break and mark before each packet, the responder's turnaround, and the controller's
// wait for an answer that never comes.
class SimulatedRdmLine
{
public:
    QVector<SimulatedResponder> &responders() { return m_responders; }
    const QVector<SimulatedResponder> &responders() const { return m_responders; }
    SimulatedResponder *responder(const QByteArray &uid);
    const SimulatedResponder *responder(const QByteArray &uid) const;

    // Sends one request; `lineUs` receives the time the transaction took. Broadcasts reach
    // every responder they address and are never answered.
    SimulatedResponse transact(const SimulatedRequest &request, qint64 nowMs, qint64 *lineUs);

    // Binary-search discovery with DISC_UNIQUE_BRANCH and DISC_MUTE, as E1.20 describes it. A
    // full discovery first un-mutes every responder; an additional one searches only those
    // still un-muted, so it finds what no earlier discovery found. Returns the UIDs in the
    // order found (ascending).
    QByteArrayList discover(bool full, qint64 *lineUs);

    // Line time of one packet of `bytes` bytes, with or without the break and mark before it.
    static qint64 packetUs(int bytes, bool withBreak = true);

private:
    void searchBranch(quint64 lower, quint64 upper, QByteArrayList *found, qint64 *lineUs);

    QVector<SimulatedResponder> m_responders;
};

#endif // SIMULATEDRDMLINE_H
