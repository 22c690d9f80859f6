#ifndef RECORDINGPORT_H
#define RECORDINGPORT_H

#include "link/relayport.h"
#include "support/scriptedport.h"

#include <QByteArray>

#include <QVector>

#include <mutex>

// Passes everything on to another port (the simulated interface, say) and keeps a copy of each
// host-to-device vendor transfer it carried, so end-to-end tests can say what the link sent,
// not only what the far side made of it.
class RecordingPort : public RelayPort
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
    UsbDeviceHandle *open(quint16 vendorId, quint16 productId) override;
    int controlTransfer(UsbDeviceHandle *handle, quint8 requestType, quint8 request,
                        quint16 value, quint16 index, unsigned char *data, quint16 length,
                        unsigned int timeoutMs) override;

private:
    mutable std::mutex m_mutex;
    QVector<VendorWrite> m_writes;
    int m_opens = 0;
};

#endif // RECORDINGPORT_H
