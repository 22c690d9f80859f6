/*
 * Supplies the interface's out-of-line destructor and its one optional call.
 */
#include "link/usbport.h"

UsbPort::~UsbPort() = default;

QStringList UsbPort::describeDevice(quint16, quint16)
{
    return QStringList();
}
