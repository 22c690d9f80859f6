#include "controller/kvconverter.h"
#include "model/rdmdevice.h"
#include "model/rdmrootdevice.h"
#include "rdm/rdmpacket.h"
#include "rig/rigloader.h"
#include "sim/simulatedinterface.h"
#include "support/rdmpagedriver.h"
#include "support/windowfixture.h"
#include "utils/utils.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtTest>

// The RDM page end to end on a rig of twelve responders (tests/rigs/twelve.json): more tiles
// than the smallest window shows, long names, a unit without DMX slots, one that describes none
// of its slots, and manufacturer text parameters of each kind (a setting, one the device only
// reports, a command line).
//
// With ZT460_SHOTS set to a directory, the tests save what the window shows at each state.
class TestRdmTwelveRig : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void emptyPageSaysWhatToDo();
    void discoverySelectsTheLastRead_data();
    void discoverySelectsTheLastRead();
    void plainDiscoverySelectsNothing();
    void tileShowsNoAddressWhileRead();
    void unitWithoutSlotsShowsNoStartAddress();
    void slotsWithoutDescriptionsAreNamed();
    void textSettingIsSentOnlyWhenChanged();
    void reportedTextIsReadOnly();
    void commandIsSentWithEnter();
    void clickElsewhereEndsLabelEditing_data();
    void clickElsewhereEndsLabelEditing();
    void identifyLeavesTheSelection();
    void discoverySwitchesIdentifyOff();
    void everySectionHeaderFits_data();
    void everySectionHeaderFits();
    void longCategoryIsWhole_data();
    void longCategoryIsWhole();

private:
    static constexpr const char *smokeUid = "7ff000000306";
    static constexpr int spot = 0;
    static constexpr int longNames = 4;
    static constexpr int smoke = 5;
    static constexpr const char *undescribedUid = "7ff00000030b";
    static constexpr int undescribed = 10;
    static constexpr int last = 11;

    QQuickItem *item(const QString &name) const { return m_window.item(name); }
    QString text(QQuickItem *item) const { return item->property("text").toString(); }
    QQuickItem *parameterEditor(const QString &kind, quint16 pid) const;
    // Opens the ADVANCED section for the spot.
    void showSpotParameters();
    void setSize(int width, int height);
    // Loads the window in `language` when it was last loaded in another, then gives it `size`.
    void standIn(int language, const QSize &size);
    // Every section header of the form stands inside the window; STATUS MESSAGES is there only
    // for a unit that reports its status.
    void checkHeadersFit(bool withStatus) const;
    // The spot's rows of `list` (its STATISTIC or ADVANCED list) start at the top of the list
    // and end where the list ends: rows it does not show take no room.
    void checkRowsFollow(QQuickItem *list, bool statistics) const;

    mutable WindowFixture m_window;
    RdmPageDriver m_page{m_window};
    // The language the window was last loaded in.
    int m_language = 0;
};

QQuickItem *TestRdmTwelveRig::parameterEditor(const QString &kind, quint16 pid) const
{
    return m_page.editor(kind, m_page.parameterIndex(spot, 0, pid));
}

void TestRdmTwelveRig::showSpotParameters()
{
    QVERIFY(m_page.selectRoot(spot));
    QVERIFY(m_page.openSection(QStringLiteral("dropDownParamiters")));
}

void TestRdmTwelveRig::setSize(int width, int height)
{
    QVERIFY(m_window.resize(QSize(width, height)));
    // The drawer follows the width, and slides there.
    QQuickItem *drawer = item(QStringLiteral("drawer"));
    const qreal target = drawer->property("opened").toBool() ? 15 : -(drawer->width() + 10);
    QTRY_COMPARE(drawer->x(), target);
}

void TestRdmTwelveRig::standIn(int language, const QSize &size)
{
    if (m_language != language) {
        QString error;
        QVERIFY2(m_window.reload(language, &error), qPrintable(error));
        m_language = language;
    }
    setSize(size.width(), size.height());
}

