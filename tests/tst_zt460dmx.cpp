// DMX output of the link: the payloads of its three slots, the retry rule of the writes, the
// waiting frame that stands for every frame queued while the link is busy, and the pace of
// the frames, one per frame time of the line timing at most.

#include "app/metatypes.h"
#include "link/zt460.h"
#include "support/linkfixture.h"

#include <QtTest>

#include <memory>

using Reply = ScriptedPort::Reply;

// Frames take two ways. sendDMXValues() is called directly and transfers before it returns;
// queueDMXValues() leaves a frame waiting for the event loop, so waitingFrame() and pacing() run
// processEvents() or move the clock before they look. connectLink() leaves the transfer log empty,
// so the direct tests see only their own requests.
class TestZt460Dmx : public QObject
{
    Q_OBJECT

private slots:
    // The RDM steps pass an RdmPacket through a queued call by name, which needs the type known to
    // Qt's meta-type system.
    void initTestCase() { registerMetaTypes(); }
    void init()
    {
        m_f.reset(new LinkFixture);
        m_f->connectLink();
    }

    void levels_data();
    void levels();
    void timing_data();
    void timing();
    void output_data();
    void output();
    void nothingWhileClosed();
    void retries_data();
    void retries();
    void waitingFrame_data();
    void waitingFrame();
    void pacing_data();
    void pacing();

private:
    std::unique_ptr<LinkFixture> m_f;
};

void TestZt460Dmx::levels_data()
{
    QTest::addColumn<QList<quint8>>("levels");
    QTest::addColumn<QByteArray>("payload");

    // Two zero bytes come before the levels, so three levels make a payload of 5 bytes and a full
    // frame one of 514.
    QTest::newRow("three levels") << QList<quint8>({1, 2, 3}) << QByteArray::fromHex("0000010203");
    QList<quint8> full;
    for (int i = 0; i < 512; ++i)
        full << 255;
    QTest::newRow("full frame") << full << QByteArray(2, '\0') + QByteArray(512, '\xFF');
    QList<quint8> tooMany;
    for (int i = 0; i < 600; ++i)
        tooMany << quint8(i);
    // The levels wrap at 256, so the expected bytes run twice through 0 to 255. The 88 levels
    // beyond 512 are dropped and the frame still goes out.
    QByteArray first512(2, '\0');
    for (int i = 0; i < 512; ++i)
        first512.append(char(i));
    QTest::newRow("600 levels cut at 512") << tooMany << first512;
    // An empty list is still a frame, sent with the two leading bytes only.
    QTest::newRow("no levels") << QList<quint8>() << QByteArray(2, '\0');
}

void TestZt460Dmx::levels()
{
    QFETCH(QList<quint8>, levels);
    QFETCH(QByteArray, payload);

    m_f->link.sendDMXValues(levels);
    const auto sent = m_f->port.transfers();
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent[0].setup(), QStringLiteral("40 0C 0000 0000 %1 7000").arg(payload.size()));
    QCOMPARE(sent[0].data.toHex(), payload.toHex());
}

void TestZt460Dmx::timing_data()
{
    QTest::addColumn<QList<uint>>("values");
    QTest::addColumn<QByteArray>("payload");
    QTest::newRow("176 60 0 0") << QList<uint>({176, 60, 0, 0})
                                << QByteArray::fromHex("B00000003C0000000000000000000000");
    // Four 32-bit words, low byte first: 0x01020304 goes out as 04 03 02 01 and 1820, which is
    // 0x071C, as 1C 07 00 00. The words keep the order of the arguments.
    QTest::newRow("each byte of a word") << QList<uint>({0x01020304, 1820, 100, 0xFFFFFFFF})
                                         << QByteArray::fromHex("040302011C07000064000000FFFFFFFF");
}

void TestZt460Dmx::timing()
{
    QFETCH(QList<uint>, values);
    QFETCH(QByteArray, payload);

    m_f->link.setDMXTimeouts(values[0], values[1], values[2], values[3]);
    const auto sent = m_f->port.transfers();
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent[0].setup(), QStringLiteral("40 0D 0000 0000 16 7000"));
    QCOMPARE(sent[0].data.toHex(), payload.toHex());
}

