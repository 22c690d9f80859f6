#ifndef CHECKRECORDER_H
#define CHECKRECORDER_H

#include "link/linkobserver.h"

#include <QString>
#include <QStringList>
#include <QVector>

// Keeps everything the link reports to its observer while the interface check runs: each
// transaction with its polls and outcome, and every control transfer. What it sees it also
// hands on to the observer that was set before it, so that nobody else misses the check's
// traffic. Called on the link's thread only, as are its readers (the check's steps).
class CheckRecorder : public LinkObserver
{
public:
    struct Exchange
    {
        Transaction transaction;
        QVector<Poll> polls;
        Finished finished;
        bool done = false;
    };

    void setNext(LinkObserver *next) { m_next = next; }
    LinkObserver *next() const { return m_next; }

    const QVector<Exchange> &exchanges() const { return m_exchanges; }
    const QVector<ControlTransfer> &transfers() const { return m_transfers; }

    // The first transaction from `from` on for this PID (0 and Kind::Discovery for a
    // discovery); null when there is none.
    const Exchange *find(int from, Kind kind, quint16 pid) const;
    // The last transfer from `from` on with this request code; null when there is none.
    const ControlTransfer *lastTransfer(int from, quint8 request) const;
    int attempts(int from, quint8 request) const;

    // One line for a transaction (what, when the first poll came, polls, time, outcome) and
    // one for its poll headers.
    static QString describe(const Exchange &exchange);
    static QString describePolls(const Exchange &exchange);
    static QString outcomeName(Outcome outcome);
    // A summary of the transfers by request and length, each with its modelled cost.
    QStringList transferTimings() const;
    // A summary of the transactions by kind and PID: when the first poll came, how many polls
    // and how long each took, and how many got nothing back.
    QStringList transactionTimings() const;

    void transactionStarted(const Transaction &transaction) override;
    void pollAnswered(const Poll &poll) override;
    void transactionFinished(const Finished &finished) override;
    void controlTransferDone(const ControlTransfer &transfer) override;

private:
    LinkObserver *m_next = nullptr;
    QVector<Exchange> m_exchanges;
    QVector<ControlTransfer> m_transfers;
};

#endif // CHECKRECORDER_H
