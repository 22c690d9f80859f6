/*
 * Sends three sets of line timings to the interface and passes when each transfer returns the full
 * payload size. Each set goes out whether or not the one before was taken, and its result is read
 * from the recorder straight after the call. The sets come from a table whose order is also the
 * order of sending.
 */
#include "check/timingstep.h"

#include "check/interfacecheck.h"
#include "link/zt460.h"

namespace {
struct Timing
{
    // Only marked for translation in the table; tr() translates it where it is used.
    const char *label;
    uint breakUs;
    uint markAfterBreakUs;
    uint betweenSlotsUs;
    uint betweenPacketsUs;
};

// The defaults have to stay last, because the last set sent is the one that remains in force.
const Timing timings[] = {
    {QT_TRANSLATE_NOOP("TimingStep", "lower limits"), 92, 12, 0, 0},
    {QT_TRANSLATE_NOOP("TimingStep", "upper limits"), 1820, 1820, 100, 1820},
    {QT_TRANSLATE_NOOP("TimingStep", "defaults"), 176, 60, 0, 0},
};
const int payloadSize = 16;
} // namespace

void TimingStep::start(InterfaceCheck &check)
{
    CheckOutcome outcome;
    outcome.expected = tr("SET_DMX_TIMEOUTS taken (16 bytes) for the lower and upper limits of "
                          "the DMX OUT page and for the defaults.");
    QStringList refused;
    for (const Timing &timing : timings) {
        // Keeps the transfers of the earlier sets out of the search and the attempt count.
        const int from = check.recorder().transfers().size();
        check.link()->setDMXTimeouts(timing.breakUs, timing.markAfterBreakUs,
                                     timing.betweenSlotsUs, timing.betweenPacketsUs);
        const LinkObserver::ControlTransfer *sent =
            check.recorder().lastTransfer(from, Zt460::SET_DMX_TIMEOUTS);
        // A set with no recorded transfer gets 0, which differs from the payload size and so
        // counts as refused.
        const int result = sent ? sent->result : 0;
        // The last transfer decides, so a set that was taken only after a retry still passes.
        if (result != payloadSize)
            refused << tr(timing.label);
        outcome.details << QStringLiteral("%1: %2/%3/%4/%5 us, %6 attempt(s), result %7, %8 ms")
                               .arg(tr(timing.label))
                               .arg(timing.breakUs)
                               .arg(timing.markAfterBreakUs)
                               .arg(timing.betweenSlotsUs)
                               .arg(timing.betweenPacketsUs)
                               .arg(check.recorder().attempts(from, Zt460::SET_DMX_TIMEOUTS))
                               .arg(result)
                               .arg(sent ? sent->durationMs : 0);
    }
    outcome.state = refused.isEmpty() ? CheckOutcome::Passed : CheckOutcome::Failed;
    outcome.got = refused.isEmpty()
        ? tr("All three taken.")
        : tr("Not taken: %1.").arg(refused.join(QStringLiteral(", ")));
    check.finishStep(outcome);
}
