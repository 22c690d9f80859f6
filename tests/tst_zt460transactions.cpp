// RDM transactions of the link: the fire-and-forget SET, the GET request, and the response poll
// with its pauses, time-outs and initial delays, all in virtual time.

#include "app/metatypes.h"
#include "link/zt460.h"
#include "support/linkfixture.h"
#include "support/respondertable.h"
#include "support/responsepolls.h"

#include <QtTest>

#include <memory>

using Outcome = ScriptedPort::Outcome;
using Reply = ScriptedPort::Reply;

namespace {

const QByteArray uid = QByteArray::fromHex("123456789abc");
// The length matters: it is the 19 (hex 13) in readyHeader and in the "D19" polls.
const QByteArray nineteen("nineteen bytes long");

} // namespace

// Each test makes a call on the link and then looks at the transfers the port recorded, with their
// virtual times. Waiting costs no real time, so pauses and time-outs can be compared to the
// millisecond.
class TestZt460Transactions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { registerMetaTypes(); }
    // The tests fill m_responders only after this has run, so the installed responder has to look
    // into the table when a request arrives.
    void init()
    {
        m_f.reset(new LinkFixture);
        m_f->port.setRdmResponder(m_responders.responder());
        m_f->connectLink();
    }
    // init() does not empty the table, so answers would carry over to the next row without this.
    void cleanup() { m_responders = ResponderTable(); }

    void poll_data();
    void poll();
    void waitsByRequest_data();
    void waitsByRequest();
    void getRequest_data();
    void getRequest();
    void getWithoutPoll_data();
    void getWithoutPoll();
    void sendRdm_data();
    void sendRdm();

private:
    std::unique_ptr<LinkFixture> m_f;
    ResponderTable m_responders;
};

