/*
 * Turns a JSON rig file into a SimulatedRig and refuses the whole file at the first problem.
 * load() reads a bounded amount of data, parse() checks the document, and one RigLoader then walks
 * it from the root through responders and units to their slots, sensors and parameters. The
 * readers pass down the path of the value at hand, so that fail() can keep a message naming the
 * place in m_error. An absent optional key leaves the output of the value helpers untouched, so
 * callers set defaults first; array() gives an empty list instead. The caller's rig is assigned
 * only after everything was accepted.
 */
#include "rig/rigloader.h"

#include "rdm/rdmpacket.h"
#include "rig/jsonduplicatekeys.h"
#include "rig/rigexcerpt.h"
#include "rig/riglimits.h"
#include "sim/simulatedinterface.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace {

// A number written as text: hexadecimal with "0x", otherwise decimal, so that a leading zero
// ("010") does not quietly turn the number octal. One leading minus at most; the digits after
// it carry no sign of their own, so "--5" is no number and the negation cannot overflow.
qint64 numberText(const QString &text, bool *ok)
{
    const QString trimmed = text.trimmed();
    const bool negative = trimmed.startsWith(QLatin1Char('-'));
    QString digits = negative ? trimmed.mid(1) : trimmed;
    const bool hexadecimal = digits.startsWith(QLatin1String("0x"), Qt::CaseInsensitive);
    if (hexadecimal)
        digits = digits.mid(2);
    // Refuses an empty rest, as "-" or "0x" alone leave, and a second sign, which toLongLong()
    // would accept. "-0x10" passes with the digits "10" and base 16 and gives -16.
    if (digits.isEmpty() || !digits.at(0).isLetterOrNumber()) {
        *ok = false;
        return 0;
    }
    // toLongLong() also reports overflow through ok and then returns 0, so a caller has to look at
    // ok before it uses the number.
    const qint64 number = digits.toLongLong(ok, hexadecimal ? 16 : 10);
    return negative ? -number : number;
}

// Pairs a data type name that a rig may use with the type it selects; readParameter() folds both
// names before it compares them.
struct DataTypeName
{
    const char *name;
    SimulatedParameter::DataType type;
};

// The message for an unknown data type in readParameter() spells out the same names by hand, so a
// new entry has to be added there too.
const DataTypeName dataTypeNames[] = {
    {"NotDefined", SimulatedParameter::NotDefined},
    {"BitField", SimulatedParameter::BitField},
    {"Ascii", SimulatedParameter::Ascii},
    {"UnsignedByte", SimulatedParameter::UnsignedByte},
    {"SignedByte", SimulatedParameter::SignedByte},
    {"UnsignedWord", SimulatedParameter::UnsignedWord},
    {"SignedWord", SimulatedParameter::SignedWord},
    {"UnsignedDword", SimulatedParameter::UnsignedDword},
    {"SignedDword", SimulatedParameter::SignedDword},
};

// E1.20's names of slot types, slot label IDs and status message IDs, without their prefixes
// (ST_, SD_, STS_), which may also be written.
const RigLoader::Name slotTypeNames[] = {
    {"PRIMARY", 0x00}, {"SEC_FINE", 0x01}, {"SEC_TIMING", 0x02}, {"SEC_SPEED", 0x03},
    {"SEC_CONTROL", 0x04}, {"SEC_INDEX", 0x05}, {"SEC_ROTATION", 0x06},
    {"SEC_INDEX_ROTATE", 0x07}, {"SEC_UNDEFINED", 0xFF},
};

// Used for primary and undefined slots. A label that is not in this table can still be given as a
// number up to 0xFFFF.
const RigLoader::Name slotLabelNames[] = {
    {"INTENSITY", 0x0001}, {"INTENSITY_MASTER", 0x0002}, {"PAN", 0x0101}, {"TILT", 0x0102},
    {"COLOR_WHEEL", 0x0201}, {"COLOR_SUB_CYAN", 0x0202}, {"COLOR_SUB_YELLOW", 0x0203},
    {"COLOR_SUB_MAGENTA", 0x0204}, {"COLOR_ADD_RED", 0x0205}, {"COLOR_ADD_GREEN", 0x0206},
    {"COLOR_ADD_BLUE", 0x0207}, {"COLOR_CORRECTION", 0x0208}, {"COLOR_SCROLL", 0x0209},
    {"COLOR_SEMAPHORE", 0x0210}, {"COLOR_ADD_AMBER", 0x0211}, {"COLOR_ADD_WHITE", 0x0212},
    {"COLOR_ADD_WARM_WHITE", 0x0213}, {"COLOR_ADD_COOL_WHITE", 0x0214},
    {"COLOR_SUB_UV", 0x0215}, {"COLOR_HUE", 0x0216}, {"COLOR_SATURATION", 0x0217},
    {"STATIC_GOBO_WHEEL", 0x0301}, {"ROTO_GOBO_WHEEL", 0x0302}, {"PRISM_WHEEL", 0x0303},
    {"EFFECTS_WHEEL", 0x0304}, {"BEAM_SIZE_IRIS", 0x0401}, {"EDGE", 0x0402},
    {"FROST", 0x0403}, {"STROBE", 0x0404}, {"ZOOM", 0x0405}, {"FRAMING_SHUTTER", 0x0406},
    {"SHUTTER_ROTATE", 0x0407}, {"DOUSER", 0x0408}, {"BARN_DOOR", 0x0409},
    {"LAMP_CONTROL", 0x0501}, {"FIXTURE_CONTROL", 0x0502}, {"FIXTURE_SPEED", 0x0503},
    {"MACRO", 0x0504}, {"POWER_CONTROL", 0x0505}, {"FAN_CONTROL", 0x0506},
    {"HEATER_CONTROL", 0x0507}, {"FOUNTAIN_CONTROL", 0x0508}, {"UNDEFINED", 0xFFFF},
};

// The only types a rig may give a status message: readStatusMessage() looks them up with a maximum
// of 0, for which named() refuses numbers.
const RigLoader::Name statusTypeNames[] = {
    {"ADVISORY", 0x02}, {"WARNING", 0x03}, {"ERROR", 0x04},
};

