// The controller on the simulated rig with the real link thread, driven through its public
// slots and the model objects as the user interface drives them.
#include "app/metatypes.h"
#include "controller/dmxchannel.h"
#include "controller/kvconverter.h"
#include "link/zt460.h"
#include "model/rdmdevice.h"
#include "model/rdmdeviceparameter.h"
#include "model/rdmrootdevice.h"
#include "support/rigfixture.h"

#include <QPointer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Raw six-byte UIDs. The model's uid() gives the same bytes as lower-case hex text, so rootOf()
// turns them into hex before it compares. They ascend in the order in which the first full
// discovery is expected to list them: spot at root 0, rack at 1, wash at 2.
const QByteArray spotUid = QByteArray::fromHex("7ff000000101");
const QByteArray rackUid = QByteArray::fromHex("7ff000000201");
const QByteArray washUid = QByteArray::fromHex("7ff000000301");
// Sorts before the rig's responders, so discovery meets it first.
const QByteArray extraUid = QByteArray::fromHex("7ff000000001");

// Zero-based channel indices with both ends included: span(0, 15) has 16 entries and stands for
// DMX slots 1 to 16. The result ascends, as does that of channelsOf(), so the two lists compare
// directly.
QList<int> span(int first, int last)
{
    QList<int> indices;
    for (int i = first; i <= last; ++i)
        indices << i;
    return indices;
}

} // namespace

// Qt Test runs the slots in the order of their declaration here, not of their definitions below.
// They share one controller and one rig, and several start from what the one before left behind: a
// moved wash, a spot read without its parameters, an added responder. A slot moved, inserted or
// run alone may therefore find other starting conditions than it asserts.
class TestKvConverterRig : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void discoveryWithDataReadsTheRig();
    void discoveryWhileBusyIsRefused();
    void discoveryTellsItsProgress();
    // Leaves its extra responder on the simulated line for the tests that follow, which is why a
    // later one compares with the rig's own count instead of 3.
    void additionalDiscoveryKeepsRootIndices();
    void labelAndStartAddressReachTheResponder();
    void personalityChangeRefillsWithTheNewFootprint();
    void parameterAndSensorReadsGoOutOnce();
    void subdevicePersonalityChangeAddressesTheSubdevice();
    void identifyReachesEveryResponder();
    // Leaves the controller without roots while the rig keeps its responders. The tests after it
    // discover anew and look responders up by UID, because the extra one now comes ahead of the
    // spot.
    void resultsForAClearedListAreDropped();
    void doubleClickedDiscoveryRunsOnce();
    void oldReadStaysOutOfANewRootOfTheSameUid();
    void phantomAndTwiceListedResponders();
    void resetResponderFoundAgainIsReadOnce();
    void clearingDiscoverySwitchesIdentifyOff();
    // Last: it closes the controller.
    void closingSwitchesIdentifyOff();

private:
    RdmRootDevice *root(int index) const;
    RdmRootDevice *rootOf(const QByteArray &uid) const;
    RdmDevice *unit(int rootindex, int subdevice) const;
    DmxChannel *channel(int index) const;
    QList<int> channelsOf(RdmDevice *device) const;
    // Starts `action` and returns once the link has reported busy and then idle again.
    bool runBusy(const std::function<void()> &action);
    int requestsFor(const QByteArray &uid, quint8 commandClass, quint16 pid) const;
    // The PIDs of the unit's parameters, in the unit's order.
    static QList<int> pidsOf(RdmDevice *device);

    RigFixture *m_rig = nullptr;
    // Held by pointer so that closingSwitchesIdentifyOff() can destroy the controller within the
    // run and look at the rig afterwards.
    std::unique_ptr<KvConverter> m_converter;
};

void TestKvConverterRig::initTestCase()
{
    // Goes before the controller is built: signals that cross from the link thread are queued, and
    // Qt can queue only arguments of registered types.
    registerMetaTypes();
    m_rig = &RigFixture::instance();
    m_converter = std::make_unique<KvConverter>();
    QVERIFY(m_rig->connect(m_converter.get()));
}

void TestKvConverterRig::cleanupTestCase()
{
    // Finds nothing left to do after closingSwitchesIdentifyOff() has run through; it matters when
    // that test returned early or was not run.
    m_converter.reset();
}

