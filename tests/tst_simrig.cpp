/*
 * Feeds JSON rig descriptions to the loader and checks either the values that come out or the
 * message that comes back. RigLoader::load reads a file, RigLoader::parse takes the text itself
 * with a name for it, and both fill a SimulatedRig; loadInto puts the rig into a
 * SimulatedInterface instead. The table rows build small JSON texts through helpers, so that a row
 * shows just the keys it is about. The tests share no state: each makes its own rig, and files
 * written for a test live in a temporary directory.
 */
#include "link/virtuallinkclock.h"
#include "rdm/rdmpacket.h"
#include "rig/rigexcerpt.h"
#include "rig/riglimits.h"
#include "rig/rigloader.h"
#include "sim/simulatedinterface.h"

#include <QTemporaryDir>
#include <QtTest>

// Rig files: the built-in rig has what every screen of the tool needs, and a file that is
// missing, unparsable or wrong is refused with a message naming the file and the problem,
// leaving the rig that was there.
class TestSimRig : public QObject
{
    Q_OBJECT

private slots:
    void builtInRigHasEveryCase();
    void valuesReachTheResponder();
    // Qt Test pairs the two slots by the _data suffix: this one adds the rows, then numberTexts()
    // runs once for each of them. Renaming one without the other breaks the pair.
    void numberTexts_data();
    void numberTexts();
    void refusesBadFiles_data();
    void refusesBadFiles();
    void missingFileIsNamed();
    void failedLoadKeepsTheRig();
    void formatExampleLoads();
};

namespace {

// A failed load is only a warning here, because QVERIFY2 expands to a plain return and cannot
// stand in a function that returns a value. The caller's check of the responder count then ends
// the test.
SimulatedRig builtIn()
{
    SimulatedRig rig;
    QString error;
    if (!RigLoader::load(QStringLiteral(":/sim/builtin.json"), &rig, &error))
        qWarning("%s", qPrintable(error));
    return rig;
}

// The result points into the rig's own list, so the rig must outlive it and its list must not
// change meanwhile. An unknown UID gives nullptr.
const SimulatedResponder *find(const SimulatedRig &rig, const char *uidHex)
{
    for (const SimulatedResponder &r : rig.responders) {
        if (r.uid() == QByteArray::fromHex(uidHex))
            return &r;
    }
    return nullptr;
}

// A responder entry with whatever the row puts into its root unit.
QByteArray rigWith(const QByteArray &unitFields)
{
    // The fields are pasted straight after the closing quote of the UID, so a row must begin with
    // a comma: ", \"startAddress\": 0" gives { "uid": "7ff000000001", "startAddress": 0 }. The
    // keys of the root unit stand beside the UID in the responder's object.
    return "{ \"responders\": [ { \"uid\": \"7ff000000001\"" + unitFields + " } ] }";
}

// A rig of plain responders, each with the same number of empty sub-devices.
QByteArray unitsRig(int responders, int subDevices)
{
    // The row that uses this asks for 22 responders with the most sub-devices allowed and expects
    // responders[21], the last, to be refused. If the numbers in RigLimits change, the 22 has to
    // be chosen again, so that 21 responders still fit and one more does not.
    QByteArrayList subs;
    for (int i = 0; i < subDevices; ++i)
        subs.append("{}");
    QByteArrayList list;
    // Counting from i + 1 and padding to eight hex digits gives distinct UIDs of six bytes: i = 0
    // becomes 7ff000000001, i = 21 becomes 7ff000000016.
    for (int i = 0; i < responders; ++i)
        list.append("{ \"uid\": \"7ff0" + QByteArray::number(i + 1, 16).rightJustified(8, '0')
                    + "\", \"subDevices\": [" + subs.join(',') + "] }");
    return "{ \"responders\": [" + list.join(',') + "] }";
}

} // namespace