// An ID that is not listed here can be given as a number from 0 to 0xFFFF.
const RigLoader::Name statusMessageNames[] = {
    {"CAL_FAIL", 0x0001}, {"SENS_NOT_FOUND", 0x0002}, {"SENS_ALWAYS_ON", 0x0003},
    {"FEEDBACK_ERROR", 0x0004}, {"INDEX_ERROR", 0x0005}, {"LAMP_DOUSED", 0x0011},
    {"LAMP_STRIKE", 0x0012}, {"LAMP_ACCESS_OPEN", 0x0013}, {"LAMP_ALWAYS_ON", 0x0014},
    {"OVERTEMP", 0x0021}, {"UNDERTEMP", 0x0022}, {"SENS_OUT_RANGE", 0x0023},
    {"OVERVOLTAGE_PHASE", 0x0031}, {"UNDERVOLTAGE_PHASE", 0x0032}, {"OVERCURRENT", 0x0033},
    {"UNDERCURRENT", 0x0034}, {"PHASE", 0x0035}, {"PHASE_ERROR", 0x0036}, {"AMPS", 0x0037},
    {"VOLTS", 0x0038}, {"DIMSLOT_OCCUPIED", 0x0041}, {"BREAKER_TRIP", 0x0042},
    {"WATTS", 0x0043}, {"DIM_FAILURE", 0x0044}, {"DIM_PANIC", 0x0045},
    {"LOAD_FAILURE", 0x0046}, {"READY", 0x0050}, {"NOT_READY", 0x0051},
    {"LOW_FLUID", 0x0052},
};

// Names are matched without regard to case or underscores, so that both the program's names
// (DisplayInvert) and E1.20's (DISPLAY_INVERT) are understood.
QString folded(const QString &name)
{
    // Both sides of a comparison have to pass through here: "SEC_FINE" from a table and "sec_fine"
    // from a file both become SECFINE.
    return name.toUpper().remove(QLatin1Char('_'));
}

// The path of a key inside an object: "responders[1]" and "uid" give "responders[1].uid". At the
// root the path is empty and the key stands alone, without a leading dot.
QString member(const QString &where, const char *key)
{
    return where.isEmpty() ? QString::fromLatin1(key)
                           : where + QLatin1Char('.') + QString::fromLatin1(key);
}

// The path of a list entry, counted from 0 as in JsonDuplicateKeys, so that both kinds of message
// point at the same entry.
QString element(const QString &where, int index)
{
    return QStringLiteral("%1[%2]").arg(where).arg(index);
}

// Pads to four digits, so that PID 240 reads 0x00f0 in a message.
QString pidText(quint16 pid)
{
    return QStringLiteral("0x%1").arg(pid, 4, 16, QLatin1Char('0'));
}

} // namespace

// On false, error holds a message that begins with the path, and rig is unchanged. On true, error
// is not written, so a caller must go by the result and not by the text.
bool RigLoader::load(const QString &path, SimulatedRig *rig, QString *error)
{
    // A named pipe would block the start until someone writes to it, a device might never
    // end: only a regular file, of a size a rig can have, is read.
    const QFileInfo info(path);
    // A path that does not exist passes this test and has size 0, so that open() below can report
    // it with the system's own reason.
    if (info.exists() && !info.isFile()) {
        *error = tr("%1: not a regular file; a rig is a JSON file").arg(path);
        return false;
    }
    // Built ahead because the check of the reported size and the check of the bytes really read
    // share it; the limit shows as 64 MB.
    const QString tooLarge = tr("%1: larger than %2 MB, too large for a rig file")
                                 .arg(path)
                                 .arg(RigLimits::maxFileBytes / (1024 * 1024));
    if (info.size() > RigLimits::maxFileBytes) {
        *error = tooLarge;
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = tr("%1: cannot be read: %2").arg(path, file.errorString());
        return false;
    }
    // The file may have grown since it was looked at: read on no further than a byte past the
    // limit.
    QByteArray json;
    // A file of exactly the limit is still accepted: the loop goes round once more, gets an empty
    // chunk and ends, and the test below refuses only what is longer.
    while (json.size() <= RigLimits::maxFileBytes) {
        const QByteArray chunk = file.read(64 * 1024);
        if (chunk.isEmpty())
            break;
        json += chunk;
    }
    if (json.size() > RigLimits::maxFileBytes) {
        *error = tooLarge;
        return false;
    }
    return parse(json, path, rig, error);
}

// setRig() is reached only with a completely accepted rig, so a bad file does not replace what the
// simulator already has.
bool RigLoader::loadInto(const QString &path, SimulatedInterface *simulator, QString *error)
{
    SimulatedRig rig;
    if (!load(path, &rig, error))
        return false;
    simulator->setRig(rig);
    return true;
}

// Takes the text itself, so no file is needed; name only goes into the messages. The checks run
// from the outside in: valid JSON, an object at the top, no repeated keys, then the contents.
bool RigLoader::parse(const QByteArray &json, const QString &name, SimulatedRig *rig,
                      QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        *error = tr("%1: not valid JSON at byte %2: %3")
                     .arg(name)
                     .arg(parseError.offset)
                     .arg(parseError.errorString());
        return false;
    }
    if (!document.isObject()) {
        *error = tr("%1: the rig must be a JSON object").arg(name);
        return false;
    }
    // Works on the text because the QJsonDocument no longer shows that a key was repeated. It has
    // to follow the validity check above, since the scan relies on closed strings and balanced
    // brackets.
    const QString repeated = JsonDuplicateKeys::first(json);
    if (!repeated.isEmpty()) {
        *error = tr("%1: %2: the key is given twice in one object").arg(name, repeated);
        return false;
    }
    // A fresh loader and a fresh rig for each call: m_error starts empty, and what the file leaves
    // out gets the defaults of SimulatedRig rather than values from the caller's previous rig.
    RigLoader loader;
    SimulatedRig loaded;
    if (!loader.readRig(document.object(), &loaded)) {
        *error = tr("%1: %2").arg(name, loader.m_error);
        return false;
    }
    *rig = loaded;
    return true;
}

