/*
 * Holds what is known of one device and keeps it in step with the answers read from it. Answers
 * arrive as a device info record or as a PID with raw data, and are sorted into plain properties
 * or lists of child objects. Device info must come first, because it creates the personalities and
 * sensors and sets the footprint that later answers are matched against; likewise the supported
 * parameters must precede their descriptions and values. Edits by the user go the other way, as
 * signals and as calls to the root device. Replaced child objects are deleted only after the
 * change of list has been announced.
 */
#include "model/rdmdevice.h"

#include "model/devicepersonality.h"
#include "model/devicesensor.h"
#include "model/deviceslot.h"
#include "model/devicestatusmessage.h"
#include "model/parameterdata.h"
#include "model/rdmdeviceparameter.h"
#include "model/rdmrootdevice.h"

#include <QVector>

#include <algorithm>
#include <iterator>

namespace {

// PIDs that have a place of their own in the model or none at all; they get no parameter
// object. The link leaves the same PIDs out when it reads parameter values.
const quint16 pidsWithoutParameter[] = {
    0x0001, 0x0002, 0x0003, 0x0010, 0x0011, 0x0015, 0x0020, 0x0030, 0x0031, 0x0032,
    0x0033, 0x0050, 0x0051, 0x0060, 0x0082, 0x00C0, 0x00E0, 0x00E1, 0x00F0, 0x0120,
    0x0121, 0x0122, 0x0200, 0x0201, 0x0202, 0x1000, 0x1021, 0x1030, 0x1031,
};

// The PIDs 0x0080 and 0x0081 are not in the list above, so the device description and manufacturer
// label exist both as parameter objects and as properties.
bool hasParameterObject(quint16 pid)
{
    return std::find(std::begin(pidsWithoutParameter), std::end(pidsWithoutParameter), pid)
        == std::end(pidsWithoutParameter);
}

// QVariant converts a pointer to a QObject subclass into QObject *, so one function serves all the
// lists. Null entries, such as the gaps in the slot list, are left out.
QList<QObject *> objectsOf(const QVariantList &list)
{
    QList<QObject *> objects;
    for (const QVariant &entry : list) {
        if (QObject *object = entry.value<QObject *>())
            objects.append(object);
    }
    return objects;
}

} // namespace

RdmDevice::RdmDevice(QObject *parent)
    : QObject(parent)
{
}

// Personalities are replaced here but sensors are appended, so clearSensors has to run before a
// repeated read. Otherwise the new sensors would land behind the old ones, and sensor numbers
// would still lead to the old objects.
void RdmDevice::updateDeviceInfo(RdmDeviceInfo info)
{
    m_deviceinfo = info;
    updateRdmversion(QStringLiteral("%1.%2").arg(info.protocolMajor()).arg(info.protocolMinor()));
    updateProductcategory(RdmPacket::ProductCategory(info.productCategory()));
    updateDmxfootprint(info.dmxFootprint());
    updateDmxstart(info.dmxStartAddress());

    // The old objects are collected before the list is cleared and released after the signal, so
    // that a view can let go of them while they still exist.
    QList<QObject *> oldPersonalities = objectsOf(m_personalities);
    m_personalities.clear();
    // Empty placeholders for now; updatePersonalityInfo fills each one when its description
    // arrives.
    for (int i = 0; i < info.personalityCount(); ++i)
        m_personalities.append(QVariant::fromValue(new DevicePersonality(this)));
    emit personalitiesChanged();
    deleteLaterAll(oldPersonalities);

    // The record counts personalities from 1, while the property is an index from 0: personality 3
    // becomes 2. A reported 0 also becomes 0 instead of -1.
    updateCurrentpersonality(info.currentPersonality() != 0 ? info.currentPersonality() - 1 : 0);

    // A new record starts a new read: the slots may belong to another personality now, and
    // a responder that has nothing left to report answers its status read without data.
    replaceObjects(m_dmxslots, QVariantList(), &RdmDevice::dmxslotsChanged);
    replaceObjects(m_statusmessages, QVariantList(), &RdmDevice::statusmessagesChanged);

    // The position in the list is the sensor number, which sensorOf relies on.
    for (int i = 0; i < info.sensorCount(); ++i)
        m_sensors.append(QVariant::fromValue(new DeviceSensor(this)));
    emit sensorsChanged();
    // The sensors set aside by clearSensors can go now that views have been told of the new list.
    deleteLaterAll(m_retiredSensors);
}

