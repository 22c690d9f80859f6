/*
 * Answers the GET and SET requests of one unit from its public members. handle() picks get() or
 * set() by command class, and both ask supports() first, so an unsupported PID is refused before
 * its data is looked at. PIDs with a meaning of their own are handled in the two switches; the
 * rest fall through to the rig's parameters. start() has to run before requests arrive, because it
 * takes the snapshot that FACTORY_DEFAULTS compares with and returns to. Personality, lamp state
 * and resets have side effects on other PIDs, such as the slot list and the counters.
 */
#include "sim/simulatedunit.h"

#include "rdm/rdmpacket.h"

#include <QtEndian>

namespace {

const int maxLabel = 32;
const quint16 noStartAddress = 0xFFFF;
const quint8 allSensors = 0xFF;
const quint8 lampOn = 1;
const quint8 warmReset = 0x01;
const quint8 coldReset = 0xFF;
const quint8 statusNone = 0x00;
const quint8 statusGetLast = 0x01;
const quint8 statusAdvisory = 0x02;
const quint8 statusError = 0x04;

// RDM sends words high byte first, whatever the host's byte order: 0x0102 becomes 01 02.
QByteArray word(quint16 value)
{
    QByteArray out(2, '\0');
    qToBigEndian<quint16>(value, out.data());
    return out;
}

bool isManufacturerPid(quint16 pid)
{
    return pid >= 0x8000;
}

// GETs of these PIDs carry parameter data (which personality, sensor or PID); every other GET
// comes without.
bool getTakesData(quint16 pid)
{
    return pid == RdmPacket::ParameterDescription || pid == RdmPacket::DmxPersonalityDescription
        || pid == RdmPacket::SensorDefinition || pid == RdmPacket::SensorValue
        || pid == RdmPacket::SlotDescription || pid == RdmPacket::StatusMessages;
}

} // namespace

quint16 SimulatedUnit::dmxFootprint() const
{
    if (personalities.isEmpty())
        return footprint;
    // The rig can set currentPersonality to anything, so it is clamped before it becomes an index:
    // with three personalities, 0 gives index 0 and 5 gives index 2.
    const int index = qBound(1, currentPersonality, personalities.size()) - 1;
    return personalities.at(index).footprint;
}

QVector<SimulatedSlot> SimulatedUnit::currentSlots() const
{
    if (personalities.isEmpty())
        return dmxSlots;
    const int index = qBound(1, currentPersonality, personalities.size()) - 1;
    return personalities.at(index).dmxSlots;
}

quint16 SimulatedUnit::reportedStartAddress() const
{
    // The stored address is left alone, so it shows again when a personality with slots is
    // selected.
    return dmxFootprint() == 0 ? noStartAddress : startAddress;
}

void SimulatedUnit::start(qint64 nowMs)
{
    // The snapshot is whatever the members hold at this moment. Calling start() again makes the
    // settings of that later moment the factory ones.
    m_factoryLabel = label;
    m_factoryStartAddress = startAddress;
    m_factoryPersonality = currentPersonality;
    for (SimulatedSensor &sensor : sensors)
        sensor.start(nowMs);
    for (SimulatedParameter &p : parameters) {
        p.keepFactoryValue();
        // Only the device hours start running here. Lamp hours are stopped like the others and get
        // their own decision below, once the lamp state is known.
        p.setRunning(p.pid == RdmPacket::DeviceHours, nowMs);
    }
    const SimulatedParameter *lamp = parameter(RdmPacket::LampState);
    // A unit without a LAMP_STATE parameter counts as having its lamp on, so its lamp hours run.
    // Otherwise the value must be exactly one byte, 1.
    const bool lampRuns = !lamp || lamp->value(nowMs) == QByteArray(1, char(lampOn));
    if (SimulatedParameter *lampHours = parameter(RdmPacket::LampHours))
        lampHours->setRunning(lampRuns, nowMs);
}

// Returns the first match, or null when the rig gave the unit no such parameter. The pointer goes
// into the vector, so it must not be kept across a change to `parameters`.
const SimulatedParameter *SimulatedUnit::parameter(quint16 pid) const
{
    for (const SimulatedParameter &p : parameters) {
        if (p.pid == pid)
            return &p;
    }
    return nullptr;
}

