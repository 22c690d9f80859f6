#include "controller/kvconverter.h"
#include "model/devicesensor.h"
#include "model/rdmdevice.h"
#include "model/rdmdeviceparameter.h"
#include "model/rdmrootdevice.h"
#include "sim/simulatedinterface.h"
#include "support/rdmpagedriver.h"
#include "support/windowfixture.h"
#include "utils/utils.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QtTest>

// The RDM page end to end: the device list in the drawer and the device form, in the real main
// window on the real controller, with the built-in rig on the simulated interface. The tests
// follow one session; each starts from the discovery it needs.
//
// With ZT460_SHOTS set to a directory, the tests also save what the window shows at the
// states they reach there, for looking at them.
class TestRdmPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void discoveryWithDataFromToolBar();
    void plainDiscoveryReadsTileOnRelease();
    void labelIsSentOnlyWithEnter();
    void personalityChangeShowsNewFootprint();
    void rootStartAddressChainsSubdevices();
    void subdeviceRowsSelectSubdevices();
    void identifySwitchReachesResponder();
    void rereadSelectsTheDeviceAgain_data();
    void rereadSelectsTheDeviceAgain();
    void pendingCommandRefreshReloadsForm();
    void listsFollowTheDeviceWhileItIsRead();
    void pasteWritesIntoAnnouncedDevice();
    void unitWithoutSlotsHasNoAddress();
    void responderTextsArePlain();
    void phantomTileSaysItDidNotAnswer_data();
    void phantomTileSaysItDidNotAnswer();
    void discoveriesLeaveOnlyTheListedObjects();
    void layoutFits_data();
    void layoutFits();

private:
    QQuickItem *item(const char *name) const { return m_window.item(QLatin1String(name)); }
    QString text(QQuickItem *item) const { return item->property("text").toString(); }
    QObject *devicelist() const { return item("devicelist"); }
    QObject *form() const { return item("rdmwidget"); }
    // Waits until the form's sections have stopped growing and shrinking.
    void waitSectionsSettled() const;
    // Once collected and deleted, what is dropped is gone: the model objects alive under the
    // controller are exactly those its list holds.
    void verifyOnlyListedObjects() const;
    // The form's lists hold only objects that are still alive.
    void verifyListsHoldLiveObjects() const;

    mutable WindowFixture m_window;
    RdmPageDriver m_page{m_window};
};

void TestRdmPage::waitSectionsSettled() const
{
    QObject *page = form();
    const qreal unfolded = [page] {
        QVariant height;
        QMetaObject::invokeMethod(page, "unfoldedHeight", Q_RETURN_ARG(QVariant, height));
        return height.toReal();
    }();
    for (const char *name : { "sectionStatistics", "sectionSensors", "sectionParameters" }) {
        QQuickItem *section = item(name);
        const qreal target = !section->property("shown").toBool() ? 0.0
                : section->property("open").toBool() ? unfolded : 22.0;
        QTRY_COMPARE(section->height(), target);
    }
}

void TestRdmPage::initTestCase()
{
    QString error;
    QVERIFY2(m_window.start(&error), qPrintable(error));
    QVERIFY(m_window.connect());
    m_window.shot(QStringLiteral("empty"));
}

void TestRdmPage::cleanup()
{
    const QStringList warnings = m_window.takeWarnings();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
}

