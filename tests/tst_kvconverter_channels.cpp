/*
 * Checks the converter's bulk operations on its 512 channels: counting a stepped range, setting
 * levels over a range, the whole universe or the selected channels, and marking channels as
 * selected. A test acts on the converter and then reads the DmxChannel objects back, so the result
 * is judged by levels, marks and change signals. Level changes are mostly recorded through
 * levelChanges(), where a channel already at the new level must not appear. Each test starts from
 * a newly built converter, with levels at 0 and nothing selected.
 */
#include "app/metatypes.h"
#include "controller/dmxchannel.h"
#include "controller/kvconverter.h"
#include "support/idlelink.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

class TestKvConverterChannels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void steppedRange_data();
    void steppedRange();
    void rangeLevelSkipsChannelsAlreadyAtIt();
    void wholeUniverseLevel();
    void selectedChannelsLevel();
    void selectAll();

private:
    DmxChannel *channel(int index) const;
    // Indices, in slot order, of the channels whose level changed while `action` ran.
    QList<int> levelChanges(const std::function<void()> &action) const;

    // Rebuilt by init() and dropped by cleanup() around every test function and data row, so no
    // level or mark carries over.
    std::unique_ptr<KvConverter> m_converter;
};

void TestKvConverterChannels::initTestCase()
{
    // Runs once ahead of the first init(), so both calls are in place before a KvConverter is
    // built.
    registerMetaTypes();
    useIdleLink();
}

void TestKvConverterChannels::init()
{
    m_converter = std::make_unique<KvConverter>();
}

void TestKvConverterChannels::cleanup()
{
    m_converter.reset();
}

DmxChannel *TestKvConverterChannels::channel(int index) const
{
    return m_converter->channels().at(index).value<DmxChannel *>();
}

QList<int> TestKvConverterChannels::levelChanges(const std::function<void()> &action) const
{
    QList<int> changed;
    QList<QMetaObject::Connection> connections;
    for (int i = 0; i < 512; ++i) {
        // The lambda runs within the emission, as both objects live in this thread, so `changed`
        // is complete and in emission order once action() returns.
        connections << connect(channel(i), &DmxChannel::valueChanged, m_converter.get(),
                               [&changed, i] { changed << i; });
    }
    action();
    // The lambdas hold a reference to the local list; left connected, a later level change would
    // write to it after it is gone.
    for (const auto &c : connections)
        disconnect(c);
    return changed;
}

void TestKvConverterChannels::steppedRange_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("indices");

    QList<int> all;
    for (int i = 0; i < 512; ++i)
        all << i;

    QTest::newRow("whole universe") << 0 << 512 << 1 << 512 << all;
    // The end is exclusive and a partial last step still counts: 10 / 3 rounded up is 4.
    QTest::newRow("every third of ten") << 0 << 10 << 3 << 4 << QList<int>{0, 3, 6, 9};
    QTest::newRow("channel 5 alone") << 4 << 5 << 1 << 1 << QList<int>{4};
    QTest::newRow("channels 10 to 20, every fifth") << 9 << 20 << 5 << 3 << QList<int>{9, 14, 19};
    QTest::newRow("last channel") << 511 << 512 << 1 << 1 << QList<int>{511};
    // Ranges that are empty, reversed or negative, or whose step is not positive, count 0 and
    // touch no channel.
    QTest::newRow("start equals end") << 5 << 5 << 1 << 0 << QList<int>{};
    QTest::newRow("zero step") << 0 << 10 << 0 << 0 << QList<int>{};
    QTest::newRow("start after end") << 6 << 2 << 1 << 0 << QList<int>{};
    QTest::newRow("negative start") << -1 << 5 << 1 << 0 << QList<int>{};
    QTest::newRow("negative end") << 0 << -5 << 1 << 0 << QList<int>{};
    QTest::newRow("negative step") << 0 << 10 << -2 << 0 << QList<int>{};
    // The count is arithmetic only; the operations leave out channels that do not exist.
    QTest::newRow("past the last channel") << 508 << 600 << 2 << 46 << QList<int>{508, 510};
    QTest::newRow("wholly past the universe") << 600 << 700 << 1 << 100 << QList<int>{};
    // 500 + 2147483647 does not fit an int, so the index after 500 must not be computed as one;
    // the count is still 1.
    QTest::newRow("step larger than the int range left")
        << 500 << 512 << 2147483647 << 1 << QList<int>{500};
}

