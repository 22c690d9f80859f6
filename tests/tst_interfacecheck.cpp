/*
 * Runs the interface check on a simulated interface and judges it by its steps, its text report
 * and the state in which it leaves the line. Requests go from the link through the fault port to
 * the simulator, all on one virtual clock. A test builds a Bench, may put a hook or a fault on its
 * port, and then calls check(), which runs a new InterfaceCheck on the bench's link. The simulator
 * keeps its state between calls on the same bench, and one test depends on that. The saving of
 * reports is tested apart from this, in a temporary folder.
 */
#include "check/checkreport.h"
#include "check/interfacecheck.h"
#include "check/refusalstep.h"
#include "link/virtuallinkclock.h"
#include "link/zt460.h"
#include "rdm/rdmpacket.h"
#include "rig/rigloader.h"
#include "sim/simulatedinterface.h"
#include "support/checkdriver.h"
#include "support/faultport.h"
#include "zt460version.h"

#include <QtTest>

#include <functional>
#include <memory>

namespace {

// The built-in rig on a simulated interface behind a fault port, with a link of its own on
// a virtual clock; fresh for every case.
struct Bench
{
    Bench()
        : sim(&clock)
        , faults(&sim)
        , link(&faults, &clock)
    {
        QString error;
        // The outcome is kept in a member because a QVERIFY in a constructor would return from the
        // constructor only and let the test run on.
        loaded = RigLoader::loadInto(QStringLiteral(":/sim/builtin.json"), &sim, &error);
    }

    CheckDriver check(bool driveLine, const QByteArrayList &known = QByteArrayList())
    {
        // The check lives for this call only, while link, clock and simulator carry over to the
        // next one. The driver gets the same clock as the link, so that both share one virtual
        // time.
        InterfaceCheck interfaceCheck(&link);
        interfaceCheck.setDriveLine(driveLine);
        interfaceCheck.setKnownResponders(known);
        interfaceCheck.setInterfaceDescription(QStringLiteral("simulated"));
        return CheckDriver::run(interfaceCheck, &clock);
    }

    bool loaded = false;
    // Members are built in the order of declaration, whatever the initializer list says, and each
    // of these takes a pointer to one above it. Moving one up would hand out the address of an
    // object not yet built; destruction runs the other way, the link first.
    VirtualLinkClock clock;
    SimulatedInterface sim;
    FaultPort faults;
    Zt460 link;
};

// Counts what the link reports, to show that the check hands it on.
struct CountingObserver : LinkObserver
{
    void transactionFinished(const Finished &) override { ++transactions; }
    void controlTransferDone(const ControlTransfer &) override { ++transfers; }
    int transactions = 0;
    int transfers = 0;
};

using Fault = std::function<void(FaultPort &)>;

Fault stallRequest(quint8 request)
{
    // The outer function installs the stall and the inner one decides at each moment. The request
    // is captured by value, because the port uses the inner one long after stallRequest has
    // returned.
    return [request](FaultPort &port) {
        port.setStall([request](const FaultPort::Moment &moment) {
            return moment.request == request && moment.index == 0;
        });
    };
}

Fault stallRdmPid(quint16 pid)
{
    // The request code alone would stall every RDM request that is not a discovery. The PID
    // narrows it to one kind, so that DEVICE_INFO and the refused request can fail separately.
    return [pid](FaultPort &port) {
        port.setStall([pid](const FaultPort::Moment &moment) {
            return moment.request == Zt460::RDM_NONDISCOVERY_REQUEST && moment.pid == pid;
        });
    };
}

} // namespace
// Lets a Fault travel in a QVariant, which addColumn and QFETCH need. The macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(Fault)

class TestInterfaceCheck : public QObject
{
    Q_OBJECT

private slots:
    void passesOnTheSimulator();
    void leavesTheLineAloneWithoutAgreement();
    void readsKnownRespondersTheDiscoveryMisses();
    void eachStepFailsInTurn_data();
    void eachStepFailsInTurn();
    void reportSavedWholeOrNotAtAll();
};

