#include "app/metatypes.h"
#include "controller/dmxchannel.h"
#include "controller/kvconverter.h"
#include "link/zt460.h"
#include "support/idlelink.h"

#include <QSignalSpy>
#include <QThread>
#include <QTimer>
#include <QtTest>

// <cstdlib> also says whether the C library is glibc.
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
#define GLIBC_ALLOCATOR
#include <malloc.h>
#endif

namespace {

#ifdef GLIBC_ALLOCATOR
// Called through pointers the compiler cannot see through, so that it keeps every block.
void *(*volatile allocate)(size_t) = std::malloc;
void (*volatile release)(void *) = std::free;

// A block the allocator has to provide, every page of it written.
void *touched(size_t size)
{
    void *block = allocate(size);
    std::memset(block, 1, size);
    return block;
}

double mappedMb()
{
    return double(mallinfo2().hblkhd) / (1024.0 * 1024.0);
}

double heapMb()
{
    return double(mallinfo2().arena) / (1024.0 * 1024.0);
}
#endif

} // namespace

class TestKvConverterCore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void constructionBuildsTheUniverseAndMovesTheLink();
    void destructionStopsTheLinkThread();
    void largeBlocksStayMappedOnTheirOwn();
    void freedHeapTopGoesBack();
    void stateSettersNotifyOnChangeOnly_data();
    void stateSettersNotifyOnChangeOnly();
    void bannerQueue_data();
    void bannerQueue();
    void bannerRunsOnItsOwnTimer();

private:
    QTimer *infotimer() const;

    std::unique_ptr<KvConverter> m_converter;
};

void TestKvConverterCore::initTestCase()
{
    registerMetaTypes();
    useIdleLink();
}

void TestKvConverterCore::init()
{
    m_converter = std::make_unique<KvConverter>();
}

void TestKvConverterCore::cleanup()
{
    m_converter.reset();
}

QTimer *TestKvConverterCore::infotimer() const
{
    const auto timers = m_converter->findChildren<QTimer *>(QString(), Qt::FindDirectChildrenOnly);
    return timers.size() == 1 ? timers.first() : nullptr;
}

void TestKvConverterCore::constructionBuildsTheUniverseAndMovesTheLink()
{
    const QVariantList channels = m_converter->channels();
    QCOMPARE(channels.size(), 512);
    QSet<DmxChannel *> distinct;
    for (const QVariant &entry : channels) {
        auto *channel = entry.value<DmxChannel *>();
        QVERIFY(channel);
        QCOMPARE(channel->parent(), m_converter.get());
        QCOMPARE(int(channel->value()), 0);
        distinct.insert(channel);
    }
    QCOMPARE(distinct.size(), 512);

    QThread *linkThread = Zt460::instance()->thread();
    QVERIFY(linkThread);
    QVERIFY(linkThread != QThread::currentThread());
    QVERIFY(linkThread->isRunning());

    QCOMPARE(m_converter->dmxbreak(), 176.0);
    QCOMPARE(m_converter->markafterbreak(), 60.0);
    QCOMPARE(m_converter->spacebetweenslots(), 0.0);
    QCOMPARE(m_converter->spacebetweenpackets(), 0.0);
    QVERIFY(!m_converter->busy());
    QVERIFY(!m_converter->showinfo());
    QVERIFY(!m_converter->connected());
    QVERIFY(m_converter->sn().isEmpty());
    QVERIFY(m_converter->rdmdevices().isEmpty());
    QVERIFY(infotimer());
    QVERIFY(infotimer()->isSingleShot());
    QVERIFY(!infotimer()->isActive());

    // The channel list is built once; later operations never replace it.
    m_converter->setAllChannelsValue(9);
    QCOMPARE(m_converter->channels(), channels);
}

