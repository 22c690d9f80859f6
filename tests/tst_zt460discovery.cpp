// Discovery on the link: the three search levels, the UID list, the message when nothing is
// found, and the reading that follows for each UID.

#include "app/metatypes.h"
#include "link/zt460.h"
#include "rdm/rdmuid.h"
#include "support/linkfixture.h"
#include "support/respondertable.h"
#include "support/responsepolls.h"

#include <QtTest>

#include <memory>

using Outcome = ScriptedPort::Outcome;
using Reply = ScriptedPort::Reply;

namespace {

const QByteArray uidA = QByteArray::fromHex("123456789abc");
const QByteArray uidB = QByteArray::fromHex("0001000000ff");
const QString none = "info No devices found 5000";

// Writes each request as the last byte of the UID and the PID in hex, so DEVICE_INFO to
// 123456789abc reads bc:60. That is enough here because the two UIDs end differently.
QString pids(const QVector<ScriptedPort::RdmRequest> &requests)
{
    QStringList list;
    for (const ScriptedPort::RdmRequest &r : requests)
        list << RdmUid::toText(r.uid).right(2) + ':' + QString::number(r.pid, 16);
    return list.join(' ');
}

} // namespace

// A test sets what a discovery command brings and what the responders answer, then calls
// searchRDMDevices(). The whole search runs inside that call, including the waiting on virtual
// time and the reading of the found devices, so signals and requests are compared straight after
// it.
class TestZt460Discovery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { registerMetaTypes(); }
    void init()
    {
        m_f.reset(new LinkFixture);
        // The tests add their answers after this, so the responder has to look into m_responders
        // when a request comes, not at what the table holds now.
        m_f->port.setRdmResponder(m_responders.responder());
        m_f->connectLink();
    }
    void cleanup() { m_responders = ResponderTable(); }

    void levels_data();
    void levels();
    void uidList_data();
    void uidList();
    void readingByLevel_data();
    void readingByLevel();
    void commandRefused();
    void notConnected();

private:
    std::unique_ptr<LinkFixture> m_f;
    ResponderTable m_responders;
};

void TestZt460Discovery::levels_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("polls");
    QTest::addColumn<QStringList>("signalsSeen");

    const Outcome silent = Outcome::withStatus(0);
    const QString add = "40 08 0000 0000 0 7000";
    const QString full = "40 07 0000 0000 0 7000";
    const QStringList quiet = {"busy true", "busy false"};
    const QStringList nothingFound = {"busy true", none, "busy false"};
    // headerPolls() takes the times of the first and last poll in ms after the command. A silent
    // add is polled for 6 s, from 100 to 6100, a silent full search for 180 s, from 6000 to
    // 186000.
    QTest::newRow("add, silent") << 0 << silent << add << headerPolls(100, 6100) << quiet;
    // A ready answer without data ends the polling at the first look. The add search ends quietly
    // even so; the message that nothing was found comes with the other levels.
    QTest::newRow("add, empty ready") << 0 << Outcome::ok() << add << QStringList("H@100")
                                      << quiet;
    QTest::newRow("full, silent")
        << 1 << silent << full << headerPolls(6000, 186000) << nothingFound;
    QTest::newRow("with data, empty ready without waiting")
        << 2 << Outcome::ok() << full << QStringList("H@6000") << nothingFound;
    // A level outside 0 to 2 is not refused: 7 goes out as the full search.
    QTest::newRow("other level as full") << 7 << silent << full << headerPolls(6000, 186000)
                                         << nothingFound;
    // D6 is the read of six data bytes, one UID, made at the same moment as the header poll that
    // finds them ready. No responder answers in this test, so the reading adds no signal.
    QTest::newRow("full, answered after 30 s")
        << 1 << Outcome::ok(uidA, 30000) << full << headerPolls(6000, 30000) + QStringList("D6@30000")
        << QStringList({"busy true", "found 123456789abc", "busy false"});
}

void TestZt460Discovery::levels()
{
    QFETCH(int, level);
    QFETCH(Outcome, outcome);
    QFETCH(QString, command);
    QFETCH(QStringList, polls);
    QFETCH(QStringList, signalsSeen);
    m_f->port.setCommandOutcome(level == 0 ? Zt460::RDM_ADD_DISCOVERY_REQUEST
                                           : Zt460::RDM_FULL_DISCOVERY_REQUEST,
                                outcome);

    m_f->link.searchRDMDevices(level);
    const auto sent = m_f->port.transfers();
    QVERIFY(!sent.isEmpty());
    QCOMPARE(sent[0].setup(), command);
    QCOMPARE(responsePolls(sent, 0), polls);
    QCOMPARE(m_f->recorder.take(), signalsSeen);
}

void TestZt460Discovery::uidList_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("found");

    QTest::newRow("zero UID dropped")
        << QByteArray::fromHex("000000000000123456789abc") << "found 123456789abc";
    // 13 bytes hold two whole UIDs of six; the remainder is dropped and the rest still counts.
    QTest::newRow("13th byte ignored") << QByteArray::fromHex("123456789abc0001000000ff77")
                                       << "found 123456789abc 0001000000ff";
    // Five bytes are data but no UID: the list is reported empty, without the message.
    QTest::newRow("less than one UID") << QByteArray::fromHex("1234567890") << "found";
    // Broadcast UIDs address many devices and are no responder's own, like the zero UID.
    QTest::newRow("all-devices broadcast dropped")
        << QByteArray::fromHex("ffffffffffff123456789abc") << "found 123456789abc";
    QTest::newRow("manufacturer broadcast dropped")
        << QByteArray::fromHex("123456789abc7ff0ffffffff") << "found 123456789abc";
    QTest::newRow("highest device ID below broadcast kept")
        << QByteArray::fromHex("7ff0fffffffe") << "found 7ff0fffffffe";
    // A UID listed twice is one device: reported, and read, once.
    QTest::newRow("duplicate found once")
        << QByteArray::fromHex("123456789abc7ff000000001123456789abc")
        << "found 123456789abc 7ff000000001";
}

