/*
 * Tests the log format and the replay on logs built in memory. out() and in() build requests as
 * the emulated bus would hand them over, and recorded() turns such a request into a log entry. The
 * same builders thus make both the log and the questions put to IoctlReplay, and a test can vary
 * one detail, such as the transaction number, between the two. Each test builds its own log, so
 * the tests share no state.
 */
#include "ioctlreplay.h"

#include "link/zt460.h"
#include "support/ioctllog.h"

#include <QtTest>

#include <libusb.h>

namespace {

// 0x40 marks a vendor request from host to device. The length follows the data, 26 for an
// rdmMessage(); value and index keep their defaults.
EmulatedUsbBus::ControlRequest out(quint8 request, const QByteArray &data)
{
    EmulatedUsbBus::ControlRequest r;
    r.requestType = 0x40;
    r.request = request;
    r.length = quint16(data.size());
    r.data = data;
    return r;
}

EmulatedUsbBus::ControlRequest in(quint8 request, quint16 index, quint16 length)
{
    EmulatedUsbBus::ControlRequest r;
    r.requestType = 0xC0;
    r.request = request;
    r.index = index;
    r.length = length;
    return r;
}

// `result` is what the transfer returned: a byte count or a negative libusb error. A write carries
// its bytes in the request, so its answer is empty.
IoctlLog::Transfer recorded(const EmulatedUsbBus::ControlRequest &r, const QByteArray &answer,
                            int result)
{
    IoctlLog::Transfer t;
    t.setup = IoctlLog::Transfer::setupPacket(r.requestType, r.request, r.value, r.index, r.length);
    t.dataOut = r.data;
    t.dataIn = answer;
    t.result = result;
    return t;
}

// An RDM message as far as the replay looks at it: 24 bytes with its transaction number at 15
// and a checksum at the end.
QByteArray rdmMessage(char pid, char transactionNumber)
{
    QByteArray message(26, '\x11');
    message[15] = transactionNumber;
    message[22] = pid;
    // The sum moves with the transaction number: for pid 0x60, number 1 gives 0x61 and number 8
    // gives 0x68. Two sendings of one GET therefore differ in two bytes, and comparing whole
    // messages would not match them.
    message[24] = char(transactionNumber + pid);
    return message;
}

} // namespace

// The replay of a recorded ioctl log: the log's format read back as written, and answers found
// by request rather than by their place in the log.
class TestIoctlReplay : public QObject
{
    Q_OBJECT

private slots:
    void logReadsBackAsWritten();
    void answersByRequestNotOrder();
    void unknownRequestsAreCounted();
};

void TestIoctlReplay::logReadsBackAsWritten()
{
    // The entries differ in what the format has to keep: no data at all, data sent, a full read, a
    // short read (2 bytes of 19) and a failure with a negative result.
    const QVector<IoctlLog::Transfer> written = {
        recorded(out(Zt460::START_DMX, QByteArray()), QByteArray(), 0),
        recorded(out(Zt460::TRANSMIT_DMX, QByteArray::fromHex("0000ff10")), QByteArray(), 4),
        recorded(in(Zt460::READ_RESPONSE, 0, 3), QByteArray::fromHex("011300"), 3),
        recorded(in(Zt460::READ_RESPONSE, 3, 19), QByteArray::fromHex("0102"), 2),
        recorded(in(Zt460::READ_FROM_ADDRESS, 0, 64), QByteArray(), LIBUSB_ERROR_PIPE),
    };
    QVector<IoctlLog::Transfer> read;
    QString error;
    QVERIFY2(IoctlLog::parse(IoctlLog::format("/dev/bus/usb/001/002", written), &read, &error),
             qPrintable(error));
    QCOMPARE(read.size(), written.size());
    for (int i = 0; i < read.size(); ++i) {
        QCOMPARE(read.at(i).setup, written.at(i).setup);
        QCOMPARE(read.at(i).dataOut, written.at(i).dataOut);
        QCOMPARE(read.at(i).dataIn, written.at(i).dataIn);
        QCOMPARE(read.at(i).result, written.at(i).result);
    }
    QVERIFY(!IoctlLog::parse("USBDEVFS_REAPURBNDELAY 0 2 0 0\n", &read, &error));
    QVERIFY(error.contains("line 1"));
}

// Two GETs recorded in one order, with their own polls, are answered in the other order, with
// other transaction numbers.
void TestIoctlReplay::answersByRequestNotOrder()
{
    const QByteArray header = QByteArray::fromHex("000000");
    const QVector<IoctlLog::Transfer> log = {
        recorded(out(Zt460::RDM_NONDISCOVERY_REQUEST, rdmMessage('\x60', 1)), QByteArray(), 26),
        recorded(in(Zt460::READ_RESPONSE, 0, 3), header, 3),
        recorded(in(Zt460::READ_RESPONSE, 0, 3), QByteArray::fromHex("010200"), 3),
        recorded(in(Zt460::READ_RESPONSE, 3, 2), QByteArray("AA"), 2),
        recorded(out(Zt460::RDM_NONDISCOVERY_REQUEST, rdmMessage('\x82', 2)), QByteArray(), 26),
        recorded(in(Zt460::READ_RESPONSE, 0, 3), QByteArray::fromHex("020200"), 3),
    };
    IoctlReplay replay(log);

    QVERIFY(!replay.reply(out(Zt460::RDM_NONDISCOVERY_REQUEST, rdmMessage('\x82', 7))).stall);
    QCOMPARE(replay.reply(in(Zt460::READ_RESPONSE, 0, 3)).data, QByteArray::fromHex("020200"));
    // A refusal that stays: the last recorded answer again.
    QCOMPARE(replay.reply(in(Zt460::READ_RESPONSE, 0, 3)).data, QByteArray::fromHex("020200"));

    // Going back to the GET recorded first must start its polls from their beginning, whatever was
    // asked in between.
    QVERIFY(!replay.reply(out(Zt460::RDM_NONDISCOVERY_REQUEST, rdmMessage('\x60', 8))).stall);
    QCOMPARE(replay.reply(in(Zt460::READ_RESPONSE, 0, 3)).data, header);
    QCOMPARE(replay.reply(in(Zt460::READ_RESPONSE, 0, 3)).data, QByteArray::fromHex("010200"));
    QCOMPARE(replay.reply(in(Zt460::READ_RESPONSE, 3, 2)).data, QByteArray("AA"));
    QCOMPARE(replay.unmatched(), 0);
}

void TestIoctlReplay::unknownRequestsAreCounted()
{
    IoctlReplay replay({recorded(out(Zt460::START_DMX, QByteArray()), QByteArray(), 0)});
    QVERIFY(!replay.reply(out(Zt460::START_DMX, QByteArray())).stall);
    // An unrecorded read has no data to give and stalls, while an unrecorded write is accepted.
    // Both are counted, hence 2.
    QVERIFY(replay.reply(in(Zt460::READ_FROM_ADDRESS, 0, 64)).stall);
    QVERIFY(!replay.reply(out(Zt460::FINISH_DMX, QByteArray())).stall);
    QCOMPARE(replay.unmatched(), 2);
}

QTEST_GUILESS_MAIN(TestIoctlReplay)
#include "tst_ioctlreplay.moc"
