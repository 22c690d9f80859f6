/*
 * Drives an RdmDevice from both sides and watches its properties, lists and signals. Responder
 * data goes in as raw bytes through updateDeviceInfo() and updateParameter(), and must change what
 * is shown without asking for a SET. User edits go in through the setters and must leave as change
 * signals. Device info has to come first where personality or sensor records are tested, because
 * it creates the entries they fill; in the same way the supported parameter list creates the
 * entries that descriptions and values are routed to. Some tests also follow how long list objects
 * live once they have been dropped.
 */
#include "model/devicepersonality.h"
#include "model/devicesensor.h"
#include "model/rdmdevice.h"
#include "model/rdmdeviceparameter.h"
#include "support/deviceinforecord.h"

#include <QPointer>
#include <QtTest>

namespace {

// The index must be inside the list, since at() asserts on it. A variant holding an unrelated type
// gives null. For QObject types the pointer is cast, so entry<QObject>() also works on a list of
// sensors or parameters.
template <typename T>
T *entry(const QVariantList &list, int index)
{
    return list.at(index).value<T *>();
}

// Carries out pending deleteLater() calls. A test function does not return to the event loop
// between its steps, so without this the dropped objects would still be there at the next check.
void runDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Packs the PIDs as RDM sends them, high byte first: 0x0082 and 0x8001 become 00 82 80 01.
QByteArray pids(std::initializer_list<quint16> list)
{
    QByteArray data;
    for (quint16 pid : list) {
        data.append(char(pid >> 8));
        data.append(char(pid & 0xFF));
    }
    return data;
}

// PARAMETER_DESCRIPTION of an unsigned byte with the given command class as the responder
// codes it (1 GET, 2 SET, 3 GET/SET) and the given range.
QByteArray byteDescription(quint16 pid, quint8 commandClass, quint8 minimum, quint8 maximum)
{
    QByteArray record = pids({pid});
    record.append(QByteArray::fromHex("01" "03"));
    record.append(char(commandClass));
    // Minimum and maximum are 32-bit fields, high byte first. The last three of these six zero
    // bytes are the upper bytes of the minimum, and the argument supplies its low byte. The
    // maximum is built the same way, so a maximum of 9 is sent as 00 00 00 09. The four zero bytes
    // after it are the default value.
    record.append(QByteArray::fromHex("000000" "000000"));
    record.append(char(minimum));
    record.append(QByteArray::fromHex("000000"));
    record.append(char(maximum));
    record.append(QByteArray::fromHex("00000000"));
    record.append("Setting");
    return record;
}

} // namespace

class TestRdmDevice : public QObject
{
    Q_OBJECT

private slots:
    void deviceInfo_data();
    void deviceInfo();
    void secondDeviceInfo();
    void personalityRecords_data();
    void personalityRecords();
    void texts_data();
    void texts();
    void supportedParameters();
    void parameterDescriptionsInListOrder();
    void parameterValuesRouted();
    void parameterEditLeavesAsSignal();
    void sensorRecords_data();
    void sensorRecords();
    void personalityEdit();
    void startAddressEdit();
    void labelEdit();
    void sensorRefresh();
    void clearedListsLiveUntilReplaced();
};

void TestRdmDevice::deviceInfo_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("expectedIndex");
    // The responder counts personalities from 1, while the property is an index from 0, so 3
    // becomes 2 and 1 becomes 0. A reported 0 must stay at index 0 and not turn into -1.
    QTest::newRow("personality 3") << 3 << 2;
    QTest::newRow("personality 1") << 1 << 0;
    QTest::newRow("personality 0") << 0 << 0;
}