void TestRdmPage::discoveryWithDataFromToolBar()
{
    QCOMPARE(text(item("devicesTitle")), QStringLiteral("FOUND DEVICES - 0"));
    QVERIFY(!item("btnRefresh")->isEnabled());
    QVERIFY(!item("btnCopy")->isEnabled());
    QVERIFY(!item("btnPaste")->isEnabled());

    m_window.rig().port.clear();
    QSignalSpy addressed(devicelist(), SIGNAL(finishDeviceDataSet(int)));
    QVERIFY(m_window.runBusy([this] { m_window.click("btnDiscoveryData"); }));
    QCOMPARE(text(item("devicesTitle")), QStringLiteral("FOUND DEVICES - 3"));
    // Each responder's last unit with slots reports its addresses as it arrives.
    QVERIFY(addressed.count() >= 3);

    struct Expected { const char *model, *label, *uid; };
    const Expected expected[] = {
        { "Spot 575 moving head", "Spot stage left", RdmPageDriver::spotUid },
        { "Dimmer rack 6 x 2.3 kW", "Rack A", RdmPageDriver::rackUid },
        { "LED wash 7 x 15 W", "Wash centre", RdmPageDriver::washUid },
    };
    for (int i = 0; i < 3; ++i) {
        QTRY_COMPARE(text(m_page.tilePart(i, "tileModel")), QLatin1String(expected[i].model));
        QCOMPARE(text(m_page.tilePart(i, "tileName")), QLatin1String(expected[i].label));
        QCOMPARE(text(m_page.tilePart(i, "tileUid")), QStringLiteral("UID: ") + QLatin1String(expected[i].uid));
    }
    // The rack's root takes no slots: its address is its first dimmer's.
    QCOMPARE(text(m_page.tilePart(0, "tileAddress")), QStringLiteral("1"));
    QCOMPARE(text(m_page.tilePart(1, "tileAddress")), QStringLiteral("101"));
    QCOMPARE(text(m_page.tilePart(2, "tileAddress")), QStringLiteral("10"));
    QCOMPARE(m_page.tilePart(1, "tileArrow")->property("source").toString(),
             QStringLiteral("image://images/expand"));
    QCOMPARE(m_page.tilePart(2, "tileArrow")->property("source").toString(), QString());
    QVERIFY(item("btnRefresh")->isEnabled());
    QVERIFY(item("btnCopy")->isEnabled());
    // The main menu's entry follows the refresh button.
    QVERIFY(item("rdmRefreshParam")->isEnabled());
    m_window.shot(QStringLiteral("discovered"));

    QSignalSpy announced(devicelist(), SIGNAL(currentDeviceIndex(int, int)));
    QSignalSpy dropped(devicelist(), SIGNAL(refreshData()));
    QVERIFY(m_page.releaseTile(0));
    QCOMPARE(announced.count(), 1);
    QCOMPARE(announced.last(), (QVariantList{ 0, 0 }));
    QCOMPARE(dropped.count(), 1);
    QVERIFY(item("deviceinformation")->isEnabled());
    QCOMPARE(text(item("valueDeviceModel")), QStringLiteral("Spot 575 moving head"));
    QCOMPARE(text(item("valueManufacturer")), QStringLiteral("Simulated Fixtures"));
    QCOMPARE(text(item("valueProductCategory")), QStringLiteral("Fixture moving yoke"));
    QCOMPARE(text(item("valueSoftwareVersion")), QStringLiteral("1.3.0"));
    QCOMPARE(text(item("valueRdmVersion")), QStringLiteral("1.0"));
    QCOMPARE(text(item("valueFootprint")), QStringLiteral("16"));
    QCOMPARE(text(item("tFDevicelabel")), QStringLiteral("Spot stage left"));
    QCOMPARE(item("cBPersonality")->property("displayText").toString(), QStringLiteral("Standard 16ch"));
    QQuickItem *rootBox = item("sbStartAddressRoot");
    QVERIFY(rootBox->isVisible());
    QVERIFY(!item("sbStartAddress")->isVisible());
    QCOMPARE(rootBox->property("value").toInt(), 1);
    QCOMPARE(rootBox->property("to").toInt(), 512 - 16 + 1);
    QVERIFY(!rootBox->property("correctValue").toBool());
    QCOMPARE(item("lVDevices")->property("currentIndex").toInt(), 0);
    m_window.shot(QStringLiteral("spot"));

    // Releasing the current tile again announces it again.
    QVERIFY(m_page.releaseTile(0));
    QCOMPARE(announced.count(), 2);
    QCOMPARE(dropped.count(), 2);

    QVERIFY(m_page.releaseTile(1));
    QCOMPARE(announced.last(), (QVariantList{ 1, 0 }));
    QCOMPARE(text(item("valueDeviceModel")), QStringLiteral("Dimmer rack 6 x 2.3 kW"));
    QCOMPARE(text(item("valueFootprint")), QStringLiteral("0"));
    // Six dimmers of one slot each from 101: the chain can start anywhere up to 507.
    QCOMPARE(rootBox->property("value").toInt(), 101);
    QCOMPARE(rootBox->property("to").toInt(), 507);
    QVERIFY(rootBox->isEnabled());
    m_window.shot(QStringLiteral("rack"));

    QVERIFY(m_page.releaseTile(2));
    QCOMPARE(text(item("valueDeviceModel")), QStringLiteral("LED wash 7 x 15 W"));
    QCOMPARE(rootBox->property("value").toInt(), 10);
    QCOMPARE(rootBox->property("to").toInt(), 505);

    // Showing devices reads them and writes nothing.
    QVERIFY(m_page.requests(RdmPacket::SetCmd).isEmpty());
}

