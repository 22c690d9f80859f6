#include "support/recordingport.h"

#include "link/zt460.h"

RecordingPort::RecordingPort(UsbPort *target)
    : target(target)
{
}

QVector<ScriptedPort::RdmRequest> RecordingPort::rdmRequests() const
{
    QMutexLocker lock(&mutex);
    return requests;
}

QVector<quint8> RecordingPort::vendorRequests() const
{
    QMutexLocker lock(&mutex);
    return vendor;
}

void RecordingPort::clear()
{
    QMutexLocker lock(&mutex);
    requests.clear();
    vendor.clear();
}

int RecordingPort::refreshDeviceList()
{
    return target->refreshDeviceList();
}

bool RecordingPort::deviceIds(int index, UsbDeviceIds *ids)
{
    return target->deviceIds(index, ids);
}

UsbDeviceHandle *RecordingPort::open(quint16 vendorId, quint16 productId)
{
    return target->open(vendorId, productId);
}

int RecordingPort::setConfiguration(UsbDeviceHandle *handle, int configuration)
{
    return target->setConfiguration(handle, configuration);
}

int RecordingPort::claimInterface(UsbDeviceHandle *handle, int interfaceNumber)
{
    return target->claimInterface(handle, interfaceNumber);
}

void RecordingPort::close(UsbDeviceHandle *handle)
{
    target->close(handle);
}

int RecordingPort::controlTransfer(UsbDeviceHandle *handle, quint8 requestType, quint8 request,
                                   quint16 value, quint16 index, unsigned char *data,
                                   quint16 length, unsigned int timeoutMs)
{
    if (requestType == 0x40) {
        QMutexLocker lock(&mutex);
        vendor.append(request);
        if (request == Zt460::RDM_NONDISCOVERY_REQUEST && data)
            requests.append(ScriptedPort::decodeRdmRequest(
                QByteArray(reinterpret_cast<const char *>(data), length)));
    }
    return target->controlTransfer(handle, requestType, request, value, index, data, length,
                                   timeoutMs);
}
