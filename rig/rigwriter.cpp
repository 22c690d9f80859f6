#include "rig/rigwriter.h"

#include "model/devicepersonality.h"
#include "model/deviceslot.h"
#include "model/devicestatusmessage.h"
#include "model/devicesensor.h"
#include "model/rdmdevice.h"
#include "model/rdmdeviceparameter.h"
#include "model/rdmrootdevice.h"
#include "rdm/rdmpacket.h"
#include "rig/riglimits.h"
#include "sim/simulatedparameter.h"
#include "sim/simulatedresponder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QMetaEnum>
#include <QSaveFile>

#include <algorithm>

namespace {

// RDM texts are Latin-1; a label typed in the program went out with '?' for what Latin-1
// lacks, and so it is saved.
QString rigText(const QString &text, int maxChars)
{
    return QString::fromLatin1(text.toLatin1().left(maxChars));
}

// A code by its name where it has one, so that the file reads well; otherwise the number.
template <typename Enum>
QJsonValue codeName(int code)
{
    const char *name = QMetaEnum::fromType<Enum>().valueToKey(code);
    return name ? QJsonValue(QLatin1String(name)) : QJsonValue(code);
}

QJsonArray pair(qint64 first, qint64 second)
{
    return QJsonArray{double(std::min(first, second)), double(std::max(first, second))};
}

// One number alone, several as a list.
QJsonValue numberValue(const QVector<qint64> &values)
{
    if (values.size() == 1)
        return double(values.first());
    QJsonArray list;
    for (const qint64 value : values)
        list.append(double(value));
    return list;
}

bool isReadable(const RdmDeviceParameter *parameter)
{
    return parameter->commandclass() == RdmDeviceParameter::ParamGet
        || parameter->commandclass() == RdmDeviceParameter::ParamGetSet;
}

const RdmDeviceParameter *parameterOf(const RdmDevice *device, quint16 pid)
{
    for (const QVariant &entry : device->parameters()) {
        const auto *parameter = entry.value<RdmDeviceParameter *>();
        if (parameter && parameter->pid() == pid)
            return parameter;
    }
    return nullptr;
}

// DEVICE_MODEL_DESCRIPTION and MANUFACTURER_LABEL as the responder sent them, when the
// parameter list holds them with a value; otherwise the trimmed text the unit shows.
QString unitText(const RdmDevice *device, quint16 pid, const QString &shown)
{
    const RdmDeviceParameter *parameter = parameterOf(device, pid);
    const QString sent = parameter ? parameter->value().value(0).toString() : QString();
    return sent.isEmpty() ? shown : sent;
}

// The model's numbers as the data type reads them: signed types keep a negative limit as its
// two's complement.
qint64 limit(uint number, SimulatedParameter::DataType type)
{
    return SimulatedParameter::typeMinimum(type) < 0 ? qint64(qint32(number)) : qint64(number);
}

} // namespace

QJsonObject RigWriter::rig(const QVariantList &rootDevices, const Interface &interface)
{
    QJsonObject out;
    const QJsonObject identity = interfaceEntry(interface);
    if (!identity.isEmpty())
        out.insert(QLatin1String("interface"), identity);
    QJsonArray responders;
    int units = 0;
    for (const QVariant &entry : rootDevices) {
        const auto *root = entry.value<RdmRootDevice *>();
        if (!root)
            continue;
        // A UID that cannot stand for a device would keep the whole file from loading.
        const QByteArray uid = QByteArray::fromHex(root->uid().toLatin1());
        if (uid.size() != 6 || uid == QByteArray(6, '\0') || SimulatedResponder::isBroadcast(uid))
            continue;
        const QJsonObject written = responder(root);
        units += 1 + written.value(QLatin1String("subDevices")).toArray().size();
        if (units > RigLimits::maxUnits)
            break;
        responders.append(written);
    }
    out.insert(QLatin1String("responders"), responders);
    return out;
}

