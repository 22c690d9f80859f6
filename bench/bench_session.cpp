// The peak resident set of a whole session with the 100 x 8 rig, in a process of its own: the
// real main window on the simulated interface (offscreen, Qt Quick's software renderer), a
// discovery with data, the DMX OUT page entered, one device's every section opened on the RDM
// page, the device list scrolled end to end and back; then the ADDRESS page entered and its
// map scrolled end to end and back. Reports the session's peak and what ADDRESS added to it.
// Prints tab-separated rows for scripts/bench; run with QT_QPA_PLATFORM=xcb under Xvfb for the
// same session in an X11 window.
#include "support/addresspagedriver.h"
#include "support/benchenvironment.h"
#include "support/benchreport.h"
#include "support/benchrigs.h"
#include "support/framesteps.h"
#include "support/rdmpagedriver.h"
#include "support/windowfixture.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <cstdio>

int main(int argc, char **argv)
{
    // Also run in an X11 window (Xvfb), with the platform set outside.
    BenchEnvironment environment(true);
    QGuiApplication app(argc, argv);

    WindowFixture fixture;
    QString error;
    if (!fixture.start(&error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    fixture.rig().sim.setRig(generatedRig(100, 8));
    if (!fixture.connect() || !fixture.discover(2)) {
        std::fprintf(stderr, "the simulated rig was not read\n");
        return 1;
    }
    QQuickItem *tabBar = fixture.item(QStringLiteral("tabBar"));
    tabBar->setProperty("currentIndex", 2);
    QTest::qWait(1000);

    RdmPageDriver rdm(fixture);
    tabBar->setProperty("currentIndex", 0);
    QTest::qWait(500);
    if (!rdm.selectRoot(0)) {
        std::fprintf(stderr, "the first device did not open\n");
        return 1;
    }
    for (const char *section : {"dropDownStatistics", "dropDownSensors", "dropDownParamiters"}) {
        if (!rdm.openSection(QLatin1String(section)))
            std::fprintf(stderr, "section %s did not open\n", section);
    }
    scrollEndToEnd(fixture.window(), fixture.item(QStringLiteral("lVDevices")), 40);
    QTest::qWait(500);
    const double beforeAddressMb = peakRssMb();

    AddressPageDriver address(fixture);
    address.show();
    QTest::qWait(500);
    scrollEndToEnd(fixture.window(), address.grid(), 50);
    QTest::qWait(500);
    const double sessionMb = peakRssMb();

    // "Before" is the last stop's figure (bench/README.md): the steps since are not switches.
    reportRow(QStringLiteral("peak RSS, whole session, 100 x 8 rig"), QStringLiteral("81.9 MB"),
              QStringLiteral("%1 MB").arg(sessionMb, 0, 'f', 1), QStringLiteral("<= 68 MB"),
              sessionMb <= 68);
    const double addressMb = sessionMb - beforeAddressMb;
    // "Before" is the last stop's figure (bench/README.md): the map before its latest step, in
    // this session on the same machine; a page's documents cannot be switched within one build.
    reportRow(QStringLiteral("peak RSS, whole session: added by entering and scrolling ADDRESS"),
              QStringLiteral("10.3 MB"), QStringLiteral("%1 MB").arg(addressMb, 0, 'f', 1),
              QStringLiteral("<= 8 MB"), addressMb <= 8);
    return 0;
}