RdmRootDevice *TestKvConverterRig::root(int index) const
{
    // value() gives an empty QVariant for an index past the end, and that converts to nullptr, so
    // an unknown root does not assert here.
    return m_converter->rdmdevices().value(index).value<RdmRootDevice *>();
}

RdmRootDevice *TestKvConverterRig::rootOf(const QByteArray &uid) const
{
    for (const QVariant &entry : m_converter->rdmdevices()) {
        auto *r = entry.value<RdmRootDevice *>();
        if (r && r->uid() == QString::fromLatin1(uid.toHex()))
            return r;
    }
    return nullptr;
}

RdmDevice *TestKvConverterRig::unit(int rootindex, int subdevice) const
{
    RdmRootDevice *r = root(rootindex);
    // The position in the list serves as the sub-device number: 0 is the root's own unit, and on
    // the rack 1 to 6 are the dimmers. A missing root or unit gives nullptr.
    return r ? r->subdevices().value(subdevice).value<RdmDevice *>() : nullptr;
}

DmxChannel *TestKvConverterRig::channel(int index) const
{
    return m_converter->channels().at(index).value<DmxChannel *>();
}

QList<int> TestKvConverterRig::channelsOf(RdmDevice *device) const
{
    // Matches by pointer, not by UID. A re-read builds new units, so a device pointer kept from
    // before it no longer describes the channels; callers fetch the unit again first.
    QList<int> indices;
    for (int i = 0; i < 512; ++i) {
        if (channel(i)->hasDevice(device))
            indices << i;
    }
    return indices;
}

bool TestKvConverterRig::runBusy(const std::function<void()> &action)
{
    // The spy has to exist before the action, or a quick start of work would go uncounted. Waiting
    // for busy() to be false would not be enough, since it is still false until the link takes the
    // work up; two signals stand for the change to busy and back. With an empty action this waits
    // for work that was set going earlier and has yet to report. After 10 seconds it gives up and
    // returns false.
    QSignalSpy busy(m_converter.get(), &KvConverter::busyChanged);
    action();
    RigFixture::syncLink();
    return QTest::qWaitFor([&] { return busy.count() >= 2 && !m_converter->busy(); }, 10000);
}

int TestKvConverterRig::requestsFor(const QByteArray &uid, quint8 commandClass, quint16 pid) const
{
    // Each comparison adds 0 or 1. The count covers what the port has recorded since its last
    // clear(), so a test that expects an exact number clears the port first.
    int count = 0;
    for (const auto &r : m_rig->port.rdmRequests())
        count += r.uid == uid && r.commandClass == commandClass && r.pid == pid;
    return count;
}

void TestKvConverterRig::discoveryWithDataReadsTheRig()
{
    // Mode 2 is a full discovery that reads parameters and sensors too, which the loaded flags
    // below depend on. Mode 0, used further down, searches for additional responders and leaves
    // those two for a later request.
    QVERIFY(runBusy([&] { m_converter->discoverDevices(2); }));

    QCOMPARE(m_converter->rdmdevices().size(), 3);
    QCOMPARE(root(0)->uid(), QStringLiteral("7ff000000101"));
    QCOMPARE(root(1)->uid(), QStringLiteral("7ff000000201"));
    QCOMPARE(root(2)->uid(), QStringLiteral("7ff000000301"));
    for (int r = 0; r < 3; ++r)
        QVERIFY(root(r)->fullinfoavailable());

    // Units filled from the responders' data.
    QCOMPARE(root(0)->name(), QStringLiteral("Spot stage left"));
    QCOMPARE(root(0)->devicemodel(), QStringLiteral("Spot 575 moving head"));
    QCOMPARE(root(0)->subdevices().size(), 1);
    QCOMPARE(unit(0, 0)->personalities().size(), 3);
    QCOMPARE(unit(0, 0)->sensors().size(), 3);
    QVERIFY(!unit(0, 0)->parameters().isEmpty());
    QVERIFY(unit(0, 0)->parametersloaded());
    QVERIFY(unit(0, 0)->sensorsloaded());
    // The rack's own unit and its six dimmers make seven.
    QCOMPARE(root(1)->subdevices().size(), 7);
    QCOMPARE(unit(1, 3)->devicelabel(), QStringLiteral("Dimmer 3"));
    QCOMPARE(unit(1, 3)->rootdevicelabel(), QStringLiteral("Rack A"));
    QVERIFY(unit(1, 6)->parametersloaded());

    // The address map: the spot on slots 1-16, the wash on 10-17 over it, the dimmers on
    // 101-106, the rack's own root without slots.
    QCOMPARE(channelsOf(unit(0, 0)), span(0, 15));
    QCOMPARE(channelsOf(unit(2, 0)), span(9, 16));
    QVERIFY(channelsOf(unit(1, 0)).isEmpty());
    // Dimmer d listens on DMX address 100 + d, which is channel index 99 + d: dimmer 1 has address
    // 101 and index 100.
    for (int d = 1; d <= 6; ++d)
        QCOMPARE(channelsOf(unit(1, d)), QList<int>{99 + d});
    // The spot covers indices 0 to 15 and the wash 9 to 16. So 0 to 16 are occupied, 9 to 15 by
    // both, 16 by the wash alone, and 17 to 19 show that nothing spills past the end.
    for (int i = 0; i < 20; ++i) {
        QCOMPARE(channel(i)->occupied(), i <= 16);
        QCOMPARE(channel(i)->multiplyoccupied(), i >= 9 && i <= 15);
    }
    QCOMPARE(m_rig->sim.rejectedRequests(), 0);
}