void TestRdmDevice::deviceInfo()
{
    QFETCH(int, current);
    QFETCH(int, expectedIndex);

    RdmDevice device;
    QSignalSpy startChanged(&device, &RdmDevice::dmxstartChanged);
    QSignalSpy startEdited(&device, &RdmDevice::changeDmxstart);
    DeviceInfoRecord record;
    record.footprint = 16;
    record.currentPersonality = quint8(current);
    record.personalityCount = 3;
    record.startAddress = 17;
    record.sensorCount = 2;
    record.productCategory = 0x0501;
    device.updateDeviceInfo(record.decoded());

    QCOMPARE(device.rdmversion(), QStringLiteral("1.0"));
    QCOMPARE(device.productcategory(), RdmPacket::DimmerAcIncandescent);
    QCOMPARE(device.dmxfootprint(), ushort(16));
    QCOMPARE(device.dmxstart(), ushort(17));
    QCOMPARE(startChanged.count(), 1);
    QCOMPARE(startEdited.count(), 0); // responder data never turns into a SET
    QCOMPARE(device.currentpersonality(), expectedIndex);
    QCOMPARE(device.personalities().size(), 3);
    QCOMPARE(device.sensors().size(), 2);
    // The last entry of each list is taken out as its real type, which proves that the lists hold
    // objects and not just the right number of empty variants.
    QVERIFY(entry<DeviceSensor>(device.sensors(), 1));
    QVERIFY(entry<DevicePersonality>(device.personalities(), 2));
}

void TestRdmDevice::secondDeviceInfo()
{
    RdmDevice device;
    DeviceInfoRecord record;
    record.personalityCount = 3;
    record.sensorCount = 1;
    device.updateDeviceInfo(record.decoded());
    // A QPointer turns null when its object is destroyed, so the test can see the moment of
    // deletion without touching freed memory.
    QPointer<QObject> oldPersonality = entry<QObject>(device.personalities(), 0);

    // Going from three personalities to two shows that the list is rebuilt: two entries remain,
    // not five, and the old first object is not among them.
    record.personalityCount = 2;
    QSignalSpy personalitiesChanged(&device, &RdmDevice::personalitiesChanged);
    device.updateDeviceInfo(record.decoded());
    QCOMPARE(personalitiesChanged.count(), 1);
    QCOMPARE(device.personalities().size(), 2);
    QVERIFY(!device.personalities().contains(QVariant::fromValue(oldPersonality.data())));
    // The dropped personality outlives the current event, then goes.
    QVERIFY(oldPersonality);
    runDeferredDeletes();
    QVERIFY(!oldPersonality);
    // Sensors are added to, not replaced; the controller empties the list before a re-read.
    QCOMPARE(device.sensors().size(), 2);
}

void TestRdmDevice::personalityRecords_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<int>("changedEntry"); // -1: nothing changes
    QTest::addColumn<int>("slotCount");
    QTest::addColumn<QString>("description");

    // A record starts with the personality number, counted from 1, then a two-byte slot count,
    // high byte first, then the text. Here 02 selects entry 1, 0008 gives 8 slots, and the closing
    // NUL must not end up in the description.
    QTest::newRow("entry 1") << QByteArray::fromHex("020008") + QByteArray("Extended\0", 9) << 1
                             << 8 << "Extended";
    QTest::newRow("personality 1 fills entry 0") << QByteArray::fromHex("010004") + "Basic" << 0
                                                 << 4 << "Basic";
    // The device has two personalities, so numbers 0 and 3 both fall outside the list and must
    // leave the two entries untouched.
    QTest::newRow("personality 0") << QByteArray::fromHex("000004") + "Zero" << -1 << 0 << "";
    QTest::newRow("above the list") << QByteArray::fromHex("030004") + "Three" << -1 << 0 << "";
    QTest::newRow("empty") << QByteArray() << -1 << 0 << "";
    // Only one of the two count bytes is there. It must not be read as a number, so the slot count
    // is 0 and the text empty.
    QTest::newRow("slot count cut short") << QByteArray::fromHex("0201") << 1 << 0 << "";
}

void TestRdmDevice::personalityRecords()
{
    QFETCH(QByteArray, record);
    QFETCH(int, changedEntry);
    QFETCH(int, slotCount);
    QFETCH(QString, description);

    RdmDevice device;
    DeviceInfoRecord info;
    info.personalityCount = 2;
    device.updateDeviceInfo(info.decoded());
    device.updateParameter(RdmPacket::DmxPersonalityDescription, record);

    // Both entries are checked, so a record that lands in the wrong one fails as well.
    for (int i = 0; i < 2; ++i) {
        auto *personality = entry<DevicePersonality>(device.personalities(), i);
        const bool changed = i == changedEntry;
        QCOMPARE(personality->requiredslots(), changed ? slotCount : 0);
        QCOMPARE(personality->description(), changed ? description : QString());
    }
}

