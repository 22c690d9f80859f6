#include "support/countingport.h"

#include "link/linkclock.h"
#include "link/zt460.h"

#include <QtEndian>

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
        if (current.firstRequestMs < 0)
            current.firstRequestMs = clock->elapsedMs();
    }
    const int result = target()->controlTransfer(handle, requestType, request, value, index, data,
                                                 length, timeoutMs);
    const std::lock_guard<std::mutex> lock(mutex);
    ++current.transfers;
    if (out && request == Zt460::TRANSMIT_DMX) {
        ++current.frames;
        current.lastFrameDoneMs = clock->elapsedMs();
    }
    // A header with the ready status and a length: the request got its data.
    if (!out && request == Zt460::READ_RESPONSE && index == 0 && result == 3 && data[0] == 1
        && qFromLittleEndian<quint16>(data + 1) > 0)
        requestAnswered = true;
    return result;
}
