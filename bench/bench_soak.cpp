// A technician's day on the virtual clock: the real window on the real controller and the
// simulated interface, simulated hours run as fast as the program can work. Every 10 minutes
// a discovery with data, every minute a level change with the output on and a refresh of the
// spot's sensors, every hour a tour of the pages (ADDRESS, DMX OUT, RDM with the device form's
// sections, output off and on) and an add discovery with a device unplugged and plugged back.
// Every DMX payload on the line is compared with the levels, every discovery with the line's
// responders. After each hour the resident set, the heap in use and the live QObjects are
// sampled; the rows give their growth from the end of the first hour, per simulated day.
//   bench_soak builtin [HOURS]     the built-in rig (24 hours unless HOURS)
//   bench_soak generated [HOURS]   100 responders with 8 sub-devices each
// Ends with an error when a check went wrong, so that a short run is a test.
#include "controller/dmxchannel.h"
#include "controller/kvconverter.h"
#include "model/rdmdevice.h"
#include "model/rdmrootdevice.h"
#include "support/benchreport.h"
#include "support/benchrigs.h"
#include "support/rdmpagedriver.h"
#include "support/windowfixture.h"

#include <QFile>
#include <QGuiApplication>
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

double heapMb()
{
    return double(mallinfo2().uordblks) / (1024.0 * 1024.0);
}

struct Sample
{
    double rssMb = 0;
    double heapMb = 0;
    long objects = 0;
};

class Soak
{
public:
    Soak(WindowFixture &window) : m_window(window), m_page(window) {}

    int wrongPayloads = 0;
    int wrongDiscoveries = 0;
    int levelChanges = 0;
    int discoveries = 0;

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
        m_window.rig().clock.advanceMs(60 * 1000);
    }

private:
    KvConverter *converter() const { return m_window.converter(); }

    void showPage(int index)
    {
        m_window.item(QStringLiteral("tabBar"))->setProperty("currentIndex", index);
        QTest::qWait(20);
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

    void tour()
    {
        showPage(1);
        QTest::qWait(200);
        showPage(2);
        converter()->setSenddmx(false);
        QTest::qWait(50);
        converter()->setSenddmx(true);
        QTest::qWait(200);
        showPage(0);
        m_page.selectRoot(0);
        for (const char *section : {"dropDownParamiters", "dropDownSensors", "dropDownStatistics"})
            m_page.openSection(QString::fromLatin1(section));
        QTest::qWait(200);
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
    for (int hour = 0; hour < hours; ++hour) {
        for (int minute = 0; minute < 60; ++minute)
            soak.minute(hour * 60 + minute);
        QTest::qWait(100);
        samples << Sample{residentMb(), heapMb(), liveObjects.load()};
    }

    const QString rig = generated ? QStringLiteral("100 x 8 rig") : QStringLiteral("built-in rig");
    const QString day = QStringLiteral("soak, %1 h on the %2").arg(hours).arg(rig);
    // Growth from the end of the first hour, scaled to a simulated day.
    const double scale = hours > 1 ? 24.0 / (hours - 1) : 0;
    const Sample first = samples.first();
    const Sample last = samples.last();
    const double rssGrowth = (last.rssMb - first.rssMb) * scale;
    reportRow(day + QStringLiteral(": RSS growth per day after the first hour"),
              QStringLiteral("-"), megabytes(rssGrowth), QStringLiteral("<= 1 MB"),
              rssGrowth <= 1.0);
    reportRow(day + QStringLiteral(": heap growth per day after the first hour"),
              QStringLiteral("-"), megabytes((last.heapMb - first.heapMb) * scale));
    reportRow(day + QStringLiteral(": live QObjects after the first hour, at the end"),
              QStringLiteral("-"),
              QStringLiteral("%1, %2").arg(first.objects).arg(last.objects),
              QStringLiteral("flat"), last.objects <= first.objects);
    const bool right = soak.wrongPayloads == 0 && soak.wrongDiscoveries == 0;
    reportRow(day + QStringLiteral(": payloads and discoveries checked"), QStringLiteral("-"),
              QStringLiteral("%1 of %2 and %3 of %4 right")
                  .arg(soak.levelChanges - soak.wrongPayloads)
                  .arg(soak.levelChanges)
                  .arg(soak.discoveries - soak.wrongDiscoveries)
                  .arg(soak.discoveries),
              QStringLiteral("all"), right);
    return right ? 0 : 1;
}
