/*
 * Judges the identity that the check gathered from the link's signals, and sends nothing itself.
 * The recorded transfers only add detail to the report.
 */
#include "check/identitystep.h"

#include "check/interfacecheck.h"
#include "link/zt460.h"

namespace {
const quint8 getDescriptor = 6;

// A transfer that was not recorded reads as 0, the same as one that returned no bytes.
int resultOf(const LinkObserver::ControlTransfer *transfer)
{
    return transfer ? transfer->result : 0;
}
} // namespace

void IdentityStep::start(InterfaceCheck &check)
{
    const InterfaceCheck::Identity &identity = check.identity();
    CheckOutcome outcome;
    outcome.expected = tr("A serial number other than 0, a device name and a firmware text.");
    // The three texts go in with one call, so a "%1" inside a device name is not replaced in turn.
    outcome.got = tr("Serial number %1, name \"%2\", firmware \"%3\".")
                      .arg(identity.serial, identity.name, identity.firmware);
    const bool complete = !identity.serial.isEmpty() && identity.serial != QLatin1String("0")
        && !identity.name.isEmpty() && !identity.firmware.isEmpty();
    outcome.state = complete ? CheckOutcome::Passed : CheckOutcome::Failed;
    const CheckRecorder &recorder = check.recorder();
    // The search starts at 0 because the identity was read before this step began.
    outcome.details << QStringLiteral("GET_DESCRIPTOR (serial string): %1; "
                                      "READ_FROM_ADDRESS (identity block): %2 of 64 bytes")
                           .arg(resultOf(recorder.lastTransfer(0, getDescriptor)))
                           .arg(resultOf(recorder.lastTransfer(0, Zt460::READ_FROM_ADDRESS)));
    check.finishStep(outcome);
}
