/*
 * Drives the real port and the link against two emulated devices: the interface, whose replies
 * come from a responder function, and another device that must not be mistaken for it.
 * initTestCase builds the bus, the port and the link's backend once, and the tests share them, so
 * each one relies on the state the one before leaves. One test swaps the responder and puts it
 * back; the last one unplugs and replugs the interface and runs the link's waiting time on a
 * virtual clock, while udev events and signals arrive through the real event loop.
 */
#include "emulatedusbbus.h"

#include "app/systemnativeeventfilter.h"
#include "link/identityscrambler.h"
#include "link/libusbport.h"
#include "link/virtuallinkclock.h"
#include "link/zt460.h"

#include <QSignalSpy>
#include <QtTest>

#include <libusb.h>

#include <algorithm>

namespace {

// The plugging and opening code uses these two, but listsAndOpensTheInterface() spells the pair
// out again as literals, so a change has to be made in both places.
const quint16 zt460Vendor = 0x16C0;
const quint16 zt460Product = 0x0786;

// What the emulated interface answers to the link's identity reads; everything else is
// accepted (host to device) or answered with nothing ready (device to host).
EmulatedUsbBus::ControlReply interfaceReply(const EmulatedUsbBus::ControlRequest &request)
{
    EmulatedUsbBus::ControlReply reply;
    if (request.requestType == 0x80 && request.request == 6 && request.value == 0x0303) {
        // A standard GET_DESCRIPTOR for string 3. The descriptor starts with its own length and
        // the type 3, then holds UTF-16LE text: six digits give 2 + 2 * 6 = 14 bytes, each digit
        // followed by a zero byte.
        const QByteArray serial("000123");
        reply.data.append(char(2 + 2 * serial.size())).append(char(3));
        for (char digit : serial)
            reply.data.append(digit).append('\0');
    } else if (request.requestType == 0xC0 && request.request == 1 && request.value == 0xFFC0
               && request.index == 0x0801) {
        // Each replace() swaps as many bytes as it puts in (10 at offset 8, 8 at offset 24), so
        // the block stays 64 bytes long. Scrambling comes last because it has to cover the
        // finished texts.
        QByteArray block(64, '\0');
        block.replace(8, 10, "ZT460 Test");
        block.replace(24, 8, "FW 1.3.0");
        IdentityScrambler::scramble(block);
        reply.data = block;
    } else if (request.requestType & 0x80) {
        // Bit 0x80 of the request type means device to host. Such a read gets the full length it
        // asked for, in zeros; a write falls through with the reply as it was constructed.
        reply.data = QByteArray(request.length, '\0');
    }
    return reply;
}

// Lists the first argument of each emission in order, so that one comparison checks the number and
// the order of the reports as well as their values.
QList<bool> reportsOf(const QSignalSpy &spy)
{
    QList<bool> reports;
    for (const QList<QVariant> &arguments : spy)
        reports << arguments.at(0).toBool();
    return reports;
}

QStringList textsOf(const QSignalSpy &spy)
{
    QStringList texts;
    for (const QList<QVariant> &arguments : spy)
        texts << arguments.at(0).toString();
    return texts;
}

} // namespace