SimulatedParameter *SimulatedUnit::parameter(quint16 pid)
{
    // Reuses the const search. Casting const away is allowed because this overload runs only on a
    // unit that is not const itself.
    return const_cast<SimulatedParameter *>(qAsConst(*this).parameter(pid));
}

SimulatedResponse SimulatedUnit::handle(quint8 commandClass, quint16 pid,
                                        const QByteArray &data, qint64 nowMs,
                                        quint16 subDeviceCount)
{
    if (commandClass == RdmPacket::GetCmd)
        return get(pid, data, nowMs, subDeviceCount);
    if (commandClass == RdmPacket::SetCmd)
        return set(pid, data, nowMs);
    return SimulatedResponse::nack(SimulatedResponse::UnsupportedCommandClass);
}

// Decides for get(), set() and the supported list alike, so the three agree. Several answers
// depend on the rig's content and on the current personality: selecting one with footprint 0 makes
// DMX_START_ADDRESS an unknown PID until another is chosen.
bool SimulatedUnit::supports(quint16 pid) const
{
    switch (pid) {
    case RdmPacket::SupportedParameters:
    case RdmPacket::DeviceInfo:
    case RdmPacket::SoftwareVersionLabel:
    case RdmPacket::IdentifyDevice:
    case RdmPacket::DeviceLabel:
        return true;
    case RdmPacket::DeviceModeldescription:
        return !modelDescription.isEmpty();
    case RdmPacket::ManufacturerLabel:
        return !manufacturerLabel.isEmpty();
    case RdmPacket::DmxStartAddress:
        return dmxFootprint() > 0;
    case RdmPacket::DmxPersonality:
    case RdmPacket::DmxPersonalityDescription:
        return !personalities.isEmpty();
    case RdmPacket::SensorDefinition:
    case RdmPacket::SensorValue:
        return !sensors.isEmpty();
    case RdmPacket::SlotInfo:
        return !currentSlots().isEmpty();
    case RdmPacket::SlotDescription:
        // E1.20 makes the descriptions optional beside SLOT_INFO: a unit that has none to give
        // does not list them.
        for (const SimulatedSlot &slot : currentSlots()) {
            if (!slot.description.isEmpty())
                return true;
        }
        return false;
    case RdmPacket::StatusMessages:
        return reportsStatus;
    case RdmPacket::RecordSensors:
        // One recording sensor is enough; set() then deals with the sensors that do not record.
        for (const SimulatedSensor &s : sensors) {
            if (s.recordedSupported)
                return true;
        }
        return false;
    case RdmPacket::ParameterDescription:
        // PARAMETER_DESCRIPTION covers manufacturer PIDs only, so a unit with nothing but standard
        // parameters does not offer it.
        for (const SimulatedParameter &p : parameters) {
            if (isManufacturerPid(p.pid))
                return true;
        }
        return false;
    // This includes RESET_DEVICE, FACTORY_DEFAULTS and the lamp PIDs: the code in this class acts
    // on them only if the rig lists them as parameters.
    default:
        return parameter(pid) != nullptr;
    }
}

// The optional PIDs this unit supports (E1.20 leaves the required ones out): the fixed ones in
// PID order, then the rig's parameters in the rig's order, which the tool keeps for its lists.
QByteArray SimulatedUnit::supportedParameters() const
{
    QByteArray out;
    for (const quint16 pid :
         {quint16(RdmPacket::StatusMessages), quint16(RdmPacket::ParameterDescription),
          quint16(RdmPacket::DeviceModeldescription),
          quint16(RdmPacket::ManufacturerLabel), quint16(RdmPacket::DeviceLabel),
          quint16(RdmPacket::DmxPersonality), quint16(RdmPacket::DmxPersonalityDescription),
          quint16(RdmPacket::SlotInfo), quint16(RdmPacket::SlotDescription),
          quint16(RdmPacket::SensorDefinition), quint16(RdmPacket::SensorValue),
          quint16(RdmPacket::RecordSensors)}) {
        // Goes through supports(), so the list can change with the personality: the slot PIDs come
        // and go with its slots.
        if (supports(pid))
            out.append(word(pid));
    }
    for (const SimulatedParameter &p : parameters)
        out.append(word(p.pid));
    return out;
}

