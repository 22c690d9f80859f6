#ifndef LIBUSBPORT_H
#define LIBUSBPORT_H

#include "link/usbport.h"

#include <mutex>

struct libusb_device;

// The real bus: a thin wrapper over libusb's default context, which it initialises on
// construction and releases on destruction.
class LibusbPort : public UsbPort
{
public:
    LibusbPort();
    ~LibusbPort() override;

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

    // The version of the libusb the program runs with, as "1.0.26.11724".
    static QString libusbVersion();

private:
    void freeList();

    std::mutex m_listMutex; // the device list is refreshed from the GUI thread only, guarded anyway
    libusb_device **m_list = nullptr;
    int m_listLength = 0;
};

#endif // LIBUSBPORT_H