// Expects a newly made rig, because responders are appended to it. "interface" may be missing and
// then keeps the defaults; "responders" must be there but may be an empty list.
bool RigLoader::readRig(const QJsonObject &root, SimulatedRig *rig)
{
    if (!keys(root, QString(), {"interface", "responders"}))
        return false;
    if (root.contains(QLatin1String("interface"))) {
        QJsonObject interface;
        if (!object(root.value(QLatin1String("interface")), QStringLiteral("interface"), &interface)
            || !readInterface(interface, QStringLiteral("interface"), rig))
            return false;
    }
    // Tested here because array() takes a missing key for an empty list, which would turn a file
    // without responders into a valid empty rig.
    if (!root.contains(QLatin1String("responders")))
        return fail(QString(), tr("\"responders\" is missing"));
    QJsonArray list;
    if (!array(root, "responders", QString(), RigLimits::maxResponders, &list))
        return false;
    // Holds the decoded bytes and not the text of the file, so that one UID written once in
    // capitals and once in lower case is still found to be repeated.
    QSet<QByteArray> uids;
    int units = 0;
    for (int i = 0; i < list.size(); ++i) {
        const QString where = element(QStringLiteral("responders"), i);
        QJsonObject entry;
        SimulatedResponder responder;
        if (!object(list.at(i), where, &entry))
            return false;
        // Counted before the units are read, so that an oversized rig costs no memory.
        units += 1 + entry.value(QLatin1String("subDevices")).toArray().size();
        // The limit is 65535 / 6 = 10922 units. 21 responders with 512 sub-devices each make 21 *
        // 513 = 10773 and pass; a 22nd makes 11286 and is refused. A "subDevices" that is no list
        // adds nothing here and is refused by readResponder().
        if (units > RigLimits::maxUnits)
            return fail(where, tr("the rig holds more than %1 units, roots and sub-devices "
                                  "together").arg(RigLimits::maxUnits));
        if (!readResponder(entry, where, &responder))
            return false;
        if (uids.contains(responder.uid()))
            return fail(member(where, "uid"), tr("UID %1 is used twice")
                                                  .arg(QString::fromLatin1(responder.uid().toHex())));
        uids.insert(responder.uid());
        rig->responders.append(responder);
    }
    return true;
}

bool RigLoader::readInterface(const QJsonObject &interface, const QString &where,
                              SimulatedRig *rig)
{
    if (!keys(interface, where, {"serial", "name", "firmware"}))
        return false;
    // text() writes bytes while the rig keeps the serial number as a QString, hence the detour.
    // Starting from the rig's own value lets an absent key go through the digit check below like a
    // given one.
    QByteArray serial = rig->serial.toLatin1();
    if (!text(interface, "serial", where, RigLimits::maxSerialDigits, &serial)
        || !text(interface, "name", where, RigLimits::maxNameText, &rig->deviceName)
        || !text(interface, "firmware", where, RigLimits::maxFirmwareText, &rig->firmware))
        return false;
    // The test for an empty text is needed on its own, since all_of() is true for an empty range.
    if (serial.isEmpty() || !std::all_of(serial.begin(), serial.end(), [](char c) {
            return c >= '0' && c <= '9';
        }))
        return fail(member(where, "serial"), tr("the serial number must be decimal digits"));
    rig->serial = QString::fromLatin1(serial);
    return true;
}

// Builds the list of units with the root at units[0] and subDevices[i] at units[i + 1]. The order
// of the steps matters: sub-devices copy from the finished root, and status messages are checked
// against the number of sub-devices.
bool RigLoader::readResponder(const QJsonObject &entry, const QString &where,
                              SimulatedResponder *responder)
{
    QByteArray uidText;
    if (!entry.contains(QLatin1String("uid")))
        return fail(member(where, "uid"), tr("is missing"));
    if (!text(entry, "uid", where, 12, &uidText))
        return false;
    // fromHex() skips characters that are not hexadecimal digits, so its result alone proves
    // nothing. With one "g" among 12 characters, the other 11 still decode to 6 bytes; only
    // turning them back into text and comparing shows the difference.
    const QByteArray uid = QByteArray::fromHex(uidText);
    if (uidText.size() != 12 || uid.size() != 6 || uid.toHex() != uidText.toLower())
        return fail(member(where, "uid"), tr("a UID is 12 hexadecimal digits"));
    // RdmUid::fromDiscovery() drops the zero and broadcast UIDs from an answer, so a responder
    // with such a UID would not be found.
    if (uid == QByteArray(6, '\0') || SimulatedResponder::isBroadcast(uid))
        return fail(member(where, "uid"), tr("UID %1 cannot stand for a device")
                                              .arg(QString::fromLatin1(uidText)));

    QVector<SimulatedUnit> units(1);
    // readUnit() refuses keys it does not know, so those that belong to the responder as a whole
    // are taken out of a copy first. A new key of that kind has to be removed here too. In a
    // sub-device these keys stay in and are reported as unknown.
    QJsonObject rootOnly = entry;
    rootOnly.remove(QLatin1String("uid"));
    rootOnly.remove(QLatin1String("subDevices"));
    rootOnly.remove(QLatin1String("statusMessages"));
    rootOnly.remove(QLatin1String("discovery"));
    if (!readUnit(rootOnly, where, nullptr, &units[0]))
        return false;
    QJsonArray subDevices;
    if (!array(entry, "subDevices", where, RigLimits::maxSubDevices, &subDevices))
        return false;
    for (int i = 0; i < subDevices.size(); ++i) {
        const QString at = element(member(where, "subDevices"), i);
        QJsonObject sub;
        SimulatedUnit unit;
        // The address of units[0] is taken anew for each entry, because append() may move the
        // vector's storage.
        if (!object(subDevices.at(i), at, &sub) || !readUnit(sub, at, &units[0], &unit))
            return false;
        units.append(unit);
    }
    // The root reports the status of the whole responder, its sub-devices included.
    if (entry.contains(QLatin1String("statusMessages"))) {
        QJsonArray messages;
        if (!array(entry, "statusMessages", where, RigLimits::maxStatusMessages, &messages))
            return false;
        // An empty list differs from a missing key: it still sets reportsStatus, with no messages
        // to go with it.
        units[0].reportsStatus = true;
        for (int i = 0; i < messages.size(); ++i) {
            SimulatedStatusMessage message;
            // units.size() - 1 is the number of sub-devices, so with two of them a message may
            // name 0, 1 or 2.
            if (!readStatusMessage(messages.at(i), element(member(where, "statusMessages"), i),
                                   units.size() - 1, &message))
                return false;
            units[0].statusMessages.append(message);
        }
    }
    *responder = SimulatedResponder(uid, units);
    // A missing key and "answers" both leave the discovery behaviour the responder was made with.
    // Anything else that is not one of the texts, such as null or true, is refused.
    const QJsonValue discovery = entry.value(QLatin1String("discovery"));
    if (discovery == QLatin1String("phantom"))
        responder->setDiscovery(SimulatedResponder::Phantom);
    else if (discovery == QLatin1String("listedTwice"))
        responder->setDiscovery(SimulatedResponder::ListedTwice);
    else if (!discovery.isUndefined() && discovery != QLatin1String("answers"))
        return fail(member(where, "discovery"),
                    tr("must be \"answers\", \"phantom\" or \"listedTwice\""));
    return true;
}

