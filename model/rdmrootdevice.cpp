#include "model/rdmrootdevice.h"

#include "link/zt460.h"
#include "model/parameterdata.h"
#include "model/rdmdevice.h"

#include <QMetaObject>

namespace {

// RDM has sub-devices 1 to 512; a larger count from a responder is not believed.
const int largestSubdeviceCount = 512;
// DEVICE_LABEL carries at most 32 characters.
const int largestLabelLength = 32;
// An RDM message holds at most 231 bytes of parameter data; more would overflow its length byte.
const int largestParameterDataLength = 231;

} // namespace

RdmRootDevice::RdmRootDevice(QObject *parent)
    : QObject(parent)
{
}

void RdmRootDevice::updateDeviceInfo(int subdevice, RdmDeviceInfo info)
{
    if (subdevice == 0)
        setAnswered(true);
    if (subdevice == 0 && m_subdevices.isEmpty()) {
        const int count = qMin(int(info.subDeviceCount()), largestSubdeviceCount);
        for (int i = 0; i <= count; ++i) {
            auto *device = new RdmDevice(this);
            connect(device, &RdmDevice::getSensorsValues, this, &RdmRootDevice::updateDeviceSensors);
            connect(device, &RdmDevice::getSensorValues, this, &RdmRootDevice::updateDeviceSensor);
            connect(device, &RdmDevice::changeDevicelabel, this, &RdmRootDevice::changeDevicelabel);
            connect(device, &RdmDevice::changeDmxstart, this, &RdmRootDevice::changeDmxstart);
            connect(device, &RdmDevice::changePersonality, this, &RdmRootDevice::changePersonality);
            connect(device, &RdmDevice::changeManufacturerParam, this,
                    &RdmRootDevice::changeParameter);
            m_subdevices.append(QVariant::fromValue(device));
            if (m_subdevices.size() == 1)
                device->setNosubdevices(true);
        }
        emit subdevicesChanged();
    }
    if (RdmDevice *device = deviceAt(subdevice))
        device->updateDeviceInfo(info);
}

void RdmRootDevice::updateDeviceParameter(int subdevice, RdmPacket::ParameterId parameter,
                                          QByteArray data)
{
    const QString text = ParameterData::text(data).trimmed();
    if (subdevice == 0 && parameter == RdmPacket::DeviceLabel) {
        setName(text);
        m_rootlabel = text;
    } else if (subdevice == 0 && parameter == RdmPacket::DeviceModeldescription) {
        setDevicemodel(text);
    }
    RdmDevice *device = deviceAt(subdevice);
    if (!device)
        return;
    device->updateParameter(parameter, data);
    if (subdevice != 0 && parameter == RdmPacket::DeviceLabel)
        device->setRootdevicelabel(m_rootlabel);
}

void RdmRootDevice::setFullinfoavailable(bool fullinfo)
{
    if (m_fullinfoavailable == fullinfo)
        return;
    m_fullinfoavailable = fullinfo;
    emit fullinfoavailableChanged(fullinfo);
}

void RdmRootDevice::setAnswered(bool answered)
{
    if (m_answered == answered)
        return;
    m_answered = answered;
    emit answeredChanged(answered);
}

void RdmRootDevice::setName(QString name)
{
    if (m_name == name)
        return;
    m_name = name;
    emit nameChanged(name);
}

void RdmRootDevice::setDevicemodel(QString devicemodel)
{
    if (m_devicemodel == devicemodel)
        return;
    m_devicemodel = devicemodel;
    emit devicemodelChanged(devicemodel);
}

void RdmRootDevice::setUid(QString uid)
{
    if (m_uid == uid)
        return;
    m_uid = uid;
    emit uidChanged(uid);
}

void RdmRootDevice::identifyDevice(bool identify)
{
    if (m_identify == identify)
        return;
    m_identify = identify;
    emit identifyChanged(identify);
    sendSet(RdmPacket::IdentifyDevice, 0, QByteArray(1, identify ? 1 : 0));
}

