/*
 * Checks how a KvConverter keeps its list of RDM root devices and the map of which units occupy
 * which DMX channels. The tests act as the link: they announce UIDs through rdmdevicesFound, then
 * invoke slots by name to deliver device info, parameters and status. The converter looks up the
 * root by UID, the root picks the unit by index, with 0 for itself, and the unit's start address
 * and footprint mark channels. Address edits, personality changes, re-reads and clearing must
 * withdraw those marks. A UID has to be announced first, since results for an unlisted one are
 * dropped.
 */
#include "app/metatypes.h"
#include "controller/dmxchannel.h"
#include "controller/kvconverter.h"
#include "model/rdmdevice.h"
#include "model/rdmrootdevice.h"
#include "support/idlelink.h"

#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// A and B differ only in the last byte, so a lookup has to compare the whole UID.
const QByteArray uidA = QByteArray::fromHex("4b4f00000001");
const QByteArray uidB = QByteArray::fromHex("4b4f00000002");
const QByteArray uidC = QByteArray::fromHex("12345678abcd");

// A DEVICE_INFO record as the link decodes it from the responder's 19 bytes.
RdmDeviceInfo deviceInfo(int start, int footprint, int subdevices = 0, int sensors = 0)
{
    // Appended in wire order, 2+2+2+4+2+1+1+2+2+1 = 19 bytes; adding or moving a field shifts
    // everything decoded after it.
    QByteArray pd;
    // High byte first: 511 becomes 01 FF.
    auto put16 = [&pd](int v) { pd.append(char(v >> 8)).append(char(v & 0xFF)); };
    put16(0x0100);     // protocol 1.0
    put16(0x0001);     // model
    put16(0x0101);     // category
    pd.append(QByteArray::fromHex("00000001"));
    put16(footprint);
    pd.append(char(1)); // current personality
    pd.append(char(2)); // personality count
    put16(start);
    put16(subdevices);
    pd.append(char(sensors));
    return RdmDeviceInfo(pd);
}

} // namespace

// Each test has its own converter with an empty list, so root indices follow the order in which
// the test announces UIDs.
class TestKvConverterRegistry : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void discoveryRegistersEachUidOnce();
    void resultsAreRoutedByUid();
    void resultsForAClearedListAreDropped();
    void occupationFromDeviceInfo_data();
    void occupationFromDeviceInfo();
    void overlapAndTheRootsLastDevice();
    void startAddressEditMovesTheOccupation();
    void moveRequestsThatResolveToNothing();
    void highlight_data();
    void highlight();
    void personalityChangeEmptiesAndRefills();
    void discoveryWhileBusyIsRefused();
    void rereadForgetsLoadedData();
    void loadRequestsMarkTheDevice();
    void identifyAllRoots();

private:
    RdmRootDevice *root(int index) const;
    // Unit 0 is the root itself and sub-devices count from 1; null if the root or the unit does
    // not exist.
    RdmDevice *unit(int rootindex, int subdevice) const;
    DmxChannel *channel(int index) const;
    // Channel indices whose occupieddevices list `device`.
    QList<int> channelsOf(RdmDevice *device) const;
    void feed(const QByteArray &uid, int subdevice, const RdmDeviceInfo &info);

    std::unique_ptr<KvConverter> m_converter;
};

void TestKvConverterRegistry::initTestCase()
{
    // Signal spies and calls by name look up argument types in the meta-type system, so
    // registration comes before the first test.
    registerMetaTypes();
    useIdleLink();
}

void TestKvConverterRegistry::init()
{
    m_converter = std::make_unique<KvConverter>();
}

void TestKvConverterRegistry::cleanup()
{
    m_converter.reset();
}

RdmRootDevice *TestKvConverterRegistry::root(int index) const
{
    // value() returns an empty variant for an index outside the list, which converts to a null
    // pointer.
    return m_converter->rdmdevices().value(index).value<RdmRootDevice *>();
}

RdmDevice *TestKvConverterRegistry::unit(int rootindex, int subdevice) const
{
    RdmRootDevice *r = root(rootindex);
    return r ? r->subdevices().value(subdevice).value<RdmDevice *>() : nullptr;
}

DmxChannel *TestKvConverterRegistry::channel(int index) const
{
    return m_converter->channels().at(index).value<DmxChannel *>();
}

QList<int> TestKvConverterRegistry::channelsOf(RdmDevice *device) const
{
    QList<int> indices;
    for (int i = 0; i < 512; ++i) {
        // Indices count from 0, so a device on slot 10 is listed as 9; the result is in ascending
        // order.
        if (channel(i)->hasDevice(device))
            indices << i;
    }
    return indices;
}