QByteArray SimulatedUnit::deviceInfo(quint16 subDeviceCount) const
{
    // The DEVICE_INFO block has a fixed length of 19 bytes. The offsets below are positions in it,
    // and multi-byte fields are written high byte first.
    QByteArray out(19, '\0');
    uchar *at = reinterpret_cast<uchar *>(out.data());
    at[0] = 1; // E1.20 protocol 1.0
    at[1] = 0;
    qToBigEndian<quint16>(modelId, at + 2);
    qToBigEndian<quint16>(productCategory, at + 4);
    qToBigEndian<quint32>(softwareVersionId, at + 6);
    qToBigEndian<quint16>(dmxFootprint(), at + 10);
    // A unit without personalities still runs in its one and only mode.
    at[12] = quint8(personalities.isEmpty() ? 1 : currentPersonality);
    at[13] = quint8(personalities.isEmpty() ? 1 : personalities.size());
    qToBigEndian<quint16>(reportedStartAddress(), at + 14);
    // The count is passed in because a unit does not know its siblings; root and sub-devices
    // report the same number.
    qToBigEndian<quint16>(subDeviceCount, at + 16);
    at[18] = quint8(sensors.size());
    return out;
}

SimulatedResponse SimulatedUnit::get(quint16 pid, const QByteArray &data, qint64 nowMs,
                                     quint16 subDeviceCount)
{
    if (!supports(pid))
        return SimulatedResponse::nack(SimulatedResponse::UnknownPid);
    // Refuses both mismatches: a SENSOR_VALUE request without a sensor number, and a DEVICE_INFO
    // request that carries data. The exact length is checked in the cases that read the data.
    if (getTakesData(pid) != !data.isEmpty())
        return SimulatedResponse::nack(SimulatedResponse::FormatError);

    switch (pid) {
    case RdmPacket::DeviceInfo:
        return SimulatedResponse::ack(deviceInfo(subDeviceCount));
    case RdmPacket::SupportedParameters:
        return SimulatedResponse::ack(supportedParameters());
    case RdmPacket::ParameterDescription: {
        if (data.size() != 2)
            return SimulatedResponse::nack(SimulatedResponse::FormatError);
        const quint16 described = qFromBigEndian<quint16>(data.constData());
        const SimulatedParameter *p = parameter(described);
        // A standard PID is out of range here even if the unit has it as a parameter.
        if (!p || !isManufacturerPid(described))
            return SimulatedResponse::nack(SimulatedResponse::DataOutOfRange);
        return SimulatedResponse::ack(p->descriptionData());
    }
    case RdmPacket::DeviceModeldescription:
        return SimulatedResponse::ack(modelDescription);
    case RdmPacket::ManufacturerLabel:
        return SimulatedResponse::ack(manufacturerLabel);
    case RdmPacket::DeviceLabel:
        return SimulatedResponse::ack(label);
    case RdmPacket::SoftwareVersionLabel:
        return SimulatedResponse::ack(softwareVersionLabel);
    case RdmPacket::DmxPersonality:
        return SimulatedResponse::ack(
            QByteArray(1, char(currentPersonality)).append(char(personalities.size())));
    case RdmPacket::DmxPersonalityDescription: {
        if (data.size() != 1)
            return SimulatedResponse::nack(SimulatedResponse::FormatError);
        const int n = quint8(data.at(0));
        // Personalities count from 1, so 0 is refused and number n is found at index n - 1.
        if (n < 1 || n > personalities.size())
            return SimulatedResponse::nack(SimulatedResponse::DataOutOfRange);
        const SimulatedPersonality &personality = personalities.at(n - 1);
        return SimulatedResponse::ack(QByteArray(1, char(n))
                                          .append(word(personality.footprint))
                                          .append(personality.description));
    }
    case RdmPacket::DmxStartAddress:
        // Only reached with a footprint above 0, as supports() demands, so this agrees with the
        // address in DEVICE_INFO.
        return SimulatedResponse::ack(word(startAddress));
    case RdmPacket::SensorDefinition:
    case RdmPacket::SensorValue: {
        if (data.size() != 1)
            return SimulatedResponse::nack(SimulatedResponse::FormatError);
        const int n = quint8(data.at(0));
        // Sensors count from 0, unlike personalities. The "all sensors" number 0xFF has no special
        // meaning in a GET and is checked like any other.
        if (n >= sensors.size())
            return SimulatedResponse::nack(SimulatedResponse::DataOutOfRange);
        const SimulatedSensor &sensor = sensors.at(n);
        return SimulatedResponse::ack(pid == RdmPacket::SensorDefinition
                                          ? sensor.definitionData(quint8(n))
                                          : sensor.valueData(quint8(n), nowMs));
    }
    case RdmPacket::RecordSensors:
        // The PID is known but can only be SET, so the refusal names the command class and not the
        // PID.
        return SimulatedResponse::nack(SimulatedResponse::UnsupportedCommandClass);
    case RdmPacket::SlotInfo:
        return SimulatedResponse::ack(slotInfo());
    case RdmPacket::SlotDescription:
        return slotDescription(data);
    case RdmPacket::StatusMessages:
        return statusReport(data);
    case RdmPacket::IdentifyDevice:
        return SimulatedResponse::ack(QByteArray(1, char(identify ? 1 : 0)));
    case RdmPacket::FactoryDefaults:
        return SimulatedResponse::ack(QByteArray(1, char(hasFactorySettings() ? 1 : 0)));
    default:
        // The pointer cannot be null: each PID that supports() accepts by a rule of its own has a
        // case above, and the others were accepted because parameter() found them.
        return parameter(pid)->get(nowMs);
    }
}

