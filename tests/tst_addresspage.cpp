#include "controller/dmxchannel.h"
#include "controller/kvconverter.h"
#include "model/rdmdevice.h"
#include "model/rdmrootdevice.h"
#include "support/addresspagedriver.h"
#include "support/layoutinspector.h"
#include "support/windowfixture.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

namespace {
const QString spot = QStringLiteral("7ff000000101");
const QString rack = QStringLiteral("7ff000000201");
const QString wash = QStringLiteral("7ff000000301");
} // namespace

// The ADDRESS page on the built-in rig: a 16-channel moving head at 1 that overlaps an
// 8-channel wash at 10, and a dimmer rack whose six one-channel sub-devices sit at 101 to 106.
// The window is tall enough to show the whole map, so every drag stays in view.
class TestAddressPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void screens_data();
    void screens();
    void mapShowsOccupationAndOverlap();
    void pressingShowsTheFirstOccupant();
    void onlyOccupiedChannelsReact();
    void deviceDraggedOutOfOverlapMovesAlone();
    void droppedDeviceFitsTheUniverse_data();
    void droppedDeviceFitsTheUniverse();
    void clickWithoutDragPlacesNothing();
    void linkedSubdevicesMoveAsOneChain();
    void finishedDataTagsSubdevices();
    void keyboardPagingWhileCurrent();
    void oneDragReachesAnyChannel_data();
    void oneDragReachesAnyChannel();
    void pressedBarEndsAtTheLastColumn();
    void dragOnTheMap_data();
    void dragOnTheMap();

private:
    QString colour(int channel, const char *part);
    QObject *menu(const char *name) const;
    DmxChannel *channel(int number) const;
    // The program's smallest window with the drawer open: the map needs scrolling.
    void showSmallest();
    // Drags the held block through the whole map, `down` or up, by `means`, and returns once
    // the map has reached that end with the block still held.
    void scrollWhileHeld(const QString &means, bool down, QPoint &pointer);
    void wheel(QPoint at, int clicks);

    WindowFixture m_fixture;
    AddressPageDriver m_page{m_fixture};
};

DmxChannel *TestAddressPage::channel(int number) const
{
    return m_fixture.converter()->channels().at(number - 1).value<DmxChannel *>();
}

QString TestAddressPage::colour(int number, const char *part)
{
    QQuickItem *item = m_page.part(number, part);
    return item ? item->property("color").value<QColor>().name() : QString();
}

QObject *TestAddressPage::menu(const char *name) const
{
    QObject *found = m_fixture.window()->findChild<QObject *>(QLatin1String(name));
    if (!found)
        qFatal("no menu %s", name);
    return found;
}

void TestAddressPage::initTestCase()
{
    QString error;
    QVERIFY2(m_fixture.start(&error), qPrintable(error));
    QVERIFY(m_fixture.connect());
    QVERIFY(m_fixture.discover(2));
    QTRY_VERIFY(channel(101)->occupied());
    m_fixture.window()->resize(1050, 1520);
    m_page.show();
    QTRY_COMPARE(m_page.grid()->property("columns").toInt(), 19);
    QTRY_VERIFY(m_page.grid()->property("contentHeight").toReal() <= m_page.grid()->height());
}

void TestAddressPage::cleanup()
{
    const QStringList warnings = m_fixture.takeWarnings();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
}

void TestAddressPage::screens_data()
{
    WindowFixture::languageRows();
}

void TestAddressPage::screens()
{
    QFETCH(int, language);
    QString error;
    QVERIFY2(m_fixture.reload(language, &error), qPrintable(error));
    m_fixture.window()->resize(1050, 1520);
    m_page.show();
    // The link menu of a dimmer shows the page's one translated text.
    m_page.press(101, Qt::RightButton);
    m_page.release(101, Qt::RightButton);
    QQuickItem *linkItem = m_fixture.item(QStringLiteral("linkChannels"));
    QTRY_VERIFY(linkItem->isVisible());
    QCOMPARE(linkItem->property("text").toString(),
             language ? QStringLiteral("Połącz kanały") : QStringLiteral("Link channels"));

    const QString name = QStringLiteral("address-builtin-%1")
                             .arg(language ? QStringLiteral("pl") : QStringLiteral("en"));
    // The overlap of the moving head and the wash is orange on screen, not only in the model.
    // A loaded machine may hand out a frame from before the resize: look again until it is drawn.
    const QPoint marked = m_page.centre(12) + QPoint(-15, 0);
    auto drawnColour = [&] {
        m_fixture.window()->update();
        const QImage shot = m_fixture.window()->screen()->grabWindow(m_fixture.window()->winId())
                                .toImage();
        return shot.valid(marked) ? shot.pixelColor(marked).name() : QString();
    };
    QTRY_COMPARE_WITH_TIMEOUT(drawnColour(), QStringLiteral("#d5854b"), 20000);
    QVERIFY(m_fixture.shot(name));
    QTest::keyClick(m_fixture.window(), Qt::Key_Escape);
    QTRY_VERIFY(!linkItem->isVisible());
}