// Reads the keys that roots and sub-devices have in common. root is null for the root itself; for
// a sub-device it points to the root, which must have been read completely because its values
// serve as defaults.
bool RigLoader::readUnit(const QJsonObject &entry, const QString &where,
                         const SimulatedUnit *root, SimulatedUnit *unit)
{
    if (!keys(entry, where,
              {"modelId", "category", "softwareVersionId", "model", "manufacturer",
               "softwareVersion", "label", "footprint", "startAddress", "personality",
               "personalities", "slots", "sensors", "parameters"}))
        return false;
    // Sub-devices share the root's identity unless they say otherwise.
    if (root) {
        // Only these six fields are taken over. Label, footprint, start address, personalities,
        // slots, sensors and parameters start afresh in each sub-device.
        unit->modelId = root->modelId;
        unit->productCategory = root->productCategory;
        unit->softwareVersionId = root->softwareVersionId;
        unit->modelDescription = root->modelDescription;
        unit->manufacturerLabel = root->manufacturerLabel;
        unit->softwareVersionLabel = root->softwareVersionLabel;
    } else {
        unit->softwareVersionLabel = "1.0";
    }
    // integer() and named() work with 64 bits, so the fields travel through these locals, which
    // carry the defaults in and the results out. The limits passed below keep a number from the
    // file within the width of its field.
    qint64 modelId = unit->modelId;
    qint64 category = unit->productCategory;
    qint64 softwareVersionId = unit->softwareVersionId;
    qint64 startAddress = 1;
    qint64 footprint = 0;
    if (!integer(entry, "modelId", where, 0, 0xFFFF, &modelId)
        || !named(entry, "category", where, QMetaEnum::fromType<RdmPacket::ProductCategory>(),
                  0xFFFF, &category)
        || !integer(entry, "softwareVersionId", where, 0, 0xFFFFFFFFLL, &softwareVersionId)
        || !text(entry, "model", where, RigLimits::maxText, &unit->modelDescription)
        || !text(entry, "manufacturer", where, RigLimits::maxText, &unit->manufacturerLabel)
        || !text(entry, "softwareVersion", where, RigLimits::maxText, &unit->softwareVersionLabel)
        || !text(entry, "label", where, RigLimits::maxText, &unit->label)
        || !integer(entry, "footprint", where, 0, RigLimits::maxFootprint, &footprint)
        || !integer(entry, "startAddress", where, 1, 512, &startAddress))
        return false;
    unit->modelId = quint16(modelId);
    unit->productCategory = quint16(category);
    unit->softwareVersionId = quint32(softwareVersionId);
    unit->footprint = quint16(footprint);
    unit->startAddress = quint16(startAddress);

    QJsonArray personalities;
    if (!array(entry, "personalities", where, RigLimits::maxPersonalities, &personalities))
        return false;
    // Tests the list and not the key: an empty "personalities" counts as none, and the unit may
    // then give a footprint of its own.
    if (!personalities.isEmpty() && entry.contains(QLatin1String("footprint")))
        return fail(member(where, "footprint"),
                    tr("a unit with personalities takes the footprint of its personality"));
    for (int i = 0; i < personalities.size(); ++i) {
        SimulatedPersonality personality;
        if (!readPersonality(personalities.at(i), element(member(where, "personalities"), i),
                             &personality))
            return false;
        unit->personalities.append(personality);
    }
    // Personalities are numbered from 1: with three in the list, 1 to 3 are accepted. A unit
    // without any keeps 1.
    qint64 current = 1;
    if (entry.contains(QLatin1String("personality"))) {
        // Comes before the range check, which would otherwise complain about a range of 1 to 0.
        if (personalities.isEmpty())
            return fail(member(where, "personality"), tr("the unit has no personalities"));
        if (!integer(entry, "personality", where, 1, personalities.size(), &current))
            return false;
    }
    unit->currentPersonality = int(current);
    if (entry.contains(QLatin1String("slots"))) {
        if (!personalities.isEmpty())
            return fail(member(where, "slots"), tr("each personality describes its own slots"));
        // The footprint must already be stored in the unit at this point, because readSlots()
        // compares the length of the list with it.
        if (!readSlots(entry, where, unit->footprint, &unit->dmxSlots))
            return false;
    }

    QJsonArray sensors;
    if (!array(entry, "sensors", where, RigLimits::maxSensors, &sensors))
        return false;
    for (int i = 0; i < sensors.size(); ++i) {
        SimulatedSensor sensor;
        if (!readSensor(sensors.at(i), element(member(where, "sensors"), i), &sensor))
            return false;
        unit->sensors.append(sensor);
    }

    QJsonArray parameters;
    if (!array(entry, "parameters", where, RigLimits::maxParameters, &parameters))
        return false;
    for (int i = 0; i < parameters.size(); ++i) {
        const QString at = element(member(where, "parameters"), i);
        SimulatedParameter parameter;
        if (!readParameter(parameters.at(i), at, &parameter))
            return false;
        // Asked before the parameter is appended, or it would find itself. The PID is compared as
        // a number, so giving it once by name and once as a number is still a repeat.
        if (unit->parameter(parameter.pid))
            return fail(at, tr("PID %1 is listed twice").arg(pidText(parameter.pid)));
        unit->parameters.append(parameter);
    }
    return true;
}

bool RigLoader::readPersonality(const QJsonValue &value, const QString &where,
                                SimulatedPersonality *personality)
{
    QJsonObject entry;
    qint64 footprint = 0;
    if (!object(value, where, &entry)
        || !keys(entry, where, {"description", "footprint", "slots"})
        || !text(entry, "description", where, RigLimits::maxText, &personality->description))
        return false;
    // A personality has to state its footprint, even if it is 0, whereas a unit without
    // personalities may leave it out and gets 0.
    if (!entry.contains(QLatin1String("footprint")))
        return fail(member(where, "footprint"), tr("is missing"));
    if (!integer(entry, "footprint", where, 0, RigLimits::maxFootprint, &footprint))
        return false;
    personality->footprint = quint16(footprint);
    return readSlots(entry, where, int(footprint), &personality->dmxSlots);
}

