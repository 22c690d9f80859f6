/*
 * Feeds the filter a scripted list of USB devices and checks the scan's return value, the
 * deviceAttached signals it causes and how many descriptors it reads. The filter remembers the
 * last device count and whether the device was present, so a case is a sequence of scans on one
 * filter, and each row starts with a new one. The signals come from the shared Zt460 instance,
 * whose backend is set before the tests run; a spy is therefore created right before the scan it
 * observes. Further tests cover the filter's default bus and which native events lead to a scan.
 */
#include "app/systemnativeeventfilter.h"
#include "link/usbport.h"
#include "link/virtuallinkclock.h"
#include "link/zt460.h"

#include <QSignalSpy>
#include <QtTest>

#include <libusb.h>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

// The pair the scan looks for; the three pairs below only fill the list around it.
const UsbDeviceIds zt460{0x16C0, 0x0786};
const UsbDeviceIds mouse{0x046D, 0xC077};
const UsbDeviceIds hub{0x1D6B, 0x0002};
const UsbDeviceIds keyboard{0x413C, 0x2113};

// A bus whose device list the test writes; it counts what the scan asks of it.
class ScriptedBus : public UsbPort
{
public:
    QVector<UsbDeviceIds> devices;
    int listError = 0;    // when negative, returned instead of the list's length
    int failingRead = -1; // index whose descriptor cannot be read
    int refreshCalls = 0;
    int descriptorReads = 0;

    int refreshDeviceList() override
    {
        ++refreshCalls;
        // This result is the count the filter compares with the previous one; a negative listError
        // replaces it without touching the list.
        return listError < 0 ? listError : devices.size();
    }
    bool deviceIds(int index, UsbDeviceIds *ids) override
    {
        // Counted before the checks, so a read that fails is included in the expected number.
        ++descriptorReads;
        if (index == failingRead || index < 0 || index >= devices.size())
            return false;
        *ids = devices.at(index);
        return true;
    }
    // No handle is ever given out, so whatever Zt460 does after a report cannot get as far as a
    // transfer.
    UsbDeviceHandle *open(quint16, quint16) override { return nullptr; }
    int setConfiguration(UsbDeviceHandle *, int) override { return LIBUSB_ERROR_NO_DEVICE; }
    int claimInterface(UsbDeviceHandle *, int) override { return LIBUSB_ERROR_NO_DEVICE; }
    void close(UsbDeviceHandle *) override {}
    int controlTransfer(UsbDeviceHandle *, quint8, quint8, quint16, quint16, unsigned char *,
                        quint16, unsigned int) override
    {
        return LIBUSB_ERROR_NO_DEVICE;
    }
};

// One device-change notification: the bus as it then is, and what the scan must do.
struct Scan
{
    QVector<UsbDeviceIds> devices;
    int listError;
    int failingRead;
    bool handled;
    QList<bool> reports; // deviceAttached arguments, in order
    // Shows how far the scan went: it stops at the match, so {hub, zt460, mouse} takes 2 reads.
    int descriptorReads;
};

// Describes a step whose list can be read; the default failingRead of -1 matches no index.
Scan scan(const QVector<UsbDeviceIds> &devices, bool handled, const QList<bool> &reports,
          int descriptorReads, int failingRead = -1)
{
    return {devices, 0, failingRead, handled, reports, descriptorReads};
}

// Describes a step whose list cannot be read: no descriptor is read, nothing is reported and the
// event is not handled.
Scan listFails(int error)
{
    return {{}, error, -1, false, {}, 0};
}

QList<bool> reportsOf(const QSignalSpy &spy)
{
    // The spy keeps one argument list per emission, so the result has one entry per signal, in
    // order.
    QList<bool> reports;
    for (const QList<QVariant> &arguments : spy)
        reports << arguments.at(0).toBool();
    return reports;
}

// Zt460 is given pointers to these two, so they live at namespace scope and outlast the tests.
ScriptedBus linkBus;
VirtualLinkClock linkClock;

} // namespace

// Lets QVector<Scan> travel through a QVariant, which test data columns require.
Q_DECLARE_METATYPE(QVector<Scan>)

