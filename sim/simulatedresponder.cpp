/*
 * Routes a request to the unit its sub-device number names and decides whether the responder
 * speaks at all. handle() is the entry: silence comes first, then the all-call, then the range
 * check, and only then a single unit. The mute flag plays no part in whether a request is
 * answered; it is only cleared here after a reset.
 */
#include "sim/simulatedresponder.h"

#include "rdm/rdmpacket.h"

namespace {

const QByteArray broadcastDevice = QByteArray::fromHex("ffffffff");

} // namespace

SimulatedResponder::SimulatedResponder(const QByteArray &uid, const QVector<SimulatedUnit> &units)
    : m_uid(uid)
    , m_units(units)
{
}

// Reads the bytes high first, so numeric order equals byte order; an empty UID gives 0.
quint64 SimulatedResponder::uidNumber() const
{
    quint64 number = 0;
    for (const char byte : m_uid)
        number = (number << 8) | quint8(byte);
    return number;
}

// Only the last four bytes count, so this holds for the broadcast to all and for one
// manufacturer's alike.
bool SimulatedResponder::isBroadcast(const QByteArray &destination)
{
    return destination.size() == 6 && destination.mid(2) == broadcastDevice;
}

bool SimulatedResponder::isAddressedBy(const QByteArray &destination) const
{
    if (destination == m_uid)
        return true;
    if (!isBroadcast(destination))
        return false;
    // A responder 1234 00000001 takes ffff ffffffff and 1234 ffffffff, but not 5678 ffffffff.
    return destination.left(2) == QByteArray::fromHex("ffff") || destination.left(2) == m_uid.left(2);
}

void SimulatedResponder::start(qint64 nowMs)
{
    for (SimulatedUnit &unit : m_units)
        unit.start(nowMs);
}

SimulatedResponse SimulatedResponder::handle(quint8 commandClass, quint16 subdevice,
                                             quint16 pid, const QByteArray &data, qint64 nowMs)
{
    if (!m_answering || m_discovery == Phantom)
        return SimulatedResponse::none();
    // Must precede the range check, which would refuse 0xFFFF. A GET to that number, or a SET when
    // there is only a root, does fall through to it.
    if (subdevice == allSubDevices && commandClass == RdmPacket::SetCmd && m_units.size() > 1)
        return setAllSubDevices(pid, data, nowMs);
    // With a root and two sub-devices, 0 to 2 pass and 3 is refused.
    if (subdevice >= m_units.size())
        return SimulatedResponse::nack(SimulatedResponse::SubDeviceOutOfRange);
    const SimulatedResponse response
            = m_units[subdevice].handle(commandClass, pid, data, nowMs, quint16(subDeviceCount()));
    // E1.20: a responder that has been reset takes part in discovery again.
    if (subdevice == 0 && commandClass == RdmPacket::SetCmd && pid == RdmPacket::ResetDevice
        && response.kind() == SimulatedResponse::Ack)
        m_muted = false;
    return response;
}

// E1.20's all-call sub-device: a SET goes to every sub-device (not the root), and the one
// answer is an acknowledgement only when every sub-device took it, else the first refusal.
SimulatedResponse SimulatedResponder::setAllSubDevices(quint16 pid, const QByteArray &data,
                                                       qint64 nowMs)
{
    SimulatedResponse answer = SimulatedResponse::ack();
    for (int i = 1; i < m_units.size(); ++i) {
        const SimulatedResponse one =
            m_units[i].handle(RdmPacket::SetCmd, pid, data, nowMs, quint16(subDeviceCount()));
        // The loop goes on after a refusal, so later sub-devices still receive the SET; just the
        // first refusal is kept.
        if (one.kind() != SimulatedResponse::Ack && answer.kind() == SimulatedResponse::Ack)
            answer = one;
    }
    return answer;
}