// Fills the slots of a unit or of one personality. The position in the list is the slot's offset,
// so a description has to cover the whole footprint or be left out.
bool RigLoader::readSlots(const QJsonObject &entry, const QString &where, int footprint,
                          QVector<SimulatedSlot> *dmxSlots)
{
    QJsonArray list;
    if (!array(entry, "slots", where, 512, &list))
        return false;
    // With a footprint of 4, a list of 3 or 5 slots is refused, while a missing or empty list
    // passes for any footprint.
    if (!list.isEmpty() && list.size() != footprint)
        return fail(member(where, "slots"), tr("describes %1 slots of a footprint of %2")
                                                .arg(list.size())
                                                .arg(footprint));
    for (int i = 0; i < list.size(); ++i) {
        SimulatedSlot slot;
        if (!readSlot(list.at(i), element(member(where, "slots"), i), footprint, &slot))
            return false;
        dmxSlots->append(slot);
    }
    return true;
}

// Stores one of two things in labelId, depending on the type: the offset of the primary slot for a
// secondary slot, otherwise a slot label ID. Whoever reads labelId has to look at the type first.
bool RigLoader::readSlot(const QJsonValue &value, const QString &where, int footprint,
                         SimulatedSlot *slot)
{
    QJsonObject entry;
    if (!object(value, where, &entry)
        || !keys(entry, where, {"type", "label", "primary", "description"})
        || !text(entry, "description", where, RigLimits::maxText, &slot->description))
        return false;
    // A slot without a type is a primary slot.
    qint64 type = 0;
    if (!named(entry, "type", where, slotTypeNames, 255, &type))
        return false;
    slot->type = quint8(type);
    // Besides the named secondary types, any other number from 1 to 254 is treated as secondary
    // and needs a "primary" key.
    const bool secondary = type != 0x00 && type != 0xFF;
    if (secondary) {
        // A secondary slot names the offset of the primary slot it refines.
        if (entry.contains(QLatin1String("label")))
            return fail(member(where, "label"), tr("a secondary slot names its primary slot"));
        if (!entry.contains(QLatin1String("primary")))
            return fail(member(where, "primary"), tr("is missing"));
        qint64 primary = 0;
        // Offsets count from 0, so a footprint of 6 allows 0 to 5. The footprint is at least 1
        // here, since readSlots() has matched it with a list that is not empty.
        if (!integer(entry, "primary", where, 0, footprint - 1, &primary))
            return false;
        slot->labelId = quint16(primary);
        return true;
    }
    if (entry.contains(QLatin1String("primary")))
        return fail(member(where, "primary"), tr("only a secondary slot has a primary slot"));
    // Without a label the slot gets 0xFFFF, the value of UNDEFINED in slotLabelNames.
    qint64 label = 0xFFFF;
    if (!named(entry, "label", where, slotLabelNames, 0xFFFF, &label))
        return false;
    slot->labelId = quint16(label);
    return true;
}

// subDeviceCount is the highest sub-device number a message may carry; 0, the default, stands for
// the root.
bool RigLoader::readStatusMessage(const QJsonValue &value, const QString &where,
                                  int subDeviceCount, SimulatedStatusMessage *message)
{
    QJsonObject entry;
    if (!object(value, where, &entry)
        || !keys(entry, where, {"subDevice", "type", "id", "data"}))
        return false;
    // The value helpers let an absent key pass, so without this loop a message lacking its type or
    // ID would be stored with 0 in that place.
    for (const char *required : {"type", "id"}) {
        if (!entry.contains(QLatin1String(required)))
            return fail(member(where, required), tr("is missing"));
    }
    qint64 subDevice = 0;
    qint64 type = 0;
    qint64 id = 0;
    if (!integer(entry, "subDevice", where, 0, subDeviceCount, &subDevice)
        || !named(entry, "type", where, statusTypeNames, 0, &type)
        || !named(entry, "id", where, statusMessageNames, 0xFFFF, &id))
        return false;
    // Values that are not given stay 0: [5] is stored as 5 and 0, and a missing or empty list as 0
    // and 0.
    qint64 data[2] = {0, 0};
    if (entry.contains(QLatin1String("data"))) {
        const QString at = member(where, "data");
        const QJsonArray values = entry.value(QLatin1String("data")).toArray();
        // toArray() turns anything that is not a list into an empty one, so the type is tested
        // too; otherwise "data": 5 would pass as no data at all.
        if (!entry.value(QLatin1String("data")).isArray() || values.size() > 2)
            return fail(at, tr("must be [value] or [value, value]"));
        for (int i = 0; i < values.size(); ++i) {
            if (!integer(values.at(i), at, -32768, 32767, &data[i]))
                return false;
        }
    }
    message->subDevice = quint16(subDevice);
    message->type = quint8(type);
    message->messageId = quint16(id);
    message->value1 = qint16(data[0]);
    message->value2 = qint16(data[1]);
    return true;
}