class TestSystemNativeEventFilter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Zt460::setBackend(&linkBus, &linkClock); }

    void scansReportPresence_data()
    {
        QTest::addColumn<QVector<Scan>>("scans");

        QTest::newRow("first report of [other, ZT460]")
            << QVector<Scan>{scan({mouse, zt460}, true, {true}, 2)};
        // The count goes from 1 to 2, so the list is read again, but presence is unchanged:
        // handled, without a second signal.
        QTest::newRow("already present")
            << QVector<Scan>{scan({zt460}, true, {true}, 1),
                             scan({mouse, zt460}, true, {}, 2)};
        QTest::newRow("missing before any report")
            << QVector<Scan>{scan({mouse}, false, {false}, 1)};
        // Absence is reported by each completed scan, not only on the change: the lists of 3 and
        // of 2 devices both send false.
        QTest::newRow("removed while present, then again with another count")
            << QVector<Scan>{scan({zt460, mouse}, true, {true}, 1),
                             scan({mouse, hub, keyboard}, false, {false}, 3),
                             scan({mouse, hub}, false, {false}, 2)};
        QTest::newRow("plugged back after removal")
            << QVector<Scan>{scan({zt460}, true, {true}, 1), scan({mouse, hub}, false, {false}, 2),
                             scan({hub, zt460, mouse}, true, {true}, 2)};
        // The remembered count of 2 equals the new one, so the scan ends with false before looking
        // at the devices.
        QTest::newRow("same count: no descriptor read")
            << QVector<Scan>{scan({mouse, zt460}, true, {true}, 2),
                             scan({hub, keyboard}, false, {}, 0)};
        // The first entry shares only the vendor number, the second only the product number;
        // neither counts as a match.
        QTest::newRow("vendor and product must both match")
            << QVector<Scan>{scan({{0x16C0, 0x05DC}, {0x1234, 0x0786}}, false, {false}, 2)};
        // Index 1 fails after 2 reads, so the device at index 2 is not reached and no absence is
        // reported either.
        QTest::newRow("failing descriptor read ends the scan unreported")
            << QVector<Scan>{scan({mouse, hub, zt460}, false, {}, 2, 1)};
        QTest::newRow("failing descriptor read while present")
            << QVector<Scan>{scan({zt460}, true, {true}, 1),
                             scan({mouse, zt460, hub}, false, {}, 1, 0)};
        // The error replaces the remembered count of 1, so the last scan sees a change and reads 1
        // descriptor. Had the 1 been kept, that scan would return false with no read. Presence
        // survives the errors, so no signal follows.
        QTest::newRow("negative count is remembered, nothing reported")
            << QVector<Scan>{scan({zt460}, true, {true}, 1), listFails(LIBUSB_ERROR_IO),
                             listFails(LIBUSB_ERROR_IO), scan({zt460}, true, {}, 1)};
    }

    void scansReportPresence()
    {
        QFETCH(QVector<Scan>, scans);
        ScriptedBus bus;
        SystemNativeEventFilter filter(&bus);

        for (int i = 0; i < scans.size(); ++i) {
            const Scan &step = scans.at(i);
            bus.devices = step.devices;
            bus.listError = step.listError;
            bus.failingRead = step.failingRead;
            // Reset for each step, while refreshCalls keeps adding up for the check after the
            // loop.
            bus.descriptorReads = 0;
            QSignalSpy attached(Zt460::instance(), &Zt460::deviceAttached);

            const bool handled = filter.scanBus();

            const QByteArray where = "scan " + QByteArray::number(i + 1);
            QVERIFY2(handled == step.handled, where);
            QVERIFY2(reportsOf(attached) == step.reports, where);
            QVERIFY2(bus.descriptorReads == step.descriptorReads, where);
        }
        // One refresh per scan, including those that stop at an unchanged count.
        QCOMPARE(bus.refreshCalls, scans.size());
    }

    void defaultFilterScansTheLinksPort()
    {
        linkBus.devices = {hub, zt460};
        SystemNativeEventFilter filter;
        QSignalSpy attached(Zt460::instance(), &Zt460::deviceAttached);

        QVERIFY(filter.scanBus());
        QCOMPARE(reportsOf(attached), QList<bool>{true});
        // No other test here scans linkBus, so a total of 1 shows that the filter without an
        // argument uses the port given to setBackend.
        QCOMPARE(linkBus.refreshCalls, 1);
    }

    // On Windows the type and the message number must both fit, so each row gets one right and the
    // other wrong.
    void foreignEventsTouchNoBus_data()
    {
        QTest::addColumn<QByteArray>("eventType");
        QTest::addColumn<uint>("messageId");
#ifdef Q_OS_WIN
        QTest::newRow("other message") << QByteArray("windows_generic_MSG") << uint(WM_PAINT);
        QTest::newRow("other event type")
            << QByteArray("windows_dispatcher_MSG") << uint(WM_DEVICECHANGE);
#else
        // Here no device-change message exists: whatever arrives is passed on untouched.
        QTest::newRow("windows message type") << QByteArray("windows_generic_MSG") << 0x0219u;
        QTest::newRow("xcb event") << QByteArray("xcb_generic_event_t") << 0x0219u;
#endif
    }

    void foreignEventsTouchNoBus()
    {
        QFETCH(QByteArray, eventType);
        QFETCH(uint, messageId);
        ScriptedBus bus;
        // The device is on the bus, so an unwanted scan would show up in both the refresh count
        // and the signals.
        bus.devices = {mouse, zt460};
        SystemNativeEventFilter filter(&bus);
        QSignalSpy attached(Zt460::instance(), &Zt460::deviceAttached);
        // An arbitrary value that reveals any write to the result.
        long result = 42;

#ifdef Q_OS_WIN
        MSG message = {};
        message.message = messageId;
#else
        // Places the number after a pointer, as the Windows MSG structure does, so a filter that
        // did look inside would find it.
        struct
        {
            void *window;
            uint id;
        } message = {nullptr, messageId};
#endif
        QVERIFY(!filter.nativeEventFilter(eventType, &message, &result));
        QCOMPARE(bus.refreshCalls, 0);
        QCOMPARE(attached.count(), 0);
        QCOMPARE(result, 42L);
    }

#ifdef Q_OS_WIN
    void deviceChangeMessageScans()
    {
        ScriptedBus bus;
        bus.devices = {mouse, zt460};
        SystemNativeEventFilter filter(&bus);
        QSignalSpy attached(Zt460::instance(), &Zt460::deviceAttached);
        long result = 42;
        MSG message = {};
        message.message = WM_DEVICECHANGE;

        // True stops further handling of the message, yet the result value stays as the caller set
        // it.
        QVERIFY(filter.nativeEventFilter("windows_generic_MSG", &message, &result));
        QCOMPARE(reportsOf(attached), QList<bool>{true});
        QCOMPARE(result, 42L);
    }
#endif
};

// The tests need an event-loop application but no window system, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestSystemNativeEventFilter)
#include "tst_systemnativeeventfilter.moc"