void TestSimRig::builtInRigHasEveryCase()
{
    const SimulatedRig rig = builtIn();
    QCOMPARE(rig.responders.size(), 3);
    // The serial is compared as text, so its leading zeros have to survive the loading.
    QCOMPARE(rig.serial, QStringLiteral("00046017"));

    // A moving head without sub-devices, three personalities of different footprints.
    const SimulatedResponder *head = find(rig, "7ff000000101");
    // QVERIFY leaves the test when the responder was not found, before the pointer is used below.
    QVERIFY(head);
    QCOMPARE(head->subDeviceCount(), 0);
    const SimulatedUnit &spot = head->unit(0);
    QCOMPARE(spot.personalities.size(), 3);
    // Equal footprints collapse into one entry of the set, so a size of 3 means that all three
    // differ.
    QSet<quint16> footprints;
    for (const SimulatedPersonality &p : spot.personalities)
        footprints.insert(p.footprint);
    QCOMPARE(footprints.size(), 3);
    // A label with spaces around it and zero bytes after it.
    QVERIFY(spot.label.startsWith(' '));
    QVERIFY(spot.label.endsWith('\0'));
    // trimmed() removes white space but not zero bytes. With "  Spot stage left  " and four zero
    // bytes after it, 23 bytes in all, it takes the two leading spaces and stops at the zeros,
    // leaving 21.
    QVERIFY(spot.label.trimmed().size() < spot.label.size());

    // Three sensors: a normal range narrower than the range, one keeping recorded and lowest /
    // highest values, one keeping neither.
    QCOMPARE(spot.sensors.size(), 3);
    // The sensors are told apart by their position, so reordering them in the built-in rig breaks
    // these checks.
    const SimulatedSensor &narrow = spot.sensors.at(0);
    // Both comparisons are strict: the normal range has to leave room at the lower and at the
    // upper end.
    QVERIFY(narrow.normalMinimum > narrow.rangeMinimum && narrow.normalMaximum < narrow.rangeMaximum);
    QVERIFY(spot.sensors.at(1).recordedSupported && spot.sensors.at(1).lowestHighestSupported);
    QVERIFY(!spot.sensors.at(2).recordedSupported && !spot.sensors.at(2).lowestHighestSupported);
    // A reading moves only if it has a period and two different ends to move between.
    for (const SimulatedSensor &s : spot.sensors)
        QVERIFY2(s.periodMs > 0 && s.low != s.high, "every sensor moves");

    for (const int pid : {RdmPacket::DeviceHours, RdmPacket::LampHours, RdmPacket::LampState,
                          RdmPacket::DevicePowerCycles, RdmPacket::ResetDevice,
                          RdmPacket::FactoryDefaults, RdmPacket::DisplayInvert,
                          RdmPacket::PanInvert})
        QVERIFY2(spot.parameter(quint16(pid)), qPrintable(QString::number(pid, 16)));

    // Manufacturer PIDs of the kinds the parameter editors tell apart.
    bool negativeSigned = false, unsignedWord = false, zeroToOne = false, text = false,
         fixed = false, command = false;
    // The flags collect over the whole list, and one parameter may set several: an unsigned word
    // from 0 to 1 counts for both unsignedWord and zeroToOne. A false flag at the end means that
    // no parameter of that kind is left in the rig.
    for (const SimulatedParameter &p : spot.parameters) {
        // Manufacturer-specific PIDs start at 0x8000; the standard ones below must not stand in
        // for a missing kind.
        if (p.pid < 0x8000)
            continue;
        negativeSigned |= p.dataType == SimulatedParameter::SignedWord && p.minimum < 0;
        unsignedWord |= p.dataType == SimulatedParameter::UnsignedWord;
        zeroToOne |= p.minimum == 0 && p.maximum == 1;
        // The description "CMD" marks a command, so a text parameter with that description counts
        // as a command and not as a text.
        text |= p.dataType == SimulatedParameter::Ascii && p.description != "CMD";
        // Equal limits make a value fixed only where the limits mean something, hence the test for
        // a numeric type first.
        fixed |= SimulatedParameter::isNumeric(p.dataType) && p.minimum == p.maximum;
        command |= p.description == "CMD";
    }
    QVERIFY(negativeSigned && unsignedWord && zeroToOne && text && fixed && command);

    // A dimmer rack: root without footprint, six sub-devices at contiguous addresses.
    const SimulatedResponder *rack = find(rig, "7ff000000201");
    QVERIFY(rack);
    QCOMPARE(rack->unit(0).dmxFootprint(), quint16(0));
    // A unit that occupies no DMX slots has no start address to give and reports 0xFFFF in its
    // place.
    QCOMPARE(rack->unit(0).reportedStartAddress(), quint16(0xFFFF));
    QCOMPARE(rack->subDeviceCount(), 6);
    // Unit 0 is the root and unit 1 has no sub-device before it, so the chain is checked from unit
    // 2 on. The upper bound relies on the count of 6 checked just above.
    for (int n = 2; n <= 6; ++n)
        QCOMPARE(int(rack->unit(n).startAddress),
                 rack->unit(n - 1).startAddress + rack->unit(n - 1).dmxFootprint());

    // Two responders whose DMX ranges overlap.
    const SimulatedUnit &wash = find(rig, "7ff000000301")->unit(0);
    // Two ranges overlap exactly when each starts before the other ends, the end being start plus
    // footprint and no longer part of the range. For example, 1 with 16 slots and 10 with 8
    // overlap, as 10 < 17 and 1 < 18; a start at 17 would only touch.
    QVERIFY(wash.startAddress < spot.startAddress + spot.dmxFootprint());
    QVERIFY(spot.startAddress < wash.startAddress + wash.dmxFootprint());
}

