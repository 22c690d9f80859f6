/*
 * Drives a simulated DMX and RDM interface through raw USB control transfers and compares return
 * codes, bytes and responder state with fixed expectations. Each test function builds its own
 * Fixture, which loads the built-in rig onto a virtual clock and opens a handle, so no state
 * passes from one test to the next. An RDM request is written, the clock is moved on by hand, and
 * the outcome is read in two steps: a three-byte header, then the data it announces. Until the
 * clock has passed the line time, the header reads as three zero bytes.
 */
#include "link/identityscrambler.h"
#include "link/virtuallinkclock.h"
#include "link/zt460.h"
#include "rdm/rdmdeviceinfo.h"
#include "rdm/rdmpacket.h"
#include "rig/rigloader.h"
#include "sim/simulatedinterface.h"

#include <QSignalSpy>
#include <QtEndian>
#include <QtTest>

#include <libusb.h>

// The simulated interface at the level of control transfers, as the link sees it.
class TestSimulatedInterface : public QObject
{
    Q_OBJECT

private slots:
    void busAndPlugging();
    void serialDescriptor();
    void identityBlock();
    void dmxRequests();
    // Qt Test calls the slot ending in _data first and then runs the slot of the same name once
    // for each row it added.
    void refusedDmxPayloads_data();
    void refusedDmxPayloads();
    void outcomeReadyAfterLineTime();
    void requestCheck_data();
    void requestCheck();
    void getSetNack_data();
    void getSetNack();
    void setsChangeTheResponder();
    void factoryDefaultsAndReset();
    void newRequestReplacesOutcome();
    void sensorsMove();
    void hourCounters();
    void discovery();
    void transferCost();
};

namespace {

// UIDs are six bytes long. These three rise in value, and the discovery test depends on that
// because it expects the list in ascending order.
const QByteArray spot = QByteArray::fromHex("7ff000000101");
const QByteArray rack = QByteArray::fromHex("7ff000000201");
const QByteArray wash = QByteArray::fromHex("7ff000000301");

struct Outcome
{
    // -1 stands for no outcome: nothing ready yet, a failed header read or a refused request. It
    // differs from the RDM statuses, which come from the header's first byte.
    int status = -1;
    QByteArray data;
};

// The built-in rig on a virtual clock, with the transfers the link makes.
struct Fixture
{
    // Must stay declared before sim, which takes its address. Members are destroyed in reverse
    // order, so the clock also outlives the simulator.
    VirtualLinkClock clock;
    SimulatedInterface sim{&clock};
    UsbDeviceHandle *handle = nullptr;

    Fixture()
    {
        QString error;
        // Ends the run at once. A QVERIFY here would merely return from the constructor, and the
        // test would go on without its rig.
        if (!RigLoader::loadInto(QStringLiteral(":/sim/builtin.json"), &sim, &error))
            qFatal("%s", qPrintable(error));
        handle = sim.open(0x16C0, 0x0786);
    }

    // A request without a data stage. 0x40 marks a vendor request from host to device; the result
    // is 0 on success or a negative libusb error.
    int command(quint8 request)
    {
        return sim.controlTransfer(handle, 0x40, request, 0, 0, nullptr, 0, 7000);
    }
    // The array is taken by value because the transfer wants a writable pointer; data() then gives
    // it a buffer of its own and the caller's bytes stay as they were.
    int write(quint8 request, QByteArray data)
    {
        return sim.controlTransfer(handle, 0x40, request, 0, 0,
                                   reinterpret_cast<unsigned char *>(data.data()),
                                   quint16(data.size()), 7000);
    }
    QByteArray read(quint8 requestType, quint8 request, quint16 value, quint16 index,
                    int length, int *result = nullptr)
    {
        // The filler 0x55 exposes bytes that the simulator counts as delivered but did not write;
        // zeros could pass for real data.
        QByteArray buffer(length, '\x55');
        const int got = sim.controlTransfer(handle, requestType, request, value, index,
                                            reinterpret_cast<unsigned char *>(buffer.data()),
                                            quint16(length), 7000);
        if (result)
            *result = got;
        // A negative result gives an empty array, so a caller that must tell an error from an
        // empty answer has to pass result.
        return buffer.left(std::max(got, 0));
    }
    // Byte 0 is the status, bytes 1 and 2 are the data length with the low byte first. 01 13 00
    // reads as status 1 with 19 bytes to fetch.
    QByteArray header() { return read(0xC0, Zt460::READ_RESPONSE, 0, 0, 3); }
    // The outcome as the link reads it: header, then the data it announces.
    Outcome outcome()
    {
        const QByteArray head = header();
        Outcome out;
        // Three zero bytes mean that nothing is ready. An empty but finished outcome reads 01 00
        // 00 and passes this check, so the two must not be confused.
        if (head.size() != 3 || head == QByteArray(3, '\0'))
            return out;
        out.status = quint8(head.at(0));
        const int length = qFromLittleEndian<quint16>(head.constData() + 1);
        // Index 3 starts the read just behind the header, so the data comes without the three
        // bytes already read.
        out.data = read(0xC0, Zt460::READ_RESPONSE, 0, 3, length);
        return out;
    }
    // Sends one request and reads its outcome after the link's shortest initial delay.
    Outcome transact(const RdmPacket &packet)
    {
        // A refused request returns before the clock moves, with status -1 and no data.
        if (write(Zt460::RDM_NONDISCOVERY_REQUEST, packet.toByteArray()) < 0)
            return Outcome();
        clock.advanceMs(50);
        return outcome();
    }
    // pid is a plain int so that manufacturer-specific numbers such as 0x8001 can be passed as
    // well as the named ones.
    Outcome get(const QByteArray &uid, int pid, quint16 subdevice = 0,
                const QByteArray &data = QByteArray())
    {
        return request(uid, RdmPacket::GetCmd, pid, subdevice, data);
    }
    Outcome set(const QByteArray &uid, int pid, const QByteArray &data, quint16 subdevice = 0)
    {
        return request(uid, RdmPacket::SetCmd, pid, subdevice, data);
    }
    Outcome request(const QByteArray &uid, RdmPacket::CommandClass commandClass, int pid,
                    quint16 subdevice, const QByteArray &data)
    {
        RdmPacket packet(uid, commandClass, RdmPacket::ParameterId(pid), subdevice);
        packet.setParameterData(data);
        return transact(packet);
    }
    // Runs a discovery and waits for its outcome as long as the link would.
    QByteArrayList discover(quint8 request)
    {
        command(request);
        // Polls in steps of 100 ms of virtual time, up to and including 186 s, so even a discovery
        // that does not finish costs little real time.
        for (int waited = 0; waited <= 186000; waited += 100) {
            const Outcome out = outcome();
            // Nothing but RdmOk ends the wait. A failed outcome is polled again until the time is
            // up and then counts as no outcome.
            if (out.status == RdmPacket::RdmOk) {
                QByteArrayList uids;
                // Cuts the data into six-byte UIDs: 18 bytes give three, at offsets 0, 6 and 12.
                // An incomplete UID at the end would be dropped.
                for (int at = 0; at + 6 <= out.data.size(); at += 6)
                    uids.append(out.data.mid(at, 6));
                return uids;
            }
            clock.advanceMs(100);
        }
        // This marker keeps a discovery that ran out of time apart from one that finished and
        // found nobody, which returns an empty list.
        return {QByteArray("no outcome")};
    }
};

// Skips the sensor number in byte 0 and reads signed big-endian words: present, lowest, highest
// and recorded value. A full answer of nine bytes gives four values, from offsets 1, 3, 5 and 7.
QVector<qint16> sensorValues(const QByteArray &data)
{
    QVector<qint16> values;
    for (int at = 1; at + 2 <= data.size(); at += 2)
        values.append(qFromBigEndian<qint16>(data.constData() + at));
    return values;
}

// Anything but four bytes, such as a two-byte NACK reason, gives a number that no test expects, so
// the comparison fails without reading past the data.
quint32 counter(const QByteArray &data)
{
    return data.size() == 4 ? qFromBigEndian<quint32>(data.constData()) : 0xDEADBEEF;
}

} // namespace

