#ifndef RECORDINGPORT_H
#define RECORDINGPORT_H

#include "link/usbport.h"
#include "support/scriptedport.h"

#include <QMutex>
#include <QVector>

// Passes everything on to another port (the simulated interface, say) and keeps a decoded copy
// of each RDM request and the request code of each vendor command it carried, so end-to-end
// tests can say what the link asked for, not only what the far side ended up with.
class RecordingPort : public UsbPort
{
public:
    explicit RecordingPort(UsbPort *target);

    QVector<ScriptedPort::RdmRequest> rdmRequests() const;
    // bRequest codes of the host-to-device vendor transfers, in order.
    QVector<quint8> vendorRequests() const;
    void clear();

    int refreshDeviceList() override;
    bool deviceIds(int index, UsbDeviceIds *ids) override;
    UsbDeviceHandle *open(quint16 vendorId, quint16 productId) override;
    int setConfiguration(UsbDeviceHandle *handle, int configuration) override;
    int claimInterface(UsbDeviceHandle *handle, int interfaceNumber) override;
    void close(UsbDeviceHandle *handle) override;
    int controlTransfer(UsbDeviceHandle *handle, quint8 requestType, quint8 request,
                        quint16 value, quint16 index, unsigned char *data, quint16 length,
                        unsigned int timeoutMs) override;

private:
    UsbPort *const target;
    mutable QMutex mutex;
    QVector<ScriptedPort::RdmRequest> requests;
    QVector<quint8> vendor;
};

#endif // RECORDINGPORT_H
