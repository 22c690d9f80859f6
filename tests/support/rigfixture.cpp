#include "support/rigfixture.h"

#include "controller/kvconverter.h"
#include "link/zt460.h"
#include "rig/rigloader.h"

#include <QCoreApplication>
#include <QtTest>

RigFixture &RigFixture::instance()
{
    static RigFixture fixture;
    return fixture;
}

RigFixture::RigFixture()
    : sim(&clock)
    , faults(&sim)
    , port(&faults)
{
    QString error;
    if (!RigLoader::loadInto(QStringLiteral(":/sim/builtin.json"), &sim, &error))
        qFatal("built-in rig: %s", qPrintable(error));
    sim.plug();
    Zt460::setBackend(&port, &clock);
}

bool RigFixture::connect(KvConverter *converter)
{
    // The controller asks 100 ms after its construction; the link then arms its open timer.
    if (!QTest::qWaitFor([this] { return clock.pendingTimers() > 0; }, 5000))
        return false;
    clock.advanceMs(2000);
    return QTest::qWaitFor([converter] { return converter->connected(); }, 5000);
}

void RigFixture::passFrameTime()
{
    syncLink();
    clock.advanceMs(100);
    syncLink();
}

void RigFixture::syncLink()
{
    // What the GUI thread has queued for itself (a DMX frame, say) goes to the link first.
    QCoreApplication::processEvents();
    QMetaObject::invokeMethod(Zt460::instance(), [] {}, Qt::BlockingQueuedConnection);
    QCoreApplication::processEvents();
}