void TestZt460Dmx::output_data()
{
    QTest::addColumn<bool>("start");
    QTest::addColumn<QString>("setup");
    QTest::newRow("start") << true << "40 0E 0000 0000 0 7000";
    QTest::newRow("finish") << false << "40 0F 0000 0000 0 7000";
}

void TestZt460Dmx::output()
{
    QFETCH(bool, start);
    QFETCH(QString, setup);

    m_f->link.startDMX(start);
    const auto sent = m_f->port.transfers();
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent[0].setup(), setup);
    QVERIFY(sent[0].data.isEmpty());
}

void TestZt460Dmx::nothingWhileClosed()
{
    m_f->attach(false);
    m_f->port.clearTransfers();

    m_f->link.startDMX(true);
    m_f->link.sendDMXValues({1, 2, 3});
    m_f->link.setDMXTimeouts(176, 60, 0, 0);
    QVERIFY(m_f->port.transfers().isEmpty());
}

void TestZt460Dmx::retries_data()
{
    QTest::addColumn<bool>("command");
    QTest::addColumn<QList<Reply>>("replies");
    QTest::addColumn<int>("attempts");

    // The fourth error stays unused: the link stops after three attempts although the last one
    // failed too.
    const QList<Reply> failing = {Reply::error(), Reply::error(), Reply::error(), Reply::error()};
    QTest::newRow("command fails twice, then succeeds")
        << true << QList<Reply>({Reply::error(), Reply::stall(), Reply::count(0)}) << 3;
    QTest::newRow("command keeps failing") << true << failing << 3;
    QTest::newRow("command at once") << true << QList<Reply>() << 1;
    // A command carries no data, so its transfer succeeds only with a count of 0.
    QTest::newRow("command reporting bytes counts as failed")
        << true << QList<Reply>({Reply::count(1), Reply::count(0)}) << 2;
    // The frame 1 2 3 is 5 bytes long, and a count of exactly 5 is needed for success: 4 is tried
    // again, and so is 6 in the last row.
    QTest::newRow("write keeps short")
        << false << QList<Reply>({Reply::count(4), Reply::count(4), Reply::count(4), Reply::count(5)})
        << 3;
    QTest::newRow("write keeps failing") << false << failing << 3;
    QTest::newRow("write short, then whole")
        << false << QList<Reply>({Reply::count(0), Reply::count(5)}) << 2;
    QTest::newRow("write reporting too many")
        << false << QList<Reply>({Reply::count(6), Reply::count(5)}) << 2;
}

// Attempts follow each other at once, identical, and stop at three.
void TestZt460Dmx::retries()
{
    QFETCH(bool, command);
    QFETCH(QList<Reply>, replies);
    QFETCH(int, attempts);
    const quint8 request = command ? Zt460::START_DMX : Zt460::TRANSMIT_DMX;
    for (const Reply &reply : replies)
        m_f->port.script(request, reply);
    const qint64 before = m_f->clock.elapsedMs();

    if (command)
        m_f->link.startDMX(true);
    else
        m_f->link.sendDMXValues({1, 2, 3});

    const auto sent = m_f->port.transfers();
    QCOMPARE(sent.size(), attempts);
    for (const ScriptedPort::Transfer &t : sent) {
        QCOMPARE(t.setup(), sent[0].setup());
        QCOMPARE(t.data, sent[0].data);
    }
    // No pause between attempts; only a stall's own time-out passes.
    qint64 expectedEnd = before;
    // A negative duration marks a reply that lasts until the time-out of 7000 ms. For error,
    // stall, count 0 the attempts are expected at 0, 0 and 7000 after the start. The second bound
    // is for the row without replies, which makes one attempt all the same.
    for (int i = 0; i < attempts && i < replies.size(); ++i) {
        QCOMPARE(sent[i].atMs, expectedEnd);
        if (replies[i].durationMs < 0)
            expectedEnd += 7000;
    }
}