// The order of reading matters: the two flags and the range come first, because the detected,
// recorded and current values are checked against them.
bool RigLoader::readSensor(const QJsonValue &value, const QString &where, SimulatedSensor *sensor)
{
    QJsonObject entry;
    if (!object(value, where, &entry)
        || !keys(entry, where,
                 {"description", "type", "unit", "prefix", "range", "normal", "recorded",
                  "lowestHighest", "value", "detected", "recordedValue"}))
        return false;
    // These three have no sensible default: the other limits and the readings all depend on the
    // range.
    for (const char *required : {"type", "range", "value"}) {
        if (!entry.contains(QLatin1String(required)))
            return fail(member(where, required), tr("is missing"));
    }
    qint64 type = 0;
    qint64 unit = 0;
    qint64 prefix = 0;
    if (!text(entry, "description", where, RigLimits::maxText, &sensor->description)
        || !named(entry, "type", where, QMetaEnum::fromType<RdmPacket::SensorType>(), 255, &type)
        || !named(entry, "unit", where, QMetaEnum::fromType<RdmPacket::SensorUnit>(), 255, &unit)
        || !integer(entry, "prefix", where, 0, 255, &prefix)
        || !flag(entry, "recorded", where, &sensor->recordedSupported)
        || !flag(entry, "lowestHighest", where, &sensor->lowestHighestSupported))
        return false;
    sensor->type = quint8(type);
    sensor->unit = quint8(unit);
    sensor->prefix = quint8(prefix);

    // Reads a key that holds two values in rising order; equal values are allowed. low and high
    // are written only after both were accepted, which lets the caller fill them with defaults
    // beforehand. A missing key is an error here, so optional ones are tested before the call.
    const auto pair = [this, &entry, &where](const char *key, qint16 *low, qint16 *high) {
        const QString at = member(where, key);
        const QJsonArray bounds = entry.value(QLatin1String(key)).toArray();
        qint64 first = 0;
        qint64 second = 0;
        if (!entry.value(QLatin1String(key)).isArray() || bounds.size() != 2)
            return fail(at, tr("must be [lowest, highest]"));
        if (!integer(bounds.at(0), at, -32768, 32767, &first)
            || !integer(bounds.at(1), at, -32768, 32767, &second))
            return false;
        if (first > second)
            return fail(at, tr("the lowest value is above the highest"));
        *low = qint16(first);
        *high = qint16(second);
        return true;
    };
    if (!pair("range", &sensor->rangeMinimum, &sensor->rangeMaximum))
        return false;
    // Without "normal" the whole range counts as normal: a range of [-10, 60] gives normal limits
    // of -10 and 60. This has to follow the reading of the range and come before that of "normal",
    // which overwrites it.
    sensor->normalMinimum = sensor->rangeMinimum;
    sensor->normalMaximum = sensor->rangeMaximum;
    if (entry.contains(QLatin1String("normal"))
        && !pair("normal", &sensor->normalMinimum, &sensor->normalMaximum))
        return false;

    // A captured sensor's history: what it had detected and recorded when it was read.
    if (entry.contains(QLatin1String("detected"))) {
        const QString at = member(where, "detected");
        if (!sensor->lowestHighestSupported)
            return fail(at, tr("the sensor keeps no lowest and highest values"));
        if (!pair("detected", &sensor->lowestDetected, &sensor->highestDetected))
            return false;
        // pair() has made sure that the lowest value is not above the highest, so testing one end
        // of each is enough to place both within the range.
        if (sensor->lowestDetected < sensor->rangeMinimum
            || sensor->highestDetected > sensor->rangeMaximum)
            return fail(at, tr("must lie within the range"));
        sensor->hasDetected = true;
    }
    if (entry.contains(QLatin1String("recordedValue"))) {
        qint64 recorded = 0;
        // Refused rather than ignored, so that a forgotten "recorded": true is noticed when the
        // rig is loaded.
        if (!sensor->recordedSupported)
            return fail(member(where, "recordedValue"), tr("the sensor keeps no recorded value"));
        if (!integer(entry, "recordedValue", where, sensor->rangeMinimum, sensor->rangeMaximum,
                     &recorded))
            return false;
        sensor->recordedValue = qint16(recorded);
        sensor->hasRecordedValue = true;
    }

    const QString at = member(where, "value");
    const QJsonValue reading = entry.value(QLatin1String("value"));
    qint64 low = 0;
    qint64 high = 0;
    qint64 period = 0;
    // An object describes a reading that changes, with its two turning points and a period. A
    // plain number describes a constant one, stored as equal low and high values with a period of
    // 0.
    if (reading.isObject()) {
        const QJsonObject wave = reading.toObject();
        if (!keys(wave, at, {"low", "high", "periodMs"}))
            return false;
        for (const char *required : {"low", "high", "periodMs"}) {
            if (!wave.contains(QLatin1String(required)))
                return fail(member(at, required), tr("is missing"));
        }
        // The period is at most 86400000 ms, which is one day, and so fits the int it is stored
        // in.
        if (!integer(wave, "low", at, sensor->rangeMinimum, sensor->rangeMaximum, &low)
            || !integer(wave, "high", at, sensor->rangeMinimum, sensor->rangeMaximum, &high)
            || !integer(wave, "periodMs", at, 2, 86400000, &period))
            return false;
        // The wave's turning points are taken for its lowest and highest readings.
        if (low > high)
            return fail(member(at, "low"), tr("the low value is above the high one"));
    } else {
        if (!integer(reading, at, sensor->rangeMinimum, sensor->rangeMaximum, &low))
            return false;
        high = low;
    }
    sensor->low = qint16(low);
    sensor->high = qint16(high);
    sensor->periodMs = int(period);
    return true;
}