void TestRdmPage::plainDiscoveryReadsTileOnRelease()
{
    QVERIFY(m_window.runBusy([this] { m_window.click("btnDiscovery"); }));
    QCOMPARE(text(item("devicesTitle")), QStringLiteral("FOUND DEVICES - 3"));
    // The discovery read labels and models only; the form has dropped the old devices.
    QTRY_COMPARE(text(m_page.tilePart(1, "tileName")), QStringLiteral("Rack A"));
    QCOMPARE(m_page.tilePart(1, "tileArrow")->property("source").toString(),
             QStringLiteral("image://images/reload"));
    QCOMPARE(text(m_page.tilePart(1, "tileAddress")), QStringLiteral("---"));
    QVERIFY(!item("btnRefresh")->isEnabled());
    QVERIFY(!item("deviceinformation")->isEnabled());
    QCOMPARE(text(item("valueDeviceModel")), QString());
    m_window.shot(QStringLiteral("plain-discovery"));

    // A tile without full information is read when released; the selection stays until the
    // read is complete, and then moves to it.
    QQuickItem *list = item("lVDevices");
    const int before = list->property("currentIndex").toInt();
    QSignalSpy announced(devicelist(), SIGNAL(currentDeviceIndex(int, int)));
    m_window.rig().port.clear();
    // Seen when the read starts; the read itself can be over within the click.
    bool keptSelection = false;
    QMetaObject::Connection whileReading = connect(m_window.converter(), &KvConverter::busyChanged, this,
            [&](bool busy) {
                if (busy)
                    keptSelection = announced.isEmpty() && list->property("currentIndex").toInt() == before;
            });
    QVERIFY(m_window.runBusy([&] { m_window.click(m_page.tilePart(1, "tileArea")); }));
    disconnect(whileReading);
    QVERIFY(keptSelection);
    QVERIFY(before != 1);
    const auto requests = m_window.rig().port.rdmRequests();
    QVERIFY(!requests.isEmpty());
    QCOMPARE(requests.first().uid, QByteArray::fromHex(RdmPageDriver::rackUid));
    QCOMPARE(requests.first().pid, quint16(RdmPacket::DeviceInfo));
    QTRY_COMPARE(announced.count(), 1);
    QCOMPARE(announced.last(), (QVariantList{ 1, 0 }));
    QCOMPARE(list->property("currentIndex").toInt(), 1);
    QCOMPARE(text(item("valueDeviceModel")), QStringLiteral("Dimmer rack 6 x 2.3 kW"));
    QCOMPARE(m_page.tilePart(1, "tileArrow")->property("source").toString(),
             QStringLiteral("image://images/expand"));
    QCOMPARE(text(m_page.tilePart(1, "tileAddress")), QStringLiteral("101"));
    QVERIFY(item("btnRefresh")->isEnabled());
}

void TestRdmPage::labelIsSentOnlyWithEnter()
{
    QVERIFY(m_window.discover(2));
    QVERIFY(m_page.releaseTile(0));
    QQuickItem *label = item("tFDevicelabel");
    QCOMPARE(text(label), QStringLiteral("Spot stage left"));
    QVERIFY(!m_page.tilePart(0, "tileModified")->isVisible());
    m_window.rig().port.clear();

    // Leaving the field without Enter puts the device's label back and sends nothing.
    QVERIFY(m_page.typeInto(label, QStringLiteral("Not this")));
    QCOMPARE(text(label), QStringLiteral("Not this"));
    m_window.click(item("sbStartAddressRoot"));
    QTRY_VERIFY(!label->hasActiveFocus());
    QCOMPARE(text(label), QStringLiteral("Spot stage left"));
    RigFixture::syncLink();
    QVERIFY(m_page.requests(RdmPacket::SetCmd).isEmpty());
    QCOMPARE(m_page.unit(RdmPageDriver::spotUid, 0).label, QByteArray("  Spot stage left  \0\0\0\0", 23));

    QVERIFY(m_page.typeInto(label, QStringLiteral("Front truss")));
    QTest::keyClick(m_window.window(), Qt::Key_Return);
    RigFixture::syncLink();
    const auto sent = m_page.requests(RdmPacket::SetCmd);
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.first().uid, QByteArray::fromHex(RdmPageDriver::spotUid));
    QCOMPARE(sent.first().subdevice, quint16(0));
    QCOMPARE(sent.first().pid, quint16(RdmPacket::DeviceLabel));
    QCOMPARE(sent.first().parameterData, QByteArray("Front truss"));
    QTRY_COMPARE(m_page.unit(RdmPageDriver::spotUid, 0).label, QByteArray("Front truss"));
    QCOMPARE(text(label), QStringLiteral("Front truss"));
    QCOMPARE(text(m_page.tilePart(0, "tileName")), QStringLiteral("Front truss"));
    QVERIFY(m_page.tilePart(0, "tileModified")->isVisible());
    m_window.shot(QStringLiteral("label-sent"));
}