void TestRdmDevice::texts_data()
{
    QTest::addColumn<int>("pid");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("expected");

    // The length is passed explicitly because the text contains NUL bytes, at which the plain
    // constructor would stop. Padding and spaces are both cut off.
    QTest::newRow("label trimmed") << int(RdmPacket::DeviceLabel)
                                   << QByteArray("  Stage left  \0\0", 16) << "devicelabel"
                                   << "Stage left";
    // Unlike the label and the model, the version text must keep its trailing spaces.
    QTest::newRow("software version keeps spaces") << int(RdmPacket::SoftwareVersionLabel)
                                                   << QByteArray("v1.2  ") << "softwareversion"
                                                   << "v1.2  ";
    // The text ends at the first NUL, so the x behind it is dropped.
    QTest::newRow("model trimmed") << int(RdmPacket::DeviceModeldescription)
                                   << QByteArray(" Spot 250\0x", 11) << "devicemodel"
                                   << "Spot 250";
    // The literal is split because a hex escape takes in every hex digit that follows, and a, d
    // and e are all hex digits.
    QTest::newRow("manufacturer latin-1") << int(RdmPacket::ManufacturerLabel)
                                          << QByteArray("Fa\xe7" "ade") << "manufacturer"
                                          << QString::fromLatin1("Fa\xe7" "ade");
    // The start address is not taken from this parameter, so the property stays at 65535 (0xFFFF),
    // the value a new device has when no start address is known.
    QTest::newRow("start address data ignored") << int(RdmPacket::DmxStartAddress)
                                                << QByteArray::fromHex("0010") << "dmxstart"
                                                << "65535";
}

void TestRdmDevice::texts()
{
    QFETCH(int, pid);
    QFETCH(QByteArray, data);
    QFETCH(QString, property);
    QFETCH(QString, expected);

    RdmDevice device;
    QSignalSpy labelEdited(&device, &RdmDevice::changeDevicelabel);
    device.updateParameter(RdmPacket::ParameterId(pid), data);
    // Read by property name and turned into text, so one comparison serves string properties and
    // the numeric start address alike.
    QCOMPARE(device.property(property.toLatin1()).toString(), expected);
    // A label reported by the responder must not go back to it as an edit.
    QCOMPARE(labelEdited.count(), 0);
}

void TestRdmDevice::supportedParameters()
{
    RdmDevice device;
    QSignalSpy changed(&device, &RdmDevice::parametersChanged);
    // DEVICE_LABEL has its own place; a trailing odd byte is no PID.
    device.updateParameter(RdmPacket::SupportedParameters,
                           pids({0x0082, 0x0090, 0x8001}) + QByteArray(1, '\x04'));
    // One signal for the whole answer, not one for each parameter added.
    QCOMPARE(changed.count(), 1);
    const QVariantList parameters = device.parameters();
    QCOMPARE(parameters.size(), 2);
    auto *standard = entry<RdmDeviceParameter>(parameters, 0);
    auto *manufacturer = entry<RdmDeviceParameter>(parameters, 1);
    QCOMPARE(standard->pid(), ushort(0x0090));
    // A standard PID has its name as soon as it is listed. A manufacturer PID has neither a text
    // nor a data type until its PARAMETER_DESCRIPTION arrives.
    QCOMPARE(standard->description(), QStringLiteral("Factory defaults"));
    QVERIFY(standard->isButton());
    // The device is the QObject parent, so parameters still in the list are destroyed together
    // with it.
    QCOMPARE(standard->parent(), &device);
    QCOMPARE(manufacturer->pid(), ushort(0x8001));
    QVERIFY(manufacturer->description().isEmpty());
    QCOMPARE(manufacturer->datatype(), RdmStandard::NotDefined);

    // A second answer adds to the list.
    device.updateParameter(RdmPacket::SupportedParameters, pids({0x0400}));
    QCOMPARE(device.parameters().size(), 3);
    QCOMPARE(changed.count(), 2);
}

