#include "support/countingport.h"

#include "link/linkclock.h"
#include "link/zt460.h"

#include <QtEndian>

CountingPort::CountingPort(UsbPort *target, LinkClock *clock)
    : RelayPort(target)
    , m_clock(clock)
{
}

void CountingPort::reset()
{
    QMutexLocker lock(&m_mutex);
    m_current = Counts();
    m_requestOpen = false;
}

CountingPort::Counts CountingPort::counts() const
{
    QMutexLocker lock(&m_mutex);
    Counts result = m_current;
    if (m_requestOpen && !m_requestAnswered)
        ++result.refused;
    return result;
}

int CountingPort::controlTransfer(UsbDeviceHandle *handle, quint8 requestType, quint8 request,
                                  quint16 value, quint16 index, unsigned char *data,
                                  quint16 length, unsigned int timeoutMs)
{
    const bool out = requestType == 0x40;
    if (out && request == Zt460::RDM_NONDISCOVERY_REQUEST) {
        QMutexLocker lock(&m_mutex);
        if (m_requestOpen && !m_requestAnswered)
            ++m_current.refused;
        m_requestOpen = true;
        m_requestAnswered = false;
        ++m_current.requests;
        if (m_current.firstRequestMs < 0)
            m_current.firstRequestMs = m_clock->elapsedMs();
    }
    const int result = target()->controlTransfer(handle, requestType, request, value, index, data,
                                                 length, timeoutMs);
    QMutexLocker lock(&m_mutex);
    ++m_current.transfers;
    if (out && request == Zt460::TRANSMIT_DMX) {
        ++m_current.frames;
        m_current.lastFrameDoneMs = m_clock->elapsedMs();
    }
    // A header with the ready status and a length: the request got its data.
    if (!out && request == Zt460::READ_RESPONSE && index == 0 && result == 3 && data[0] == 1
        && qFromLittleEndian<quint16>(data + 1) > 0)
        m_requestAnswered = true;
    return result;
}
