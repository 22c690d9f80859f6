/*
 * Checks the model of one RDM responder, a root device and its list of units, against the real
 * link object running on a scripted port and a virtual clock. Device info records and parameter
 * data are fed in as a responder would report them, and the tests then read the units. Edits made
 * on a unit travel through the root, which either hands the link a SET message or emits a signal.
 * Messages are queued, so the tests collect them with sentMessages(), which also empties the
 * port's record. The link, port and clock are shared by the tests, while each test makes its own
 * root.
 */
#include "app/metatypes.h"
#include "link/virtuallinkclock.h"
#include "link/zt460.h"
#include "model/devicepersonality.h"
#include "model/devicesensor.h"
#include "model/rdmdevice.h"
#include "model/rdmdeviceparameter.h"
#include "model/rdmrootdevice.h"
#include "support/deviceinforecord.h"
#include "support/respondertable.h"
#include "support/scriptedport.h"

#include <QPointer>
#include <QtTest>

namespace {

// The same UID in two forms: the model takes and announces it as hex text, while sensor requests
// and decoded messages carry the six raw bytes.
const QString uidText = QStringLiteral("123456789abc");
const QByteArray uidBytes = QByteArray::fromHex("123456789abc");

// Index 0 is the root's own unit and index n is sub-device n. The list must already be built,
// since at() does not accept an index outside it.
RdmDevice *unit(const RdmRootDevice &root, int index)
{
    return root.subdevices().at(index).value<RdmDevice *>();
}

// A root device with `subdevices` sub-devices, each with `sensors` sensors, start address
// 1 + 10 * n and footprint 6.
void build(RdmRootDevice &root, int subdevices, int sensors = 0)
{
    root.setUid(uidText);
    // Record 0 has to come first, because it creates the list that the later records fill in. With
    // three sub-devices the loop runs from 0 to 3 and gives start addresses 1, 11, 21 and 31.
    for (int n = 0; n <= subdevices; ++n) {
        DeviceInfoRecord record;
        record.subDeviceCount = quint16(subdevices);
        record.footprint = 6;
        record.startAddress = quint16(1 + 10 * n);
        record.sensorCount = quint8(sensors);
        root.updateDeviceInfo(n, record.decoded());
    }
}

} // namespace

// The shared link, as the model reaches it, on a scripted interface that records what the
// link sends.
class TestRdmRootDevice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void unitsFromRootDeviceInfo_data();
    void unitsFromRootDeviceInfo();
    void laterDeviceInfoRecords();
    void labels();
    void identifySendsOncePerChange();
    void fullInfoUpdate();
    void startAddressOfSubdevice();
    void personalityGoesThroughController();
    void labelCutToRdmLength_data();
    void labelCutToRdmLength();
    void parameterEdit();
    void parameterDataCutToMessageSize();
    void sensorRequests();
    void editsOfReplacedUnitsAreDropped();
    void commandWithoutDeviceGoesToRoot();
    void responderReadByTheLink();

private:
    // The RDM messages the link has handed to the interface since the last call.
    QVector<QByteArray> sentMessages();

    VirtualLinkClock *m_clock = nullptr;
    ScriptedPort *m_port = nullptr;
    // The port answers RDM requests from this table. Answers are added only by the test that lets
    // the link read a responder.
    ResponderTable m_responders;
};

// Brings the shared link to the connected state once for the whole run. The attach signal is
// emitted by hand and the virtual clock is moved on, so no real time is spent waiting.
void TestRdmRootDevice::initTestCase()
{
    registerMetaTypes();
    // The link instance lives for the whole process, and so do its port and clock.
    m_clock = new VirtualLinkClock;
    m_port = new ScriptedPort(m_clock);
    m_port->setRdmResponder(m_responders.responder());
    // The backend is set before instance() is first used here, so the link being connected is the
    // one on the scripted port.
    Zt460::setBackend(m_port, m_clock);
    QSignalSpy connected(Zt460::instance(), &Zt460::connectedChanged);
    emit Zt460::instance()->deviceAttached(true);
    m_clock->advanceMs(2000);
    QCoreApplication::processEvents();
    // Exactly one change to connected is expected; a second one would mean that the link dropped
    // or connected again while starting.
    QCOMPARE(connected.count(), 1);
    QVERIFY(connected.at(0).at(0).toBool());
}

