/*
 * Turns notices of USB changes into the link's deviceAttached signal. A Windows message, a udev
 * event or the simulator's bus change each lead to scanBus(), which lists the devices, looks for
 * the interface's IDs and hands the result to reportPresence(). The device count and the last
 * reported presence are kept between scans.
 */
#include "app/systemnativeeventfilter.h"

#include "app/usbdevicemonitor.h"
#include "link/usbport.h"
#include "link/zt460.h"
#include "sim/simulatedinterface.h"

#include <QByteArray>
#include <QCoreApplication>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {
const quint16 zt460VendorId = 0x16C0;
const quint16 zt460ProductId = 0x0786;
} // namespace

SystemNativeEventFilter::SystemNativeEventFilter() = default;

SystemNativeEventFilter::SystemNativeEventFilter(UsbPort *port)
    : m_port(port)
{
}

SystemNativeEventFilter::~SystemNativeEventFilter() = default;

bool SystemNativeEventFilter::nativeEventFilter(const QByteArray &eventType, void *message,
                                                long *result)
{
    Q_UNUSED(result)
#ifdef Q_OS_WIN
    if (eventType != "windows_generic_MSG"
        || static_cast<const MSG *>(message)->message != WM_DEVICECHANGE)
        return false;
    // Returning true tells Qt to stop handling the message, which happens only when this scan
    // found the interface.
    return scanBus();
#else
    // No device-change message reaches the GUI thread here; watchBus() stands in for it.
    Q_UNUSED(eventType)
    Q_UNUSED(message)
    return false;
#endif
}

bool SystemNativeEventFilter::scanBus()
{
    UsbPort *bus = port();
    const int count = bus->refreshDeviceList();
    if (count == m_deviceCount)
        return false;
    // A failed listing is remembered too: with counts of 3, -1 and 3 again, the last one differs
    // from the stored -1, so the bus is searched afresh.
    m_deviceCount = count;
    if (count < 0)
        return false; // the bus could not be listed: nothing to say about the interface

    for (int i = 0; i < count; ++i) {
        UsbDeviceIds ids;
        if (!bus->deviceIds(i, &ids))
            return false;
        if (ids.vendorId == zt460VendorId && ids.productId == zt460ProductId) {
            reportPresence(true);
            return true;
        }
    }
    reportPresence(false);
    return false;
}

// Only sets up the notification and scans nothing itself. A second call replaces the earlier
// watch.
void SystemNativeEventFilter::watchBus(SimulatedInterface *simulated)
{
    if (simulated) {
        // Queued when plugged from another thread, so the scan still runs on this one.
        auto receiver = std::make_unique<QObject>();
        QObject::connect(simulated, &SimulatedInterface::busChanged, receiver.get(),
                         [this] { scanBus(); });
        m_busWatch = std::move(receiver);
        return;
    }
#ifdef Q_OS_LINUX
    auto monitor = std::make_unique<UsbDeviceMonitor>();
    if (!monitor->isActive())
        qWarning("%s", qPrintable(QCoreApplication::translate(
                           "SystemNativeEventFilter",
                           "USB device events are not available; plugging the interface in or "
                           "out will not be noticed")));
    // The monitor is also the connection's context and belongs to this filter, so the lambda
    // cannot run once the filter is gone.
    QObject::connect(monitor.get(), &UsbDeviceMonitor::devicesChanged, monitor.get(),
                     [this] { scanBus(); });
    m_busWatch = std::move(monitor);
#endif
}

UsbPort *SystemNativeEventFilter::port() const
{
    return m_port ? m_port : Zt460::instance()->port();
}

// Presence is told only on a change: two scans in a row that find the interface emit true once.
void SystemNativeEventFilter::reportPresence(bool present)
{
    Zt460 *link = Zt460::instance();
    if (present != m_attached) {
        m_attached = present;
        emit link->deviceAttached(present);
    } else if (!present) {
        // Absence is repeated on purpose: every scan without the interface closes the link.
        emit link->deviceAttached(false);
    }
}