void TestKvConverterRig::discoveryTellsItsProgress()
{
    QStringList seen;
    // The lambda writes to a local list by reference, so the connection has to be cut before this
    // function returns.
    auto recording = connect(m_converter.get(), &KvConverter::busyinfoChanged, this,
                             [&](const QString &info) { seen << info; });
    const QStringList steps = {"Searching the line…", "Reading device 1 of 3",
                               "Reading device 2 of 3", "Reading device 3 of 3"};
    QVERIFY(runBusy([&] { m_converter->discoverDevices(2); }));
    // The text stays while the overlay fades out.
    QCOMPARE(m_converter->busyinfo(), steps.last());
    // The next busy spell starts without the last one's progress.
    QVERIFY(runBusy([&] { m_converter->discoverDevices(2); }));
    disconnect(recording);
    // Looks at the tail alone: the empty text that opens the second spell and its four steps. If
    // both spells gave five texts, seen would hold ten, and mid(10 - 4 - 1) would start at the
    // sixth.
    QCOMPARE(seen.mid(seen.size() - steps.size() - 1), QStringList(QString()) + steps);
}

void TestKvConverterRig::discoveryWhileBusyIsRefused()
{
    // The entries hold pointers to the roots, so the comparison below shows that the very same
    // objects are still listed, not merely equal ones.
    QList<QVariant> before = m_converter->rdmdevices();
    m_rig->port.clear();
    // The second request comes while the link reports the first one busy.
    auto refuse = connect(m_converter.get(), &KvConverter::busyChanged, this, [&](bool busy) {
        // Acts on the change to busy alone. On the change back the controller would be idle and
        // would accept the request.
        if (busy)
            m_converter->discoverDevices(1);
    });
    QVERIFY(runBusy([&] { m_converter->discoverDevices(0); }));
    // Left connected, this would ask for another discovery at the start of every busy spell in the
    // tests that follow.
    disconnect(refuse);

    QCOMPARE(m_converter->currentinfo(), QStringLiteral("Controller busy! Operation not permited"));
    QVERIFY(m_converter->showinfo());
    QCOMPARE(m_converter->rdmdevices(), before);
    // The two requests use different modes so that they can be told apart on the wire: one
    // additional search is the first, and no full search means that the second was not sent.
    QCOMPARE(m_rig->port.vendorWrites(Zt460::RDM_ADD_DISCOVERY_REQUEST).size(), 1);
    QCOMPARE(m_rig->port.vendorWrites(Zt460::RDM_FULL_DISCOVERY_REQUEST).size(), 0);
}