void TestSimRig::valuesReachTheResponder()
{
    SimulatedRig rig;
    QString error;
    QVERIFY2(RigLoader::parse(rigWith(R"(, "label": "A\u0000", "startAddress": 40,
        "personality": 2,
        "personalities": [ {"description": "one", "footprint": 1},
                           {"description": "two", "footprint": 7} ],
        "parameters": [ {"pid": "PAN_INVERT", "value": 1},
                        {"pid": "0x8010", "description": "Offset", "dataType": "SignedWord",
                         "pdl": 4, "min": -300, "max": 300, "value": [-300, 12]} ] )"),
                              QStringLiteral("inline"), &rig, &error),
             qPrintable(error));
    const SimulatedUnit &unit = rig.responders.at(0).unit(0);
    // The size is given because a QByteArray made from a plain C string ends at the first zero
    // byte and would hold just "A".
    QCOMPARE(unit.label, QByteArray("A\0", 2));
    QCOMPARE(unit.startAddress, quint16(40));
    // Personalities count from 1: number 2 is the second entry, with a footprint of 7.
    QCOMPARE(unit.dmxFootprint(), quint16(7));
    QCOMPARE(unit.parameter(RdmPacket::PanInvert)->value(0), QByteArray::fromHex("01"));
    // The size of 4 bytes holds two signed words, high byte first: -300 is 65536 - 300 = 65236, or
    // fed4, and 12 is 000c.
    QCOMPARE(unit.parameter(0x8010)->value(0), QByteArray::fromHex("fed4000c"));
}

void TestSimRig::numberTexts_data()
{
    // The quotes belong to the text, so the number reaches the loader as a JSON string and not as
    // a JSON number.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("startAddress");
    QTest::newRow("decimal") << QByteArray("\"40\"") << 40;
    // Read by the rules of C, 010 would be octal and give 8.
    QTest::newRow("leading zero stays decimal") << QByteArray("\"010\"") << 10;
    QTest::newRow("hexadecimal") << QByteArray("\"0x1F\"") << 31;
}

void TestSimRig::numberTexts()
{
    QFETCH(QByteArray, text);
    QFETCH(int, startAddress);
    SimulatedRig rig;
    QString error;
    QVERIFY2(RigLoader::parse(rigWith(", \"startAddress\": " + text), QStringLiteral("inline"),
                              &rig, &error),
             qPrintable(error));
    // QCOMPARE wants the same type on both sides, and the column holds an int.
    QCOMPARE(int(rig.responders.at(0).unit(0).startAddress), startAddress);
}

