// What dragging a device over the ADDRESS map costs the GUI thread when every one of the 512
// channels is occupied (32 responders of 16 channels each, on the simulated interface, the real
// main window on the real controller, drawn by Qt Quick's software renderer offscreen).
// One drag step is one mouse move with the button held: the block follows the pointer, the
// cells under it take the drag, and the window draws the next frame. The time per step is
// measured from the move to the end of that frame and compared with a 60 Hz display's 16.7 ms.
// Two window sizes: the program's own (1050 x 600, part of the map in view) and one tall enough
// to show the whole map. Then, in the program's own window size, a rig where every channel has
// more than one occupant (100 responders with 8 sub-devices each, the roots laid over them):
// scroll steps (one row of the map a frame, to the end and back) and drag steps, median, 95th
// percentile and worst. Before that, on the whole map, what one change of the auto-patch
// dialog's first channel costs until the plan is drawn. Prints tab-separated rows for
// scripts/bench.
#include "controller/dmxchannel.h"
#include "controller/kvconverter.h"
#include "rig/rigloader.h"
#include "support/addresspagedriver.h"
#include "support/benchrigs.h"
#include "support/framesteps.h"
#include "support/benchenvironment.h"
#include "support/benchreport.h"
#include "support/windowfixture.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

QByteArray fullRig()
{
    QJsonArray responders;
    for (int i = 0; i < 32; ++i) {
        responders.append(QJsonObject{
            {QStringLiteral("uid"), QStringLiteral("7ff00000%1").arg(0x2001 + i, 4, 16, QLatin1Char('0'))},
            {QStringLiteral("label"), QStringLiteral("Fixture %1").arg(i + 1)},
            {QStringLiteral("startAddress"), 1 + 16 * i},
            {QStringLiteral("footprint"), 16}});
    }
    return QJsonDocument(QJsonObject{{QStringLiteral("responders"), responders}}).toJson();
}

struct Steps
{
    double median = 0;
    double p95 = 0;
    double worst = 0;
};

Steps summary(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    Steps result;
    result.median = times[times.size() / 2];
    result.p95 = times[(times.size() * 95) / 100];
    result.worst = times.back();
    return result;
}

// Scrolls the map a row a frame to its end and back, five times: one pass is some thirty
// frames, too few for a 95th percentile.
Steps scroll(WindowFixture &fixture, AddressPageDriver &page)
{
    QQuickItem *grid = page.grid();
    std::vector<double> times;
    for (int pass = 0; pass < 5; ++pass) {
        const std::vector<double> one =
            scrollEndToEnd(fixture.window(), grid, grid->property("cellHeight").toDouble());
        times.insert(times.end(), one.begin(), one.end());
    }
    return summary(times);
}

QString stepsText(const Steps &steps)
{
    return milliseconds(steps.median, 1) + QStringLiteral(" / ") + milliseconds(steps.p95, 1)
        + QStringLiteral(" / ") + milliseconds(steps.worst, 1);
}

// Drags the block of channel `from` to channel `to` and back twice, one frame per mouse move.
Steps measure(WindowFixture &fixture, AddressPageDriver &page, int from, int to)
{
    QQuickWindow *window = fixture.window();
    const QPoint start = page.centre(from);
    const QPoint end = page.centre(to);
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, start);
    // Past the drag threshold first, so that every measured step moves the block.
    page.moveMouse(start, start + QPoint(15, 15), 3);
    const int stepsPerWay = 120;
    const std::vector<double> times = timeFrames(window, 4 * stepsPerWay, [&](int step) {
        const int pass = step / stepsPerWay;
        const int i = step % stepsPerWay + 1;
        const QPoint a = pass % 2 ? end : start + QPoint(15, 15);
        const QPoint b = pass % 2 ? start + QPoint(15, 15) : end;
        QTest::mouseMove(window, a + (b - a) * i / stepsPerWay);
    });
    // Released where it started, so that nothing is re-addressed.
    QTest::mouseMove(window, start);
    QCoreApplication::processEvents();
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, start);
    QCoreApplication::processEvents();
    return summary(times);
}