void TestRdmPage::personalityChangeShowsNewFootprint()
{
    QVERIFY(m_window.discover(2));
    QVERIFY(m_page.releaseTile(0));
    QCOMPARE(text(item("valueFootprint")), QStringLiteral("16"));
    QQuickItem *combo = item("cBPersonality");
    m_window.rig().port.clear();

    m_window.click(combo);
    QTRY_VERIFY(combo->property("popup").value<QObject *>()->property("opened").toBool());
    m_window.shot(QStringLiteral("personality-open"));
    QTest::keyClick(m_window.window(), Qt::Key_Down);
    QTest::keyClick(m_window.window(), Qt::Key_Down);
    QTest::keyClick(m_window.window(), Qt::Key_Return);

    // The controller sends the change and reads the responder again half a second later.
    QTRY_COMPARE_WITH_TIMEOUT(m_page.unit(RdmPageDriver::spotUid, 0).currentPersonality, 3, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(text(item("valueFootprint")), QStringLiteral("8"), 30000);
    QVERIFY(m_window.waitIdle());
    QCOMPARE(combo->property("displayText").toString(), QStringLiteral("Basic 8ch"));
    QCOMPARE(item("sbStartAddressRoot")->property("to").toInt(), 512 - 8 + 1);
    const auto sent = m_page.requests(RdmPacket::SetCmd);
    QVERIFY(!sent.isEmpty());
    QCOMPARE(sent.first().pid, quint16(RdmPacket::DmxPersonality));
    QCOMPARE(sent.first().parameterData, QByteArray(1, '\x03'));
}

void TestRdmPage::rootStartAddressChainsSubdevices()
{
    QVERIFY(m_window.discover(2));
    QVERIFY(m_page.releaseTile(1));
    QQuickItem *box = item("sbStartAddressRoot");
    QCOMPARE(box->property("value").toInt(), 101);
    m_window.rig().port.clear();

    QQuickItem *input = box->property("contentItem").value<QQuickItem *>();
    QVERIFY(m_page.typeInto(input, QStringLiteral("200")));
    QTest::keyClick(m_window.window(), Qt::Key_Return);
    QCOMPARE(box->property("value").toInt(), 200);
    RigFixture::syncLink();

    for (int dimmer = 1; dimmer <= 6; ++dimmer)
        QTRY_COMPARE(m_page.unit(RdmPageDriver::rackUid, dimmer).startAddress, quint16(199 + dimmer));
    QVector<quint16> addressed;
    for (const auto &request : m_page.requests(RdmPacket::SetCmd)) {
        QCOMPARE(request.pid, quint16(RdmPacket::DmxStartAddress));
        addressed.append(request.subdevice);
    }
    QCOMPARE(addressed, (QVector<quint16>{ 1, 2, 3, 4, 5, 6 }));
    QVERIFY(!box->property("correctValue").toBool());
    QCOMPARE(text(m_page.tilePart(1, "tileAddress")), QStringLiteral("200"));
    QVERIFY(m_page.tilePart(1, "tileModified")->isVisible());

    // The addressing view moves the first dimmer and asks the form to show it; that only shows.
    m_window.rig().port.clear();
    m_page.entry(1, 1)->updateDmxstart(250);
    QVERIFY(QMetaObject::invokeMethod(item("address"), "refreshRootDevAddress"));
    QCOMPARE(box->property("value").toInt(), 250);
    RigFixture::syncLink();
    QVERIFY(m_page.requests(RdmPacket::SetCmd).isEmpty());
}

void TestRdmPage::subdeviceRowsSelectSubdevices()
{
    // A plain discovery, so that the rack's parameters are read only when asked for.
    QVERIFY(m_window.discover(1));
    QVERIFY(m_page.releaseTile(1));
    // A folded tile holds no rows of its sub-devices.
    QVERIFY(!WindowFixture::findIn(m_page.tile(1), QStringLiteral("subdeviceList")));
    m_window.click(m_page.tilePart(1, "tileArrow"));
    QQuickItem *row = m_page.tilePart(1, "subdeviceRow3");
    QTRY_VERIFY(row->isVisible() && row->height() == 25);
    QTRY_COMPARE(m_page.tile(1)->height(), 65.0 + 6 * 26);

    QSignalSpy announced(devicelist(), SIGNAL(currentDeviceIndex(int, int)));
    QSignalSpy subdeviceChanged(devicelist(), SIGNAL(subdeviceChanged()));
    m_window.click(row);
    QCOMPARE(subdeviceChanged.count(), 1);
    QCOMPARE(announced.last(), (QVariantList{ 1, 3 }));
    QCOMPARE(text(item("tFDevicelabel")), QStringLiteral("Dimmer 3"));
    QQuickItem *box = item("sbStartAddress");
    QVERIFY(box->isVisible());
    QVERIFY(!item("sbStartAddressRoot")->isVisible());
    QCOMPARE(box->property("value").toInt(), m_page.unit(RdmPageDriver::rackUid, 3).startAddress);
    QCOMPARE(box->property("to").toInt(), 512);
    QTRY_VERIFY(!item("sectionStatistics")->isVisible());
    QVERIFY(!item("sectionSensors")->isVisible());
    m_window.shot(QStringLiteral("subdevice"));

    // Reading the sub-device's parameters keeps it selected.
    QVERIFY(m_window.runBusy([this] { m_window.click(item("dropDownParamiters")); }));
    QCOMPARE(announced.last(), (QVariantList{ 1, 3 }));
    QCOMPARE(form()->property("subdevindex").toInt(), 3);
    QCOMPARE(text(item("tFDevicelabel")), QStringLiteral("Dimmer 3"));
    QTRY_VERIFY(item("lVParameters")->property("count").toInt() > 0);
    m_window.shot(QStringLiteral("subdevice-parameters"));

    // A new start address for the sub-device goes to it alone.
    m_window.rig().port.clear();
    QQuickItem *input = box->property("contentItem").value<QQuickItem *>();
    QVERIFY(m_page.typeInto(input, QStringLiteral("300")));
    QTest::keyClick(m_window.window(), Qt::Key_Return);
    RigFixture::syncLink();
    QTRY_COMPARE(m_page.unit(RdmPageDriver::rackUid, 3).startAddress, quint16(300));
    QCOMPARE(m_page.requests(RdmPacket::SetCmd).size(), 1);
    QCOMPARE(m_page.requests(RdmPacket::SetCmd).first().subdevice, quint16(3));
    QCOMPARE(text(m_page.tilePart(1, "tileAddress")), QStringLiteral("---"));

    // The root tile brings the root back, with its sections.
    QVERIFY(m_page.releaseTile(1));
    QCOMPARE(announced.last(), (QVariantList{ 1, 0 }));
    QVERIFY(item("sectionStatistics")->isVisible());
    QVERIFY(item("sbStartAddressRoot")->property("correctValue").toBool());
}

void TestRdmPage::identifySwitchReachesResponder()
{
    QVERIFY(m_window.discover(2));
    QQuickItem *identify = m_page.tilePart(2, "tileIdentify");
    QVERIFY(identify->isEnabled());
    m_window.click(identify);
    QVERIFY(identify->property("checked").toBool());
    RigFixture::syncLink();
    QTRY_VERIFY(m_page.unit(RdmPageDriver::washUid, 0).identify);
    QCOMPARE(item("lVDevices")->property("currentIndex").toInt(), 2);

    // Not while DMX OUT is shown.
    m_window.click("tabDmxOut");
    QTRY_VERIFY(!identify->isEnabled());
    m_window.shot(QStringLiteral("dmx-out"));
    m_window.click("tabRDM");
    QTRY_VERIFY(identify->isEnabled());

    m_window.click(identify);
    RigFixture::syncLink();
    QTRY_VERIFY(!m_page.unit(RdmPageDriver::washUid, 0).identify);
}

void TestRdmPage::pasteWritesIntoAnnouncedDevice()
{
    QVERIFY(m_window.discover(2));
    QQuickItem *paste = item("btnPaste");
    QVERIFY(!paste->isEnabled());

    // The discovery read the spot's parameters along with the rest.
    QVERIFY(m_page.releaseTile(0));
    // A dimmer of the rack is chosen in between: the paste goes to the device shown last, the
    // spot's root.
    QVERIFY(m_page.releaseTile(1));
    m_window.click(m_page.tilePart(1, "tileArrow"));
    QTRY_COMPARE(m_page.tile(1)->height(), 65.0 + 6 * 26);
    m_window.click(m_page.tilePart(1, "subdeviceRow2"));
    QTRY_COMPARE(form()->property("subdevindex").toInt(), 2);
    QVERIFY(m_page.releaseTile(0));
    QCOMPARE(form()->property("subdevindex").toInt(), 0);

    m_window.utils()->setParamToCopy(0x8003, { 1 });
    // DISPLAY_LEVEL: the rack has it, the spot has not.
    m_window.utils()->setParamToCopy(RdmPacket::DisplayLevel, { 5 });
    QObject *copydialog = m_window.dialog(QStringLiteral("copydialog"));
    QVERIFY(copydialog);
    QVERIFY(QMetaObject::invokeMethod(copydialog, "valuesCopied"));
    QVERIFY(paste->isEnabled());

    m_window.rig().port.clear();
    QVERIFY(m_window.runBusy([&] { m_window.click(paste); }));
    QCOMPARE(m_page.requests(RdmPacket::SetCmd).size(), 1);
    QCOMPARE(m_page.requests(RdmPacket::SetCmd).first().uid, QByteArray::fromHex(RdmPageDriver::spotUid));
    QCOMPARE(m_page.requests(RdmPacket::SetCmd).first().subdevice, quint16(0));
    QCOMPARE(m_page.requests(RdmPacket::SetCmd).first().pid, quint16(0x8003));
    QCOMPARE(m_page.unit(RdmPageDriver::spotUid, 0).parameter(0x8003)->value(0), QByteArray(1, '\x01'));
    QVERIFY(m_window.utils()->emptyParamToCopy());
    QVERIFY(!paste->isEnabled());
    // The paste ends with a re-read of the device, which the list selects again.
    QCOMPARE(item("lVDevices")->property("currentIndex").toInt(), 0);
    QCOMPARE(text(item("valueDeviceModel")), QStringLiteral("Spot 575 moving head"));

    // A discovery forgets what was copied.
    m_window.utils()->setParamToCopy(0x8003, { 0 });
    QVERIFY(QMetaObject::invokeMethod(copydialog, "valuesCopied"));
    QVERIFY(paste->isEnabled());
    QVERIFY(m_window.runBusy([this] { m_window.click("btnDiscovery"); }));
    QVERIFY(!paste->isEnabled());
    QVERIFY(m_window.utils()->emptyParamToCopy());
}

void TestRdmPage::rereadSelectsTheDeviceAgain_data()
{
    QTest::addColumn<QString>("trigger");
    QTest::newRow("tool bar") << "button";
    QTest::newRow("main menu") << "menu";
    QTest::newRow("restarted device") << "form";
}

void TestRdmPage::rereadSelectsTheDeviceAgain()
{
    QFETCH(QString, trigger);
    QVERIFY(m_window.discover(2));
    QVERIFY(m_page.releaseTile(2));
    QSignalSpy announced(devicelist(), SIGNAL(currentDeviceIndex(int, int)));
    m_window.rig().port.clear();
    QVERIFY(m_window.runBusy([&] {
        if (trigger == QLatin1String("button"))
            m_window.click("btnRefresh");
        else if (trigger == QLatin1String("menu"))
            QMetaObject::invokeMethod(item("mainMenu"), "refreshParameters");
        else
            QMetaObject::invokeMethod(form(), "deviceRestarted");
    }));
    const auto requests = m_window.rig().port.rdmRequests();
    QVERIFY(!requests.isEmpty());
    QCOMPARE(requests.first().uid, QByteArray::fromHex(RdmPageDriver::washUid));
    QCOMPARE(requests.first().pid, quint16(RdmPacket::DeviceInfo));
    // The list is built anew and the device selected again, not the first one.
    QTRY_COMPARE(item("lVDevices")->property("currentIndex").toInt(), 2);
    QCOMPARE(announced.last(), (QVariantList{ 2, 0 }));
    QCOMPARE(text(item("valueDeviceModel")), QStringLiteral("LED wash 7 x 15 W"));
    QVERIFY(!devicelist()->property("newValues").toBool());
}

void TestRdmPage::pendingCommandRefreshReloadsForm()
{
    QVERIFY(m_window.discover(2));
    QVERIFY(m_page.releaseTile(0));
    QCOMPARE(text(item("valueSoftwareVersion")), QStringLiteral("1.3.0"));

    // A command changed what the responder reports; the form shows it once the re-read that
    // the command asked for is done.
    SimulatedInterface &sim = m_window.rig().sim;
    const SimulatedResponder original = sim.responder(QByteArray::fromHex(RdmPageDriver::spotUid));
    SimulatedResponder updated = original;
    updated.unit(0).softwareVersionLabel = "1.4.0";
    QVERIFY(sim.removeResponder(original.uid()));
    QVERIFY(sim.addResponder(updated));
    auto restore = qScopeGuard([&] {
        sim.removeResponder(updated.uid());
        sim.addResponder(original);
    });

    QVERIFY(form()->setProperty("pendingCommandRefresh", true));
    QVERIFY(m_window.runBusy([this] {
        m_window.converter()->getRootdeviceInfo(QString::fromLatin1(RdmPageDriver::spotUid));
    }));
    QVERIFY(!form()->property("pendingCommandRefresh").toBool());
    QCOMPARE(text(item("valueSoftwareVersion")), QStringLiteral("1.4.0"));
}

// The form is disabled while the controller reads, but a device it shows that publishes new
// lists then deletes the old ones before the read is over: the form's lists follow at once.
void TestRdmPage::listsFollowTheDeviceWhileItIsRead()
{
    QVERIFY(m_window.discover(2));
    QVERIFY(m_page.releaseTile(0));
    RdmDevice *spot = m_page.entry(0, 0);
    const QVariantList before = spot->sensors();
    QVERIFY(!before.isEmpty());
    verifyListsHoldLiveObjects();

    // The link stops once it has reported the root's new DEVICE_INFO, which replaces the sensors.
    const QByteArray uid = QByteArray::fromHex(RdmPageDriver::spotUid);
    QSemaphore held;
    QSemaphore resume;
    bool recordRead = false;
    bool stopped = false;
    m_window.rig().faults.setHook([&](const FaultPort::Moment &moment) {
        if (stopped || moment.uid != uid)
            return;
        if (moment.pid == RdmPacket::DeviceInfo && moment.subdevice == 0) {
            recordRead = true;
        } else if (recordRead) {
            stopped = true;
            held.release();
            resume.acquire();
        }
    });
    auto release = qScopeGuard([&] {
        m_window.rig().faults.setHook({});
        resume.release();
    });

    m_window.converter()->getRootdeviceInfo(QString::fromLatin1(RdmPageDriver::spotUid));
    QVERIFY(held.tryAcquire(1, 30000));
    QTRY_VERIFY(!spot->sensors().isEmpty() && spot->sensors() != before);
    QVERIFY(m_window.converter()->busy());
    QVERIFY(!item("rdmwidget")->isEnabled());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    verifyListsHoldLiveObjects();
    QVariantList shown;
    for (const QVariant &sensor : spot->sensors())
        shown.append(QVariant::fromValue(sensor.value<QObject *>()));
    QCOMPARE(item("lVSensors")->property("model").toList(), shown);

    release.dismiss();
    m_window.rig().faults.setHook({});
    resume.release();
    QVERIFY(m_window.waitIdle());
    QCOMPARE(text(item("valueDeviceModel")), QStringLiteral("Spot 575 moving head"));
    verifyListsHoldLiveObjects();
}

void TestRdmPage::unitWithoutSlotsHasNoAddress()
{
    // Dimmer 4 of the rack takes no slots, so it has no start address (0xFFFF).
    SimulatedInterface &sim = m_window.rig().sim;
    const SimulatedResponder original = sim.responder(QByteArray::fromHex(RdmPageDriver::rackUid));
    SimulatedResponder changed = original;
    for (int dimmer = 1; dimmer <= 6; ++dimmer)
        changed.unit(dimmer).startAddress = quint16(100 + dimmer);
    changed.unit(4).footprint = 0;
    QVERIFY(sim.removeResponder(original.uid()));
    QVERIFY(sim.addResponder(changed));
    auto restore = qScopeGuard([&] {
        sim.removeResponder(changed.uid());
        sim.addResponder(original);
    });

    QVERIFY(m_window.discover(2));
    QVERIFY(m_page.releaseTile(1));
    // The chain of addresses is broken there.
    QCOMPARE(text(m_page.tilePart(1, "tileAddress")), QStringLiteral("---"));
    QQuickItem *rootBox = item("sbStartAddressRoot");
    QVERIFY(rootBox->property("correctValue").toBool());
    QVERIFY(rootBox->isEnabled());
    // Five slots in all: the chain may start up to 508.
    QCOMPARE(rootBox->property("to").toInt(), 508);

    m_window.click(m_page.tilePart(1, "tileArrow"));
    QTRY_COMPARE(m_page.tile(1)->height(), 65.0 + 6 * 26);
    m_window.click(m_page.tilePart(1, "subdeviceRow4"));
    QTRY_COMPARE(form()->property("subdevindex").toInt(), 4);
    QVERIFY(!item("sbStartAddress")->isEnabled());
    m_window.click(m_page.tilePart(1, "subdeviceRow5"));
    QTRY_COMPARE(form()->property("subdevindex").toInt(), 5);
    QVERIFY(item("sbStartAddress")->isEnabled());
}

void TestRdmPage::responderTextsArePlain()
{
    const QByteArray markup("<b>x</b><img src=\"file:///etc/passwd\">");
    SimulatedInterface &sim = m_window.rig().sim;
    const SimulatedResponder original = sim.responder(QByteArray::fromHex(RdmPageDriver::washUid));
    SimulatedResponder marked = original;
    marked.unit(0).label = markup;
    marked.unit(0).modelDescription = markup;
    marked.unit(0).manufacturerLabel = markup;
    marked.unit(0).personalities[0].description = markup;
    QVERIFY(sim.removeResponder(original.uid()));
    QVERIFY(sim.addResponder(marked));
    auto restore = qScopeGuard([&] {
        sim.removeResponder(marked.uid());
        sim.addResponder(original);
    });

    QVERIFY(m_window.discover(2));
    QVERIFY(m_page.releaseTile(2));
    m_window.shot(QStringLiteral("markup"));
    // Shown as rich text, the markup would be one bold letter and a picture.
    const QString shown = QString::fromLatin1(markup);
    QQuickItem *texts[] = { m_page.tilePart(2, "tileModel"), m_page.tilePart(2, "tileName"),
                            item("valueDeviceModel"), item("valueManufacturer"),
                            item("cBPersonality")->property("contentItem").value<QQuickItem *>() };
    for (QQuickItem *plain : texts) {
        QCOMPARE(text(plain), shown);
        QVERIFY2(plain->implicitWidth() > 150, qPrintable(plain->objectName()));
    }
    QCOMPARE(text(item("tFDevicelabel")), shown);
}

void TestRdmPage::phantomTileSaysItDidNotAnswer_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("shown");
    QTest::newRow("English") << 0 << QStringLiteral("Did not answer");
    QTest::newRow("Polish") << 1 << QStringLiteral("Brak odpowiedzi");
}

