/*
 * Records the link's reports in two lists, one of transactions and one of control transfers, and
 * turns them into text. A started transaction adds an exchange, and the polls and the finish that
 * follow are attached to the last one, so the link must report one transaction at a time. Each
 * report is stored first and then handed to the next observer, if one is set. The searches take a
 * starting index, so a caller can note a list's size before a request and then look only at what
 * came after it. The timing summaries group the whole record.
 */
#include "check/checkrecorder.h"

#include "link/usbtransfercost.h"
#include "link/zt460.h"

#include <QMap>
#include <QMetaEnum>

#include <algorithm>

namespace {

QString requestName(quint8 requestType, quint8 request)
{
    // Bits 5 and 6 of the request type are zero for a standard USB request, whose codes overlap
    // the vendor ones and so must not be looked up in the Zt460 enum.
    if ((requestType & 0x60) == 0)
        return request == 6 ? QStringLiteral("GET_DESCRIPTOR")
                            : QStringLiteral("standard %1").arg(request);
    // valueToKey() gives null for a code the enum does not have; the number is shown then.
    const char *name = QMetaEnum::fromType<Zt460::Zt460Request>().valueToKey(request);
    return name ? QString::fromLatin1(name) : QStringLiteral("request %1").arg(request);
}

// "GET PID 0x0060", or the request code of a discovery.
QString transactionName(const LinkObserver::Transaction &t)
{
    // Passing 0x40 marks the code as a vendor request, so that it is looked up by its enum name.
    if (t.kind == LinkObserver::Kind::Discovery)
        return requestName(0x40, t.request);
    return QStringLiteral("%1 PID 0x%2")
        .arg(t.kind == LinkObserver::Kind::Get ? QStringLiteral("GET") : QStringLiteral("SET"))
        .arg(t.pid, 4, 16, QLatin1Char('0'));
}

QString uidText(const QByteArray &uid)
{
    // The first two bytes are set apart from the other four: 7ff000010000 becomes "7ff0:00010000".
    const QByteArray hex = uid.toHex();
    return QString::fromLatin1(hex.left(4) + ':' + hex.mid(4));
}

} // namespace

// The result points into m_exchanges, so it must not be kept once another transaction starts:
// appending may move the list's contents.
const CheckRecorder::Exchange *CheckRecorder::find(int from, Kind kind, quint16 pid) const
{
    // A negative `from` starts at the beginning, and one at or past the end finds nothing.
    for (int i = std::max(0, from); i < m_exchanges.size(); ++i) {
        const Transaction &t = m_exchanges.at(i).transaction;
        if (t.kind == kind && t.pid == pid)
            return &m_exchanges.at(i);
    }
    return nullptr;
}

const LinkObserver::ControlTransfer *CheckRecorder::lastTransfer(int from, quint8 request) const
{
    // Goes backwards, so that of several tries with the same request the latest is returned, where
    // find() returns the earliest.
    for (int i = m_transfers.size() - 1; i >= std::max(0, from); --i) {
        if (m_transfers.at(i).request == request)
            return &m_transfers.at(i);
    }
    return nullptr;
}

int CheckRecorder::attempts(int from, quint8 request) const
{
    int count = 0;
    // Failed transfers count too, since only the request code is compared.
    for (int i = std::max(0, from); i < m_transfers.size(); ++i)
        count += m_transfers.at(i).request == request ? 1 : 0;
    return count;
}

QString CheckRecorder::outcomeName(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Data:
        return QStringLiteral("data");
    case Outcome::Acknowledged:
        return QStringLiteral("acknowledged");
    case Outcome::NoAnswer:
        return QStringLiteral("no answer");
    case Outcome::NotConnected:
        return QStringLiteral("not connected");
    case Outcome::SendFailed:
        return QStringLiteral("send failed");
    case Outcome::Handed:
        return QStringLiteral("handed");
    }
    // Reached only for a value outside the enum; a new outcome needs a case above or it is shown
    // as empty text.
    return QString();
}

QString CheckRecorder::describe(const Exchange &exchange)
{
    const Transaction &t = exchange.transaction;
    // A discovery is named without a UID; the other kinds are shown with the responder they went
    // to.
    const QString what = t.kind == Kind::Discovery
        ? transactionName(t)
        : transactionName(t) + QStringLiteral(" to ") + uidText(t.uid);
    // Measured from the transaction's start on the link's clock: a start at 1000 and a first poll
    // at 1012 give 12 ms.
    const QString firstPoll = exchange.polls.isEmpty()
        ? QStringLiteral("no poll")
        : QStringLiteral("first poll after %1 ms")
              .arg(exchange.polls.constFirst().linkMs - t.linkStartMs);
    return QStringLiteral("%1: %2, %3 poll(s), %4 ms, %5 (%6 bytes)")
        .arg(what, firstPoll)
        .arg(exchange.finished.polls)
        .arg(exchange.finished.durationMs)
        .arg(outcomeName(exchange.finished.outcome))
        .arg(exchange.finished.data.size());
}

QString CheckRecorder::describePolls(const Exchange &exchange)
{
    QStringList headers;
    for (const Poll &poll : exchange.polls) {
        // Times count from the transaction's start, not from the poll before.
        headers << QStringLiteral("+%1 ms: result %2 status 0x%3 length %4")
                       .arg(poll.linkMs - exchange.transaction.linkStartMs)
                       .arg(poll.result)
                       .arg(poll.status, 2, 16, QLatin1Char('0'))
                       .arg(poll.length);
    }
    return QStringLiteral("poll headers: ") + headers.join(QStringLiteral("; "));
}