void TestSimulatedInterface::busAndPlugging()
{
    Fixture f;
    QSignalSpy changes(&f.sim, &SimulatedInterface::busChanged);
    // Refreshes the device list on each call, so the result shows the bus as it is now and not as
    // it was before an unplug or plug.
    const auto listed = [&f]() {
        QVector<QPair<int, int>> ids;
        const int count = f.sim.refreshDeviceList();
        for (int i = 0; i < count; ++i) {
            UsbDeviceIds id;
            if (f.sim.deviceIds(i, &id))
                ids.append({id.vendorId, id.productId});
        }
        return ids;
    };
    const QPair<int, int> zt460(0x16C0, 0x0786);
    QVERIFY(listed().contains(zt460));
    // The bus holds other devices too. They must stay listed after the unplug, which removes just
    // the interface.
    QVERIFY(listed().size() > 1);
    QVERIFY(f.handle);
    // Leaves the DMX output on, so that finding it off after the replug shows that the interface
    // lost its state.
    QCOMPARE(f.command(Zt460::START_DMX), 0);

    f.sim.unplug();
    // Unplugging twice is deliberate: the second call changes nothing and must not emit busChanged
    // again.
    f.sim.unplug();
    QCOMPARE(changes.count(), 1);
    QVERIFY(!f.sim.isPlugged());
    QVERIFY(!listed().contains(zt460));
    QVERIFY(!listed().isEmpty());
    QVERIFY(!f.sim.open(0x16C0, 0x0786));
    QCOMPARE(f.command(Zt460::FINISH_DMX), int(LIBUSB_ERROR_NO_DEVICE));
    // The read fails like the command above, and the helper turns the error into an empty array,
    // which is not the three zero bytes of a header with nothing ready.
    QCOMPARE(f.header(), QByteArray());

    f.sim.plug();
    QCOMPARE(changes.count(), 2);
    QVERIFY(listed().contains(zt460));
    // A handle from before the unplug never works again; a new one does, on an interface that
    // has just powered up.
    QCOMPARE(f.command(Zt460::START_DMX), int(LIBUSB_ERROR_NO_DEVICE));
    QVERIFY(!f.sim.dmxOutputOn());
    f.handle = f.sim.open(0x16C0, 0x0786);
    QVERIFY(f.handle);
    QCOMPARE(f.command(Zt460::START_DMX), 0);
    QVERIFY(f.sim.dmxOutputOn());

    // Only the interface itself can be opened.
    QVERIFY(!f.sim.open(0x1D6B, 0x0002));
}

void TestSimulatedInterface::serialDescriptor()
{
    Fixture f;
    int result = 0;
    const QByteArray descriptor = f.read(0x80, 6, 0x0303, 0, 256, &result);
    // A string descriptor has two leading bytes and two bytes per UTF-16 unit, so eight characters
    // make 18 bytes, not the 256 asked for.
    QCOMPARE(result, 2 + 2 * 8);
    // Byte 0 holds the descriptor's own length and byte 1 its type, 3 for a string.
    QCOMPARE(int(quint8(descriptor.at(0))), descriptor.size());
    QCOMPARE(int(descriptor.at(1)), 3);
    QString text;
    // The units come low byte first. The bound at + 1 keeps the two-byte read inside the array
    // should the length be odd.
    for (int at = 2; at + 1 < descriptor.size(); at += 2)
        text.append(QChar(qFromLittleEndian<quint16>(descriptor.constData() + at)));
    QCOMPARE(text, QStringLiteral("00046017"));

    // A shorter buffer gets the start of the descriptor; other descriptors are stalled.
    QCOMPARE(f.read(0x80, 6, 0x0303, 0, 2), descriptor.left(2));
    // A zero-length request may come without a buffer, as libusb allows.
    QCOMPARE(f.sim.controlTransfer(f.handle, 0x80, 6, 0x0303, 0, nullptr, 0, 1000), 0);
    // Asks for string 2 instead of 3. libusb reports a stalled control request as
    // LIBUSB_ERROR_PIPE.
    f.read(0x80, 6, 0x0302, 0, 256, &result);
    QCOMPARE(result, int(LIBUSB_ERROR_PIPE));
}