void TestZt460Dmx::waitingFrame_data()
{
    // Steps run before the link gets to its queue: "f<n>" queues a frame of three levels n,
    // "stop" posts a stop, "rdm" posts an RDM SET. Then the request codes that went out, with
    // the levels of each frame.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("sent");
    // A frame that arrives while one is waiting replaces it, so four frames cost one transfer,
    // with the levels of f4.
    QTest::newRow("a burst is one frame, the newest")
        << QStringList({"f1", "f2", "f3", "f4"}) << QStringList({"dmx 040404"});
    QTest::newRow("a stop comes after the frames before it")
        << QStringList({"f1", "f2", "stop"}) << QStringList({"dmx 020202", "stop"});
    // The waiting frame keeps its place in the queue and only its levels are replaced. f2
    // therefore goes out where f1 stood, before the stop posted between them.
    QTest::newRow("a newer frame may overtake a stop")
        << QStringList({"f1", "stop", "f2"}) << QStringList({"dmx 020202", "stop"});
    QTest::newRow("an RDM request waits behind one frame at most")
        << QStringList({"f1", "f2", "rdm", "f3", "f4"}) << QStringList({"dmx 040404", "rdm"});
}

void TestZt460Dmx::waitingFrame()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, sent);
    m_f->port.clearTransfers();
    for (const QString &step : steps) {
        if (step == "stop") {
            // Posted rather than called, so that stops, requests and frames line up in the event
            // queue in the order of the steps and wait for processEvents() below.
            QMetaObject::invokeMethod(&m_f->link, "startDMX", Qt::QueuedConnection,
                                      Q_ARG(bool, false));
        } else if (step == "rdm") {
            const RdmPacket identify(QByteArray::fromHex("123456789abc"), RdmPacket::SetCmd,
                                     RdmPacket::IdentifyDevice, 0);
            QMetaObject::invokeMethod(&m_f->link, "sendRdm", Qt::QueuedConnection,
                                      Q_ARG(RdmPacket, identify));
        } else if (step == "run") {
            QCoreApplication::processEvents();
        } else {
            const quint8 level = quint8(step.mid(1).toInt());
            m_f->link.queueDMXValues({level, level, level});
        }
    }
    QCoreApplication::processEvents();

    QStringList seen;
    // Requests of other kinds fall through and are left out of the comparison. mid(2) skips the
    // two bytes before the levels.
    for (const ScriptedPort::Transfer &t : m_f->port.transfers()) {
        if (t.request == Zt460::TRANSMIT_DMX)
            seen << "dmx " + QString::fromLatin1(t.data.mid(2).toHex());
        else if (t.request == Zt460::FINISH_DMX)
            seen << "stop";
        else if (t.request == Zt460::RDM_NONDISCOVERY_REQUEST)
            seen << "rdm";
    }
    QCOMPARE(seen, sent);
}