bool RigWriter::save(const QString &path, const QJsonObject &rig, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    // QSaveFile would commit a file that a full disk cut short, so every byte must be in the
    // file before it takes the old one's place; left uncommitted, the new file is dropped.
    const QByteArray data = QJsonDocument(rig).toJson(QJsonDocument::Indented);
    if (file.write(data) != data.size() || !file.flush()) {
        *error = tr("not all of it could be written; the disk may be full");
        return false;
    }
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

QJsonObject RigWriter::interfaceEntry(const Interface &interface)
{
    QJsonObject out;
    const QString &serial = interface.serial;
    if (!serial.isEmpty() && serial.size() <= RigLimits::maxSerialDigits
        && std::all_of(serial.begin(), serial.end(),
                       [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }))
        out.insert(QLatin1String("serial"), serial);
    if (!interface.name.isEmpty())
        out.insert(QLatin1String("name"), rigText(interface.name, RigLimits::maxNameText));
    if (!interface.firmware.isEmpty())
        out.insert(QLatin1String("firmware"),
                   rigText(interface.firmware, RigLimits::maxFirmwareText));
    return out;
}

QJsonObject RigWriter::responder(const RdmRootDevice *root)
{
    const QVariantList units = root->subdevices();
    const auto *rootUnit = units.value(0).value<RdmDevice *>();
    QJsonObject out;
    if (rootUnit) {
        out = unit(rootUnit);
    } else {
        // Found but never opened: the label and model a discovery reads are all there is.
        if (!root->name().isEmpty())
            out.insert(QLatin1String("label"), rigText(root->name(), RigLimits::maxText));
        if (!root->devicemodel().isEmpty())
            out.insert(QLatin1String("model"), rigText(root->devicemodel(), RigLimits::maxText));
    }
    out.insert(QLatin1String("uid"), root->uid());
    QJsonArray subDevices;
    for (int i = 1; i < units.size() && i <= RigLimits::maxSubDevices; ++i) {
        const auto *device = units.at(i).value<RdmDevice *>();
        subDevices.append(device ? unit(device) : QJsonObject());
    }
    if (!subDevices.isEmpty())
        out.insert(QLatin1String("subDevices"), subDevices);
    const QJsonArray messages = rootUnit ? statusMessages(rootUnit) : QJsonArray();
    if (!messages.isEmpty())
        out.insert(QLatin1String("statusMessages"), messages);
    return out;
}

QJsonObject RigWriter::unit(const RdmDevice *device)
{
    QJsonObject out;
    const RdmDeviceInfo info = device->deviceInfo();
    // A sub-device whose DEVICE_INFO never came has told nothing.
    if (!info.isValid())
        return out;
    out.insert(QLatin1String("modelId"), int(info.deviceModelId()));
    out.insert(QLatin1String("category"),
               codeName<RdmPacket::ProductCategory>(int(device->productcategory())));
    out.insert(QLatin1String("softwareVersionId"), double(info.softwareVersionId()));
    // Written even when empty: a unit without them must not take its root's.
    out.insert(QLatin1String("model"),
               rigText(unitText(device, RdmPacket::DeviceModeldescription, device->devicemodel()),
                       RigLimits::maxText));
    out.insert(QLatin1String("manufacturer"),
               rigText(unitText(device, RdmPacket::ManufacturerLabel, device->manufacturer()),
                       RigLimits::maxText));
    out.insert(QLatin1String("softwareVersion"),
               rigText(device->softwareversion(), RigLimits::maxText));
    out.insert(QLatin1String("label"), rigText(device->devicelabel(), RigLimits::maxText));
    addDmxKeys(device, &out);

    QJsonArray sensors;
    for (const QVariant &entry : device->sensors()) {
        const auto *s = entry.value<DeviceSensor *>();
        if (s && sensors.size() < RigLimits::maxSensors)
            sensors.append(sensor(s));
    }
    if (!sensors.isEmpty())
        out.insert(QLatin1String("sensors"), sensors);

    QJsonArray parameters;
    for (const QVariant &entry : device->parameters()) {
        const auto *parameter = entry.value<RdmDeviceParameter *>();
        if (parameter && parameters.size() < RigLimits::maxParameters)
            addParameter(parameter, &parameters);
    }
    if (!parameters.isEmpty())
        out.insert(QLatin1String("parameters"), parameters);
    return out;
}

// Footprint, personalities and start address. A unit that described none of its
// personalities runs in one mode whose footprint DEVICE_INFO gave.
void RigWriter::addDmxKeys(const RdmDevice *device, QJsonObject *unit)
{
    const QVariantList personalities = device->personalities();
    const int current = device->currentpersonality();
    const auto described = [](const DevicePersonality *p) {
        return p && (!p->description().isEmpty() || p->requiredslots() != 0);
    };
    const bool anyDescribed = std::any_of(personalities.begin(), personalities.end(),
                                          [&](const QVariant &entry) {
                                              return described(entry.value<DevicePersonality *>());
                                          });
    const int footprint = std::min(int(device->dmxfootprint()), RigLimits::maxFootprint);
    const QJsonArray slotEntries = slotList(device, footprint);
    if (!anyDescribed && personalities.size() <= 1) {
        unit->insert(QLatin1String("footprint"), footprint);
        if (!slotEntries.isEmpty())
            unit->insert(QLatin1String("slots"), slotEntries);
    } else {
        QJsonArray list;
        for (int i = 0; i < personalities.size() && i < RigLimits::maxPersonalities; ++i) {
            const auto *p = personalities.at(i).value<DevicePersonality *>();
            // Of a personality whose description never came, only the current one's
            // footprint is known.
            const int slotCount = described(p)
                ? qBound(0, p->requiredslots(), RigLimits::maxFootprint)
                : (i == current ? footprint : 0);
            QJsonObject entry{
                {QLatin1String("description"),
                 rigText(p ? p->description() : QString(), RigLimits::maxText)},
                {QLatin1String("footprint"), slotCount}};
            // Only the slots of the current personality have been read.
            if (i == current && slotCount == footprint && !slotEntries.isEmpty())
                entry.insert(QLatin1String("slots"), slotEntries);
            list.append(entry);
        }
        unit->insert(QLatin1String("personalities"), list);
        unit->insert(QLatin1String("personality"), qBound(1, current + 1, int(list.size())));
    }
    if (device->dmxstart() >= 1 && device->dmxstart() <= 512)
        unit->insert(QLatin1String("startAddress"), int(device->dmxstart()));
}

// The slots as the device described them; none unless every slot of the footprint was.
QJsonArray RigWriter::slotList(const RdmDevice *device, int footprint)
{
    const QVariantList described = device->dmxslots();
    QJsonArray list;
    if (described.size() != footprint)
        return list;
    for (const QVariant &entry : described) {
        const auto *slot = entry.value<DeviceSlot *>();
        if (!slot)
            return QJsonArray();
        QJsonObject out{{QLatin1String("type"), slot->slottype()}};
        if (slot->isSecondary()) {
            if (slot->labelid() >= footprint)
                return QJsonArray();
            out.insert(QLatin1String("primary"), slot->labelid());
        } else {
            out.insert(QLatin1String("label"), slot->labelid());
        }
        if (!slot->description().isEmpty())
            out.insert(QLatin1String("description"),
                       rigText(slot->description(), RigLimits::maxText));
        list.append(out);
    }
    return list;
}

// Standing advisories, warnings and errors; a rig holds no cleared ones.
QJsonArray RigWriter::statusMessages(const RdmDevice *device)
{
    static const char *const types[] = {"ADVISORY", "WARNING", "ERROR"};
    const int subDevices = device->deviceInfo().subDeviceCount();
    QJsonArray list;
    for (const QVariant &entry : device->statusmessages()) {
        const auto *message = entry.value<DeviceStatusMessage *>();
        if (!message || message->statustype() < 0x02 || message->statustype() > 0x04
            || message->subdevice() > subDevices || list.size() >= RigLimits::maxStatusMessages)
            continue;
        list.append(QJsonObject{
            {QLatin1String("subDevice"), message->subdevice()},
            {QLatin1String("type"), QLatin1String(types[message->statustype() - 0x02])},
            {QLatin1String("id"), message->messageid()},
            {QLatin1String("data"), QJsonArray{message->datavalue1(), message->datavalue2()}}});
    }
    return list;
}

QJsonObject RigWriter::sensor(const DeviceSensor *sensor)
{
    const qint64 lowest = std::min(sensor->rangeminimum(), sensor->rangemaximum());
    const qint64 highest = std::max(sensor->rangeminimum(), sensor->rangemaximum());
    const auto inRange = [&](qint64 value) { return qBound(lowest, value, highest); };
    QJsonObject out{
        {QLatin1String("description"), rigText(sensor->description(), RigLimits::maxText)},
        {QLatin1String("type"), codeName<RdmPacket::SensorType>(int(sensor->type()))},
        {QLatin1String("unit"), codeName<RdmPacket::SensorUnit>(int(sensor->unit()))},
        {QLatin1String("prefix"), int(sensor->unitprefix())},
        {QLatin1String("range"), pair(lowest, highest)},
        {QLatin1String("normal"), pair(sensor->normalminimum(), sensor->normalmaximum())},
        {QLatin1String("recorded"), sensor->recordedsupport()},
        {QLatin1String("lowestHighest"), sensor->lowesthighestsupport()},
        // The reading stands still at the last value read.
        {QLatin1String("value"), double(inRange(sensor->present()))},
    };
    if (sensor->lowesthighestsupport())
        out.insert(QLatin1String("detected"), pair(inRange(sensor->lowestdetected()),
                                                   inRange(sensor->highestdetected())));
    if (sensor->recordedsupport())
        out.insert(QLatin1String("recordedValue"), double(inRange(sensor->recorded())));
    return out;
}

// Model and manufacturer texts have their own unit keys, and a rig holds only the standard
// parameters the simulator answers; the rest are left out.
void RigWriter::addParameter(const RdmDeviceParameter *parameter, QJsonArray *parameters)
{
    const quint16 pid = parameter->pid();
    QJsonObject entry;
    if (pid == RdmPacket::DeviceModeldescription || pid == RdmPacket::ManufacturerLabel)
        return;
    if (RdmPacket::isStandardParameter(pid))
        entry = standardParameter(parameter);
    else if (RdmPacket::isManufacturerParameter(pid))
        entry = manufacturerParameter(parameter);
    if (!entry.isEmpty())
        parameters->append(entry);
}

QJsonObject RigWriter::standardParameter(const RdmDeviceParameter *parameter)
{
    SimulatedParameter format;
    if (!SimulatedParameter::standardFormat(parameter->pid(), &format))
        return QJsonObject();
    QJsonObject out{{QLatin1String("pid"), codeName<RdmPacket::ParameterId>(parameter->pid())}};
    // FACTORY_DEFAULTS reads the unit's own state, and a command without GET has no value.
    if (!(format.access & SimulatedParameter::Get) || format.pid == RdmPacket::FactoryDefaults)
        return out;
    const QVariantList value = parameter->value();
    if (format.dataType == SimulatedParameter::Ascii) {
        if (!value.isEmpty())
            out.insert(QLatin1String("value"), rigText(value.first().toString(), format.pdl));
        return out;
    }
    // The format is E1.20's; a value it cannot carry is left out and the unit starts at 0.
    QVector<qint64> numbers;
    for (const QVariant &entry : value) {
        const qint64 number = entry.toLongLong();
        if (number < format.minimum || number > format.maximum)
            return out;
        numbers.append(number);
    }
    const int room = format.pdl / SimulatedParameter::width(format.dataType);
    if (!numbers.isEmpty() && numbers.size() <= room)
        out.insert(QLatin1String("value"), numberValue(numbers));
    return out;
}

QJsonObject RigWriter::manufacturerParameter(const RdmDeviceParameter *parameter)
{
    const int code = parameter->datatype();
    // Codes outside E1.20's are read as nothing, like NotDefined.
    const auto type = SimulatedParameter::DataType(
        code >= SimulatedParameter::NotDefined && code <= SimulatedParameter::SignedDword
            ? code
            : SimulatedParameter::NotDefined);
    const int width = SimulatedParameter::width(type);
    const QVariantList value = parameter->value();

    int pdl = parameter->pdlsize();
    if (pdl < 1 || pdl > RigLimits::maxParameterData || (width > 0 && pdl % width != 0)) {
        if (width > 0)
            pdl = width * qBound(1, int(value.size()), RigLimits::maxParameterData / width);
        else
            pdl = type == SimulatedParameter::Ascii
                ? RigLimits::maxText
                : qBound(1, pdl, RigLimits::maxParameterData);
    }

    QJsonObject out{
        {QLatin1String("pid"),
         QStringLiteral("0x%1").arg(parameter->pid(), 4, 16, QLatin1Char('0'))},
        {QLatin1String("description"), rigText(parameter->description(), RigLimits::maxText)},
        {QLatin1String("dataType"), codeName<RdmDeviceParameter::ParameterDataType>(type)},
        {QLatin1String("pdl"), pdl},
        {QLatin1String("unit"), codeName<RdmPacket::SensorUnit>(int(parameter->unit()))},
        {QLatin1String("prefix"), int(parameter->prefix())},
    };
    static const char *const access[] = {"get", "set", "getset"};
    const int commandClass = parameter->commandclass();
    if (commandClass >= 0 && commandClass <= 2)
        out.insert(QLatin1String("access"), QLatin1String(access[commandClass]));
    const bool readable = isReadable(parameter);

    if (type == SimulatedParameter::Ascii) {
        if (readable && !value.isEmpty())
            out.insert(QLatin1String("value"), rigText(value.first().toString(), pdl));
        return out;
    }
    if (width == 0)
        return out; // bit fields and undefined data are kept by the model as nothing

    const qint64 typeMinimum = SimulatedParameter::typeMinimum(type);
    const qint64 typeMaximum = SimulatedParameter::typeMaximum(type);
    const auto inType = [&](qint64 n) { return qBound(typeMinimum, n, typeMaximum); };
    qint64 minimum = inType(limit(parameter->minvalidvalue(), type));
    qint64 maximum = inType(limit(parameter->maxvalidvalue(), type));
    const qint64 defaultValue = inType(limit(parameter->defaultvalue(), type));
    if (minimum > maximum)
        std::swap(minimum, maximum);
    QVector<qint64> numbers;
    for (int i = 0; readable && i < value.size() && i < pdl / width; ++i)
        numbers.append(inType(value.at(i).toLongLong()));
    // A range that a responder's own value or default leaves is widened to hold them, so
    // that the state it was in is kept.
    for (const qint64 n : numbers + QVector<qint64>{defaultValue}) {
        minimum = std::min(minimum, n);
        maximum = std::max(maximum, n);
    }
    out.insert(QLatin1String("min"), double(minimum));
    out.insert(QLatin1String("max"), double(maximum));
    out.insert(QLatin1String("default"), double(defaultValue));
    if (!numbers.isEmpty())
        out.insert(QLatin1String("value"), numberValue(numbers));
    return out;
}