void TestSimulatedInterface::identityBlock()
{
    Fixture f;
    SimulatedRig rig;
    // The texts fill their fields of 16 and 36 bytes exactly, so a field that is cut short or
    // starts at the wrong offset shows up in the comparison.
    rig.deviceName = "NAME-OF-16-CHARS";
    rig.firmware = "Firmware text of exactly 36 chars...";
    f.sim.setRig(rig);

    const QByteArray stored = f.read(0xC0, Zt460::READ_FROM_ADDRESS, 0xFFC0, 0x0801, 64);
    QCOMPARE(stored.size(), 64);
    QByteArray block = stored;
    // Works in place, so it gets a copy. The stored bytes are needed again, to show that they
    // differ from the plain ones and to compare the partial read.
    IdentityScrambler::unscramble(block);
    QVERIFY(block != stored);
    // The name takes bytes 8 to 23, the firmware text 24 to 59 and four zero bytes 60 to 63, which
    // completes the 64-byte block.
    QCOMPARE(block.mid(8, 16), rig.deviceName);
    QCOMPARE(block.mid(24, 36), rig.firmware);
    QCOMPARE(block.mid(60, 4), QByteArray(4, '\0'));

    // The block is part of the flash; reading past the end of the flash is stalled.
    QCOMPARE(f.read(0xC0, Zt460::READ_FROM_ADDRESS, 0xFFC0 + 8, 0x0801, 8), stored.mid(8, 8));
    // Flash in front of the block that holds nothing reads as FF.
    QCOMPARE(f.read(0xC0, Zt460::READ_FROM_ADDRESS, 0xFF00, 0x0801, 4), QByteArray(4, '\xFF'));
    int result = 0;
    // 0xFFC0 plus 64 is 0x10000, where the flash ends. The read of 64 bytes above just fits; one
    // byte more is refused as a whole and not shortened.
    f.read(0xC0, Zt460::READ_FROM_ADDRESS, 0xFFC0, 0x0801, 65, &result);
    QCOMPARE(result, int(LIBUSB_ERROR_PIPE));
}

void TestSimulatedInterface::dmxRequests()
{
    Fixture f;
    QVERIFY(!f.sim.dmxOutputOn());
    QCOMPARE(f.command(Zt460::START_DMX), 0);
    QVERIFY(f.sim.dmxOutputOn());

    // A payload starts with a 16-bit zero, followed by the levels, so these five bytes carry the
    // three levels 1, 2 and 3.
    const QByteArray levels = QByteArray::fromHex("0000010203");
    QCOMPARE(f.write(Zt460::TRANSMIT_DMX, levels), 5);
    QCOMPARE(f.sim.lastDmxPayload(), levels);
    // The longest payload: two zero bytes and 512 levels.
    QByteArray full(514, '\xFF');
    full[0] = full[1] = 0;
    QCOMPARE(f.write(Zt460::TRANSMIT_DMX, full), 514);
    QCOMPARE(f.sim.lastDmxPayload(), full);

    // Four 32-bit numbers, low byte first: b0 is 176, 3c is 60, 05 is 5, and 0a 01 is 0x010A, or
    // 266. The last one needs two bytes, so a wrong byte order or width would show.
    QCOMPARE(f.write(Zt460::SET_DMX_TIMEOUTS, QByteArray::fromHex("b00000003c000000050000000a010000")), 16);
    const SimulatedInterface::DmxTimeouts timing = f.sim.dmxTimeouts();
    QCOMPARE(timing.breakUs, 176u);
    QCOMPARE(timing.markAfterBreakUs, 60u);
    QCOMPARE(timing.interSlotUs, 5u);
    QCOMPARE(timing.interPacketUs, 266u);

    QCOMPARE(f.command(Zt460::FINISH_DMX), 0);
    QVERIFY(!f.sim.dmxOutputOn());
    // Switching the output off keeps the last payload.
    QCOMPARE(f.sim.lastDmxPayload(), full);
}

void TestSimulatedInterface::refusedDmxPayloads_data()
{
    QTest::addColumn<int>("request");
    QTest::addColumn<QByteArray>("payload");
    // 515 bytes are the two leading zeros and 513 levels. The content is valid, so the length
    // alone must cause the refusal.
    QByteArray tooLong(515, '\0');
    QTest::newRow("513 levels") << int(Zt460::TRANSMIT_DMX) << tooLong;
    QTest::newRow("no 16-bit zero") << int(Zt460::TRANSMIT_DMX) << QByteArray::fromHex("0100ff");
    QTest::newRow("one byte") << int(Zt460::TRANSMIT_DMX) << QByteArray::fromHex("00");
    // One byte short of the four 32-bit timings. A partial set must be refused and not applied to
    // the first three.
    QTest::newRow("15 timing bytes") << int(Zt460::SET_DMX_TIMEOUTS) << QByteArray(15, '\x01');
}

void TestSimulatedInterface::refusedDmxPayloads()
{
    QFETCH(int, request);
    QFETCH(QByteArray, payload);
    Fixture f;
    const QByteArray levels = QByteArray::fromHex("000080");
    // Stores a valid payload first, so that a refused one which still overwrote it would be
    // noticed.
    f.write(Zt460::TRANSMIT_DMX, levels);
    QCOMPARE(f.write(quint8(request), payload), int(LIBUSB_ERROR_PIPE));
    QCOMPARE(f.sim.lastDmxPayload(), levels);
    // No timing has been accepted in this fixture, so 176 is the break it starts with. The timing
    // row would change it to 0x01010101 if its bytes were applied.
    QCOMPARE(f.sim.dmxTimeouts().breakUs, 176u);
}