void TestSimRig::refusesBadFiles_data()
{
    // The first column is the whole content of the file, the second a part that the message must
    // contain. Where the place matters, that part begins with the path to the key, with list
    // positions counted from 0.
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("problem");

    QTest::newRow("not JSON") << QByteArray("{ \"responders\": [ ") << "not valid JSON";
    QTest::newRow("not an object") << QByteArray("[]") << "must be a JSON object";
    QTest::newRow("no responders") << QByteArray("{}") << "\"responders\" is missing";
    // A misspelt key has to be reported; ignored, it would leave the unit without the label its
    // author wrote.
    QTest::newRow("unknown key") << rigWith(", \"lable\": \"x\"") << "responders[0].lable: unknown key";
    QTest::newRow("short UID")
        << QByteArray(R"({ "responders": [ { "uid": "7ff0000001" } ] })") << "responders[0].uid";
    // Four bytes of ff after the manufacturer ID address all devices of that manufacturer, so no
    // single device can have such a UID.
    QTest::newRow("broadcast UID")
        << QByteArray(R"({ "responders": [ { "uid": "7ff0ffffffff" } ] })") << "cannot stand for a device";
    QTest::newRow("UID twice")
        << QByteArray(R"({ "responders": [ { "uid": "7ff000000001" }, { "uid": "7ff000000001" } ] })")
        << "responders[1].uid: UID 7ff000000001 is used twice";
    QTest::newRow("start address 0") << rigWith(", \"startAddress\": 0")
                                     << "responders[0].startAddress: 0 is outside 1 to 512";
    // The upper limit is the length of the list given in the same unit, here 2.
    QTest::newRow("personality beyond the list")
        << rigWith(R"(, "personality": 3, "personalities": [ {"footprint": 1}, {"footprint": 2} ])")
        << "responders[0].personality: 3 is outside 1 to 2";
    QTest::newRow("footprint beside personalities")
        << rigWith(R"(, "footprint": 4, "personalities": [ {"footprint": 1} ])")
        << "responders[0].footprint";
    // The text has 33 characters, one more than the limit.
    QTest::newRow("label too long") << rigWith(", \"label\": \"123456789012345678901234567890123\"")
                                    << "longer than 32 characters";
    QTest::newRow("label not Latin-1") << rigWith(", \"label\": \"\u0141\"") << "Latin-1";
    QTest::newRow("sub-device address")
        << rigWith(R"(, "subDevices": [ {"footprint": 1}, {"footprint": 1, "startAddress": 513} ])")
        << "responders[0].subDevices[1].startAddress";
    QTest::newRow("sensor reading outside its range")
        << rigWith(R"(, "sensors": [ {"type": 0, "range": [0, 100], "value": 150} ])")
        << "responders[0].sensors[0].value: 150 is outside 0 to 100";
    QTest::newRow("sensor wave upside down")
        << rigWith(R"(, "sensors": [ {"type": 0, "range": [0, 100],
             "value": {"low": 60, "high": 20, "periodMs": 1000}} ])")
        << "responders[0].sensors[0].value.low";
    QTest::newRow("sensor range upside down")
        << rigWith(R"(, "sensors": [ {"type": 0, "range": [10, 0], "value": 5} ])")
        << "responders[0].sensors[0].range";
    QTest::newRow("unknown PID name") << rigWith(R"(, "parameters": [ {"pid": "PAN_INVRT"} ])")
                                      << "unknown name \"PAN_INVRT\"";
    // The label has a key of its own in the unit, so a second way to set it through the parameters
    // is refused.
    QTest::newRow("label as a parameter")
        << rigWith(R"(, "parameters": [ {"pid": "DEVICE_LABEL"} ])") << "own keys";
    QTest::newRow("PID in no range") << rigWith(R"(, "parameters": [ {"pid": "0x0777"} ])")
                                     << "neither a standard nor a manufacturer-specific PID";
    // The two spellings name the same PID, so duplicates have to be found by PID and not by
    // comparing the texts.
    QTest::newRow("PID twice")
        << rigWith(R"(, "parameters": [ {"pid": "PAN_INVERT"}, {"pid": "PanInvert"} ])")
        << "listed twice";
    // The row gives no limits: for this standard parameter, 0 to 1 comes from the loader's side.
    QTest::newRow("standard value out of range")
        << rigWith(R"(, "parameters": [ {"pid": "PAN_INVERT", "value": 2} ])")
        << "responders[0].parameters[0].value: 2 is outside 0 to 1";
    QTest::newRow("manufacturer value out of range")
        << rigWith(R"(, "parameters": [ {"pid": "0x8001", "description": "d",
             "dataType": "SignedByte", "min": -5, "max": 5, "value": -6} ])")
        << "-6 is outside -5 to 5";
    // One minus sign at most: a second one is no number, not a double negation (and negating
    // the smallest 64-bit number would overflow).
    QTest::newRow("two minus signs") << rigWith(", \"startAddress\": \"--5\"")
                                     << "responders[0].startAddress: must be a whole number";
    QTest::newRow("two minus signs at the 64-bit limit")
        << rigWith(", \"startAddress\": \"--9223372036854775808\"")
        << "responders[0].startAddress: must be a whole number";
    // Once the minus is taken off, "+5" is left, which Qt's own number conversion would accept.
    // The text must be refused all the same, and likewise a sign after 0x in the next row.
    QTest::newRow("sign after the minus") << rigWith(", \"startAddress\": \"-+5\"")
                                          << "responders[0].startAddress: must be a whole number";
    QTest::newRow("sign after 0x") << rigWith(", \"startAddress\": \"0x-5\"")
                                   << "responders[0].startAddress: must be a whole number";
    // The lower limit is a text too, but with a single minus sign; the message has to name the
    // value, where there are two.
    QTest::newRow("negative number text")
        << rigWith(R"(, "parameters": [ {"pid": "0x8001", "description": "d",
             "dataType": "SignedByte", "min": "-5", "max": 5, "value": "--6"} ])")
        << "parameters[0].value: must be a whole number";
    QTest::newRow("range beyond the type")
        << rigWith(R"(, "parameters": [ {"pid": "0x8001", "description": "d",
             "dataType": "UnsignedByte", "max": 256} ])")
        << "parameters[0].max: 256 is outside 0 to 255";
    QTest::newRow("no data type")
        << rigWith(R"(, "parameters": [ {"pid": "0x8001", "description": "d"} ])")
        << "parameters[0].dataType: is missing";
    // The size counts bytes, and 3 bytes do not divide into words of 2.
    QTest::newRow("odd size for words")
        << rigWith(R"(, "parameters": [ {"pid": "0x8001", "description": "d",
             "dataType": "UnsignedWord", "pdl": 3} ])")
        << "whole number of 2-byte values";
    QTest::newRow("slots not matching the footprint")
        << rigWith(R"(, "footprint": 2, "slots": [ {"label": "PAN"} ])")
        << "responders[0].slots: describes 1 slots of a footprint of 2";
    QTest::newRow("slots beside personalities")
        << rigWith(R"(, "personalities": [ {"footprint": 1} ], "slots": [ {"label": "PAN"} ])")
        << "each personality describes its own slots";
    QTest::newRow("unknown slot label")
        << rigWith(R"(, "personalities": [ {"footprint": 1, "slots": [ {"label": "PANN"} ]} ])")
        << "responders[0].personalities[0].slots[0].label: unknown name \"PANN\"";
    QTest::newRow("secondary slot without its primary")
        << rigWith(R"(, "footprint": 2, "slots": [ {"label": "PAN"}, {"type": "SEC_FINE"} ])")
        << "slots[1].primary: is missing";
    // Slots count from 0, unlike personalities and start addresses, so a footprint of 2 ends at
    // slot 1.
    QTest::newRow("primary slot outside the footprint")
        << rigWith(R"(, "footprint": 2, "slots": [ {}, {"type": "ST_SEC_FINE", "primary": 2} ])")
        << "slots[1].primary: 2 is outside 0 to 1";
    QTest::newRow("status type by number")
        << rigWith(R"(, "statusMessages": [ {"type": 3, "id": "OVERTEMP"} ])")
        << "statusMessages[0].type: must be a name";
    // Without sub-devices the root, number 0, is the only unit a message can be about, hence the
    // range 0 to 0.
    QTest::newRow("status of a sub-device that is not there")
        << rigWith(R"(, "statusMessages": [ {"type": "ERROR", "id": 1, "subDevice": 1} ])")
        << "statusMessages[0].subDevice: 1 is outside 0 to 0";
    // Status messages belong to the root, so the key is unknown in a sub-device even with an empty
    // list.
    QTest::newRow("status messages on a sub-device")
        << rigWith(R"(, "subDevices": [ {"statusMessages": []} ])")
        << "responders[0].subDevices[0].statusMessages: unknown key";
    // The data values are signed 16-bit numbers; 40000 stored in one would turn into -25536.
    QTest::newRow("status data value too large")
        << rigWith(R"(, "statusMessages": [ {"type": "WARNING", "id": 1, "data": [40000]} ])")
        << "40000 is outside -32768 to 32767";
    QTest::newRow("serial with letters")
        << QByteArray(R"({ "interface": {"serial": "AB12"}, "responders": [] })")
        << "interface.serial";
    // The text has 37 characters, one over the limit.
    QTest::newRow("firmware text too long")
        << QByteArray(R"({ "interface": {"firmware": "0123456789012345678901234567890123456"},
             "responders": [] })")
        << "interface.firmware: longer than 36";

    QTest::newRow("unknown discovery") << rigWith(R"(, "discovery": "ghost")")
                                       << "responders[0].discovery: must be \"answers\"";
    // One object names each key once; Qt's reader would keep the last one silently.
    QTest::newRow("key twice") << rigWith(R"(, "label": "a", "label": "b")")
                               << "responders[0].label: the key is given twice in one object";
    // The file name in the expected text is the one refusesBadFiles() gives its temporary file, so
    // the two must stay the same.
    QTest::newRow("list twice") << QByteArray(R"({ "responders": [], "responders": [] })")
                                << "rig.json: responders: the key is given twice";
    QTest::newRow("key twice, once escaped")
        << rigWith(R"(, "subDevices": [ {"footprint": 1},
             {"footprint": 1, "label": "a\"b", "foot\u0070rint": 2} ])")
        << "responders[0].subDevices[1].footprint: the key is given twice";
    // The first sensor has a range as well, but in another object; just the second one in the same
    // object is a repetition. The commas inside the lists must not be taken for the start of a new
    // key.
    QTest::newRow("key twice after values in lists")
        << rigWith(R"(, "sensors": [ {"type": 0, "range": [0, 100], "value": 5},
             {"type": 0, "range": [0, 100], "value": 5, "range": [0, 10]} ])")
        << "responders[0].sensors[1].range: the key is given twice";
    // A whole number too large for any key is out of range, not "not a whole number".
    QTest::newRow("whole number beyond the 64-bit range")
        << rigWith(", \"modelId\": 9000000000000001")
        << "responders[0].modelId: 9000000000000001 is outside 0 to";
    // Every list within its limit, but more units than a line carries.
    QTest::newRow("units beyond the rig's total")
        << unitsRig(22, RigLimits::maxSubDevices)
        << QStringLiteral("responders[21]: the rig holds more than %1 units")
               .arg(RigLimits::maxUnits);
    // A text of any length in the file is quoted as a short excerpt.
    const QByteArray huge(1000000, 'X');
    // The expected excerpt is a quote, the permitted number of characters, an ellipsis (U+2026)
    // and the closing quote.
    const QString excerpt = QLatin1Char('"') + QString(RigExcerpt::maxCharacters, QLatin1Char('X'))
        + QChar(0x2026) + QLatin1Char('"');
    QTest::newRow("long key") << rigWith(", \"" + huge + "\": 1")
                              << "responders[0]." + excerpt + ": unknown key";
    QTest::newRow("long category") << rigWith(", \"category\": \"" + huge + "\"")
                                   << "category: unknown name " + excerpt;
    QTest::newRow("long PID") << rigWith(R"(, "parameters": [ {"pid": ")" + huge + "\"} ]")
                              << "pid: unknown name " + excerpt;
    QTest::newRow("long status type")
        << rigWith(R"(, "statusMessages": [ {"type": ")" + huge + "\", \"id\": 1} ]")
        << "type: unknown name " + excerpt;
}

