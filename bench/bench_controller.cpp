// What the controller costs on the simulated interface, with every control transfer taking
// about as long as on a full-speed bus:
//  1. a burst of 512 level changes with output on (one whole frame per change, no coalescing):
//     frames emitted, control transfers made, and link-thread time until the interface holds
//     the final levels;
//  2. a discovery with data of the built-in rig: time until the link is idle again, GETs sent.
// Each runs on the virtual link clock (modelled line and bus time, no real waiting) and on the
// real clock (true wall time). Columns: "GUI" is the time the GUI thread spends making the 512
// changes and emitting their frames; "link time" is the link clock's time from the start until
// the link has run everything (with the virtual clock: the modelled bus and line time alone);
// "wall" is real time for the same span. Run by hand from the build tree: bench/bench_controller.
#include "app/metatypes.h"
#include "controller/dmxchannel.h"
#include "controller/kvconverter.h"
#include "link/systemlinkclock.h"
#include "link/usbport.h"
#include "link/virtuallinkclock.h"
#include "link/zt460.h"
#include "sim/simulatedinterface.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMutex>
#include <QThread>

#include <cstdio>
#include <functional>

namespace {

// One of two clocks, chosen between runs while the link is idle.
class SwitchableClock : public LinkClock
{
public:
    explicit SwitchableClock(LinkClock *initial) : active(initial) {}
    LinkClock *active;
    qint64 elapsedMs() const override { return active->elapsedMs(); }
    void sleepMs(int ms) override { active->sleepMs(ms); }
    void singleShot(int ms, QObject *context, std::function<void()> fn) override
    {
        active->singleShot(ms, context, std::move(fn));
    }
};

// Counts what the link sends on its way to the simulated interface.
class CountingPort : public UsbPort
{
public:
    explicit CountingPort(UsbPort *target) : target(target) {}

    void reset()
    {
        QMutexLocker lock(&mutex);
        transfers = 0;
        gets = 0;
    }
    int transferCount() const
    {
        QMutexLocker lock(&mutex);
        return transfers;
    }
    int getCount() const
    {
        QMutexLocker lock(&mutex);
        return gets;
    }

    int refreshDeviceList() override { return target->refreshDeviceList(); }
    bool deviceIds(int index, UsbDeviceIds *ids) override { return target->deviceIds(index, ids); }
    UsbDeviceHandle *open(quint16 v, quint16 p) override { return target->open(v, p); }
    int setConfiguration(UsbDeviceHandle *h, int c) override { return target->setConfiguration(h, c); }
    int claimInterface(UsbDeviceHandle *h, int i) override { return target->claimInterface(h, i); }
    void close(UsbDeviceHandle *h) override { target->close(h); }
    int controlTransfer(UsbDeviceHandle *handle, quint8 requestType, quint8 request,
                        quint16 value, quint16 index, unsigned char *data, quint16 length,
                        unsigned int timeoutMs) override
    {
        {
            QMutexLocker lock(&mutex);
            ++transfers;
            // The command class sits at byte 20 of an RDM request.
            if (requestType == 0x40 && request == Zt460::RDM_NONDISCOVERY_REQUEST && data
                && length > 20 && data[20] == RdmPacket::GetCmd)
                ++gets;
        }
        return target->controlTransfer(handle, requestType, request, value, index, data,
                                       length, timeoutMs);
    }

private:
    UsbPort *const target;
    mutable QMutex mutex;
    int transfers = 0;
    int gets = 0;
};

bool waitFor(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return true;
}

// Returns once the link has run everything posted to it so far.
void syncLink()
{
    QMetaObject::invokeMethod(Zt460::instance(), [] {}, Qt::BlockingQueuedConnection);
    QCoreApplication::processEvents();
}

struct Row
{
    QString scenario;
    QString clock;
    int frames = -1;
    int transfers = 0;
    int gets = -1;
    qint64 guiMs = 0;
    qint64 linkClockMs = 0;
    qint64 wallMs = 0;
};

struct Bench
{
    VirtualLinkClock virtualClock;
    SystemLinkClock systemClock;
    SwitchableClock clock{&virtualClock};
    SimulatedInterface sim{&clock};
    CountingPort port{&sim};
    KvConverter *converter = nullptr;
    QList<Row> rows;

