// DMX output from the controller's slots to what the simulated interface receives, with the
// real link thread in between.
#include "app/metatypes.h"
#include "controller/dmxchannel.h"
#include "controller/kvconverter.h"
#include "link/zt460.h"
#include "support/rigfixture.h"

#include <QtTest>

#include <memory>

// The tests share one controller and one rig and depend on their order: the first ends by
// connecting the interface, the second switches output on, the level and timing tests run with it
// on, and the last two switch it off and detach the interface. One run alone would start from a
// different state.
class TestKvConverterDmxLine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void nothingReachesAnInterfaceNotYetOpen();
    void switchOnStartsTheLineWithTimingAndLevels();
    void levelPayloads_data();
    void levelPayloads();
    void defaultTimingGoesOutOnce();
    void switchOffStopsTheLine();
    void nothingReachesAClosedInterface();

private:
    DmxChannel *channel(int index) const;
    // What reaches the interface once the switch-on steps have run and the link caught up.
    void settle();

    RigFixture *m_rig = nullptr;
    std::unique_ptr<KvConverter> m_converter;
};

void TestKvConverterDmxLine::initTestCase()
{
    registerMetaTypes();
    m_rig = &RigFixture::instance();
    m_converter = std::make_unique<KvConverter>();
}

void TestKvConverterDmxLine::cleanupTestCase()
{
    m_converter.reset();
}

DmxChannel *TestKvConverterDmxLine::channel(int index) const
{
    return m_converter->channels().at(index).value<DmxChannel *>();
}

void TestKvConverterDmxLine::settle()
{
    // A real-time wait that keeps this thread's event loop running, so the controller's timers can
    // fire; passFrameTime() follows, to take in what they caused.
    QTest::qWait(600);
    m_rig->passFrameTime();
}

void TestKvConverterDmxLine::nothingReachesAnInterfaceNotYetOpen()
{
    // The link has been asked to connect, but its open attempt is not due yet.
    QVERIFY(QTest::qWaitFor([&] { return m_rig->clock.pendingTimers() > 0; }, 5000));
    m_converter->setSenddmx(true);
    m_converter->setAllChannelsValue(9);
    m_converter->setDmxbreak(300);
    settle();
    m_converter->setSenddmx(false);
    // Undoes the break of 300 set above; the next test expects 176 and 60 on the line.
    m_converter->setDefaultTimeouts();
    settle();

    QCOMPARE(m_rig->sim.transferCount(), 0);
    QVERIFY(!m_rig->sim.dmxOutputOn());
    QVERIFY(m_rig->sim.lastDmxPayload().isEmpty());

    // Leaves the interface open for the tests that follow.
    QVERIFY(m_rig->connect(m_converter.get()));
    QCOMPARE(m_converter->sn(), QStringLiteral("46017"));
}

void TestKvConverterDmxLine::switchOnStartsTheLineWithTimingAndLevels()
{
    // The previous test left the levels at 9; from 0, only the first and last channels stand out
    // in the frame.
    m_converter->setAllChannelsValue(0);
    channel(0)->setValue(40);
    channel(511)->setValue(41);
    // Empties the write log so that the order checked below begins with the switch-on.
    m_rig->port.clear();

    m_converter->setSenddmx(true);
    settle();

    QVERIFY(m_rig->sim.dmxOutputOn());
    const auto timing = m_rig->sim.dmxTimeouts();
    QCOMPARE(timing.breakUs, 176u);
    QCOMPARE(timing.markAfterBreakUs, 60u);
    QCOMPARE(timing.interSlotUs, 0u);
    QCOMPARE(timing.interPacketUs, 0u);
    const QByteArray payload = m_rig->sim.lastDmxPayload();
    // Two leading bytes and 512 levels. Hex 28 is 40, for channel 0 in the third byte, and hex 29
    // is 41, for channel 511 in the last.
    QCOMPARE(payload.size(), 514);
    QCOMPARE(payload.left(3), QByteArray::fromHex("000028"));
    QCOMPARE(payload.right(1), QByteArray::fromHex("29"));

    // Start first, then the timing, then the levels.
    QVector<quint8> order;
    for (const auto &w : m_rig->port.vendorWrites())
        order << w.request;
    QCOMPARE(order, (QVector<quint8>{Zt460::START_DMX, Zt460::SET_DMX_TIMEOUTS,
                                     Zt460::TRANSMIT_DMX}));
}