// Empties the port's record, so that messages left over from the previous test are not counted in
// the next one.
void TestRdmRootDevice::init()
{
    sentMessages();
}

// Returns only non-discovery RDM requests and leaves the record empty. A second call straight
// after the first therefore returns nothing, so a test that needs the messages more than once
// keeps the result.
QVector<QByteArray> TestRdmRootDevice::sentMessages()
{
    QCoreApplication::processEvents(); // runs the queued sendRdm calls
    QVector<QByteArray> messages;
    const QVector<ScriptedPort::Transfer> sent =
        m_port->transfers(Zt460::RDM_NONDISCOVERY_REQUEST);
    for (const ScriptedPort::Transfer &transfer : sent)
        messages.append(transfer.data);
    // This drops transfers of other kinds too, not only those copied above.
    m_port->clearTransfers();
    return messages;
}

void TestRdmRootDevice::unitsFromRootDeviceInfo_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("units");
    QTest::newRow("no sub-devices") << 0 << 1;
    QTest::newRow("three") << 3 << 4;
    QTest::newRow("the most RDM has") << 512 << 513;
    // 0xFFFF is the largest count the 16-bit field can hold. The list stops at 512 sub-devices,
    // which with the root's own unit makes 513.
    QTest::newRow("more than RDM has") << 0xFFFF << 513;
}

void TestRdmRootDevice::unitsFromRootDeviceInfo()
{
    QFETCH(int, count);
    QFETCH(int, units);

    RdmRootDevice root;
    QSignalSpy changed(&root, &RdmRootDevice::subdevicesChanged);
    DeviceInfoRecord record;
    record.subDeviceCount = quint16(count);
    record.footprint = 12;
    // A sub-device's record before the root's has nowhere to go.
    root.updateDeviceInfo(1, record.decoded());
    QVERIFY(root.subdevices().isEmpty());

    root.updateDeviceInfo(0, record.decoded());
    // The spy was there before the early sub-device record, so a count of one shows two things:
    // the dropped record announced nothing, and the whole list is announced once rather than unit
    // by unit.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(root.subdevices().size(), units);
    // The flag is true for the root's unit even when there are 512 sub-devices, so it does not
    // tell whether the list has any.
    QVERIFY(unit(root, 0)->nosubdevices());
    QCOMPARE(unit(root, 0)->dmxfootprint(), ushort(12));
    for (int i = 1; i < units; ++i) {
        QVERIFY(!unit(root, i)->nosubdevices());
        // The footprint of 12 belongs to the root alone. A sub-device's unit exists from the
        // root's record on, but stays at 0 until its own record arrives.
        QCOMPARE(unit(root, i)->dmxfootprint(), ushort(0));
        // The root is the QObject parent of the units, so they are destroyed with it at the
        // latest.
        QCOMPARE(unit(root, i)->parent(), &root);
    }
}

void TestRdmRootDevice::laterDeviceInfoRecords()
{
    RdmRootDevice root;
    build(root, 2);
    const QVariantList before = root.subdevices();
    QSignalSpy changed(&root, &RdmRootDevice::subdevicesChanged);

    DeviceInfoRecord record;
    // The count now says five while the list was built for two. Only the first root record sets
    // the size of the list; a later one just refreshes the values of unit 0, here the footprint.
    record.subDeviceCount = 5;
    record.footprint = 3;
    root.updateDeviceInfo(0, record.decoded());
    // The list holds pointers, so equality means the very same unit objects and not just as many
    // of them.
    QCOMPARE(root.subdevices(), before);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(unit(root, 0)->dmxfootprint(), ushort(3));

    // Outside the list: dropped.
    root.updateDeviceInfo(3, record.decoded());
    // Valid indexes are 0 to 2 here, so 3 and -1 test both ends. Had either been applied to a
    // neighbouring unit, its footprint would have changed from 6 to 3.
    root.updateDeviceInfo(-1, record.decoded());
    QCOMPARE(unit(root, 1)->dmxfootprint(), ushort(6));
    QCOMPARE(unit(root, 2)->dmxfootprint(), ushort(6));
}

