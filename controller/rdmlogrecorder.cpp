/*
 * Gathers finished transactions and frame counts under a mutex and passes them on through a queued
 * call to deliver(). The first item after a delivery posts that call, and later ones join the same
 * batch.
 */
#include "controller/rdmlogrecorder.h"

#include "link/zt460.h"

#include <QMetaObject>

RdmLogRecorder::RdmLogRecorder(QObject *parent)
    : QObject(parent)
{
}

void RdmLogRecorder::transactionStarted(const Transaction &transaction)
{
    m_current = transaction;
}

void RdmLogRecorder::transactionFinished(const Finished &finished)
{
    RdmLogEntry entry;
    // Leaves m_current unspecified until the next transactionStarted() assigns it.
    entry.request = std::move(m_current);
    entry.result = finished;
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_pending.append(std::move(entry));
    postDelivery();
}

void RdmLogRecorder::controlTransferDone(const ControlTransfer &transfer)
{
    if (transfer.request != Zt460::TRANSMIT_DMX || transfer.result <= 0)
        return;
    const std::lock_guard<std::mutex> lock(m_mutex);
    ++m_pendingFrames;
    postDelivery();
}

// Called with the mutex held.
void RdmLogRecorder::postDelivery()
{
    if (m_deliveryPosted)
        return;
    m_deliveryPosted = true;
    QMetaObject::invokeMethod(this, &RdmLogRecorder::deliver, Qt::QueuedConnection);
}

void RdmLogRecorder::deliver()
{
    RdmLogBatch entries;
    int frames = 0;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        entries.swap(m_pending);
        std::swap(frames, m_pendingFrames);
        // Cleared under the same lock as the swap, so an item arriving afterwards posts a new
        // delivery instead of being stranded.
        m_deliveryPosted = false;
    }
    emit recorded(std::move(entries), frames);
}