QStringList CheckRecorder::transferTimings() const
{
    struct Sum
    {
        QString name;
        int length = 0;
        int count = 0;
        int failed = 0;
        qint64 totalMs = 0;
        qint64 maxMs = 0;
    };
    QMap<quint32, Sum> sums;
    for (const ControlTransfer &transfer : m_transfers) {
        // Type, request and length are packed into one number: type 0x40, request 0x11 and 25
        // bytes give 0x40110019. QMap sorts by it, so the lines come out by type, then request,
        // then length.
        const quint32 key = quint32(transfer.requestType) << 24 | quint32(transfer.request) << 16
            | transfer.length;
        Sum &sum = sums[key];
        sum.name = requestName(transfer.requestType, transfer.request);
        sum.length = transfer.length;
        ++sum.count;
        // A negative result is a failed transfer. Its time still goes into the mean and the
        // maximum.
        sum.failed += transfer.result < 0 ? 1 : 0;
        sum.totalMs += transfer.durationMs;
        sum.maxMs = std::max(sum.maxMs, transfer.durationMs);
    }
    QStringList lines;
    // An entry exists only because a transfer created it, so `count` is at least 1 and the mean
    // never divides by zero.
    for (const Sum &sum : qAsConst(sums)) {
        lines << QStringLiteral("%1, %2 bytes: %3 transfer(s), %4 failed, mean %5 ms, max %6 ms, "
                                "modelled %7 ms")
                     .arg(sum.name)
                     .arg(sum.length)
                     .arg(sum.count)
                     .arg(sum.failed)
                     .arg(double(sum.totalMs) / sum.count, 0, 'f', 2)
                     .arg(sum.maxMs)
                     .arg(UsbTransferCost::fullSpeedUs(sum.length) / 1000.0, 0, 'f', 2);
    }
    return lines;
}

QStringList CheckRecorder::transactionTimings() const
{
    struct Sum
    {
        QString name;
        int count = 0;
        int withoutData = 0;
        qint64 firstPollMin = -1;
        qint64 firstPollMax = 0;
        int pollsMax = 0;
        qint64 polls = 0;
        qint64 totalMs = 0;
        qint64 maxMs = 0;
    };
    QMap<quint32, Sum> sums;
    for (const Exchange &exchange : m_exchanges) {
        const Transaction &t = exchange.transaction;
        // The kind sits above the 16-bit PID, so a GET and a SET of the same PID get separate
        // lines.
        Sum &sum = sums[quint32(t.kind) << 16 | t.pid];
        sum.name = transactionName(t);
        ++sum.count;
        // Anything but data counts here, including an acknowledged transaction, so the figure is
        // not a count of failures.
        sum.withoutData += exchange.finished.outcome == Outcome::Data ? 0 : 1;
        // A transaction without polls leaves the first-poll range alone but still counts in the
        // means.
        if (!exchange.polls.isEmpty()) {
            const qint64 first = exchange.polls.constFirst().linkMs - t.linkStartMs;
            // -1 means no first poll seen yet, as 0 ms is a real value: first polls after 12 and 8
            // ms take the minimum from -1 to 12 to 8, and the maximum stays 12.
            sum.firstPollMin = sum.firstPollMin < 0 ? first : std::min(sum.firstPollMin, first);
            sum.firstPollMax = std::max(sum.firstPollMax, first);
        }
        sum.polls += exchange.finished.polls;
        sum.pollsMax = std::max(sum.pollsMax, exchange.finished.polls);
        sum.totalMs += exchange.finished.durationMs;
        sum.maxMs = std::max(sum.maxMs, exchange.finished.durationMs);
    }
    QStringList lines;
    for (const Sum &sum : qAsConst(sums)) {
        // When no transaction in the group was polled, the minimum is still -1 and is shown as 0,
        // giving "0-0".
        lines << QStringLiteral("%1: %2 transaction(s), %3 without data, first poll after %4-%5 "
                                "ms, polls mean %6 max %7, mean %8 ms, max %9 ms")
                     .arg(sum.name)
                     .arg(sum.count)
                     .arg(sum.withoutData)
                     .arg(std::max<qint64>(sum.firstPollMin, 0))
                     .arg(sum.firstPollMax)
                     .arg(double(sum.polls) / sum.count, 0, 'f', 1)
                     .arg(sum.pollsMax)
                     .arg(double(sum.totalMs) / sum.count, 0, 'f', 1)
                     .arg(sum.maxMs);
    }
    return lines;
}

void CheckRecorder::transactionStarted(const Transaction &transaction)
{
    Exchange exchange;
    exchange.transaction = transaction;
    // Appended before any poll can arrive, as pollAnswered() and transactionFinished() write to
    // the last entry.
    m_exchanges << exchange;
    if (m_next)
        m_next->transactionStarted(transaction);
}

void CheckRecorder::pollAnswered(const Poll &poll)
{
    // With no transaction recorded yet a poll has nothing to belong to; it is left out of the
    // record but still passed on.
    if (!m_exchanges.isEmpty())
        m_exchanges.last().polls << poll;
    if (m_next)
        m_next->pollAnswered(poll);
}

void CheckRecorder::transactionFinished(const Finished &finished)
{
    if (!m_exchanges.isEmpty()) {
        m_exchanges.last().finished = finished;
        // Tells a finished exchange from one still waiting, whose `finished` holds no result yet.
        m_exchanges.last().done = true;
    }
    if (m_next)
        m_next->transactionFinished(finished);
}

void CheckRecorder::controlTransferDone(const ControlTransfer &transfer)
{
    // Kept in order of arrival and apart from the exchanges, so transfers outside any transaction
    // are recorded as well.
    m_transfers << transfer;
    if (m_next)
        m_next->controlTransferDone(transfer);
}