// A UID that discovery reports and nothing answers (a phantom) is listed, and its tile says
// that it did not answer where the model would be.
void TestRdmPage::phantomTileSaysItDidNotAnswer()
{
    QFETCH(int, language);
    QFETCH(QString, shown);
    QString error;
    QVERIFY2(m_window.reload(language, &error), qPrintable(error));
    m_window.window()->resize(1050, 600);
    const QByteArray phantomUid = QByteArray::fromHex("7ff000000401");
    SimulatedResponder phantom(phantomUid, {SimulatedUnit()});
    phantom.setDiscovery(SimulatedResponder::Phantom);
    QVERIFY(m_window.rig().sim.addResponder(phantom));
    const auto restore = qScopeGuard([&] { m_window.rig().sim.removeResponder(phantomUid); });
    QVERIFY(m_window.discover(2));

    QCOMPARE(text(m_page.tilePart(3, "tileUid")), QStringLiteral("UID: 7ff000000401"));
    QCOMPARE(text(m_page.tilePart(3, "tileModel")), shown);
    QVERIFY(!m_page.tilePart(3, "tileModel")->property("truncated").toBool());
    QCOMPARE(text(m_page.tilePart(2, "tileModel")), QStringLiteral("LED wash 7 x 15 W"));
    m_window.shot(QStringLiteral("phantom-") + QString::fromLatin1(QTest::currentDataTag()));
}

