#ifndef RDMLOGRECORDER_H
#define RDMLOGRECORDER_H

#include "controller/rdmlogentry.h"
#include "link/linkobserver.h"

#include <QObject>

#include <mutex>

// The log's ear on the link. On the link's thread it pairs each transaction's start with its end
// and counts the DMX frames that went out; the GUI thread gets what has gathered in one batch
// per turn of its event loop, however many transactions the link ran meanwhile.
class RdmLogRecorder : public QObject, public LinkObserver
{
    Q_OBJECT

public:
    explicit RdmLogRecorder(QObject *parent = nullptr);

    void transactionStarted(const Transaction &transaction) override;
    void transactionFinished(const Finished &finished) override;
    void controlTransferDone(const ControlTransfer &transfer) override;

signals:
    // In the recorder's own thread: the transactions finished since the last batch, oldest
    // first, and the DMX frames sent meanwhile.
    void recorded(RdmLogBatch entries, int dmxFrames);

private:
    void postDelivery();
    void deliver();

    // Link thread only.
    Transaction m_current;

    std::mutex m_mutex;
    RdmLogBatch m_pending;
    int m_pendingFrames = 0;
    bool m_deliveryPosted = false;
};

#endif // RDMLOGRECORDER_H
