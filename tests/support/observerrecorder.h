#ifndef OBSERVERRECORDER_H
#define OBSERVERRECORDER_H

#include "link/linkobserver.h"

#include <QStringList>
#include <QVector>

#include <mutex>

// A link observer that writes down what it is told, as short texts in call order:
//   "GET <uid>/<sub> <cc, 2 hex> <pid, 4 hex> <data hex>", "SET ...", "discovery <request>",
//   "poll <result> <status> <length>", and for the end of a transaction
//   "data <hex> polls <n>", "acknowledged polls <n>", "no answer polls <n> status <s>",
//   "not connected", "send failed", "handed".
// Control transfers and the whole records are kept apart, for the checks that need them. Safe
// to read from another thread than the link's.
class ObserverRecorder : public LinkObserver
{
public:
    void transactionStarted(const Transaction &transaction) override;
    void pollAnswered(const Poll &poll) override;
    void transactionFinished(const Finished &finished) override;
    void controlTransferDone(const ControlTransfer &transfer) override;

    QStringList entries() const;
    QVector<Transaction> started() const;
    QVector<Finished> finished() const;
    QVector<ControlTransfer> transfers() const;
    // Whether a transaction has started and not finished yet.
    bool open() const;

private:
    mutable std::mutex m_mutex;
    QStringList m_entries;
    QVector<Transaction> m_started;
    QVector<Finished> m_finished;
    QVector<ControlTransfer> m_transfers;
};

#endif // OBSERVERRECORDER_H