void TestSimRig::refusesBadFiles()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, problem);
    // The directory is declared before the file, so it is destroyed, and removed from the disk,
    // after the file object is gone.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("rig.json"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(json);
    // Closing writes out what QFile still buffers; the loader opens the path on its own and would
    // otherwise find an incomplete file.
    file.close();

    SimulatedRig rig;
    // This marker shows at the end whether a refused file changed anything in the rig passed in.
    rig.serial = QStringLiteral("untouched");
    QString error;
    QVERIFY(!RigLoader::load(path, &rig, &error));
    QVERIFY2(error.startsWith(path + QLatin1String(": ")), qPrintable(error));
    // The output is cut to 500 characters, so that a message quoting a million-character text by
    // mistake does not flood the log.
    QVERIFY2(error.contains(problem), qPrintable(error.left(500)));
    // The path of a temporary directory varies in length, so the limit of 200 applies to what the
    // message adds to it.
    QVERIFY2(error.size() < path.size() + 200, qPrintable(error.left(500)));
    QCOMPARE(rig.serial, QStringLiteral("untouched"));
}

void TestSimRig::missingFileIsNamed()
{
    SimulatedRig rig;
    QString error;
    QVERIFY(!RigLoader::load(QStringLiteral("/nonexistent/rig.json"), &rig, &error));
    QVERIFY2(error.startsWith(QLatin1String("/nonexistent/rig.json: cannot be read")),
             qPrintable(error));
}

