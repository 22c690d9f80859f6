#ifndef IOCTLRECORDINGPORT_H
#define IOCTLRECORDINGPORT_H

#include "link/relayport.h"
#include "support/ioctllog.h"

#include <mutex>
#include <QVector>

// Passes everything on and writes each control transfer down as an ioctl log would hold it,
// so that a session with the simulated interface becomes a recording like one made with
// umockdev-record on real hardware.
class IoctlRecordingPort : public RelayPort
{
public:
    explicit IoctlRecordingPort(UsbPort *target);

    QVector<IoctlLog::Transfer> transfers() const;
    int controlTransfer(UsbDeviceHandle *handle, quint8 requestType, quint8 request,
                        quint16 value, quint16 index, unsigned char *data, quint16 length,
                        unsigned int timeoutMs) override;

private:
    mutable std::mutex m_mutex;
    QVector<IoctlLog::Transfer> m_transfers;
};

#endif // IOCTLRECORDINGPORT_H
