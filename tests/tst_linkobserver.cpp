// The link's observer: one start and one end for every RDM transaction, in order, with the
// polls between them and every control transfer, and nothing at all once it is taken away.

#include "app/metatypes.h"
#include "link/zt460.h"
#include "rdm/rdmuid.h"
#include "support/linkfixture.h"
#include "support/observerrecorder.h"
#include "support/respondertable.h"

#include <QtTest>

#include <memory>

using Outcome = ScriptedPort::Outcome;
using Reply = ScriptedPort::Reply;
Q_DECLARE_METATYPE(std::optional<ScriptedPort::Outcome>)

namespace {

const QByteArray uidA = QByteArray::fromHex("123456789abc");
const QByteArray uidB = QByteArray::fromHex("0001000000ff");

// The same poll `count` times.
QStringList polls(const QString &poll, int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << poll;
    return list;
}

} // namespace

class TestLinkObserver : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { registerMetaTypes(); }
    void init()
    {
        m_f.reset(new LinkFixture);
        m_f->port.setRdmResponder(m_responders.responder());
        m_f->connectLink();
        m_observer.reset(new ObserverRecorder);
        m_f->link.setObserver(m_observer.get());
    }
    void cleanup()
    {
        m_f.reset();
        m_responders = ResponderTable();
        m_observer.reset();
    }

    void discoveryWithData();
    void oneGet_data();
    void oneGet();
    void notSent_data();
    void notSent();
    void setHanded();
    void controlTransfers();
    void removed();

private:
    std::unique_ptr<LinkFixture> m_f;
    ResponderTable m_responders;
    std::unique_ptr<ObserverRecorder> m_observer;
};

// Every request the interface received is one transaction, in the order sent, carrying the
// bytes the interface got; the discovery comes first with the UIDs as its data.
void TestLinkObserver::discoveryWithData()
{
    m_f->port.setCommandOutcome(Zt460::RDM_FULL_DISCOVERY_REQUEST, Outcome::ok(uidA + uidB));
    m_responders.answer(uidA, 0, RdmPacket::DeviceInfo, ResponderTable::deviceInfo(1, 0, 0));
    m_responders.answer(uidA, 0, RdmPacket::DeviceLabel, "lab");
    m_responders.answer(uidA, 0, RdmPacket::SupportedParameters, QByteArray::fromHex("00e1"));
    m_responders.answer(uidA, 0, RdmPacket::DmxPersonalityDescription,
                        QByteArray::fromHex("010004") + "Mode", QByteArray(1, 1));

    m_f->link.searchRDMDevices(2);

    const QStringList entries = m_observer->entries();
    QCOMPARE(entries.mid(0, 4),
             QStringList({"discovery 7", "poll 3 1 12",
                          "data " + (uidA + uidB).toHex() + " polls 1",
                          "GET 123456789abc/0 20 0060"}));
    QVERIFY(entries.contains("GET 123456789abc/0 20 00e1 01"));
    QVERIFY(entries.contains("data 010004" + QByteArray("Mode").toHex() + " polls 1"));
    QVERIFY(!m_observer->open());

    const QVector<ScriptedPort::Transfer> sent =
        m_f->port.transfers(Zt460::RDM_NONDISCOVERY_REQUEST);
    const QVector<LinkObserver::Transaction> started = m_observer->started();
    QCOMPARE(started.size(), sent.size() + 1);
    QCOMPARE(started[0].kind, LinkObserver::Kind::Discovery);
    QVERIFY(started[0].message.isEmpty());
    for (int i = 0; i < sent.size(); ++i) {
        const LinkObserver::Transaction &t = started[i + 1];
        QCOMPARE(t.kind, LinkObserver::Kind::Get);
        QCOMPARE(t.message, sent[i].data);
        const ScriptedPort::RdmRequest request = ScriptedPort::decodeRdmRequest(sent[i].data);
        QCOMPARE(t.uid, request.uid);
        QCOMPARE(t.pid, request.pid);
        QCOMPARE(t.parameterData, request.parameterData);
        QVERIFY(t.linkStartMs >= started[i].linkStartMs);
        QVERIFY(t.wallStartUs >= started[i].wallStartUs);
    }
    // B answers nothing but its label; its DEVICE_INFO is refused and ends its read.
    QCOMPARE(entries.filter("GET 0001000000ff"), QStringList("GET 0001000000ff/0 20 0060"));
    QCOMPARE(entries.last(), QString("no answer polls 21 status 2"));
}

