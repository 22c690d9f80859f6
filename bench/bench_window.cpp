// The program with its window on the simulated interface (with modelled transfer cost, line
// time running a hundred times faster than real time): time from the
// start of the process to the window's first frame, and the peak resident set idle (connected,
// window shown) and after a discovery with data of the chosen rig, with the device list built.
// Peak memory is the process's own, so each rig runs in a process of its own:
//   bench_window builtin     the built-in rig
//   bench_window generated   100 responders with 8 sub-devices each
//   bench_window pages       the pages' GUI-thread work, with a rig read that occupies every
//                            channel (64 responders with 8 one-channel dimmers each): a
//                            change of all 512 levels with the DMX OUT page shown, and
//                            entering the ADDRESS page (bench_address measures its drags)
// The built-in run also holds the busy overlay up for some real seconds and reports the
// GUI thread's CPU time per second meanwhile (the software renderer draws on that thread).
// Prints tab-separated rows; scripts/bench lines them up with the other benchmarks' rows.
#include "app/fonts.h"
#include "app/metatypes.h"
#include "controller/dmxchannel.h"
#include "controller/kvconverter.h"
#include "link/zt460.h"
#include "sim/simulatedinterface.h"
#include "support/benchreport.h"
#include "support/benchwait.h"
#include "support/acceleratedlinkclock.h"
#include "support/benchrigs.h"
#include "utils/licenseprovider.h"
#include "utils/pngimageprovider.h"
#include "utils/utils.h"
#include "zt460version.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>

#include <unistd.h>

namespace {

// Milliseconds since this process was started, as the kernel counts (10 ms steps).
double sinceProcessStartMs()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // Fields after the command name, which is in parentheses; starttime is field 22.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    const double startedS = fields.value(19).toDouble() / double(sysconf(_SC_CLK_TCK));
    timespec now {};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return (double(now.tv_sec) + now.tv_nsec / 1e9 - startedS) * 1000.0;
}

// Lets the window render what changed.
void settle(int ms)
{
    waitFor([] { return false; }, ms);
}

// GUI-thread time of a change of all 512 levels with the DMX OUT page shown (output on): the
// controller's work and the page's bindings, median of several changes.
double pageBurstMs(QQuickWindow *window, KvConverter *converter, SimulatedInterface *sim,
                   bool frameEveryLevelChange)
{
    BehaviourPolicy policy;
    policy.frameEveryLevelChange = frameEveryLevelChange;
    converter->setBehaviourPolicy(policy);
    if (QObject *tabBar = window->findChild<QObject *>(QStringLiteral("tabBar")))
        tabBar->setProperty("currentIndex", 2);
    if (!waitFor([&] { return sim->dmxOutputOn(); }, 5000))
        std::fprintf(stderr, "DMX OUT page: output did not start\n");
    settle(800);
    QVector<double> times;
    for (int run = 0; run < 7; ++run) {
        QElapsedTimer gui;
        gui.start();
        converter->setAllChannelsValue(run % 2 ? 128 : 255);
        QCoreApplication::sendPostedEvents(converter, QEvent::MetaCall);
        times << gui.nsecsElapsed() / 1e6;
        settle(100);
    }
    std::sort(times.begin(), times.end());
    converter->setBehaviourPolicy(BehaviourPolicy());
    return times.at(times.size() / 2);
}

// The item called `name` among the visual descendants of `root`; view cells are found only so.
QQuickItem *findItem(QQuickItem *root, const QString &name)
{
    for (QQuickItem *child : root->childItems()) {
        if (child->objectName() == name)
            return child;
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    return nullptr;
}

// GUI-thread time of entering the ADDRESS page from RDM, every channel occupied: the map makes
// its cells and a frame is drawn (median of several entries; the page is left between them
// until its cells are gone).
double enterAddressMs(QQuickWindow *window)
{
    QObject *tabBar = window->findChild<QObject *>(QStringLiteral("tabBar"));
    QQuickItem *map = findItem(window->contentItem(), QStringLiteral("grid"));
    if (!tabBar || !map)
        return -1;
    QVector<double> times;
    for (int run = 0; run < 7; ++run) {
        tabBar->setProperty("currentIndex", 0);
        if (!waitFor([&] { return map->property("count").toInt() == 0; }, 5000))
            std::fprintf(stderr, "ADDRESS page: the map kept its cells\n");
        settle(100);
        QElapsedTimer gui;
        gui.start();
        tabBar->setProperty("currentIndex", 1);
        window->grabWindow();
        times << gui.nsecsElapsed() / 1e6;
        settle(500);
    }
    if (!findItem(map, QStringLiteral("channel1")))
        std::fprintf(stderr, "ADDRESS page: no cells after entering\n");
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}

// GUI-thread CPU time while the link reports busy for `seconds` of real time, in percent of
// one core, once the overlay has faded in.
double busyCpuPercent(KvConverter *converter, int seconds)
{
    emit Zt460::instance()->controllerBusy(true);
    settle(1000);
    if (!converter->busy())
        std::fprintf(stderr, "busy overlay: the controller did not turn busy\n");
    const auto threadCpuS = [] {
        timespec cpu {};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
        return double(cpu.tv_sec) + cpu.tv_nsec / 1e9;
    };
    QElapsedTimer real;
    real.start();
    const double cpuStart = threadCpuS();
    // An event loop of its own: the polling of settle() would be counted with the window.
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    const double percent = 100.0 * (threadCpuS() - cpuStart) / (real.nsecsElapsed() / 1e9);
    emit Zt460::instance()->controllerBusy(false);
    settle(500);
    return percent;
}

} // namespace

