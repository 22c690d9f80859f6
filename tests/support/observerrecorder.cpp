/*
 * Writes down what a link reports about its transactions, both as texts and as whole records. The
 * callbacks append under one mutex, and the readers take the same mutex and return what
 * unsharedCopy() gives them. Starts and finishes go into the texts and into a list of their own,
 * while polls leave only a text.
 */
#include "support/observerrecorder.h"

#include "rdm/rdmuid.h"
#include "support/unsharedcopy.h"

void ObserverRecorder::transactionStarted(const Transaction &transaction)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    // Stored before the kinds part ways, so that open() counts discoveries as well.
    m_started << transaction;
    if (transaction.kind == Kind::Discovery) {
        m_entries << QStringLiteral("discovery %1").arg(transaction.request);
        return;
    }
    // trimmed() drops the blank that empty parameter data leaves at the end: command class 0x20
    // and PID 0x0060 for subdevice 0 then end in "/0 20 0060".
    m_entries << QStringLiteral("%1 %2/%3 %4 %5 %6")
                     .arg(transaction.kind == Kind::Get ? "GET" : "SET",
                          RdmUid::toText(transaction.uid))
                     .arg(transaction.subdevice)
                     .arg(transaction.commandClass, 2, 16, QLatin1Char('0'))
                     .arg(transaction.pid, 4, 16, QLatin1Char('0'))
                     .arg(QString::fromLatin1(transaction.parameterData.toHex()))
                     .trimmed();
}

void ObserverRecorder::pollAnswered(const Poll &poll)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_entries << QStringLiteral("poll %1 %2 %3").arg(poll.result).arg(poll.status).arg(poll.length);
}

void ObserverRecorder::transactionFinished(const Finished &finished)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    // Stored whatever the outcome, since a finish left out here would keep open() true from then
    // on.
    m_finished << finished;
    const QString polls = QStringLiteral("polls %1").arg(finished.polls);
    switch (finished.outcome) {
    case Outcome::Data:
        m_entries << QStringLiteral("data %1 %2").arg(QString::fromLatin1(finished.data.toHex()), polls);
        break;
    case Outcome::Acknowledged:
        m_entries << "acknowledged " + polls;
        break;
    case Outcome::NoAnswer:
        m_entries << QStringLiteral("no answer %1 status %2").arg(polls).arg(finished.lastStatus);
        break;
    case Outcome::NotConnected:
        m_entries << QStringLiteral("not connected");
        break;
    case Outcome::SendFailed:
        m_entries << QStringLiteral("send failed");
        break;
    case Outcome::Handed:
        m_entries << QStringLiteral("handed");
        break;
    }
}

void ObserverRecorder::controlTransferDone(const ControlTransfer &transfer)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    // No text is added, so control transfers do not disturb the sequence a test compares with
    // entries().
    m_transfers << transfer;
}

QStringList ObserverRecorder::entries() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    // A plain return would only raise the reference count of the implicitly shared list, and both
    // threads would still hold the same data after the lock is released.
    return unsharedCopy(m_entries);
}

QVector<LinkObserver::Transaction> ObserverRecorder::started() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return unsharedCopy(m_started);
}

QVector<LinkObserver::Finished> ObserverRecorder::finished() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return unsharedCopy(m_finished);
}

QVector<LinkObserver::ControlTransfer> ObserverRecorder::transfers() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return unsharedCopy(m_transfers);
}

bool ObserverRecorder::open() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    // Comparing counts is enough as long as each start is followed by exactly one finish.
    return m_started.size() != m_finished.size();
}
