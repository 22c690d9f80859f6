/*
 * Turns a request into the bytes of an RDM message and answers range questions about PIDs. The
 * fields are written in E1.20's fixed order, and length and checksum are computed during
 * serialization, so they cannot go stale when a field changes.
 */
#include "rdm/rdmpacket.h"

#include <QMetaEnum>

namespace {
// Every message this program sends comes from this controller UID.
const QByteArray sourceUidBytes = QByteArray::fromHex("010203010101");
} // namespace

RdmPacket::RdmPacket()
    : m_sourceUid(sourceUidBytes)
{
}

RdmPacket::RdmPacket(const QByteArray &destinationUid, CommandClass commandClass,
                     ParameterId parameterId, quint16 subdevice)
    : m_destinationUid(destinationUid)
    , m_sourceUid(sourceUidBytes)
    , m_subdevice(subdevice)
    , m_commandClass(commandClass)
    , m_parameterId(parameterId)
{
}

void RdmPacket::setParameterData(quint8 value)
{
    m_parameterData = QByteArray(1, char(value));
}

void RdmPacket::setParameterData(quint16 value)
{
    m_parameterData.clear();
    m_parameterData.append(char(value >> 8));
    m_parameterData.append(char(value & 0xFF));
}

void RdmPacket::setParameterData(const QByteArray &data)
{
    m_parameterData = data;
}

QByteArray RdmPacket::toByteArray() const
{
    QByteArray out;
    // 24 bytes come before the parameter data and 2 bytes of checksum follow it.
    out.reserve(26 + m_parameterData.size());
    const quint16 subdevice = m_subdevice;
    const quint16 pid = quint16(m_parameterId);
    out.append(char(m_startCode));
    out.append(char(m_subStartCode));
    out.append(char(messageLength() & 0xFF));
    // Both UIDs must be exactly 6 raw bytes. Nothing here pads them, and a shorter one would shift
    // every field behind it.
    out.append(m_destinationUid);
    out.append(m_sourceUid);
    out.append(char(m_transactionNumber));
    out.append(char(m_portId));
    out.append(char(m_messageCount));
    out.append(char(subdevice >> 8));
    out.append(char(subdevice & 0xFF));
    out.append(char(int(m_commandClass) & 0xFF));
    out.append(char(pid >> 8));
    out.append(char(pid & 0xFF));
    out.append(char(m_parameterData.size() & 0xFF));
    out.append(m_parameterData);

    // The interface expects the bytes summed as signed 8-bit values, not E1.20's unsigned sum.
    quint16 checksum = 0;
    // The start code 0xCC therefore adds -52 rather than 204. The sum wraps at 16 bits, and the
    // checksum bytes themselves are appended only afterwards.
    for (const char byte : qAsConst(out))
        checksum = quint16(checksum + qint8(byte));
    out.append(char(checksum >> 8));
    out.append(char(checksum & 0xFF));
    return out;
}

bool RdmPacket::isStandardParameter(int pid)
{
    // Static, so the enum's description is fetched only on the first call.
    static const QMetaEnum names = QMetaEnum::fromType<ParameterId>();
    return names.valueToKey(pid) != nullptr;
}

bool RdmPacket::isManufacturerParameter(int pid)
{
    return pid >= 0x8000 && pid <= 0xFFDF;
}