// In the polls column "H@50" is a header read 50 ms after the request and "D19@50" a read of 19
// data bytes. The scripted replies are used up first; after them the port answers from outcome.
void TestZt460Transactions::poll_data()
{
    QTest::addColumn<QList<Reply>>("replies"); // for the first READ_RESPONSE transfers
    QTest::addColumn<Outcome>("outcome");      // what the interface keeps after that
    QTest::addColumn<QStringList>("polls");
    QTest::addColumn<QByteArray>("result"); // null: the transaction fails
    QTest::addColumn<int>("endsAt");        // when the call returns, after the request

    const Outcome silent = Outcome::withStatus(0);
    // A header is three bytes: a status, here 01 for ready, and the length with its low byte
    // first, so 13 00 means 19.
    const Reply readyHeader = Reply::bytes(QByteArray::fromHex("011300"));
    // A GET of SENSOR_VALUE: initial delay 50 ms, time-out 3000 ms.
    QTest::newRow("19 data bytes")
        << QList<Reply>() << Outcome::ok(nineteen) << QStringList({"H@50", "D19@50"}) << nineteen
        << 50;
    // A length of 0 ends the transaction without a data read and without waiting for the deadline.
    // The result is null, so nothing is reported.
    QTest::newRow("empty ready ends after one cycle")
        << QList<Reply>() << Outcome::ok() << QStringList({"H@50"}) << QByteArray() << 50;
    // Polls run at 50, 350 and so on up to 3050, eleven in all. The last falls exactly on the
    // deadline and still takes place; the pause after it ends at 3350, when the loop gives up.
    QTest::newRow("silent until the time-out")
        << QList<Reply>() << silent << headerPolls(50, 3050) << QByteArray() << 3350;
    // The five bytes behind the failing status are not fetched, and the status does not end the
    // poll early.
    QTest::newRow("failing status until the time-out")
        << QList<Reply>() << Outcome::withStatus(RdmPacket::RdmFail, QByteArray(5, 'x'))
        << headerPolls(50, 3050) << QByteArray() << 3350;
    QTest::newRow("wait status until the time-out")
        << QList<Reply>() << Outcome::withStatus(RdmPacket::RdmWait) << headerPolls(50, 3050)
        << QByteArray() << 3350;
    // At 650 ms the answer is not ready yet, so it is found at the next poll, 950 ms, and not at
    // 700.
    QTest::newRow("ready after 700 ms")
        << QList<Reply>() << Outcome::ok(nineteen, 700)
        << QStringList({"H@50", "H@350", "H@650", "H@950", "D19@950"}) << nineteen << 950;
    // Five of 19 bytes are thrown away, not kept as a first part: the next cycle reads the header
    // and all 19 bytes again.
    QTest::newRow("short data read, header again at once")
        << QList<Reply>({readyHeader, Reply::bytes(nineteen.left(5))}) << Outcome::ok(nineteen)
        << QStringList({"H@50", "D19@50", "H@50", "D19@50"}) << nineteen << 50;
    // One short read is read again at once; when they repeat, the poll pauses as after a failed
    // header, or an interface that keeps answering short would be read back to back.
    QTest::newRow("second short data read in a row pauses")
        << QList<Reply>({readyHeader, Reply::bytes(nineteen.left(5)), readyHeader,
                         Reply::bytes(nineteen.left(4))})
        << Outcome::ok(nineteen)
        << QStringList({"H@50", "D19@50", "H@50", "D19@50", "H@350", "D19@350"}) << nineteen
        << 350;
    QList<Reply> alwaysShort;
    QStringList shortPolls({"H@50", "D19@50"});
    // Twelve short cycles are needed: two at 50 ms, as the first is repeated at once, and one at
    // each of the ten later polls up to 3050.
    for (int cycle = 0; cycle < 12; ++cycle)
        alwaysShort << readyHeader << Reply::bytes(nineteen.left(4));
    for (int at = 50; at <= 3050; at += 300)
        shortPolls << QStringLiteral("H@%1").arg(at) << QStringLiteral("D19@%1").arg(at);
    QTest::newRow("short data reads until the time-out")
        << alwaysShort << Outcome::withStatus(0) << shortPolls << QByteArray() << 3350;
    QTest::newRow("failed header read pauses")
        << QList<Reply>({Reply::error()}) << Outcome::ok(nineteen)
        << QStringList({"H@50", "H@350", "D19@350"}) << nineteen << 350;
    // The two bytes that did arrive look like the start of a ready header, but an incomplete
    // header is treated like a failed read.
    QTest::newRow("short header read pauses")
        << QList<Reply>({Reply::bytes(QByteArray::fromHex("0113"))}) << Outcome::ok(nineteen)
        << QStringList({"H@50", "H@350", "D19@350"}) << nineteen << 350;
    QList<Reply> gone;
    // Eleven errors cover the polls from 50 to 3050 ms, so the good answer behind them is not
    // reached.
    for (int i = 0; i < 11; ++i)
        gone << Reply::error(-4);
    QTest::newRow("interface gone")
        << gone << Outcome::ok(nineteen) << headerPolls(50, 3050) << QByteArray() << 3350;
    // The stalled read itself takes 7000 ms. With the 50 ms before it and the 300 ms pause after
    // it the call returns at 7350, far past the deadline of 3050.
    QTest::newRow("stalled header read passes the deadline")
        << QList<Reply>({Reply::stall()}) << Outcome::ok(nineteen) << QStringList({"H@50"})
        << QByteArray() << 7350;
    // The deadline is only looked at when a cycle starts.
    QTest::newRow("slow cycle started in time completes")
        << QList<Reply>({{3, QByteArray::fromHex("011300"), 4000}}) << Outcome::ok(nineteen)
        << QStringList({"H@50", "D19@4050"}) << nineteen << 4050;
}

void TestZt460Transactions::poll()
{
    QFETCH(QList<Reply>, replies);
    QFETCH(Outcome, outcome);
    QFETCH(QStringList, polls);
    QFETCH(QByteArray, result);
    QFETCH(int, endsAt);
    // The data byte 0 and sub-device 0 match the defaults of getSensorValue(uid), which is called
    // below without them.
    m_responders.reply(uid, 0, RdmPacket::SensorValue, outcome, QByteArray(1, '\0'));
    for (const Reply &reply : replies)
        m_f->port.script(Zt460::READ_RESPONSE, reply);

    m_f->link.getSensorValue(uid);
    const auto sent = m_f->port.transfers();
    QCOMPARE(responsePollsOfGet(sent, RdmPacket::SensorValue), polls);
    // Time counts from the first recorded transfer, the GET, so endsAt includes the initial delay
    // and the last pause.
    QCOMPARE(m_f->clock.elapsedMs() - sent.first().atMs, qint64(endsAt));
    // A null result stands for a failed transaction, which must leave the recorder empty: this
    // call sends no busy signals either.
    QCOMPARE(m_f->recorder.take(),
             result.isNull() ? QStringList()
                             : QStringList("param 123456789abc/0 0201 " + result.toHex()));
}