void TestRdmTwelveRig::checkRowsFollow(QQuickItem *list, bool statistics) const
{
    const QVariantList parameters = m_window.converter()->rdmdevices().at(spot)
                                        .value<RdmRootDevice *>()->subdevices().at(0)
                                        .value<RdmDevice *>()->parameters();
    QList<int> shown;
    for (int i = 0; i < parameters.size(); ++i) {
        const QObject *parameter = parameters.at(i).value<QObject *>();
        const bool statistic = parameter->property("isStatistic").toBool();
        if (statistics ? statistic : !statistic && !parameter->property("isParameterToHide").toBool())
            shown << i;
    }
    QVERIFY(!shown.isEmpty() && shown.size() < parameters.size());
    auto row = [list](int index) {
        QQuickItem *found = nullptr;
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, found),
                                  Q_ARG(int, index));
        return found;
    };
    const qreal origin = list->property("originY").toReal();
    QMetaObject::invokeMethod(list, "positionViewAtBeginning");
    QTRY_VERIFY(row(shown.first()));
    QCOMPARE(row(shown.first())->y(), origin);
    // A parameter the list does not show makes no editors there.
    if (!statistics) {
        for (int i = 0; i < parameters.size(); ++i) {
            if (shown.contains(i) || !row(i))
                continue;
            QVERIFY(!WindowFixture::findIn(row(i), QStringLiteral("parameterDescription_%1").arg(i)));
            QCOMPARE(row(i)->height(), 0.0);
        }
    }
    QMetaObject::invokeMethod(list, "positionViewAtEnd");
    const int end = parameters.size() - 1;
    QTRY_VERIFY(row(shown.last()) && row(end));
    QCOMPARE(row(shown.last())->y() + row(shown.last())->height(), row(end)->y() + row(end)->height());
    QMetaObject::invokeMethod(list, "positionViewAtBeginning");
}

void TestRdmTwelveRig::checkHeadersFit(bool withStatus) const
{
    for (const char *name :
         {"sectionStatistics", "sectionSensors", "sectionParameters", "sectionStatus"}) {
        QQuickItem *section = item(QLatin1String(name));
        if (!withStatus && section == item(QStringLiteral("sectionStatus")))
            continue;
        QVERIFY2(section->isVisible(), name);
        const qreal bottom = section->mapToScene(QPointF(0, section->height())).y();
        QVERIFY2(bottom <= m_window.window()->height(), name);
    }
}

void TestRdmTwelveRig::initTestCase()
{
    QString error;
    QVERIFY2(m_window.start(&error), qPrintable(error));
    QVERIFY2(RigLoader::loadInto(QFINDTESTDATA("rigs/twelve.json"), &m_window.rig().sim, &error),
             qPrintable(error));
    m_window.window()->resize(1050, 600);
    QVERIFY(m_window.connect());
}

void TestRdmTwelveRig::cleanup()
{
    const QStringList warnings = m_window.takeWarnings();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
}

void TestRdmTwelveRig::emptyPageSaysWhatToDo()
{
    QString error;
    QQuickItem *drawer = item(QStringLiteral("drawer"));
    for (int language : {0, 1}) {
        QVERIFY2(m_window.reload(language, &error), qPrintable(error));
        for (const QSize size : {QSize(1050, 600), QSize(1600, 1000)}) {
            setSize(size.width(), size.height());
            drawer = item(QStringLiteral("drawer"));
            QQuickItem *hint = item(QStringLiteral("noDevicesHint"));
            QVERIFY(hint->isVisible());
            // The hint names the buttons that find devices, in the page's language.
            const QString discovery = language == 0 ? QStringLiteral("\"Discovery\"")
                                                    : QStringLiteral("„Wyszukaj”");
            QVERIFY2(text(hint).contains(discovery), qPrintable(text(hint)));
            // Where the list is depends on whether the drawer shows it.
            const bool open = drawer->property("opened").toBool();
            const QString arrow = language == 0 ? QStringLiteral("arrow") : QStringLiteral("strzałką");
            QCOMPARE(text(hint).contains(arrow), !open);
            const QRectF shown = hint->mapRectToScene(QRectF(0, 0, hint->width(), hint->height()));
            QVERIFY(shown.bottom() <= m_window.window()->height());
            QVERIFY(hint->property("lineCount").toInt() <= 3);
            m_window.shot(QStringLiteral("twelve-empty-%1-%2x%3")
                              .arg(language == 0 ? "en" : "pl").arg(size.width()).arg(size.height()));
        }
    }
    QVERIFY2(m_window.reload(0, &error), qPrintable(error));
    setSize(1050, 600);
}