void TestRdmPage::discoveriesLeaveOnlyTheListedObjects()
{
    // What the form showed of a device, with every section's rows made and read again by a
    // refresh, is what a new discovery with data drops; nothing of it may stay alive.
    for (int round = 0; round < 3; ++round) {
        QVERIFY(m_window.discover(2));
        verifyOnlyListedObjects();
        QVERIFY(m_page.selectRoot(round));
        for (const char *arrow : {"dropDownParamiters", "dropDownSensors", "dropDownStatistics"})
            QVERIFY(m_page.openSection(QLatin1String(arrow)));
        QVERIFY(m_window.runBusy([this] { m_window.click("btnRefresh"); }));
    }
    QVERIFY(m_window.discover(2));
    verifyOnlyListedObjects();
}

void TestRdmPage::verifyOnlyListedObjects() const
{
    qmlEngine(m_window.window())->collectGarbage();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    int devices = 0;
    int parameters = 0;
    int sensors = 0;
    const QVariantList roots = m_window.converter()->rdmdevices();
    for (const QVariant &root : roots) {
        for (const QVariant &entry : root.value<RdmRootDevice *>()->subdevices()) {
            auto *device = entry.value<RdmDevice *>();
            ++devices;
            parameters += device->parameters().size();
            sensors += device->sensors().size();
        }
    }
    QVERIFY(parameters > 0 && sensors > 0);
    KvConverter *converter = m_window.converter();
    QCOMPARE(converter->findChildren<RdmRootDevice *>().size(), roots.size());
    QCOMPARE(converter->findChildren<RdmDevice *>().size(), devices);
    QCOMPARE(converter->findChildren<RdmDeviceParameter *>().size(), parameters);
    QCOMPARE(converter->findChildren<DeviceSensor *>().size(), sensors);
}