// The call column names the public read that sends the PID on its way. Delay and timeout belong to
// the PID, so one read can contain requests with different waits.
void TestZt460Transactions::waitsByRequest_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<int>("pid");
    QTest::addColumn<int>("delay");
    QTest::addColumn<int>("timeout");

    QTest::newRow("DEVICE_INFO") << "sensors" << int(RdmPacket::DeviceInfo) << 100 << 6000;
    QTest::newRow("SENSOR_DEFINITION") << "sensors" << int(RdmPacket::SensorDefinition) << 50
                                       << 3000;
    QTest::newRow("SENSOR_VALUE") << "value" << int(RdmPacket::SensorValue) << 50 << 3000;
    QTest::newRow("PARAMETER_DESCRIPTION")
        << "description" << int(RdmPacket::ParameterDescription) << 50 << 3000;
    QTest::newRow("SUPPORTED_PARAMETERS")
        << "parameters" << int(RdmPacket::SupportedParameters) << 50 << 1000;
    QTest::newRow("DEVICE_LABEL") << "core" << int(RdmPacket::DeviceLabel) << 50 << 1000;
    QTest::newRow("DMX_PERSONALITY_DESCRIPTION")
        << "core" << int(RdmPacket::DmxPersonalityDescription) << 50 << 1000;
    QTest::newRow("manufacturer PID") << "parameters" << 0x8001 << 50 << 1000;
}

// Every request kind polls from its initial delay on, every 300 ms, while the time-out allows.
void TestZt460Transactions::waitsByRequest()
{
    QFETCH(QString, call);
    QFETCH(int, pid);
    QFETCH(int, delay);
    QFETCH(int, timeout);
    // The PID under test stays unanswered so that it polls to its deadline. The others need a
    // valid DEVICE_INFO first, or the read would end before reaching them. One personality and one
    // sensor make the link ask for each just once.
    if (pid != RdmPacket::DeviceInfo)
        m_responders.answer(uid, 0, RdmPacket::DeviceInfo, ResponderTable::deviceInfo(1, 0, 1));
    // A manufacturer PID is only read if the unit lists it. Its description goes unanswered here,
    // and the value is asked for all the same.
    if (pid == 0x8001)
        m_responders.answer(uid, 0, RdmPacket::SupportedParameters, QByteArray::fromHex("8001"));

    if (call == "sensors")
        m_f->link.getDeviceSensorsData(uid, 0);
    else if (call == "value")
        m_f->link.getSensorValue(uid);
    else if (call == "description")
        m_f->link.getParameterDescription(uid, 0, 0x8001);
    else if (call == "parameters")
        m_f->link.getDeviceParametersData(uid, 0);
    else
        m_f->link.getRootrdmdeviceCoreInfo(uid);

    // E.g. time-out 1000 ms after a 50 ms delay: four header reads, at 0, 300, 600, 900 ms.
    QCOMPARE(responsePollsOfGet(m_f->port.transfers(), pid), headerPolls(delay, delay + timeout));
}

// Sub-devices 300 and 65535 do not fit into one byte, so a field cut short would show. The data
// lengths are 1, 2 and 0 bytes.
void TestZt460Transactions::getRequest_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<int>("subdevice");
    QTest::addColumn<int>("pid");
    QTest::addColumn<QByteArray>("pd");

    QTest::newRow("sensor value") << "value" << 300 << int(RdmPacket::SensorValue)
                                  << QByteArray::fromHex("07");
    QTest::newRow("parameter description, 16-bit PD")
        << "description" << 2 << int(RdmPacket::ParameterDescription)
        << QByteArray::fromHex("8001");
    QTest::newRow("supported parameters, no PD")
        << "parameters" << 65535 << int(RdmPacket::SupportedParameters) << QByteArray();
}

