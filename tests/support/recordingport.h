#ifndef RECORDINGPORT_H
#define RECORDINGPORT_H

#include "link/usbport.h"
#include "support/scriptedport.h"

#include <QByteArray>

#include <QMutex>
#include <QVector>

// Passes everything on to another port (the simulated interface, say) and keeps a copy of each
// host-to-device vendor transfer it carried, so end-to-end tests can say what the link sent,
// not only what the far side made of it.
class RecordingPort : public UsbPort
{
public:
    struct VendorWrite
    {
        quint8 request = 0;
        QByteArray data;
    };

    explicit RecordingPort(UsbPort *target);

    QVector<VendorWrite> vendorWrites() const;
    QVector<VendorWrite> vendorWrites(quint8 request) const;
    // The RDM_NONDISCOVERY_REQUEST messages among them, decoded.
    QVector<ScriptedPort::RdmRequest> rdmRequests() const;
    void clear();
    // Calls to open(), successful or not.
    int openCalls() const;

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
    QVector<VendorWrite> writes;
    int opens = 0;
};

#endif // RECORDINGPORT_H