void TestKvConverterRegistry::feed(const QByteArray &uid, int subdevice, const RdmDeviceInfo &info)
{
    // The call runs directly, so its effects are there on return. It succeeds whenever the slot
    // exists, even if the converter drops the record, and a failure here leaves only feed, not the
    // calling test.
    QVERIFY(QMetaObject::invokeMethod(m_converter.get(), "setDeviceInfo", Q_ARG(QByteArray, uid),
                                      Q_ARG(int, subdevice), Q_ARG(RdmDeviceInfo, info)));
}

void TestKvConverterRegistry::discoveryRegistersEachUidOnce()
{
    QSignalSpy changes(m_converter.get(), &KvConverter::rdmdevicesChanged);

    // The repeated uidA adds no second root, and one batch is announced once, however many devices
    // it brings.
    m_converter->rdmdevicesFound({uidA, uidB, uidA});
    QCOMPARE(changes.count(), 1);
    QCOMPARE(m_converter->rdmdevices().size(), 2);
    QCOMPARE(root(0)->uid(), QStringLiteral("4b4f00000001"));
    QCOMPARE(root(1)->uid(), QStringLiteral("4b4f00000002"));
    QCOMPARE(root(0)->parent(), m_converter.get());

    // An additional discovery appends only what is new; known devices keep their index.
    RdmRootDevice *first = root(0);
    RdmRootDevice *second = root(1);
    m_converter->rdmdevicesFound({uidB, uidC});
    QCOMPARE(changes.count(), 2);
    QCOMPARE(m_converter->rdmdevices().size(), 3);
    // Comparing pointers shows that the known roots were kept, not rebuilt.
    QCOMPARE(root(0), first);
    QCOMPARE(root(1), second);
    QCOMPARE(root(2)->uid(), QStringLiteral("12345678abcd"));

    // Even an empty batch is announced, though the list stays as it was.
    m_converter->rdmdevicesFound({});
    QCOMPARE(changes.count(), 3);
    QCOMPARE(m_converter->rdmdevices().size(), 3);
}

void TestKvConverterRegistry::resultsAreRoutedByUid()
{
    m_converter->rdmdevicesFound({uidA, uidB});
    // One announced sub-device gives B two units. C is not on the list, so its record must neither
    // add a root nor reach another one.
    feed(uidB, 0, deviceInfo(1, 1, 1));
    feed(uidC, 0, deviceInfo(5, 1, 3));
    QVERIFY(root(0)->subdevices().isEmpty());
    QCOMPARE(root(1)->subdevices().size(), 2);

    QVERIFY(QMetaObject::invokeMethod(
        m_converter.get(), "setDeviceParameter", Q_ARG(QByteArray, uidB), Q_ARG(int, 0),
        Q_ARG(RdmPacket::ParameterId, RdmPacket::DeviceLabel), Q_ARG(QByteArray, " Wash 1 ")));
    QCOMPARE(root(1)->name(), QStringLiteral("Wash 1"));
    QVERIFY(root(0)->name().isEmpty());

    QSignalSpy read(m_converter.get(), &KvConverter::rootdeviceRead);
    QVERIFY(QMetaObject::invokeMethod(m_converter.get(), "setFullinfostatus",
                                      Q_ARG(QByteArray, uidB)));
    QVERIFY(root(1)->fullinfoavailable());
    QVERIFY(!root(0)->fullinfoavailable());
    // The view follows the read by index, once per read, never for a UID it does not list.
    QCOMPARE(read.count(), 1);
    QCOMPARE(read.at(0).at(0).toInt(), 1);
    // B has already been read and C is not listed, so neither may be reported.
    for (const QByteArray &again : {uidB, uidC}) {
        QVERIFY(QMetaObject::invokeMethod(m_converter.get(), "setFullinfostatus",
                                          Q_ARG(QByteArray, again)));
    }
    QCOMPARE(read.count(), 1);

    // Only 1 names an existing sub-device. 2 lies past the end and -1 before the start, and
    // neither may fall back to unit 0.
    for (int subdevice : {1, 2, -1}) {
        QVERIFY(QMetaObject::invokeMethod(m_converter.get(), "setDeviceParametersloaded",
                                          Q_ARG(QByteArray, uidB), Q_ARG(int, subdevice)));
        QVERIFY(QMetaObject::invokeMethod(m_converter.get(), "setDeviceSensorsloaded",
                                          Q_ARG(QByteArray, uidB), Q_ARG(int, subdevice)));
    }
    QVERIFY(unit(1, 1)->parametersloaded());
    QVERIFY(unit(1, 1)->sensorsloaded());
    QVERIFY(!unit(1, 0)->parametersloaded());
    QVERIFY(!unit(1, 0)->sensorsloaded());
}