void TestKvConverterChannels::steppedRange()
{
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(int, step);
    QFETCH(int, count);
    QFETCH(QList<int>, indices);

    QCOMPARE(m_converter->countChannelsInRange(start, end, step), count);

    // Levels start at 0, so 77 is a change for each channel reached.
    const QList<int> changed =
        levelChanges([&] { m_converter->setChannelsInRangeValue(start, end, step, 77); });
    QCOMPARE(changed, indices);

    QList<int> selected;
    m_converter->selectChannelsInRange(start, end, step, true);
    for (int i = 0; i < 512; ++i) {
        if (channel(i)->selected())
            selected << i;
        QCOMPARE(int(channel(i)->value()), indices.contains(i) ? 77 : 0);
    }
    QCOMPARE(selected, indices);

    // Deselecting the same range leaves the marks of other channels alone.
    channel(100)->setSelected(true);
    m_converter->selectChannelsInRange(start, end, step, false);
    // Channel 100 keeps its mark unless the range itself covers it, as only the whole-universe row
    // does.
    for (int i = 0; i < 512; ++i)
        QCOMPARE(channel(i)->selected(), i == 100 && !indices.contains(100));
}

void TestKvConverterChannels::rangeLevelSkipsChannelsAlreadyAtIt()
{
    // Set before recording starts; of 9, 14 and 19, channel 14 is then already at 7 and stays
    // silent.
    channel(14)->setValue(7);
    const QList<int> changed =
        levelChanges([&] { m_converter->setChannelsInRangeValue(9, 20, 5, 7); });
    QCOMPARE(changed, (QList<int>{9, 19}));
}

void TestKvConverterChannels::wholeUniverseLevel()
{
    QList<int> changed = levelChanges([&] { m_converter->setAllChannelsValue(255); });
    QCOMPARE(changed.size(), 512);
    QCOMPARE(changed.first(), 0);
    QCOMPARE(changed.last(), 511);
    QVERIFY(std::is_sorted(changed.begin(), changed.end()));

    changed = levelChanges([&] { m_converter->setAllChannelsValue(255); });
    QVERIFY(changed.isEmpty());

    // Only the low 8 bits of the level count.
    m_converter->setAllChannelsValue(256 + 5);
    // 256 + 5 is 261, whose low byte is 5.
    QCOMPARE(int(channel(0)->value()), 5);
    QCOMPARE(int(channel(511)->value()), 5);
}

void TestKvConverterChannels::selectedChannelsLevel()
{
    QList<int> changed = levelChanges([&] { m_converter->setSelectedChannelsValues(128); });
    QVERIFY(changed.isEmpty());

    channel(3)->setSelected(true);
    channel(300)->setSelected(true);
    changed = levelChanges([&] { m_converter->setSelectedChannelsValues(128); });
    QCOMPARE(changed, (QList<int>{3, 300}));
    QCOMPARE(int(channel(300)->value()), 128);
    QCOMPARE(int(channel(4)->value()), 0);
}

void TestKvConverterChannels::selectAll()
{
    m_converter->setAllChannelsSelected(true);
    for (int i = 0; i < 512; ++i)
        QVERIFY(channel(i)->selected());
    // Created after the selection, so it counts only the change back.
    QSignalSpy one(channel(42), &DmxChannel::selectedChanged);
    m_converter->setAllChannelsSelected(false);
    QCOMPARE(one.count(), 1);
    for (int i = 0; i < 512; ++i)
        QVERIFY(!channel(i)->selected());
}

QTEST_GUILESS_MAIN(TestKvConverterChannels)
#include "tst_kvconverter_channels.moc"
