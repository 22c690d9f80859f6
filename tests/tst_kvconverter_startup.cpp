// The program's own start on the simulated interface in real time: the controller's connect
// request, the link's open delay and the identity read, as a technician would see them.
#include "app/metatypes.h"
#include "controller/kvconverter.h"
#include "link/systemlinkclock.h"
#include "link/zt460.h"
#include "rig/rigloader.h"
#include "sim/simulatedinterface.h"
#include "support/recordingport.h"
#include "support/rigfixture.h"

#include <QElapsedTimer>
#include <QtTest>

#include <memory>

class TestKvConverterStartup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void withoutTheInterfaceItStaysDisconnected();
    void reportsTheInterfaceAfterTheOpenDelay();

private:
    SystemLinkClock clock;
    std::unique_ptr<SimulatedInterface> sim;
    std::unique_ptr<RecordingPort> port;
};

void TestKvConverterStartup::initTestCase()
{
    registerMetaTypes();
    sim = std::make_unique<SimulatedInterface>(&clock);
    QString error;
    QVERIFY2(RigLoader::loadInto(QStringLiteral(":/sim/builtin.json"), sim.get(), &error),
             qPrintable(error));
    port = std::make_unique<RecordingPort>(sim.get());
    Zt460::setBackend(port.get(), &clock);
}

void TestKvConverterStartup::withoutTheInterfaceItStaysDisconnected()
{
    sim->unplug();
    auto converter = std::make_unique<KvConverter>();
    QTRY_COMPARE_WITH_TIMEOUT(port->openCalls(), 1, 10000);
    RigFixture::syncLink();

    QVERIFY(!converter->connected());
    QVERIFY(converter->sn().isEmpty());
    QVERIFY(converter->firmware().isEmpty());
    QVERIFY(converter->devicename().isEmpty());
}

void TestKvConverterStartup::reportsTheInterfaceAfterTheOpenDelay()
{
    sim->plug();
    QElapsedTimer started;
    started.start();
    auto converter = std::make_unique<KvConverter>();
    QVERIFY(!converter->connected());

    QTRY_VERIFY_WITH_TIMEOUT(!converter->devicename().isEmpty(), 10000);
    qInfo("connected and identified %lld ms after construction", started.elapsed());
    QVERIFY(converter->connected());
    QCOMPARE(converter->sn(), QStringLiteral("46017"));
    QCOMPARE(converter->firmware(), QStringLiteral("ZT460 simulated firmware 1.3"));
    QCOMPARE(converter->devicename(), QStringLiteral("ZT460"));
    QCOMPARE(port->openCalls(), 2);
}

QTEST_GUILESS_MAIN(TestKvConverterStartup)
#include "tst_kvconverter_startup.moc"