SimulatedResponse SimulatedUnit::set(quint16 pid, const QByteArray &data, qint64 nowMs)
{
    if (!supports(pid))
        return SimulatedResponse::nack(SimulatedResponse::UnknownPid);

    switch (pid) {
    case RdmPacket::DeviceLabel:
        // Exactly 32 bytes still fit. An empty label is accepted and clears the stored one.
        if (data.size() > maxLabel)
            return SimulatedResponse::nack(SimulatedResponse::FormatError);
        label = data;
        return SimulatedResponse::ack();
    case RdmPacket::DmxStartAddress: {
        if (data.size() != 2)
            return SimulatedResponse::nack(SimulatedResponse::FormatError);
        const quint16 address = qFromBigEndian<quint16>(data.constData());
        if (address < 1 || address > 512)
            return SimulatedResponse::nack(SimulatedResponse::DataOutOfRange);
        startAddress = address;
        return SimulatedResponse::ack();
    }
    case RdmPacket::DmxPersonality: {
        if (data.size() != 1)
            return SimulatedResponse::nack(SimulatedResponse::FormatError);
        const int n = quint8(data.at(0));
        if (n < 1 || n > personalities.size())
            return SimulatedResponse::nack(SimulatedResponse::DataOutOfRange);
        // Takes effect at once: footprint, slot list and the PIDs that depend on them are derived
        // from this number at each request.
        currentPersonality = n;
        return SimulatedResponse::ack();
    }
    case RdmPacket::IdentifyDevice:
        if (data.size() != 1)
            return SimulatedResponse::nack(SimulatedResponse::FormatError);
        if (quint8(data.at(0)) > 1)
            return SimulatedResponse::nack(SimulatedResponse::DataOutOfRange);
        identify = data.at(0) == 1;
        return SimulatedResponse::ack();
    case RdmPacket::SensorValue:
    // Both requests name one sensor or all of them, so they share the checks and the loop;
    // `record` tells them apart.
    case RdmPacket::RecordSensors: {
        if (data.size() != 1)
            return SimulatedResponse::nack(SimulatedResponse::FormatError);
        const quint8 n = quint8(data.at(0));
        // 0xFF has to be let through before the range check, which would refuse it on a unit with
        // fewer sensors.
        if (n != allSensors && n >= sensors.size())
            return SimulatedResponse::nack(SimulatedResponse::DataOutOfRange);
        const bool record = pid == RdmPacket::RecordSensors;
        // Naming a sensor that cannot record is an error, while "all sensors" passes over such
        // sensors in the loop.
        if (record && n != allSensors && !sensors.at(n).recordedSupported)
            return SimulatedResponse::nack(SimulatedResponse::DataOutOfRange);
        // The whole request has been checked by now, so a refusal leaves all sensors untouched.
        for (int i = 0; i < sensors.size(); ++i) {
            if (n != allSensors && i != n)
                continue;
            if (!record)
                sensors[i].reset(nowMs);
            else if (sensors.at(i).recordedSupported)
                sensors[i].record(nowMs);
        }
        if (record)
            return SimulatedResponse::ack();
        // E1.20: the reply to a reset is the reset value; "all sensors" replies with zeros.
        return SimulatedResponse::ack(n == allSensors ? QByteArray(1, char(n)).append(8, '\0')
                                                      : sensors.at(n).valueData(n, nowMs));
    }
    case RdmPacket::ResetDevice:
        return reset(data, nowMs);
    case RdmPacket::FactoryDefaults:
        // E1.20 defines this SET without parameter data; any data is a format error.
        if (!data.isEmpty())
            return SimulatedResponse::nack(SimulatedResponse::FormatError);
        // Answers with an empty acknowledgement; a later GET of this PID tells whether the
        // settings still match the snapshot.
        restoreFactorySettings();
        return SimulatedResponse::ack();
    // These PIDs are supported but read-only. Without their own cases they would reach the code
    // below, where parameter() may return null.
    case RdmPacket::DeviceInfo:
    case RdmPacket::SupportedParameters:
    case RdmPacket::ParameterDescription:
    case RdmPacket::DeviceModeldescription:
    case RdmPacket::ManufacturerLabel:
    case RdmPacket::SoftwareVersionLabel:
    case RdmPacket::DmxPersonalityDescription:
    case RdmPacket::SensorDefinition:
    case RdmPacket::SlotInfo:
    case RdmPacket::SlotDescription:
    case RdmPacket::StatusMessages:
        return SimulatedResponse::nack(SimulatedResponse::UnsupportedCommandClass);
    default:
        break;
    }

    SimulatedParameter *p = parameter(pid);
    // Has to be read before the SET overwrites it; afterwards a switch-on could not be told from a
    // repeated "on".
    const bool lampWasOn = p->value(nowMs) == QByteArray(1, char(lampOn));
    const SimulatedResponse response = p->set(data, nowMs);
    // A refused SET must not touch the lamp hours or count a strike.
    if (pid == RdmPacket::LampState && response.kind() == SimulatedResponse::Ack)
        switchLamp(lampWasOn, quint8(data.at(0)) == lampOn, nowMs);
    return response;
}

