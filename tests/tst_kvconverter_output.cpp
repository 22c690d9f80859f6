/*
 * Checks what a KvConverter emits towards the DMX interface: timing requests through
 * setDMXTimeouts and 512-level frames through newDMXValues. Each test gets a fresh converter,
 * drives it through setters, properties or channels and reads the outcome from signals. Switching
 * output on yields the timing first and a frame later, both from the event loop, so tests must
 * wait between the steps. While output is on, level changes are merged into one deferred frame,
 * unless the behaviour policy asks for a frame per change.
 */
#include "app/metatypes.h"
#include "controller/dmxchannel.h"
#include "controller/kvconverter.h"
#include "support/idlelink.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using Timing = QList<uint>;
Q_DECLARE_METATYPE(Timing)

class TestKvConverterOutput : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once, before the first init, so the setup is in place when a converter is
    // constructed.
    void initTestCase();
    void init();
    void cleanup();

    void timingSetters_data();
    void timingSetters();
    void defaultTimeouts_data();
    void defaultTimeouts();
    void switchOnSendsTimingThenLevels();
    void switchOffBeforeTheLevelsAreDue();
    void levelsChangedWhileOffGoOutAtSwitchOn();
    void levelChangesWhileOnGoOutAsOneFrame();
    void levelsChangedBeforeAStopGoOutBeforeIt();
    void frameEveryLevelChange();

private:
    // Keeps the order of the signal's arguments: break, mark after break, space between slots,
    // space between packets.
    static Timing timing(const QList<QVariant> &emission);
    DmxChannel *channel(int index) const;

    std::unique_ptr<KvConverter> m_converter;
};

void TestKvConverterOutput::initTestCase()
{
    registerMetaTypes();
    useIdleLink();
}

void TestKvConverterOutput::init()
{
    // Runs before every test and every data row, so no row sees the timing an earlier one wrote.
    m_converter = std::make_unique<KvConverter>();
}

void TestKvConverterOutput::cleanup()
{
    m_converter.reset();
}

Timing TestKvConverterOutput::timing(const QList<QVariant> &emission)
{
    Timing values;
    for (const QVariant &v : emission)
        values << v.toUInt();
    return values;
}

DmxChannel *TestKvConverterOutput::channel(int index) const
{
    // Zero-based, so 511 is the last channel; at() needs an index inside the list.
    return m_converter->channels().at(index).value<DmxChannel *>();
}

void TestKvConverterOutput::timingSetters_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("notifies");
    // An empty list means that no request may go out; otherwise the values not written stay at the
    // defaults 176, 60, 0 and 0.
    QTest::addColumn<Timing>("sent");

    // Only the request loses the fraction: 100 is sent, while the property and its signal keep
    // 100.7.
    QTest::newRow("break with a fraction") << QByteArray("dmxbreak") << 100.7 << true
                                           << Timing{100, 60, 0, 0};
    // 176 is the default break, so the setter sees no change and stays silent.
    QTest::newRow("break unchanged") << QByteArray("dmxbreak") << 176.0 << false << Timing{};
    QTest::newRow("mark after break") << QByteArray("markafterbreak") << 12.99 << true
                                      << Timing{176, 12, 0, 0};
    QTest::newRow("between slots") << QByteArray("spacebetweenslots") << 100.0 << true
                                   << Timing{176, 60, 100, 0};
    QTest::newRow("between packets") << QByteArray("spacebetweenpackets") << 1820.5 << true
                                     << Timing{176, 60, 0, 1820};
    // Truncation towards zero gives -1, whose low 32 bits read as unsigned are 4294967295.
    QTest::newRow("negative wraps") << QByteArray("spacebetweenslots") << -1.5 << true
                                    << Timing{176, 60, 4294967295u, 0};
    QTest::newRow("beyond 32 bits keeps the low bits")
        << QByteArray("dmxbreak") << 4294967296.0 + 7 << true << Timing{7, 60, 0, 0};
    // Just inside the 64-bit range: still truncated and cut to the low 32 bits.
    QTest::newRow("largest 64-bit values keep the low bits")
        << QByteArray("dmxbreak") << 9.21e18 << true << Timing{223936512u, 60, 0, 0};
    // Mirrors the row above: 4294967296 - 223936512 = 4071030784.
    QTest::newRow("most negative 64-bit values keep the low bits")
        << QByteArray("spacebetweenpackets") << -9.21e18 << true
        << Timing{176, 60, 0, 4071030784u};
    // 1e30 has no 64-bit integer form, so nothing is left to cut; the property still reads back
    // 1e30.
    QTest::newRow("beyond 64 bits is sent as 0")
        << QByteArray("markafterbreak") << 1e30 << true << Timing{176, 0, 0, 0};
}