void TestRdmRootDevice::labels()
{
    RdmRootDevice root;
    QSignalSpy nameChanged(&root, &RdmRootDevice::nameChanged);
    // Label and model are taken before any unit exists (discovery reads only these two).
    root.updateDeviceParameter(0, RdmPacket::DeviceModeldescription, QByteArray(" Dimmer 12 "));
    QCOMPARE(root.devicemodel(), QStringLiteral("Dimmer 12"));

    build(root, 2);
    root.updateDeviceParameter(1, RdmPacket::DeviceLabel, QByteArray("Ch 1"));
    QVERIFY(unit(root, 1)->rootdevicelabel().isEmpty()); // root label not known yet

    // The length is given because the literal would otherwise end at its first zero byte: ten
    // characters with the spaces, plus two zeros. Spaces and zeros are stripped, so the next
    // record holds the same name and nameChanged comes only once.
    root.updateDeviceParameter(0, RdmPacket::DeviceLabel, QByteArray("  Rack A  \0\0", 12));
    root.updateDeviceParameter(0, RdmPacket::DeviceLabel, QByteArray("Rack A"));
    QCOMPARE(root.name(), QStringLiteral("Rack A"));
    QCOMPARE(nameChanged.count(), 1);
    QCOMPARE(unit(root, 0)->devicelabel(), QStringLiteral("Rack A"));

    root.updateDeviceParameter(2, RdmPacket::DeviceLabel, QByteArray("Ch 2"));
    QCOMPARE(unit(root, 2)->devicelabel(), QStringLiteral("Ch 2"));
    // Sub-device 2 got its label after the root's was known, and so carries the root's label as
    // well. The root's own unit leaves that field empty.
    QCOMPARE(unit(root, 2)->rootdevicelabel(), QStringLiteral("Rack A"));
    QVERIFY(unit(root, 0)->rootdevicelabel().isEmpty());
    // A sub-device's model is its own.
    root.updateDeviceParameter(2, RdmPacket::DeviceModeldescription, QByteArray("Channel"));
    QCOMPARE(root.devicemodel(), QStringLiteral("Dimmer 12"));
    QCOMPARE(unit(root, 2)->devicemodel(), QStringLiteral("Channel"));
    // Values reported by the responder only update the model. If they were sent back as SETs, each
    // read would write to the device.
    QVERIFY(sentMessages().isEmpty());
}

void TestRdmRootDevice::identifySendsOncePerChange()
{
    RdmRootDevice root;
    // Only the UID is set and no units are built: identify is addressed to the root itself and
    // needs no list.
    root.setUid(uidText);
    QSignalSpy changed(&root, &RdmRootDevice::identifyChanged);
    root.identifyDevice(true);
    root.identifyDevice(true);
    QVector<QByteArray> sent = sentMessages();
    QCOMPARE(sent.size(), 1);
    // Start codes, length, destination, source, transaction, port, count, sub-device 0,
    // SET_COMMAND, IDENTIFY_DEVICE, one byte of data, then the checksum.
    QCOMPARE(sent.at(0).left(25).toHex(' '),
             QByteArray("cc 01 19 12 34 56 78 9a bc 01 02 03 01 01 01 00 01 00 00 00 30 10 00 01 "
                        "01"));
    // The length byte 0x19 is 25 and counts everything from the start code to the data; the two
    // checksum bytes come on top, which makes 27.
    QCOMPARE(sent.at(0).size(), 27);

    root.identifyDevice(false);
    sent = sentMessages();
    QCOMPARE(sent.size(), 1);
    QCOMPARE(ScriptedPort::decodeRdmRequest(sent.at(0)).parameterData, QByteArray(1, '\0'));
    // Three calls but two changes, as the repeated switch-on was ignored.
    QCOMPARE(changed.count(), 2);
}