void TestSimulatedInterface::outcomeReadyAfterLineTime()
{
    Fixture f;
    // Before the first request the header reads as nothing ready, and a read at the data offset
    // succeeds with no bytes.
    QCOMPARE(f.header(), QByteArray(3, '\0'));
    QCOMPARE(f.read(0xC0, Zt460::READ_RESPONSE, 0, 3, 19), QByteArray());

    RdmPacket packet(spot, RdmPacket::GetCmd, RdmPacket::DeviceInfo, 0);
    const QByteArray message = packet.toByteArray();
    QCOMPARE(f.write(Zt460::RDM_NONDISCOVERY_REQUEST, message), message.size());
    // The transaction takes a few milliseconds on the line.
    QCOMPARE(f.header(), QByteArray(3, '\0'));
    f.clock.advanceMs(20);
    // Status 1 and length 0x0013, the 19 bytes of a DEVICE_INFO answer.
    QCOMPARE(f.header(), QByteArray::fromHex("011300"));
    const RdmDeviceInfo info(f.read(0xC0, Zt460::READ_RESPONSE, 0, 3, 19));
    QVERIFY(info.isValid());
    QCOMPARE(info.dmxFootprint(), quint16(16));
    QCOMPARE(info.currentPersonality(), quint8(1));
    QCOMPARE(info.personalityCount(), quint8(3));
    QCOMPARE(info.dmxStartAddress(), quint16(1));
    QCOMPARE(info.subDeviceCount(), quint16(0));
    QCOMPARE(info.sensorCount(), quint8(3));
    QCOMPARE(info.productCategory(), quint16(RdmPacket::FixtureMovingYoke));
    // The outcome stays until the next request replaces it.
    QCOMPARE(f.header(), QByteArray::fromHex("011300"));
    QCOMPARE(f.sim.rejectedRequests(), 0);
}

// Apart from the accepted rows, each message breaks one thing, and problem is a part of the text
// that the simulator must give as its reason.
void TestSimulatedInterface::requestCheck_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("problem");

    RdmPacket get(spot, RdmPacket::GetCmd, RdmPacket::DeviceLabel, 0);
    const QByteArray good = get.toByteArray();
    QTest::newRow("as the program encodes it") << good << true << QString();
    // The check looks at the form of the message, not at the responder. Sub-device 300 passes
    // here, although this responder answers even number 7 with a NACK.
    RdmPacket withData(rack, RdmPacket::SetCmd, RdmPacket::DmxStartAddress, 300);
    withData.setParameterData(QByteArray::fromHex("0001"));
    QTest::newRow("with data, sub-device 300") << withData.toByteArray() << true << QString();

    QByteArray unsignedSum = good;
    quint16 sum = 0;
    // Adds up everything before the two checksum bytes with each byte taken as unsigned, so F0 in
    // the UID counts as 240. The interface expects the different sum that toByteArray writes and
    // must refuse this one.
    for (int i = 0; i < good.size() - 2; ++i)
        sum = quint16(sum + quint8(good.at(i)));
    qToBigEndian<quint16>(sum, unsignedSum.data() + good.size() - 2);
    QTest::newRow("E1.20 unsigned checksum") << unsignedSum << false << "checksum";

    QByteArray lengthByte = good;
    // The checksum is not corrected here or in the next two rows. The reason given must still name
    // the damaged field, not just a checksum that no longer fits.
    lengthByte[2] = char(lengthByte.at(2) + 1);
    QTest::newRow("message length byte") << lengthByte << false << "message length";
    QByteArray pdl = withData.toByteArray();
    // Byte 23 holds the parameter data length. The message carries two data bytes, so a 1
    // contradicts its real size.
    pdl[23] = 1;
    QTest::newRow("parameter data length") << pdl << false << "parameter data length";
    QByteArray startCode = good;
    startCode[0] = char(0xCD);
    QTest::newRow("start code") << startCode << false << "start codes";
    // The message is well formed, but discovery commands do not belong in the non-discovery
    // request.
    RdmPacket discovery(spot, RdmPacket::DiscoveryCmd, RdmPacket::DiscMute, 0);
    QTest::newRow("discovery command") << discovery.toByteArray() << false << "command class";
    // Twenty bytes end before the parameter data length at byte 23, so the message cannot be
    // checked any further.
    QTest::newRow("truncated") << good.left(20) << false << "too short";
    // The added byte makes the transfer longer than the message length byte says.
    QTest::newRow("one byte more") << good + '\0' << false << "message length";
}

void TestSimulatedInterface::requestCheck()
{
    QFETCH(QByteArray, message);
    QFETCH(bool, accepted);
    QFETCH(QString, problem);
    Fixture f;
    // Something ready from an earlier request, which a refused one must not leave behind.
    QCOMPARE(f.get(spot, RdmPacket::DeviceLabel).status, int(RdmPacket::RdmOk));

    const int result = f.write(Zt460::RDM_NONDISCOVERY_REQUEST, message);
    f.clock.advanceMs(50);
    if (accepted) {
        QCOMPARE(result, message.size());
        QCOMPARE(f.sim.rejectedRequests(), 0);
        // Either status will do, since a request that a responder answers with a NACK has still
        // been accepted and sent.
        QVERIFY(f.outcome().status > 0);
    } else {
        QCOMPARE(result, int(LIBUSB_ERROR_PIPE));
        // The request made at the start was accepted, so the single rejection counted here belongs
        // to the message under test.
        QCOMPARE(f.sim.rejectedRequests(), 1);
        QVERIFY2(f.sim.lastRejection().contains(problem), qPrintable(f.sim.lastRejection()));
        QCOMPARE(f.header(), QByteArray(3, '\0'));
    }
}

