#include "app/usbdevicemonitor.h"

#ifdef Q_OS_LINUX

#include <QSocketNotifier>

#include <libudev.h>

UsbDeviceMonitor::UsbDeviceMonitor(QObject *parent)
    : QObject(parent)
    , m_udev(udev_new())
{
    if (!m_udev)
        return;
    // The "udev" source, not the kernel's: its events come once udev has set the device up,
    // which is also when libusb's own list of devices takes it in.
    m_monitor = udev_monitor_new_from_netlink(m_udev, "udev");
    if (!m_monitor)
        return;
    if (udev_monitor_filter_add_match_subsystem_devtype(m_monitor, "usb", "usb_device") < 0
        || udev_monitor_enable_receiving(m_monitor) < 0) {
        udev_monitor_unref(m_monitor);
        m_monitor = nullptr;
        return;
    }
    m_notifier = new QSocketNotifier(udev_monitor_get_fd(m_monitor), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &UsbDeviceMonitor::readEvents);
}

UsbDeviceMonitor::~UsbDeviceMonitor()
{
    delete m_notifier;
    if (m_monitor)
        udev_monitor_unref(m_monitor);
    if (m_udev)
        udev_unref(m_udev);
}

bool UsbDeviceMonitor::isActive() const
{
    return m_notifier != nullptr;
}

void UsbDeviceMonitor::readEvents()
{
    // The socket does not block: take every waiting event, then report once. Events lost to a
    // full socket buffer still wake the notifier, so the report does not depend on what was read.
    while (udev_device *device = udev_monitor_receive_device(m_monitor))
        udev_device_unref(device);
    emit devicesChanged();
}

#endif // Q_OS_LINUX