void TestAddressPage::mapShowsOccupationAndOverlap()
{
    QVERIFY(channel(12)->multiplyoccupied());
    // The moving head is a responder's root entry: green; the overlap is orange with "*".
    QCOMPARE(colour(1, "deviceBar"), QStringLiteral("#79a842"));
    QCOMPARE(m_page.part(1, "subdeviceLabel")->property("text").toString(),
             QStringLiteral("Spot stage left"));
    QCOMPARE(colour(12, "deviceBar"), QStringLiteral("#d5854b"));
    QCOMPARE(m_page.part(12, "deviceName")->property("text").toString(), QStringLiteral("*"));
    QCOMPARE(m_page.part(12, "subdeviceLabel")->property("text").toString(), QString());
    // Unlinked sub-devices are yellow and named after their responder.
    QCOMPARE(colour(101, "deviceBar"), QStringLiteral("#d5c94b"));
    QCOMPARE(m_page.part(101, "deviceName")->property("text").toString(), QStringLiteral("Rack A"));
    QCOMPARE(m_page.part(103, "subdeviceLabel")->property("text").toString(),
             QStringLiteral("Dimmer 3"));
    // A free channel shows its number and nothing else.
    QVERIFY(!m_page.part(300, "deviceBar")->isVisible());
    QCOMPARE(m_page.part(300, "channelNumber")->property("text").toString(), QStringLiteral("300"));
    QCOMPARE(colour(300, "channelNumber"), QStringLiteral("#d7d7d7"));
    QCOMPARE(colour(1, "channelNumber"), QStringLiteral("#282828"));

    // The device picked in the device list lights up for a second, over the overlap too.
    m_fixture.converter()->highlightOccupiedChannel(m_page.rootIndex(spot), 0);
    QCOMPARE(colour(12, "deviceBar"), QStringLiteral("#a85742"));
    QCOMPARE(colour(3, "deviceBar"), QStringLiteral("#a85742"));
    QCOMPARE(colour(17, "deviceBar"), QStringLiteral("#79a842"));
    QTRY_COMPARE(colour(12, "deviceBar"), QStringLiteral("#d5854b"));
}

void TestAddressPage::pressingShowsTheFirstOccupant()
{
    m_page.press(12);
    QCOMPARE(m_page.page()->property("currentChannel").toInt(), 11);
    QCOMPARE(m_page.page()->property("deviceChannelsNumber").toInt(), 16);
    QVERIFY(m_page.part(12, "overlapMarker")->isVisible());
    QCOMPARE(m_page.part(12, "subdeviceLabel")->property("text").toString(),
             QStringLiteral("Spot stage left"));
    QCOMPARE(colour(12, "deviceBar"), QStringLiteral("#79a842"));
    // The bar stretches over the device's 16 channels, on one row of 19.
    QCOMPARE(m_page.part(12, "deviceBar")->width(), 16 * 50 - 1.0);
    QVERIFY(!m_page.part(12, "continuationBar")->isVisible());
    m_page.release(12);
    QVERIFY(!m_page.part(12, "overlapMarker")->isVisible());
    QCOMPARE(m_page.part(12, "deviceBar")->width(), 49.0);
    QCOMPARE(m_page.unit(spot, 0)->dmxstart(), ushort(1));
}