void TestZt460Transactions::getRequest()
{
    QFETCH(QString, call);
    QFETCH(int, subdevice);
    QFETCH(int, pid);
    QFETCH(QByteArray, pd);

    if (call == "value")
        m_f->link.getSensorValue(uid, subdevice, 7);
    else if (call == "description")
        m_f->link.getParameterDescription(uid, subdevice, 0x8001);
    else
        m_f->link.getDeviceParametersData(uid, subdevice);

    const auto writes = m_f->port.transfers(Zt460::RDM_NONDISCOVERY_REQUEST);
    QVERIFY(!writes.isEmpty());
    const ScriptedPort::Transfer &t = writes.first();
    // A packet without parameter data has 26 bytes, 24 up to the data and 2 of checksum, so the
    // three rows expect 27, 28 and 26.
    QCOMPARE(t.setup(), QStringLiteral("40 09 0000 0000 %1 7000").arg(26 + pd.size()));
    const ScriptedPort::RdmRequest request = ScriptedPort::decodeRdmRequest(t.data);
    QCOMPARE(request.uid.toHex(), uid.toHex());
    QCOMPARE(int(request.subdevice), subdevice);
    QCOMPARE(int(request.commandClass), int(RdmPacket::GetCmd));
    QCOMPARE(int(request.pid), pid);
    QCOMPARE(request.parameterData.toHex(), pd.toHex());
    // The decoded fields above tell which part is wrong; this compares the complete packet,
    // including the parts not decoded, with one built from the same values.
    RdmPacket packet(uid, RdmPacket::GetCmd, RdmPacket::ParameterId(pid), quint16(subdevice));
    packet.setParameterData(pd);
    QCOMPARE(t.data.toHex(), packet.toByteArray().toHex());
}

void TestZt460Transactions::getWithoutPoll_data()
{
    QTest::addColumn<bool>("connected");
    QTest::addColumn<int>("writes");
    QTest::newRow("request refused three times") << true << 3;
    QTest::newRow("not connected") << false << 0;
}

// A GET that cannot be handed over fails at once: no initial delay, no poll, no result.
void TestZt460Transactions::getWithoutPoll()
{
    QFETCH(bool, connected);
    QFETCH(int, writes);
    // A good answer is waiting, so if nothing is reported it is because the request was not handed
    // over.
    m_responders.answer(uid, 0, RdmPacket::SensorValue, nineteen, QByteArray(1, '\0'));
    // The port claims to have taken 10 bytes of a 27-byte packet, which counts as a refused write.
    // There is one such reply for each of the three attempts.
    for (int i = 0; i < 3; ++i)
        m_f->port.script(Zt460::RDM_NONDISCOVERY_REQUEST, Reply::count(10));
    if (!connected)
        m_f->attach(false);
    m_f->recorder.take();
    m_f->port.clearTransfers();
    const qint64 before = m_f->clock.elapsedMs();

    m_f->link.getSensorValue(uid);
    QCOMPARE(m_f->port.transfers(Zt460::RDM_NONDISCOVERY_REQUEST).size(), writes);
    // All transfers are the writes counted above, so no response was read.
    QCOMPARE(m_f->port.transfers().size(), writes);
    // The clock stands still, so there is no pause between the attempts and no initial delay after
    // them.
    QCOMPARE(m_f->clock.elapsedMs(), before);
    QVERIFY(m_f->recorder.entries.isEmpty());
}

void TestZt460Transactions::sendRdm_data()
{
    QTest::addColumn<bool>("connected");
    QTest::newRow("connected") << true;
    QTest::newRow("not connected") << false;
}

void TestZt460Transactions::sendRdm()
{
    QFETCH(bool, connected);
    if (!connected)
        m_f->attach(false);
    m_f->recorder.take();
    m_f->port.clearTransfers();
    // The start address is passed as quint16 so that it takes two bytes, which gives the length of
    // 28 checked below.
    RdmPacket set(uid, RdmPacket::SetCmd, RdmPacket::DmxStartAddress, 3);
    set.setParameterData(quint16(101));

    m_f->link.sendRdm(set);
    const auto sent = m_f->port.transfers();
    // The checks further down index the first transfer, so the row without a connection has to
    // leave here.
    if (!connected) {
        QVERIFY(sent.isEmpty());
        return;
    }
    // The SET goes out and nothing is read back or reported.
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent[0].setup(), QStringLiteral("40 09 0000 0000 28 7000"));
    QCOMPARE(sent[0].data.toHex(), set.toByteArray().toHex());
    QVERIFY(m_f->recorder.entries.isEmpty());
}

// As the Q_OBJECT class is defined in this source file, its moc output has to be included after
// it.
QTEST_GUILESS_MAIN(TestZt460Transactions)
#include "tst_zt460transactions.moc"