void TestKvConverterCore::destructionStopsTheLinkThread()
{
    QPointer<QThread> linkThread = Zt460::instance()->thread();
    QVERIFY(linkThread);
    m_converter.reset();
    QVERIFY(!linkThread);
    QVERIFY(!Zt460::instance()->thread());

    // The next controller takes the link over onto a thread of its own.
    m_converter = std::make_unique<KvConverter>();
    QThread *next = Zt460::instance()->thread();
    QVERIFY(next);
    QVERIFY(next != QThread::currentThread());
    QVERIFY(next->isRunning());
}

// After a large block was mapped and freed (a window's backing store), blocks smaller than it
// but still large are mapped on their own too, not taken from the heap among the small ones.
void TestKvConverterCore::largeBlocksStayMappedOnTheirOwn()
{
#ifndef GLIBC_ALLOCATOR
    QSKIP("only glibc's allocator raises its thresholds by itself");
#else
    release(touched(8 << 20));
    const double mapped = mappedMb();
    void *block = touched(1 << 20);
    QVERIFY2(mappedMb() >= mapped + 1.0, "a 1 MB block came from the heap");
    release(block);
    QVERIFY(mappedMb() < mapped + 1.0);
#endif
}

// Megabytes freed at the top of the heap go back to the system, even after a large mapped
// block was freed.
void TestKvConverterCore::freedHeapTopGoesBack()
{
#ifndef GLIBC_ALLOCATOR
    QSKIP("only glibc's allocator raises its thresholds by itself");
#else
    const double heap = heapMb();
    release(touched(8 << 20));
    const int count = 2048;
    // Below the blocks, or it would hold the top up.
    std::vector<void *> blocks;
    blocks.reserve(count);
    for (int i = 0; i < count; ++i)
        blocks.push_back(touched(2000));
    while (!blocks.empty()) {
        release(blocks.back());
        blocks.pop_back();
    }
    QVERIFY2(heapMb() < heap + 1.0, qPrintable(QStringLiteral("the heap went from %1 to %2 MB")
                                                   .arg(heap)
                                                   .arg(heapMb())));
#endif
}

void TestKvConverterCore::stateSettersNotifyOnChangeOnly_data()
{
    QTest::addColumn<QByteArray>("setter");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");

    QTest::newRow("busy") << QByteArray("setBusy") << QByteArray("busy") << QVariant(true);
    QTest::newRow("connected") << QByteArray("setConnected") << QByteArray("connected")
                               << QVariant(true);
    QTest::newRow("firmware") << QByteArray("setFirmware") << QByteArray("firmware")
                              << QVariant(QStringLiteral("FW 1.4"));
    QTest::newRow("sn") << QByteArray("setSn") << QByteArray("sn")
                        << QVariant(QStringLiteral("123"));
    QTest::newRow("devicename") << QByteArray("setDevicename") << QByteArray("devicename")
                                << QVariant(QStringLiteral("ZT460"));
}

void TestKvConverterCore::stateSettersNotifyOnChangeOnly()
{
    QFETCH(QByteArray, setter);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);

    const QMetaObject *meta = m_converter->metaObject();
    const QMetaProperty prop = meta->property(meta->indexOfProperty(property));
    QSignalSpy spy(m_converter.get(), prop.notifySignal());
    QVERIFY(spy.isValid());

    auto invoke = [&](const QVariant &v) {
        const bool isBool = v.type() == QVariant::Bool;
        QObject *converter = m_converter.get();
        return isBool ? QMetaObject::invokeMethod(converter, setter, Q_ARG(bool, v.toBool()))
                      : QMetaObject::invokeMethod(converter, setter, Q_ARG(QString, v.toString()));
    };
    QVERIFY(invoke(value));
    QVERIFY(invoke(value));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0), value);
    QCOMPARE(m_converter->property(property), value);

    // Back to the initial value notifies again.
    QVERIFY(invoke(value.type() == QVariant::Bool ? QVariant(false) : QVariant(QString())));
    QCOMPARE(spy.count(), 2);
}