void TestKvConverterRegistry::resultsForAClearedListAreDropped()
{
    m_converter->rdmdevicesFound({uidA});
    feed(uidA, 0, deviceInfo(1, 8));
    // QPointer turns null on deletion, which tells a device taken off the list from one that is
    // gone.
    QPointer<RdmRootDevice> old = root(0);
    QPointer<RdmDevice> oldUnit = unit(0, 0);
    QCOMPARE(channelsOf(oldUnit).size(), 8);

    QSignalSpy changes(m_converter.get(), &KvConverter::rdmdevicesChanged);
    m_converter->clearDevices();
    QCOMPARE(changes.count(), 1);
    QVERIFY(m_converter->rdmdevices().isEmpty());
    // The map is emptied at once, because an entry left behind would soon point to a deleted unit.
    QVERIFY(!channel(0)->occupied());
    QVERIFY(channel(0)->occupieddevices().isEmpty());
    // Deleted through the event loop, not while the views may still hold it.
    QVERIFY(old);
    // Runs the pending deletions now, without returning to an event loop; the unit goes along with
    // its root.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!old);
    QVERIFY(!oldUnit);

    // The link may still be reporting on the old list.
    feed(uidA, 0, deviceInfo(1, 8));
    QVERIFY(QMetaObject::invokeMethod(m_converter.get(), "setFullinfostatus",
                                      Q_ARG(QByteArray, uidA)));
    QVERIFY(m_converter->rdmdevices().isEmpty());
    QVERIFY(!channel(0)->occupied());
}

void TestKvConverterRegistry::occupationFromDeviceInfo_data()
{
    // start and footprint are in one-based slots, first and last are zero-based channel indices,
    // both inclusive; -1 stands for no channel.
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("footprint");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");

    QTest::newRow("start 10, four slots") << 10 << 4 << 9 << 12;
    // Slots 511 to 514 are asked for, but only 511 and 512 exist.
    QTest::newRow("reaching past slot 512") << 511 << 4 << 510 << 511;
    QTest::newRow("last slot") << 512 << 1 << 511 << 511;
    // Slots 0 to 2, of which slot 0 has no channel: indices 0 and 1 remain.
    QTest::newRow("start 0 leaves slot 0 out") << 0 << 3 << 0 << 1;
    QTest::newRow("no footprint") << 20 << 0 << -1 << -1;
    QTest::newRow("no start address") << 0xFFFF << 2 << -1 << -1;
    QTest::newRow("start past the universe") << 513 << 4 << -1 << -1;
}

void TestKvConverterRegistry::occupationFromDeviceInfo()
{
    QFETCH(int, start);
    QFETCH(int, footprint);
    QFETCH(int, first);
    QFETCH(int, last);

    m_converter->rdmdevicesFound({uidA});
    QSignalSpy addressed(m_converter.get(), &KvConverter::devicesAddressed);
    feed(uidA, 0, deviceInfo(start, footprint));

    QList<int> expected;
    // Without the check on first, the rows with -1 would add -1 to the list.
    for (int i = first; first >= 0 && i <= last; ++i)
        expected << i;
    QCOMPARE(channelsOf(unit(0, 0)), expected);
    // The only unit is the root's last one: one emission per slot entered.
    QCOMPARE(addressed.count(), expected.size());

    // A repeated record adds nothing twice.
    feed(uidA, 0, deviceInfo(start, footprint));
    for (int i : expected)
        QCOMPARE(channel(i)->occupieddevices().size(), 1);
}

