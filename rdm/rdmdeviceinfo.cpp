/*
 * Decodes a raw DEVICE_INFO record into host-order numbers, leaving the defaults in place when its
 * size is wrong.
 */
#include "rdm/rdmdeviceinfo.h"

#include <QtEndian>

RdmDeviceInfo::RdmDeviceInfo(const QByteArray &parameterData)
{
    if (parameterData.size() != 19)
        return;
    const auto *d = reinterpret_cast<const uchar *>(parameterData.constData());
    m_valid = true;
    m_protocolMajor = d[0];
    m_protocolMinor = d[1];
    // Multi-byte fields arrive high byte first and may be unaligned; qFromBigEndian handles both,
    // so 0x01 0x2C reads as 300.
    m_deviceModelId = qFromBigEndian<quint16>(d + 2);
    m_productCategory = qFromBigEndian<quint16>(d + 4);
    m_softwareVersionId = qFromBigEndian<quint32>(d + 6);
    m_dmxFootprint = qFromBigEndian<quint16>(d + 10);
    m_currentPersonality = d[12];
    m_personalityCount = d[13];
    m_dmxStartAddress = qFromBigEndian<quint16>(d + 14);
    m_subDeviceCount = qFromBigEndian<quint16>(d + 16);
    m_sensorCount = d[18];
}