void TestAddressPage::onlyOccupiedChannelsReact()
{
    QObject *page = m_page.page();
    const char *menus[] = {"occupantMenu", "linkMenu", "breakMenu"};
    auto menuOpen = [&] {
        for (const char *menu : menus) {
            if (this->menu(menu)->property("visible").toBool())
                return true;
        }
        return false;
    };
    page->setProperty("currentChannel", -1);

    m_page.press(300, Qt::RightButton);
    QCOMPARE(m_page.part(300, "block")->property("opacity").toReal(), 1.0);
    QCOMPARE(page->property("currentChannel").toInt(), -1);
    m_page.release(300, Qt::RightButton);
    QVERIFY(!menuOpen());

    // The moving head has no sub-devices to link: no menu, though the press takes it.
    m_page.press(1, Qt::RightButton);
    QCOMPARE(page->property("currentChannel").toInt(), 0);
    m_page.release(1, Qt::RightButton);
    QTest::qWait(50);
    QVERIFY(!menuOpen());

    m_page.press(102, Qt::RightButton);
    m_page.release(102, Qt::RightButton);
    QTRY_VERIFY(m_fixture.item(QStringLiteral("linkChannels"))->isVisible());
    QTest::keyClick(m_fixture.window(), Qt::Key_Escape);
    QTRY_VERIFY(!menuOpen());
    QCOMPARE(m_page.unit(rack, 2)->dmxstart(), ushort(102));
}

void TestAddressPage::deviceDraggedOutOfOverlapMovesAlone()
{
    m_page.press(12, Qt::RightButton);
    m_page.release(12, Qt::RightButton);
    QQuickItem *washStrip = m_fixture.find(QStringLiteral("occupantStrip1"));
    QVERIFY(washStrip);
    QTRY_VERIFY(menu("occupantMenu")->property("opened").toBool());
    // The menu lays its items out, and places itself, on the frames after it has opened; on a
    // slow run two looks at the strip can fall between two frames. Grab the strip where it
    // finally is.
    QTRY_VERIFY(washStrip->isVisible() && washStrip->width() > 0);
    QVERIFY2(LayoutInspector::waitUntilSettled(m_fixture.window()),
             "the menu does not stand still");
    QCOMPARE(washStrip->property("device").value<QObject *>(), m_page.unit(wash, 0));

    // The dragged strip's hot spot is 25, 25 from its corner; grab it 25, 15 from there.
    const QPoint grip = washStrip->mapToScene(QPointF(25, 15)).toPoint();
    const QPoint target = m_page.centre(200) - QPoint(0, 10);
    QTest::mousePress(m_fixture.window(), Qt::LeftButton, Qt::NoModifier, grip);
    m_page.moveMouse(grip, target, 10);
    QQuickItem *proxy = m_fixture.item(QStringLiteral("stripProxy"));
    const QPoint gripNow = washStrip->mapToScene(QPointF(25, 15)).toPoint();
    QVERIFY2(proxy->isVisible(),
             qPrintable(QStringLiteral("pressed at %1, %2; the strip's grip is at %3, %4")
                            .arg(grip.x())
                            .arg(grip.y())
                            .arg(gripNow.x())
                            .arg(gripNow.y())));
    QCOMPARE(proxy->width(), 8 * 50.0);
    QTRY_COMPARE(menu("occupantMenu")->property("opacity").toReal(), 0.0);
    QTest::mouseRelease(m_fixture.window(), Qt::LeftButton, Qt::NoModifier, target);

    QCOMPARE(m_page.unit(wash, 0)->dmxstart(), ushort(200));
    QCOMPARE(m_page.unit(spot, 0)->dmxstart(), ushort(1));
    QTRY_VERIFY(!menu("occupantMenu")->property("visible").toBool());
    QVERIFY(!channel(12)->multiplyoccupied());
    QVERIFY(channel(12)->occupied());
    QVERIFY(channel(207)->occupied() && !channel(208)->occupied());
    QCOMPARE(m_page.heldStart(wash, 0), 200);
    QCOMPARE(m_page.heldStart(spot, 0), 1);
    QTRY_COMPARE(colour(12, "deviceBar"), QStringLiteral("#79a842"));
}

void TestAddressPage::droppedDeviceFitsTheUniverse_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("expected");
    QTest::newRow("past the last start") << 500 << 497;
    QTest::newRow("on the last start") << 497 << 497;
    QTest::newRow("just before it") << 496 << 496;
    QTest::newRow("back to the first channel") << 1 << 1;
}