// For RdmOk the answer column holds the parameter data. For RdmFail it holds the two-byte NACK
// reason, or nothing if no responder replied.
void TestSimulatedInterface::getSetNack_data()
{
    QTest::addColumn<QByteArray>("uid");
    QTest::addColumn<int>("commandClass");
    QTest::addColumn<int>("pid");
    QTest::addColumn<int>("subdevice");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("answer");

    const int get = RdmPacket::GetCmd;
    const int set = RdmPacket::SetCmd;
    const int ok = RdmPacket::RdmOk;
    const int failed = RdmPacket::RdmFail;
    const QByteArray none;
    // Spaces and trailing zeros must come back untouched. The length 23 is given because a
    // QByteArray built from the text alone would stop at the first zero byte.
    QTest::newRow("label as stored") << spot << get << 0x0082 << 0 << none << ok
                                     << QByteArray("  Spot stage left  \0\0\0\0", 23);
    // fff1 is -15 as a signed 16-bit number.
    QTest::newRow("signed value") << spot << get << 0x8001 << 0 << none << ok
                                  << QByteArray::fromHex("fff1");
    // The limits are 32 bits wide even though the value has two bytes: fffffef2 is -270 with its
    // sign extended, and 0000010e is 270. Filling the upper bytes with zeros would turn the
    // minimum into 65266.
    QTest::newRow("description, negative minimum")
        << spot << get << 0x0051 << 0 << QByteArray::fromHex("8001") << ok
        << QByteArray::fromHex("8001020603001600fffffef20000010e00000000") + "Pan offset";
    QTest::newRow("description of a standard PID")
        << spot << get << 0x0051 << 0 << QByteArray::fromHex("0600") << failed
        << QByteArray::fromHex("0006");
    // The answer is the personality number 02, the footprint 0018, which is 24 slots, and the
    // name.
    QTest::newRow("personality description")
        << spot << get << 0x00E1 << 0 << QByteArray::fromHex("02") << ok
        << QByteArray::fromHex("020018") + "Extended 24ch";
    QTest::newRow("personality 4 of 3") << spot << get << 0x00E1 << 0
                                        << QByteArray::fromHex("04") << failed
                                        << QByteArray::fromHex("0006");
    // The range runs from ffd8 to 0096, which is -40 to 150, and the normal range from 0 to 0055,
    // or 85. The single byte 01 before the name says that the sensor keeps a recorded value but no
    // lowest and highest.
    QTest::newRow("sensor definition")
        << spot << get << 0x0200 << 0 << QByteArray::fromHex("00") << ok
        << QByteArray::fromHex("00000100ffd8009600000055") + QByteArray(1, '\x01')
            + "Head temperature";
    QTest::newRow("sensor 3 of 0 to 2") << spot << get << 0x0201 << 0
                                        << QByteArray::fromHex("03") << failed
                                        << QByteArray::fromHex("0006");
    QTest::newRow("unsupported PID") << spot << get << 0x0603 << 0 << none << failed
                                     << QByteArray::fromHex("0000");
    // Sub-device numbers past the last one get reason 0009, whatever the parameter.
    QTest::newRow("sub-device beyond the count") << rack << get << 0x0060 << 7 << none << failed
                                                 << QByteArray::fromHex("0009");
    // All sub-devices at once takes SETs only, and only where there are sub-devices.
    QTest::newRow("GET to all sub-devices") << rack << get << 0x0082 << 0xFFFF << none << failed
                                            << QByteArray::fromHex("0009");
    QTest::newRow("SET to all sub-devices of a root without any")
        << spot << set << 0x1000 << 0xFFFF << QByteArray::fromHex("01") << failed
        << QByteArray::fromHex("0009");
    // Start addresses begin at 1, so 0 is out of range. This root has sub-devices, so the request
    // reaches them and their refusal 0006 comes back instead of 0009.
    QTest::newRow("SET to all sub-devices refused by them")
        << rack << set << 0x00F0 << 0xFFFF << QByteArray::fromHex("0000") << failed
        << QByteArray::fromHex("0006");
    // The root of this responder takes no slots itself, so it treats the start address as an
    // unknown parameter, while its sub-devices support it.
    QTest::newRow("start address of a root without slots")
        << rack << get << 0x00F0 << 0 << none << failed << QByteArray::fromHex("0000");
    // 0x0067 is address 103.
    QTest::newRow("start address of sub-device 3")
        << rack << get << 0x00F0 << 3 << none << ok << QByteArray::fromHex("0067");
    QTest::newRow("sub-device label") << rack << get << 0x0082 << 3 << none << ok
                                      << QByteArray(" Dimmer 3 \0", 11);
    // Data on a GET that takes none is a format error, 0001, even if the data is a single zero
    // byte.
    QTest::newRow("GET with stray data") << spot << get << 0x0060 << 0
                                         << QByteArray::fromHex("00") << failed
                                         << QByteArray::fromHex("0001");
    QTest::newRow("GET of a SET-only PID") << spot << get << 0x8005 << 0 << none << failed
                                           << QByteArray::fromHex("0005");
    QTest::newRow("SET of DEVICE_INFO") << spot << set << 0x0060 << 0 << none << failed
                                        << QByteArray::fromHex("0005");
    // Takes 0 or 1, so 2 has the right size but a wrong value: reason 0006. The next row has the
    // wrong size and gets 0001.
    QTest::newRow("SET out of range") << spot << set << 0x0600 << 0
                                      << QByteArray::fromHex("02") << failed
                                      << QByteArray::fromHex("0006");
    QTest::newRow("SET of the wrong size") << spot << set << 0x8001 << 0
                                           << QByteArray::fromHex("01") << failed
                                           << QByteArray::fromHex("0001");
    // fef1 is -271, one below the minimum of -270 given in the parameter description above.
    QTest::newRow("SET below a negative minimum")
        << spot << set << 0x8001 << 0 << QByteArray::fromHex("fef1") << failed
        << QByteArray::fromHex("0006");
    QTest::newRow("SET acknowledged") << spot << set << 0x1000 << 0
                                      << QByteArray::fromHex("01") << ok << none;
    // Silence counts as a failure without data, which keeps it apart from a NACK with its two-byte
    // reason.
    QTest::newRow("UID nobody has") << QByteArray::fromHex("7ff000000999") << get << 0x0060 << 0
                                    << none << failed << none;
    // Responders do not reply to a broadcast, so the outcome is the same as for a UID that nobody
    // has, although the request itself is valid.
    QTest::newRow("broadcast") << QByteArray::fromHex("ffffffffffff") << set << 0x1000 << 0
                               << QByteArray::fromHex("01") << failed << none;
}