// Messages are queued in one go; each step lets the message on display run out (as the banner
// timer does) and states what the banner shows next.
void TestKvConverterCore::bannerQueue_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<int>>("durations");
    QTest::addColumn<QStringList>("shownAfterEachStep");
    QTest::addColumn<QList<int>>("intervalAfterEachStep");

    QTest::newRow("three messages")
        << QStringList{"one", "two", "three"} << QList<int>{4000, 5000, 4000}
        << QStringList{"one", "two", "three", ""} << QList<int>{4000, 5000, 4000, -1};
    QTest::newRow("same text twice")
        << QStringList{"same", "same"} << QList<int>{3000, 2000}
        << QStringList{"same", "same", ""} << QList<int>{3000, 2000, -1};
    QTest::newRow("one while idle")
        << QStringList{"alone"} << QList<int>{4000} << QStringList{"alone", ""}
        << QList<int>{4000, -1};
}

void TestKvConverterCore::bannerQueue()
{
    QFETCH(QStringList, texts);
    QFETCH(QList<int>, durations);
    QFETCH(QStringList, shownAfterEachStep);
    QFETCH(QList<int>, intervalAfterEachStep);

    QSignalSpy shows(m_converter.get(), &KvConverter::showinfoChanged);
    for (int i = 0; i < texts.size(); ++i) {
        m_converter->showInfo(texts.at(i), durations.at(i));
        // Whatever arrives while a message is on display waits its turn.
        QCOMPARE(m_converter->currentinfo(), texts.first());
    }

    QTimer *timer = infotimer();
    QVERIFY(timer);
    for (int step = 0; step < shownAfterEachStep.size(); ++step) {
        if (step > 0) {
            // What the banner timer does when it runs out.
            timer->stop();
            QVERIFY(QMetaObject::invokeMethod(m_converter.get(), "checkInfolist"));
        }
        const QString shown = shownAfterEachStep.at(step);
        QCOMPARE(m_converter->currentinfo(), shown);
        QCOMPARE(m_converter->showinfo(), !shown.isEmpty());
        const int interval = intervalAfterEachStep.at(step);
        QCOMPARE(timer->isActive(), interval >= 0);
        if (interval >= 0)
            QCOMPARE(timer->interval(), interval);
    }

    QCOMPARE(shows.count(), 2);
    QCOMPARE(shows.at(0).at(0).toBool(), true);
    QCOMPARE(shows.at(1).at(0).toBool(), false);

    // Idle again: the next message shows at once.
    m_converter->showInfo(QStringLiteral("next"), 1000);
    QCOMPARE(m_converter->currentinfo(), QStringLiteral("next"));
    QVERIFY(m_converter->showinfo());
}

void TestKvConverterCore::bannerRunsOnItsOwnTimer()
{
    QStringList shown;
    connect(m_converter.get(), &KvConverter::currentinfoChanged, this,
            [&](const QString &text) { shown << text; });
    QSignalSpy shows(m_converter.get(), &KvConverter::showinfoChanged);

    m_converter->showInfo(QStringLiteral("a"), 40);
    m_converter->showInfo(QStringLiteral("b"), 60);
    m_converter->showInfo(QStringLiteral("c"), 40);
    QTRY_VERIFY_WITH_TIMEOUT(!m_converter->showinfo(), 5000);

    QCOMPARE(shown, (QStringList{"a", "b", "c", ""}));
    QCOMPARE(shows.count(), 2);

    // A message without a display time passes on and holds up nothing behind it.
    shown.clear();
    m_converter->showInfo(QStringLiteral("none"), -5);
    m_converter->showInfo(QStringLiteral("after"), 40);
    QTRY_VERIFY_WITH_TIMEOUT(!m_converter->showinfo(), 5000);
    QCOMPARE(shown, (QStringList{"none", "after", ""}));
    QCOMPARE(shows.count(), 4);
    QVERIFY(!infotimer()->isActive());
}

QTEST_GUILESS_MAIN(TestKvConverterCore)
#include "tst_kvconverter_core.moc"
