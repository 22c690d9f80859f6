#include "controller/dmxchannel.h"
#include "controller/kvconverter.h"
#include "model/deviceslot.h"
#include "model/devicestatusmessage.h"
#include "model/rdmdevice.h"
#include "model/rdmrootdevice.h"
#include "rig/rigloader.h"
#include "sim/simulatedinterface.h"
#include "support/addresspagedriver.h"
#include "support/rdmpagedriver.h"
#include "support/windowfixture.h"
#include "utils/statustexts.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

// What devices say about their slots and their state, end to end on the built-in rig: the
// names of the slots on the DMX OUT page and the ADDRESS page, the status marker in the device
// list and the status messages in the device form.
class TestSlotsAndStatus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void dmxOutCellsNameTheSlots();
    void personalityChangeRenamesTheSlots();
    void pressedDeviceListsItsSlots();
    void warningShowsUntilCleared();
    void refusedDescriptionLeavesTheOthers();
    void sharedChannelNamesEveryOccupant();
    void polishTexts();

private:
    QQuickItem *dmxCell(int index);
    QString slotName(int index);
    // The tip shown over the slot name of cell `index`, once it has opened.
    QString slotTip(int index);
    int requestsFor(const QByteArray &uid, quint16 pid) const;
    void showDmxOut();
    // The RDM page with the device list's drawer open.
    void showRdm();
    bool setPersonality(int personality);

    mutable WindowFixture m_window;
    RdmPageDriver m_page{m_window};
};

namespace {

const QByteArray spotUid = QByteArray::fromHex("7ff000000101");
const QByteArray rackUid = QByteArray::fromHex("7ff000000201");

QString text(QQuickItem *item)
{
    return item ? item->property("text").toString() : QStringLiteral("(no item)");
}

} // namespace

QQuickItem *TestSlotsAndStatus::dmxCell(int index)
{
    QQuickItem *grid = m_window.item(QStringLiteral("channelsGrid"));
    QMetaObject::invokeMethod(grid, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, 0));
    const QString name = QStringLiteral("channelCell%1").arg(index);
    QQuickItem *found = nullptr;
    if (!QTest::qWaitFor([&] { return (found = WindowFixture::findIn(grid, name)); }, 5000))
        return nullptr;
    return found;
}

QString TestSlotsAndStatus::slotName(int index)
{
    QQuickItem *cell = dmxCell(index);
    return cell ? text(WindowFixture::findIn(cell, QStringLiteral("slotName")))
                : QStringLiteral("(no cell)");
}

int TestSlotsAndStatus::requestsFor(const QByteArray &uid, quint16 pid) const
{
    int count = 0;
    for (const ScriptedPort::RdmRequest &request : m_window.rig().port.rdmRequests()) {
        if (request.uid == uid && request.pid == pid)
            ++count;
    }
    return count;
}

void TestSlotsAndStatus::showDmxOut()
{
    m_window.click(QStringLiteral("tabRDM"));
    m_window.click(QStringLiteral("tabDmxOut"));
    QTRY_VERIFY(m_window.rig().sim.dmxOutputOn());
    // The page slides in.
    QQuickItem *page = m_window.item(QStringLiteral("dmxout"));
    QQuickItem *pages = m_window.item(QStringLiteral("swipeView"));
    QTRY_COMPARE(page->mapToScene(QPointF(0, 0)).x(), pages->mapToScene(QPointF(0, 0)).x());
}

void TestSlotsAndStatus::showRdm()
{
    m_window.click(QStringLiteral("tabRDM"));
    QQuickItem *drawer = m_window.item(QStringLiteral("drawer"));
    drawer->setProperty("opened", true);
    QTRY_COMPARE(drawer->x(), 15.0);
    // The page slides in.
    QQuickItem *page = m_window.item(QStringLiteral("rdmwidget"));
    QQuickItem *pages = m_window.item(QStringLiteral("swipeView"));
    QTRY_COMPARE(page->mapToScene(QPointF(0, 0)).x(), pages->mapToScene(QPointF(10, 0)).x());
}

