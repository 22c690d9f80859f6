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

quint64 SimulatedResponder::uidNumber() const
{
    quint64 number = 0;
    for (const char byte : m_uid)
        number = (number << 8) | quint8(byte);
    return number;
}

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
    if (!m_answering)
        return SimulatedResponse::none();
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
