/*
 * Sends each responder a GET for a parameter it should not support and passes when each of them
 * ends without an answer. So the usual meaning is turned round here: data coming back is a
 * failure. The polls recorded for each request are also put into words by refusalPattern(), which
 * describes how a refusal shows but has no say in the result.
 */
#include "check/refusalstep.h"

#include "check/interfacecheck.h"
#include "link/zt460.h"

// Finds the first poll with a status other than 0 and counts how many later polls repeat it. For
// the statuses 0, 0, 5, 5, 0 it reports poll 3, status 0x05, kept in 1 of the 2 polls after it.
QString RefusalStep::refusalPattern(const CheckRecorder::Exchange &exchange)
{
    const QVector<LinkObserver::Poll> &polls = exchange.polls;
    int first = 0;
    while (first < polls.size() && polls.at(first).status == 0)
        ++first;
    // Also covers an exchange without polls, and keeps the access below from running past the end.
    if (first == polls.size())
        return tr("no poll reported a status: the refusal looks like silence, %1 poll(s) "
                  "until the time-out")
            .arg(polls.size());
    const quint8 status = polls.at(first).status;
    int same = 0;
    for (int i = first + 1; i < polls.size(); ++i)
        same += polls.at(i).status == status ? 1 : 0;
    const int after = polls.size() - first - 1;
    return tr("refusal reported from poll %1 on as status 0x%2; it stayed in %3 of the %4 "
              "poll(s) after it")
        .arg(first + 1)
        .arg(status, 2, 16, QLatin1Char('0'))
        .arg(same)
        .arg(after);
}

void RefusalStep::start(InterfaceCheck &check)
{
    CheckOutcome outcome;
    outcome.expected = tr("Every responder refuses a GET of PID 0x%1: no data until the "
                          "time-out.")
                           .arg(unsupportedPid, 4, 16, QLatin1Char('0'));
    // Without responders the loop would find no fault and the step would pass with nothing tested.
    if (check.skipWithoutResponders(outcome))
        return;
    const QByteArrayList uids = check.responders();
    QStringList answered;
    QStringList patterns;
    for (const QByteArray &uid : uids) {
        const int from = check.recorder().exchanges().size();
        check.link()->getParameter(uid, 0, unsupportedPid, QByteArray());
        const CheckRecorder::Exchange *get =
            check.recorder().find(from, LinkObserver::Kind::Get, unsupportedPid);
        const QString name = QString::fromLatin1(uid.toHex());
        // A request that left no exchange counts against the step too, listed as not connected.
        if (!get || get->finished.outcome != LinkObserver::Outcome::NoAnswer) {
            answered << QStringLiteral("%1 (%2)").arg(
                name, CheckRecorder::outcomeName(get ? get->finished.outcome
                                                     : LinkObserver::Outcome::NotConnected));
        }
        // Already listed above, and there are no polls to describe.
        if (!get)
            continue;
        const QString pattern = refusalPattern(*get);
        // Responders that behave alike share one entry in the result, while the details keep a
        // line for each.
        if (!patterns.contains(pattern))
            patterns << pattern;
        outcome.details << CheckRecorder::describe(*get) << CheckRecorder::describePolls(*get)
                        << name + QStringLiteral(": ") + pattern;
    }
    outcome.state = answered.isEmpty() ? CheckOutcome::Passed : CheckOutcome::Failed;
    outcome.got = answered.isEmpty()
        ? tr("Refused by all; %1.").arg(patterns.join(QStringLiteral("; ")))
        : tr("Not refused as expected: %1.").arg(answered.join(QStringLiteral(", ")));
    check.finishStep(outcome);
}