void TestAddressPage::droppedDeviceFitsTheUniverse()
{
    QFETCH(int, target);
    QFETCH(int, expected);
    RdmDevice *head = m_page.unit(spot, 0);
    const int from = head->dmxstart();
    QSignalSpy refreshed(m_page.page(), SIGNAL(refreshRootDevAddress()));

    m_page.drag(from, target);

    QCOMPARE(int(head->dmxstart()), expected);
    QCOMPARE(m_page.heldStart(spot, 0), expected);
    QVERIFY(channel(expected)->occupied());
    QVERIFY(channel(expected + 15)->occupieddevices().contains(QVariant::fromValue(head)));
    if (expected + 16 <= 512)
        QVERIFY(!channel(expected + 16)->occupieddevices().contains(QVariant::fromValue(head)));
    // The head is its responder's first addressed entry: the device form follows it.
    QCOMPARE(refreshed.count(), from == expected ? 0 : 1);
    QVERIFY(!head->hidechannel());
}

void TestAddressPage::clickWithoutDragPlacesNothing()
{
    // A press and release on the head's fifth channel is no drop on that channel.
    RdmDevice *head = m_page.unit(spot, 0);
    m_page.press(5);
    m_page.release(5);
    QCOMPARE(head->dmxstart(), ushort(1));
    QVERIFY(!head->hidechannel());
}

void TestAddressPage::linkedSubdevicesMoveAsOneChain()
{
    QSignalSpy refreshed(m_page.page(), SIGNAL(refreshRootDevAddress()));
    // Linking from the fourth dimmer lines the six of them up from its address.
    m_page.press(104, Qt::RightButton);
    m_page.release(104, Qt::RightButton);
    QQuickItem *link = m_fixture.item(QStringLiteral("linkChannels"));
    QTRY_VERIFY(link->isVisible());
    m_fixture.click(link);
    for (int i = 1; i <= 6; ++i) {
        QVERIFY(m_page.unit(rack, i)->subdeviceslinked());
        QCOMPARE(int(m_page.unit(rack, i)->dmxstart()), 103 + i);
        QCOMPARE(m_page.heldStart(rack, i), 103 + i);
    }
    QVERIFY(!m_page.unit(rack, 0)->subdeviceslinked());
    QCOMPARE(refreshed.count(), 1);
    QTRY_COMPARE(colour(105, "deviceBar"), QStringLiteral("#79a842"));

    // Pressing one shows the whole block; while it is dragged the others are hidden, over its
    // own place and away from it, until the drop.
    const QPoint home = m_page.centre(104);
    QTest::mousePress(m_fixture.window(), Qt::LeftButton, Qt::NoModifier, home);
    m_page.moveMouse(home, home + QPoint(22, 0), 3);
    const bool hiddenAtHome = m_page.unit(rack, 2)->hidechannel()
                              && !m_page.part(106, "deviceBar")->isVisible();
    const int pressedChannels = m_page.page()->property("deviceChannelsNumber").toInt();
    const qreal pressedWidth = m_page.part(104, "deviceBar")->width();
    m_page.moveMouse(home + QPoint(22, 0), m_page.centre(300), 8);
    const bool hiddenAway = m_page.unit(rack, 2)->hidechannel() && m_page.unit(rack, 4)->hidechannel()
                            && !m_page.part(106, "deviceBar")->isVisible()
                            && m_page.part(106, "deviceName")->property("text").toString().isEmpty();
    QTest::mouseRelease(m_fixture.window(), Qt::LeftButton, Qt::NoModifier, m_page.centre(300));
    QVERIFY(hiddenAtHome);
    QVERIFY(hiddenAway);
    QCOMPARE(pressedChannels, 6);
    QCOMPARE(pressedWidth, 6 * 50 - 1.0);
    for (int i = 1; i <= 6; ++i) {
        QCOMPARE(int(m_page.unit(rack, i)->dmxstart()), 299 + i);
        QCOMPARE(m_page.heldStart(rack, i), 299 + i);
        QVERIFY(!m_page.unit(rack, i)->hidechannel());
    }
    QVERIFY(!channel(104)->occupied());
    QCOMPARE(refreshed.count(), 2);

    // Dropped where the block does not fit, it ends at the last start where it does.
    m_page.drag(300, 510);
    for (int i = 1; i <= 6; ++i)
        QCOMPARE(m_page.heldStart(rack, i), 506 + i);
    m_page.drag(507, 300);

    // Break leaves every address as it is; each dimmer then moves alone.
    m_page.press(300, Qt::RightButton);
    m_page.release(300, Qt::RightButton);
    QQuickItem *breakItem = m_fixture.item(QStringLiteral("breakChannels"));
    QTRY_VERIFY(breakItem->isVisible());
    m_fixture.click(breakItem);
    for (int i = 1; i <= 6; ++i) {
        QVERIFY(!m_page.unit(rack, i)->subdeviceslinked());
        QCOMPARE(m_page.heldStart(rack, i), 299 + i);
    }
    m_page.drag(302, 320);
    QCOMPARE(m_page.heldStart(rack, 3), 320);
    QCOMPARE(m_page.heldStart(rack, 2), 301);
    QCOMPARE(m_page.heldStart(rack, 4), 303);

    // Linked from a dimmer near the end, the chain starts where all six still fit.
    m_page.drag(305, 510);
    QCOMPARE(m_page.heldStart(rack, 6), 510);
    m_page.press(510, Qt::RightButton);
    m_page.release(510, Qt::RightButton);
    QTRY_VERIFY(link->isVisible());
    m_fixture.click(link);
    for (int i = 1; i <= 6; ++i)
        QCOMPARE(m_page.heldStart(rack, i), 506 + i);
    m_page.press(507, Qt::RightButton);
    m_page.release(507, Qt::RightButton);
    QTRY_VERIFY(breakItem->isVisible());
    m_fixture.click(breakItem);
    QVERIFY(!m_page.unit(rack, 1)->subdeviceslinked());
}