void TestRdmDevice::parameterDescriptionsInListOrder()
{
    RdmDevice device;
    device.updateParameter(RdmPacket::SupportedParameters,
                           pids({0x8001, 0x8002, 0x8003, 0x8004, 0x8005}));
    // The copied list holds the same object pointers as the device, so later updates can be seen
    // through it without fetching it again.
    const QVariantList parameters = device.parameters();
    auto value = [&](int i) { return entry<RdmDeviceParameter>(parameters, i)->value(); };

    // As the link reads them: each description, then (where readable) the value.
    device.updateParameter(RdmPacket::ParameterDescription, byteDescription(0x8001, 2, 0, 0));
    // A description for a PID the list does not hold changes nothing.
    device.updateParameter(RdmPacket::ParameterDescription, byteDescription(0x9999, 2, 0, 0));
    // Still empty after both descriptions: the parameter being described is not filled itself, and
    // an unknown PID does not count as a step further down the list.
    QCOMPARE(value(0), QVariantList());

    // Describing 0x8002 means the link has moved past 0x8001. That one is set-only with minimum
    // and maximum both 0, so it has a single valid value and cannot be read; it now gets 48, the
    // character code of "0".
    device.updateParameter(RdmPacket::ParameterDescription, byteDescription(0x8002, 1, 0, 0));
    QCOMPARE(value(0), QVariantList{48});
    device.updateParameter(RdmPacket::ParameterId(0x8002), QByteArray::fromHex("07"));
    device.updateParameter(RdmPacket::ParameterDescription, byteDescription(0x8003, 3, 0, 0));
    device.updateParameter(RdmPacket::ParameterDescription, byteDescription(0x8004, 2, 0, 9));
    device.updateParameter(RdmPacket::ParameterDescription, byteDescription(0x8005, 3, 0, 1));
    // The last description has really been applied, so the empty value checked for this entry
    // below is not due to a dropped record.
    QCOMPARE(entry<RdmDeviceParameter>(parameters, 4)->maxvalidvalue(), 1u);
    QCOMPARE(entry<RdmDeviceParameter>(parameters, 4)->description(), QStringLiteral("Setting"));
    // Passed over: only the set-only parameter with a single valid value gets "0".
    QCOMPARE(value(0), QVariantList{48});
    QCOMPARE(value(1), QVariantList{7}); // get-only keeps what it read
    QCOMPARE(value(2), QVariantList());  // get/set
    QCOMPARE(value(3), QVariantList());  // set-only, but a range
    QCOMPARE(value(4), QVariantList());  // the described one itself

    // Records too short to carry a PID are dropped.
    device.updateParameter(RdmPacket::ParameterDescription, QByteArray(1, '\x80'));
    device.updateParameter(RdmPacket::ParameterDescription, QByteArray());
    QCOMPARE(entry<RdmDeviceParameter>(parameters, 4)->description(), QStringLiteral("Setting"));
}

void TestRdmDevice::parameterValuesRouted()
{
    RdmDevice device;
    // 0x8001 is listed twice on purpose, to see which of the two entries receives a value.
    device.updateParameter(RdmPacket::SupportedParameters, pids({0x0400, 0x8001, 0x8001}));
    const QVariantList parameters = device.parameters();
    // Must come before the value: a manufacturer parameter has no data type until it is described.
    device.updateParameter(RdmPacket::ParameterDescription,
                           byteDescription(0x8001, 3, 0, 255));
    // Four bytes, high byte first: 00010000 is 65536.
    device.updateParameter(RdmPacket::DeviceHours, QByteArray::fromHex("00010000"));
    device.updateParameter(RdmPacket::ParameterId(0x8001), QByteArray::fromHex("2a"));
    // 0x8002 is not in the list, so its value must not turn up in any entry.
    device.updateParameter(RdmPacket::ParameterId(0x8002), QByteArray::fromHex("2b"));

    QCOMPARE(entry<RdmDeviceParameter>(parameters, 0)->value(), QVariantList{65536u});
    // The first parameter with the PID gets the value.
    QCOMPARE(entry<RdmDeviceParameter>(parameters, 1)->value(), QVariantList{42});
    QCOMPARE(entry<RdmDeviceParameter>(parameters, 2)->value(), QVariantList());
}

void TestRdmDevice::parameterEditLeavesAsSignal()
{
    RdmDevice device;
    device.updateParameter(RdmPacket::SupportedParameters, pids({0x0501}));
    auto *level = entry<RdmDeviceParameter>(device.parameters(), 0);
    // Gives the parameter a value at index 0, which the edit below then replaces.
    device.updateParameter(RdmPacket::DisplayLevel, QByteArray::fromHex("10"));

    QSignalSpy edited(&device, &RdmDevice::changeManufacturerParam);
    level->changeValue(0, 200);
    QCOMPARE(edited.count(), 1);
    QCOMPARE(edited.at(0).at(0).value<ushort>(), ushort(0x0501));
    // The signal carries the bytes to be sent, not the number: 200 leaves as the single byte c8.
    QCOMPARE(edited.at(0).at(1).toByteArray(), QByteArray::fromHex("c8"));
}