void TestKvConverterRig::additionalDiscoveryKeepsRootIndices()
{
    SimulatedUnit extra;
    extra.label = "Extra";
    extra.footprint = 4;
    extra.startAddress = 200;
    QVERIFY(m_rig->sim.addResponder(SimulatedResponder(extraUid, {extra})));
    const QList<QVariant> known = m_converter->rdmdevices();
    QSignalSpy changes(m_converter.get(), &KvConverter::rdmdevicesChanged);

    QVERIFY(runBusy([&] { m_converter->discoverDevices(0); }));

    // A single change signal for the whole discovery, so views bound to the list are refreshed
    // once.
    QCOMPARE(changes.count(), 1);
    QCOMPARE(m_converter->rdmdevices().size(), 4);
    // The new root is appended although its UID sorts first. The user interface addresses roots by
    // index, and inserting it at the front would make a chosen index 0 mean another device.
    QCOMPARE(m_converter->rdmdevices().mid(0, 3), known);
    QCOMPARE(root(3)->uid(), QStringLiteral("7ff000000001"));
    QVERIFY(root(3)->fullinfoavailable());
    QCOMPARE(channelsOf(unit(3, 0)), span(199, 202));
    // The known devices' occupation is untouched.
    QCOMPARE(channelsOf(unit(0, 0)), span(0, 15));
}

void TestKvConverterRig::labelAndStartAddressReachTheResponder()
{
    RdmDevice *wash = unit(2, 0);
    wash->setDevicelabel(QStringLiteral("Wash downstage"));
    wash->setDmxstart(300);
    // The model moves the unit in the channel map at once, before the responder has heard of it.
    // The wash has 8 slots, so address 300 covers DMX 300 to 307, which are indices 299 to 306.
    // Index 9 is then left to the spot alone.
    QCOMPARE(channelsOf(wash), span(299, 306));
    QVERIFY(!channel(9)->multiplyoccupied());
    // The writes go out on the link thread; without this the responder could still be read in its
    // old state.
    RigFixture::syncLink();

    const SimulatedUnit held = m_rig->sim.responder(washUid).unit(0);
    QCOMPARE(held.label, QByteArray("Wash downstage"));
    QCOMPARE(int(held.startAddress), 300);

    // A fresh read builds new units from what the responder now reports.
    QPointer<RdmDevice> old = wash;
    QVERIFY(runBusy([&] { root(2)->updateFullInfo(); }));
    // Units are replaced with a deferred delete, which a plain wait need not carry out, so it is
    // forced here. From this point the local wash pointer dangles, and reread takes its place.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!old);
    RdmDevice *reread = unit(2, 0);
    QVERIFY(reread);
    QCOMPARE(reread->devicelabel(), QStringLiteral("Wash downstage"));
    QCOMPARE(int(reread->dmxstart()), 300);
    QCOMPARE(root(2)->name(), QStringLiteral("Wash downstage"));
    QCOMPARE(channelsOf(reread), span(299, 306));
    // The replaced unit left the map when it was deleted.
    QCOMPARE(channel(299)->occupieddevices().size(), 1);
}

void TestKvConverterRig::personalityChangeRefillsWithTheNewFootprint()
{
    RdmRootDevice *spot = root(0);
    // Set up before the change, since the request to download again may follow it at any time.
    QSignalSpy downloads(spot, &RdmRootDevice::downloadInfo);
    m_rig->port.clear();

    // Index 1 is the responder's personality 2, "Extended 24ch".
    unit(0, 0)->setCurrentpersonality(1);
    // The old slots are given up at once, because the new footprint is unknown until the re-read.
    // Indices 9 to 15 can be free here only because the wash was moved to address 300 by the label
    // and start address test.
    for (int i = 0; i < 16; ++i)
        QVERIFY(!channel(i)->occupied());

    QVERIFY(downloads.wait(3000));
    // Nothing is started here: the re-read that downloadInfo asked for is awaited to its end.
    QVERIFY(runBusy([] {}));
    QCOMPARE(m_rig->sim.responder(spotUid).unit(0).currentPersonality, 2);
    // The SET went out before the re-read.
    const auto requests = m_rig->port.rdmRequests();
    QVERIFY(!requests.isEmpty());
    QCOMPARE(int(requests.first().commandClass), int(RdmPacket::SetCmd));
    QCOMPARE(int(requests.first().pid), int(RdmPacket::DmxPersonality));
    // One byte of value 2, not a text. RDM counts personalities from 1 and the model from 0, so
    // model index 1 goes out as 2 and is expected back as index 1 below.
    QCOMPARE(requests.first().parameterData, QByteArray(1, 2));

    QCOMPARE(unit(0, 0)->currentpersonality(), 1);
    QCOMPARE(int(unit(0, 0)->dmxfootprint()), 24);
    QCOMPARE(channelsOf(unit(0, 0)), span(0, 23));
    QVERIFY(spot->fullinfoavailable());
}