// Follows one full re-read from the reset of the old state to the request for new data, and then a
// second one on a root that is already reset.
void TestRdmRootDevice::fullInfoUpdate()
{
    RdmRootDevice root;
    build(root, 1);
    root.updateDeviceParameter(0, RdmPacket::DeviceLabel, QByteArray("Rack A"));
    root.updateDeviceParameter(0, RdmPacket::DeviceModeldescription, QByteArray("Dimmer"));
    root.setFullinfoavailable(true);
    root.identifyDevice(true);
    // Discards the identify-on message, so that what is collected later comes from
    // updateFullInfo() alone.
    sentMessages();
    // A QPointer becomes null when its object is destroyed, so the deletion can be seen without
    // touching a dead unit.
    QPointer<RdmDevice> oldRoot = unit(root, 0);

    // One list shared by all the handlers keeps the order between different signals, which
    // separate spies would not show.
    QStringList order;
    connect(&root, &RdmRootDevice::identifyChanged, this,
            [&](bool on) { order << QStringLiteral("identify %1").arg(on); });
    connect(&root, &RdmRootDevice::fullinfoavailableChanged, this,
            [&](bool on) { order << QStringLiteral("fullinfo %1").arg(on); });
    connect(&root, &RdmRootDevice::subdevicesChanged, this, [&] {
        // The size is read inside the handler: 0 proves that the list is already empty when the
        // change is announced, so a listener never sees the old units there.
        order << QStringLiteral("subdevices %1").arg(root.subdevices().size());
    });
    connect(&root, &RdmRootDevice::nameChanged, this,
            [&](const QString &name) { order << "name '" + name + "'"; });
    connect(&root, &RdmRootDevice::downloadInfo, this,
            [&](const QString &uid) { order << "download " + uid; });
    root.updateFullInfo();

    // The download request comes last, when the state is already cleared. Data arriving in answer
    // to it can then build a new list and is not wiped by the reset.
    QCOMPARE(order, (QStringList{"identify 0", "fullinfo 0", "subdevices 0", "name ''",
                                 "download " + uidText}));
    const QVector<QByteArray> sent = sentMessages();
    QCOMPARE(sent.size(), 1);
    const ScriptedPort::RdmRequest identifyOff = ScriptedPort::decodeRdmRequest(sent.at(0));
    QCOMPARE(identifyOff.pid, quint16(RdmPacket::IdentifyDevice));
    QCOMPARE(identifyOff.parameterData, QByteArray(1, '\0'));
    // The model description survives the reset, unlike the name.
    QCOMPARE(root.devicemodel(), QStringLiteral("Dimmer"));

    // The old units go once the current event is done; then a new record rebuilds the list.
    QCOMPARE(oldRoot.isNull(), false);
    // Deferred deletions are delivered explicitly, as no event loop is running that would do it.
    // The processEvents() call in sentMessages() has left the old unit alive.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(oldRoot.isNull());
    build(root, 2);
    QCOMPARE(root.subdevices().size(), 3);

    // Name cleared and announced even when it was empty already.
    order.clear();
    root.updateFullInfo();
    QVERIFY(order.contains("name ''"));
    QVERIFY(sentMessages().isEmpty()); // identify was off
}

void TestRdmRootDevice::startAddressOfSubdevice()
{
    RdmRootDevice root;
    build(root, 3);
    QSignalSpy occupied(&root, &RdmRootDevice::changeOccupiedChannel);
    // Sub-device 2 starts at 21, so 10 is a real change.
    unit(root, 2)->setDmxstart(10);

    const QVector<QByteArray> sent = sentMessages();
    QCOMPARE(sent.size(), 1);
    const ScriptedPort::RdmRequest request = ScriptedPort::decodeRdmRequest(sent.at(0));
    QCOMPARE(request.uid, uidBytes);
    QCOMPARE(request.subdevice, quint16(2));
    QCOMPARE(request.commandClass, quint8(RdmPacket::SetCmd));
    QCOMPARE(request.pid, quint16(RdmPacket::DmxStartAddress));
    QCOMPARE(request.parameterData, QByteArray::fromHex("000a"));
    QCOMPARE(occupied.count(), 1);
    // The signal counts channels from zero: start address 10 becomes 9, followed by the footprint
    // of 6. The SET message keeps the address as 10, or 000a.
    QCOMPARE(occupied.at(0), (QVariantList{uidText, 2, 9, 6}));
}