void TestKvConverterOutput::timingSetters()
{
    QFETCH(QByteArray, property);
    QFETCH(double, value);
    QFETCH(bool, notifies);
    QFETCH(Timing, sent);

    const QMetaObject *meta = m_converter->metaObject();
    // Going by name lets one body cover the four timing properties, and notifySignal picks the
    // matching change signal.
    const QMetaProperty prop = meta->property(meta->indexOfProperty(property));
    QSignalSpy notified(m_converter.get(), prop.notifySignal());
    QSignalSpy requests(m_converter.get(), &KvConverter::setDMXTimeouts);

    QVERIFY(prop.write(m_converter.get(), value));

    QCOMPARE(notified.count(), notifies ? 1 : 0);
    if (notifies)
        QCOMPARE(notified.at(0).at(0).toDouble(), value);
    QCOMPARE(m_converter->property(property).toDouble(), value);
    QCOMPARE(requests.count(), sent.isEmpty() ? 0 : 1);
    if (!sent.isEmpty())
        QCOMPARE(timing(requests.at(0)), sent);
}

void TestKvConverterOutput::defaultTimeouts_data()
{
    QTest::addColumn<bool>("changedFirst");
    QTest::newRow("already defaults") << false;
    QTest::newRow("all four changed") << true;
}

void TestKvConverterOutput::defaultTimeouts()
{
    QFETCH(bool, changedFirst);
    // Every value differs from its default, and the spies come after these calls so that only the
    // reset is counted.
    if (changedFirst) {
        m_converter->setDmxbreak(300);
        m_converter->setMarkafterbreak(100);
        m_converter->setSpacebetweenslots(10);
        m_converter->setSpacebetweenpackets(500);
    }
    QSignalSpy breaks(m_converter.get(), &KvConverter::dmxbreakChanged);
    QSignalSpy marks(m_converter.get(), &KvConverter::markafterbreakChanged);
    QSignalSpy gaps(m_converter.get(), &KvConverter::spacebetweenslotsChanged);
    QSignalSpy packets(m_converter.get(), &KvConverter::spacebetweenpacketsChanged);
    QSignalSpy requests(m_converter.get(), &KvConverter::setDMXTimeouts);

    m_converter->setDefaultTimeouts();

    // A value already at its default is not announced, yet the timing request goes out in both
    // cases.
    const int notifies = changedFirst ? 1 : 0;
    QCOMPARE(breaks.count(), notifies);
    QCOMPARE(marks.count(), notifies);
    QCOMPARE(gaps.count(), notifies);
    QCOMPARE(packets.count(), notifies);
    // The setters' own requests reach nobody (the end-to-end test shows the interface gets one);
    // the last request is the one that goes out.
    QVERIFY(!requests.isEmpty());
    QCOMPARE(timing(requests.last()), (Timing{176, 60, 0, 0}));
    QCOMPARE(m_converter->dmxbreak(), 176.0);
    QCOMPARE(m_converter->spacebetweenpackets(), 0.0);
}

void TestKvConverterOutput::switchOnSendsTimingThenLevels()
{
    // Different levels at both ends would expose a shifted or shortened frame.
    channel(0)->setValue(10);
    channel(511)->setValue(20);
    QSignalSpy switches(m_converter.get(), &KvConverter::senddmxChanged);
    QSignalSpy requests(m_converter.get(), &KvConverter::setDMXTimeouts);
    QSignalSpy frames(m_converter.get(), &KvConverter::newDMXValues);

    m_converter->setSenddmx(true);
    QCOMPARE(switches.count(), 1);
    QCOMPARE(switches.at(0).at(0).toBool(), true);
    QVERIFY(requests.isEmpty());
    QVERIFY(frames.isEmpty());

    // wait() counts only emissions that arrive while it runs. Together with the check that frames
    // is empty in between, it proves that the timing precedes the levels.
    QVERIFY(requests.wait(2000));
    QCOMPARE(timing(requests.at(0)), (Timing{176, 60, 0, 0}));
    QVERIFY(frames.isEmpty());
    QVERIFY(frames.wait(2000));
    const auto frame = frames.at(0).at(0).value<QList<quint8>>();
    QCOMPARE(frame.size(), 512);
    QCOMPARE(int(frame.first()), 10);
    QCOMPARE(int(frame.at(1)), 0);
    QCOMPARE(int(frame.last()), 20);

    // Already on: nothing more happens.
    m_converter->setSenddmx(true);
    QTest::qWait(600);
    QCOMPARE(switches.count(), 1);
    QCOMPARE(requests.count(), 1);
    QCOMPARE(frames.count(), 1);
}

