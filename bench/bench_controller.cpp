// What the controller and the link cost on the simulated interface, with every control
// transfer taking about as long as on a full-speed bus, on the virtual link clock (modelled bus
// and line time, no real waiting). Each figure is measured twice in the same run: the way the
// program once worked (a whole frame per level change, every frame sent; every request of the
// reads sent) and as it works now.
//  - a change of all 512 levels with output on: DMX transfers, link time until the interface
//    holds the final levels, GUI-thread time (median of several changes);
//  - an RDM GET queued right behind that change: link time until its request goes out;
//  - a fader drag: a level change every millisecond for two seconds, with output on: DMX
//    transfers a second against the line's frame rate at the default timing, and the time from
//    the last change to the start of the transfer that carries it (the longest of drags that
//    end at each millisecond of a frame time); then an RDM GET posted in
//    the middle of a drag: link time until its request goes out;
//  - a discovery with data of the built-in rig and of a generated rig of 100 responders with
//    8 sub-devices each: link time, RDM requests sent, requests that got no data back. These
//    rigs describe no slots and report no status, as before those reads existed;
//  - what the slot descriptions and status messages of the built-in rig add to its discovery
//    with data (a GET per slot, each with its own initial delay): without them, then with.
// Prints tab-separated rows; scripts/bench lines them up with the other benchmarks' rows.
#include "app/metatypes.h"
#include "controller/kvconverter.h"
#include "link/virtuallinkclock.h"
#include "link/zt460.h"
#include "sim/simulatedinterface.h"
#include "support/benchreport.h"
#include "support/benchwait.h"
#include "support/benchrigs.h"
#include "support/countingport.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

const QByteArray spotUid = QByteArray::fromHex("7ff000000101");

// Returns once the GUI thread's queued work and everything posted to the link so far has run.
void syncLink()
{
    QCoreApplication::processEvents();
    QMetaObject::invokeMethod(Zt460::instance(), [] {}, Qt::BlockingQueuedConnection);
    QCoreApplication::processEvents();
}

struct Burst
{
    int frames = 0;
    qint64 linkMs = 0;
    qint64 getWaitMs = 0;
    double guiMs = 0;
};

struct Drag
{
    double framesPerS = 0;
    qint64 lastChangeOutMs = 0;
    qint64 getWaitMs = 0;
};

struct Discovery
{
    qint64 linkMs = 0;
    int requests = 0;
    int refused = 0;
    int repeated = 0;
    int unreadyPolls = 0;
};

struct Bench
{
    VirtualLinkClock clock;
    SimulatedInterface sim{&clock};
    CountingPort port{&sim, &clock};
    KvConverter *converter = nullptr;

    bool connect()
    {
        if (!waitFor([&] { return clock.pendingTimers() > 0; }, 5000))
            return false;
        clock.advanceMs(2000);
        return waitFor([&] { return converter->connected(); }, 5000);
    }

    Burst burst(bool asBefore)
    {
        BehaviourPolicy policy;
        policy.frameEveryLevelChange = asBefore;
        converter->setBehaviourPolicy(policy);
        converter->setAllChannelsValue(0);
        converter->setSenddmx(true);
        // Past the switch-on steps (timing at 200 ms, levels at 400 ms).
        waitFor([] { return false; }, 600);
        syncLink();

        const int runs = 7;
        QVector<double> guiMs;
        Burst result;
        for (int run = 0; run < runs; ++run) {
            const int level = run % 2 ? 128 : 255;
            // Changes a while apart, as a user makes them: none waits for the line's pace.
            clock.advanceMs(100);
            syncLink();
            port.reset();
            const qint64 start = clock.elapsedMs();
            QElapsedTimer gui;
            gui.start();
            converter->setAllChannelsValue(level);
            // The frame the change queued on the GUI thread is part of its work.
            QCoreApplication::sendPostedEvents(converter, QEvent::MetaCall);
            guiMs << gui.nsecsElapsed() / 1e6;
            QMetaObject::invokeMethod(Zt460::instance(), "getSensorValue", Qt::QueuedConnection,
                                      Q_ARG(QByteArray, spotUid), Q_ARG(int, 0), Q_ARG(int, 0));
            syncLink();
            const CountingPort::Counts counts = port.counts();
            if (sim.lastDmxPayload() != QByteArray(2, '\0') + QByteArray(512, char(level)))
                std::fprintf(stderr, "burst: the interface does not hold the final levels\n");
            result.frames = std::max(result.frames, counts.frames);
            result.linkMs = std::max(result.linkMs, counts.lastFrameDoneMs - start);
            result.getWaitMs = std::max(result.getWaitMs, counts.firstRequestMs - start);
        }
        std::sort(guiMs.begin(), guiMs.end());
        result.guiMs = guiMs.at(runs / 2);
        converter->setSenddmx(false);
        syncLink();
        converter->setBehaviourPolicy(BehaviourPolicy());
        return result;
    }