void TestKvConverterRig::parameterAndSensorReadsGoOutOnce()
{
    // The re-read above left the spot's parameters and sensors unread.
    QVERIFY(!unit(0, 0)->parametersloaded());
    m_rig->port.clear();
    // Both pairs of calls are made before the link can answer the first of them, so the loaded
    // flags cannot yet hold back the repeats.
    QVERIFY(runBusy([&] {
        m_converter->requestDeviceParameters(0, 0);
        m_converter->requestDeviceParameters(0, 0);
        m_converter->requestDeviceSensors(0, 0);
        m_converter->requestDeviceSensors(0, 0);
    }));
    RigFixture::syncLink();

    QCOMPARE(requestsFor(spotUid, RdmPacket::GetCmd, RdmPacket::SupportedParameters), 1);
    // The spot has three sensors and one definition is asked for per sensor; six would mean that
    // the repeated request went out as well.
    QCOMPARE(requestsFor(spotUid, RdmPacket::GetCmd, RdmPacket::SensorDefinition), 3);
    QVERIFY(!unit(0, 0)->parameters().isEmpty());
    QCOMPARE(unit(0, 0)->sensors().size(), 3);

    // Loaded: asking again sends nothing.
    m_rig->port.clear();
    m_converter->requestDeviceParameters(0, 0);
    m_converter->requestDeviceSensors(0, 0);
    // Gives a request sent by mistake the time to reach the port before the record is found empty.
    RigFixture::syncLink();
    QVERIFY(m_rig->port.rdmRequests().isEmpty());
}

void TestKvConverterRig::subdevicePersonalityChangeAddressesTheSubdevice()
{
    RdmRootDevice *rack = root(1);
    QSignalSpy downloads(rack, &RdmRootDevice::downloadInfo);
    // Noted beforehand because the test expects no lasting change: the responder's personality and
    // the count of rejected requests must both come out as they were.
    const int heldPersonality = m_rig->sim.responder(rackUid).unit(3).currentPersonality;
    const int rejected = m_rig->sim.rejectedRequests();
    m_rig->port.clear();

    // Dimmer 3 runs in its one and only mode; asking for index 1 (RDM's personality 2) still
    // goes out, addressed to sub-device 3 alone.
    unit(1, 3)->setCurrentpersonality(1);
    QVERIFY(downloads.wait(3000));
    QVERIFY(runBusy([] {}));

    const auto writes = m_rig->port.vendorWrites(Zt460::RDM_NONDISCOVERY_REQUEST);
    QVERIFY(!writes.isEmpty());
    const QByteArray set = writes.first().data;
    // An RDM packet has 24 bytes up to and including the parameter data length, then here one byte
    // of data and two of checksum: 27 in all.
    QCOMPARE(set.size(), 24 + 1 + 2);
    // Start code, sub-start code and message length. The length leaves the checksum out: 24 + 1 =
    // 25, which is hex 19.
    QCOMPARE(set.left(3).toHex(), QByteArray("cc0119"));
    QCOMPARE(set.mid(3, 6), rackUid);
    // Sub-device, command class, PID, PDL and the personality.
    QCOMPARE(set.mid(18, 7).toHex(), QByteArray("00033000e00102"));
    // The dimmer's refusal is an ordinary RDM answer and must not show up in this count.
    QCOMPARE(m_rig->sim.rejectedRequests(), rejected);

    // The dimmer refuses: the re-read shows it, and the rest of the rack, as before.
    QCOMPARE(m_rig->sim.responder(rackUid).unit(3).currentPersonality, heldPersonality);
    QCOMPARE(root(1)->subdevices().size(), 7);
    // The model was told index 1 above, so a 0 here can only have come from the re-read.
    QCOMPARE(unit(1, 3)->currentpersonality(), 0);
    QCOMPARE(int(unit(1, 3)->dmxfootprint()), 1);
    for (int d = 1; d <= 6; ++d)
        QCOMPARE(channelsOf(unit(1, d)), QList<int>{99 + d});
    QVERIFY(rack->fullinfoavailable());
}