void TestAddressPage::finishedDataTagsSubdevices()
{
    const int index = m_page.rootIndex(rack);
    QVERIFY(index >= 0);
    QObject *list = m_fixture.window()->findChild<QObject *>(QStringLiteral("devicelist"));
    QVERIFY(QMetaObject::invokeMethod(list, "finishDeviceDataSet", Q_ARG(int, index)));
    for (int i = 1; i <= 6; ++i)
        QCOMPARE(m_page.unit(rack, i)->rootindex(), index);
    QCOMPARE(m_page.unit(rack, 0)->rootindex(), -1);
    QCOMPARE(m_page.unit(spot, 0)->rootindex(), -1);
    // An index the controller does not have tags nothing.
    QVERIFY(QMetaObject::invokeMethod(list, "finishDeviceDataSet", Q_ARG(int, 99)));
    QVERIFY(QMetaObject::invokeMethod(list, "finishDeviceDataSet", Q_ARG(int, -1)));

    const int dimmer = m_page.unit(rack, 2)->dmxstart();
    m_page.press(dimmer);
    QCOMPARE(m_page.page()->property("currentRootIndex").toInt(), index);
    m_page.release(dimmer);
}

void TestAddressPage::keyboardPagingWhileCurrent()
{
    // At the program's size the map needs scrolling.
    m_fixture.window()->resize(1050, 600);
    QQuickItem *grid = m_page.grid();
    QTRY_VERIFY(grid->property("contentHeight").toReal() > grid->height());
    m_page.cell(1);
    const int columns = grid->property("columns").toInt();
    auto keyTo = [&](Qt::Key key) { QTest::keyClick(m_fixture.window(), key); };

    keyTo(Qt::Key_PageDown);
    QCOMPARE(grid->property("currentScrollIdx").toInt(), 150);
    QTRY_COMPARE(grid->property("contentY").toReal(), 150 / columns * 50.0);
    keyTo(Qt::Key_PageDown);
    QCOMPARE(grid->property("currentScrollIdx").toInt(), 300);
    keyTo(Qt::Key_End);
    QCOMPARE(grid->property("currentScrollIdx").toInt(), 512);
    QTRY_COMPARE(grid->property("contentY").toReal(),
                 grid->property("contentHeight").toReal() - grid->height());
    keyTo(Qt::Key_PageUp);
    QCOMPARE(grid->property("currentScrollIdx").toInt(), 362);
    keyTo(Qt::Key_Home);
    QCOMPARE(grid->property("currentScrollIdx").toInt(), 0);
    QTRY_COMPARE(grid->property("contentY").toReal(), 0.0);
    keyTo(Qt::Key_PageUp);
    QCOMPARE(grid->property("currentScrollIdx").toInt(), 0);

    // On another page the keys leave the map alone.
    m_fixture.click(QStringLiteral("tabRDM"));
    keyTo(Qt::Key_PageDown);
    QCOMPARE(grid->property("currentScrollIdx").toInt(), 0);
    m_fixture.window()->resize(1050, 1520);
    m_page.show();
}

