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
    std::unique_ptr<SystemLinkClock> m_clock;
    std::unique_ptr<SimulatedInterface> m_sim;
    UsbDeviceHandle *m_simHandle = nullptr;
    std::unique_ptr<EmulatedUsbBus> m_bus;
    std::unique_ptr<LibusbPort> m_port;
    std::unique_ptr<Zt460> m_link;
    QString m_rigPath;
    bool m_emulated = false;
};

void TestHardwareLink::initTestCase()
{
    m_clock.reset(new SystemLinkClock);
    m_emulated = qEnvironmentVariableIsSet("ZT460_EMULATED_BUS");
    m_rigPath = qEnvironmentVariable("ZT460_HARDWARE_RIG");
    if (m_emulated) {
        QVERIFY2(EmulatedUsbBus::isEmulating(), "run this test under umockdev-run");
        m_sim.reset(new SimulatedInterface(m_clock.get()));
        QString error;
        QVERIFY2(RigLoader::loadInto(m_rigPath, m_sim.get(), &error), qPrintable(error));
        m_simHandle = m_sim->open(zt460Vendor, zt460Product);
        QVERIFY(m_simHandle);
        // The emulated device answers every control transfer as the simulated interface does.
        m_bus.reset(new EmulatedUsbBus);
        SimulatedInterface *target = m_sim.get();
        UsbDeviceHandle *handle = m_simHandle;
        const QString path = m_bus->plug(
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
    m_port.reset(new LibusbPort);
    if (!m_emulated && !interfaceOnTheBus(*m_port))
        QSKIP("no interface connected");
    m_link.reset(new Zt460(m_port.get(), m_clock.get()));
}

void TestHardwareLink::cleanupTestCase()
{
    m_link.reset();
    m_port.reset();
    m_bus.reset();
    if (m_sim && m_simHandle)
        m_sim->close(m_simHandle);
}

void TestHardwareLink::interfaceCheckPasses()
{
    InterfaceCheck check(m_link.get());
    check.setDriveLine(m_emulated || qEnvironmentVariable("ZT460_HARDWARE_DRIVE_LINE") == "1");
    check.setInterfaceDescription(m_emulated ? QStringLiteral("emulated USB bus")
                                             : QStringLiteral("USB"));
    const CheckDriver result = CheckDriver::run(check, nullptr);
    QVERIFY(result.finished);
    // The whole report, for the maintainers, whatever the outcome.
    qInfo().noquote() << result.report;
    QVERIFY2(result.passed, qPrintable(result.failedSteps.join(QStringLiteral(", "))));
    QVERIFY(result.report.contains(QStringLiteral("VID 16c0 PID 0786")));
    if (m_emulated)
        QVERIFY(!m_sim->dmxOutputOn());
}

void TestHardwareLink::discoveryFindsTheRig()
{
    if (m_rigPath.isEmpty())
        QSKIP("no rig described (ZT460_HARDWARE_RIG)");
    SimulatedRig rig;
    QString error;
    QVERIFY2(RigLoader::load(m_rigPath, &rig, &error), qPrintable(error));
    QByteArrayList expected;
    for (const SimulatedResponder &responder : qAsConst(rig.responders))
        expected << responder.uid();

    QSignalSpy found(m_link.get(), &Zt460::rdmDevicesFound);
    QSignalSpy infos(m_link.get(), &Zt460::rdmDeviceInfo);
    m_link->searchRDMDevices(1);
    QCOMPARE(found.size(), 1);
    QCOMPARE(sorted(found.at(0).at(0).value<QByteArrayList>()), sorted(expected));
    for (const QByteArray &uid : qAsConst(expected)) {
        infos.clear();
        m_link->getRootrdmdeviceCoreInfo(uid);
        QVERIFY(!infos.isEmpty());
        QCOMPARE(infos.at(0).at(0).toByteArray(), uid);
        QVERIFY(infos.at(0).at(2).value<RdmDeviceInfo>().isValid());
    }
}

QTEST_GUILESS_MAIN(TestHardwareLink)
#include "tst_hardwarelink.moc"