// Response data of any length is accepted; "No devices found" is only for no data at all.
void TestZt460Discovery::uidList()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, found);
    m_f->port.setCommandOutcome(Zt460::RDM_FULL_DISCOVERY_REQUEST, Outcome::ok(data));

    m_f->link.searchRDMDevices(1);
    QCOMPARE(m_f->recorder.take(), QStringList({"busy true", found, "busy false"}));
}

void TestZt460Discovery::readingByLevel_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QStringList>("signalsSeen");
    QTest::addColumn<QString>("requests"); // UID's last byte : PID

    const QString found = "found 123456789abc 0001000000ff";
    const QString label = "param 123456789abc/0 0082 6c6162";
    const QString model = "param 123456789abc/0 0080 53706f74";
    // A answers DEVICE_INFO, so its core read goes on through five more requests and ends in the
    // full entry. Those without an answer, c0, 1000 and 81, leave no entry and stop nothing.
    QTest::newRow("add: core read")
        << 0
        << QStringList({"busy true", found, "deviceinfo 123456789abc/0", label, model,
                        "full 123456789abc", "busy false"})
        << "bc:60 bc:82 bc:c0 bc:1000 bc:81 bc:80 ff:60";
    // Each device is asked for both texts whatever the first request brings: B gives no model, and
    // its label is still read. DEVICE_INFO is not asked for at this level.
    QTest::newRow("full: model and label only")
        << 1
        << QStringList({"busy true", found, model, label, "param 0001000000ff/0 0082 4242",
                        "busy false"})
        << "bc:80 bc:82 ff:80 ff:82";
    // The listed model description and the DEVICE_INFO the sensors need are answers this
    // read already has: reported again in their place, not asked for again.
    QTest::newRow("with data: full read")
        << 2
        << QStringList({"busy true", found, "deviceinfo 123456789abc/0", label, model,
                        "param 123456789abc/0 0050 10000080", model,
                        "parameters 123456789abc/0", "sensors 123456789abc/0",
                        "full 123456789abc", "busy false"})
        << "bc:60 bc:82 bc:c0 bc:1000 bc:81 bc:80 bc:50 ff:60";
}

// A answers DEVICE_INFO (nothing to read beyond labels), its label, model and supported
// parameters; B only its label, so every read of B stops at DEVICE_INFO.
void TestZt460Discovery::readingByLevel()
{
    QFETCH(int, level);
    QFETCH(QStringList, signalsSeen);
    QFETCH(QString, requests);
    m_f->port.setCommandOutcome(level == 0 ? Zt460::RDM_ADD_DISCOVERY_REQUEST
                                           : Zt460::RDM_FULL_DISCOVERY_REQUEST,
                                Outcome::ok(uidA + uidB));
    m_responders.answer(uidA, 0, RdmPacket::DeviceInfo, ResponderTable::deviceInfo(0, 0, 0));
    m_responders.answer(uidA, 0, RdmPacket::DeviceLabel, "lab");
    m_responders.answer(uidA, 0, RdmPacket::DeviceModeldescription, "Spot");
    // The list is made of two-byte PIDs: 10000080 names 0x1000 and 0x0080, the model description,
    // which is why the full read reports the model a second time. Levels 0 and 1 do not ask for
    // this list.
    m_responders.answer(uidA, 0, RdmPacket::SupportedParameters,
                        QByteArray::fromHex(level == 2 ? "10000080" : "1000"));
    m_responders.answer(uidB, 0, RdmPacket::DeviceLabel, "BB");

    m_f->link.searchRDMDevices(level);
    QCOMPARE(m_f->recorder.take(), signalsSeen);
    // The signals alone would not show a repeated request, since an answer already held is
    // reported in the same way as a new one.
    QCOMPARE(pids(m_f->port.rdmRequests()), requests);
}

void TestZt460Discovery::commandRefused()
{
    // Three errors use up the attempts of the command. The search then ends without the message,
    // since a refused command says nothing about which devices are there.
    for (int i = 0; i < 3; ++i)
        m_f->port.script(Zt460::RDM_FULL_DISCOVERY_REQUEST, Reply::error());

    m_f->link.searchRDMDevices(2);
    QCOMPARE(m_f->recorder.take(), QStringList({"busy true", "busy false"}));
    QCOMPARE(m_f->port.transfers().size(), 3); // the attempts, and no poll
}

void TestZt460Discovery::notConnected()
{
    m_f->attach(false);
    // The detach itself is recorded, so its entries are taken away before the search.
    m_f->recorder.take();
    m_f->port.clearTransfers();

    m_f->link.searchRDMDevices(2);
    // The busy pair comes even without a link, so a listener waiting for the end of a search gets
    // it.
    QCOMPARE(m_f->recorder.take(), QStringList({"busy true", "busy false"}));
    QVERIFY(m_f->port.transfers().isEmpty());
}

QTEST_GUILESS_MAIN(TestZt460Discovery)
#include "tst_zt460discovery.moc"