void TestKvConverterRegistry::overlapAndTheRootsLastDevice()
{
    m_converter->rdmdevicesFound({uidA});
    QSignalSpy addressed(m_converter.get(), &KvConverter::devicesAddressed);
    feed(uidA, 0, deviceInfo(10, 4, 1));
    // Unit 0 is not the root's last one, as a sub-device was announced, so nothing is reported
    // until unit 1 enters slots 12 to 14.
    QCOMPARE(addressed.count(), 0);
    feed(uidA, 1, deviceInfo(12, 3));
    QCOMPARE(addressed.count(), 3);

    for (int i = 8; i <= 15; ++i) {
        // Unit 0 covers 9 to 12 and unit 1 covers 11 to 13, so 11 and 12 have two devices, while
        // 8, 14 and 15 have none.
        const int devices = (i >= 9 && i <= 12 ? 1 : 0) + (i >= 11 && i <= 13 ? 1 : 0);
        QCOMPARE(channel(i)->occupieddevices().size(), devices);
        QCOMPARE(channel(i)->occupied(), devices > 0);
        QCOMPARE(channel(i)->multiplyoccupied(), devices > 1);
    }
    // Entered in arrival order.
    QCOMPARE(channel(11)->occupieddevices().at(0).value<RdmDevice *>(), unit(0, 0));
    QCOMPARE(channel(11)->occupieddevices().at(1).value<RdmDevice *>(), unit(0, 1));

    // A record for a unit the root does not have changes nothing.
    feed(uidA, 7, deviceInfo(100, 2));
    QVERIFY(!channel(99)->occupied());
}

void TestKvConverterRegistry::startAddressEditMovesTheOccupation()
{
    m_converter->rdmdevicesFound({uidA, uidB});
    feed(uidA, 0, deviceInfo(1, 2, 1));
    feed(uidA, 1, deviceInfo(20, 3));
    feed(uidB, 0, deviceInfo(200, 3));
    RdmDevice *sub = unit(0, 1);
    QSignalSpy addressed(m_converter.get(), &KvConverter::devicesAddressed);

    // The edit travels device -> root device -> controller, as the user interface drives it.
    sub->setDmxstart(100);
    // The footprint of 3 comes from the record, so slots 100 to 102 are taken and the old 20 to 22
    // are given up.
    QCOMPARE(channelsOf(sub), (QList<int>{99, 100, 101}));
    QCOMPARE(channelsOf(unit(0, 0)), (QList<int>{0, 1}));

    // Onto device B's slots: the shared ones are multiply occupied; away again, they are not.
    sub->setDmxstart(201);
    // Root B holds 199 to 201, so 200 and 201 are shared.
    QCOMPARE(channelsOf(sub), (QList<int>{200, 201, 202}));
    QVERIFY(!channel(199)->multiplyoccupied());
    QVERIFY(channel(200)->multiplyoccupied());
    QVERIFY(channel(201)->multiplyoccupied());
    QVERIFY(!channel(202)->multiplyoccupied());
    // A channel that keeps the moved device lists it behind the others.
    QCOMPARE(channel(201)->occupieddevices().last().value<RdmDevice *>(), sub);

    sub->setDmxstart(300);
    QCOMPARE(channelsOf(sub), (QList<int>{299, 300, 301}));
    QVERIFY(!channel(200)->multiplyoccupied());
    QVERIFY(channel(200)->occupied());
    // Edits are not announced through devicesAddressed, even on the root's last unit; incoming
    // records are.
    QCOMPARE(addressed.count(), 0);

    // The controller's own slot, with the arguments the root device sends.
    QVERIFY(QMetaObject::invokeMethod(m_converter.get(), "changeChannelOccupation",
                                      Q_ARG(QString, root(0)->uid()), Q_ARG(int, 1),
                                      Q_ARG(int, 510), Q_ARG(int, 5)));
    // The slot takes a zero-based index, unlike setDmxstart: 510 to 514 are asked for and cut off
    // after 511.
    QCOMPARE(channelsOf(sub), (QList<int>{510, 511}));
}

void TestKvConverterRegistry::moveRequestsThatResolveToNothing()
{
    m_converter->rdmdevicesFound({uidA});
    feed(uidA, 0, deviceInfo(1, 2));
    // A UID not on the list, a unit past the last, one before the first, and text that is no UID.
    const struct
    {
        QString uid;
        int subdevice;
    } requests[] = {{QStringLiteral("123456789abc"), 0}, {root(0)->uid(), 1},
                    {root(0)->uid(), -1}, {QStringLiteral("not hex"), 0}};
    for (const auto &r : requests) {
        QVERIFY(QMetaObject::invokeMethod(m_converter.get(), "changeChannelOccupation",
                                          Q_ARG(QString, r.uid), Q_ARG(int, r.subdevice),
                                          Q_ARG(int, 50), Q_ARG(int, 2)));
    }
    // The old place must survive: entries may be removed only once the unit is found.
    QCOMPARE(channelsOf(unit(0, 0)), (QList<int>{0, 1}));
    QVERIFY(!channel(50)->occupied());
}