// The form's combo box lists the personalities from 0; the responder counts from 1.
bool TestSlotsAndStatus::setPersonality(int personality)
{
    RdmDevice *spot = m_page.entry(0, 0);
    if (!spot)
        return false;
    spot->setCurrentpersonality(personality - 1);
    const bool switched = QTest::qWaitFor([&] {
        return m_window.rig().sim.responder(spotUid).unit(0).currentPersonality == personality;
    }, 20000);
    // The controller reads the responder again half a second after the change.
    return switched && QTest::qWaitFor([&] {
        RdmDevice *unit = m_page.entry(0, 0);
        return unit && unit->currentpersonality() == personality - 1 && !unit->dmxslots().isEmpty()
            && !m_window.converter()->busy();
    }, 30000) && m_window.waitIdle();
}

void TestSlotsAndStatus::initTestCase()
{
    QString error;
    QVERIFY2(m_window.start(&error), qPrintable(error));
    QVERIFY(m_window.connect());
    m_window.window()->resize(1300, 900);
    m_window.rig().port.clear();
    QVERIFY(m_window.discover(2));
}

void TestSlotsAndStatus::cleanup()
{
    const QStringList warnings = m_window.takeWarnings();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
}

void TestSlotsAndStatus::dmxOutCellsNameTheSlots()
{
    showDmxOut();
    // The moving head on 1 to 16 describes every slot of its 16-channel mode.
    const QStringList spot = {"Pan", "Pan fine", "Tilt", "Tilt fine", "Pan/tilt speed",
                              "Colour wheel", "Gobo wheel", "Rotating gobo", "Gobo rotation",
                              "Prism", "Focus", "Zoom", "Iris", "Shutter/strobe", "Intensity",
                              "Lamp control"};
    for (int i = 0; i < spot.size(); ++i)
        QTRY_COMPARE(slotName(i), spot.at(i));
    // The wash on 10 to 17 lies under the moving head up to 16; its last slot shows.
    QCOMPARE(slotName(16), QStringLiteral("Macro speed"));
    QCOMPARE(slotName(17), QString());
    // The dimmers on 101 to 106 describe nothing, and are not asked to.
    for (int i = 100; i < 106; ++i)
        QCOMPARE(slotName(i), QString());
    QCOMPARE(requestsFor(rackUid, RdmPacket::SlotInfo), 0);
    QCOMPARE(requestsFor(rackUid, RdmPacket::SlotDescription), 0);
    QCOMPARE(requestsFor(rackUid, RdmPacket::StatusMessages), 0);
    QCOMPARE(requestsFor(spotUid, RdmPacket::SlotDescription), 16);

    // Hovering the name tells whose slot it is.
    QCOMPARE(slotTip(3), QStringLiteral("Spot stage left: Tilt fine"));
    // Channel 10 carries the moving head's prism and the wash's first slot.
    QCOMPARE(slotTip(9), QStringLiteral("Spot stage left: Prism\nWash centre: Red"));
    QVERIFY(m_window.shot(QStringLiteral("slot-names-0")));
    QTest::mouseMove(m_window.window(), QPoint(5, 5));
}

QString TestSlotsAndStatus::slotTip(int index)
{
    QQuickItem *cell = dmxCell(index);
    QQuickItem *label = cell ? WindowFixture::findIn(cell, QStringLiteral("slotName")) : nullptr;
    if (!label)
        return QStringLiteral("(no cell)");
    QTest::mouseMove(m_window.window(), m_window.centre(label));
    QQuickItem *loader = WindowFixture::findIn(label, QStringLiteral("slotTipLoader"));
    QObject *tip = nullptr;
    const bool shown = loader && QTest::qWaitFor([&] {
        tip = loader->property("item").value<QObject *>();
        return tip && tip->property("opened").toBool();
    }, 5000);
    if (!shown)
        return QStringLiteral("(no tip)");
    // The tip opens under the name, so the channel number stays in sight, and from the cell's
    // left edge on, so it never reaches over the drawer left of the grid.
    auto *content = tip->property("contentItem").value<QQuickItem *>();
    const QRectF box = content->parentItem()->mapRectToScene(
        QRectF(0, 0, content->parentItem()->width(), content->parentItem()->height()));
    const QPointF under = label->mapToScene(QPointF(0, label->height()));
    const qreal cellLeft = cell->mapToScene(QPointF(0, 0)).x();
    if (box.top() < under.y() || box.left() < cellLeft)
        return QStringLiteral("(tip at %1,%2 over the cell's number or left of %3)")
            .arg(box.left()).arg(box.top()).arg(cellLeft);
    return tip->property("text").toString();
}