    bool connect()
    {
        if (!waitFor([&] { return virtualClock.pendingTimers() > 0; }, 5000))
            return false;
        virtualClock.advanceMs(2000);
        return waitFor([&] { return converter->connected(); }, 5000);
    }

    void burst(const QString &clockName, int level)
    {
        converter->setAllChannelsValue(0);
        converter->setSenddmx(true);
        // Past the switch-on steps (200 ms timing, 400 ms levels) and their transfers.
        waitFor([] { return false; }, 600);
        syncLink();

        QByteArray expected(2, '\0');
        expected.append(QByteArray(512, char(level)));
        int frames = 0;
        auto counting = QObject::connect(converter, &KvConverter::newDMXValues, [&] { ++frames; });
        port.reset();
        const qint64 clockStart = clock.elapsedMs();
        QElapsedTimer wall;
        wall.start();
        converter->setAllChannelsValue(level);
        const qint64 guiMs = wall.elapsed();
        syncLink();
        const qint64 wallMs = wall.elapsed();
        QObject::disconnect(counting);
        if (sim.lastDmxPayload() != expected)
            std::fprintf(stderr, "burst: the interface does not hold the final levels\n");
        rows.append({QStringLiteral("512 level changes, output on"), clockName, frames,
                     port.transferCount(), -1, guiMs, clock.elapsedMs() - clockStart, wallMs});
        converter->setSenddmx(false);
        syncLink();
    }

    void discovery(const QString &clockName)
    {
        port.reset();
        int busyChanges = 0;
        auto counting = QObject::connect(converter, &KvConverter::busyChanged,
                                         [&] { ++busyChanges; });
        const qint64 clockStart = clock.elapsedMs();
        QElapsedTimer wall;
        wall.start();
        converter->discoverDevices(2);
        const bool done = waitFor([&] { return busyChanges >= 2 && !converter->busy(); },
                                  10 * 60 * 1000);
        const qint64 wallMs = wall.elapsed();
        QObject::disconnect(counting);
        if (!done || converter->rdmdevices().size() != 3)
            std::fprintf(stderr, "discovery: did not find the rig\n");
        rows.append({QStringLiteral("discovery with data, built-in rig"), clockName, -1,
                     port.transferCount(), port.getCount(), -1, clock.elapsedMs() - clockStart,
                     wallMs});
    }

    void print() const
    {
        std::printf("%-36s %-8s %7s %10s %6s %9s %14s %10s\n", "scenario", "clock", "frames",
                    "transfers", "GETs", "GUI (ms)", "link time (ms)", "wall (ms)");
        for (const Row &r : rows) {
            auto optional = [](int v) { return v < 0 ? QStringLiteral("-") : QString::number(v); };
            std::printf("%-36s %-8s %7s %10d %6s %9s %14lld %10lld\n", qPrintable(r.scenario),
                        qPrintable(r.clock), qPrintable(optional(r.frames)), r.transfers,
                        qPrintable(optional(r.gets)), qPrintable(optional(int(r.guiMs))),
                        r.linkClockMs, r.wallMs);
        }
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    registerMetaTypes();

    Bench bench;
    QString error;
    if (!bench.sim.loadRig(QStringLiteral(":/sim/builtin.json"), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    bench.sim.setTransferCostModelled(true);
    Zt460::setBackend(&bench.port, &bench.clock);
    KvConverter converter;
    bench.converter = &converter;
    if (!bench.connect()) {
        std::fprintf(stderr, "the simulated interface did not connect\n");
        return 1;
    }

    bench.burst(QStringLiteral("virtual"), 255);
    bench.discovery(QStringLiteral("virtual"));
    bench.clock.active = &bench.systemClock;
    bench.burst(QStringLiteral("real"), 128);
    bench.discovery(QStringLiteral("real"));

    bench.print();
    return 0;
}
