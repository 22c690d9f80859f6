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

// The tests share one port, whose count of open calls runs on: the first expects 1 and the second
// 2, so their order matters.
class TestKvConverterStartup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void withoutTheInterfaceItStaysDisconnected();
    void reportsTheInterfaceAfterTheOpenDelay();

private:
    // Declared first and so destroyed last, because the interface holds a pointer to it; the port
    // likewise follows the interface it wraps.
    SystemLinkClock m_clock;
    std::unique_ptr<SimulatedInterface> m_sim;
    std::unique_ptr<RecordingPort> m_port;
};

void TestKvConverterStartup::initTestCase()
{
    registerMetaTypes();
    m_sim = std::make_unique<SimulatedInterface>(&m_clock);
    QString error;
    QVERIFY2(RigLoader::loadInto(QStringLiteral(":/sim/builtin.json"), m_sim.get(), &error),
             qPrintable(error));
    m_port = std::make_unique<RecordingPort>(m_sim.get());
    // Has to be in place before a controller is built, since building one already leads to an
    // attempt to open the interface.
    Zt460::setBackend(m_port.get(), &m_clock);
}

void TestKvConverterStartup::withoutTheInterfaceItStaysDisconnected()
{
    m_sim->unplug();
    auto converter = std::make_unique<KvConverter>();
    // Without waiting for the attempt, the checks below would pass merely because nothing had been
    // tried yet.
    QTRY_COMPARE_WITH_TIMEOUT(m_port->openCalls(), 1, 10000);
    RigFixture::syncLink();

    QVERIFY(!converter->connected());
    QVERIFY(converter->sn().isEmpty());
    QVERIFY(converter->firmware().isEmpty());
    QVERIFY(converter->devicename().isEmpty());
}

void TestKvConverterStartup::reportsTheInterfaceAfterTheOpenDelay()
{
    m_sim->plug();
    QElapsedTimer started;
    started.start();
    auto converter = std::make_unique<KvConverter>();
    QVERIFY(!converter->connected());

    // Waits for the identity, not just for the connection, since the texts compared below are read
    // after the interface has opened.
    QTRY_VERIFY_WITH_TIMEOUT(!converter->devicename().isEmpty(), 10000);
    qInfo("connected and identified %lld ms after construction", started.elapsed());
    QVERIFY(converter->connected());
    QCOMPARE(converter->sn(), QStringLiteral("46017"));
    QCOMPARE(converter->firmware(), QStringLiteral("ZT460 simulated firmware 1.3"));
    QCOMPARE(converter->devicename(), QStringLiteral("ZT460"));
    QCOMPARE(m_port->openCalls(), 2);
}

QTEST_GUILESS_MAIN(TestKvConverterStartup)
#include "tst_kvconverter_startup.moc"