// Both kinds of reset end identify mode and keep the label, start address and personality. A
// refused request changes nothing.
SimulatedResponse SimulatedUnit::reset(const QByteArray &data, qint64 nowMs)
{
    if (data.size() != 1)
        return SimulatedResponse::nack(SimulatedResponse::FormatError);
    const quint8 kind = quint8(data.at(0));
    if (kind != warmReset && kind != coldReset)
        return SimulatedResponse::nack(SimulatedResponse::DataOutOfRange);
    identify = false;
    if (kind == coldReset) {
        // A cold reset is a power cycle: it is counted, and sensor extremes start again.
        countUp(RdmPacket::DevicePowerCycles, nowMs);
        for (SimulatedSensor &sensor : sensors)
            sensor.reset(nowMs);
    }
    return SimulatedResponse::ack();
}

// Packs five bytes per slot: offset, type, label ID. Slot 2 with the default type and label gives
// 00 02 00 FF FF.
QByteArray SimulatedUnit::slotInfo() const
{
    QByteArray out;
    const QVector<SimulatedSlot> described = currentSlots();
    for (int offset = 0; offset < described.size(); ++offset) {
        out.append(word(quint16(offset)));
        out.append(char(described.at(offset).type));
        out.append(word(described.at(offset).labelId));
    }
    return out;
}

