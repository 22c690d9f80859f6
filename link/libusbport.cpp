#include "link/libusbport.h"

#include <libusb.h>

namespace {
libusb_device_handle *native(UsbDeviceHandle *handle)
{
    return reinterpret_cast<libusb_device_handle *>(handle);
}
} // namespace

LibusbPort::LibusbPort()
{
    libusb_init(nullptr);
}

LibusbPort::~LibusbPort()
{
    freeList();
    libusb_exit(nullptr);
}

void LibusbPort::freeList()
{
    if (list)
        libusb_free_device_list(list, 1);
    list = nullptr;
    m_listLength = 0;
}

int LibusbPort::refreshDeviceList()
{
    QMutexLocker lock(&listMutex);
    freeList();
    const ssize_t count = libusb_get_device_list(nullptr, &list);
    if (count < 0) {
        list = nullptr;
        return int(count);
    }
    m_listLength = int(count);
    return m_listLength;
}

bool LibusbPort::deviceIds(int index, UsbDeviceIds *ids)
{
    QMutexLocker lock(&listMutex);
    if (!list || index < 0 || index >= m_listLength)
        return false;
    libusb_device_descriptor descriptor;
    if (libusb_get_device_descriptor(list[index], &descriptor) != LIBUSB_SUCCESS)
        return false;
    ids->vendorId = descriptor.idVendor;
    ids->productId = descriptor.idProduct;
    return true;
}

UsbDeviceHandle *LibusbPort::open(quint16 vendorId, quint16 productId)
{
    return reinterpret_cast<UsbDeviceHandle *>(
        libusb_open_device_with_vid_pid(nullptr, vendorId, productId));
}

int LibusbPort::setConfiguration(UsbDeviceHandle *handle, int configuration)
{
    return libusb_set_configuration(native(handle), configuration);
}

int LibusbPort::claimInterface(UsbDeviceHandle *handle, int interfaceNumber)
{
    return libusb_claim_interface(native(handle), interfaceNumber);
}

void LibusbPort::close(UsbDeviceHandle *handle)
{
    libusb_close(native(handle));
}

int LibusbPort::controlTransfer(UsbDeviceHandle *handle, quint8 requestType, quint8 request,
                                quint16 value, quint16 index, unsigned char *data,
                                quint16 length, unsigned int timeoutMs)
{
    return libusb_control_transfer(native(handle), requestType, request, value, index, data,
                                   length, timeoutMs);
}
