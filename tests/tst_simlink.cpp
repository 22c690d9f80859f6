#include "app/metatypes.h"
#include "link/virtuallinkclock.h"
#include "link/zt460.h"
#include "rdm/rdmpacket.h"
#include "rdm/rdmuid.h"
#include "rig/rigloader.h"
#include "sim/simulatedinterface.h"
#include "support/linkrecorder.h"

#include <QtTest>

// The link on the simulated interface with the built-in rig, end to end on a virtual clock.
class TestSimLink : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void connectsWithTheIdentity();
    void discoveryWithDataReadsTheRig();
    void additionalDiscoveryFindsNewcomers();
    void commandsReachTheLine();
    void unpluggedInterface();
};

namespace {

const int skipped[] = {0x0001, 0x0002, 0x0003, 0x0010, 0x0011, 0x0015, 0x0020, 0x0030,
                       0x0031, 0x0032, 0x0033, 0x0050, 0x0051, 0x0060, 0x0082, 0x00C0,
                       0x00E0, 0x00E1, 0x00F0, 0x0120, 0x0121, 0x0122, 0x0200, 0x0201,
                       0x0202, 0x1000, 0x1021, 0x1030, 0x1031};

struct Fixture
{
    VirtualLinkClock clock;
    SimulatedInterface sim{&clock};
    Zt460 link{&sim, &clock};
    LinkRecorder recorder{&link};

    Fixture()
    {
        QString error;
        if (!RigLoader::loadInto(QStringLiteral(":/sim/builtin.json"), &sim, &error))
            qFatal("%s", qPrintable(error));
    }
    void connectLink()
    {
        emit link.deviceAttached(true);
        clock.advanceMs(2000);
        QCoreApplication::processEvents();
    }
};

QString unitText(const QByteArray &uid, int subdevice)
{
    return RdmUid::toText(uid) + QLatin1Char('/') + QString::number(subdevice);
}

QString param(const QByteArray &uid, int subdevice, int pid)
{
    return QStringLiteral("param %1 %2").arg(unitText(uid, subdevice)).arg(pid, 4, 16, QLatin1Char('0'));
}

// "param <unit> <pid> <data>" without its data, so that sequences compare by order alone.
QStringList withoutData(const QStringList &entries)
{
    QStringList out;
    for (const QString &entry : entries)
        out << (entry.startsWith(QLatin1String("param ")) ? entry.section(QLatin1Char(' '), 0, 2)
                                                          : entry);
    return out;
}

QString dataOf(const QStringList &entries, const QString &prefix)
{
    for (const QString &entry : entries) {
        if (entry.section(QLatin1Char(' '), 0, 2) == prefix)
            return entry.section(QLatin1Char(' '), 3);
    }
    return QStringLiteral("(none)");
}

// The signals a full read of `responder` emits in the documented order: DEVICE_INFO, labels,
// personalities, parameters (the description of a manufacturer PID before its value),
// sensors, unit by unit, then the end of the root. The PIDs come from the responder's own
// SUPPORTED_PARAMETERS answer as recorded; what the responder refuses is missing.
QStringList fullRead(const SimulatedResponder &responder, const QStringList &recorded)
{
    const QByteArray uid = responder.uid();
    QStringList expected;
    for (int d = 0; d <= responder.subDeviceCount(); ++d) {
        const SimulatedUnit &unit = responder.unit(d);
        expected << "deviceinfo " + unitText(uid, d);
        expected << param(uid, d, 0x0082) << param(uid, d, 0x00C0) << param(uid, d, 0x1000);
        if (!unit.manufacturerLabel.isEmpty())
            expected << param(uid, d, 0x0081);
        if (!unit.modelDescription.isEmpty())
            expected << param(uid, d, 0x0080);
        for (int n = 0; n < unit.personalities.size(); ++n)
            expected << param(uid, d, 0x00E1);
        expected << param(uid, d, 0x0050);
        const QByteArray supported =
            QByteArray::fromHex(dataOf(recorded, param(uid, d, 0x0050)).toLatin1());
        for (int at = 0; at + 1 < supported.size(); at += 2) {
            const int pid = quint8(supported.at(at)) << 8 | quint8(supported.at(at + 1));
            if (std::find(std::begin(skipped), std::end(skipped), pid) != std::end(skipped))
                continue;
            if (!RdmPacket::isStandardParameter(pid))
                expected << param(uid, d, 0x0051);
            const SimulatedParameter *p = unit.parameter(quint16(pid));
            if (!p || (p->access & SimulatedParameter::Get))
                expected << param(uid, d, pid);
        }
        // Then what the unit says about its slots (descriptions it has) and, at the root,
        // its status; an answer without messages carries no data and reports nothing.
        const QVector<SimulatedSlot> slotList = unit.currentSlots();
        if (!slotList.isEmpty())
            expected << param(uid, d, 0x0120);
        for (const SimulatedSlot &slot : slotList) {
            if (!slot.description.isEmpty())
                expected << param(uid, d, 0x0121);
        }
        if (d == 0 && unit.reportsStatus && !unit.statusMessages.isEmpty())
            expected << param(uid, d, 0x0030);
        expected << "parameters " + unitText(uid, d);
        for (int s = 0; s < unit.sensors.size(); ++s)
            expected << param(uid, d, 0x0200) << param(uid, d, 0x0201);
        expected << "sensors " + unitText(uid, d);
    }
    expected << "full " + RdmUid::toText(uid);
    return expected;
}

} // namespace