void TestAddressPage::showSmallest()
{
    m_fixture.window()->resize(1050, 600);
    QQuickItem *drawer = m_fixture.item(QStringLiteral("drawer"));
    drawer->setProperty("opened", true);
    QTRY_COMPARE(drawer->x(), 15.0);
    QQuickItem *grid = m_page.grid();
    QTRY_VERIFY(grid->property("contentHeight").toReal() > 2 * grid->height());
}

void TestAddressPage::wheel(QPoint at, int clicks)
{
    QWheelEvent event(at, m_fixture.window()->mapToGlobal(at), QPoint(), QPoint(0, 120 * clicks),
                      Qt::LeftButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(m_fixture.window(), &event);
}

void TestAddressPage::scrollWhileHeld(const QString &means, bool down, QPoint &pointer)
{
    QQuickItem *grid = m_page.grid();
    const char *end = down ? "atYEnd" : "atYBeginning";
    if (means == QLatin1String("edge")) {
        // Held just inside the map's edge, then past it: the map runs on to its end.
        const QPointF edge = grid->mapToScene(QPointF(grid->width() / 2, down ? grid->height() - 10 : 10));
        const QPoint target = edge.toPoint();
        m_page.moveMouse(pointer, target, 6);
        pointer = target;
        const qreal before = grid->property("contentY").toReal();
        QTRY_VERIFY(grid->property("contentY").toReal() != before);
        const QPoint beyond = pointer + QPoint(0, down ? 40 : -40);
        m_page.moveMouse(pointer, beyond, 2);
        pointer = beyond;
    } else if (means == QLatin1String("keys")) {
        QTest::keyClick(m_fixture.window(), down ? Qt::Key_PageDown : Qt::Key_PageUp);
        QTest::keyClick(m_fixture.window(), down ? Qt::Key_End : Qt::Key_Home);
    } else {
        // A loaded machine may let some turns of the wheel go by in one frame.
        QElapsedTimer turning;
        turning.start();
        while (!grid->property(end).toBool() && turning.elapsed() < 15000) {
            wheel(pointer, down ? -3 : 3);
            QTest::qWait(30);
        }
    }
    QTRY_VERIFY_WITH_TIMEOUT(grid->property(end).toBool(), 20000);
    QVERIFY(m_page.page()->property("heldCell").value<QObject *>());
}

void TestAddressPage::oneDragReachesAnyChannel_data()
{
    QTest::addColumn<QString>("means");
    QTest::newRow("held at the edge") << "edge";
    QTest::newRow("End and Home keys") << "keys";
    QTest::newRow("mouse wheel") << "wheel";
}

// At the smallest window the map does not show all its channels: one drag still takes the
// moving head from 1 to 480 and back, however the map is scrolled under it.
void TestAddressPage::oneDragReachesAnyChannel()
{
    QFETCH(QString, means);
    showSmallest();
    RdmDevice *head = m_page.unit(spot, 0);
    QCOMPARE(int(head->dmxstart()), 1);
    QQuickItem *grid = m_page.grid();

    for (bool down : {true, false}) {
        const int from = down ? 1 : 480;
        const int to = down ? 480 : 1;
        QPoint pointer = m_page.centre(from);
        QTest::mousePress(m_fixture.window(), Qt::LeftButton, Qt::NoModifier, pointer);
        const QPoint moved = pointer + QPoint(30, down ? 30 : -30);
        m_page.moveMouse(pointer, moved, 4);
        pointer = moved;
        scrollWhileHeld(means, down, pointer);
        // The head's other channels stay hidden all the way.
        QVERIFY(head->hidechannel());
        QQuickItem *target = m_page.cell(to);
        QVERIFY(target);
        const QPoint drop = target->mapToScene(QPointF(25, 25)).toPoint();
        m_page.moveMouse(pointer, drop, 8);
        QTest::mouseRelease(m_fixture.window(), Qt::LeftButton, Qt::NoModifier, drop);
        QTRY_COMPARE(int(head->dmxstart()), to);
        QCOMPARE(m_page.heldStart(spot, 0), to);
        QVERIFY(!head->hidechannel());
        QVERIFY(!m_page.page()->property("heldCell").value<QObject *>());
    }
    QTRY_VERIFY(grid->property("atYBeginning").toBool());
    m_fixture.window()->resize(1050, 1520);
    m_page.show();
}

// A device pressed away from the first column spreads over the rest of the row; it is cut
// at the map's last column, never drawn on into the scroll bar.
void TestAddressPage::pressedBarEndsAtTheLastColumn()
{
    showSmallest();
    QQuickItem *grid = m_page.grid();
    const int columns = grid->property("columns").toInt();
    QVERIFY(grid->width() - columns * 50 > 5);
    RdmDevice *head = m_page.unit(spot, 0);
    // The head moved to the middle of the first row.
    m_page.drag(1, 1 + columns / 2);
    QTRY_COMPARE(int(head->dmxstart()), 1 + columns / 2);
    m_page.press(1 + columns / 2);
    QQuickItem *bar = m_page.part(1 + columns / 2, "deviceBar");
    QVERIFY(bar && bar->isVisible());
    QRectF shown = bar->mapRectToScene(QRectF(0, 0, bar->width(), bar->height()));
    for (QQuickItem *up = bar->parentItem(); up; up = up->parentItem()) {
        if (up->clip())
            shown &= up->mapRectToScene(QRectF(0, 0, up->width(), up->height()));
    }
    const qreal mapEnd = grid->mapToScene(QPointF(columns * 50, 0)).x();
    const bool inTheMap = shown.right() <= mapEnd + 0.5;
    const QString where = QStringLiteral("bar to %1, map to %2").arg(shown.right()).arg(mapEnd);
    m_page.release(1 + columns / 2);
    m_page.drag(1 + columns / 2, 1);
    QTRY_COMPARE(int(head->dmxstart()), 1);
    m_fixture.window()->resize(1050, 1520);
    m_page.show();
    QVERIFY2(inTheMap, qPrintable(where));
}

void TestAddressPage::dragOnTheMap_data()
{
    QTest::addColumn<bool>("occupied");
    // Nobody is on the channel: the press is the map's, and the map follows the pointer.
    QTest::newRow("empty channel") << false;
    // The rack's first dimmer: the press holds its block, and the map stands still under it.
    QTest::newRow("occupied channel") << true;
}

// The map takes the presses of all its cells: a press on an occupied channel holds that
// channel's block, one on an empty channel is left to the map, which scrolls with the pointer.
void TestAddressPage::dragOnTheMap()
{
    QFETCH(bool, occupied);
    showSmallest();
    QQuickItem *grid = m_page.grid();
    RdmDevice *dimmer = m_page.unit(rack, 1);
    const int start = dimmer->dmxstart();
    int channel = start;
    while (!occupied && this->channel(channel)->occupied())
        channel = channel % 512 + 1;
    const QPoint from = m_page.centre(channel);
    const qreal before = grid->property("contentY").toReal();
    // Two rows: a held block towards the middle of the map, clear of the edges, where it would
    // scroll the map; the map the way it can scroll.
    const bool down = occupied ? grid->mapFromScene(from).y() < grid->height() / 2
                               : grid->property("atYEnd").toBool();
    const QPoint to = from + QPoint(0, down ? 100 : -100);
    QTest::mousePress(m_fixture.window(), Qt::LeftButton, Qt::NoModifier, from);
    m_page.moveMouse(from, to, 10);
    const bool held = m_page.page()->property("heldCell").value<QObject *>() != nullptr;
    const qreal during = grid->property("contentY").toReal();
    m_page.moveMouse(to, from, 10);
    QTest::mouseRelease(m_fixture.window(), Qt::LeftButton, Qt::NoModifier, from);
    QTRY_VERIFY(!grid->property("moving").toBool());
    m_fixture.window()->resize(1050, 1520);
    m_page.show();

    QCOMPARE(held, occupied);
    QCOMPARE(during == before, occupied);
    QCOMPARE(int(dimmer->dmxstart()), start);
    QVERIFY(!m_page.page()->property("heldCell").value<QObject *>());
}

QTEST_MAIN(TestAddressPage)
#include "tst_addresspage.moc"
