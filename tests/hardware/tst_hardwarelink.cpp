// GLib's headers use "signals" as a name, which Qt defines as a keyword: they come first.
#include "emulatedusbbus.h"

#include "check/interfacecheck.h"
#include "link/libusbport.h"
#include "link/systemlinkclock.h"
#include "link/zt460.h"
#include "rig/rigloader.h"
#include "sim/simulatedinterface.h"
#include "support/checkdriver.h"

#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

const quint16 zt460Vendor = 0x16C0;
const quint16 zt460Product = 0x0786;

bool interfaceOnTheBus(UsbPort &port)
{
    const int count = port.refreshDeviceList();
    for (int i = 0; i < count; ++i) {
        UsbDeviceIds ids;
        if (port.deviceIds(i, &ids) && ids.vendorId == zt460Vendor
            && ids.productId == zt460Product)
            return true;
    }
    return false;
}

QByteArrayList sorted(QByteArrayList uids)
{
    std::sort(uids.begin(), uids.end());
    return uids;
}

} // namespace

// Link tests for a real interface on the real libusb port, in real time. With an interface
// connected they run against it, and the rig cases against the rig the file in
// ZT460_HARDWARE_RIG describes; the DMX line is driven only with ZT460_HARDWARE_DRIVE_LINE=1.
// With ZT460_EMULATED_BUS=1, under umockdev-run, the interface is the simulated one with the
// bench rig (tests/hardware/rig.json) behind an emulated USB bus, so that every case runs in CI.
class TestHardwareLink : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void interfaceCheckPasses();
    void discoveryFindsTheRig();

private:
    std::unique_ptr<SystemLinkClock> clock;
    std::unique_ptr<SimulatedInterface> sim;
    UsbDeviceHandle *simHandle = nullptr;
    std::unique_ptr<EmulatedUsbBus> bus;
    std::unique_ptr<LibusbPort> port;
    std::unique_ptr<Zt460> link;
    QString rigPath;
    bool emulated = false;
};

void TestHardwareLink::initTestCase()
{
    clock.reset(new SystemLinkClock);
    emulated = qEnvironmentVariableIsSet("ZT460_EMULATED_BUS");
    rigPath = qEnvironmentVariable("ZT460_HARDWARE_RIG");
    if (emulated) {
        QVERIFY2(EmulatedUsbBus::isEmulating(), "run this test under umockdev-run");
        sim.reset(new SimulatedInterface(clock.get()));
        QString error;
        QVERIFY2(RigLoader::loadInto(rigPath, sim.get(), &error), qPrintable(error));
        simHandle = sim->open(zt460Vendor, zt460Product);
        QVERIFY(simHandle);
        // The emulated device answers every control transfer as the simulated interface does.
        bus.reset(new EmulatedUsbBus);
        SimulatedInterface *target = sim.get();
        UsbDeviceHandle *handle = simHandle;
        const QString path = bus->plug(
            zt460Vendor, zt460Product, [target, handle](const EmulatedUsbBus::ControlRequest &r) {
                EmulatedUsbBus::ControlReply reply;
                QByteArray buffer = (r.requestType & 0x80) ? QByteArray(r.length, '\0') : r.data;
                const int result = target->controlTransfer(
                    handle, r.requestType, r.request, r.value, r.index,
                    reinterpret_cast<unsigned char *>(buffer.data()), quint16(buffer.size()),
                    1000);
                reply.stall = result < 0;
                if (result >= 0 && (r.requestType & 0x80))
                    reply.data = buffer.left(result);
                return reply;
            });
        QVERIFY(!path.isEmpty());
    }
    port.reset(new LibusbPort);
    if (!emulated && !interfaceOnTheBus(*port))
        QSKIP("no interface connected");
    link.reset(new Zt460(port.get(), clock.get()));
}

void TestHardwareLink::cleanupTestCase()
{
    link.reset();
    port.reset();
    bus.reset();
    if (sim && simHandle)
        sim->close(simHandle);
}

void TestHardwareLink::interfaceCheckPasses()
{
    InterfaceCheck check(link.get());
    check.setDriveLine(emulated || qEnvironmentVariable("ZT460_HARDWARE_DRIVE_LINE") == "1");
    check.setInterfaceDescription(emulated ? QStringLiteral("emulated USB bus")
                                           : QStringLiteral("USB"));
    const CheckDriver result = CheckDriver::run(check, nullptr);
    QVERIFY(result.finished);
    // The whole report, for the maintainers, whatever the outcome.
    qInfo().noquote() << result.report;
    QVERIFY2(result.passed, qPrintable(result.failedSteps.join(QStringLiteral(", "))));
    QVERIFY(result.report.contains(QStringLiteral("VID 16c0 PID 0786")));
    if (emulated)
        QVERIFY(!sim->dmxOutputOn());
}

void TestHardwareLink::discoveryFindsTheRig()
{
    if (rigPath.isEmpty())
        QSKIP("no rig described (ZT460_HARDWARE_RIG)");
    SimulatedRig rig;
    QString error;
    QVERIFY2(RigLoader::load(rigPath, &rig, &error), qPrintable(error));
    QByteArrayList expected;
    for (const SimulatedResponder &responder : qAsConst(rig.responders))
        expected << responder.uid();

    QSignalSpy found(link.get(), &Zt460::rdmDevicesFound);
    QSignalSpy infos(link.get(), &Zt460::rdmDeviceInfo);
    link->searchRDMDevices(1);
    QCOMPARE(found.size(), 1);
    QCOMPARE(sorted(found.at(0).at(0).value<QByteArrayList>()), sorted(expected));
    for (const QByteArray &uid : qAsConst(expected)) {
        infos.clear();
        link->getRootrdmdeviceCoreInfo(uid);
        QVERIFY(!infos.isEmpty());
        QCOMPARE(infos.at(0).at(0).toByteArray(), uid);
        QVERIFY(infos.at(0).at(2).value<RdmDeviceInfo>().isValid());
    }
}

QTEST_GUILESS_MAIN(TestHardwareLink)
#include "tst_hardwarelink.moc"
