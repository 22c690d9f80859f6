#ifndef RELAYPORT_H
#define RELAYPORT_H

#include "link/usbport.h"

// A port that passes every call on to another port. Ports that watch or change what crosses the
// bus (recording, counting, injecting faults) derive from it and override only what they touch.
class RelayPort : public UsbPort
{
public:
    explicit RelayPort(UsbPort *target);

    int refreshDeviceList() override;
    bool deviceIds(int index, UsbDeviceIds *ids) override;
    UsbDeviceHandle *open(quint16 vendorId, quint16 productId) override;
    int setConfiguration(UsbDeviceHandle *handle, int configuration) override;
    int claimInterface(UsbDeviceHandle *handle, int interfaceNumber) override;
    void close(UsbDeviceHandle *handle) override;
    int controlTransfer(UsbDeviceHandle *handle, quint8 requestType, quint8 request,
                        quint16 value, quint16 index, unsigned char *data, quint16 length,
                        unsigned int timeoutMs) override;
    QStringList describeDevice(quint16 vendorId, quint16 productId) override;

protected:
    UsbPort *target() const { return m_target; }

private:
    UsbPort *const m_target;
};

#endif // RELAYPORT_H
