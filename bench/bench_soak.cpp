// A technician's day on the virtual clock: the real window on the real controller and the
// simulated interface, simulated hours run as fast as the program can work. Every 10 minutes
// a discovery with data, every minute a level change with the output on and a refresh of the
// spot's sensors, every hour a tour of the pages (ADDRESS, DMX OUT, RDM with the device form's
// sections, output off and on) and an add discovery with a device unplugged and plugged back.
// Every DMX payload on the line is compared with the levels, every discovery with the line's
// responders. Every 10 minutes the resident set, the heap in use and the live QObjects are
// sampled once the QML engine has collected its garbage; the rows give their growth per
// simulated day (the slope of a straight line through the hourly means of the samples) from
// the end of the first hour, or from the first hour that starts with the RDM log's ring full
// when that is later: until then the log takes in entries by design, up to its bound.
//   bench_soak builtin [HOURS]     the built-in rig (24 hours unless HOURS)
//   bench_soak generated [HOURS]   100 responders with 8 sub-devices each
// Ends with an error when a check went wrong, so that a short run is a test.
#include "controller/dmxchannel.h"
#include "controller/kvconverter.h"
#include "controller/rdmlogmodel.h"
#include "model/rdmdevice.h"
#include "model/rdmrootdevice.h"
#include "support/benchenvironment.h"
#include "support/benchreport.h"
#include "support/benchrigs.h"
#include "support/rdmpagedriver.h"
#include "support/windowfixture.h"

#include <QFile>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <atomic>
#include <cstdio>
#include <cstring>

#include <malloc.h>
#include <unistd.h>

// Qt's hooks for tools that follow its objects (qhooks_p.h): slots 3 and 4 are called for
// every QObject made and destroyed.
extern quintptr Q_CORE_EXPORT qtHookData[];

namespace {

std::atomic<long> liveObjects{0};

void objectAdded(QObject *) { ++liveObjects; }
void objectRemoved(QObject *) { --liveObjects; }

void countObjects()
{
    qtHookData[3] = reinterpret_cast<quintptr>(&objectAdded);
    qtHookData[4] = reinterpret_cast<quintptr>(&objectRemoved);
}

double residentMb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.value(1).toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// What the program has allocated and not freed, blocks the allocator mapped on their own
// included (large ones, the RDM log's ring).
double heapMb()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

struct Sample
{
    double rssMb = 0;
    double heapMb = 0;
    long objects = 0;
    bool logFull = false;
};

// A sample is taken every 10 simulated minutes, after the minute's work.
const int sampleMinutes = 10;
const int samplesPerHour = 60 / sampleMinutes;

// Growth per simulated day of one figure over the hours from `firstHour` on: the least-squares
// slope through the mean of each hour's samples. Every hour does the same work at the same
// minutes (the tour at half past, the add discoveries at a quarter to), so a line through single
// samples would weigh what that work leaves in the heap by where the first and last fall in the
// hour.
double growthPerDay(const QVector<Sample> &samples, int firstHour, double Sample::*figure)
{
    QVector<double> means;
    for (int start = firstHour * samplesPerHour; start + samplesPerHour <= samples.size();
         start += samplesPerHour) {
        double sum = 0;
        for (int index = start; index < start + samplesPerHour; ++index)
            sum += samples[index].*figure;
        means << sum / samplesPerHour;
    }
    const int count = means.size();
    if (count < 2)
        return 0;
    const double meanHour = (count - 1) / 2.0;
    double meanValue = 0;
    for (double mean : qAsConst(means))
        meanValue += mean;
    meanValue /= count;
    double covariance = 0;
    double variance = 0;
    for (int hour = 0; hour < count; ++hour) {
        covariance += (hour - meanHour) * (means[hour] - meanValue);
        variance += (hour - meanHour) * (hour - meanHour);
    }
    return covariance / variance * 24.0;
}

class Soak
{
public:
    Soak(WindowFixture &window) : m_window(window), m_page(window) {}

    int wrongPayloads = 0;
    int wrongDiscoveries = 0;
    int wrongTours = 0;
    int levelChanges = 0;
    int discoveries = 0;
    int tours = 0;

    void minute(int minute)
    {
        if (minute % 10 == 0)
            discovery(2);
        if (minute % 60 == 30)
            tour();
        if (minute % 60 == 45)
            unplugAndBack();
        levels(minute);
        sensors();
        // The fixture's port keeps a copy of every transfer for the tests that read them back;
        // a day of them would be the soak's own growth, not the program's.
        m_window.rig().port.clear();
        m_window.rig().clock.advanceMs(60 * 1000);
    }

private:
    KvConverter *converter() const { return m_window.converter(); }

