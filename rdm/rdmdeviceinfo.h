/*
 * Carries the facts of a DEVICE_INFO response as a small value without setters, so a record
 * changes only by being assigned as a whole.
 */
#ifndef RDMDEVICEINFO_H
#define RDMDEVICEINFO_H

#include <QByteArray>
#include <QMetaType>
#include <QObject>

// One decoded DEVICE_INFO response; invalid (all zero) unless the data was exactly 19 bytes.
class RdmDeviceInfo
{
    Q_GADGET

public:
    // Qt's type system needs this constructor to hold the class in a QVariant.
    RdmDeviceInfo() = default;
    explicit RdmDeviceInfo(const QByteArray &parameterData);

    bool isValid() const { return m_valid; }
    quint8 protocolMajor() const { return m_protocolMajor; }
    quint8 protocolMinor() const { return m_protocolMinor; }
    quint16 deviceModelId() const { return m_deviceModelId; }
    quint16 productCategory() const { return m_productCategory; }
    quint32 softwareVersionId() const { return m_softwareVersionId; }
    quint16 dmxFootprint() const { return m_dmxFootprint; }
    // Counts from 1 as RDM does, whereas the views count personalities from 0.
    quint8 currentPersonality() const { return m_currentPersonality; }
    quint8 personalityCount() const { return m_personalityCount; }
    // E1.20 has a device with a footprint of 0 report 0xFFFF here, which is not a usable address.
    quint16 dmxStartAddress() const { return m_dmxStartAddress; }
    // Leaves out the root: a count of 3 means four units in all.
    quint16 subDeviceCount() const { return m_subDeviceCount; }
    quint8 sensorCount() const { return m_sensorCount; }

private:
    bool m_valid = false;
    quint8 m_protocolMajor = 0;
    quint8 m_protocolMinor = 0;
    quint16 m_deviceModelId = 0;
    quint16 m_productCategory = 0;
    quint32 m_softwareVersionId = 0;
    quint16 m_dmxFootprint = 0;
    quint8 m_currentPersonality = 0;
    quint8 m_personalityCount = 0;
    quint16 m_dmxStartAddress = 0;
    quint16 m_subDeviceCount = 0;
    quint8 m_sensorCount = 0;
};

Q_DECLARE_METATYPE(RdmDeviceInfo)

#endif // RDMDEVICEINFO_H