void TestKvConverterRegistry::highlight_data()
{
    QTest::addColumn<int>("rootindex");
    QTest::addColumn<int>("subdevindex");
    QTest::addColumn<QList<int>>("lit");

    // Root A: unit 0 on slots 1-2, unit 1 on 11-12, unit 2 on 21-22; root B on 31-32.
    QTest::newRow("root and all its sub-devices") << 0 << 0 << QList<int>{0, 1, 10, 11, 20, 21};
    QTest::newRow("sub-device 2 only") << 0 << 2 << QList<int>{20, 21};
    QTest::newRow("other root") << 1 << 0 << QList<int>{30, 31};
    QTest::newRow("negative root") << -1 << 0 << QList<int>{};
    // Taking -1 for 0 would light the whole root.
    QTest::newRow("negative sub-device") << 0 << -1 << QList<int>{};
    QTest::newRow("root past the list") << 2 << 0 << QList<int>{};
    QTest::newRow("sub-device past the list") << 0 << 3 << QList<int>{};
}

void TestKvConverterRegistry::highlight()
{
    QFETCH(int, rootindex);
    QFETCH(int, subdevindex);
    QFETCH(QList<int>, lit);

    m_converter->rdmdevicesFound({uidA, uidB});
    feed(uidA, 0, deviceInfo(1, 2, 2));
    feed(uidA, 1, deviceInfo(11, 2));
    feed(uidA, 2, deviceInfo(21, 2));
    feed(uidB, 0, deviceInfo(31, 2));

    m_converter->highlightOccupiedChannel(rootindex, subdevindex);
    QList<int> highlighted;
    // Scans all 512 channels, so one lit by mistake fails the test too.
    for (int i = 0; i < 512; ++i) {
        if (channel(i)->highlighted())
            highlighted << i;
    }
    QCOMPARE(highlighted, lit);
}

void TestKvConverterRegistry::personalityChangeEmptiesAndRefills()
{
    m_converter->rdmdevicesFound({uidA, uidB});
    feed(uidA, 0, deviceInfo(1, 4, 1));
    feed(uidA, 1, deviceInfo(5, 4));
    feed(uidB, 0, deviceInfo(100, 2));
    QPointer<RdmDevice> oldUnit = unit(0, 0);
    // The root outlives the change and only its units are replaced, so the spy stays connected.
    QSignalSpy downloads(root(0), &RdmRootDevice::downloadInfo);

    // A slot called from anything but a root device has no device to speak of.
    QVERIFY(QMetaObject::invokeMethod(m_converter.get(), "changeDevicePersonality", Q_ARG(int, 0),
                                      Q_ARG(int, 2)));
    QCOMPARE(channelsOf(unit(0, 0)).size(), 4);

    // Picking personality index 1 on sub-device 1, as the device form does.
    unit(0, 1)->setCurrentpersonality(1);
    // All of the root's units leave the map at once; other roots stay.
    for (int i = 0; i < 8; ++i)
        QVERIFY(!channel(i)->occupied());
    QCOMPARE(channelsOf(unit(1, 0)), (QList<int>{99, 100}));
    // Only the map is emptied so far; both units stay until the delayed re-read starts.
    QCOMPARE(root(0)->subdevices().size(), 2);
    QVERIFY(downloads.isEmpty());

    // Half a second later the root device reads itself again.
    QVERIFY(downloads.wait(3000));
    QCOMPARE(downloads.at(0).at(0).toString(), root(0)->uid());
    QVERIFY(root(0)->subdevices().isEmpty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!oldUnit);

    // The re-read's records, with the new personality's footprints, fill the map again.
    feed(uidA, 0, deviceInfo(1, 6, 1));
    feed(uidA, 1, deviceInfo(7, 2));
    QCOMPARE(channelsOf(unit(0, 0)), (QList<int>{0, 1, 2, 3, 4, 5}));
    // The same slots 1 to 8 are now split 6 and 2 instead of 4 and 4.
    QCOMPARE(channelsOf(unit(0, 1)), (QList<int>{6, 7}));
}