void TestRdmDevice::sensorRecords_data()
{
    QTest::addColumn<int>("pid");
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<int>("sensor"); // -1: dropped
    QTest::addColumn<short>("present");
    QTest::addColumn<QString>("description");

    // Sensors are counted from 0, unlike personalities, so 04 is index 4. fff6 is a signed 16-bit
    // value, -10.
    QTest::newRow("value of sensor 4") << int(RdmPacket::SensorValue)
                                       << QByteArray::fromHex("04fff6") << 4 << short(-10) << "";
    // With five sensors the last index is 4, so number 5 is one past the end and the record is
    // dropped.
    QTest::newRow("value of sensor 5 of 5") << int(RdmPacket::SensorValue)
                                            << QByteArray::fromHex("05fff6") << -1 << short(0)
                                            << "";
    // Thirteen bytes come before the name, the first being the sensor number. The literal is split
    // after 03 because F and a would otherwise be read as part of the hex escape.
    QTest::newRow("definition of sensor 1")
        << int(RdmPacket::SensorDefinition)
        << QByteArray::fromHex("010001000000006400000064") + QByteArray("\x03" "Fan", 4) << 1
        << short(0) << "Fan";
    QTest::newRow("empty definition") << int(RdmPacket::SensorDefinition) << QByteArray() << -1
                                      << short(0) << "";
}

void TestRdmDevice::sensorRecords()
{
    QFETCH(int, pid);
    QFETCH(QByteArray, record);
    QFETCH(int, sensor);
    QFETCH(short, present);
    QFETCH(QString, description);

    RdmDevice device;
    DeviceInfoRecord info;
    info.sensorCount = 5;
    device.updateDeviceInfo(info.decoded());
    device.updateParameter(RdmPacket::ParameterId(pid), record);

    // Every sensor is checked, not only the addressed one, so a value written to a neighbour is
    // found too.
    for (int i = 0; i < 5; ++i) {
        auto *s = entry<DeviceSensor>(device.sensors(), i);
        QCOMPARE(s->present(), i == sensor ? present : short(0));
        QCOMPARE(s->description(), i == sensor ? description : QString());
    }
}

void TestRdmDevice::personalityEdit()
{
    RdmDevice device;
    QSignalSpy requested(&device, &RdmDevice::changePersonality);
    QSignalSpy changed(&device, &RdmDevice::currentpersonalityChanged);
    // Goes through the property system by name, as a view does, and not through the setter
    // directly. The signal passes the index on as it is, without adding 1 for the responder's
    // numbering.
    device.setProperty("currentpersonality", 2);
    QCOMPARE(requested.count(), 1);
    QCOMPARE(requested.at(0).at(0).toInt(), 2);
    // Shown as before until the responder has been read again.
    QCOMPARE(device.currentpersonality(), 0);
    QCOMPARE(changed.count(), 0);
    // 0 is still the index shown, so choosing it again asks for nothing and the count stays at 1.
    device.setCurrentpersonality(0);
    QCOMPARE(requested.count(), 1);
}

void TestRdmDevice::startAddressEdit()
{
    RdmDevice device;
    QSignalSpy edited(&device, &RdmDevice::changeDmxstart);
    QSignalSpy changed(&device, &RdmDevice::dmxstartChanged);
    // No start address: nothing to edit.
    device.setDmxstart(10);
    QCOMPARE(device.dmxstart(), ushort(0xFFFF));
    QCOMPARE(edited.count() + changed.count(), 0);

    // updateDmxstart() is the way in for responder data: it changes the value shown but sends
    // nothing. It also gives the device a real address, which the edit below needs.
    device.updateDmxstart(1);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(edited.count(), 0);

    // Both connections are direct, as everything lives in one thread, so the list records the
    // order in which the signals are emitted. The new address is shown before the request to send
    // it goes out.
    QStringList order;
    connect(&device, &RdmDevice::dmxstartChanged, this, [&] { order << "shown"; });
    connect(&device, &RdmDevice::changeDmxstart, this, [&] { order << "sent"; });
    device.setDmxstart(10);
    QCOMPARE(device.dmxstart(), ushort(10));
    QCOMPARE(order, (QStringList{"shown", "sent"}));
    QCOMPARE(edited.last().at(0).value<ushort>(), ushort(10));
    // Setting the address already shown must not send a second SET, so the count is still the one
    // from the first edit.
    device.setDmxstart(10);
    QCOMPARE(edited.count(), 1);
}