void TestLinkObserver::oneGet_data()
{
    QTest::addColumn<std::optional<Outcome>>("outcome");
    QTest::addColumn<QStringList>("expected"); // after the request
    QTest::addColumn<int>("durationMs");

    // SENSOR_VALUE: 50 ms initial delay, 3000 ms time-out, polls 300 ms apart.
    QTest::newRow("answered") << std::optional<Outcome>(Outcome::ok("abc"))
                              << QStringList({"poll 3 1 3", "data 616263 polls 1"}) << 50;
    QTest::newRow("acknowledged without data")
        << std::optional<Outcome>(Outcome::ok())
        << QStringList({"poll 3 1 0", "acknowledged polls 1"}) << 50;
    QTest::newRow("refused") << std::optional<Outcome>(Outcome::withStatus(RdmPacket::RdmFail,
                                                                           QByteArray(2, 0)))
                             << polls("poll 3 2 2", 11) + QStringList("no answer polls 11 status 2")
                             << 3350;
    QTest::newRow("silent") << std::optional<Outcome>()
                            << polls("poll 3 0 0", 11) + QStringList("no answer polls 11 status 0")
                            << 3350;
}

void TestLinkObserver::oneGet()
{
    QFETCH(std::optional<Outcome>, outcome);
    QFETCH(QStringList, expected);
    QFETCH(int, durationMs);
    m_responders.reply(uidA, 0, RdmPacket::SensorValue, outcome, QByteArray(1, 2));

    m_f->link.getSensorValue(uidA, 0, 2);

    QCOMPARE(m_observer->entries(), QStringList("GET 123456789abc/0 20 0201 02") + expected);
    QCOMPARE(m_observer->finished().size(), 1);
    QCOMPARE(m_observer->finished()[0].durationMs, durationMs);
}

void TestLinkObserver::notSent_data()
{
    QTest::addColumn<bool>("connected");
    QTest::addColumn<QString>("outcome");

    QTest::newRow("interface gone") << false << "not connected";
    QTest::newRow("request refused by the interface") << true << "send failed";
}

// What never reached the line is still a transaction, said to be not sent, with no polls.
void TestLinkObserver::notSent()
{
    QFETCH(bool, connected);
    QFETCH(QString, outcome);
    if (!connected)
        m_f->attach(false);
    for (int i = 0; i < 9; ++i) {
        m_f->port.script(Zt460::RDM_NONDISCOVERY_REQUEST, Reply::error());
        m_f->port.script(Zt460::RDM_FULL_DISCOVERY_REQUEST, Reply::error());
    }

    m_f->link.searchRDMDevices(1);
    m_f->link.getRootrdmdeviceCoreInfo(uidA);
    RdmPacket set(uidA, RdmPacket::SetCmd, RdmPacket::DmxStartAddress, 0);
    set.setParameterData(quint16(5));
    m_f->link.sendRdm(set);

    QCOMPARE(m_observer->entries(),
             QStringList({"discovery 7", outcome, "GET 123456789abc/0 20 0060", outcome,
                          "SET 123456789abc/0 30 00f0 0005", outcome}));
}

// A SET is handed over and never read back: the link says so instead of claiming success.
void TestLinkObserver::setHanded()
{
    RdmPacket set(uidA, RdmPacket::SetCmd, RdmPacket::IdentifyDevice, 3);
    set.setParameterData(quint8(1));
    m_f->link.sendRdm(set);

    QCOMPARE(m_observer->entries(), QStringList({"SET 123456789abc/3 30 1000 01", "handed"}));
    QCOMPARE(m_observer->started()[0].message, m_f->port.transfers().last().data);
    QCOMPARE(m_observer->finished()[0].polls, 0);
}

// Every transfer the port saw is reported once, with its setup, result and start time,
// transactions or not (a DMX frame here).
void TestLinkObserver::controlTransfers()
{
    m_f->link.sendDMXValues({1, 2, 3});
    m_f->link.getSensorValue(uidA, 0, 0);

    const QVector<ScriptedPort::Transfer> sent = m_f->port.transfers();
    const QVector<LinkObserver::ControlTransfer> seen = m_observer->transfers();
    QCOMPARE(seen.size(), sent.size());
    for (int i = 0; i < sent.size(); ++i) {
        QCOMPARE(seen[i].requestType, sent[i].requestType);
        QCOMPARE(seen[i].request, sent[i].request);
        QCOMPARE(seen[i].index, sent[i].index);
        QCOMPARE(seen[i].length, sent[i].length);
        QCOMPARE(seen[i].result, sent[i].result);
        QCOMPARE(seen[i].linkStartMs, sent[i].atMs);
    }
}

void TestLinkObserver::removed()
{
    m_f->link.setObserver(nullptr);
    m_f->link.getSensorValue(uidA, 0, 0);
    m_f->link.sendDMXValues({1});
    QVERIFY(m_observer->entries().isEmpty());
    QVERIFY(m_observer->transfers().isEmpty());
}

QTEST_GUILESS_MAIN(TestLinkObserver)
#include "tst_linkobserver.moc"