// The real libusb port, the arrival watcher and the link, on a USB bus that umockdev emulates:
// libusb lists, opens and talks to the devices through the usual device nodes and udev events.
class TestLibusbBus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(EmulatedUsbBus::isEmulating(), "run this test under umockdev-run");
        // The bus exists before libusb starts, as on a machine booted with the devices in.
        m_bus = new EmulatedUsbBus;
        QVERIFY(!m_bus->plug(0x046D, 0xC077).isEmpty());
        m_interfacePath = m_bus->plug(zt460Vendor, zt460Product, interfaceReply);
        QVERIFY(!m_interfacePath.isEmpty());
        m_port = new LibusbPort;
        // The link gets the port and the clock here, before a test asks for Zt460::instance().
        Zt460::setBackend(m_port, &m_clock);
    }

    void listsAndOpensTheInterface()
    {
        // Counts both devices plugged in initTestCase(). The indexes passed to deviceIds() below
        // refer to this list.
        QCOMPARE(m_port->refreshDeviceList(), 2);
        QList<QPair<quint16, quint16>> seen;
        for (int i = 0; i < 2; ++i) {
            UsbDeviceIds ids;
            QVERIFY(m_port->deviceIds(i, &ids));
            seen << qMakePair(ids.vendorId, ids.productId);
        }
        // Sorted because the test does not depend on the order in which the bus lists its devices.
        std::sort(seen.begin(), seen.end());
        QCOMPARE(seen, (QList<QPair<quint16, quint16>>{{0x046D, 0xC077}, {0x16C0, 0x0786}}));

        UsbDeviceHandle *handle = m_port->open(zt460Vendor, zt460Product);
        QVERIFY(handle);
        QCOMPARE(m_port->claimInterface(handle, 0), 0);
        m_port->close(handle);
        // The right vendor with a product that is not plugged in must give no handle.
        QVERIFY(!m_port->open(zt460Vendor, 0x05DC));
    }

    void controlTransfers_data()
    {
        QTest::addColumn<int>("requestType");
        QTest::addColumn<int>("request");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("index");
        QTest::addColumn<QByteArray>("sent");    // data stage of a host-to-device request
        QTest::addColumn<int>("length");         // wLength
        QTest::addColumn<QByteArray>("answer");  // what the device replies
        QTest::addColumn<bool>("stall");
        QTest::addColumn<int>("result");
        QTest::addColumn<QByteArray>("received"); // what the caller gets back

        const QByteArray frame = QByteArray::fromHex("0000ff8000");
        const QByteArray block = QByteArray::fromHex("00112233445566778899aabbccddeeff").repeated(4);
        QTest::newRow("command") << 0x40 << 14 << 0 << 0 << QByteArray() << 0 << QByteArray()
                                 << false << 0 << QByteArray();
        QTest::newRow("data write") << 0x40 << 12 << 0 << 0 << frame << frame.size()
                                    << QByteArray() << false << frame.size() << QByteArray();
        QTest::newRow("memory read") << 0xC0 << 1 << 0xFFC0 << 0x0801 << QByteArray() << 64
                                     << block << false << 64 << block;
        // The device has less than was asked for: 40 bytes requested, 2 answered. The result is
        // the 2 that came, not the length of the request.
        QTest::newRow("short read") << 0xC0 << 10 << 0 << 3 << QByteArray() << 40
                                    << QByteArray("\x01\x02", 2) << false << 2
                                    << QByteArray("\x01\x02", 2);
        // A stall reaches the caller as LIBUSB_ERROR_PIPE, checked here without a data stage and
        // in the next row for a read.
        QTest::newRow("stalled command") << 0x40 << 15 << 0 << 0 << QByteArray() << 0
                                         << QByteArray() << true << int(LIBUSB_ERROR_PIPE)
                                         << QByteArray();
        QTest::newRow("stalled read") << 0xC0 << 10 << 0 << 0 << QByteArray() << 3
                                      << QByteArray() << true << int(LIBUSB_ERROR_PIPE)
                                      << QByteArray();
    }

    void controlTransfers()
    {
        QFETCH(int, requestType);
        QFETCH(int, request);
        QFETCH(int, value);
        QFETCH(int, index);
        QFETCH(QByteArray, sent);
        QFETCH(int, length);
        QFETCH(QByteArray, answer);
        QFETCH(bool, stall);
        QFETCH(int, result);
        QFETCH(QByteArray, received);

        m_bus->setResponder([answer, stall](const EmulatedUsbBus::ControlRequest &) {
            return EmulatedUsbBus::ControlReply{answer, stall};
        });
        UsbDeviceHandle *handle = m_port->open(zt460Vendor, zt460Product);
        QVERIFY(handle);
        // Counted after opening, so that requests made up to then do not matter: the transfer
        // itself must add exactly one.
        const int before = m_bus->requests().size();
        // A read starts from a buffer filled with 0x5a, which shows up in the comparison if the
        // answer was not copied in. A write sends the row's bytes.
        QByteArray buffer = (requestType & 0x80) ? QByteArray(length, '\x5a') : sent;

        const int got = m_port->controlTransfer(
            handle, quint8(requestType), quint8(request), quint16(value), quint16(index),
            reinterpret_cast<unsigned char *>(buffer.data()), quint16(length), 1000);
        // Closing and restoring the responder come before the checks, because a failing QCOMPARE
        // returns at once and would leave the row's responder in place for the tests that follow.
        m_port->close(handle);
        m_bus->setResponder(interfaceReply);

        QCOMPARE(got, result);
        const QList<EmulatedUsbBus::ControlRequest> requests = m_bus->requests();
        QCOMPARE(requests.size(), before + 1);
        const EmulatedUsbBus::ControlRequest &seen = requests.last();
        QCOMPARE(int(seen.requestType), requestType);
        QCOMPARE(int(seen.request), request);
        QCOMPARE(int(seen.value), value);
        QCOMPARE(int(seen.index), index);
        QCOMPARE(int(seen.length), length);
        QCOMPARE(seen.data, sent);
        // An error result is negative; qMax turns it into a length of 0, so a stalled read
        // compares as nothing received.
        if (requestType & 0x80)
            QCOMPARE(buffer.left(qMax(got, 0)), received);
    }

    // The udev events of the emulated bus reach the watcher through the event loop, its scan
    // lists the bus through libusb, and the link closes and reopens over libusb.
    void theLinkFollowsTheInterfaceOverLibusb()
    {
        Zt460 *link = Zt460::instance();
        SystemNativeEventFilter filter;
        filter.watchBus();
        QSignalSpy attached(link, &Zt460::deviceAttached);
        QSignalSpy connected(link, &Zt460::connectedChanged);
        QSignalSpy serial(link, &Zt460::snChanged);
        QSignalSpy firmware(link, &Zt460::firmwareChanged);
        QSignalSpy name(link, &Zt460::devicenameChanged);

        m_bus->unplug(m_interfacePath);
        QTRY_COMPARE(reportsOf(attached), QList<bool>{false});

        // The new path replaces the old one, since the unplugging at the end needs the device that
        // is present then.
        m_interfacePath = m_bus->plug(zt460Vendor, zt460Product, interfaceReply);
        QTRY_COMPARE(reportsOf(attached), (QList<bool>{false, true}));
        // Drops what was reported up to the arrival, so that the exact comparison below covers
        // just the connection.
        serial.clear();
        // The link waits 2000 ms of virtual time after the arrival before it connects: at 1999 ms
        // nothing may have been reported, and one more millisecond brings the connection.
        m_clock.advanceMs(1999);
        QCoreApplication::processEvents();
        QCOMPARE(connected.count(), 0);
        m_clock.advanceMs(1);
        QTRY_COMPARE(reportsOf(connected), QList<bool>{true});
        // The descriptor holds "000123"; the link reports it without the leading zeros.
        QCOMPARE(textsOf(serial), QStringList{"123"});
        QCOMPARE(textsOf(firmware).last(), QString("FW 1.3.0"));
        QCOMPARE(textsOf(name).last(), QString("ZT460 Test"));

        // This leaves the bus without the interface, so a test added after this one has to plug it
        // in again.
        m_bus->unplug(m_interfacePath);
        QTRY_COMPARE(reportsOf(attached), (QList<bool>{false, true, false}));
        // No waiting here: the link must have reported the disconnection by the time the removal
        // is seen.
        QCOMPARE(reportsOf(connected), (QList<bool>{true, false}));
        QCOMPARE(textsOf(serial).last(), QString());
    }

    void cleanupTestCase() { delete m_bus; } // removes the testbed's files

private:
    EmulatedUsbBus *m_bus = nullptr;
    LibusbPort *m_port = nullptr; // lives until the process ends, like the link using it
    QString m_interfacePath;
    // Moved by hand with advanceMs(), so the link's wait takes no real time.
    VirtualLinkClock m_clock;
};

QTEST_GUILESS_MAIN(TestLibusbBus)
#include "tst_libusbbus.moc"
