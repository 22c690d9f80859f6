/*
 * Drives the real main window with mouse and keyboard and compares what the address map draws with
 * what the controller's channel list and the simulated rig hold. One window, controller and rig
 * serve the whole run: they are set up once, and each test starts from the addresses the previous
 * one left. Qt Test runs the slots in declaration order, so the tests that only look come first,
 * the one that moves devices puts them back, and the one that resizes the grid is last.
 */
#include "controller/dmxchannel.h"
#include "controller/kvconverter.h"
#include "rig/rigloader.h"
#include "support/addresspagedriver.h"
#include "model/rdmdevice.h"
#include "support/windowfixture.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

// The ADDRESS map on a rig that fills most of the universe (tests/rigs/fullmap.json): a
// 23-channel beam at 1, a dimmer rack and a batten with sub-devices, and an overlap of the
// last par and a wash at 476 to 479.
class TestAddressMap : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void everyOccupiedChannelIsDrawn();
    void screens_data();
    void screens();
    void linkingLinesUpFromThePressedEntry();
    void longDeviceWrapsOnANarrowMap();

private:
    // Channel numbers here are 1 to 512 as on the map, while the controller's list counts from 0,
    // so channel 1 is entry 0.
    DmxChannel *channel(int number) const
    {
        return m_fixture.converter()->channels().at(number - 1).value<DmxChannel *>();
    }
    void showWholeMap();

    WindowFixture m_fixture;
    // Built from m_fixture, so it has to be declared after it.
    AddressPageDriver m_page{m_fixture};
};

void TestAddressMap::initTestCase()
{
    QString error;
    QVERIFY2(m_fixture.start(&error), qPrintable(error));
    const QString rig = QFINDTESTDATA("rigs/fullmap.json");
    // The rig goes into the simulator before connecting, so that the discovery below finds its
    // devices.
    QVERIFY2(RigLoader::loadInto(rig, &m_fixture.rig().sim, &error), qPrintable(error));
    QVERIFY(m_fixture.connect());
    QVERIFY(m_fixture.discover(2));
    QTRY_VERIFY(channel(500)->occupied());
    showWholeMap();
}

void TestAddressMap::cleanup()
{
    // Taking the warnings also clears them, so a QML warning is charged to the test that raised
    // it.
    const QStringList warnings = m_fixture.takeWarnings();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
}

void TestAddressMap::showWholeMap()
{
    m_fixture.window()->resize(1050, 1520);
    m_page.show();
    QQuickItem *grid = m_page.grid();
    // Once the content is no taller than the grid nothing needs scrolling, and the tests can reach
    // any channel with the mouse.
    QTRY_VERIFY(grid->property("contentHeight").toReal() <= grid->height());
}

void TestAddressMap::everyOccupiedChannelIsDrawn()
{
    int occupied = 0;
    for (int number = 1; number <= 512; ++number) {
        const bool taken = channel(number)->occupied();
        occupied += taken;
        QCOMPARE(m_page.part(number, "deviceBar")->isVisible(), taken);
        const QString name = m_page.part(number, "deviceName")->property("text").toString();
        QCOMPARE(name == QLatin1String("*"), channel(number)->multiplyoccupied());
    }
    // The total guards against the loop agreeing on an empty map: with nothing occupied and
    // nothing drawn, each comparison above would still pass.
    QCOMPARE(occupied, 483);
    for (int number = 476; number <= 479; ++number)
        QVERIFY(channel(number)->multiplyoccupied());
    QCOMPARE(m_page.part(85, "deviceName")->property("text").toString(), QStringLiteral("Rack B"));
    QCOMPARE(m_page.part(98, "subdeviceLabel")->property("text").toString(),
             QStringLiteral("Cell 2"));
}

void TestAddressMap::screens_data()
{
    WindowFixture::languageRows();
}