// Reads the PID first, because it decides which other keys are allowed. A standard PID brings its
// own format and takes only a value; a manufacturer-specific one has to be described by the rig.
bool RigLoader::readParameter(const QJsonValue &value, const QString &where,
                              SimulatedParameter *parameter)
{
    QJsonObject entry;
    if (!object(value, where, &entry))
        return false;
    if (!entry.contains(QLatin1String("pid")))
        return fail(member(where, "pid"), tr("is missing"));
    qint64 pid = 0;
    if (!named(entry, "pid", where, QMetaEnum::fromType<RdmPacket::ParameterId>(), 0xFFFF, &pid))
        return false;
    parameter->pid = quint16(pid);

    if (RdmPacket::isStandardParameter(int(pid))) {
        // A standard PID has the format E1.20 gives it; only its value comes from the rig.
        if (!SimulatedParameter::standardFormat(parameter->pid, parameter))
            return fail(member(where, "pid"),
                        tr("%1 is not a parameter a unit lists; labels, start address, "
                           "personalities and sensors have their own keys")
                            .arg(pidText(parameter->pid)));
        // With only these two keys allowed, a rig that tries to give a standard PID its own data
        // type or range is refused instead of being half obeyed.
        return keys(entry, where, {"pid", "value"})
            && readParameterValue(entry.value(QLatin1String("value")), member(where, "value"),
                                  parameter);
    }
    if (!RdmPacket::isManufacturerParameter(pid))
        return fail(member(where, "pid"),
                    tr("%1 is neither a standard nor a manufacturer-specific PID")
                        .arg(pidText(parameter->pid)));

    if (!keys(entry, where,
              {"pid", "description", "dataType", "access", "pdl", "unit", "prefix", "min", "max",
               "default", "value"}))
        return false;
    for (const char *required : {"description", "dataType"}) {
        if (!entry.contains(QLatin1String(required)))
            return fail(member(where, required), tr("is missing"));
    }
    if (!text(entry, "description", where, RigLimits::maxText, &parameter->description))
        return false;

    const QJsonValue typeValue = entry.value(QLatin1String("dataType"));
    bool typeFound = false;
    for (const DataTypeName &name : dataTypeNames) {
        // A value that is not a text becomes an empty string here, matches no name and ends in the
        // message below.
        if (folded(typeValue.toString()) == folded(QLatin1String(name.name))) {
            parameter->dataType = name.type;
            typeFound = true;
        }
    }
    if (!typeFound)
        return fail(member(where, "dataType"),
                    tr("unknown data type; one of NotDefined, BitField, Ascii, UnsignedByte, "
                       "SignedByte, UnsignedWord, SignedWord, UnsignedDword, SignedDword"));

    // Without the key the access is "getset". Unlike the data type, the three words are compared
    // exactly and have to be in lower case.
    const QString access = entry.value(QLatin1String("access")).toString(QStringLiteral("getset"));
    if (access == QLatin1String("get"))
        parameter->access = SimulatedParameter::Get;
    else if (access == QLatin1String("set"))
        parameter->access = SimulatedParameter::Set;
    else if (access == QLatin1String("getset"))
        parameter->access = SimulatedParameter::GetSet;
    else
        return fail(member(where, "access"), tr("must be \"get\", \"set\" or \"getset\""));

    const SimulatedParameter::DataType type = parameter->dataType;
    const int width = SimulatedParameter::width(type);
    // The default length is room for 32 characters in a text and for one value in a type of fixed
    // width. A type whose width is 0 gets no usable default and has to state its length.
    qint64 pdl = type == SimulatedParameter::Ascii ? RigLimits::maxText : width;
    qint64 unit = 0;
    qint64 prefix = 0;
    qint64 minimum = SimulatedParameter::typeMinimum(type);
    qint64 maximum = SimulatedParameter::typeMaximum(type);
    if (!integer(entry, "pdl", where, 1, RigLimits::maxParameterData, &pdl)
        || !named(entry, "unit", where, QMetaEnum::fromType<RdmPacket::SensorUnit>(), 255, &unit)
        || !integer(entry, "prefix", where, 0, 255, &prefix))
        return false;
    // integer() accepts no "pdl" below 1, so 0 can only be the default of a type without a width
    // when the key is absent.
    if (pdl == 0)
        return fail(member(where, "pdl"), tr("is missing"));
    // With 2-byte values a length of 6 holds three of them, while 5 would cut the last one in half
    // and is refused.
    if (width > 0 && pdl % width != 0)
        return fail(member(where, "pdl"), tr("must be a whole number of %1-byte values").arg(width));
    if (SimulatedParameter::isNumeric(type)) {
        // "min" is read first and then serves as the lower limit for "max". With a "min" of 10, a
        // "max" of 5 is refused, so the range cannot be upside down.
        if (!integer(entry, "min", where, minimum, maximum, &minimum)
            || !integer(entry, "max", where, minimum, SimulatedParameter::typeMaximum(type),
                        &maximum))
            return false;
    } else if (entry.contains(QLatin1String("min")) || entry.contains(QLatin1String("max"))) {
        return fail(where, tr("only numeric parameters have a range"));
    }
    // Takes 0 if the range includes it and the minimum otherwise: -5 to 5 gives 0, 10 to 20 gives
    // 10, and -20 to -10 gives -20. A default from the rig has to lie in the range as well.
    qint64 defaultValue = minimum <= 0 && maximum >= 0 ? 0 : minimum;
    if (!integer(entry, "default", where, minimum, maximum, &defaultValue))
        return false;
    parameter->pdl = quint8(pdl);
    parameter->unit = quint8(unit);
    parameter->prefix = quint8(prefix);
    parameter->minimum = minimum;
    parameter->maximum = maximum;
    parameter->defaultValue = defaultValue;
    // Has to come last, because the reading and encoding of the value use the length, range and
    // default stored in the parameter above.
    return readParameterValue(entry.value(QLatin1String("value")), member(where, "value"),
                              parameter);
}

// Numbers take a number or a list of them, texts a string, other types hexadecimal bytes.
// Without a value a parameter starts at its default.
bool RigLoader::readParameterValue(const QJsonValue &value, const QString &where,
                                   SimulatedParameter *parameter)
{
    const SimulatedParameter::DataType type = parameter->dataType;
    QByteArray data;
    if (SimulatedParameter::isNumeric(type)) {
        // The number of values that fit: a length of 6 with 2-byte values has room for 3.
        const int count = parameter->pdl / SimulatedParameter::width(type);
        QVector<qint64> numbers;
        const QJsonArray list = value.isArray() ? value.toArray() : QJsonArray{value};
        // Without a value the whole room is filled with the default, not just the first place. A
        // list shorter than the room is accepted.
        if (value.isUndefined()) {
            numbers.fill(parameter->defaultValue, count);
        } else if (list.size() > count) {
            return fail(where, tr("%1 values for room for %2").arg(list.size()).arg(count));
        }
        // When the value is missing, list still holds the entry it was wrapped from. The first
        // condition skips it, since numbers has already been filled.
        for (int i = 0; !value.isUndefined() && i < list.size(); ++i) {
            qint64 number = 0;
            if (!integer(list.at(i), where, parameter->minimum, parameter->maximum, &number))
                return false;
            numbers.append(number);
        }
        data = parameter->encode(numbers);
    } else if (type == SimulatedParameter::Ascii) {
        if (!value.isUndefined() && !text(value, where, parameter->pdl, &data))
            return false;
    } else if (!value.isUndefined()) {
        QByteArray hex;
        // Two digits make one byte, so a length of 4 takes up to 8 digits.
        if (!text(value, where, 2 * parameter->pdl, &hex))
            return false;
        data = QByteArray::fromHex(hex);
        // fromHex() skips foreign characters and pads an odd count, and the way back shows both:
        // "abc" decodes to the bytes 0a and bc, which read "0abc".
        if (data.toHex() != hex.toLower())
            return fail(where, tr("must be hexadecimal bytes"));
    }
    parameter->setValue(data, 0);
    return true;
}

bool RigLoader::object(const QJsonValue &value, const QString &where, QJsonObject *out)
{
    if (!value.isObject())
        return fail(where, tr("must be an object"));
    *out = value.toObject();
    return true;
}

// Unlike the other helpers it writes out even if the key is missing, so callers can loop over the
// result without a test. Where a list is required, the caller has to check for the key itself.
// null does not count as missing and is refused.
bool RigLoader::array(const QJsonObject &entry, const char *key, const QString &where,
                      int maxSize, QJsonArray *out)
{
    const QJsonValue value = entry.value(QLatin1String(key));
    if (value.isUndefined()) {
        *out = QJsonArray();
        return true;
    }
    if (!value.isArray())
        return fail(member(where, key), tr("must be a list"));
    if (value.toArray().size() > maxSize)
        return fail(member(where, key), tr("more than %1 entries").arg(maxSize));
    *out = value.toArray();
    return true;
}

// Refusing unknown keys turns a slip such as "lable" into an error; otherwise the value would be
// lost and the default used without a word. The key comes from the file and may be very long, so
// RigExcerpt shortens it for the path.
bool RigLoader::keys(const QJsonObject &entry, const QString &where,
                     std::initializer_list<const char *> allowed)
{
    for (const QString &key : entry.keys()) {
        if (std::none_of(allowed.begin(), allowed.end(),
                         [&key](const char *name) { return key == QLatin1String(name); }))
            return fail(where.isEmpty() ? RigExcerpt::key(key)
                                        : where + QLatin1Char('.') + RigExcerpt::key(key),
                        tr("unknown key"));
    }
    return true;
}