void TestSimulatedInterface::getSetNack()
{
    QFETCH(QByteArray, uid);
    QFETCH(int, commandClass);
    QFETCH(int, pid);
    QFETCH(int, subdevice);
    QFETCH(QByteArray, data);
    QFETCH(int, status);
    QFETCH(QByteArray, answer);
    Fixture f;
    const Outcome out = f.request(uid, RdmPacket::CommandClass(commandClass), pid,
                                  quint16(subdevice), data);
    QCOMPARE(out.status, status);
    // Compared as hex so that zero bytes and other unprintable ones can be read in a failure
    // message.
    QCOMPARE(out.data.toHex(), answer.toHex());
    // A NACK or a missing reply is an outcome of a valid request. rejectedRequests counts only
    // messages that the interface itself turned away.
    QCOMPARE(f.sim.rejectedRequests(), 0);
}

void TestSimulatedInterface::setsChangeTheResponder()
{
    Fixture f;
    QCOMPARE(f.set(rack, RdmPacket::DeviceLabel, "Stage right", 2).status, int(RdmPacket::RdmOk));
    // Looks at the responder directly instead of sending a GET, so a SET that is acknowledged
    // without being stored is noticed. The neighbouring sub-device must keep its label.
    QCOMPARE(f.sim.responder(rack).unit(2).label, QByteArray("Stage right"));
    QCOMPARE(f.sim.responder(rack).unit(1).label, QByteArray("Dimmer 1"));

    QCOMPARE(f.set(rack, RdmPacket::DmxStartAddress, QByteArray::fromHex("000a"), 2).status,
             int(RdmPacket::RdmOk));
    QCOMPARE(f.sim.responder(rack).unit(2).startAddress, quint16(10));

    // A SET to all sub-devices changes each of them, and not the root.
    const QByteArray rootLabel = f.sim.responder(rack).unit(0).label;
    QCOMPARE(f.set(rack, RdmPacket::DeviceLabel, "All", 0xFFFF).status, int(RdmPacket::RdmOk));
    QCOMPARE(f.sim.responder(rack).unit(0).label, rootLabel);
    // Starts at 1 because unit 0 is the root, whose label was just checked to be unchanged.
    for (int sub = 1; sub <= f.sim.responder(rack).subDeviceCount(); ++sub)
        QCOMPARE(f.sim.responder(rack).unit(sub).label, QByteArray("All"));

    // A personality brings its footprint along; the start address stays.
    QCOMPARE(f.set(spot, RdmPacket::DmxPersonality, QByteArray::fromHex("02")).status,
             int(RdmPacket::RdmOk));
    QCOMPARE(f.sim.responder(spot).unit(0).currentPersonality, 2);
    const RdmDeviceInfo info(f.get(spot, RdmPacket::DeviceInfo).data);
    // Personality 2 has 24 slots where personality 1 had 16. The current number in the answer must
    // change with the footprint.
    QCOMPARE(info.dmxFootprint(), quint16(24));
    QCOMPARE(info.currentPersonality(), quint8(2));
    QCOMPARE(info.dmxStartAddress(), quint16(1));
    // Current personality 2 of 3.
    QCOMPARE(f.get(spot, RdmPacket::DmxPersonality).data, QByteArray::fromHex("0203"));

    QCOMPARE(f.set(spot, RdmPacket::IdentifyDevice, QByteArray::fromHex("01")).status,
             int(RdmPacket::RdmOk));
    QVERIFY(f.sim.responder(spot).unit(0).identify);
    QCOMPARE(f.get(spot, RdmPacket::IdentifyDevice).data, QByteArray::fromHex("01"));

    // A text comes padded with zero bytes to its size and goes back without them.
    QByteArray command("lamp on");
    // Fills the seven characters up to the 32 bytes of the parameter; a GET then returns just the
    // seven.
    command.append(QByteArray(32 - command.size(), '\0'));
    QCOMPARE(f.set(spot, 0x8006, command).status, int(RdmPacket::RdmOk));
    QCOMPARE(f.get(spot, 0x8006).data, QByteArray("lamp on"));
    // fef2 is -270, exactly the minimum, so this checks that the limit itself is still allowed.
    QCOMPARE(f.set(spot, 0x8001, QByteArray::fromHex("fef2")).status, int(RdmPacket::RdmOk));
    QCOMPARE(f.get(spot, 0x8001).data, QByteArray::fromHex("fef2"));
    QCOMPARE(f.sim.rejectedRequests(), 0);
}

// A GET of FACTORY_DEFAULTS answers 1 while the responder has its default settings and 0 once
// something has been changed. The test starts at 1, moves four settings away and expects the SET
// to bring 1 back.
void TestSimulatedInterface::factoryDefaultsAndReset()
{
    Fixture f;
    QCOMPARE(f.get(spot, RdmPacket::FactoryDefaults).data, QByteArray::fromHex("01"));
    f.set(spot, RdmPacket::DeviceLabel, "Moved");
    // 0x0100 is address 256. With both bytes in use but different, it cannot be mistaken for the
    // default 1.
    f.set(spot, RdmPacket::DmxStartAddress, QByteArray::fromHex("0100"));
    f.set(spot, RdmPacket::DmxPersonality, QByteArray::fromHex("03"));
    f.set(spot, RdmPacket::PanInvert, QByteArray::fromHex("01"));
    QCOMPARE(f.get(spot, RdmPacket::FactoryDefaults).data, QByteArray::fromHex("00"));

    // The SET carries no data; with a byte, whatever it is, it is refused and changes nothing.
    for (const char *hex : {"01", "00"}) {
        const Outcome refused = f.set(spot, RdmPacket::FactoryDefaults, QByteArray::fromHex(hex));
        QCOMPARE(refused.status, int(RdmPacket::RdmFail));
        QCOMPARE(refused.data, QByteArray::fromHex("0001"));
        // Still 0, so the refused SET has not restored the defaults on the way to its NACK.
        QCOMPARE(f.get(spot, RdmPacket::FactoryDefaults).data, QByteArray::fromHex("00"));
    }
    QCOMPARE(f.set(spot, RdmPacket::FactoryDefaults, QByteArray()).status, int(RdmPacket::RdmOk));
    // The unit is fetched after the SET, since a copy taken earlier would still show the old
    // settings.
    const SimulatedUnit restored = f.sim.responder(spot).unit(0);
    QCOMPARE(restored.label, QByteArray("  Spot stage left  \0\0\0\0", 23));
    QCOMPARE(restored.startAddress, quint16(1));
    QCOMPARE(restored.currentPersonality, 1);
    QCOMPARE(f.get(spot, RdmPacket::PanInvert).data, QByteArray::fromHex("00"));
    QCOMPARE(f.get(spot, RdmPacket::FactoryDefaults).data, QByteArray::fromHex("01"));

    // Warm (1) and cold (255) resets switch identify off; a cold one is a power cycle.
    f.set(spot, RdmPacket::IdentifyDevice, QByteArray::fromHex("01"));
    QCOMPARE(f.set(spot, RdmPacket::ResetDevice, QByteArray::fromHex("01")).status,
             int(RdmPacket::RdmOk));
    QVERIFY(!f.sim.responder(spot).unit(0).identify);
    // The warm reset leaves the power cycles at 97; the cold one below adds one and makes them 98.
    QCOMPARE(counter(f.get(spot, RdmPacket::DevicePowerCycles).data), 97u);
    QCOMPARE(f.set(spot, RdmPacket::ResetDevice, QByteArray::fromHex("ff")).status,
             int(RdmPacket::RdmOk));
    QCOMPARE(counter(f.get(spot, RdmPacket::DevicePowerCycles).data), 98u);
    // Reset types other than 1 and 255 are out of range.
    QCOMPARE(f.set(spot, RdmPacket::ResetDevice, QByteArray::fromHex("02")).data,
             QByteArray::fromHex("0006"));
}