    // One level change a millisecond of link time, each taken up by the link before the next;
    // `getAt`: the change after which an RDM GET is posted (-1 for none). The time the GET
    // was posted, when it was.
    qint64 dragLevels(int changes, int getAt)
    {
        const qint64 start = clock.elapsedMs();
        qint64 getPostedMs = -1;
        for (int change = 0; change < changes; ++change) {
            const qint64 due = start + change;
            if (clock.elapsedMs() < due)
                clock.advanceMs(int(due - clock.elapsedMs()));
            converter->setChannelsInRangeValue(0, 1, 1, 1 + change % 255);
            // The frame the change queued on the GUI thread goes to the link first.
            QCoreApplication::sendPostedEvents(converter, QEvent::MetaCall);
            if (change == getAt) {
                getPostedMs = clock.elapsedMs();
                QMetaObject::invokeMethod(Zt460::instance(), "getSensorValue",
                                          Qt::QueuedConnection, Q_ARG(QByteArray, spotUid),
                                          Q_ARG(int, 0), Q_ARG(int, 0));
            }
            syncLink();
        }
        return getPostedMs;
    }

    Drag drag(bool asBefore)
    {
        syncLink();
        BehaviourPolicy policy;
        policy.framesAsFastAsTheLinkIsFree = asBefore;
        Zt460::instance()->setBehaviourPolicy(policy);
        converter->setAllChannelsValue(0);
        converter->setSenddmx(true);
        waitFor([] { return false; }, 600);
        syncLink();
        clock.advanceMs(100);
        syncLink();

        Drag result;
        port.reset();
        const qint64 start = clock.elapsedMs();
        dragLevels(2000, -1);
        result.framesPerS = port.counts().frames * 1000.0 / (clock.elapsedMs() - start + 1);
        // Drags that end at every point of a frame time: the longest wait of a last change.
        for (int changes = 100; changes < 124; ++changes) {
            clock.advanceMs(100);
            syncLink();
            port.reset();
            dragLevels(changes, -1);
            const qint64 lastChangeMs = clock.elapsedMs();
            // Time moves on until the interface holds the last change.
            const char newest = char(1 + (changes - 1) % 255);
            const auto holdsNewest = [&] {
                const QByteArray payload = sim.lastDmxPayload();
                return payload.size() > 2 && payload.at(2) == newest;
            };
            while (!holdsNewest() && clock.elapsedMs() < lastChangeMs + 1000) {
                clock.advanceMs(1);
                syncLink();
            }
            result.lastChangeOutMs = std::max(result.lastChangeOutMs,
                                              port.counts().lastFrameStartMs - lastChangeMs);
        }

        port.reset();
        const qint64 getPostedMs = dragLevels(200, 100);
        result.getWaitMs = port.counts().firstRequestMs - getPostedMs;
        converter->setSenddmx(false);
        syncLink();
        Zt460::instance()->setBehaviourPolicy(BehaviourPolicy());
        return result;
    }

    Discovery discovery(bool asBefore, const SimulatedRig &rig)
    {
        sim.setRig(rig);
        syncLink();
        BehaviourPolicy policy;
        policy.sendsRequestsBoundToFail = asBefore;
        policy.asksAgainWithinRead = asBefore;
        Zt460::instance()->setBehaviourPolicy(policy);
        port.reset();
        int busyChanges = 0;
        auto counting = QObject::connect(converter, &KvConverter::busyChanged,
                                         [&] { ++busyChanges; });
        const qint64 start = clock.elapsedMs();
        converter->discoverDevices(2);
        const bool done = waitFor([&] { return busyChanges >= 2 && !converter->busy(); },
                                  30 * 60 * 1000);
        QObject::disconnect(counting);
        if (!done || converter->rdmdevices().size() != rig.responders.size())
            std::fprintf(stderr, "discovery: did not find the whole rig\n");
        Zt460::instance()->setBehaviourPolicy(BehaviourPolicy());
        const CountingPort::Counts counts = port.counts();
        return {clock.elapsedMs() - start, counts.requests, counts.refused, counts.repeated,
                counts.unreadyPolls};
    }
};

QString seconds(qint64 ms)
{
    return QString::number(ms / 1000.0, 'f', 1) + QStringLiteral(" s");
}