void TestKvConverterDmxLine::levelPayloads_data()
{
    QTest::addColumn<QString>("levels");
    QTest::addColumn<QByteArray>("payload");

    QTest::newRow("all at full") << "full" << QByteArray(2, '\0') + QByteArray(512, '\xff');
    QTest::newRow("first three 1, 2, 3")
        << "123" << QByteArray::fromHex("0000010203") + QByteArray(509, '\0');
    QByteArray counting(2, '\0');
    // The values wrap at 256, so channel 256 carries 0 again and channel 511 carries 255; levels
    // 512 to 599 have to be dropped.
    for (int i = 0; i < 512; ++i)
        counting.append(char(i & 0xFF));
    QTest::newRow("600 levels handed to the link") << "600" << counting;
}

void TestKvConverterDmxLine::levelPayloads()
{
    QFETCH(QString, levels);
    QFETCH(QByteArray, payload);

    // A zeroed universe goes out before the log is cleared, so its frame is not counted against
    // the single one expected below.
    m_converter->setAllChannelsValue(0);
    settle();
    m_rig->port.clear();
    if (levels == "full") {
        m_converter->setAllChannelsValue(255);
    } else if (levels == "123") {
        for (int i = 0; i < 3; ++i)
            channel(i)->setValue(uchar(i + 1));
    } else {
        QList<quint8> many;
        for (int i = 0; i < 600; ++i)
            many << quint8(i & 0xFF);
        // The link lives on its own thread, so the call is queued to it. It goes past the
        // controller, whose channels stay at 0.
        QVERIFY(QMetaObject::invokeMethod(Zt460::instance(), "sendDMXValues",
                                          Qt::QueuedConnection, Q_ARG(QList<quint8>, many)));
    }
    m_rig->passFrameTime();

    QCOMPARE(m_rig->sim.lastDmxPayload(), payload);
    // Every frame the interface got is a whole one.
    const auto frames = m_rig->port.vendorWrites(Zt460::TRANSMIT_DMX);
    QVERIFY(!frames.isEmpty());
    for (const auto &frame : frames)
        QCOMPARE(frame.data.size(), 514);
    QCOMPARE(frames.last().data, payload);
    // Levels changed in one go reach the interface as one frame.
    QCOMPARE(frames.size(), 1);
}

void TestKvConverterDmxLine::defaultTimingGoesOutOnce()
{
    m_converter->setDmxbreak(92);
    m_converter->setMarkafterbreak(12);
    m_converter->setSpacebetweenslots(100);
    m_converter->setSpacebetweenpackets(1820);
    RigFixture::syncLink();
    // Confirms that the settings have arrived; a late one would land in the cleared log and break
    // the count of one.
    QCOMPARE(m_rig->sim.dmxTimeouts().interPacketUs, 1820u);
    m_rig->port.clear();

    m_converter->setDefaultTimeouts();
    RigFixture::syncLink();

    const auto writes = m_rig->port.vendorWrites();
    QCOMPARE(writes.size(), 1);
    QCOMPARE(int(writes.first().request), int(Zt460::SET_DMX_TIMEOUTS));
    // Four little-endian 32-bit values: b0 is 176 for the break, 3c is 60 for the mark after it,
    // and the two spaces are 0.
    QCOMPARE(writes.first().data, QByteArray::fromHex("b00000003c0000000000000000000000"));
    QCOMPARE(m_rig->sim.dmxTimeouts().breakUs, 176u);
}

void TestKvConverterDmxLine::switchOffStopsTheLine()
{
    m_converter->setSenddmx(false);
    RigFixture::syncLink();
    QVERIFY(!m_rig->sim.dmxOutputOn());

    // Cleared once the stop has gone through, so that the stop request itself is not counted.
    m_rig->port.clear();
    m_converter->setAllChannelsValue(3);
    settle();
    QVERIFY(m_rig->port.vendorWrites().isEmpty());
}

void TestKvConverterDmxLine::nothingReachesAClosedInterface()
{
    // What the arrival watcher does when the interface goes away.
    emit Zt460::instance()->deviceAttached(false);
    QVERIFY(QTest::qWaitFor([&] { return !m_converter->connected(); }, 5000));
    QVERIFY(m_converter->sn().isEmpty());
    // Taken once the controller reports the disconnection, so that earlier transfers stay out of
    // the comparison.
    const int before = m_rig->sim.transferCount();

    m_converter->setSenddmx(true);
    m_converter->setAllChannelsValue(200);
    m_converter->setSpacebetweenslots(50);
    settle();

    QCOMPARE(m_rig->sim.transferCount(), before);
    // The log was last cleared in switchOffStopsTheLine(), so this covers the closing too.
    QVERIFY(m_rig->port.vendorWrites().isEmpty());
}

QTEST_GUILESS_MAIN(TestKvConverterDmxLine)
#include "tst_kvconverter_dmxline.moc"