void TestKvConverterRig::identifyReachesEveryResponder()
{
    m_converter->identifyAll(true);
    RigFixture::syncLink();
    // Includes the responder added during the run, so the order has to reach roots that joined
    // later too.
    for (const QByteArray &uid : {extraUid, spotUid, rackUid, washUid})
        QVERIFY2(m_rig->sim.responder(uid).unit(0).identify, uid.toHex().constData());
    m_converter->identifyAll(false);
    RigFixture::syncLink();
    QVERIFY(!m_rig->sim.responder(spotUid).unit(0).identify);
}

void TestKvConverterRig::resultsForAClearedListAreDropped()
{
    // The link is still to read the rack when the user interface forgets every device.
    m_converter->getRootdeviceInfo(root(1)->uid());
    // Called straight after the request, with no event loop in between, so the read's results
    // arrive for a root that is no longer listed. If one were accepted, it would show as a root or
    // as an occupied channel below.
    m_converter->clearDevices();
    RigFixture::syncLink();
    QVERIFY(QTest::qWaitFor([&] { return !m_converter->busy(); }, 5000));

    QVERIFY(m_converter->rdmdevices().isEmpty());
    for (int i = 0; i < 512; ++i)
        QVERIFY(!channel(i)->occupied());
}

void TestKvConverterRig::doubleClickedDiscoveryRunsOnce()
{
    m_rig->port.clear();
    // Both calls come before the link has taken up the first and reported busy.
    QVERIFY(runBusy([&] {
        // discoveryWhileBusyIsRefused() covers a second call that finds the link busy. Here the
        // busy flag is not yet set, so the controller has to remember by itself that a discovery
        // is under way.
        m_converter->discoverDevices(2);
        m_converter->discoverDevices(2);
    }));
    RigFixture::syncLink();

    QCOMPARE(m_rig->port.vendorWrites(Zt460::RDM_FULL_DISCOVERY_REQUEST).size(), 1);
    QCOMPARE(m_converter->rdmdevices().size(), m_rig->sim.responderUids().size());
    // Each responder read once: its sensors and parameters are there once, not twice.
    RdmDevice *spot = rootOf(spotUid)->subdevices().value(0).value<RdmDevice *>();
    // A second reading into the same units would give six sensors here.
    QCOMPARE(spot->sensors().size(), 3);
    QCOMPARE(requestsFor(spotUid, RdmPacket::GetCmd, RdmPacket::SupportedParameters), 1);
    QCOMPARE(rootOf(rackUid)->subdevices().size(), 7);
}

void TestKvConverterRig::oldReadStaysOutOfANewRootOfTheSameUid()
{
    // Fetched while the list still exists; after clearDevices() these roots can no longer be found
    // by UID.
    RdmRootDevice *oldRack = rootOf(rackUid);
    RdmDevice *oldSpot = rootOf(spotUid)->subdevices().value(0).value<RdmDevice *>();
    QVERIFY(oldRack && oldSpot && !oldSpot->sensors().isEmpty());
    m_rig->port.clear();

    // The rack is still to be read again when the list is forgotten and the same UID found anew.
    m_converter->getRootdeviceInfo(oldRack->uid());
    m_converter->clearDevices();
    // Plays the result of a discovery without a search on the line, so a new root with the old UID
    // exists while the old read is still pending.
    m_converter->rdmdevicesFound({rackUid});
    // A unit of the forgotten list that asks for a sensor asks nobody.
    oldSpot->setRefreshsensor(0);
    QVERIFY(runBusy([] {}));
    RigFixture::syncLink();

    // Proves that the old read did go out. Without this the empty root below might merely mean
    // that nothing had been read.
    QVERIFY(requestsFor(rackUid, RdmPacket::GetCmd, RdmPacket::DeviceInfo) > 0);
    QCOMPARE(requestsFor(spotUid, RdmPacket::GetCmd, RdmPacket::SensorValue), 0);
    QCOMPARE(m_converter->rdmdevices().size(), 1);
    RdmRootDevice *rack = root(0);
    QCOMPARE(rack->uid(), QStringLiteral("7ff000000201"));
    QVERIFY(rack->subdevices().isEmpty());
    QVERIFY(!rack->fullinfoavailable());
    for (int i = 0; i < 512; ++i)
        QVERIFY(!channel(i)->occupied());

    // Its own read fills it, once.
    QVERIFY(runBusy([&] { m_converter->getRootdeviceInfo(rack->uid()); }));
    QCOMPARE(rack->subdevices().size(), 7);
    QVERIFY(rack->fullinfoavailable());
    for (int d = 1; d <= 6; ++d)
        QCOMPARE(channelsOf(unit(0, d)), QList<int>{99 + d});
}

