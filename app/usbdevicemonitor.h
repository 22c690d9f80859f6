#ifndef USBDEVICEMONITOR_H
#define USBDEVICEMONITOR_H

#include <QObject>

class QSocketNotifier;
struct udev;
struct udev_monitor;

// Tells, on the thread that created it, that the set of USB devices may have changed: it
// listens to udev's events for USB devices (Linux only). It waits on udev's socket through the
// event loop, so it costs nothing while the bus is quiet, and it never touches libusb, whose
// event handling stays with the link thread's transfers.
class UsbDeviceMonitor : public QObject
{
    Q_OBJECT

public:
    explicit UsbDeviceMonitor(QObject *parent = nullptr);
    ~UsbDeviceMonitor() override;

    // False when udev could not be reached; then nothing is ever reported.
    bool isActive() const;

signals:
    // Once for each batch of device events that were waiting.
    void devicesChanged();

private:
    void readEvents();

    udev *m_udev = nullptr;
    udev_monitor *m_monitor = nullptr;
    QSocketNotifier *m_notifier = nullptr;
};

#endif // USBDEVICEMONITOR_H
