/*
 * Runs the link against a simulated interface on a virtual clock and checks what it reports when
 * that interface is unplugged and plugged back. A bus change goes from the simulator through the
 * watching filter to the link, which emits its attach and connection signals. Both tests share one
 * simulator and one link, so each has to leave the interface plugged in. Time passes only through
 * advanceMs, while the QTRY macros run the event loop that delivers queued signals.
 */
#include "app/systemnativeeventfilter.h"
#include "link/virtuallinkclock.h"
#include "link/zt460.h"
#include "rig/rigloader.h"
#include "sim/simulatedinterface.h"

#include <QSignalSpy>
#include <QThread>
#include <QtTest>

namespace {

// Comparing the whole list checks number, order and values at once: {true, false} means connected,
// then disconnected, and nothing else.
QList<bool> flagsOf(const QSignalSpy &spy)
{
    QList<bool> flags;
    for (const QList<QVariant> &arguments : spy)
        flags << arguments.at(0).toBool();
    return flags;
}

} // namespace

// With --simulate the watcher follows the simulated interface being unplugged and plugged back,
// and the link closes and reopens as it does for the real one.
class TestSimulatedArrival : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_simulated = new SimulatedInterface(&m_clock);
        QString error;
        QVERIFY2(RigLoader::loadInto(":/sim/builtin.json", m_simulated, &error), qPrintable(error));
        Zt460::setBackend(m_simulated, &m_clock);
    }

    void unplugClosesAndPlugReopens()
    {
        Zt460 *link = Zt460::instance();
        SystemNativeEventFilter filter;
        filter.watchBus(m_simulated);
        QSignalSpy attached(link, &Zt460::deviceAttached);
        QSignalSpy connected(link, &Zt460::connectedChanged);
        QSignalSpy serial(link, &Zt460::snChanged);

        // Connected as after start-up, where the controller asks for it.
        QVERIFY(QMetaObject::invokeMethod(link, "connectToDevice", Q_ARG(bool, true)));
        m_clock.advanceMs(2000);
        QTRY_COMPARE(flagsOf(connected), QList<bool>{true});
        QVERIFY(attached.isEmpty());

        m_simulated->unplug();
        QTRY_COMPARE(flagsOf(attached), QList<bool>{false});
        QCOMPARE(flagsOf(connected), (QList<bool>{true, false}));

        // Drops the serial number signals of the first connection, so that the count of 1 below
        // belongs to the reopening.
        serial.clear();
        m_simulated->plug();
        QTRY_COMPARE(flagsOf(attached), (QList<bool>{false, true}));
        // The link reopens 2000 ms after the plug: at 1999 ms there are still two connection
        // changes, and the next millisecond brings the third.
        m_clock.advanceMs(1999);
        QCoreApplication::processEvents();
        QCOMPARE(connected.count(), 2);
        m_clock.advanceMs(1);
        QTRY_COMPARE(flagsOf(connected), (QList<bool>{true, false, true}));
        QCOMPARE(serial.count(), 1);
        QVERIFY(!serial.first().at(0).toString().isEmpty());
    }

    void plugFromAnotherThreadReportsOnThisOne()
    {
        SystemNativeEventFilter filter;
        filter.watchBus(m_simulated);
        QThread *reportedOn = nullptr;
        // A direct connection runs the lambda in the emitting thread. An automatic one would queue
        // it to this thread and hide where the signal came from.
        QMetaObject::Connection watch = connect(
            Zt460::instance(), &Zt460::deviceAttached, this,
            [&reportedOn] { reportedOn = QThread::currentThread(); }, Qt::DirectConnection);

        QScopedPointer<QThread> plugger(QThread::create([] { m_simulated->unplug(); }));
        plugger->start();
        // wait() blocks without running this thread's event loop, so a queued report arrives in
        // the QTRY below.
        QVERIFY(plugger->wait(5000));
        QTRY_VERIFY(reportedOn);
        QCOMPARE(reportedOn, QThread::currentThread());
        // The lambda writes to a local variable, so it must be gone before the next plug and
        // before this function returns.
        disconnect(watch);
        m_simulated->plug();
    }

private:
    static SimulatedInterface *m_simulated; // lives until the process ends, like the link
    VirtualLinkClock m_clock;
};

SimulatedInterface *TestSimulatedArrival::m_simulated = nullptr;

QTEST_GUILESS_MAIN(TestSimulatedArrival)
#include "tst_simulatedarrival.moc"