void TestSimulatedInterface::newRequestReplacesOutcome()
{
    Fixture f;
    RdmPacket label(spot, RdmPacket::GetCmd, RdmPacket::DeviceLabel, 0);
    RdmPacket unknown(spot, RdmPacket::GetCmd, RdmPacket::RealTimeClock, 0);
    f.write(Zt460::RDM_NONDISCOVERY_REQUEST, label.toByteArray());
    // Sent without moving the clock, while the first request is still on the line. If the label's
    // outcome survived, the status below would be RdmOk instead of a NACK for an unknown
    // parameter.
    f.write(Zt460::RDM_NONDISCOVERY_REQUEST, unknown.toByteArray());
    f.clock.advanceMs(50);
    const Outcome out = f.outcome();
    QCOMPARE(out.status, int(RdmPacket::RdmFail));
    QCOMPARE(out.data, QByteArray::fromHex("0000"));

    // A SET nobody reads replaces a GET's outcome as well.
    QCOMPARE(f.get(spot, RdmPacket::DeviceLabel).status, int(RdmPacket::RdmOk));
    // An acknowledged SET has no data, so the label's 23 bytes must be gone.
    QCOMPARE(f.set(spot, RdmPacket::IdentifyDevice, QByteArray::fromHex("00")).data, QByteArray());
    // So does a discovery.
    QCOMPARE(f.discover(Zt460::RDM_FULL_DISCOVERY_REQUEST).size(), 3);
}

void TestSimulatedInterface::sensorsMove()
{
    Fixture f;
    // Each call is a whole transaction and moves the clock on by 50 ms, so two calls in a row do
    // not read the sensor at the same moment.
    const auto value = [&f](int sensor) {
        return sensorValues(f.get(spot, RdmPacket::SensorValue, 0, QByteArray(1, char(sensor))).data);
    };
    // Sensor 1 keeps everything: its extremes follow the reading.
    const QVector<qint16> first = value(1);
    f.clock.advanceMs(7000);
    const QVector<qint16> later = value(1);
    QCOMPARE(first.size(), 4);
    QVERIFY(first.at(0) != later.at(0));
    // The extremes must enclose both readings, though they may go further because the sensor also
    // moved in between.
    QVERIFY(later.at(1) <= std::min(first.at(0), later.at(0)));
    QVERIFY(later.at(2) >= std::max(first.at(0), later.at(0)));
    QVERIFY(later.at(0) >= 226 && later.at(0) <= 234);
    f.clock.advanceMs(30000);
    const QVector<qint16> swept = value(1);
    // In the 30 s without a request the reading has gone through its whole range, so the extremes
    // must have followed it without being read. They now lie at the ends checked above.
    QCOMPARE(swept.at(1), qint16(226));
    QCOMPARE(swept.at(2), qint16(234));

    // RECORD_SENSORS keeps the present reading; SET SENSOR_VALUE starts the extremes again.
    QCOMPARE(f.set(spot, RdmPacket::RecordSensors, QByteArray::fromHex("01")).status,
             int(RdmPacket::RdmOk));
    // Read with a second request 50 ms after the recording one, so the test counts on the reading
    // not changing in that time.
    const qint16 recorded = value(1).at(0);
    f.clock.advanceMs(5000);
    // After 5 s more, the recorded value must still be the old one, whatever the present reading
    // is.
    QCOMPARE(value(1).at(3), recorded);
    // The answer to this SET holds the sensor values themselves, so no further GET is needed, and
    // both extremes equal the present reading.
    const QVector<qint16> reset =
        sensorValues(f.set(spot, RdmPacket::SensorValue, QByteArray::fromHex("01")).data);
    QCOMPARE(reset.at(1), reset.at(0));
    QCOMPARE(reset.at(2), reset.at(0));

    // Values a sensor does not keep read 0.
    const QVector<qint16> recordedOnly = value(0);
    QCOMPARE(recordedOnly.at(1), qint16(0));
    QCOMPARE(recordedOnly.at(2), qint16(0));
    // This sensor was not recorded here, so its recorded value comes from the rig.
    QVERIFY(recordedOnly.at(3) != 0);
    const QVector<qint16> plain = value(2);
    QVERIFY(plain.at(0) >= 2300 && plain.at(0) <= 2600);
    QCOMPARE(plain.mid(1), (QVector<qint16>{0, 0, 0}));
    // Sensor 2 keeps no recorded value, so recording it is refused as out of range.
    QCOMPARE(f.set(spot, RdmPacket::RecordSensors, QByteArray::fromHex("02")).data,
             QByteArray::fromHex("0006"));
}