void TestRdmTwelveRig::discoverySelectsTheLastRead_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("smallest") << QSize(1050, 600);
    QTest::newRow("large") << QSize(1600, 1000);
}

void TestRdmTwelveRig::discoverySelectsTheLastRead()
{
    QFETCH(QSize, size);
    setSize(size.width(), size.height());
    QVERIFY(m_window.discover(2));
    QObject *list = item(QStringLiteral("devicelist"));
    QObject *form = item(QStringLiteral("rdmwidget"));
    // However many tiles the window shows, the last device read is the current one, its form
    // is shown, and the list has announced it.
    QTRY_COMPARE(list->property("announcedRoot").toInt(), last);
    QCOMPARE(item(QStringLiteral("lVDevices"))->property("currentIndex").toInt(), last);
    QCOMPARE(form->property("rootdevindex").toInt(), last);
    QVERIFY(item(QStringLiteral("deviceinformation"))->isEnabled());
    const auto *root = m_window.converter()->rdmdevices().at(last).value<RdmRootDevice *>();
    QCOMPARE(text(item(QStringLiteral("valueDeviceModel"))), root->devicemodel());
    QVERIFY(!item(QStringLiteral("noDevicesHint"))->isVisible());
    QCOMPARE(m_page.tile(last)->property("highlighted").toBool(), true);
    // The list is already at the current tile and stays there: it jumps rather than glides.
    QQuickItem *view = item(QStringLiteral("lVDevices"));
    // The view moves to its current item when it next lays itself out, which on a busy
    // machine may come after the checks above.
    QVERIFY(m_window.drawFrame());
    const qreal settled = view->property("contentY").toReal();
    QTest::qWait(300);
    QCOMPARE(view->property("contentY").toReal(), settled);
    const QQuickItem *tile = m_page.tile(last);
    QVERIFY(tile->y() >= settled - 0.5);
    QVERIFY(tile->y() + tile->height() <= settled + view->height() + 0.5);
    m_window.shot(QStringLiteral("twelve-discovered-%1x%2").arg(size.width()).arg(size.height()));
}

void TestRdmTwelveRig::plainDiscoverySelectsNothing()
{
    QVERIFY(m_window.runBusy([this] { m_window.click(QStringLiteral("btnDiscovery")); }));
    QVERIFY(m_window.waitIdle());
    QObject *list = item(QStringLiteral("devicelist"));
    QVERIFY(list->property("afterRefresh").toBool());
    QVERIFY(!item(QStringLiteral("deviceinformation"))->isEnabled());
    for (int i = 0; i < 4; ++i)
        QVERIFY(!m_page.tile(i)->property("highlighted").toBool());
    QVERIFY(m_window.discover(2));
}

