/*
 * Relays control transfers to the target port and keeps a copy of each with its result. The list
 * is guarded by a mutex, so it can be read while another thread is transferring.
 */
#include "support/ioctlrecordingport.h"

#include "support/unsharedcopy.h"

IoctlRecordingPort::IoctlRecordingPort(UsbPort *target)
    : RelayPort(target)
{
}

QVector<IoctlLog::Transfer> IoctlRecordingPort::transfers() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return unsharedCopy(m_transfers);
}

int IoctlRecordingPort::controlTransfer(UsbDeviceHandle *handle, quint8 requestType,
                                        quint8 request, quint16 value, quint16 index,
                                        unsigned char *data, quint16 length,
                                        unsigned int timeoutMs)
{
    IoctlLog::Transfer transfer;
    transfer.setup = IoctlLog::Transfer::setupPacket(requestType, request, value, index, length);
    // Outgoing data is known before the call; incoming data exists only after it, and only as many
    // bytes as the result counts.
    if (!(requestType & 0x80) && data)
        transfer.dataOut = QByteArray(reinterpret_cast<const char *>(data), length);
    const int result = target()->controlTransfer(handle, requestType, request, value, index, data,
                                                 length, timeoutMs);
    transfer.result = result;
    if ((requestType & 0x80) && result > 0)
        transfer.dataIn = QByteArray(reinterpret_cast<const char *>(data), result);
    // Locked only for the append, so a slow transfer does not block readers; entries stand in
    // order of completion.
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_transfers << transfer;
    return result;
}