void RdmRootDevice::updateFullInfo()
{
    identifyDevice(false);
    setFullinfoavailable(false);
    while (!m_subdevices.isEmpty()) {
        // Deferred: the user interface may hold the unit until this event has been handled.
        if (QObject *device = m_subdevices.takeFirst().value<QObject *>())
            device->deleteLater();
    }
    emit subdevicesChanged();
    m_name.clear();
    emit nameChanged(m_name);
    emit downloadInfo(m_uid);
}

void RdmRootDevice::updateDeviceSensors()
{
    RdmDevice *device = senderDevice();
    if (!device || isStale(device))
        return;
    const QByteArray uidBytes = QByteArray::fromHex(m_uid.toLatin1());
    const int subdevice = subdeviceIndex(device);
    const int count = device->sensors().size();
    for (int i = 0; i < count; ++i)
        emit getSensorValue(uidBytes, subdevice, i);
}

void RdmRootDevice::updateDeviceSensor(int sensorNumber)
{
    RdmDevice *device = senderDevice();
    if (!device || isStale(device))
        return;
    if (sensorNumber < 0 || sensorNumber >= device->sensors().size())
        return;
    emit getSensorValue(QByteArray::fromHex(m_uid.toLatin1()), subdeviceIndex(device),
                        sensorNumber);
}

void RdmRootDevice::changeDevicelabel(QString label)
{
    if (isStale(sender()))
        return;
    // Longer labels are cut: beyond that RDM has no room for them.
    sendSet(RdmPacket::DeviceLabel, subdeviceIndex(sender()),
            label.toLatin1().left(largestLabelLength));
}

void RdmRootDevice::changeDmxstart(ushort dmxstart)
{
    if (isStale(sender()))
        return;
    const quint16 subdevice = subdeviceIndex(sender());
    QByteArray data;
    data.append(char(dmxstart >> 8));
    data.append(char(dmxstart & 0xFF));
    sendSet(RdmPacket::DmxStartAddress, subdevice, data);
    if (RdmDevice *device = senderDevice())
        emit changeOccupiedChannel(m_uid, subdevice, device->dmxstart() - 1,
                                   device->dmxfootprint());
}

void RdmRootDevice::changePersonality(int personality)
{
    if (isStale(sender()))
        return;
    // The views count personalities from 0, RDM from 1.
    emit changeSubdevicePersonality(subdeviceIndex(sender()), personality + 1);
}

void RdmRootDevice::changeParameter(ushort paramid, QByteArray data)
{
    if (isStale(sender()))
        return;
    sendSet(RdmPacket::ParameterId(paramid), subdeviceIndex(sender()), data);
}

quint16 RdmRootDevice::subdeviceIndex(QObject *device) const
{
    if (!qobject_cast<RdmDevice *>(device))
        return 0;
    const int position = positionOf(device);
    return position < 0 ? 0 : quint16(position);
}

RdmDevice *RdmRootDevice::senderDevice() const
{
    return qobject_cast<RdmDevice *>(sender());
}

bool RdmRootDevice::isStale(QObject *device) const
{
    return qobject_cast<RdmDevice *>(device) && positionOf(device) < 0;
}

int RdmRootDevice::positionOf(QObject *device) const
{
    for (int i = 0; i < m_subdevices.size(); ++i) {
        if (m_subdevices.at(i).value<QObject *>() == device)
            return i;
    }
    return -1;
}

void RdmRootDevice::sendSet(RdmPacket::ParameterId pid, quint16 subdevice,
                            const QByteArray &data) const
{
    RdmPacket packet(QByteArray::fromHex(m_uid.toLatin1()), RdmPacket::SetCmd, pid, 0);
    packet.setSubdevice(subdevice);
    // A responder may describe a parameter as longer than a message can carry.
    packet.setParameterData(data.left(largestParameterDataLength));
    QMetaObject::invokeMethod(Zt460::instance(), "sendRdm", Qt::QueuedConnection,
                              Q_ARG(RdmPacket, packet));
}

RdmDevice *RdmRootDevice::deviceAt(int subdevice) const
{
    if (subdevice < 0 || subdevice >= m_subdevices.size())
        return nullptr;
    return m_subdevices.at(subdevice).value<RdmDevice *>();
}