void TestZt460Dmx::pacing_data()
{
    // Steps on the virtual clock: "f<n>" queues a frame of 512 levels n, "run" lets the link
    // take up its queue, "+<ms>" moves time on, "rdm" posts an RDM SET, "stop" a stop,
    // "timing" sets break 1000, mark after break 100, between slots 10 and between frames 500
    // (a frame time of 29.302 ms), "unpaced" has the link send frames the old way, as soon as
    // it is free. Then what went out, with the clock time it started.
    // At the default timing a frame of 512 levels takes the line 22.808 ms.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("sent");
    // The clock counts whole ms: 22.808 is not over at 22, so f2 goes out at 23. The figure is 513
    // slots of 44 microseconds, the start code and 512 levels, 22572 in all, plus 236 for break
    // and mark.
    QTest::newRow("a frame within a frame time waits for its end")
        << QStringList({"f1", "run", "f2", "run", "+22", "+1"})
        << QStringList({"0 dmx 01", "23 dmx 02"});
    // f3 and f4 replace the levels of the waiting frame but not its time, which still counts from
    // the start of f1: 10 + 13 = 23. Nothing is left to send in the 30 ms after that.
    QTest::newRow("frames within a frame time go out as the newest")
        << QStringList({"f1", "run", "f2", "run", "f3", "+10", "f4", "run", "+13", "+30"})
        << QStringList({"0 dmx 01", "23 dmx 04"});
    QTest::newRow("nothing when nothing changed")
        << QStringList({"f1", "run", "+100"}) << QStringList({"0 dmx 01"});
    // 50 is past the frame time of f1, so f2 has nothing to wait for.
    QTest::newRow("a frame after a quiet spell goes out at once")
        << QStringList({"f1", "run", "+50", "f2", "run"})
        << QStringList({"0 dmx 01", "50 dmx 02"});
    // 1000 + 100 + 513 times (44 + 10) + 500 makes 29302 microseconds, so 29 ms is too early and
    // 30 the first whole ms after it.
    QTest::newRow("the frame time follows the line timing")
        << QStringList({"timing", "f1", "run", "f2", "run", "+29", "+1"})
        << QStringList({"0 dmx 01", "30 dmx 02"});
    QTest::newRow("an RDM request goes out while a frame waits for its time")
        << QStringList({"f1", "run", "f2", "rdm", "run", "+23"})
        << QStringList({"0 dmx 01", "0 rdm", "23 dmx 02"});
    // The stop is held back with the frame instead of passing it: both go out at 23, within the
    // single step of 50.
    QTest::newRow("a stop sends the waiting frame first, in its time")
        << QStringList({"f1", "run", "f2", "run", "stop", "run", "+50"})
        << QStringList({"0 dmx 01", "23 dmx 02", "23 stop"});
    QTest::newRow("the old way sends each frame as soon as the link is free")
        << QStringList({"unpaced", "f1", "run", "f2", "run", "f3", "run"})
        << QStringList({"0 dmx 01", "0 dmx 02", "0 dmx 03"});
}

void TestZt460Dmx::pacing()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, sent);
    m_f->port.clearTransfers();
    // Connecting has already moved the clock, so the times in the rows count from here.
    const qint64 start = m_f->clock.elapsedMs();
    for (const QString &step : steps) {
        if (step == "run") {
            QCoreApplication::processEvents();
        } else if (step.startsWith('+')) {
            m_f->advance(step.mid(1).toInt());
        } else if (step == "timing") {
            m_f->link.setDMXTimeouts(1000, 100, 10, 500);
        } else if (step == "unpaced") {
            BehaviourPolicy policy;
            policy.framesAsFastAsTheLinkIsFree = true;
            m_f->link.setBehaviourPolicy(policy);
        } else if (step == "stop") {
            QMetaObject::invokeMethod(&m_f->link, "startDMX", Qt::QueuedConnection,
                                      Q_ARG(bool, false));
        } else if (step == "rdm") {
            const RdmPacket identify(QByteArray::fromHex("123456789abc"), RdmPacket::SetCmd,
                                     RdmPacket::IdentifyDevice, 0);
            QMetaObject::invokeMethod(&m_f->link, "sendRdm", Qt::QueuedConnection,
                                      Q_ARG(RdmPacket, identify));
        } else {
            QList<quint8> frame;
            // The frame time depends on the number of slots, so the times in the rows hold only
            // for frames of full length.
            for (int i = 0; i < 512; ++i)
                frame << quint8(step.mid(1).toInt());
            m_f->link.queueDMXValues(frame);
        }
    }

    QStringList seen;
    for (const ScriptedPort::Transfer &t : m_f->port.transfers()) {
        const QString at = QString::number(t.atMs - start);
        if (t.request == Zt460::TRANSMIT_DMX) {
            QCOMPARE(t.data.size(), 514);
            // The 512 levels of a frame are alike, so the first one, after the two leading bytes,
            // stands for them.
            seen << at + " dmx " + QString::fromLatin1(t.data.mid(2, 1).toHex());
        } else if (t.request == Zt460::FINISH_DMX) {
            seen << at + " stop";
        } else if (t.request == Zt460::RDM_NONDISCOVERY_REQUEST) {
            seen << at + " rdm";
        }
    }
    QCOMPARE(seen, sent);
}

// The guiless main provides the QCoreApplication that the queued calls and processEvents() work
// with, and needs no display.
QTEST_GUILESS_MAIN(TestZt460Dmx)
#include "tst_zt460dmx.moc"