void TestInterfaceCheck::passesOnTheSimulator()
{
    Bench bench;
    QVERIFY(bench.loaded);
    CountingObserver before;
    // Set before the check, so that the end of the test can show that the check passed the reports
    // on and put this observer back.
    bench.link.setObserver(&before);
    const CheckDriver result = bench.check(true);
    QVERIFY(result.finished);
    QVERIFY2(result.passed, qPrintable(result.report));
    QCOMPARE(result.passedSteps.size(), 7);

    // The line ends dark and off, on the default timing.
    QVERIFY(!bench.sim.dmxOutputOn());
    QCOMPARE(bench.sim.lastDmxPayload(), QByteArray(514, '\0'));
    QCOMPARE(bench.sim.dmxTimeouts().breakUs, 176u);
    QCOMPARE(bench.sim.dmxTimeouts().markAfterBreakUs, 60u);

    const QString &report = result.report;
    // The version is joined to its literal by the compiler, so the expected line follows the
    // header. The three transactions without data are one refusal from each of the three
    // responders, and the four polls of the line for 7ff0:00000101 are the first one and the three
    // after it.
    for (const QString &line :
         {QStringLiteral("Program: zt460 " ZT460_VERSION), QStringLiteral("libusb: "),
          QStringLiteral("VID 16c0 PID 0786"), QStringLiteral("serial 00046017"),
          QStringLiteral("7ff000000101: RDM 1.0, model 0x0101"),
          QStringLiteral("TRANSMIT_DMX, 514 bytes: 2 transfer(s), 0 failed"),
          QStringLiteral("modelled 1.45 ms"),
          QStringLiteral("GET PID 0x0060: 18 transaction(s), 0 without data, first poll after 100-"),
          QStringLiteral("GET PID 0x0fff: 3 transaction(s), 3 without data, first poll after 50-50 ms"),
          // The refusal and whether the interface keeps reporting it, poll by poll.
          QStringLiteral("GET PID 0x0fff to 7ff0:00000101: first poll after 50 ms, 4 poll(s)"),
          QStringLiteral("+50 ms: result 3 status 0x02 length 2; +350 ms: result 3 status 0x02"),
          QStringLiteral("status 0x02; it stayed in 3 of the 3 poll(s) after it"),
          QStringLiteral("Result: PASSED")}) {
        QVERIFY2(report.contains(line), qPrintable(line + QStringLiteral("\n") + report));
    }

    // The observer set before gets everything, and is the link's observer again.
    QVERIFY(before.transfers > 300);
    QVERIFY(before.transactions > 50);
    QCOMPARE(bench.link.observer(), &before);
    // The observer was declared after the bench and is destroyed before it, so the link must let
    // go of it here.
    bench.link.setObserver(nullptr);
}

void TestInterfaceCheck::leavesTheLineAloneWithoutAgreement()
{
    Bench bench;
    int dmxRequests = 0;
    // Counted at the port, so this shows what was really sent, whatever the report says. A step
    // that was skipped for want of agreement does not keep the check from passing.
    bench.faults.setHook([&dmxRequests](const FaultPort::Moment &moment) {
        if (moment.request == Zt460::START_DMX || moment.request == Zt460::TRANSMIT_DMX)
            ++dmxRequests;
    });
    const CheckDriver result = bench.check(false);
    QVERIFY(result.passed);
    QCOMPARE(result.skippedSteps, QStringList{QStringLiteral("DMX test pattern")});
    QCOMPARE(dmxRequests, 0);
    QVERIFY(result.report.contains(QStringLiteral("4. DMX test pattern: SKIPPED")));
    QVERIFY(result.report.contains(QStringLiteral("--drive-line")));
}

// An add discovery finds only responders that are not muted: after an earlier discovery it
// finds none, and the responders the caller knows are read instead.
void TestInterfaceCheck::readsKnownRespondersTheDiscoveryMisses()
{
    Bench bench;
    // All runs share one bench on purpose: the first leaves the responders muted, which is why the
    // second finds none. With a new bench for each run they would all be found again.
    QVERIFY(bench.check(false).passed);
    const CheckDriver alone = bench.check(false);
    QVERIFY(alone.passed);
    QVERIFY(alone.skippedSteps.contains(QStringLiteral("DEVICE_INFO of each responder")));
    QVERIFY(alone.report.contains(QStringLiteral("0 responder(s) found")));

    const CheckDriver known = bench.check(false, bench.sim.responderUids());
    QVERIFY2(known.passed, qPrintable(known.report));
    QVERIFY(known.report.contains(QStringLiteral("3 responder(s) answered.")));
    QVERIFY(known.passedSteps.contains(QStringLiteral("A request every responder refuses")));
}