void TestKvConverterRegistry::discoveryWhileBusyIsRefused()
{
    m_converter->rdmdevicesFound({uidA});
    QVERIFY(QMetaObject::invokeMethod(m_converter.get(), "setBusy", Q_ARG(bool, true)));
    QSignalSpy changes(m_converter.get(), &KvConverter::rdmdevicesChanged);

    // Level 1 empties the list when it is let through, so an unchanged list shows that the refusal
    // comes before the clearing.
    for (int level : {1, 2, 0})
        m_converter->discoverDevices(level);

    QCOMPARE(m_converter->currentinfo(), QStringLiteral("Controller busy! Operation not permited"));
    QVERIFY(m_converter->showinfo());
    QCOMPARE(m_converter->rdmdevices().size(), 1);
    QVERIFY(changes.isEmpty());

    // Once free, a full discovery empties the list first.
    QVERIFY(QMetaObject::invokeMethod(m_converter.get(), "setBusy", Q_ARG(bool, false)));
    m_converter->discoverDevices(1);
    QVERIFY(m_converter->rdmdevices().isEmpty());
    QCOMPARE(changes.count(), 1);
}

void TestKvConverterRegistry::rereadForgetsLoadedData()
{
    m_converter->rdmdevicesFound({uidA, uidB});
    feed(uidA, 0, deviceInfo(1, 3, 1, 2));
    feed(uidA, 1, deviceInfo(4, 3));
    // B overlaps both units of A, at 1 to 3 against 0 to 2 and 3 to 5, so the clearing must pick
    // entries by device, not by channel.
    feed(uidB, 0, deviceInfo(2, 3));
    RdmDevice *device = unit(0, 0);
    // The four bytes hold two 16-bit parameter IDs, hence two parameters below; the two sensors
    // come from the device info record.
    QVERIFY(QMetaObject::invokeMethod(
        m_converter.get(), "setDeviceParameter", Q_ARG(QByteArray, uidA), Q_ARG(int, 0),
        Q_ARG(RdmPacket::ParameterId, RdmPacket::SupportedParameters),
        Q_ARG(QByteArray, QByteArray::fromHex("04000090"))));
    device->setParametersloaded(true);
    device->setSensorsloaded(true);
    unit(0, 1)->setSensorsloaded(true);
    QCOMPARE(device->parameters().size(), 2);
    QCOMPARE(device->sensors().size(), 2);

    // Resets every unit of this root, since a loaded flag left set would claim data that is gone.
    m_converter->getRootdeviceInfo(root(0)->uid());

    QVERIFY(device->parameters().isEmpty());
    QVERIFY(device->sensors().isEmpty());
    QVERIFY(!device->parametersloaded());
    QVERIFY(!device->sensorsloaded());
    QVERIFY(!unit(0, 1)->sensorsloaded());
    QVERIFY(channelsOf(device).isEmpty());
    QVERIFY(channelsOf(unit(0, 1)).isEmpty());
    QCOMPARE(channelsOf(unit(1, 0)), (QList<int>{1, 2, 3}));
    // The units themselves stay; the records that come back fill the map again.
    QCOMPARE(unit(0, 0), device);
    feed(uidA, 0, deviceInfo(1, 3, 1));
    QCOMPARE(channelsOf(device), (QList<int>{0, 1, 2}));
}

void TestKvConverterRegistry::loadRequestsMarkTheDevice()
{
    m_converter->rdmdevicesFound({uidA});
    feed(uidA, 0, deviceInfo(1, 1, 1));

    // Asking already sets the flag, before any data arrives, and separately for each unit and
    // kind.
    m_converter->requestDeviceParameters(0, 1);
    m_converter->requestDeviceSensors(0, 0);
    QVERIFY(unit(0, 1)->parametersloaded());
    QVERIFY(!unit(0, 1)->sensorsloaded());
    QVERIFY(unit(0, 0)->sensorsloaded());
    QVERIFY(!unit(0, 0)->parametersloaded());

    // Indices that resolve to nothing are ignored.
    for (auto [r, s] : {std::pair{-1, 0}, {1, 0}, {0, 2}, {0, -1}}) {
        // Each pair misses an existing root or unit by one.
        m_converter->requestDeviceParameters(r, s);
        m_converter->requestDeviceSensors(r, s);
    }
    QVERIFY(!unit(0, 0)->parametersloaded());
}

void TestKvConverterRegistry::identifyAllRoots()
{
    // With no roots announced, the call has nothing to act on and must simply return.
    m_converter->identifyAll(true);
    m_converter->rdmdevicesFound({uidA, uidB});
    m_converter->identifyAll(true);
    QVERIFY(root(0)->identify());
    QVERIFY(root(1)->identify());
    m_converter->identifyAll(false);
    QVERIFY(!root(0)->identify());
    QVERIFY(!root(1)->identify());
}

QTEST_GUILESS_MAIN(TestKvConverterRegistry)
#include "tst_kvconverter_registry.moc"
