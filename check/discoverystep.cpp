/*
 * Runs an add discovery on the link and judges it by the outcome the recorder holds for it. The
 * reads that the link makes of the responders afterwards are only counted in the details and do
 * not change the result. The responders found reach the later steps through the check, not through
 * this step.
 */
#include "check/discoverystep.h"

#include "check/interfacecheck.h"
#include "link/zt460.h"
#include "rdm/rdmuid.h"

void DiscoveryStep::start(InterfaceCheck &check)
{
    const int from = check.recorder().exchanges().size();
    check.link()->searchRDMDevices(0);

    CheckOutcome outcome;
    outcome.expected = tr("A ready header (status 0x01) with the UIDs found, 6 bytes each.");
    const CheckRecorder::Exchange *discovery =
        check.recorder().find(from, LinkObserver::Kind::Discovery, 0);
    // A discovery that left no exchange is reported as not connected.
    const LinkObserver::Outcome result =
        discovery ? discovery->finished.outcome : LinkObserver::Outcome::NotConnected;
    // Both outcomes pass, so a discovery that ends properly but finds nobody is a pass with 0
    // responders.
    const bool answered =
        result == LinkObserver::Outcome::Data || result == LinkObserver::Outcome::Acknowledged;
    outcome.state = answered ? CheckOutcome::Passed : CheckOutcome::Failed;
    if (answered) {
        QStringList uids;
        for (const QByteArray &uid : RdmUid::fromDiscovery(discovery->finished.data))
            uids << RdmUid::toText(uid);
        outcome.got = tr("%1 responder(s) found").arg(uids.size())
            + (uids.isEmpty() ? QString() : QStringLiteral(": ") + uids.join(QStringLiteral(", ")));
    } else {
        outcome.got = tr("No outcome: %1.").arg(CheckRecorder::outcomeName(result));
    }
    if (discovery) {
        outcome.details << CheckRecorder::describe(*discovery)
                        << CheckRecorder::describePolls(*discovery);
    }
    int reads = 0;
    int unanswered = 0;
    const QVector<CheckRecorder::Exchange> &exchanges = check.recorder().exchanges();
    // The exchange at `from` is taken to be the discovery itself, so counting starts one after it.
    for (int i = from + 1; i < exchanges.size(); ++i) {
        ++reads;
        unanswered += exchanges.at(i).finished.outcome == LinkObserver::Outcome::Data ? 0 : 1;
    }
    outcome.details << QStringLiteral("reads of the responders found: %1 GET(s), %2 without data")
                           .arg(reads)
                           .arg(unanswered);
    check.finishStep(outcome);
}