// A tile read after a plain discovery shows "---" or an address of the universe, never the
// 65535 of a unit without slots, nor a number it holds before its own record has arrived.
void TestRdmTwelveRig::tileShowsNoAddressWhileRead()
{
    QVERIFY(m_window.runBusy([this] { m_window.click(QStringLiteral("btnDiscovery")); }));
    QVERIFY(m_window.waitIdle());
    const int rack = 1;
    QQuickItem *address = WindowFixture::findIn(m_page.tile(rack), QStringLiteral("tileAddress"));
    QCOMPARE(text(address), QStringLiteral("---"));
    const QMetaProperty property = address->metaObject()->property(
        address->metaObject()->indexOfProperty("text"));
    QSignalSpy shown(address, property.notifySignal());
    QVERIFY(m_page.selectRoot(rack));
    QVERIFY(!shown.isEmpty());
    for (const QList<QVariant> &change : qAsConst(shown)) {
        const QString value = change.value(0).toString();
        const int number = value.toInt();
        QVERIFY2(value == QLatin1String("---") || (number >= 1 && number <= 512), qPrintable(value));
    }
    QCOMPARE(text(address), QStringLiteral("101"));
    QVERIFY(m_window.discover(2));
}

void TestRdmTwelveRig::unitWithoutSlotsShowsNoStartAddress()
{
    QVERIFY(m_page.selectRoot(smoke));
    const RdmDevice *unit = m_window.converter()->rdmdevices().at(smoke).value<RdmRootDevice *>()
                                ->subdevices().at(0).value<RdmDevice *>();
    QCOMPARE(int(unit->dmxfootprint()), 0);
    QCOMPARE(text(WindowFixture::findIn(m_page.tile(smoke), QStringLiteral("tileAddress"))),
             QStringLiteral("---"));
    QQuickItem *box = item(QStringLiteral("sbStartAddressRoot"));
    QVERIFY(!box->isEnabled());
    QVERIFY(box->opacity() < 1.0);
    QCOMPARE(box->property("displayText").toString(), QStringLiteral("---"));
    m_window.shot(QStringLiteral("twelve-no-address"));

    // A unit with an address shows it again, in a box that takes clicks.
    QVERIFY(m_page.selectRoot(spot));
    QVERIFY(box->isEnabled());
    QCOMPARE(box->opacity(), 1.0);
    QCOMPARE(box->property("displayText").toString(),
             QString::number(box->property("value").toInt()));
}

// A wash that lists SLOT_INFO but no SLOT_DESCRIPTION: its slots are read and named from their
// types and label IDs; a secondary slot that refines another secondary goes by its type.
void TestRdmTwelveRig::slotsWithoutDescriptionsAreNamed()
{
    QVERIFY(m_page.selectRoot(undescribed));
    m_window.rig().port.clear();
    QVERIFY(m_window.runBusy([this] { m_window.click(QStringLiteral("btnRefresh")); }));
    const QByteArray uid = QByteArray::fromHex(undescribedUid);
    auto asked = [this, &uid](quint16 pid) {
        int count = 0;
        for (const ScriptedPort::RdmRequest &request : m_page.requests(RdmPacket::GetCmd, pid))
            count += request.uid == uid ? 1 : 0;
        return count;
    };
    QCOMPARE(asked(RdmPacket::SlotInfo), 1);
    QCOMPARE(asked(RdmPacket::SlotDescription), 0);

    m_window.click(QStringLiteral("tabDmxOut"));
    QQuickItem *pages = item(QStringLiteral("swipeView"));
    QQuickItem *output = item(QStringLiteral("dmxout"));
    QTRY_COMPARE(output->mapToScene(QPointF(0, 0)).x(), pages->mapToScene(QPointF(0, 0)).x());
    QQuickItem *grid = item(QStringLiteral("channelsGrid"));
    const QStringList names = {"Red", "Green", "Blue", "White", "Intensity master",
                               "Intensity master fine", "Macro", "Speed"};
    const int first = 107; // channel 108
    for (int i = 0; i < names.size(); ++i) {
        QQuickItem *cell = m_page.inRow(grid, first + i,
                                        QStringLiteral("channelCell%1").arg(first + i));
        QVERIFY(cell);
        QTRY_COMPARE(text(m_page.child(cell, QStringLiteral("slotName"))), names.at(i));
    }
    m_window.shot(QStringLiteral("twelve-undescribed-slots"));
    m_window.click(QStringLiteral("tabRDM"));
    QTRY_VERIFY(!m_window.rig().sim.dmxOutputOn());
    // The page slides back in.
    QQuickItem *page = item(QStringLiteral("rdmwidget"));
    QTRY_COMPARE(page->mapToScene(QPointF(0, 0)).x(), pages->mapToScene(QPointF(10, 0)).x());
}