void TestKvConverterOutput::switchOffBeforeTheLevelsAreDue()
{
    QSignalSpy switches(m_converter.get(), &KvConverter::senddmxChanged);
    QSignalSpy requests(m_converter.get(), &KvConverter::setDMXTimeouts);
    QSignalSpy frames(m_converter.get(), &KvConverter::newDMXValues);

    m_converter->setSenddmx(true);
    // No event loop runs between the two calls, so the start sequence is still pending when output
    // goes off.
    m_converter->setSenddmx(false);
    QCOMPARE(switches.count(), 2);
    QCOMPARE(switches.at(1).at(0).toBool(), false);

    // The timing still goes out; the levels find output off.
    QVERIFY(requests.wait(2000));
    QTest::qWait(600);
    QCOMPARE(requests.count(), 1);
    QVERIFY(frames.isEmpty());
}

void TestKvConverterOutput::levelsChangedWhileOffGoOutAtSwitchOn()
{
    QSignalSpy frames(m_converter.get(), &KvConverter::newDMXValues);
    m_converter->setAllChannelsValue(255);
    QVERIFY(frames.isEmpty());

    m_converter->setSenddmx(true);
    QVERIFY(frames.wait(2000));
    QCOMPARE(frames.count(), 1);
    const auto frame = frames.at(0).at(0).value<QList<quint8>>();
    QCOMPARE(frame.size(), 512);
    QVERIFY(std::all_of(frame.begin(), frame.end(), [](quint8 level) { return level == 255; }));
}

void TestKvConverterOutput::levelChangesWhileOnGoOutAsOneFrame()
{
    QSignalSpy frames(m_converter.get(), &KvConverter::newDMXValues);
    m_converter->setSenddmx(true);
    QVERIFY(frames.wait(2000));
    // Drops the start frame, leaving only those caused by level changes.
    frames.clear();

    // The frame goes out once the change is done, with every level it made.
    m_converter->setChannelsInRangeValue(0, 3, 1, 9);
    QVERIFY(frames.isEmpty());
    QVERIFY(frames.wait(2000));
    // Leaves time for a second frame, which would show that the change was not merged.
    QTest::qWait(50);
    QCOMPARE(frames.count(), 1);
    auto frame = frames.at(0).at(0).value<QList<quint8>>();
    QCOMPARE(frame.size(), 512);
    QCOMPARE(frame.mid(0, 4), QList<quint8>({9, 9, 9, 0}));

    m_converter->setAllChannelsValue(200);
    QVERIFY(frames.wait(2000));
    QTest::qWait(50);
    QCOMPARE(frames.count(), 2);
    frame = frames.at(1).at(0).value<QList<quint8>>();
    QVERIFY(std::all_of(frame.begin(), frame.end(), [](quint8 level) { return level == 200; }));

    // A write that changes nothing sends nothing.
    channel(0)->setValue(200);
    QTest::qWait(50);
    QCOMPARE(frames.count(), 2);
}

void TestKvConverterOutput::levelsChangedBeforeAStopGoOutBeforeIt()
{
    // One list for both signals, because separate spies would not show their relative order.
    QStringList seen;
    connect(m_converter.get(), &KvConverter::newDMXValues, this,
            [&](QList<quint8> values) { seen << QStringLiteral("frame %1").arg(values.at(5)); });
    connect(m_converter.get(), &KvConverter::senddmxChanged, this,
            [&](bool send) { seen << (send ? "start" : "stop"); });
    m_converter->setSenddmx(true);
    QTRY_COMPARE_WITH_TIMEOUT(seen.size(), 2, 2000);

    channel(5)->setValue(7);
    // The frame with level 7 is still pending here; switching off has to send it before it reports
    // the stop, or the change would be lost.
    m_converter->setSenddmx(false);
    QTest::qWait(50);
    QCOMPARE(seen, QStringList({"start", "frame 0", "frame 7", "stop"}));
}

// The pacing the benchmark compares with: a whole frame per changed channel, each with the
// levels as they are at that moment.
void TestKvConverterOutput::frameEveryLevelChange()
{
    BehaviourPolicy policy;
    policy.frameEveryLevelChange = true;
    m_converter->setBehaviourPolicy(policy);
    QSignalSpy frames(m_converter.get(), &KvConverter::newDMXValues);
    m_converter->setSenddmx(true);
    QVERIFY(frames.wait(2000));
    frames.clear();

    // Here the frames are emitted inside the call, so the count is checked without waiting.
    m_converter->setChannelsInRangeValue(0, 3, 1, 9);
    QCOMPARE(frames.count(), 3);
    for (int k = 0; k < 3; ++k) {
        const auto frame = frames.at(k).at(0).value<QList<quint8>>();
        QCOMPARE(frame.size(), 512);
        // Frame k has channels 0 to k changed: the frames begin 9 0 0 0, then 9 9 0 0, then 9 9 9
        // 0.
        for (int i = 0; i < 4; ++i)
            QCOMPARE(int(frame.at(i)), i <= k ? 9 : 0);
    }
    QTest::qWait(50);
    QCOMPARE(frames.count(), 3);
}

// Runs with a core application, so the event loop works without a display.
QTEST_GUILESS_MAIN(TestKvConverterOutput)
#include "tst_kvconverter_output.moc"
