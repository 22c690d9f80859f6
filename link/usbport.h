#ifndef USBPORT_H
#define USBPORT_H

#include <QStringList>
#include <QtGlobal>

// An open USB device, as the port that opened it knows it.
struct UsbDeviceHandle;

struct UsbDeviceIds
{
    quint16 vendorId = 0;
    quint16 productId = 0;
};

// What the link and the arrival watcher need of a USB bus, and nothing more. LibusbPort is the
// real bus; the simulated interface and the tests' scripted ports stand in for it. Results follow
// libusb's conventions: counts, or negative libusb error codes.
//
// Enumeration may be called from the GUI thread while the link thread runs transfers, so every
// implementation must allow that.
class UsbPort
{
public:
    virtual ~UsbPort();

    // Takes a fresh list of the devices on the bus; returns its length, or a negative error.
    virtual int refreshDeviceList() = 0;
    // Reads the device descriptor of entry `index` of the last list; false if that fails.
    virtual bool deviceIds(int index, UsbDeviceIds *ids) = 0;

    // Opens the first device with these IDs; null when there is none or it cannot be opened.
    virtual UsbDeviceHandle *open(quint16 vendorId, quint16 productId) = 0;
    virtual int setConfiguration(UsbDeviceHandle *handle, int configuration) = 0;
    virtual int claimInterface(UsbDeviceHandle *handle, int interfaceNumber) = 0;
    virtual void close(UsbDeviceHandle *handle) = 0;
    // One synchronous control transfer on endpoint 0; returns the bytes transferred or an error.
    virtual int controlTransfer(UsbDeviceHandle *handle, quint8 requestType, quint8 request,
                                quint16 value, quint16 index, unsigned char *data,
                                quint16 length, unsigned int timeoutMs) = 0;

    // The descriptors of the first device with these IDs, one line of text each (device,
    // configuration, interfaces, endpoints), for reports; empty when the port cannot tell.
    virtual QStringList describeDevice(quint16 vendorId, quint16 productId);
};

#endif // USBPORT_H
