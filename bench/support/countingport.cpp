/*
 * Sits between the link and a target port, forwarding each transfer and updating counters around
 * it. A request opens when it is sent and is marked answered by a later poll that finds data. If
 * the next request comes first, the open one is counted as refused. The counters are shared under
 * a mutex, so they can be read or reset from another thread while the link runs.
 */
#include "support/countingport.h"

#include "link/linkclock.h"
#include "link/zt460.h"

#include <QtEndian>

#include <algorithm>

CountingPort::CountingPort(UsbPort *target, LinkClock *clock)
    : RelayPort(target)
    , m_clock(clock)
{
}

void CountingPort::reset()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_current = Counts();
    m_requestOpen = false;
    m_sentRequests.clear();
}

CountingPort::Counts CountingPort::counts() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    Counts result = m_current;
    // A request still open is counted in the returned copy only, so that a later poll can still
    // mark it answered. Reading in the middle of a request therefore shows it as refused for the
    // moment.
    if (m_requestOpen && !m_requestAnswered)
        ++result.refused;
    return result;
}

int CountingPort::controlTransfer(UsbDeviceHandle *handle, quint8 requestType, quint8 request,
                                  quint16 value, quint16 index, unsigned char *data,
                                  quint16 length, unsigned int timeoutMs)
{
    // 0x40 is a vendor request from the host to the device.
    const bool out = requestType == 0x40;
    if (out && request == Zt460::RDM_NONDISCOVERY_REQUEST) {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (m_requestOpen && !m_requestAnswered)
            ++m_current.refused;
        m_requestOpen = true;
        m_requestAnswered = false;
        ++m_current.requests;
        // The message without its transaction number and checksum.
        const int transactionAt = 15;
        QByteArray message(reinterpret_cast<const char *>(data), std::max(length - 2, 0));
        if (message.size() > transactionAt)
            message[transactionAt] = 0;
        // With the transaction number zeroed and the last two bytes cut off, a message sent again
        // compares equal to its first sending.
        if (m_sentRequests.contains(message))
            ++m_current.repeated;
        m_sentRequests.insert(message);
        if (m_current.firstRequestMs < 0)
            m_current.firstRequestMs = m_clock->elapsedMs();
    }
    const qint64 startMs = m_clock->elapsedMs();
    // The mutex is not held during the transfer, so counts() and reset() need not wait for the
    // bus.
    const int result = target()->controlTransfer(handle, requestType, request, value, index, data,
                                                 length, timeoutMs);
    const std::lock_guard<std::mutex> lock(m_mutex);
    ++m_current.transfers;
    if (out && request == Zt460::TRANSMIT_DMX) {
        ++m_current.frames;
        m_current.lastFrameStartMs = startMs;
        m_current.lastFrameDoneMs = m_clock->elapsedMs();
    }
    // A header with the ready status and a length: the request got its data.
    if (!out && request == Zt460::READ_RESPONSE && index == 0) {
        // The header is a status byte and a little-endian length: 01 18 00 is ready with 24 bytes.
        // A short or failed read counts as an unready poll, and `data` is not looked at.
        if (result == 3 && data[0] == 1 && qFromLittleEndian<quint16>(data + 1) > 0)
            m_requestAnswered = true;
        else
            ++m_current.unreadyPolls;
    }
    return result;
}