void TestRdmTwelveRig::textSettingIsSentOnlyWhenChanged()
{
    showSpotParameters();
    QQuickItem *note = parameterEditor(QStringLiteral("textEditor"), 0x8004);
    QCOMPARE(text(note), QStringLiteral("Truss 2, hung upside down"));
    QVERIFY(!note->property("readOnly").toBool());

    // Enter on the text as it stands sends nothing and reads nothing again.
    m_window.rig().port.clear();
    m_window.click(note);
    QTRY_VERIFY(note->hasActiveFocus());
    QTest::keyClick(m_window.window(), Qt::Key_Return);
    RigFixture::syncLink();
    QVERIFY(!m_window.converter()->busy());
    QVERIFY(m_page.requests(RdmPacket::SetCmd).isEmpty());
    QVERIFY(m_page.requests(RdmPacket::GetCmd).isEmpty());

    // A changed text goes out once, and the page shows what the responder then holds.
    m_page.typeInto(note, QStringLiteral("Truss 3"));
    QVERIFY(m_window.runBusy([this] { QTest::keyClick(m_window.window(), Qt::Key_Return); }));
    const auto sets = m_page.requests(RdmPacket::SetCmd);
    QCOMPARE(sets.size(), 1);
    QCOMPARE(sets.first().pid, quint16(0x8004));
    QVERIFY(sets.first().parameterData.startsWith("Truss 3"));
    const SimulatedUnit held = m_page.unit(RdmPageDriver::spotUid, 0);
    QVERIFY(held.parameter(0x8004)->value(m_window.rig().clock.elapsedMs()).startsWith("Truss 3"));
    QTRY_VERIFY(!item(QStringLiteral("rdmwidget"))->property("pendingCommandRefresh").toBool());
    QVERIFY(m_page.openSection(QStringLiteral("dropDownParamiters")));
    QTRY_COMPARE(text(parameterEditor(QStringLiteral("textEditor"), 0x8004)), QStringLiteral("Truss 3"));
}

void TestRdmTwelveRig::reportedTextIsReadOnly()
{
    showSpotParameters();
    QQuickItem *service = parameterEditor(QStringLiteral("textEditor"), 0x8007);
    QCOMPARE(text(service), QStringLiteral("Serviced in March"));
    QVERIFY(service->property("readOnly").toBool());

    m_window.rig().port.clear();
    m_window.click(service);
    QTest::keyClick(m_window.window(), Qt::Key_X);
    QTest::keyClick(m_window.window(), Qt::Key_Return);
    RigFixture::syncLink();
    QVERIFY(!m_window.converter()->busy());
    QVERIFY(m_page.requests(RdmPacket::SetCmd).isEmpty());
    QCOMPARE(text(service), QStringLiteral("Serviced in March"));
    // It does not light up as a field being edited does.
    QCOMPARE(service->property("color").value<QColor>(), QColor(QStringLiteral("#a8a8a8")));
    m_window.shot(QStringLiteral("twelve-text-parameters"));
}

void TestRdmTwelveRig::commandIsSentWithEnter()
{
    showSpotParameters();
    QQuickItem *command = parameterEditor(QStringLiteral("textEditor"), 0x8006);
    m_window.rig().port.clear();
    m_page.typeInto(command, QStringLiteral("lamp on"));
    QVERIFY(m_window.runBusy([this] { QTest::keyClick(m_window.window(), Qt::Key_Return); }));
    const auto sets = m_page.requests(RdmPacket::SetCmd);
    QCOMPARE(sets.size(), 1);
    QCOMPARE(sets.first().pid, quint16(0x8006));
    QVERIFY(sets.first().parameterData.startsWith("lamp on"));
}