void TestSlotsAndStatus::personalityChangeRenamesTheSlots()
{
    showDmxOut();
    QVERIFY(setPersonality(3));
    // Basic 8ch on 1 to 8; from 10 on the wash shows.
    const QStringList basic = {"Pan", "Tilt", "Colour", "Gobo", "Strobe", "Dimmer",
                               "Pan/tilt speed", "Control"};
    for (int i = 0; i < basic.size(); ++i)
        QTRY_COMPARE(slotName(i), basic.at(i));
    QCOMPARE(slotName(8), QString());
    QCOMPARE(slotName(9), QStringLiteral("Red"));
    QCOMPARE(slotName(13), QStringLiteral("Master dimmer"));
    QCOMPARE(slotName(15), QStringLiteral("Colour macro"));

    QVERIFY(setPersonality(1));
    QTRY_COMPARE(slotName(1), QStringLiteral("Pan fine"));
}

void TestSlotsAndStatus::pressedDeviceListsItsSlots()
{
    AddressPageDriver address(m_window);
    address.show();
    // While held, the block with its bar moves to the layer over the map.
    QQuickItem *map = m_window.item(QStringLiteral("heldLayer"));
    address.press(1);
    QQuickItem *cell = address.cell(1);
    QTRY_VERIFY(cell->property("held").toBool());
    QTRY_COMPARE(text(WindowFixture::findIn(map, QStringLiteral("pressedSlot0"))),
                 QStringLiteral("Pan"));
    QCOMPARE(text(WindowFixture::findIn(map, QStringLiteral("pressedSlot15"))),
             QStringLiteral("Lamp control"));
    QVERIFY(m_window.shot(QStringLiteral("pressed-slots")));
    address.release(1);
    QTRY_VERIFY(!cell->property("held").toBool());
    QVERIFY(!WindowFixture::findIn(map, QStringLiteral("pressedSlot0")));

    // A dimmer of the rack describes nothing: its bar lists nothing.
    address.press(101);
    QQuickItem *dimmer = address.cell(101);
    QTRY_VERIFY(dimmer->property("held").toBool());
    QVERIFY(!WindowFixture::findIn(map, QStringLiteral("pressedSlot0")));
    address.release(101);
    QTRY_VERIFY(!dimmer->property("held").toBool());
}