void TestRdmRootDevice::personalityGoesThroughController()
{
    RdmRootDevice root;
    build(root, 1);
    QSignalSpy personality(&root, &RdmRootDevice::changeSubdevicePersonality);
    // The unit takes an index from zero while the signal carries the personality number from one,
    // so index 1 goes out as 2 and index 3 as 4.
    unit(root, 0)->setCurrentpersonality(1);
    unit(root, 1)->setCurrentpersonality(3);
    QCOMPARE(personality.count(), 2);
    QCOMPARE(personality.at(0), (QVariantList{0, 2}));
    QCOMPARE(personality.at(1), (QVariantList{1, 4}));
    // The root sends no message of its own here; the signal is all that leaves it.
    QVERIFY(sentMessages().isEmpty());
}

void TestRdmRootDevice::labelCutToRdmLength_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("short, sent as it is") << "Spot 1" << QByteArray("Spot 1");
    // The accented letter must travel as the single byte e9. In UTF-8 it would take two bytes and
    // the data would be five long.
    QTest::newRow("latin-1") << QString::fromLatin1("Caf\xe9") << QByteArray("Caf\xe9");
    QTest::newRow("32 characters") << QString(32, 'x') << QByteArray(32, 'x');
    QTest::newRow("longer than RDM allows") << QString(40, 'y') << QByteArray(32, 'y');
    QTest::newRow("longer than one message holds") << QString(300, 'z') << QByteArray(32, 'z');
    // An empty label is still sent, as a message without data, because it differs from the label
    // the unit held.
    QTest::newRow("empty") << "" << QByteArray();
}

void TestRdmRootDevice::labelCutToRdmLength()
{
    QFETCH(QString, label);
    QFETCH(QByteArray, data);

    RdmRootDevice root;
    build(root, 1);
    // Sets the starting label without sending anything, so that the edit differs from it in every
    // row, the empty one included.
    unit(root, 1)->updateDevicelabel("old");
    unit(root, 1)->setDevicelabel(label);
    // The unit keeps the label as typed, even at 300 characters; only the data in the message is
    // cut to 32.
    QCOMPARE(unit(root, 1)->devicelabel(), label);

    const QVector<QByteArray> sent = sentMessages();
    QCOMPARE(sent.size(), 1);
    const QByteArray &message = sent.at(0);
    // There are 24 bytes before the data and 2 of checksum after it. "Spot 1" gives a message of
    // 32 bytes, with 30 in the length byte and 6 as the data length.
    QCOMPARE(message.size(), 26 + data.size());
    QCOMPARE(quint8(message.at(2)), quint8(24 + data.size()));
    QCOMPARE(quint8(message.at(23)), quint8(data.size()));
    const ScriptedPort::RdmRequest request = ScriptedPort::decodeRdmRequest(message);
    QCOMPARE(request.subdevice, quint16(1));
    QCOMPARE(request.pid, quint16(RdmPacket::DeviceLabel));
    QCOMPARE(request.parameterData, data);
}

void TestRdmRootDevice::parameterEdit()
{
    RdmRootDevice root;
    build(root, 2);
    unit(root, 2)->updateParameter(RdmPacket::SupportedParameters, QByteArray::fromHex("8001"));
    // Describes a value of four bytes made of 16-bit words, so the parameter has two elements.
    unit(root, 2)->updateParameter(RdmPacket::ParameterDescription,
                                   QByteArray::fromHex("8001" "04" "05" "03" "00" "00" "00"
                                                       "00000000" "0000ffff" "00000000"));
    auto *parameter = unit(root, 2)->parameters().at(0).value<RdmDeviceParameter *>();
    // A description alone brings no value; the list stays empty until the parameter's data
    // arrives.
    QCOMPARE(parameter->value().size(), 0);
    unit(root, 2)->updateParameter(RdmPacket::ParameterId(0x8001), QByteArray::fromHex("00010002"));
    // Only the second element is edited, but the SET carries the whole value: 0001 is kept and
    // 0002 becomes beef.
    parameter->changeValue(1, 0xBEEF);

    const QVector<QByteArray> sent = sentMessages();
    QCOMPARE(sent.size(), 1);
    const ScriptedPort::RdmRequest request = ScriptedPort::decodeRdmRequest(sent.at(0));
    QCOMPARE(request.subdevice, quint16(2));
    QCOMPARE(request.commandClass, quint8(RdmPacket::SetCmd));
    QCOMPARE(request.pid, quint16(0x8001));
    QCOMPARE(request.parameterData, QByteArray::fromHex("0001beef"));
}