void TestSimulatedInterface::hourCounters()
{
    Fixture f;
    const int hour = 3600 * 1000;
    // The extra millisecond puts the clock just past the full hour before the counters are read.
    f.clock.advanceMs(hour + 1);
    QCOMPARE(counter(f.get(spot, RdmPacket::DeviceHours).data), 1521u);
    QCOMPARE(counter(f.get(spot, RdmPacket::LampHours).data), 413u);

    // The lamp hours stand still while the lamp is off; switching it on again is a strike.
    QCOMPARE(f.set(spot, RdmPacket::LampState, QByteArray::fromHex("00")).status,
             int(RdmPacket::RdmOk));
    f.clock.advanceMs(2 * hour);
    // Two more hours take the device from 1521 to 1523, while the lamp, switched off, stays at
    // 413.
    QCOMPARE(counter(f.get(spot, RdmPacket::DeviceHours).data), 1523u);
    QCOMPARE(counter(f.get(spot, RdmPacket::LampHours).data), 413u);
    f.set(spot, RdmPacket::LampState, QByteArray::fromHex("01"));
    QCOMPARE(counter(f.get(spot, RdmPacket::LampStrikes).data), 234u);

    // Setting a counter starts it again from there.
    f.set(spot, RdmPacket::DeviceHours, QByteArray::fromHex("00000000"));
    f.clock.advanceMs(hour);
    // One hour after being set to 0 the counter reads 1, so the three hours that ran before the
    // SET no longer count.
    QCOMPARE(counter(f.get(spot, RdmPacket::DeviceHours).data), 1u);
}

void TestSimulatedInterface::discovery()
{
    Fixture f;
    f.command(Zt460::RDM_FULL_DISCOVERY_REQUEST);
    // Discovery takes line time; it is over well before the link's first poll at 6 s.
    QCOMPARE(f.header(), QByteArray(3, '\0'));
    f.clock.advanceMs(6000);
    // Length 0x0012 is 18 bytes, three UIDs of six bytes each.
    QCOMPARE(f.header(), QByteArray::fromHex("011200"));
    QCOMPARE(f.outcome().data, spot + rack + wash);

    // An additional discovery finds only what no discovery found before.
    f.command(Zt460::RDM_ADD_DISCOVERY_REQUEST);
    f.clock.advanceMs(100);
    // Finished with nothing found: status 1 and length 0. This must not look like the three zero
    // bytes of a discovery that is still running.
    QCOMPARE(f.header(), QByteArray::fromHex("010000"));
    // Uses a copy of the spot's root unit under a UID that lies between those of spot and rack, so
    // its place in the later lists shows that they are sorted by UID.
    SimulatedResponder newcomer(QByteArray::fromHex("7ff000000150"),
                                {f.sim.responder(spot).unit(0)});
    QVERIFY(f.sim.addResponder(newcomer));
    // A UID can be on the line once; adding it again is refused.
    QVERIFY(!f.sim.addResponder(newcomer));
    QCOMPARE(f.discover(Zt460::RDM_ADD_DISCOVERY_REQUEST), QByteArrayList{newcomer.uid()});
    // The newcomer was reported by the discovery just before, so it no longer counts as new.
    QCOMPARE(f.discover(Zt460::RDM_ADD_DISCOVERY_REQUEST), QByteArrayList());

    // A responder that has stopped answering is not found, nor is one taken off the line.
    QVERIFY(f.sim.setResponderAnswering(rack, false));
    QVERIFY(f.sim.removeResponder(wash));
    QCOMPARE(f.discover(Zt460::RDM_FULL_DISCOVERY_REQUEST), (QByteArrayList{spot, newcomer.uid()}));
    QCOMPARE(f.get(rack, RdmPacket::DeviceInfo).data, QByteArray());
    // A responder that does not answer gives a failure without a NACK reason, just like a UID that
    // is not on the line.
    QCOMPARE(f.get(rack, RdmPacket::DeviceInfo).status, int(RdmPacket::RdmFail));
    QVERIFY(f.sim.setResponderAnswering(rack, true));
    // Once it answers again, the rack is back in its sorted place after the newcomer. The wash was
    // taken off and stays missing.
    QCOMPARE(f.discover(Zt460::RDM_FULL_DISCOVERY_REQUEST), (QByteArrayList{spot, newcomer.uid(), rack}));

    // A line with nobody on it answers with an empty list.
    f.sim.setRig(SimulatedRig());
    QCOMPARE(f.discover(Zt460::RDM_FULL_DISCOVERY_REQUEST), QByteArrayList());
    QCOMPARE(f.header(), QByteArray::fromHex("010000"));
}

void TestSimulatedInterface::transferCost()
{
    Fixture f;
    for (int i = 0; i < 100; ++i)
        f.header();
    // Unless the cost is switched on, transfers take no virtual time, which lets the other tests
    // count on exact times.
    QCOMPARE(f.clock.elapsedMs(), qint64(0));

    // About a frame per short transfer, more for long data stages.
    f.sim.setTransferCostModelled(true);
    for (int i = 0; i < 100; ++i)
        f.header();
    const qint64 shortCost = f.clock.elapsedMs();
    // A hundred short transfers should take 100 to 110 ms, or about 1 ms each.
    QVERIFY2(shortCost >= 100 && shortCost <= 110, qPrintable(QString::number(shortCost)));
    QByteArray frame(514, '\0');
    for (int i = 0; i < 100; ++i)
        f.write(Zt460::TRANSMIT_DMX, frame);
    // The clock has kept running, so the cost of the short transfers is taken off.
    const qint64 frameCost = f.clock.elapsedMs() - shortCost;
    // With a short cost of 100 ms the long transfers must take between 131 and 199 ms: clearly
    // more than the short ones, but less than twice as much.
    QVERIFY2(frameCost > shortCost + 30 && frameCost < 2 * shortCost,
             qPrintable(QString::number(frameCost)));
}

QTEST_GUILESS_MAIN(TestSimulatedInterface)
#include "tst_simulatedinterface.moc"