QList<int> TestKvConverterRig::pidsOf(RdmDevice *device)
{
    QList<int> pids;
    for (const QVariant &entry : device->parameters()) {
        // Entries that do not convert are left out. resetResponderFoundAgainIsReadOnce() uses a
        // position in this list as an index into parameters(), which holds as long as none is
        // skipped.
        if (auto *parameter = entry.value<RdmDeviceParameter *>())
            pids << parameter->pid();
    }
    return pids;
}

void TestKvConverterRig::resetResponderFoundAgainIsReadOnce()
{
    QVERIFY(runBusy([&] { m_converter->discoverDevices(2); }));
    RdmDevice *spot = rootOf(spotUid)->subdevices().value(0).value<RdmDevice *>();
    // The counts taken here are the measure for the state after the re-read; a second set appended
    // to the first would double them.
    const QList<int> pids = pidsOf(spot);
    const int personalities = spot->personalities().size();
    const int slotCount = spot->dmxslots().size();
    const int messages = spot->statusmessages().size();
    const QList<int> occupied = channelsOf(spot);
    QCOMPARE(spot->sensors().size(), 3);
    QVERIFY(slotCount > 0 && messages > 0);
    const int roots = m_converter->rdmdevices().size();
    // The parameter and sensor requests below take a root's position, and the spot's is not 0 now
    // that the extra responder is found before it.
    const int spotIndex = m_converter->rdmdevices().indexOf(QVariant::fromValue(rootOf(spotUid)));

    // A warm reset: the responder takes part in discovery again, and an additional discovery
    // meets it beside the ones still muted.
    const int reset = pids.indexOf(RdmPacket::ResetDevice);
    QVERIFY(reset >= 0);
    spot->parameters().at(reset).value<RdmDeviceParameter *>()->changeValue(0, 1);
    RigFixture::syncLink();
    // The precondition of the whole test: the spot is open to discovery again and the wash is not,
    // so the additional search meets a root that is already known.
    QVERIFY(!m_rig->sim.responder(spotUid).isMuted());
    QVERIFY(m_rig->sim.responder(washUid).isMuted());
    m_rig->port.clear();
    QVERIFY(runBusy([&] { m_converter->discoverDevices(0); }));
    QVERIFY(requestsFor(spotUid, RdmPacket::GetCmd, RdmPacket::DeviceInfo) > 0);

    QCOMPARE(m_converter->rdmdevices().size(), roots);
    // Fetched again, since the re-read may have replaced the unit behind the old pointer.
    spot = rootOf(spotUid)->subdevices().value(0).value<RdmDevice *>();
    QCOMPARE(spot->sensors().size(), 3);
    QCOMPARE(spot->personalities().size(), personalities);
    QCOMPARE(spot->dmxslots().size(), slotCount);
    QCOMPARE(spot->statusmessages().size(), messages);
    QCOMPARE(channelsOf(spot), occupied);
    // What the re-read left out is read when it is next asked for, once.
    QVERIFY(runBusy([&] {
        m_converter->requestDeviceParameters(spotIndex, 0);
        m_converter->requestDeviceSensors(spotIndex, 0);
    }));
    QCOMPARE(pidsOf(spot), pids);
    QCOMPARE(spot->sensors().size(), 3);
}

void TestKvConverterRig::clearingDiscoverySwitchesIdentifyOff()
{
    QVERIFY(runBusy([&] { m_converter->discoverDevices(2); }));
    rootOf(spotUid)->identifyDevice(true);
    rootOf(washUid)->identifyDevice(true);
    RigFixture::syncLink();
    QVERIFY(m_rig->sim.responder(spotUid).unit(0).identify);

    m_rig->port.clear();
    // A full discovery replaces the roots, and with them the means to end an identify from the
    // user interface. The controller therefore has to switch it off before it lets them go.
    QVERIFY(runBusy([&] { m_converter->discoverDevices(1); }));
    for (const QByteArray &uid : {spotUid, washUid})
        QVERIFY2(!m_rig->sim.responder(uid).unit(0).identify, uid.toHex().constData());
    // Only the roots that identified were told.
    QCOMPARE(requestsFor(rackUid, RdmPacket::SetCmd, RdmPacket::IdentifyDevice), 0);
    QCOMPARE(requestsFor(spotUid, RdmPacket::SetCmd, RdmPacket::IdentifyDevice), 1);
}