void TestSimLink::initTestCase()
{
    registerMetaTypes();
}

void TestSimLink::connectsWithTheIdentity()
{
    Fixture f;
    f.connectLink();
    QCOMPARE(f.recorder.take(),
             (QStringList{"connected true", "sn 46017", "firmware ZT460 simulated firmware 1.3",
                          "name ZT460"}));
}

void TestSimLink::discoveryWithDataReadsTheRig()
{
    Fixture f;
    f.connectLink();
    f.recorder.take();
    SimulatedRig rig;
    QString error;
    QVERIFY2(RigLoader::load(QStringLiteral(":/sim/builtin.json"), &rig, &error), qPrintable(error));

    f.link.searchRDMDevices(2);
    const QStringList recorded = f.recorder.take();

    QStringList expected{"busy true", "found 7ff000000101 7ff000000201 7ff000000301"};
    for (const SimulatedResponder &responder : rig.responders)
        expected << fullRead(responder, recorded);
    expected << "busy false";
    QCOMPARE(withoutData(recorded), expected);
    QCOMPARE(f.sim.rejectedRequests(), 0);

    // The rig's parameters are listed, in the rig's order, after the fixed PIDs.
    const QByteArray spot = QByteArray::fromHex("7ff000000101");
    QVERIFY(dataOf(recorded, param(spot, 0, 0x0050))
                .endsWith(QLatin1String("0400040104030402040506000601050010010090"
                                        "800180028003800480058006")));
    // Data arrive as the responder holds them: a label with its spaces and zero bytes, a
    // negative manufacturer value, a personality with its footprint.
    QCOMPARE(dataOf(recorded, param(spot, 0, 0x0082)),
             QString::fromLatin1(QByteArray("  Spot stage left  \0\0\0\0", 23).toHex()));
    QCOMPARE(dataOf(recorded, param(spot, 0, 0x8001)), QStringLiteral("fff1"));
    QVERIFY(dataOf(recorded, param(spot, 0, 0x00E1)).startsWith(QLatin1String("010010")));
}

void TestSimLink::additionalDiscoveryFindsNewcomers()
{
    Fixture f;
    f.connectLink();
    f.link.searchRDMDevices(1);
    f.recorder.take();

    // Nothing new: the additional discovery stays silent.
    f.link.searchRDMDevices(0);
    QCOMPARE(f.recorder.take(), (QStringList{"busy true", "busy false"}));

    const QByteArray uid = QByteArray::fromHex("7ff000000401");
    SimulatedUnit unit;
    unit.label = "Newcomer";
    unit.footprint = 2;
    QVERIFY(f.sim.addResponder(SimulatedResponder(uid, {unit})));
    f.link.searchRDMDevices(0);
    const QStringList recorded = withoutData(f.recorder.take());
    QCOMPARE(recorded.mid(0, 3),
             (QStringList{"busy true", "found 7ff000000401", "deviceinfo 7ff000000401/0"}));
    QCOMPARE(recorded.mid(recorded.size() - 2),
             (QStringList{"full 7ff000000401", "busy false"}));
    QCOMPARE(f.sim.rejectedRequests(), 0);
}

void TestSimLink::commandsReachTheLine()
{
    Fixture f;
    f.connectLink();
    const QByteArray rack = QByteArray::fromHex("7ff000000201");
    RdmPacket label(rack, RdmPacket::SetCmd, RdmPacket::DeviceLabel, 2);
    label.setParameterData(QByteArray("Stage right"));
    f.link.sendRdm(label);
    RdmPacket address(rack, RdmPacket::SetCmd, RdmPacket::DmxStartAddress, 0);
    address.setSubdevice(2);
    address.setParameterData(quint16(300));
    f.link.sendRdm(address);
    const SimulatedUnit dimmer = f.sim.responder(rack).unit(2);
    QCOMPARE(dimmer.label, QByteArray("Stage right"));
    QCOMPARE(dimmer.startAddress, quint16(300));

    f.link.startDMX(true);
    f.link.sendDMXValues({1, 2, 3});
    f.link.setDMXTimeouts(176, 60, 0, 0);
    QVERIFY(f.sim.dmxOutputOn());
    QCOMPARE(f.sim.lastDmxPayload(), QByteArray::fromHex("0000010203"));
    QCOMPARE(f.sim.dmxTimeouts().markAfterBreakUs, 60u);
    f.link.startDMX(false);
    QVERIFY(!f.sim.dmxOutputOn());
    QCOMPARE(f.sim.rejectedRequests(), 0);
}

void TestSimLink::unpluggedInterface()
{
    Fixture f;
    f.connectLink();
    f.recorder.take();
    f.sim.unplug();
    const int before = f.sim.transferCount();
    f.link.searchRDMDevices(2);
    // The discovery command fails three times; the link ends its discovery at once.
    QCOMPARE(f.recorder.take(), (QStringList{"busy true", "busy false"}));
    QCOMPARE(f.sim.transferCount() - before, 3);
}

QTEST_GUILESS_MAIN(TestSimLink)
#include "tst_simlink.moc"