void TestInterfaceCheck::eachStepFailsInTurn_data()
{
    // Each row gives the fault, the name of the one step that has to fail and a piece of the
    // report's text for it. The piece may end in mid-sentence, as the one naming two responders
    // does, since it is only searched for.
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QString>("failing");
    QTest::addColumn<QString>("got");

    QTest::newRow("open") << Fault([](FaultPort &port) { port.setOpenRefused(true); })
                          << "Open and claim" << "Not opened within 5000 ms";
    QTest::newRow("identity")
        << Fault([](FaultPort &port) { port.setIdentityBlock(QByteArray()); })
        << "Name, serial number and firmware" << "name \"\", firmware \"\"";
    QTest::newRow("timing") << stallRequest(Zt460::SET_DMX_TIMEOUTS) << "Line timing"
                            << "Not taken: lower limits, upper limits, defaults.";
    QTest::newRow("pattern") << stallRequest(Zt460::TRANSMIT_DMX) << "DMX test pattern"
                             << "Not taken: pattern, zeros. Zeros and FINISH_DMX were sent";
    QTest::newRow("discovery") << stallRequest(Zt460::RDM_ADD_DISCOVERY_REQUEST)
                               << "Response polling (add discovery)"
                               << "No outcome: send failed.";
    QTest::newRow("device info") << stallRdmPid(RdmPacket::DeviceInfo)
                                 << "DEVICE_INFO of each responder"
                                 << "No valid DEVICE_INFO from 7ff000000101, 7ff000000201";
    QTest::newRow("refusal") << stallRdmPid(RefusalStep::unsupportedPid)
                             << "A request every responder refuses"
                             << "Not refused as expected: 7ff000000101 (send failed)";
}

void TestInterfaceCheck::eachStepFailsInTurn()
{
    QFETCH(Fault, fault);
    QFETCH(QString, failing);
    QFETCH(QString, got);

    // The fault goes in before the check starts, because the first step already opens the link.
    Bench bench;
    fault(bench.faults);
    const CheckDriver result = bench.check(true);
    QVERIFY(result.finished);
    QVERIFY(!result.passed);
    // Exactly one step may count as failed, so a later step that lacks what the failed one should
    // have provided must not be counted as well.
    QCOMPARE(result.failedSteps, QStringList{failing});
    QVERIFY2(result.report.contains(QStringLiteral("Result: FAILED at ") + failing),
             qPrintable(result.report));
    QVERIFY2(result.report.contains(QStringLiteral(": FAILED")), qPrintable(result.report));
    QVERIFY2(result.report.contains(got), qPrintable(result.report));
    // Whatever failed, the line ends with output off.
    QVERIFY(!bench.sim.dmxOutputOn());
}

void TestInterfaceCheck::reportSavedWholeOrNotAtAll()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The folder "reports" does not exist yet, so the first save has to create it.
    const QString path = dir.filePath(QStringLiteral("reports/check.txt"));
    QString error;
    QVERIFY2(CheckReport::save(path, QStringLiteral("first\n"), &error), qPrintable(error));
    QVERIFY(CheckReport::save(path, QStringLiteral("second\n"), &error));
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // The whole content is compared, so a save that appended would show up as "first" followed by
    // "second".
    QCOMPARE(saved.readAll(), QByteArray("second\n"));

    // A folder in the way: refused with the reason, the old report untouched.
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("taken.txt")));
    QVERIFY(!CheckReport::save(dir.filePath(QStringLiteral("taken.txt")), QStringLiteral("x"), &error));
    QVERIFY(!error.isEmpty());
}

// No window is involved, so a core application is enough and the test needs no display.
QTEST_GUILESS_MAIN(TestInterfaceCheck)
#include "tst_interfacecheck.moc"