// Waits until every channel has an occupant, or more than one with `several`.
// Opens the auto-patch dialog and changes its first channel back and forth: each change plans
// the whole rig again and draws the plan over the map.
Steps measurePreview(WindowFixture &fixture)
{
    QQuickWindow *window = fixture.window();
    QObject *dialog = fixture.dialog(QStringLiteral("autopatchdialog"));
    if (!dialog)
        return {};
    // The dialog makes its controls as it opens.
    QMetaObject::invokeMethod(dialog, "openFor", Q_ARG(QVariant, false));
    QTest::qWait(300);
    QQuickItem *first = fixture.find(QStringLiteral("autoPatchFirst"));
    if (!first)
        return {};
    const Steps steps = summary(timeFrames(window, 40, [&](int i) {
        first->setProperty("value", 1 + i % 2);
    }));
    QMetaObject::invokeMethod(dialog, "close");
    QCoreApplication::processEvents();
    return steps;
}

bool occupiedThroughout(KvConverter *converter, bool several)
{
    const QVariantList channels = converter->channels();
    return QTest::qWaitFor([&] {
        return std::all_of(channels.begin(), channels.end(), [&](const QVariant &c) {
            const DmxChannel *channel = c.value<DmxChannel *>();
            return several ? channel->multiplyoccupied() : channel->occupied();
        });
    }, 60000);
}

} // namespace

int main(int argc, char **argv)
{
    BenchEnvironment environment;
    QGuiApplication app(argc, argv);

    WindowFixture fixture;
    QString error;
    SimulatedRig rig;
    if (!fixture.start(&error) || !RigLoader::parse(fullRig(), QStringLiteral("full rig"), &rig, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    fixture.rig().sim.setRig(rig);
    if (!fixture.connect() || !fixture.discover(0)) {
        std::fprintf(stderr, "the simulated rig was not found\n");
        return 1;
    }
    if (!occupiedThroughout(fixture.converter(), false)) {
        std::fprintf(stderr, "not every channel is occupied\n");
        return 1;
    }

    AddressPageDriver page(fixture);
    struct Case
    {
        const char *name;
        QSize size;
        int from;
        int to;
    } cases[] = {
        {"1050 x 600 window", QSize(1050, 600), 1, 170},
        {"whole map in view", QSize(1050, 1520), 1, 500},
    };
    for (const Case &c : cases) {
        fixture.window()->resize(c.size);
        page.show();
        QTest::qWait(300);
        const Steps steps = measure(fixture, page, c.from, c.to);
        // A 60 Hz display draws a frame every 16.7 ms.
        reportRow(QStringLiteral("ADDRESS drag step with its frame, %1: median / worst")
                      .arg(QLatin1String(c.name)),
                  QStringLiteral("-"),
                  milliseconds(steps.median, 1) + QStringLiteral(" / ") + milliseconds(steps.worst, 1),
                  QStringLiteral("< 16.7 ms"), steps.median < 16.7);
    }

    // A change the user makes should show within a tenth of a second.
    const Steps preview = measurePreview(fixture);
    reportRow(QStringLiteral("auto-patch preview, full map: change to frame, median / worst"),
              QStringLiteral("-"),
              milliseconds(preview.median, 1) + QStringLiteral(" / ") + milliseconds(preview.worst, 1),
              QStringLiteral("< 100 ms"), preview.median > 0 && preview.median < 100);

    fixture.rig().sim.setRig(overlappedRig(100, 8));
    if (!fixture.discover(0) || !occupiedThroughout(fixture.converter(), true)) {
        std::fprintf(stderr, "overlapped rig: not every channel has several occupants\n");
        return 1;
    }
    fixture.window()->resize(QSize(1050, 600));
    page.show();
    QTest::qWait(300);
    // "Before" is the last stop's figure (bench/README.md): the map before its latest step, by
    // this method on the same machine, the median of three runs of each figure; a page's
    // documents cannot be switched within one build.
    const Steps scrolled = scroll(fixture, page);
    reportRow(QStringLiteral("ADDRESS scroll step, every channel overlapped: median / p95 / worst"),
              QStringLiteral("11.6 / 12.9 / 27.6 ms"), stepsText(scrolled),
              QStringLiteral("p95 <= 10 ms"), scrolled.p95 <= 10);
    page.grid()->setProperty("contentY", 0);
    QTest::qWait(300);
    const Steps dragged = measure(fixture, page, 1, 170);
    reportRow(QStringLiteral("ADDRESS drag step, every channel overlapped: median / p95 / worst"),
              QStringLiteral("6.0 / 7.4 / 18.8 ms"), stepsText(dragged),
              QStringLiteral("p95 <= 10 ms"), dragged.p95 <= 10);
    return 0;
}