// `shareTarget`: the most the link time now may be, in percent of before; 0 for none.
void reportDiscovery(const QString &rigName, const Discovery &before, const Discovery &now,
                     int shareTarget)
{
    const double share = 100.0 * now.linkMs / before.linkMs;
    const QString what = QStringLiteral("discovery with data, %1: link time").arg(rigName);
    const QString nowText =
        seconds(now.linkMs) + QStringLiteral(" (%1 %)").arg(QString::number(share, 'f', 1));
    if (shareTarget > 0)
        reportRow(what, seconds(before.linkMs), nowText,
                  QStringLiteral("<= %1 %").arg(shareTarget), share <= shareTarget);
    else
        reportRow(what, seconds(before.linkMs), nowText);
    reportRow(QStringLiteral("discovery with data, %1: requests sent").arg(rigName),
              QString::number(before.requests), QString::number(now.requests));
    reportRow(QStringLiteral("discovery with data, %1: requests refused").arg(rigName),
              QString::number(before.refused), QString::number(now.refused),
              QStringLiteral("0"), now.refused == 0);
    reportRow(QStringLiteral("discovery with data, %1: requests repeated").arg(rigName),
              QString::number(before.repeated), QString::number(now.repeated),
              QStringLiteral("0"), now.repeated == 0);
    // None: every request took its initial delay and one poll, the least its timing allows.
    reportRow(QStringLiteral("discovery with data, %1: polls with no answer ready").arg(rigName),
              QString::number(before.unreadyPolls), QString::number(now.unreadyPolls),
              QStringLiteral("0"), now.unreadyPolls == 0);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    registerMetaTypes();

    Bench bench;
    bench.sim.setRig(builtinRig());
    bench.sim.setTransferCostModelled(true);
    Zt460::setBackend(&bench.port, &bench.clock);
    KvConverter converter;
    bench.converter = &converter;
    if (!bench.connect()) {
        std::fprintf(stderr, "the simulated interface did not connect\n");
        return 1;
    }

    const Burst burstBefore = bench.burst(true);
    const Burst burstNow = bench.burst(false);
    reportRow(QStringLiteral("512-level change, output on: DMX transfers"),
              QString::number(burstBefore.frames), QString::number(burstNow.frames),
              QStringLiteral("<= 2"), burstNow.frames <= 2);
    reportRow(QStringLiteral("512-level change, output on: link time"),
              milliseconds(burstBefore.linkMs, 0), milliseconds(burstNow.linkMs, 0),
              QStringLiteral("<= 3 ms"), burstNow.linkMs <= 3);
    reportRow(QStringLiteral("512-level change, output on: GUI-thread time"),
              milliseconds(burstBefore.guiMs, 2), milliseconds(burstNow.guiMs, 2),
              QStringLiteral("< 1 ms"), burstNow.guiMs < 1.0);
    reportRow(QStringLiteral("RDM GET queued behind it: link time until it starts"),
              milliseconds(burstBefore.getWaitMs, 0), milliseconds(burstNow.getWaitMs, 0));

    const Drag dragBefore = bench.drag(true);
    const Drag dragNow = bench.drag(false);
    // The line carries one frame every 22.808 ms at the default timing.
    const double lineFramesPerS = 1e6 / 22808.0;
    reportRow(QStringLiteral("fader drag, 1000 changes/s: DMX transfers a second"),
              QString::number(dragBefore.framesPerS, 'f', 1),
              QString::number(dragNow.framesPerS, 'f', 1),
              QStringLiteral("<= %1").arg(lineFramesPerS, 0, 'f', 1),
              dragNow.framesPerS <= lineFramesPerS);
    reportRow(QStringLiteral("fader drag: last change to its transfer, worst"),
              milliseconds(dragBefore.lastChangeOutMs, 0), milliseconds(dragNow.lastChangeOutMs, 0), QStringLiteral("<= 22.8 ms"),
              dragNow.lastChangeOutMs <= 22.808);
    reportRow(QStringLiteral("RDM GET posted during a fader drag: link time until it starts"),
              milliseconds(dragBefore.getWaitMs, 0), milliseconds(dragNow.getWaitMs, 0),
              QStringLiteral("<= 22.8 ms"), dragNow.getWaitMs <= 22.808);

    const SimulatedRig builtin = withoutSlotsAndStatus(builtinRig());
    const Discovery builtinBefore = bench.discovery(true, builtin);
    const Discovery builtinNow = bench.discovery(false, builtin);
    reportDiscovery(QStringLiteral("built-in rig"), builtinBefore, builtinNow, 55);

    const Discovery described = bench.discovery(false, builtinRig());
    reportRow(QStringLiteral("built-in rig, slot descriptions and status: link time"),
              seconds(builtinNow.linkMs),
              seconds(described.linkMs)
                  + QStringLiteral(" (+%1)").arg(seconds(described.linkMs - builtinNow.linkMs)));
    reportRow(QStringLiteral("built-in rig, slot descriptions and status: requests sent"),
              QString::number(builtinNow.requests), QString::number(described.requests));

    const SimulatedRig generated = withoutSlotsAndStatus(generatedRig(100, 8));
    const Discovery generatedBefore = bench.discovery(true, generated);
    const Discovery generatedNow = bench.discovery(false, generated);
    reportDiscovery(QStringLiteral("100 x 8 rig"), generatedBefore, generatedNow, 0);
    return 0;
}
