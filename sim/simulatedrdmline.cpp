#include "sim/simulatedrdmline.h"

namespace {

const qint64 byteUs = 44;          // 11 bits at 250 kbit/s
const qint64 breakUs = 176;        // controller break
const qint64 markAfterBreakUs = 12;
const qint64 turnaroundUs = 500;   // responder: 176 us to 2 ms after the request
const qint64 answerTimeoutUs = 2800; // controller: silence for this long means no answer
const int requestOverhead = 26;    // header and checksum of a message without parameter data
const int discoveryReplyBytes = 24; // DISC_UNIQUE_BRANCH reply: preamble, encoded UID, checksum
const quint64 highestUid = 0xFFFFFFFFFFFEULL; // all-ones is the broadcast UID
const int unmuteRounds = 3;        // broadcast un-mutes sent before a full discovery

} // namespace

qint64 SimulatedRdmLine::packetUs(int bytes, bool withBreak)
{
    return (withBreak ? breakUs + markAfterBreakUs : 0) + bytes * byteUs;
}

SimulatedResponder *SimulatedRdmLine::responder(const QByteArray &uid)
{
    for (SimulatedResponder &r : m_responders) {
        if (r.uid() == uid)
            return &r;
    }
    return nullptr;
}

const SimulatedResponder *SimulatedRdmLine::responder(const QByteArray &uid) const
{
    return const_cast<SimulatedRdmLine *>(this)->responder(uid);
}

SimulatedResponse SimulatedRdmLine::transact(const SimulatedRequest &request, qint64 nowMs,
                                             qint64 *lineUs)
{
    *lineUs = packetUs(requestOverhead + request.data.size());
    if (SimulatedResponder::isBroadcast(request.destination)) {
        for (SimulatedResponder &r : m_responders) {
            if (r.isAddressedBy(request.destination))
                r.handle(request.commandClass, request.subdevice, request.pid, request.data, nowMs);
        }
        return SimulatedResponse::none();
    }
    SimulatedResponder *target = responder(request.destination);
    const SimulatedResponse response =
        target ? target->handle(request.commandClass, request.subdevice, request.pid,
                                request.data, nowMs)
               : SimulatedResponse::none();
    switch (response.kind()) {
    case SimulatedResponse::Ack:
        *lineUs += turnaroundUs + packetUs(requestOverhead + response.data().size());
        break;
    case SimulatedResponse::Nack:
        *lineUs += turnaroundUs + packetUs(requestOverhead + 2);
        break;
    case SimulatedResponse::NoResponse:
        *lineUs += answerTimeoutUs;
        break;
    }
    return response;
}

QByteArrayList SimulatedRdmLine::discover(bool full, qint64 *lineUs)
{
    *lineUs = 0;
    if (full) {
        for (int round = 0; round < unmuteRounds; ++round)
            *lineUs += packetUs(requestOverhead);
        for (SimulatedResponder &r : m_responders) {
            if (r.isAnswering())
                r.setMuted(false);
        }
    }
    QByteArrayList found;
    searchBranch(0, highestUid, &found, lineUs);
    return found;
}

void SimulatedRdmLine::searchBranch(quint64 lower, quint64 upper, QByteArrayList *found,
                                    qint64 *lineUs)
{
    for (;;) {
        // DISC_UNIQUE_BRANCH carries the two 6-byte bounds.
        *lineUs += packetUs(requestOverhead + 12);
        SimulatedResponder *single = nullptr;
        int answering = 0;
        for (SimulatedResponder &r : m_responders) {
            const quint64 uid = r.uidNumber();
            if (r.isAnswering() && !r.isMuted() && uid >= lower && uid <= upper) {
                single = &r;
                ++answering;
            }
        }
        if (answering == 0) {
            *lineUs += answerTimeoutUs;
            return;
        }
        // One answer or a collision of several: the reply takes the same time either way.
        *lineUs += turnaroundUs + packetUs(discoveryReplyBytes, false);
        if (answering > 1 && lower < upper) {
            const quint64 middle = lower + (upper - lower) / 2;
            searchBranch(lower, middle, found, lineUs);
            searchBranch(middle + 1, upper, found, lineUs);
            return;
        }
        // A clean answer: mute that responder (DISC_MUTE and its reply with the control
        // field) and ask the same branch again, since more may hide behind it.
        *lineUs += packetUs(requestOverhead) + turnaroundUs + packetUs(requestOverhead + 2);
        single->setMuted(true);
        found->append(single->uid());
        if (single->discovery() == SimulatedResponder::ListedTwice)
            found->append(single->uid());
    }
}