// Accepts whole JSON numbers and the texts that numberText() understands; both limits are
// included. out is written only on success, and a boolean, null, list or object is refused.
bool RigLoader::integer(const QJsonValue &value, const QString &where, qint64 minimum,
                        qint64 maximum, qint64 *out)
{
    qint64 number = 0;
    if (value.isDouble()) {
        // Qt hands over the number as a double, so 5.0 counts as whole and 5.5 does not.
        const double d = value.toDouble();
        if (std::floor(d) != d)
            return fail(where, tr("must be a whole number"));
        // Whole, but too large for the 64-bit range every key is checked in.
        if (std::fabs(d) > 9.0e15)
            return fail(where, tr("%1 is outside %2 to %3")
                                   .arg(QString::number(d, 'g', 17))
                                   .arg(minimum)
                                   .arg(maximum));
        // The conversion is exact, because a double holds every whole number up to 2^53, about
        // 9.007e15, and larger ones than 9.0e15 were refused above.
        number = qint64(d);
    } else if (value.isString()) {
        // Hexadecimal ("0x8001") and decimal texts are numbers too.
        bool ok = false;
        number = numberText(value.toString(), &ok);
        if (!ok)
            return fail(where, tr("must be a whole number"));
    } else {
        return fail(where, tr("must be a whole number"));
    }
    if (number < minimum || number > maximum)
        return fail(where, tr("%1 is outside %2 to %3").arg(number).arg(minimum).arg(maximum));
    *out = number;
    return true;
}

// An absent key is a success that leaves out as it was, so the default the caller put there
// stands. Keys that must be present are tested by the caller.
bool RigLoader::integer(const QJsonObject &entry, const char *key, const QString &where,
                        qint64 minimum, qint64 maximum, qint64 *out)
{
    const QJsonValue value = entry.value(QLatin1String(key));
    return value.isUndefined() || integer(value, member(where, key), minimum, maximum, out);
}

// Looks a text up among the enum's names first and then tries it as a number. maximum limits
// numbers only; a name that matches gives its enum value directly.
bool RigLoader::named(const QJsonObject &entry, const char *key, const QString &where,
                      const QMetaEnum &names, qint64 maximum, qint64 *out)
{
    const QJsonValue value = entry.value(QLatin1String(key));
    if (value.isString()) {
        const QString wanted = folded(value.toString());
        for (int i = 0; i < names.keyCount(); ++i) {
            if (folded(QLatin1String(names.key(i))) == wanted) {
                *out = names.value(i);
                return true;
            }
        }
        // The number is thrown away here: the test only decides between the message for an unknown
        // name and those of integer(), which reads the text again below.
        bool number = false;
        numberText(value.toString(), &number);
        if (!number)
            return fail(member(where, key), tr("unknown name %1").arg(RigExcerpt::quoted(value.toString())));
    }
    return integer(entry, key, where, 0, maximum, out);
}

// N is taken from the table, so the loop covers all its entries. It works like the overload for
// enums, except that it also accepts prefixed names and that a maximum of 0 allows names only.
template <int N>
bool RigLoader::named(const QJsonObject &entry, const char *key, const QString &where,
                      const Name (&names)[N], qint64 maximum, qint64 *out)
{
    const QJsonValue value = entry.value(QLatin1String(key));
    if (value.isString()) {
        QString wanted = folded(value.toString());
        for (const char *prefix : {"ST", "SD", "STS", "STATUS"}) {
            for (const Name &name : names) {
                // The prefixes are written without an underscore because folded() has removed it
                // from the wanted name: "ST_SEC_FINE" arrives as STSECFINE and equals "ST"
                // followed by SECFINE.
                const QString full = QLatin1String(prefix) + folded(QLatin1String(name.name));
                if (folded(QLatin1String(name.name)) == wanted || full == wanted) {
                    *out = name.value;
                    return true;
                }
            }
        }
        bool number = false;
        numberText(value.toString(), &number);
        // With a maximum of 0 even a text such as "2" is refused here, although it is a number.
        if (!number || maximum == 0)
            return fail(member(where, key), tr("unknown name %1").arg(RigExcerpt::quoted(value.toString())));
    } else if (maximum == 0 && !value.isUndefined()) {
        // The same rule for values that are not texts. An absent key gets past it and leaves out
        // unchanged.
        return fail(member(where, key), tr("must be a name"));
    }
    return integer(entry, key, where, 0, maximum, out);
}

// Hands out Latin-1 bytes, the form in which the units keep their texts.
bool RigLoader::text(const QJsonValue &value, const QString &where, int maxBytes, QByteArray *out)
{
    if (!value.isString())
        return fail(where, tr("must be a text"));
    const QString string = value.toString();
    if (std::any_of(string.begin(), string.end(), [](QChar c) { return c.unicode() > 0xFF; }))
        return fail(where, tr("only Latin-1 characters travel in RDM texts"));
    // Characters may be counted here instead of bytes, because the test above leaves only those
    // that take one byte each in Latin-1. An accented letter such as "é" counts as one, not as two
    // as in UTF-8.
    if (string.size() > maxBytes)
        return fail(where, tr("longer than %1 characters").arg(maxBytes));
    *out = string.toLatin1();
    return true;
}

bool RigLoader::text(const QJsonObject &entry, const char *key, const QString &where,
                     int maxBytes, QByteArray *out)
{
    const QJsonValue value = entry.value(QLatin1String(key));
    return value.isUndefined() || text(value, member(where, key), maxBytes, out);
}

bool RigLoader::flag(const QJsonObject &entry, const char *key, const QString &where, bool *out)
{
    const QJsonValue value = entry.value(QLatin1String(key));
    if (value.isUndefined())
        return true;
    // Only true and false themselves are accepted; 1, 0 and the text "true" are refused.
    if (!value.isBool())
        return fail(member(where, key), tr("must be true or false"));
    *out = value.toBool();
    return true;
}

// Returns false in every case, so that a reader can refuse a value with "return fail(...)". The
// callers stop at once, which leaves the first problem in m_error.
bool RigLoader::fail(const QString &where, const QString &problem)
{
    // Both texts go into one arg() call on purpose: they may quote the file, and with two calls a
    // "%2" in the path would be taken for a place to fill in.
    m_error = where.isEmpty() ? problem : tr("%1: %2").arg(where, problem);
    return false;
}