void TestKvConverterRig::closingSwitchesIdentifyOff()
{
    QVERIFY(runBusy([&] { m_converter->discoverDevices(1); }));
    rootOf(rackUid)->identifyDevice(true);
    RigFixture::syncLink();
    QVERIFY(m_rig->sim.responder(rackUid).unit(0).identify);

    // No syncLink() follows, so the order to stop identifying must have reached the responder by
    // the time the destructor returns.
    m_converter.reset();
    QVERIFY(!m_rig->sim.responder(rackUid).unit(0).identify);
}

// Real lines report UIDs no responder has (a collision decoded as one) and UIDs twice; the
// phantom costs one DEVICE_INFO that nobody answers and stays in the list as not read, the
// responder listed twice is shown and read once.
void TestKvConverterRig::phantomAndTwiceListedResponders()
{
    const QByteArray phantomUid = QByteArray::fromHex("7ff000000401");
    const QByteArray twiceUid = QByteArray::fromHex("7ff000000501");
    SimulatedResponder phantom(phantomUid, {SimulatedUnit()});
    // The simulated rig lists this UID in discovery, but nobody answers for it.
    phantom.setDiscovery(SimulatedResponder::Phantom);
    SimulatedUnit twiceUnit;
    twiceUnit.label = "Twice";
    twiceUnit.footprint = 2;
    twiceUnit.startAddress = 300;
    SimulatedResponder twice(twiceUid, {twiceUnit});
    twice.setDiscovery(SimulatedResponder::ListedTwice);
    QVERIFY(m_rig->sim.addResponder(phantom));
    QVERIFY(m_rig->sim.addResponder(twice));
    // A failing QVERIFY returns from the function at once, so a guard removes both responders;
    // left behind, they would turn up in the discoveries of the later tests.
    const auto restore = qScopeGuard([&] {
        m_rig->sim.removeResponder(phantomUid);
        m_rig->sim.removeResponder(twiceUid);
    });
    m_rig->port.clear();
    QVERIFY(runBusy([&] { m_converter->discoverDevices(2); }));

    int shown = 0;
    for (const QVariant &entry : m_converter->rdmdevices())
        shown += entry.value<RdmRootDevice *>()->uid() == QString::fromLatin1(twiceUid.toHex());
    QCOMPARE(shown, 1);
    // Measured against an ordinary responder rather than a fixed number, so the test holds however
    // many times one regular read asks for DEVICE_INFO.
    QCOMPARE(requestsFor(twiceUid, RdmPacket::GetCmd, RdmPacket::DeviceInfo),
             requestsFor(washUid, RdmPacket::GetCmd, RdmPacket::DeviceInfo));
    QVERIFY(rootOf(twiceUid)->fullinfoavailable());
    QCOMPARE(channelsOf(rootOf(twiceUid)->subdevices().value(0).value<RdmDevice *>()),
             span(299, 300));

    int phantomRequests = 0;
    for (const auto &r : m_rig->port.rdmRequests())
        phantomRequests += r.uid == phantomUid;
    // Counts requests of any kind: a UID that does not answer its first question is asked nothing
    // further and nothing twice.
    QCOMPARE(phantomRequests, 1);
    QCOMPARE(requestsFor(phantomUid, RdmPacket::GetCmd, RdmPacket::DeviceInfo), 1);
    RdmRootDevice *ghost = rootOf(phantomUid);
    QVERIFY(ghost);
    QVERIFY(!ghost->fullinfoavailable());
    QVERIFY(!ghost->answered());
    QVERIFY(rootOf(twiceUid)->answered());
    QVERIFY(rootOf(spotUid)->fullinfoavailable());
    QVERIFY(rootOf(washUid)->fullinfoavailable());
    QCOMPARE(m_rig->sim.rejectedRequests(), 0);
}

// The controller needs an event loop but no window, so a plain core application is enough. The moc
// file is included because the class is declared in a source file.
QTEST_GUILESS_MAIN(TestKvConverterRig)
#include "tst_kvconverter_rig.moc"