    // True once the page has slid in: what is clicked on it before then is missed.
    bool showPage(int index)
    {
        m_window.item(QStringLiteral("tabBar"))->setProperty("currentIndex", index);
        QQuickItem *view = m_window.item(QStringLiteral("swipeView"));
        QQuickItem *page = nullptr;
        QMetaObject::invokeMethod(view, "itemAt", Q_RETURN_ARG(QQuickItem *, page),
                                  Q_ARG(int, index));
        // Within half a pixel: the view's last step may leave a fraction.
        const auto arrived = [&] {
            return qAbs(page->mapToScene(QPointF(0, 0)).x() - view->mapToScene(QPointF(0, 0)).x())
                   < 0.5;
        };
        return page && QTest::qWaitFor(arrived, 5000);
    }

    // The line's responders, all found, each once.
    bool listMatchesLine() const
    {
        QStringList shown;
        for (const QVariant &entry : converter()->rdmdevices())
            shown << entry.value<RdmRootDevice *>()->uid();
        QStringList line;
        for (const QByteArray &uid : m_window.rig().sim.responderUids())
            line << QString::fromLatin1(uid.toHex());
        shown.sort();
        line.sort();
        return shown == line;
    }

    void discovery(int level)
    {
        ++discoveries;
        if (!m_window.discover(level) || !listMatchesLine()) {
            ++wrongDiscoveries;
            std::fprintf(stderr, "discovery %d: the list does not match the line\n", discoveries);
        }
    }

    // Output on with the DMX OUT page, a new level for every channel, and the line carrying it.
    void levels(int minute)
    {
        showPage(2);
        const int value = (minute * 7) % 256;
        converter()->setAllChannelsValue(value);
        ++levelChanges;
        // The link holds a frame back until the line's frame time since the last one is up, and
        // virtual time moves only when told (a frame of the output's restart after a tour may
        // have just gone out).
        m_window.rig().passFrameTime();
        const QByteArray expected = QByteArray(2, '\0') + QByteArray(512, char(value));
        if (!QTest::qWaitFor(
                [&] { return m_window.rig().sim.lastDmxPayload() == expected; }, 5000)) {
            ++wrongPayloads;
            std::fprintf(stderr, "level change %d: the line does not carry %d\n", levelChanges,
                         value);
        }
    }

    void sensors()
    {
        auto *root = converter()->rdmdevices().value(0).value<RdmRootDevice *>();
        auto *unit = root ? root->subdevices().value(0).value<RdmDevice *>() : nullptr;
        if (!unit)
            return;
        for (int sensor = 0; sensor < unit->sensors().size(); ++sensor)
            unit->setRefreshsensor(sensor);
        m_window.waitIdle();
    }

    // Every step of it must take, or the soak would measure a different day each hour.
    void tour()
    {
        ++tours;
        QStringList missed;
        const auto step = [&missed](bool done, const QString &what) {
            if (!done)
                missed << what;
        };
        step(showPage(1), QStringLiteral("ADDRESS"));
        QTest::qWait(200);
        step(showPage(2), QStringLiteral("DMX OUT"));
        converter()->setSenddmx(false);
        QTest::qWait(50);
        converter()->setSenddmx(true);
        QTest::qWait(200);
        step(showPage(0), QStringLiteral("RDM"));
        step(m_page.selectRoot(0), QStringLiteral("the first device"));
        for (const char *section : {"dropDownParamiters", "dropDownSensors", "dropDownStatistics"})
            step(m_page.openSection(QString::fromLatin1(section)), QString::fromLatin1(section));
        QTest::qWait(200);
        if (!missed.isEmpty()) {
            ++wrongTours;
            std::fprintf(stderr, "tour %d: did not open %s\n", tours,
                         qPrintable(missed.join(", ")));
        }
    }

    // A responder stops answering for one add discovery, which must keep the list, and answers
    // again for the next.
    void unplugAndBack()
    {
        const QByteArray uid = m_window.rig().sim.responderUids().value(1);
        m_window.rig().sim.setResponderAnswering(uid, false);
        discovery(0);
        m_window.rig().sim.setResponderAnswering(uid, true);
        discovery(0);
    }