void TestSlotsAndStatus::warningShowsUntilCleared()
{
    showRdm();
    QTRY_VERIFY(WindowFixture::findIn(m_page.tile(0), QStringLiteral("tileStatus"))->isVisible());
    QVERIFY(!WindowFixture::findIn(m_page.tile(1), QStringLiteral("tileStatus"))->isVisible());
    QVERIFY(!WindowFixture::findIn(m_page.tile(2), QStringLiteral("tileStatus"))->isVisible());

    // Pointing at the marker says what it means; the tip goes when the pointer leaves.
    QQuickItem *marker = WindowFixture::findIn(m_page.tile(0), QStringLiteral("tileStatus"));
    QQuickItem *tipLoader = WindowFixture::findIn(marker, QStringLiteral("statusTipLoader"));
    QVERIFY(!tipLoader->property("item").value<QObject *>());
    QTest::mouseMove(m_window.window(), m_window.centre(marker));
    QObject *tip = nullptr;
    QTRY_VERIFY((tip = tipLoader->property("item").value<QObject *>())
                && tip->property("visible").toBool());
    QCOMPARE(tip->property("text").toString(),
             QStringLiteral("The device reports a warning or an error"));
    QTest::mouseMove(m_window.window(), m_window.centre(m_window.item(QStringLiteral("swipeView"))));
    QTRY_VERIFY(!tipLoader->property("item").value<QObject *>());

    // The form of the moving head has the message; the wash reports none and has no section.
    m_window.click(WindowFixture::findIn(m_page.tile(2), QStringLiteral("tileArea")));
    QTRY_VERIFY(!m_window.item(QStringLiteral("sectionStatus"))->isVisible());
    m_window.click(WindowFixture::findIn(m_page.tile(0), QStringLiteral("tileArea")));
    QQuickItem *section = m_window.item(QStringLiteral("sectionStatus"));
    QTRY_VERIFY(section->isVisible());
    QTRY_COMPARE(section->height(), 22.0);
    m_window.click(QStringLiteral("dropDownStatus"));
    QTRY_VERIFY(section->property("open").toBool());
    QQuickItem *message = nullptr;
    QTRY_VERIFY((message = WindowFixture::findIn(section, QStringLiteral("statusMessage0"))));
    QCOMPARE(text(WindowFixture::findIn(message, QStringLiteral("statusUnit"))),
             QStringLiteral("Root device"));
    QCOMPARE(text(WindowFixture::findIn(message, QStringLiteral("statusType"))),
             QStringLiteral("Warning"));
    QCOMPARE(text(WindowFixture::findIn(message, QStringLiteral("statusText"))),
             QStringLiteral("Pan failed calibration"));
    QTRY_VERIFY(section->height() > 150);
    QVERIFY(m_window.shot(QStringLiteral("status-messages-0")));

    // Once the responder has nothing left to report, a re-read takes the marker away.
    QVERIFY(m_window.rig().sim.setStatusMessages(spotUid, {}));
    QVERIFY(m_window.runBusy([this] { m_window.click(QStringLiteral("btnRefresh")); }));
    QTRY_VERIFY(!WindowFixture::findIn(m_page.tile(0), QStringLiteral("tileStatus"))->isVisible());
    QTRY_VERIFY(!m_window.item(QStringLiteral("sectionStatus"))->isVisible());

    // And a new error brings it back with the next re-read.
    SimulatedStatusMessage overheated;
    overheated.type = 0x04;
    overheated.messageId = 0x0021;
    overheated.value1 = 0;
    overheated.value2 = 96;
    QVERIFY(m_window.rig().sim.setStatusMessages(spotUid, {overheated}));
    QVERIFY(m_window.runBusy([this] { m_window.click(QStringLiteral("btnRefresh")); }));
    QTRY_VERIFY(WindowFixture::findIn(m_page.tile(0), QStringLiteral("tileStatus"))->isVisible());
    RdmDevice *root = m_page.entry(0, 0);
    QVERIFY(root);
    QCOMPARE(root->statusmessages().size(), 1);
    auto *reported = root->statusmessages().first().value<DeviceStatusMessage *>();
    QCOMPARE(StatusTexts::messageText(*reported),
             QStringLiteral("Sensor 0 over temperature at 96 °C"));
    QCOMPARE(StatusTexts::typeName(*reported), QStringLiteral("Error"));
}

void TestSlotsAndStatus::polishTexts()
{
    QString error;
    QVERIFY2(m_window.reload(1, &error), qPrintable(error));
    m_window.window()->resize(1300, 900);
    // The scroller's slots without a description of their own take E1.20's names, in Polish.
    showDmxOut();
    QTRY_COMPARE(slotName(299), QStringLiteral("Scroll"));
    QCOMPARE(slotName(300), QStringLiteral("Scroll – prędkość"));
    QCOMPARE(slotName(302), QStringLiteral("Intensywność"));
    QVERIFY(m_window.shot(QStringLiteral("slot-names-1")));

    showRdm();
    m_window.click(WindowFixture::findIn(m_page.tile(0), QStringLiteral("tileArea")));
    QQuickItem *section = m_window.item(QStringLiteral("sectionStatus"));
    QTRY_VERIFY(section->isVisible());
    QTRY_COMPARE(section->height(), 22.0);
    m_window.click(QStringLiteral("dropDownStatus"));
    QQuickItem *message = nullptr;
    QTRY_VERIFY((message = WindowFixture::findIn(section, QStringLiteral("statusMessage0"))));
    QCOMPARE(text(WindowFixture::findIn(message, QStringLiteral("statusType"))),
             QStringLiteral("Błąd"));
    QCOMPARE(text(WindowFixture::findIn(message, QStringLiteral("statusText"))),
             QStringLiteral("Czujnik 0: przegrzanie, 96 °C"));
    QTRY_VERIFY(section->height() > 150);
    QVERIFY(m_window.shot(QStringLiteral("status-messages-1")));
    QVERIFY2(m_window.reload(0, &error), qPrintable(error));
    m_window.window()->resize(1300, 900);
}

