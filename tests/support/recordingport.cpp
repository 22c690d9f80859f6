/*
 * Sits in front of another UsbPort and notes open() calls and vendor writes before passing them
 * on. Reading goes in steps: rdmRequests() decodes what the filtering vendorWrites() picks from
 * the copy made by the plain one. Only that last step locks, and std::mutex is not recursive, so
 * the two callers must not hold the lock themselves.
 */
#include "support/recordingport.h"

#include "link/zt460.h"
#include "support/unsharedcopy.h"

RecordingPort::RecordingPort(UsbPort *target)
    : RelayPort(target)
{
}

QVector<RecordingPort::VendorWrite> RecordingPort::vendorWrites() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return unsharedCopy(m_writes);
}

QVector<RecordingPort::VendorWrite> RecordingPort::vendorWrites(quint8 request) const
{
    QVector<VendorWrite> matching;
    for (const VendorWrite &w : vendorWrites()) {
        if (w.request == request)
            matching.append(w);
    }
    return matching;
}

QVector<ScriptedPort::RdmRequest> RecordingPort::rdmRequests() const
{
    QVector<ScriptedPort::RdmRequest> requests;
    for (const VendorWrite &w : vendorWrites(Zt460::RDM_NONDISCOVERY_REQUEST))
        requests.append(ScriptedPort::decodeRdmRequest(w.data));
    return requests;
}

void RecordingPort::clear()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    // Only the writes are forgotten; openCalls() goes on counting from construction.
    m_writes.clear();
}

int RecordingPort::openCalls() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_opens;
}

UsbDeviceHandle *RecordingPort::open(quint16 vendorId, quint16 productId)
{
    {
        // The inner block releases the lock before the target is called, so a slow open does not
        // hold up readers.
        const std::lock_guard<std::mutex> lock(m_mutex);
        ++m_opens;
    }
    return target()->open(vendorId, productId);
}

int RecordingPort::controlTransfer(UsbDeviceHandle *handle, quint8 requestType, quint8 request,
                                   quint16 value, quint16 index, unsigned char *data,
                                   quint16 length, unsigned int timeoutMs)
{
    // 0x40 is a vendor request from host to device, addressed to the device itself; other types
    // pass unrecorded. The bytes are copied before the transfer runs, so a failed one is listed
    // too.
    if (requestType == 0x40) {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_writes.append({request, data ? QByteArray(reinterpret_cast<const char *>(data), length)
                                     : QByteArray()});
    }
    return target()->controlTransfer(handle, requestType, request, value, index, data, length,
                                     timeoutMs);
}