SimulatedResponse SimulatedUnit::slotDescription(const QByteArray &data) const
{
    if (data.size() != 2)
        return SimulatedResponse::nack(SimulatedResponse::FormatError);
    const quint16 offset = qFromBigEndian<quint16>(data.constData());
    const QVector<SimulatedSlot> described = currentSlots();
    // An offset past the end and a slot without a description get the same refusal.
    if (offset >= described.size() || described.at(offset).description.isEmpty())
        return SimulatedResponse::nack(SimulatedResponse::DataOutOfRange);
    return SimulatedResponse::ack(word(offset).append(described.at(offset).description));
}

// The messages stand until the rig (or a test) takes them away: each request for a type
// returns those of that severity and above, "get last message" what the last answer carried.
SimulatedResponse SimulatedUnit::statusReport(const QByteArray &data)
{
    if (data.size() != 1)
        return SimulatedResponse::nack(SimulatedResponse::FormatError);
    const quint8 type = quint8(data.at(0));
    // Repeats the stored answer byte for byte, even if statusMessages has changed since. It is
    // empty until a first report has been made.
    if (type == statusGetLast)
        return SimulatedResponse::ack(m_lastStatus);
    // Acknowledged without data, and m_lastStatus stays, so "get last message" still returns the
    // report before it.
    if (type == statusNone)
        return SimulatedResponse::ack();
    if (type < statusAdvisory || type > statusError)
        return SimulatedResponse::nack(SimulatedResponse::DataOutOfRange);
    QByteArray out;
    for (const SimulatedStatusMessage &message : qAsConst(statusMessages)) {
        // The requested type is a lower limit: 3 returns warnings and errors but no advisories.
        // Messages with a type above 4 are left out of every report.
        if (message.type < type || message.type > statusError)
            continue;
        // Nine bytes per message: sub-device, type, message ID and the two values, which are sent
        // as two's complement words.
        out.append(word(message.subDevice));
        out.append(char(message.type));
        out.append(word(message.messageId));
        out.append(word(quint16(message.value1)));
        out.append(word(quint16(message.value2)));
    }
    // Stored even when no message matched, so a following "get last message" is then empty too.
    m_lastStatus = out;
    return SimulatedResponse::ack(out);
}

// The lamp-hour counter runs while the lamp is on; every switch-on is a strike.
void SimulatedUnit::switchLamp(bool wasOn, bool on, qint64 nowMs)
{
    if (SimulatedParameter *hours = parameter(RdmPacket::LampHours))
        hours->setRunning(on, nowMs);
    // Setting a lamp that is already on to "on" again is not a strike.
    if (on && !wasOn)
        countUp(RdmPacket::LampStrikes, nowMs);
}

// Adds one to a counter the rig may or may not have given the unit; without it the event goes
// uncounted. The value is decoded, increased and encoded again by the parameter, so its own data
// format is kept: 41 becomes 42.
void SimulatedUnit::countUp(quint16 pid, qint64 nowMs)
{
    SimulatedParameter *counter = parameter(pid);
    if (!counter)
        return;
    // A value that decodes to no number counts as 0, so the first event makes it 1.
    const QVector<qint64> count = counter->numbers(counter->value(nowMs));
    counter->setValue(counter->encode({(count.isEmpty() ? 0 : count.first()) + 1}), nowMs);
}

// Compares with the snapshot from start(). Parameters count only if they are marked as factory
// settings, so running hour counters without that mark do not make the answer false; identify and
// the sensors are not considered.
bool SimulatedUnit::hasFactorySettings() const
{
    if (label != m_factoryLabel || startAddress != m_factoryStartAddress
        || currentPersonality != m_factoryPersonality)
        return false;
    for (const SimulatedParameter &p : parameters) {
        if (p.factorySetting && !p.hasFactoryValue())
            return false;
    }
    return true;
}

// Returns to the snapshot from start(), not to the defaults in the class. Identify mode ends as
// well, while sensor history and parameters not marked as factory settings keep their values.
void SimulatedUnit::restoreFactorySettings()
{
    label = m_factoryLabel;
    startAddress = m_factoryStartAddress;
    currentPersonality = m_factoryPersonality;
    identify = false;
    for (SimulatedParameter &p : parameters) {
        if (p.factorySetting)
            p.restoreFactoryValue();
    }
}