void TestRdmPage::verifyListsHoldLiveObjects() const
{
    const QList<QObject *> alive = m_window.converter()->findChildren<QObject *>();
    for (const char *name : {"lVStatistics", "lVSensors", "lVParameters"}) {
        const QVariantList shown = item(name)->property("model").toList();
        for (const QVariant &entry : shown) {
            // Compared by address only: a deleted object is not to be touched, not even by a cast.
            QVERIFY(QMetaType::typeFlags(entry.userType()) & QMetaType::PointerToQObject);
            QVERIFY2(alive.contains(*static_cast<QObject *const *>(entry.constData())), name);
        }
    }
}

void TestRdmPage::layoutFits_data()
{
    WindowFixture::screenRows();
}

void TestRdmPage::layoutFits()
{
    QFETCH(int, language);
    QFETCH(QSize, size);
    QString error;
    QVERIFY2(m_window.reload(language, &error), qPrintable(error));
    m_window.window()->resize(size);
    QVERIFY(m_window.discover(2));
    const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1String(", "), QLatin1String("-"));

    QVERIFY(m_page.releaseTile(1));
    QQuickItem *page = item("rdmwidget");
    QQuickItem *info = item("deviceinformation");
    // The drawer opened with the devices; the form fills what is left.
    QTRY_COMPARE(item("drawer")->x(), 15.0);
    QVERIFY(info->width() > 0);
    QQuickItem *last = item("sectionParameters");
    // An open section takes what the form has left under the information block, which a long
    // product category makes taller; never less than the form's smallest section.
    const qreal smallest = page->property("smallestSection").toReal();
    QVERIFY(smallest >= 100);

    m_window.click(item("dropDownStatistics"));
    waitSectionsSettled();
    QVERIFY(item("sectionStatistics")->height() >= smallest);
    QVERIFY(last->y() + last->height() <= page->height());
    m_window.shot(tag + QStringLiteral("-statistics"));

    m_window.click(item("dropDownSensors"));
    waitSectionsSettled();
    QVERIFY(!item("sectionStatistics")->property("open").toBool());
    QVERIFY(item("sectionSensors")->height() >= smallest);
    QVERIFY(last->y() + last->height() <= page->height());
    m_window.shot(tag + QStringLiteral("-sensors"));

    m_window.click(m_page.tilePart(1, "tileArrow"));
    QTRY_COMPARE(m_page.tile(1)->height(), 65.0 + 6 * 26);
    m_window.click(m_page.tilePart(1, "subdeviceRow2"));
    QTRY_COMPARE(form()->property("subdevindex").toInt(), 2);
    waitSectionsSettled();
    m_window.click(item("dropDownParamiters"));
    waitSectionsSettled();
    QVERIFY(last->height() >= smallest);
    QVERIFY(!item("sectionSensors")->property("open").toBool());
    QVERIFY(last->y() + last->height() <= page->height());
    m_window.shot(tag + QStringLiteral("-subdevice"));

    // Every caption fits its column, shrunk where it must be.
    const QList<QQuickItem *> captions = info->findChildren<QQuickItem *>();
    for (QQuickItem *caption : captions) {
        if (!caption->property("tip").isValid())
            continue;
        QVERIFY2(caption->property("contentWidth").toReal() <= caption->width() + 0.5,
                 qPrintable(text(caption)));
        // Its tooltip is there in Polish only.
        QCOMPARE(m_page.child(caption, QStringLiteral("captionHover"))->property("enabled").toBool(), language != 0);
    }
    if (language != 0) {
        QQuickItem *caption = nullptr;
        for (QQuickItem *candidate : captions) {
            if (text(candidate) == QStringLiteral("Profil:"))
                caption = candidate;
        }
        QVERIFY(caption);
        QObject *tip = caption->findChild<QObject *>(QStringLiteral("captionTip"));
        QVERIFY(tip);
        QCOMPARE(tip->property("text").toString(), QStringLiteral("Profil"));
        QTest::mouseMove(m_window.window(), m_window.centre(caption));
        QTRY_VERIFY(tip->property("visible").toBool());
        m_window.shot(tag + QStringLiteral("-tooltip"));
        QTest::mouseMove(m_window.window(), QPoint(5, m_window.window()->height() - 5));
        QTRY_VERIFY(!tip->property("visible").toBool());
    }
}

QTEST_MAIN(TestRdmPage)
#include "tst_rdmpage.moc"
