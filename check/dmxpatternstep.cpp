/*
 * Sends four requests in a fixed order: start the output, a pattern frame, a frame of zeros, stop
 * the output. Each result is read from the recorder right after the link call and compared with
 * the byte count expected for that request. A refusal is collected and does not end the sequence,
 * because the last two requests have to go out in any case.
 */
#include "check/dmxpatternstep.h"

#include "check/interfacecheck.h"
#include "link/usbtransfercost.h"
#include "link/zt460.h"

#include <functional>

namespace {
const int slotCount = 512;
// A frame counts as taken only if its transfer returns exactly this, 2 + 512 = 514.
const int framePayload = 2 + slotCount;
} // namespace

void DmxPatternStep::start(InterfaceCheck &check)
{
    CheckOutcome outcome;
    outcome.expected = tr("START_DMX, the pattern and a frame of zeros (514 bytes each) and "
                          "FINISH_DMX taken; the line ends with output off.");
    // This test comes before the first request, so without permission nothing is put on the line.
    if (!check.driveLine()) {
        outcome.state = CheckOutcome::Skipped;
        outcome.got = tr("The line may be driven only when you allow it (in the window "
                         "a confirmation, on the command line --drive-line).");
        check.finishStep(outcome);
        return;
    }
    Zt460 *link = check.link();
    QList<quint8> pattern;
    for (int slot = 0; slot < slotCount; ++slot)
        pattern << quint8(slot % 256);
    const QList<quint8> dark = QList<quint8>::fromVector(QVector<quint8>(slotCount, 0));

    QStringList refused;
    // Each request goes out whatever the ones before it did, so the line always ends dark
    // and off.
    const auto send = [&](const QString &what, quint8 request, int expected,
                          const std::function<void()> &call) {
        // Only transfers from this index on belong to the request about to be sent.
        const int from = check.recorder().transfers().size();
        call();
        const LinkObserver::ControlTransfer *sent = check.recorder().lastTransfer(from, request);
        const int result = sent ? sent->result : 0;
        // A missing transfer has to be tested separately: its result is set to 0, which is also
        // what START_DMX and FINISH_DMX expect.
        if (!sent || result != expected)
            refused << what;
        // The modelled time is in microseconds and is divided by 1000 to stand beside the measured
        // milliseconds.
        outcome.details << QStringLiteral("%1: %2 attempt(s), result %3, %4 ms (modelled %5 ms)")
                               .arg(what)
                               .arg(check.recorder().attempts(from, request))
                               .arg(result)
                               .arg(sent ? sent->durationMs : 0)
                               .arg(UsbTransferCost::fullSpeedUs(expected) / 1000.0, 0, 'f', 2);
    };
    send(QStringLiteral("START_DMX"), Zt460::START_DMX, 0, [&] { link->startDMX(true); });
    send(tr("pattern"), Zt460::TRANSMIT_DMX, framePayload, [&] { link->sendDMXValues(pattern); });
    send(tr("zeros"), Zt460::TRANSMIT_DMX, framePayload, [&] { link->sendDMXValues(dark); });
    send(QStringLiteral("FINISH_DMX"), Zt460::FINISH_DMX, 0, [&] { link->startDMX(false); });

    outcome.state = refused.isEmpty() ? CheckOutcome::Passed : CheckOutcome::Failed;
    outcome.got = refused.isEmpty()
        ? tr("All taken; output off.")
        : tr("Not taken: %1. Zeros and FINISH_DMX were sent anyway.")
              .arg(refused.join(QStringLiteral(", ")));
    check.finishStep(outcome);
}