void TestRdmTwelveRig::clickElsewhereEndsLabelEditing_data()
{
    // Where the click lands, as an objectName; empty: free space of the form, above the
    // information block. None of these takes the focus of its own.
    QTest::addColumn<QString>("target");
    QTest::newRow("free space of the form") << QString();
    QTest::newRow("section arrow") << QStringLiteral("dropDownSensors");
    QTest::newRow("device list title") << QStringLiteral("devicesTitle");
    QTest::newRow("status line") << QStringLiteral("inforectangle");
    QTest::newRow("page tab") << QStringLiteral("tabRDM");
}

void TestRdmTwelveRig::clickElsewhereEndsLabelEditing()
{
    QFETCH(QString, target);
    QVERIFY(m_page.selectRoot(spot));
    QQuickItem *label = item(QStringLiteral("tFDevicelabel"));
    const QString before = text(label);
    m_page.typeInto(label, QStringLiteral("Typed"));
    // A press in the field itself goes on editing.
    m_window.click(label);
    QVERIFY(label->hasActiveFocus());
    QCOMPARE(text(label), QStringLiteral("Typed"));

    QPoint at;
    if (target.isEmpty()) {
        QQuickItem *form = item(QStringLiteral("rdmwidget"));
        at = form->mapToScene(QPointF(form->width() / 2, 20)).toPoint();
    } else {
        at = m_window.centre(item(target));
    }
    QTest::mouseClick(m_window.window(), Qt::LeftButton, Qt::NoModifier, at);
    QTRY_VERIFY(!label->hasActiveFocus());
    QCOMPARE(text(label), before);
    // The click still does what it does without a label being typed.
    if (target == QLatin1String("dropDownSensors"))
        QVERIFY(item(target)->property("checked").toBool());

    // A later Enter has nothing to send.
    m_window.rig().port.clear();
    QTest::keyClick(m_window.window(), Qt::Key_Return);
    RigFixture::syncLink();
    QVERIFY(m_page.requests(RdmPacket::SetCmd).isEmpty());
}

void TestRdmTwelveRig::identifyLeavesTheSelection()
{
    QVERIFY(m_page.selectRoot(spot));
    QObject *form = item(QStringLiteral("rdmwidget"));
    QQuickItem *view = item(QStringLiteral("lVDevices"));
    for (int other : {2, 3}) {
        m_window.click(WindowFixture::findIn(m_page.tile(other), QStringLiteral("tileIdentify")));
        RigFixture::syncLink();
        const QByteArray uid = QByteArray::fromHex(m_window.converter()->rdmdevices().at(other)
                                                       .value<RdmRootDevice *>()->uid().toLatin1());
        QTRY_VERIFY(m_window.rig().sim.responder(uid).unit(0).identify);
        QCOMPARE(view->property("currentIndex").toInt(), spot);
        QCOMPARE(form->property("rootdevindex").toInt(), spot);
        QVERIFY(m_page.tile(spot)->property("highlighted").toBool());
        QVERIFY(!m_page.tile(other)->property("highlighted").toBool());
    }
    // The highlighted tile's switch is off; its track keeps an edge on the tile's colour.
    QQuickItem *identify = WindowFixture::findIn(m_page.tile(spot), QStringLiteral("tileIdentify"));
    QVERIFY(!identify->property("checked").toBool());
    const QObject *edge = identify->property("indicator")
                              .value<QQuickItem *>()
                              ->property("border")
                              .value<QObject *>();
    QVERIFY(edge->property("width").toReal() > 0);
    QVERIFY(edge->property("color").value<QColor>()
            != m_page.tile(spot)->property("color").value<QColor>());
    m_window.shot(QStringLiteral("twelve-identify"));
}

