/*
 * Routes RDM traffic between the link and the units of one responder. The root's DEVICE_INFO
 * builds the list of units, and a unit's position in it is its sub-device number; data read before
 * that reaches no unit. In the other direction a unit passes itself along with its edit, isStale
 * drops it if it has left the list, and subdeviceIndex turns it into a number. Labels, start
 * addresses, parameters and identify go out through sendSet, while sensor reads and personality
 * changes leave as signals. updateFullInfo empties the list, so the next root record builds it
 * anew.
 */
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
    // The list is built only while empty. A later root record with another sub-device count
    // refreshes the root unit but adds or removes none until updateFullInfo has cleared the list.
    if (subdevice == 0 && m_subdevices.isEmpty()) {
        const int count = qMin(int(info.subDeviceCount()), largestSubdeviceCount);
        // Runs up to and including count because entry 0 is the root: a count of 3 makes four
        // units, 0 to 3, and a count of 0 makes the root alone.
        for (int i = 0; i <= count; ++i) {
            // The unit hands its requests and edits to this object itself.
            auto *device = new RdmDevice(this);
            m_subdevices.append(QVariant::fromValue(device));
            if (m_subdevices.size() == 1)
                device->setNosubdevices(true);
        }
        // Sent once, after the loop, so views never see a half-built list. The units are still
        // blank here; the root gets its record just below.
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
        // Keeps the label as the responder reported it. The name can also be written through its
        // property and is cleared by updateFullInfo, so it cannot serve the sub-devices.
        m_rootlabel = text;
    } else if (subdevice == 0 && parameter == RdmPacket::DeviceModeldescription) {
        setDevicemodel(text);
    }
    RdmDevice *device = deviceAt(subdevice);
    if (!device)
        return;
    device->updateParameter(parameter, data);
    // Passes on the root label read so far, so the root's label has to be read before those of the
    // sub-devices, or they get an empty or earlier one.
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

// The new state is stored and signalled at once, without waiting for the responder to confirm.
// Repeating the current state sends nothing.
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
    // Each unit leaves the list before it is deleted, so isStale already holds for it and any edit
    // it still sends is dropped.
    while (!m_subdevices.isEmpty()) {
        // Deferred: the user interface may hold the unit until this event has been handled.
        if (QObject *device = m_subdevices.takeFirst().value<QObject *>())
            device->deleteLater();
    }
    emit subdevicesChanged();
    m_name.clear();
    emit nameChanged(m_name);
    // Comes last because a directly connected receiver may start reading at once, and the new root
    // record must find the list empty.
    emit downloadInfo(m_uid);
}

// Unlike the edits below, a null unit does not stand for the root here: without a unit there is no
// sensor list to count, so nothing is requested.
void RdmRootDevice::updateDeviceSensors(RdmDevice *unit)
{
    if (!unit || isStale(unit))
        return;
    const QByteArray uidBytes = QByteArray::fromHex(m_uid.toLatin1());
    const int subdevice = subdeviceIndex(unit);
    const int count = unit->sensors().size();
    for (int i = 0; i < count; ++i)
        emit getSensorValue(uidBytes, subdevice, i);
}

void RdmRootDevice::updateDeviceSensor(RdmDevice *unit, int sensorNumber)
{
    if (!unit || isStale(unit))
        return;
    if (sensorNumber < 0 || sensorNumber >= unit->sensors().size())
        return;
    emit getSensorValue(QByteArray::fromHex(m_uid.toLatin1()), subdeviceIndex(unit), sensorNumber);
}

// The text becomes Latin-1 before it is cut, so the limit counts bytes on the wire: a label of 40
// characters leaves as its first 32.
void RdmRootDevice::changeDevicelabel(RdmDevice *unit, const QString &label)
{
    if (isStale(unit))
        return;
    // Longer labels are cut: beyond that RDM has no room for them.
    sendSet(RdmPacket::DeviceLabel, subdeviceIndex(unit),
            label.toLatin1().left(largestLabelLength));
}

void RdmRootDevice::changeDmxstart(RdmDevice *unit, ushort dmxstart)
{
    if (isStale(unit))
        return;
    const quint16 subdevice = subdeviceIndex(unit);
    QByteArray data;
    // RDM wants the high byte first: address 300 (0x012C) goes out as 0x01, 0x2C.
    data.append(char(dmxstart >> 8));
    data.append(char(dmxstart & 0xFF));
    sendSet(RdmPacket::DmxStartAddress, subdevice, data);
    // Channels count from 0 here, so a unit at DMX address 1 starts at channel 0. The address is
    // read from the unit, not from the argument, and a null unit has no footprint to report.
    if (unit)
        emit changeOccupiedChannel(m_uid, subdevice, unit->dmxstart() - 1, unit->dmxfootprint());
}

// The signal names only the sub-device and not the UID, so a receiver has to know which responder
// sent it.
void RdmRootDevice::changePersonality(RdmDevice *unit, int personality)
{
    if (isStale(unit))
        return;
    // The views count personalities from 0, RDM from 1.
    emit changeSubdevicePersonality(subdeviceIndex(unit), personality + 1);
}

void RdmRootDevice::changeParameter(RdmDevice *unit, ushort paramid, const QByteArray &data)
{
    if (isStale(unit))
        return;
    sendSet(RdmPacket::ParameterId(paramid), subdeviceIndex(unit), data);
}

void RdmRootDevice::updateDeviceSensors()
{
    updateDeviceSensors(senderDevice());
}

void RdmRootDevice::updateDeviceSensor(int sensorNumber)
{
    updateDeviceSensor(senderDevice(), sensorNumber);
}

void RdmRootDevice::changeDevicelabel(QString label)
{
    changeDevicelabel(senderDevice(), label);
}

void RdmRootDevice::changeDmxstart(ushort dmxstart)
{
    changeDmxstart(senderDevice(), dmxstart);
}

void RdmRootDevice::changePersonality(int personality)
{
    changePersonality(senderDevice(), personality);
}

void RdmRootDevice::changeParameter(ushort paramid, QByteArray data)
{
    changeParameter(senderDevice(), paramid, data);
}

quint16 RdmRootDevice::subdeviceIndex(RdmDevice *device) const
{
    if (!device)
        return 0;
    const int position = positionOf(device);
    // A plain cast of -1 would give 0xFFFF, RDM's address for all sub-devices at once. Falling
    // back to 0 addresses the root instead, which is why callers test isStale first.
    return position < 0 ? 0 : quint16(position);
}

// sender() is only set while a signal is being delivered to a slot. On a direct call the result is
// null, so edits go to the root and sensor requests are dropped.
RdmDevice *RdmRootDevice::senderDevice() const
{
    return qobject_cast<RdmDevice *>(sender());
}

bool RdmRootDevice::isStale(RdmDevice *device) const
{
    return device && positionOf(device) < 0;
}

int RdmRootDevice::positionOf(const QObject *device) const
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
    // Queued, so the link runs this later in its own thread's event loop with a copy of the
    // packet. The method is looked up by name at run time: renaming sendRdm still compiles but the
    // call then fails.
    QMetaObject::invokeMethod(Zt460::instance(), "sendRdm", Qt::QueuedConnection,
                              Q_ARG(RdmPacket, packet));
}

RdmDevice *RdmRootDevice::deviceAt(int subdevice) const
{
    if (subdevice < 0 || subdevice >= m_subdevices.size())
        return nullptr;
    return m_subdevices.at(subdevice).value<RdmDevice *>();
}
