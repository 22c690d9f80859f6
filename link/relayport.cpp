/*
 * Passes each call with its arguments unchanged to the port given at construction and hands the
 * result straight back. A handle is therefore the target's own, and the target, which is not owned
 * here, must outlive this object.
 */
#include "link/relayport.h"

RelayPort::RelayPort(UsbPort *target)
    : m_target(target)
{
}

int RelayPort::refreshDeviceList()
{
    return m_target->refreshDeviceList();
}

bool RelayPort::deviceIds(int index, UsbDeviceIds *ids)
{
    return m_target->deviceIds(index, ids);
}

UsbDeviceHandle *RelayPort::open(quint16 vendorId, quint16 productId)
{
    return m_target->open(vendorId, productId);
}

int RelayPort::setConfiguration(UsbDeviceHandle *handle, int configuration)
{
    return m_target->setConfiguration(handle, configuration);
}

int RelayPort::claimInterface(UsbDeviceHandle *handle, int interfaceNumber)
{
    return m_target->claimInterface(handle, interfaceNumber);
}

void RelayPort::close(UsbDeviceHandle *handle)
{
    m_target->close(handle);
}

int RelayPort::controlTransfer(UsbDeviceHandle *handle, quint8 requestType, quint8 request,
                               quint16 value, quint16 index, unsigned char *data,
                               quint16 length, unsigned int timeoutMs)
{
    return m_target->controlTransfer(handle, requestType, request, value, index, data, length,
                                     timeoutMs);
}

// Overridden although the base class has a default: without this, the base's empty list would hide
// what the target can tell.
QStringList RelayPort::describeDevice(quint16 vendorId, quint16 productId)
{
    return m_target->describeDevice(vendorId, productId);
}