// Sends each answer to the method that knows its layout. Data for an object that does not exist,
// such as a sensor number past the end of the list, is dropped there without notice.
void RdmDevice::updateParameter(RdmPacket::ParameterId parameter, QByteArray data)
{
    switch (parameter) {
    case RdmPacket::SupportedParameters:
        updateSupportedParameters(data);
        break;
    case RdmPacket::ParameterDescription:
        updateParameterDescription(data);
        break;
    case RdmPacket::DeviceModeldescription:
        // The raw bytes go to the parameter object and the trimmed text to the property, so both
        // views of the same answer stay in step.
        updateManufacturerParamValue(parameter, data);
        updateDeviceModel(ParameterData::text(data).trimmed());
        break;
    case RdmPacket::ManufacturerLabel:
        updateManufacturerParamValue(parameter, data);
        updateManufacturer(ParameterData::text(data).trimmed());
        break;
    case RdmPacket::DeviceLabel:
        updateDevicelabel(ParameterData::text(data).trimmed());
        updateManufacturerParamValue(parameter, data);
        break;
    case RdmPacket::SoftwareVersionLabel:
        updateSoftwareversion(ParameterData::text(data));
        break;
    case RdmPacket::DmxPersonalityDescription:
        updatePersonalityInfo(data);
        break;
    case RdmPacket::SensorDefinition:
        updateSensorDefinition(data);
        break;
    case RdmPacket::SensorValue:
        updateSensorValue(data);
        break;
    case RdmPacket::SlotInfo:
        updateSlotInfo(data);
        break;
    case RdmPacket::SlotDescription:
        updateSlotDescription(data);
        break;
    case RdmPacket::StatusMessages:
        updateStatusMessages(data);
        break;
    // These answers change nothing here: the current personality and the start address are taken
    // from the device info record.
    case RdmPacket::DmxPersonality:
    case RdmPacket::DmxStartAddress:
    case RdmPacket::DefaultSlotValue:
        break;
    // Manufacturer-specific PIDs arrive here as well as the remaining standard ones.
    default:
        updateManufacturerParamValue(parameter, data);
        break;
    }
}

// Empties the list without a signal and sets the objects aside, because views may still be using
// them. updateSupportedParameters announces the new list and then deletes them.
void RdmDevice::clearParameters()
{
    m_retiredParameters.append(objectsOf(m_parameters));
    m_parameters.clear();
}

// Works like clearParameters, but here updateDeviceInfo announces the new list and deletes the old
// objects.
void RdmDevice::clearSensors()
{
    m_retiredSensors.append(objectsOf(m_sensors));
    m_sensors.clear();
}

// The update methods record what was read. They notify views of a change but request nothing from
// the device, so an answer cannot set off a new write.
void RdmDevice::updateDeviceModel(QString devicemodel)
{
    if (m_devicemodel == devicemodel)
        return;
    m_devicemodel = devicemodel;
    emit devicemodelChanged(devicemodel);
}

void RdmDevice::updateManufacturer(QString manufacturer)
{
    if (m_manufacturer == manufacturer)
        return;
    m_manufacturer = manufacturer;
    emit manufacturerChanged(manufacturer);
}

void RdmDevice::updateRdmversion(QString rdmversion)
{
    if (m_rdmversion == rdmversion)
        return;
    m_rdmversion = rdmversion;
    emit rdmversionChanged(rdmversion);
}

void RdmDevice::updateProductcategory(RdmPacket::ProductCategory category)
{
    if (m_productcategory == category)
        return;
    m_productcategory = category;
    emit productcategoryChanged(category);
}

void RdmDevice::updateCurrentpersonality(int currentpersonality)
{
    if (m_currentpersonality == currentpersonality)
        return;
    m_currentpersonality = currentpersonality;
    emit currentpersonalityChanged(currentpersonality);
}

void RdmDevice::updateDmxstart(ushort dmxstart)
{
    if (m_dmxstart == dmxstart)
        return;
    m_dmxstart = dmxstart;
    emit dmxstartChanged(dmxstart);
}

void RdmDevice::updateDmxfootprint(ushort dmxfootprint)
{
    if (m_dmxfootprint == dmxfootprint)
        return;
    m_dmxfootprint = dmxfootprint;
    emit dmxfootprintChanged(dmxfootprint);
}

void RdmDevice::updateNosubdevices(bool nosubdevices)
{
    if (m_nosubdevices == nosubdevices)
        return;
    m_nosubdevices = nosubdevices;
    emit nosubdevicesChanged(nosubdevices);
}