int main(int argc, char *argv[])
{
    const bool generated = argc > 1 && qstrcmp(argv[1], "generated") == 0;
    const bool pages = argc > 1 && qstrcmp(argv[1], "pages") == 0;
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QGuiApplication app(argc, argv);
    app.setApplicationVersion(QStringLiteral(ZT460_VERSION));
    registerFonts();
    registerMetaTypes();

    // Line time runs a hundred times faster than real time: a long discovery takes seconds,
    // and what the link reports reaches the window at the pace a line allows.
    AcceleratedLinkClock clock(100);
    SimulatedInterface sim(&clock);
    const SimulatedRig rig =
        generated ? generatedRig(100, 8) : pages ? generatedRig(64, 8) : builtinRig();
    sim.setRig(rig);
    sim.setTransferCostModelled(true);
    Zt460::setBackend(&sim, &clock);

    // Declared in this order so that the window goes before the objects it binds to.
    const auto converterOwner = std::make_unique<KvConverter>();
    const auto utils = std::make_unique<Utils>();
    const auto licenseProvider = std::make_unique<LicenseProvider>();
    const auto engine = std::make_unique<QQmlApplicationEngine>();
    engine->addImageProvider(PngImageProvider::name(), new PngImageProvider);
    KvConverter *converter = converterOwner.get();
    engine->rootContext()->setContextProperty(QStringLiteral("converter"), converter);
    engine->rootContext()->setContextProperty(QStringLiteral("utils"), utils.get());
    engine->rootContext()->setContextProperty(QStringLiteral("licenseProvider"),
                                              licenseProvider.get());
    engine->load(QUrl(QStringLiteral("qrc:/gui/main.qml")));
    auto *window = engine->rootObjects().isEmpty()
        ? nullptr
        : qobject_cast<QQuickWindow *>(engine->rootObjects().constFirst());
    if (!window) {
        std::fprintf(stderr, "the window did not load\n");
        return 1;
    }
    std::atomic<double> firstFrameMs{-1};
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
        if (firstFrameMs < 0)
            firstFrameMs = sinceProcessStartMs();
    }, Qt::DirectConnection);
    if (!waitFor([&] { return firstFrameMs >= 0; }, 10000)) {
        std::fprintf(stderr, "the window never showed a frame\n");
        return 1;
    }

    if (!waitFor([&] { return converter->connected(); }, 5000)) {
        std::fprintf(stderr, "the simulated interface did not connect\n");
        return 1;
    }
    settle(500);
    const double idleMb = peakRssMb();

    int busyChanges = 0;
    QObject::connect(converter, &KvConverter::busyChanged, [&] { ++busyChanges; });
    converter->discoverDevices(2);
    if (!waitFor([&] { return busyChanges >= 2 && !converter->busy(); }, 30 * 60 * 1000)
        || converter->rdmdevices().size() != rig.responders.size()) {
        std::fprintf(stderr, "discovery: did not find the whole rig\n");
        return 1;
    }
    settle(1000);
    const double afterMb = peakRssMb();

    if (pages) {
        const double before = pageBurstMs(window, converter, &sim, true);
        const double now = pageBurstMs(window, converter, &sim, false);
        reportRow(QStringLiteral("512-level change, DMX OUT shown: GUI-thread time"),
                  milliseconds(before, 2), milliseconds(now, 2));
        reportRow(QStringLiteral("entering a fully occupied ADDRESS map: GUI-thread time"),
                  QStringLiteral("-"), milliseconds(enterAddressMs(window), 1));
        return 0;
    }

    const QString rigName =
        generated ? QStringLiteral("100 x 8 rig") : QStringLiteral("built-in rig");
    // Start and idle do not depend on the rig; the built-in run reports them.
    if (!generated) {
        reportRow(QStringLiteral("start to first frame"), QStringLiteral("-"),
                  milliseconds(firstFrameMs, 0));
        reportRow(QStringLiteral("peak RSS idle, window shown"), QStringLiteral("-"),
                  QStringLiteral("%1 MB").arg(idleMb, 0, 'f', 1));
        const double busyPercent = busyCpuPercent(converter, 5);
        reportRow(QStringLiteral("busy overlay shown: GUI-thread CPU, real time"),
                  QStringLiteral("-"), QStringLiteral("%1 %").arg(busyPercent, 0, 'f', 1),
                  QStringLiteral("<= 1 %"), busyPercent <= 1.0);
    }
    const QString what = QStringLiteral("peak RSS after discovery with data, %1").arg(rigName);
    const QString figure = QStringLiteral("%1 MB").arg(afterMb, 0, 'f', 1);
    if (generated)
        reportRow(what, QStringLiteral("-"), figure, QStringLiteral("<= 60 MB"), afterMb <= 60);
    else
        reportRow(what, QStringLiteral("-"), figure);
    return 0;
}