void TestRdmTwelveRig::discoverySwitchesIdentifyOff()
{
    // Left on by the test before.
    const QByteArray washUid = QByteArray::fromHex(m_window.converter()->rdmdevices().at(2)
                                                       .value<RdmRootDevice *>()->uid().toLatin1());
    QVERIFY(m_window.rig().sim.responder(washUid).unit(0).identify);
    QVERIFY(m_page.selectRoot(spot));
    QVERIFY(m_window.runBusy([this] { m_window.click(QStringLiteral("btnDiscoveryData")); }));
    QVERIFY(m_window.waitIdle());
    for (const QByteArray &uid : m_window.rig().sim.responderUids())
        QVERIFY2(!m_window.rig().sim.responder(uid).unit(0).identify, uid.toHex().constData());
    // The new tiles agree with the fixtures.
    for (int i = 0; i < 4; ++i) {
        QQuickItem *identify =
            WindowFixture::findIn(m_page.tile(i), QStringLiteral("tileIdentify"));
        QVERIFY(!identify->property("checked").toBool());
    }
}

void TestRdmTwelveRig::everySectionHeaderFits_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("arrow");
    const QStringList arrows = {QStringLiteral("dropDownStatistics"), QStringLiteral("dropDownSensors"),
                                QStringLiteral("dropDownParamiters"), QStringLiteral("dropDownStatus")};
    for (int language : {0, 1}) {
        for (const QSize size : {QSize(1050, 600), QSize(1600, 1000)}) {
            for (const QString &arrow : arrows) {
                QTest::addRow("%s %dx%d %s", language == 0 ? "en" : "pl", size.width(),
                              size.height(), qPrintable(arrow))
                    << language << size << arrow;
            }
        }
    }
}

void TestRdmTwelveRig::everySectionHeaderFits()
{
    QFETCH(int, language);
    QFETCH(QSize, size);
    QFETCH(QString, arrow);
    standIn(language, size);
    QVERIFY(m_page.selectRoot(spot));
    QVERIFY(m_page.openSection(arrow));

    checkHeadersFit(true);
    // An open list stands without gaps: its rows follow each other, hidden ones take no room.
    if (arrow == QLatin1String("dropDownParamiters"))
        checkRowsFollow(item(QStringLiteral("lVParameters")), false);
    else if (arrow == QLatin1String("dropDownStatistics"))
        checkRowsFollow(item(QStringLiteral("lVStatistics")), true);
    m_window.shot(QStringLiteral("twelve-%1-%2x%3-%4")
                      .arg(language == 0 ? "en" : "pl").arg(size.width()).arg(size.height()).arg(arrow));
}

void TestRdmTwelveRig::longCategoryIsWhole_data()
{
    WindowFixture::screenRows();
}

// The longest product category (data distribution) is the program's own text: it takes lines of
// its own in the information block, whole, and the sections below still stand in the window.
void TestRdmTwelveRig::longCategoryIsWhole()
{
    QFETCH(int, language);
    QFETCH(QSize, size);
    standIn(language, size);
    QVERIFY(m_page.selectRoot(longNames));
    QVERIFY(m_page.openSection(QStringLiteral("dropDownStatistics")));

    QQuickItem *category = item(QStringLiteral("valueProductCategory"));
    QCOMPARE(text(category), m_window.utils()->productCategoryText(RdmPacket::DataDistribution));
    QVERIFY(!category->property("truncated").toBool());
    // Every value of the block stays on its panel, above the free room at its bottom.
    QQuickItem *block = item(QStringLiteral("deviceinformation"));
    QTRY_VERIFY(item(QStringLiteral("valueRdmVersion"))->mapToItem(block, QPointF(0, 0)).y()
                    + item(QStringLiteral("valueRdmVersion"))->height()
                <= block->height() - 20);
    checkHeadersFit(false);
    m_window.shot(QStringLiteral("twelve-category-%1-%2x%3")
                      .arg(language == 0 ? "en" : "pl").arg(size.width()).arg(size.height()));
}

QTEST_MAIN(TestRdmTwelveRig)
#include "tst_rdmtwelverig.moc"