void RdmDevice::updateSubdeviceslinked(bool subdeviceslinked)
{
    if (m_subdeviceslinked == subdeviceslinked)
        return;
    m_subdeviceslinked = subdeviceslinked;
    emit subdeviceslinkedChanged(subdeviceslinked);
}

void RdmDevice::updateRootdevicelabel(QString rootdevicelabel)
{
    if (m_rootdevicelabel == rootdevicelabel)
        return;
    m_rootdevicelabel = rootdevicelabel;
    emit rootdevicelabelChanged(rootdevicelabel);
}

void RdmDevice::updateDevicelabel(QString devicelabel)
{
    if (m_devicelabel == devicelabel)
        return;
    m_devicelabel = devicelabel;
    emit devicelabelChanged(devicelabel);
}

void RdmDevice::updateSoftwareversion(QString softwareversion)
{
    if (m_softwareversion == softwareversion)
        return;
    m_softwareversion = softwareversion;
    emit softwareversionChanged(softwareversion);
}

// The record holds the number, counted from 1, then a two-byte slot count and the text. The bytes
// 02 00 10 address list entry 1 and give it 16 slots. An empty record reads as number 0 and is
// rejected with it.
void RdmDevice::updatePersonalityInfo(QByteArray info)
{
    const int number = int(ParameterData::number(info, 0, 1));
    if (number == 0 || number > m_personalities.size())
        return;
    auto *personality = m_personalities.at(number - 1).value<DevicePersonality *>();
    if (!personality)
        return;
    personality->setRequiredslots(int(ParameterData::number(info, 1, 2)));
    personality->setDescription(ParameterData::text(info, 3));
}

void RdmDevice::setCurrentpersonality(int currentpersonality)
{
    // The stored value follows only when the responder has been read again.
    if (m_currentpersonality == currentpersonality)
        return;
    // The request carries the index counted from 0, just as the property does.
    emit changePersonality(currentpersonality);
    if (RdmRootDevice *owner = root())
        owner->changePersonality(this, currentpersonality);
}

// Unlike the personality, the new label is stored at once, so the view shows it without waiting
// for the device. When the same label is read back later, no second signal follows.
void RdmDevice::setDevicelabel(QString devicelabel)
{
    if (m_devicelabel == devicelabel)
        return;
    m_devicelabel = devicelabel;
    emit devicelabelChanged(devicelabel);
    emit changeDevicelabel(devicelabel);
    if (RdmRootDevice *owner = root())
        owner->changeDevicelabel(this, devicelabel);
}

void RdmDevice::setRootdevicelabel(QString rootdevicelabel)
{
    updateRootdevicelabel(rootdevicelabel);
}

// The test for 0xFFFF looks at the stored address, not the new one: once the device info has
// reported that value, edits are ignored until another address is read.
void RdmDevice::setDmxstart(ushort dmxstart)
{
    // 0xFFFF: the unit has no start address to change.
    if (m_dmxstart == dmxstart || m_dmxstart == 0xFFFF)
        return;
    m_dmxstart = dmxstart;
    emit dmxstartChanged(dmxstart);
    emit changeDmxstart(dmxstart);
    if (RdmRootDevice *owner = root())
        owner->changeDmxstart(this, dmxstart);
}

void RdmDevice::setNosubdevices(bool nosubdevices)
{
    updateNosubdevices(nosubdevices);
}

void RdmDevice::setSubdeviceslinked(bool subdeviceslinked)
{
    updateSubdeviceslinked(subdeviceslinked);
}

// Acts as a trigger and stores nothing, so writing the same number again requests the sensor
// again.
void RdmDevice::setRefreshsensor(int sensorNumber)
{
    emit getSensorValues(sensorNumber);
    if (RdmRootDevice *owner = root())
        owner->updateDeviceSensor(this, sensorNumber);
}

void RdmDevice::setRefreshsensors(bool refresh)
{
    if (m_refreshsensors == refresh)
        return;
    m_refreshsensors = refresh;
    emit refreshsensorsChanged(refresh);
}

void RdmDevice::setModifypropertyvalue(bool modified)
{
    if (m_modifypropertyvalue == modified)
        return;
    m_modifypropertyvalue = modified;
    emit modifypropertyvalueChanged(modified);
}

void RdmDevice::setRootindex(int rootindex)
{
    if (m_rootindex == rootindex)
        return;
    m_rootindex = rootindex;
    emit rootindexChanged(rootindex);
}