void TestRdmRootDevice::parameterDataCutToMessageSize()
{
    RdmRootDevice root;
    build(root, 0);
    RdmDevice *device = unit(root, 0);
    // A text parameter described with 255 bytes, more than one RDM message can carry.
    device->updateParameter(RdmPacket::SupportedParameters, QByteArray::fromHex("8001"));
    device->updateParameter(RdmPacket::ParameterDescription,
                            QByteArray::fromHex("8001" "ff" "02" "03" "00" "00" "00"
                                                "00000000" "00000000" "00000000"));
    auto *parameter = device->parameters().at(0).value<RdmDeviceParameter *>();
    // 240 characters fit the described 255 bytes, so the cut comes from the message and not from
    // the parameter.
    parameter->changeValue(0, QString(240, 'a'));

    const QVector<QByteArray> sent = sentMessages();
    QCOMPARE(sent.size(), 1);
    const QByteArray &message = sent.at(0);
    // The length byte can hold at most 255, and 24 bytes stand before the data, which leaves 231.
    // With the checksum the message is 257 bytes long.
    QCOMPARE(message.size(), 26 + 231);
    QCOMPARE(quint8(message.at(2)), quint8(24 + 231));
    QCOMPARE(quint8(message.at(23)), quint8(231));
    const ScriptedPort::RdmRequest request = ScriptedPort::decodeRdmRequest(message);
    QCOMPARE(request.pid, quint16(0x8001));
    QCOMPARE(request.parameterData, QByteArray(231, 'a'));
}