// A responder that refuses the descriptions of some slots: the others keep theirs, and the
// refused ones are known by their slot type and label ID.
void TestSlotsAndStatus::refusedDescriptionLeavesTheOthers()
{
    const QByteArray json = R"({"responders": [{
        "uid": "7ff000000401", "model": "Scroller", "startAddress": 300, "footprint": 4,
        "slots": [
            {"label": "COLOR_SCROLL", "description": "Scroll"},
            {"type": "SEC_SPEED", "primary": 0},
            {"label": "FAN_CONTROL", "description": "Fan"},
            {"label": "INTENSITY"}
        ]}]})";
    SimulatedRig extra;
    QString error;
    QVERIFY2(RigLoader::parse(json, QStringLiteral("scroller"), &extra, &error),
             qPrintable(error));
    QVERIFY(m_window.rig().sim.addResponder(extra.responders.first()));
    m_window.rig().port.clear();
    QVERIFY(m_window.discover(2));
    const QByteArray uid = QByteArray::fromHex("7ff000000401");
    QCOMPARE(requestsFor(uid, RdmPacket::SlotDescription), 4);

    showDmxOut();
    QTRY_COMPARE(slotName(299), QStringLiteral("Scroll"));
    QCOMPARE(slotName(300), QStringLiteral("Scroll speed"));
    QCOMPARE(slotName(301), QStringLiteral("Fan"));
    QCOMPARE(slotName(302), QStringLiteral("Intensity"));
    // The scroller stays on the line for the texts in Polish.
}

// A device that describes no slot reaching into the start of one that does: the channel they
// share shows the described name, and the tip names both devices in the channel's order.
void TestSlotsAndStatus::sharedChannelNamesEveryOccupant()
{
    const QByteArray json = R"({"responders": [
        {"uid": "7ff000000501", "model": "Bare dimmer", "label": "Bare",
         "startAddress": 400, "footprint": 6},
        {"uid": "7ff000000502", "model": "Described", "label": "Described",
         "startAddress": 405, "footprint": 2,
         "slots": [{"label": "COLOR_ADD_RED", "description": "Red"},
                   {"label": "COLOR_ADD_GREEN", "description": "Green"}]}]})";
    SimulatedRig extra;
    QString error;
    QVERIFY2(RigLoader::parse(json, QStringLiteral("shared"), &extra, &error), qPrintable(error));
    for (const auto &responder : extra.responders)
        QVERIFY(m_window.rig().sim.addResponder(responder));
    QVERIFY(m_window.discover(2));

    showDmxOut();
    QTRY_COMPARE(slotName(404), QStringLiteral("Red"));
    QCOMPARE(slotName(403), QString());
    QCOMPARE(slotName(405), QStringLiteral("Green"));
    auto *shared = m_window.converter()->channels().at(404).value<DmxChannel *>();
    QVERIFY(shared);
    QCOMPARE(shared->occupieddevices().size(), 2);
    QCOMPARE(shared->occupieddevices().first().value<RdmDevice *>()->devicelabel(),
             QStringLiteral("Bare"));
    QCOMPARE(slotTip(404), QStringLiteral("Bare\nDescribed: Red"));
    QTest::mouseMove(m_window.window(), QPoint(5, 5));
}

QTEST_MAIN(TestSlotsAndStatus)
#include "tst_slotsandstatus.moc"
