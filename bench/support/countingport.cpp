#include "support/countingport.h"

#include "link/linkclock.h"
#include "link/zt460.h"

#include <QtEndian>

#include <algorithm>

CountingPort::CountingPort(UsbPort *target, LinkClock *clock)
    : RelayPort(target)
    , clock(clock)
{
}

void CountingPort::reset()
{
    const std::lock_guard<std::mutex> lock(mutex);
    current = Counts();
    requestOpen = false;
    sentRequests.clear();
}

CountingPort::Counts CountingPort::counts() const
{
    const std::lock_guard<std::mutex> lock(mutex);
    Counts result = current;
    if (requestOpen && !requestAnswered)
        ++result.refused;
    return result;
}

int CountingPort::controlTransfer(UsbDeviceHandle *handle, quint8 requestType, quint8 request,
                                  quint16 value, quint16 index, unsigned char *data,
                                  quint16 length, unsigned int timeoutMs)
{
    const bool out = requestType == 0x40;
    if (out && request == Zt460::RDM_NONDISCOVERY_REQUEST) {
        const std::lock_guard<std::mutex> lock(mutex);
        if (requestOpen && !requestAnswered)
            ++current.refused;
        requestOpen = true;
        requestAnswered = false;
        ++current.requests;
        // The message without its transaction number and checksum.
        const int transactionAt = 15;
        QByteArray message(reinterpret_cast<const char *>(data), std::max(length - 2, 0));
        if (message.size() > transactionAt)
            message[transactionAt] = 0;
        if (sentRequests.contains(message))
            ++current.repeated;
        sentRequests.insert(message);
        if (current.firstRequestMs < 0)
            current.firstRequestMs = clock->elapsedMs();
    }
    const qint64 startMs = clock->elapsedMs();
    const int result = target()->controlTransfer(handle, requestType, request, value, index, data,
                                                 length, timeoutMs);
    const std::lock_guard<std::mutex> lock(mutex);
    ++current.transfers;
    if (out && request == Zt460::TRANSMIT_DMX) {
        ++current.frames;
        current.lastFrameStartMs = startMs;
        current.lastFrameDoneMs = clock->elapsedMs();
    }
    // A header with the ready status and a length: the request got its data.
    if (!out && request == Zt460::READ_RESPONSE && index == 0) {
        if (result == 3 && data[0] == 1 && qFromLittleEndian<quint16>(data + 1) > 0)
            requestAnswered = true;
        else
            ++current.unreadyPolls;
    }
    return result;
}
