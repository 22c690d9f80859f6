#ifndef SYSTEMNATIVEEVENTFILTER_H
#define SYSTEMNATIVEEVENTFILTER_H

#include <QAbstractNativeEventFilter>

#include <memory>

class QObject;
class SimulatedInterface;
class UsbPort;

// Notices USB devices coming and going and tells the link whether the interface is present,
// through Zt460's deviceAttached signal. It never opens the device: it lists the bus and
// compares vendor and product IDs.
//
// On Windows the GUI thread's device-change message triggers the scan. Elsewhere watchBus()
// supplies the equivalent notification, and the same scan runs on the GUI thread.
class SystemNativeEventFilter : public QAbstractNativeEventFilter
{
public:
    // Scans the link's port (Zt460::instance()->port(), looked up at the first scan, so the
    // filter may exist before the link does).
    SystemNativeEventFilter();
    // Scans `port`, which must outlive the filter.
    explicit SystemNativeEventFilter(UsbPort *port);
    ~SystemNativeEventFilter() override;

    bool nativeEventFilter(const QByteArray &eventType, void *message, long *result) override;

    // Lists the bus and reports presence, as a device-change message does; true when the
    // interface was found (the message then counts as handled). Skipped while the number of
    // devices is the one seen at the previous scan.
    bool scanBus();

    // Runs scanBus() on the calling (GUI) thread whenever the set of USB devices may have
    // changed and no device-change message says so. With `simulated`, that is its bus being
    // plugged or unplugged; without, udev's device events on Linux (on Windows the message
    // does it all, and this adds nothing).
    void watchBus(SimulatedInterface *simulated = nullptr);

private:
    UsbPort *port() const;
    void reportPresence(bool present);

    UsbPort *m_port = nullptr;
    bool m_attached = false;
    int m_deviceCount = 0;
    std::unique_ptr<QObject> m_busWatch; // what delivers the notifications of watchBus()
};

#endif // SYSTEMNATIVEEVENTFILTER_H