void RdmDevice::setHidechannel(bool hidechannel)
{
    if (m_hidechannel == hidechannel)
        return;
    m_hidechannel = hidechannel;
    emit hidechannelChanged(hidechannel);
}

void RdmDevice::setParametersloaded(bool parametersloaded)
{
    if (m_parametersloaded == parametersloaded)
        return;
    m_parametersloaded = parametersloaded;
    emit parametersloadedChanged(parametersloaded);
}

void RdmDevice::setSensorsloaded(bool sensorsloaded)
{
    if (m_sensorsloaded == sensorsloaded)
        return;
    m_sensorsloaded = sensorsloaded;
    emit sensorsloadedChanged(sensorsloaded);
}

// Passes the edited bytes on without storing them in this object.
void RdmDevice::parameterEdited(ushort pid, const QByteArray &data)
{
    emit changeManufacturerParam(pid, data);
    if (RdmRootDevice *owner = root())
        owner->changeParameter(this, pid, data);
}

// Has an effect only below a root device, as no signal is emitted here.
void RdmDevice::getSensorsValues()
{
    if (RdmRootDevice *owner = root())
        owner->updateDeviceSensors(this);
}

// Yields null if there is no parent or the parent is of another class, so each caller has to test
// the result.
RdmRootDevice *RdmDevice::root() const
{
    return qobject_cast<RdmRootDevice *>(parent());
}

// Appends to the list, so clearParameters has to run before a repeated read. The signal also goes
// out when no parameter was added, since the list may have been emptied silently before.
void RdmDevice::updateSupportedParameters(QByteArray parametersInfo)
{
    // A trailing odd byte is no PID.
    for (int offset = 0; offset + 2 <= parametersInfo.size(); offset += 2) {
        const quint16 pid = quint16(ParameterData::number(parametersInfo, offset, 2));
        if (!hasParameterObject(pid))
            continue;
        auto *parameter = new RdmDeviceParameter(pid, this);
        // Other PIDs get their details later, from a parameter description.
        if (RdmPacket::isStandardParameter(pid))
            setupStandardParameter(parameter);
        m_parameters.append(QVariant::fromValue(parameter));
    }
    emit parametersChanged();
    deleteLaterAll(m_retiredParameters);
}

void RdmDevice::updateParameterDescription(QByteArray description)
{
    if (description.size() < 2)
        return;
    const quint16 pid = quint16(ParameterData::number(description, 0, 2));
    // Collects the parameters in front of the described one. They are looked at only after a
    // match, so a description for an unknown PID changes nothing.
    QList<RdmDeviceParameter *> passed;
    for (const QVariant &entry : qAsConst(m_parameters)) {
        auto *parameter = entry.value<RdmDeviceParameter *>();
        if (!parameter)
            continue;
        if (parameter->pid() != pid) {
            passed.append(parameter);
            continue;
        }
        parameter->applyDescription(description);
        // Set-only parameters with a single valid value cannot be read back; give them the
        // value "0" so that their editor has an entry.
        for (RdmDeviceParameter *earlier : qAsConst(passed)) {
            if (earlier->minvalidvalue() == earlier->maxvalidvalue()
                && earlier->commandclass() != RdmDeviceParameter::ParamGet
                && earlier->commandclass() != RdmDeviceParameter::ParamGetSet)
                earlier->setValue(QByteArray(1, '0'));
        }
        return;
    }
}

// Serves standard parameters too, despite its name. The first object with the PID gets the value;
// without one the value is dropped.
void RdmDevice::updateManufacturerParamValue(RdmPacket::ParameterId paramid, QByteArray value)
{
    for (const QVariant &entry : qAsConst(m_parameters)) {
        auto *parameter = entry.value<RdmDeviceParameter *>();
        if (parameter && parameter->pid() == quint16(paramid)) {
            parameter->setValue(value);
            return;
        }
    }
}

void RdmDevice::updateSensorDefinition(QByteArray definition)
{
    if (DeviceSensor *sensor = sensorOf(definition))
        sensor->applyDefinition(definition);
}

void RdmDevice::updateSensorValue(QByteArray value)
{
    if (DeviceSensor *sensor = sensorOf(value))
        sensor->applyValue(value);
}

// Worked out from the current list at each call, so there is no stored flag to keep up to date.
bool RdmDevice::statusalert() const
{
    for (const QVariant &entry : m_statusmessages) {
        const auto *message = entry.value<DeviceStatusMessage *>();
        if (message && message->alert())
            return true;
    }
    return false;
}