    WindowFixture &m_window;
    RdmPageDriver m_page;
};

// What is left once the window is idle: the controller's timers of the last minutes fired,
// the QML engine's garbage collected and what was deleted later deleted. Until the collector
// runs, the contexts of dropped delegates still count as objects and heap.
Sample sample(WindowFixture &window)
{
    QTest::qWait(500);
    qmlEngine(window.window())->collectGarbage();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    const RdmLogModel *log = window.converter()->rdmlog();
    return Sample{residentMb(), heapMb(), liveObjects.load(), log->held() == log->capacity()};
}

QString megabytes(double mb)
{
    return QStringLiteral("%1 MB").arg(mb, 0, 'f', 2);
}

} // namespace

int main(int argc, char *argv[])
{
    countObjects();
    const bool generated = argc > 1 && qstrcmp(argv[1], "generated") == 0;
    const int hours = argc > 2 ? std::max(1, atoi(argv[2])) : 24;
    BenchEnvironment environment;
    QGuiApplication app(argc, argv);

    WindowFixture window;
    QString error;
    if (!window.start(&error) || !window.connect()) {
        std::fprintf(stderr, "the window did not start: %s\n", qPrintable(error));
        return 1;
    }
    if (generated)
        window.rig().sim.setRig(generatedRig(100, 8));
    window.window()->resize(1600, 1000);

    Soak soak(window);
    QVector<Sample> samples;
    for (int minute = 0; minute < hours * 60; ++minute) {
        soak.minute(minute);
        if (minute % sampleMinutes == sampleMinutes - 1)
            samples << sample(window);
    }

    const QString rig = generated ? QStringLiteral("100 x 8 rig") : QStringLiteral("built-in rig");
    const QString day = QStringLiteral("soak %1 h, %2").arg(hours).arg(rig);
    // The figures of the last measurement before the controller fixed the allocator's
    // thresholds (then a line through every sample, from the sample that found the log full).
    const QString rssBefore = generated ? QStringLiteral("1.39 MB") : QStringLiteral("1.05 MB");
    const QString heapBefore = generated ? QStringLiteral("0.27 MB") : QStringLiteral("0.35 MB");
    // From the end of the first hour, or from the first hour that starts with the log full
    // when that is later.
    const int firstHour = 1;
    int from = firstHour;
    while (from < hours && !samples[from * samplesPerHour].logFull)
        ++from;
    const bool logFilled = from < hours;
    from = logFilled ? from : firstHour;
    const QString after = !logFilled ? QStringLiteral(" from hour 1 (log filling)")
                          : from == firstHour
                              ? QStringLiteral(" from hour 1")
                              : QStringLiteral(" from hour %1 (log full)").arg(from);
    const int endOfFirstHour = samplesPerHour - 1;
    const double rssGrowth = growthPerDay(samples, from, &Sample::rssMb);
    const double heapGrowth = growthPerDay(samples, from, &Sample::heapMb);
    reportRow(day + QStringLiteral(": RSS growth a day") + after, rssBefore, megabytes(rssGrowth),
              QStringLiteral("<= 1 MB"), rssGrowth <= 1.0);
    reportRow(day + QStringLiteral(": heap growth a day") + after, heapBefore,
              megabytes(heapGrowth), QStringLiteral("<= 1 MB"), heapGrowth <= 1.0);
    if (from > firstHour) {
        const int entries = window.converter()->rdmlog()->capacity();
        reportRow(day
                      + QStringLiteral(": heap the RDM log took to fill its %1 entries")
                            .arg(entries),
                  QStringLiteral("-"),
                  megabytes(samples[from * samplesPerHour].heapMb - samples[endOfFirstHour].heapMb));
    }
    // A frame in flight can hold an object more at one sample; what leaks is there at every one.
    const long first = samples[endOfFirstHour].objects;
    long end = samples.last().objects;
    for (int index = std::max(endOfFirstHour, int(samples.size()) - 3); index < samples.size();
         ++index)
        end = std::min(end, samples[index].objects);
    reportRow(day + QStringLiteral(": live QObjects at hour 1, at the end"), QStringLiteral("-"),
              QStringLiteral("%1, %2").arg(first).arg(end), QStringLiteral("flat"), end <= first);
    const bool right = soak.wrongPayloads == 0 && soak.wrongDiscoveries == 0
                       && soak.wrongTours == 0;
    reportRow(day + QStringLiteral(": payloads, discoveries, tours right"), QStringLiteral("-"),
              QStringLiteral("%1/%2, %3/%4, %5/%6")
                  .arg(soak.levelChanges - soak.wrongPayloads)
                  .arg(soak.levelChanges)
                  .arg(soak.discoveries - soak.wrongDiscoveries)
                  .arg(soak.discoveries)
                  .arg(soak.tours - soak.wrongTours)
                  .arg(soak.tours),
              QStringLiteral("all"), right);
    return right ? 0 : 1;
}