void TestSimRig::failedLoadKeepsTheRig()
{
    // The interface keeps to a clock given by pointer, so the clock is declared first and thus
    // destroyed last.
    VirtualLinkClock clock;
    SimulatedInterface sim(&clock);
    QString error;
    QVERIFY2(RigLoader::loadInto(QStringLiteral(":/sim/builtin.json"), &sim, &error),
             qPrintable(error));
    const QByteArrayList before = sim.responderUids();
    // Without this check, two empty lists would compare equal at the end and prove nothing.
    QCOMPARE(before.size(), 3);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("half.json"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The first responder is fine, the second is not: nothing of the file may be taken.
    file.write(R"({ "responders": [ { "uid": "7ff000000009" }, { "uid": "7ff00000000a",
                  "startAddress": 600 } ] })");
    file.close();
    QVERIFY(!RigLoader::loadInto(path, &sim, &error));
    // The message names the second responder, so the loader got past the first one before it gave
    // up; its UID must still be absent from the list compared next.
    QVERIFY(error.contains(QLatin1String("responders[1].startAddress")));
    QCOMPARE(sim.responderUids(), before);
}

// The example rig the format document shows is a rig the program takes.
void TestSimRig::formatExampleLoads()
{
    // QFINDTESTDATA gives an empty path when the document is not found; opening it then fails and
    // ends the test.
    const QString readme = QFINDTESTDATA("../docs/rig-format.md");
    QFile file(readme);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(readme));
    const QByteArray text = file.readAll();
    // The search for the example starts at this heading, so JSON blocks further up do not count.
    // Renaming the heading or changing the fence in the document breaks the test.
    const int section = text.indexOf("## The file");
    QVERIFY(section >= 0);
    const QByteArray fence = "```json\n";
    const int start = text.indexOf(fence, section);
    QVERIFY(start >= 0);
    // The search starts behind the opening fence, whose own three backticks would otherwise be
    // found first.
    const int end = text.indexOf("```", start + fence.size());
    QVERIFY(end > start);
    const QByteArray example = text.mid(start + fence.size(), end - start - fence.size());

    SimulatedRig rig;
    QString error;
    QVERIFY2(RigLoader::parse(example, QStringLiteral("format example"), &rig, &error),
             qPrintable(error));
    // These numbers describe the example in the document, so editing the example means adjusting
    // them here.
    QCOMPARE(rig.responders.size(), 2);
    QCOMPARE(rig.responders.at(1).subDeviceCount(), 2);
    const SimulatedUnit &spot = rig.responders.at(0).unit(0);
    QCOMPARE(spot.personalities.at(1).dmxSlots.size(), 2);
    QCOMPARE(spot.personalities.at(1).dmxSlots.at(1).labelId, quint16(0));
    QCOMPARE(spot.statusMessages.size(), 1);
    QCOMPARE(spot.statusMessages.at(0).value1, qint16(0x0101));
}

// This main() creates a QCoreApplication only, so the test runs without a display.
QTEST_GUILESS_MAIN(TestSimRig)
#include "tst_simrig.moc"