void TestAddressMap::screens()
{
    QFETCH(int, language);
    QString error;
    // Reloading replaces the window but keeps the controller and its devices, so only the size and
    // page have to be set again.
    QVERIFY2(m_fixture.reload(language, &error), qPrintable(error));
    showWholeMap();
    const QString suffix = language ? QStringLiteral("pl") : QStringLiteral("en");
    QVERIFY(m_fixture.shot(QStringLiteral("address-full-%1").arg(suffix)));

    // The overlap's occupant menu, and a pressed 23-channel device spread over its channels.
    m_page.press(477, Qt::RightButton);
    m_page.release(477, Qt::RightButton);
    QTRY_VERIFY(m_fixture.find(QStringLiteral("occupantStrip1"))
                && m_fixture.find(QStringLiteral("occupantStrip1"))->isVisible());
    QVERIFY(m_fixture.shot(QStringLiteral("address-full-menu-%1").arg(suffix)));
    // Closes the menu so that the next press lands on the map.
    QTest::keyClick(m_fixture.window(), Qt::Key_Escape);
    m_page.press(1);
    QVERIFY(m_fixture.shot(QStringLiteral("address-full-pressed-%1").arg(suffix)));
    m_page.release(1);
}

void TestAddressMap::linkingLinesUpFromThePressedEntry()
{
    // The batten's four 6-channel cells sit at 92 to 115; the third is pressed on its own
    // third channel, and the chain starts at that cell's address, 104.
    const QString batten = QStringLiteral("7ff000001008");
    m_page.press(106, Qt::RightButton);
    m_page.release(106, Qt::RightButton);
    QQuickItem *link = m_fixture.item(QStringLiteral("linkChannels"));
    QTRY_VERIFY(link->isVisible());
    m_fixture.click(link);
    // Four cells of 6 channels from 104 on, so the last one covers 122 to 127.
    const int expected[] = {104, 110, 116, 122};
    for (int i = 1; i <= 4; ++i) {
        QCOMPARE(int(m_page.unit(batten, i)->dmxstart()), expected[i - 1]);
        QCOMPARE(m_page.heldStart(batten, i), expected[i - 1]);
    }
    // Now over the first moving head, and gone from 92 to 103.
    QVERIFY(channel(116)->multiplyoccupied() && channel(127)->multiplyoccupied());
    QVERIFY(!channel(92)->occupied() && !channel(103)->occupied());

    // Pressing a linked cell takes the whole chain of 24 channels.
    m_page.press(110);
    QCOMPARE(m_page.page()->property("deviceChannelsNumber").toInt(), 24);
    m_page.release(110);
    // The drop channel becomes the start of the whole chain, whichever cell is held: the cells
    // land on 92, 98, 104 and 110, their addresses before linking.
    m_page.drag(110, 92);
    for (int i = 1; i <= 4; ++i)
        QCOMPARE(m_page.heldStart(batten, i), 86 + 6 * i);
    QVERIFY(!channel(116)->multiplyoccupied());
}

void TestAddressMap::longDeviceWrapsOnANarrowMap()
{
    QQuickItem *grid = m_page.grid();
    // The fill anchor must go first, as it would override the width. At 500 wide the grid has 10
    // columns of 50.
    QQmlExpression narrow(qmlContext(grid), grid,
                          QStringLiteral("anchors.fill = undefined; width = 500; height = 600"));
    narrow.evaluate();
    QVERIFY(!narrow.hasError());
    QTRY_COMPARE(grid->property("columns").toInt(), 10);
    m_page.cell(1);

    m_page.press(1);
    QCOMPARE(m_page.page()->property("deviceChannelsNumber").toInt(), 23);
    QQuickItem *bar = m_page.part(1, "deviceBar");
    QQuickItem *continuation = m_page.part(1, "continuationBar");
    // Shapes are copied while the button is down and compared after the release, because a failing
    // check leaves the function at once and would leave the device held.
    const QRectF barShape(bar->x(), bar->y(), bar->width(), bar->height());
    const bool continued = continuation->isVisible();
    const QRectF rest(continuation->x(), continuation->y(), continuation->width(),
                      continuation->height());
    m_page.release(1);

    // 23 channels on rows of 10 make two full rows, 500 by 100, and 3 channels on the third, 3 *
    // 50 - 1 = 149 wide.
    QCOMPARE(barShape, QRectF(0, 0, 500, 100));
    QVERIFY(continued);
    QCOMPARE(rest, QRectF(0, 100, 149, 49));
    // A press and release without a drag leaves the address alone.
    QCOMPARE(int(m_page.unit(QStringLiteral("7ff000001001"), 0)->dmxstart()), 1);
    QVERIFY(!continuation->isVisible());
}

QTEST_MAIN(TestAddressMap)
#include "tst_addressmap.moc"
