/*
 * Announces an arrival to the link and then waits for either the connection or a timer, whichever
 * comes first. Both paths lead to end(), which accepts one call for each attempt and reports how
 * the first control transfer after the announcement went. start() returns at once, so the step
 * needs a running event loop to finish.
 */
#include "check/openstep.h"

#include "check/interfacecheck.h"
#include "link/linkclock.h"
#include "link/zt460.h"

namespace {
// The link opens the interface 2 s after its arrival; the rest is margin for a slow bus.
const int openWaitMs = 5000;
} // namespace

void OpenStep::start(InterfaceCheck &check)
{
    Zt460 *link = check.link();
    // Both callbacks carry this number. A timer left over from attempt 1 that fires during attempt
    // 2 is ignored, since 1 is not 2.
    const int attempt = ++m_attempt;
    m_waiting = true;
    // Marks where this attempt's transfers begin, as the recorder may already hold some.
    m_firstTransfer = check.recorder().transfers().size();
    // The link reads the identity right after it reports the connection; the step ends once
    // that slot has returned.
    m_connection = QObject::connect(link, &Zt460::connectedChanged, &check,
                                    [this, &check, attempt](bool connected) {
                                        // Only an opening ends the wait; a report of a closed
                                        // connection leaves the timer running.
                                        if (!connected)
                                            return;
                                        QMetaObject::invokeMethod(
                                            &check, [this, &check, attempt] {
                                                end(check, attempt, true);
                                            },
                                            Qt::QueuedConnection);
                                    });
    link->clock()->singleShot(openWaitMs, &check,
                              [this, &check, attempt] { end(check, attempt, false); });
    // Comes last, so that a connection reported during the emit already finds the slot and the
    // timer in place.
    emit link->deviceAttached(true);
}

void OpenStep::end(InterfaceCheck &check, int attempt, bool connected)
{
    // The timer is not cancelled after a connection, so its later call is dropped here.
    if (!m_waiting || attempt != m_attempt)
        return;
    m_waiting = false;
    // Later changes of the connection during the check must not reach this step.
    QObject::disconnect(m_connection);

    CheckOutcome outcome;
    outcome.expected = tr("The interface opens within %1 ms and answers its first control "
                          "transfer.")
                           .arg(openWaitMs);
    const QVector<LinkObserver::ControlTransfer> &transfers = check.recorder().transfers();
    // Only the last branch sets a state; the first two leave the one a new CheckOutcome starts
    // with.
    if (!connected) {
        outcome.got = tr("Not opened within %1 ms: no interface, or it cannot be opened "
                         "(permissions, another program).")
                          .arg(openWaitMs);
    } else if (transfers.size() <= m_firstTransfer) {
        outcome.got = tr("Opened, but no control transfer followed.");
    } else {
        // Zero or more bytes pass, and a negative result fails. The branch above has made sure
        // that this index exists.
        const int result = transfers.at(m_firstTransfer).result;
        outcome.got = tr("Opened; the first control transfer returned %1.").arg(result);
        outcome.state = result >= 0 ? CheckOutcome::Passed : CheckOutcome::Failed;
    }
    check.finishStep(outcome);
}