void TestRdmDevice::labelEdit()
{
    RdmDevice device;
    QSignalSpy edited(&device, &RdmDevice::changeDevicelabel);
    QSignalSpy changed(&device, &RdmDevice::devicelabelChanged);
    // Neither the label read from the responder nor the root device's label is an edit, so no
    // request may leave.
    device.updateDevicelabel("Old");
    device.setRootdevicelabel("Root");
    QCOMPARE(edited.count(), 0);

    device.setDevicelabel("New");
    QCOMPARE(device.devicelabel(), QStringLiteral("New"));
    // Two changes in all, one for "Old" from the responder and one for "New" from the user. The
    // root label does not count as a change of this device's own label.
    QCOMPARE(changed.count(), 2);
    QCOMPARE(edited.count(), 1);
    QCOMPARE(edited.at(0).at(0).toString(), QStringLiteral("New"));
    device.setDevicelabel("New");
    QCOMPARE(edited.count(), 1);
}

void TestRdmDevice::sensorRefresh()
{
    RdmDevice device;
    QSignalSpy one(&device, &RdmDevice::getSensorValues);
    QSignalSpy changed(&device, &RdmDevice::refreshsensorChanged);
    // The property works as a trigger and not as a stored setting. Its value stays 0, so writing
    // the same sensor number twice asks for the values twice; a check for an unchanged value would
    // swallow the second request.
    device.setRefreshsensor(3);
    device.setRefreshsensor(3);
    QCOMPARE(one.count(), 2);
    QCOMPARE(one.at(1).at(0).toInt(), 3);
    QCOMPARE(device.refreshsensor(), 0);
    QCOMPARE(changed.count(), 0);
}

void TestRdmDevice::clearedListsLiveUntilReplaced()
{
    RdmDevice device;
    DeviceInfoRecord info;
    info.sensorCount = 1;
    device.updateDeviceInfo(info.decoded());
    device.updateParameter(RdmPacket::SupportedParameters, pids({0x0400}));
    QPointer<QObject> oldSensor = entry<QObject>(device.sensors(), 0);
    QPointer<QObject> oldParameter = entry<QObject>(device.parameters(), 0);

    QSignalSpy parametersChanged(&device, &RdmDevice::parametersChanged);
    QSignalSpy sensorsChanged(&device, &RdmDevice::sensorsChanged);
    device.clearParameters();
    device.clearSensors();
    QVERIFY(device.parameters().isEmpty());
    QVERIFY(device.sensors().isEmpty());
    // Clearing is silent, so the views are not told to drop the old entries yet.
    QCOMPARE(parametersChanged.count() + sensorsChanged.count(), 0);
    // The views still show the old lists: their objects must stay readable.
    runDeferredDeletes();
    // Running the deferred deletes here shows that clearing has not even scheduled the objects for
    // deletion.
    QVERIFY(oldSensor);
    QVERIFY(oldParameter);

    // Only the arrival of new data releases the old objects. Each list holds one entry afterwards,
    // so the new one has not been added to the old.
    device.updateDeviceInfo(info.decoded());
    device.updateParameter(RdmPacket::SupportedParameters, pids({0x0400}));
    QCOMPARE(device.sensors().size(), 1);
    QCOMPARE(device.parameters().size(), 1);
    // Even now the old sensor is only scheduled for deletion, so code still handling the change
    // can read it until the event loop runs.
    QVERIFY(oldSensor);
    runDeferredDeletes();
    QVERIFY(!oldSensor);
    QVERIFY(!oldParameter);
}

// The guiless main creates a QCoreApplication, which is enough for signals and deferred deletes
// and needs no display.
QTEST_GUILESS_MAIN(TestRdmDevice)
#include "tst_rdmdevice.moc"