void RdmDevice::updateSlotInfo(QByteArray info)
{
    // Records of 5 bytes: offset, type, label ID (for a secondary slot: its primary's offset).
    // The footprint bounds the offsets; a repeated offset keeps its first record.
    const int recordSize = 5;
    // One place per slot of the footprint, null until a record claims it. With a footprint of 0
    // every record is dropped, which is why the device info must have been read before.
    QVector<DeviceSlot *> byOffset(m_dmxfootprint, nullptr);
    for (int at = 0; at + recordSize <= info.size(); at += recordSize) {
        // The bytes 00 03 01 00 02 describe slot 3 with type 1 and label 2; if that type is a
        // secondary one, slot 3 refines slot 2.
        const int offset = int(ParameterData::number(info, at, 2));
        if (offset >= byOffset.size() || byOffset.at(offset))
            continue;
        auto *slot = new DeviceSlot(offset, int(ParameterData::number(info, at + 2, 1)),
                                    int(ParameterData::number(info, at + 3, 2)), this);
        byOffset[offset] = slot;
    }
    // Linking needs a second pass, because a secondary slot may be listed before its primary.
    for (DeviceSlot *slot : qAsConst(byOffset)) {
        if (!slot)
            continue;
        // The label ID is a 16-bit number from the device, so it is checked before it is used as
        // an index. If no record described that slot, null is passed and the slot stays without a
        // primary.
        if (slot->isSecondary() && slot->labelid() < byOffset.size())
            slot->setPrimary(byOffset.at(slot->labelid()));
    }
    // Listed by offset, so that a view finds slot n at position n; gaps stay empty.
    int last = byOffset.size() - 1;
    // Drops the empty places at the end only. With a footprint of 6 and records for slots 0, 1 and
    // 3, last goes from 5 to 3, and the list gets four entries with a null at position 2.
    while (last >= 0 && !byOffset.at(last))
        --last;
    QVariantList list;
    for (int offset = 0; offset <= last; ++offset)
        list.append(QVariant::fromValue(byOffset.at(offset)));
    replaceObjects(m_dmxslots, list, &RdmDevice::dmxslotsChanged);
}

// Needs the slot list from updateSlotInfo, where position equals offset. A description for a gap
// or for a slot past the end is ignored.
void RdmDevice::updateSlotDescription(QByteArray description)
{
    if (description.size() < 2)
        return;
    const int offset = int(ParameterData::number(description, 0, 2));
    if (offset >= m_dmxslots.size())
        return;
    if (auto *slot = m_dmxslots.at(offset).value<DeviceSlot *>())
        slot->setDescription(ParameterData::text(description, 2).trimmed());
}

void RdmDevice::updateStatusMessages(QByteArray messages)
{
    QVariantList list;
    // Stops before an incomplete record: 20 bytes give two messages, and the last 2 bytes are left
    // out.
    for (int at = 0; at + DeviceStatusMessage::recordSize <= messages.size();
         at += DeviceStatusMessage::recordSize) {
        list.append(QVariant::fromValue(new DeviceStatusMessage(messages, at, this)));
    }
    replaceObjects(m_statusmessages, list, &RdmDevice::statusmessagesChanged);
}

// Swaps a list in the order that views depend on: note the old objects, store the new list,
// announce it, then release the old ones. If both lists are empty nothing has changed, and the
// signal is spared.
void RdmDevice::replaceObjects(QVariantList &current, const QVariantList &list,
                               void (RdmDevice::*changed)())
{
    if (list.isEmpty() && current.isEmpty())
        return;
    QList<QObject *> old = objectsOf(current);
    current = list;
    emit (this->*changed)();
    deleteLaterAll(old);
}

// Byte 0 is the sensor number, counted from 0, unlike the personality number. An empty record or a
// number without a sensor gives null.
DeviceSensor *RdmDevice::sensorOf(const QByteArray &record) const
{
    if (record.isEmpty())
        return nullptr;
    // The cast keeps a byte from 0x80 up from turning negative, which would pass the upper bound
    // check below and then index in front of the list.
    const int number = quint8(record.at(0));
    if (number >= m_sensors.size())
        return nullptr;
    return m_sensors.at(number).value<DeviceSensor *>();
}

// deleteLater waits for the event loop, so code that is still running with one of the objects can
// finish. The caller's list is cleared as well, which keeps the retired lists from holding
// dangling pointers until the next read.
void RdmDevice::deleteLaterAll(QList<QObject *> &objects)
{
    for (QObject *object : qAsConst(objects))
        object->deleteLater();
    objects.clear();
}
