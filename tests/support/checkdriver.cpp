/*
 * Starts a check through the event loop, collects its signals in a CheckDriver and returns that by
 * value. If the time runs out first, `finished` stays false and the steps gathered so far are
 * kept.
 */
#include "support/checkdriver.h"

#include "check/checkoutcome.h"
#include "check/interfacecheck.h"
#include "link/virtuallinkclock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>

CheckDriver CheckDriver::run(InterfaceCheck &check, VirtualLinkClock *clock, int timeoutMs)
{
    CheckDriver driver;
    const QMetaObject::Connection steps = QObject::connect(
        &check, &InterfaceCheck::stepFinished,
        [&driver](int, const QString &name, int state, const QString &, const QString &) {
            if (state == CheckOutcome::Passed)
                driver.passedSteps << name;
            else if (state == CheckOutcome::Failed)
                driver.failedSteps << name;
            else
                driver.skippedSteps << name;
        });
    const QMetaObject::Connection end = QObject::connect(
        &check, &InterfaceCheck::finished, [&driver](bool passed, const QString &report) {
            driver.finished = true;
            driver.passed = passed;
            driver.report = report;
        });
    // Queued, so the check starts inside the loop below, once both connections stand.
    QMetaObject::invokeMethod(&check, &InterfaceCheck::run, Qt::QueuedConnection);
    QElapsedTimer waited;
    waited.start();
    // The limit is real time even when a virtual clock is moved on by 100 ms a pass.
    while (!driver.finished && waited.elapsed() < timeoutMs) {
        if (clock) {
            QCoreApplication::processEvents();
            clock->advanceMs(100);
        } else {
            QTest::qWait(20);
        }
    }
    // The lambdas hold a reference to the local `driver`, so they must not outlive this call.
    QObject::disconnect(steps);
    QObject::disconnect(end);
    return driver;
}