void TestRdmRootDevice::sensorRequests()
{
    RdmRootDevice root;
    build(root, 1, 3);
    QSignalSpy requested(&root, &RdmRootDevice::getSensorValue);
    // The unit's signal is emitted directly, as a request for all its sensors. The root turns it
    // into one request for each of the three, in order from 0.
    emit unit(root, 1)->getSensorsValues();
    QCOMPARE(requested.count(), 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(requested.at(i), (QVariantList{uidBytes, 1, i}));

    requested.clear();
    unit(root, 0)->setRefreshsensor(2);
    // With three sensors the last valid index is 2, so this call and the one with -1 ask for
    // nothing.
    unit(root, 0)->setRefreshsensor(3);
    unit(root, 0)->setRefreshsensor(-1);
    QCOMPARE(requested.count(), 1);
    QCOMPARE(requested.at(0), (QVariantList{uidBytes, 0, 2}));
    QVERIFY(sentMessages().isEmpty());
}

void TestRdmRootDevice::editsOfReplacedUnitsAreDropped()
{
    RdmRootDevice root;
    build(root, 2, 1);
    // This plain pointer stays usable after the update, because the old unit is deleted only when
    // the deferred deletions are delivered at the end.
    RdmDevice *old = unit(root, 2);
    root.updateFullInfo();
    sentMessages();
    QSignalSpy occupied(&root, &RdmRootDevice::changeOccupiedChannel);
    QSignalSpy personality(&root, &RdmRootDevice::changeSubdevicePersonality);
    QSignalSpy sensor(&root, &RdmRootDevice::getSensorValue);

    // The views may still show the old unit while this event runs; it addresses no sub-device
    // now, and must not be taken for the root or for all sub-devices.
    old->setDmxstart(100);
    old->setDevicelabel("stale");
    old->setCurrentpersonality(2);
    old->setRefreshsensor(0);
    QVERIFY(sentMessages().isEmpty());
    QCOMPARE(occupied.count() + personality.count() + sensor.count(), 0);
    // Deletes the old units before the test returns; `old` must not be used after this.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestRdmRootDevice::commandWithoutDeviceGoesToRoot()
{
    RdmRootDevice root;
    build(root, 2);
    QSignalSpy occupied(&root, &RdmRootDevice::changeOccupiedChannel);
    QSignalSpy sensor(&root, &RdmRootDevice::getSensorValue);
    // Called by name, the slot runs without a unit having emitted a signal, so there is no sender
    // to take an index from. The address then goes to sub-device 0. invokeMethod() returns false
    // if no such slot exists, hence the check.
    QVERIFY(QMetaObject::invokeMethod(&root, "changeDmxstart", Q_ARG(ushort, 5)));
    QVERIFY(QMetaObject::invokeMethod(&root, "updateDeviceSensors"));
    const QVector<QByteArray> sent = sentMessages();
    QCOMPARE(sent.size(), 1);
    QCOMPARE(ScriptedPort::decodeRdmRequest(sent.at(0)).subdevice, quint16(0));
    // The message is sent, but without a unit neither the occupied channels nor any sensor value
    // is asked for.
    QCOMPARE(occupied.count() + sensor.count(), 0);
}

// The one test in which the link itself reads a responder: the table supplies raw answers, the
// link decodes them, and the model is filled from the link's signals.
void TestRdmRootDevice::responderReadByTheLink()
{
    // A responder with one sub-device: two personalities, a standard and a manufacturer
    // parameter and a sensor on its root.
    const QByteArray id = uidBytes;
    m_responders.answer(id, 0, RdmPacket::DeviceInfo, ResponderTable::deviceInfo(2, 1, 1));
    m_responders.answer(id, 0, RdmPacket::DeviceLabel, QByteArray(" Truss 1 "));
    m_responders.answer(id, 0, RdmPacket::DeviceModeldescription, QByteArray("Spot 250\0", 9));
    m_responders.answer(id, 0, RdmPacket::ManufacturerLabel, QByteArray("Maker"));
    m_responders.answer(id, 0, RdmPacket::SoftwareVersionLabel, QByteArray("2.1 "));
    // The last argument is the request data this answer belongs to, so each personality number
    // gets its own reply. The reply holds the number, the slot count and the name: 020010 is
    // personality 2 with 16 slots.
    m_responders.answer(id, 0, RdmPacket::DmxPersonalityDescription,
                        QByteArray::fromHex("010008") + "Standard", QByteArray::fromHex("01"));
    m_responders.answer(id, 0, RdmPacket::DmxPersonalityDescription,
                        QByteArray::fromHex("020010") + "Extended", QByteArray::fromHex("02"));
    m_responders.answer(id, 1, RdmPacket::DeviceInfo, ResponderTable::deviceInfo(0, 0, 0));
    m_responders.answer(id, 1, RdmPacket::DeviceLabel, QByteArray("Head"));
    m_responders.answer(id, 0, RdmPacket::SupportedParameters,
                      QByteArray::fromHex("0060" "0400" "8001"));
    m_responders.answer(id, 0, RdmPacket::DeviceHours, QByteArray::fromHex("000004d2"));
    m_responders.answer(id, 0, RdmPacket::ParameterDescription,
                      QByteArray::fromHex("8001" "02" "05" "03" "00" "00" "00" "00000000"
                                          "0000ffff" "00000000")
                          + "Fan speed",
                      QByteArray::fromHex("8001"));
    m_responders.answer(id, 0, 0x8001, QByteArray::fromHex("0190"));
    m_responders.answer(id, 0, RdmPacket::SensorDefinition,
                      QByteArray::fromHex("00" "00" "01" "00" "ffd8" "0096" "0000" "0050" "03")
                          + "Head temp",
                      QByteArray(1, '\0'));
    m_responders.answer(id, 0, RdmPacket::SensorValue,
                      QByteArray::fromHex("00" "002a" "0010" "0040" "0020"), QByteArray(1, '\0'));

    RdmRootDevice root;
    root.setUid(uidText);
    Zt460 *link = Zt460::instance();
    // Stands in for the code that normally joins link and model. The UID is ignored because there
    // is only one responder.
    QMetaObject::Connection info = connect(link, &Zt460::rdmDeviceInfo, &root,
        [&](const QByteArray &, int subdevice, const RdmDeviceInfo &record) {
            root.updateDeviceInfo(subdevice, record);
        });
    QMetaObject::Connection data = connect(link, &Zt460::rdmParameterInfo, &root,
        [&](const QByteArray &, int subdevice, RdmPacket::ParameterId pid, const QByteArray &d) {
            root.updateDeviceParameter(subdevice, pid, d);
        });
    // The core info goes first, as it creates the units that the parameter and sensor data are
    // then stored in.
    link->getRootrdmdeviceCoreInfo(id);
    link->getDeviceParametersData(id, 0);
    link->getDeviceSensorsData(id, 0);
    disconnect(info);
    disconnect(data);
    // Throws away the requests made by the reading, so that only the edit at the end is counted.
    sentMessages();

    QCOMPARE(root.name(), QStringLiteral("Truss 1"));
    QCOMPARE(root.devicemodel(), QStringLiteral("Spot 250"));
    QCOMPARE(root.subdevices().size(), 2);
    RdmDevice *head = unit(root, 0);
    QCOMPARE(head->manufacturer(), QStringLiteral("Maker"));
    // The version text keeps its trailing space, whereas the label above was trimmed.
    QCOMPARE(head->softwareversion(), QStringLiteral("2.1 "));
    QCOMPARE(head->productcategory(), RdmPacket::FixtureMovingYoke);
    QCOMPARE(head->dmxstart(), ushort(1));
    QCOMPARE(head->personalities().size(), 2);
    auto *extended = head->personalities().at(1).value<DevicePersonality *>();
    QCOMPARE(extended->description(), QStringLiteral("Extended"));
    QCOMPARE(extended->requiredslots(), 16);
    QCOMPARE(unit(root, 1)->devicelabel(), QStringLiteral("Head"));
    QCOMPARE(unit(root, 1)->rootdevicelabel(), QStringLiteral("Truss 1"));

    const QVariantList parameters = head->parameters();
    // The responder lists three ids, but 0060, the device info, does not become a parameter. The
    // hours and the manufacturer's parameter remain, in the order listed.
    QCOMPARE(parameters.size(), 2);
    auto *hours = parameters.at(0).value<RdmDeviceParameter *>();
    auto *fan = parameters.at(1).value<RdmDeviceParameter *>();
    QVERIFY(hours->isStatistic());
    // The answer 000004d2 is 1234 as one 32-bit number.
    QCOMPARE(hours->value(), QVariantList{1234u});
    QCOMPARE(fan->description(), QStringLiteral("Fan speed"));
    QCOMPARE(fan->value(), QVariantList{400});

    QCOMPARE(head->sensors().size(), 1);
    auto *sensor = head->sensors().at(0).value<DeviceSensor *>();
    QCOMPARE(sensor->description(), QStringLiteral("Head temp"));
    // The minimum is signed: ffd8 in the sensor definition reads as -40.
    QCOMPARE(sensor->rangeminimum(), short(-40));
    QCOMPARE(sensor->present(), short(42));
    QVERIFY(sensor->lowesthighestsupport());

    // An edit leaves as the SET the responder would get.
    fan->changeValue(0, 1000);
    const QVector<QByteArray> sent = sentMessages();
    QCOMPARE(sent.size(), 1);
    const ScriptedPort::RdmRequest request = ScriptedPort::decodeRdmRequest(sent.at(0));
    QCOMPARE(request.uid, id);
    QCOMPARE(request.subdevice, quint16(0));
    QCOMPARE(request.commandClass, quint8(RdmPacket::SetCmd));
    QCOMPARE(request.pid, quint16(0x8001));
    QCOMPARE(request.parameterData, QByteArray::fromHex("03e8"));
}

// The model and the link need no window, so the tests run on a plain QCoreApplication.
QTEST_GUILESS_MAIN(TestRdmRootDevice)
#include "tst_rdmrootdevice.moc"
