/*
 * Drives the program's real QML window with simulated clicks and key presses, then compares what
 * the window, the controller and the simulated interface report. Qt Test runs the private slots in
 * the order they are declared, and they share one window, so a test starts from the state its
 * predecessors left: the first connects the interface, the discovery rows fill the device list
 * that the save tests need, and closing the window comes last. QML items are found by objectName
 * and read through their properties. Warnings from the QML engine are gathered during the run and
 * checked after each test or data row.
 */
#include "app/fonts.h"
#include "app/metatypes.h"
#include "controller/kvconverter.h"
#include "link/virtuallinkclock.h"
#include "link/zt460.h"
#include "rig/rigloader.h"
#include "sim/simulatedinterface.h"
#include "support/fakedesktop.h"
#include "support/urlrecorder.h"
#include "support/windowfixture.h"
#include "utils/licenseprovider.h"
#include "utils/pngimageprovider.h"
#include "utils/utils.h"
#include "zt460version.h"

#include <QDesktopServices>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlError>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

// Shows the window in the language of a catalogue under :/translations while it lives
// (English for none), and in English again after.
class WindowLanguage
{
public:
    // Installs the translator first and then has the engine evaluate the translated bindings
    // again. The window must already be loaded for its texts to change.
    WindowLanguage(QQmlEngine *engine, const QString &catalogue)
        : m_engine(engine)
    {
        // With no catalogue nothing is installed and m_loaded keeps its initial true, so loaded()
        // passes for the English rows as well.
        if (catalogue.isEmpty())
            return;
        // A failed load is recorded rather than reported. A test has to check loaded() before it
        // compares texts, because the window would still be in English.
        m_loaded = m_translator.load(catalogue, QStringLiteral(":/translations"));
        QCoreApplication::installTranslator(&m_translator);
        m_engine->retranslate();
    }
    // Runs on each way out of a test function, including the early return of a failed QVERIFY, so
    // a failing Polish row does not leave Polish texts to the tests after it. Removing a
    // translator that was not installed does nothing, which covers the English rows.
    ~WindowLanguage()
    {
        QCoreApplication::removeTranslator(&m_translator);
        m_engine->retranslate();
    }
    bool loaded() const { return m_loaded; }

private:
    // Not owned, and used again in the destructor, so the engine must outlive this object.
    QQmlEngine *const m_engine;
    // Held by value because installTranslator() does not take ownership; the translator has to
    // exist for as long as it is installed.
    QTranslator m_translator;
    bool m_loaded = true;
};

// The real main window on the real controller, with the simulated interface in place of the
// USB bus. One window for the whole run, as in the program: the tests follow one session from
// start-up (disconnected) on.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    // The order of these declarations is the order of the run. Moving one changes the state its
    // test starts in: statusLineShowsConnection needs the interface still closed, and the save
    // tests need devices found before them.
    void initTestCase();
    void cleanup();
    void statusLineShowsConnection();
    void drawerFollowsWindowWidth();
    void busyShowsOverlayAndBlocksInput();
    void busyOverlayTellsTheProgress_data();
    void busyOverlayTellsTheProgress();
    void showInfoShowsBanner();
    void languageChoiceIsStoredAndAnnounced_data();
    void languageChoiceIsStoredAndAnnounced();
    void menuButtonsOpenAndCloseTheirMenus();
    void escapeDismissesTheMenu_data();
    void escapeDismissesTheMenu();
    void menuTextsFit_data();
    void menuTextsFit();
    void refreshParametersFollowsDeviceList();
    void aboutMenuOpensDialogs();
    void discoveryFromMenu_data();
    void discoveryFromMenu();
    void saveRigFromMenu();
    void saveRigFolderShownWhileTheOldOneChanges();
    void saveRigNamesTheFile_data();
    void saveRigNamesTheFile();
    void saveRigAsksBeforeReplacing();
    void dmxOutTabSwitchesOutput();
    void pagesHoldCellsOnlyWhileShown_data();
    void pagesHoldCellsOnlyWhileShown();
    void statusTooltipShowsWholeIdentity();
    void manualMenu();
    // Has to stay the last test, since the window takes no more clicks once it is closed.
    void closingWindowStopsOutput();
    void cleanupTestCase();

private:
    // Does not return null: a missing name ends the whole run. The same holds for object() below.
    QQuickItem *item(const char *name) const;
    QObject *object(const char *name) const;
    QPoint centre(QQuickItem *item) const;
    void click(const char *name);
    void openMenu(const char *button);
    // Opens "Save rig as…" from the RDM menu; null when it does not open.
    QObject *openSaveRigDialog();
    // Returns null while the item is missing or hidden, so it can be polled inside QTRY_VERIFY;
    // other callers have to check the result.
    QQuickItem *shown(const QString &name) const;
    void clickShown(const QString &name);
    void setBusy(bool busy);

    // One clock shared by the simulated interface and the link, so a test can let device time pass
    // without waiting for it.
    VirtualLinkClock m_clock;
    SimulatedInterface *m_sim = nullptr;
    QQmlApplicationEngine *m_engine = nullptr;
    KvConverter *m_converter = nullptr;
    Utils *m_utils = nullptr;
    LicenseProvider *m_licenseProvider = nullptr;
    // Belongs to the engine, which deletes its root objects; cleanupTestCase does not delete it
    // separately.
    QQuickWindow *m_window = nullptr;
    // Grows during the run and is not emptied, so one warning fails cleanup() for the test it
    // arose in and for those after it. The first failure is the one to look at.
    QStringList m_qmlWarnings;
};

// Looks through the window's QObject children, not its visual tree. An item made by a view or
// placed in a popup may hang elsewhere; shown() is for those.
QQuickItem *TestMainWindow::item(const char *name) const
{
    auto *found = m_window->findChild<QQuickItem *>(QLatin1String(name));
    // qFatal() ends the process with the name in its message, which is why callers use the result
    // without checking it.
    if (!found)
        qFatal("no item %s in the window", name);
    return found;
}

// Needed for menus and dialogs: a popup is a QObject but not a QQuickItem, so item() would not
// match it.
QObject *TestMainWindow::object(const char *name) const
{
    auto *found = m_window->findChild<QObject *>(QLatin1String(name));
    if (!found)
        qFatal("no object %s in the window", name);
    return found;
}

// Mouse events sent to a window need scene coordinates. An item 100 by 40 whose corner lies at
// (20, 10) in the scene gives (70, 30). The point holds for the moment of the call, so an item
// that is still sliding may have moved on.
QPoint TestMainWindow::centre(QQuickItem *item) const
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

// Clicks a position, without waiting and without checking that the item is visible or enabled.
// Whatever lies on top there gets the click, which the busy test uses to show that the overlay
// blocks the tabs.
void TestMainWindow::click(const char *name)
{
    QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, centre(item(name)));
}

// Just one click on the button, so on a menu that is already open it closes it. Callers wait for
// the menu's state themselves.
void TestMainWindow::openMenu(const char *button)
{
    click(button);
}

// Called by name through the meta-object and, on the same thread, run before invokeMethod()
// returns, so callers can check the result at once. A failed QVERIFY leaves this helper only; the
// calling test goes on.
void TestMainWindow::setBusy(bool busy)
{
    // The link reports device work through this slot.
    QVERIFY(QMetaObject::invokeMethod(m_converter, "setBusy", Q_ARG(bool, busy)));
}

void TestMainWindow::initTestCase()
{
    // The language test reads its result from this store, so it starts empty and a value found
    // there comes from this run. The store is named in full because the application's own names
    // are set only below.
    QSettings(QStringLiteral("Kovo"), QStringLiteral("ZT460")).clear();
    QCoreApplication::setApplicationVersion(QStringLiteral(ZT460_VERSION));
    QCoreApplication::setOrganizationName(QStringLiteral("Kovo"));
    QCoreApplication::setApplicationName(QStringLiteral("ZT460"));
    registerFonts();
    registerMetaTypes();

    m_sim = new SimulatedInterface(&m_clock, this);
    QString error;
    QVERIFY2(RigLoader::loadInto(QStringLiteral(":/sim/builtin.json"), m_sim, &error),
             qPrintable(error));
    // Put in place before the controller is created, so the controller starts out on the simulated
    // interface.
    Zt460::setBackend(m_sim, &m_clock);

    m_engine = new QQmlApplicationEngine;
    // The engine takes ownership of the provider, hence no delete for it in cleanupTestCase().
    m_engine->addImageProvider(PngImageProvider::name(), new PngImageProvider);
    m_converter = new KvConverter;
    m_utils = new Utils;
    m_utils->setCurrentlanguage(0);
    m_licenseProvider = new LicenseProvider;
    // The context properties have to be set before main.qml is loaded; bindings that use these
    // names would otherwise fail at start-up and land in m_qmlWarnings. The engine does not own
    // the objects.
    m_engine->rootContext()->setContextProperty(QStringLiteral("converter"), m_converter);
    m_engine->rootContext()->setContextProperty(QStringLiteral("utils"), m_utils);
    m_engine->rootContext()->setContextProperty(QStringLiteral("licenseProvider"), m_licenseProvider);
    // Connected before load(), so warnings from creating the window are caught too. They come out
    // in the cleanup() after the first test.
    connect(m_engine, &QQmlEngine::warnings, this, [this](const QList<QQmlError> &warnings) {
        for (const QQmlError &warning : warnings)
            m_qmlWarnings << warning.toString();
    });
    m_engine->load(QUrl(QStringLiteral("qrc:/gui/main.qml")));
    // load() returns nothing; a document that fails to load shows as an empty list of root
    // objects.
    QCOMPARE(m_engine->rootObjects().size(), 1);
    m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().constFirst());
    QVERIFY(m_window);
    // Mouse and key events need a window that is really on screen, so no test starts before this.
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void TestMainWindow::cleanup()
{
    // A failing binding or handler in the documents shows up here.
    QVERIFY2(m_qmlWarnings.isEmpty(), qPrintable(m_qmlWarnings.join(QLatin1Char('\n'))));
}

// Checks the window on both sides of the connection. Opening the interface waits on m_clock, not
// on real time, so the disconnected state holds for the first block however slow the machine is.
void TestMainWindow::statusLineShowsConnection()
{
    QQuickItem *name = item("lbldevicename");
    QQuickItem *sn = item("labelsn");
    QQuickItem *fw = item("labelfw");

    QCOMPARE(name->property("text").toString(), QStringLiteral("DISCONNECTED"));
    QCOMPARE(name->property("color").value<QColor>(), QColor("#a85742"));
    QVERIFY(!sn->isVisible());
    QVERIFY(!fw->isVisible());
    QVERIFY(!item("btnRDM")->isEnabled());
    QVERIFY(!item("btnZT460")->isEnabled());
    QVERIFY(!item("tabAddress")->isEnabled());
    QVERIFY(!item("tabDmxOut")->isEnabled());
    QVERIFY(!item("swipeView")->isEnabled());

    // The controller asks for the interface after 100 ms; the link opens it 2000 ms later.
    QTRY_VERIFY(m_clock.pendingTimers() > 0);
    // The wait above is needed first: time advanced before the link has set its timer would not
    // count towards the 2000 ms, and the connection would not come.
    m_clock.advanceMs(2000);
    QTRY_VERIFY(m_converter->connected());

    // The name is the last of the identity texts the link reports after connecting; the serial
    // number and firmware arrive before it.
    QTRY_COMPARE(name->property("text").toString(), QStringLiteral("ZT460 CONNECTED"));
    // From here plain comparisons will do, since the name that was waited for arrives after the
    // other identity texts.
    QCOMPARE(name->property("color").value<QColor>(), QColor("#79a842"));
    QVERIFY(sn->isVisible());
    QVERIFY(fw->isVisible());
    QCOMPARE(sn->property("text").toString(), QStringLiteral("SN: ") + m_converter->sn());
    QCOMPARE(fw->property("text").toString(), QStringLiteral(" FW: ") + m_converter->firmware());
    QVERIFY(!m_converter->sn().isEmpty());
    QVERIFY(!m_converter->firmware().isEmpty());
    QVERIFY(item("btnRDM")->isEnabled());
    // A connection alone does not enable this button; it is disabled before and after. That is why
    // menuTextsFit() opens its menu without a click.
    QVERIFY(!item("btnZT460")->isEnabled());
    QVERIFY(item("tabAddress")->isEnabled());
    QVERIFY(item("tabDmxOut")->isEnabled());
    QVERIFY(item("swipeView")->isEnabled());
}

// Tests both sides of the limit: at 1050 the drawer stays shut, one pixel more opens it.
void TestMainWindow::drawerFollowsWindowWidth()
{
    QQuickItem *drawer = item("drawer");
    QCOMPARE(m_window->width(), 1050);
    QCOMPARE(m_window->height(), 600);
    QVERIFY(!drawer->property("opened").toBool());
    // Shut means wholly beyond the left edge. The resting place checked further down is -(width +
    // 10), so a drawer 300 wide stands at -310 and ends at -10.
    QVERIFY(drawer->x() + drawer->width() < 0);

    m_window->setWidth(1051);
    QTRY_VERIFY(drawer->property("opened").toBool());
    // Open, the drawer leaves a margin of 15 on either side: with a width of 300 the pages start
    // at 15 + 300 + 15 = 330.
    QTRY_COMPARE(drawer->x(), 15.0);
    // The pages make room for it.
    QTRY_COMPARE(item("swipeView")->x(), drawer->x() + drawer->width() + 15);

    m_window->setWidth(1050);
    QTRY_VERIFY(!drawer->property("opened").toBool());
    QTRY_COMPARE(drawer->x(), -(drawer->width() + 10));

    // The handle's arrow opens and closes it by hand.
    click("drawerArrow");
    // Read without waiting, so the state has to flip in the click itself; only the sliding takes
    // time.
    QVERIFY(drawer->property("opened").toBool());
    click("drawerArrow");
    QVERIFY(!drawer->property("opened").toBool());
    // ...and keeps following the drawer afterwards.
    m_window->setWidth(1051);
    // A click that sets the arrow's state directly can break a QML binding on it. Crossing the
    // limit both ways shows that the arrow still follows the drawer.
    QTRY_VERIFY(item("drawerArrow")->property("checked").toBool());
    m_window->setWidth(1050);
    QTRY_VERIFY(!item("drawerArrow")->property("checked").toBool());
}

void TestMainWindow::busyShowsOverlayAndBlocksInput()
{
    QQuickItem *overlay = item("recIndicatorBusy");
    auto *tabBar = item("tabBar");
    QCOMPARE(tabBar->property("currentIndex").toInt(), 0);

    setBusy(true);
    QTRY_VERIFY(overlay->isVisible());
    QVERIFY(item("dimming")->isVisible());
    QVERIFY(!item("mainMenu")->isEnabled());
    QVERIFY(!item("swipeView")->isEnabled());
    QVERIFY(!item("rdmwidget")->isEnabled());
    QVERIFY(!item("dmxout")->isEnabled());
    QVERIFY(!item("btnZT460")->isEnabled());
    // The tabs stay enabled; only the blocker keeps the click from them.
    QVERIFY(item("tabAddress")->isEnabled());
    // The click goes to the place of an enabled tab, so an unchanged index shows that something
    // above it took the click.
    click("tabAddress");
    QCOMPARE(tabBar->property("currentIndex").toInt(), 0);

    // The window takes clicks as soon as the work ends, while the box still fades out.
    QTRY_COMPARE(overlay->opacity(), 1.0);
    // The box is at full opacity by now, so it must still be fading when the next line looks.
    // Ending the work halfway through the fade-in would make that a matter of luck.
    setBusy(false);
    QVERIFY(overlay->isVisible());
    QVERIFY(item("mainMenu")->isEnabled());
    click("tabAddress");
    QCOMPARE(tabBar->property("currentIndex").toInt(), 1);
    click("tabRDM");
    QCOMPARE(tabBar->property("currentIndex").toInt(), 0);
    QTRY_VERIFY(!overlay->isVisible());
    QVERIFY(!item("dimming")->isVisible());
}

void TestMainWindow::busyOverlayTellsTheProgress_data()
{
    QTest::addColumn<QString>("catalogue");
    // Three texts in the order the test meets them: work without progress, progress 0 of 0 (still
    // searching) and progress 100 of 100.
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("English") << QString()
                             << QStringList({"PLEASE WAIT", "Searching the line…",
                                             "Reading device 100 of 100"});
    QTest::newRow("Polish") << QStringLiteral("polish.qm")
                            << QStringList({"PROSZĘ CZEKAĆ", "Wyszukiwanie urządzeń…",
                                            "Odczyt urządzenia 100 z 100"});
}

void TestMainWindow::busyOverlayTellsTheProgress()
{
    QFETCH(QString, catalogue);
    QFETCH(QStringList, texts);
    // Has to be a named local: the language lasts exactly as long as this object, up to the end of
    // the row.
    const WindowLanguage language(m_engine, catalogue);
    QVERIFY(language.loaded());
    QQuickItem *overlay = item("recIndicatorBusy");
    QQuickItem *label = item("busyLabel");
    // Tells whether the painted text, rather than the label's own rectangle, lies within the
    // overlay. A label can be wider or narrower than what it paints.
    const auto inTheBox = [&] {
        const QRectF box(overlay->mapToScene(QPointF(0, 0)),
                         QSizeF(overlay->width(), overlay->height()));
        const QPointF at = label->mapToScene(QPointF(0, 0));
        // Assumes text centred in the label. For a label at x 50, 200 wide, with 120 of text, the
        // text starts at 50 + (200 - 120) / 2 = 90 and ends at 210. Text wider than the label
        // gives a negative offset and so sticks out on both sides.
        const qreal left = at.x() + (label->width() - label->property("contentWidth").toReal()) / 2;
        const QRectF text(left, at.y(), label->property("contentWidth").toReal(),
                          label->property("contentHeight").toReal());
        return box.contains(text);
    };

    setBusy(true);
    QTRY_VERIFY(overlay->isVisible());
    QCOMPARE(label->property("text").toString(), texts.at(0));
    QVERIFY(QMetaObject::invokeMethod(m_converter, "showDiscoveryProgress", Q_ARG(int, 0),
                                      Q_ARG(int, 0)));
    QCOMPARE(label->property("text").toString(), texts.at(1));
    QVERIFY(inTheBox());
    QVERIFY(QMetaObject::invokeMethod(m_converter, "showDiscoveryProgress", Q_ARG(int, 100),
                                      Q_ARG(int, 100)));
    QCOMPARE(label->property("text").toString(), texts.at(2));
    QCOMPARE(label->property("textFormat").toInt(), int(Qt::PlainText));
    QTRY_VERIFY(inTheBox());

    // The next spell of work starts without the last one's progress.
    setBusy(false);
    // Work has to end and start again here, since the reset of the progress text is tied to a new
    // spell of work.
    QTRY_VERIFY(!overlay->isVisible());
    setBusy(true);
    QCOMPARE(label->property("text").toString(), texts.at(0));
    setBusy(false);
    // Leaves the window idle, so that the next row's wait for the overlay sees a new one and not
    // the rest of this one.
    QTRY_VERIFY(!overlay->isVisible());
}

void TestMainWindow::showInfoShowsBanner()
{
    QQuickItem *banner = item("infowindow");
    QVERIFY(!banner->isVisible());

    // The message carries markup on purpose: it has to appear letter for letter.
    m_converter->showInfo(QStringLiteral("<b>Lamp</b> ready"), 300);
    QTRY_VERIFY(banner->isVisible());
    QVERIFY(item("dimming")->isVisible());
    QCOMPARE(item("infoText")->property("text").toString(), QStringLiteral("<b>Lamp</b> ready"));
    // The text property would hold the same string under rich text as well, so the format is what
    // proves that the tags are not interpreted.
    QCOMPARE(item("infoText")->property("textFormat").toInt(), int(Qt::PlainText));

    // The controller's flag drops first, after the 300 ms asked for; the banner then fades, which
    // needs a wait of its own.
    QTRY_VERIFY(!m_converter->showinfo());
    QTRY_VERIFY(!banner->isVisible());
    QVERIFY(!item("dimming")->isVisible());
}

void TestMainWindow::languageChoiceIsStoredAndAnnounced_data()
{
    QTest::addColumn<QByteArray>("menuItem");
    QTest::addColumn<int>("stored");
    // Polish comes first so that the English row has something to change: a missing setting also
    // reads as 0, so a stored 0 means something only after a 1. The run also ends with English
    // stored.
    QTest::newRow("Polish") << QByteArray("menuPolish") << 1;
    QTest::newRow("English") << QByteArray("menuEnglish") << 0;
}

void TestMainWindow::languageChoiceIsStoredAndAnnounced()
{
    QFETCH(QByteArray, menuItem);
    QFETCH(int, stored);
    // A message left from earlier would make the check of the new one pass too soon.
    QTRY_VERIFY(!m_converter->showinfo());

    openMenu("btnLanguage");
    QTRY_VERIFY(item(menuItem)->isVisible());
    click(menuItem);

    // A new QSettings object reads the value back, so this sees what was stored and not what the
    // controller remembers.
    QCOMPARE(QSettings(QStringLiteral("Kovo"), QStringLiteral("ZT460")).value("language").toInt(), stored);
    QVERIFY(m_converter->showinfo());
    QCOMPARE(m_converter->currentinfo(),
             QStringLiteral("You have to restart the application so that this change takes effect."));
    // Takes the first QTimer found below the controller. Another timer among its children could be
    // found instead and would upset this check.
    auto *displayTimer = m_converter->findChild<QTimer *>();
    QVERIFY(displayTimer && displayTimer->isActive());
    // The message stays for 4000 ms. Together with the fade that comes close to the 5000 ms
    // QTRY_VERIFY waits by default, hence the longer limit below.
    QCOMPARE(displayTimer->interval(), 4000);
    QTRY_VERIFY(item("infowindow")->isVisible());

    // Nothing on screen changes until the next start.
    QCOMPARE(m_utils->currentlanguage(), 0);
    QCOMPARE(item("btnLanguage")->property("text").toString(), QStringLiteral("Language"));
    QVERIFY(!item("btnLanguage")->property("itemsVisible").toBool());
    QTRY_VERIFY(!object("menuLanguage")->property("visible").toBool());

    // Let the message run out before the next row.
    QTRY_VERIFY_WITH_TIMEOUT(!m_converter->showinfo(), 6000);
    QTRY_VERIFY(!item("infowindow")->isVisible());
}

// Goes through the ways a menu changes state: its own button twice, another button, and a click
// elsewhere. The effect of a click depends on whether the menu is open, so each step waits for the
// state before the next click.
void TestMainWindow::menuButtonsOpenAndCloseTheirMenus()
{
    QObject *about = object("menuAbout");
    QObject *language = object("menuLanguage");

    openMenu("btnAbout");
    QTRY_VERIFY(about->property("visible").toBool());
    openMenu("btnAbout");
    QTRY_VERIFY(!about->property("visible").toBool());

    // Another button takes over at the first click.
    openMenu("btnAbout");
    QTRY_VERIFY(about->property("visible").toBool());
    openMenu("btnLanguage");
    QTRY_VERIFY(language->property("visible").toBool());
    // No wait here: by the time the second menu shows, the first must already be gone, so two are
    // not open together.
    QVERIFY(!about->property("visible").toBool());
    openMenu("btnLanguage");
    QTRY_VERIFY(!language->property("visible").toBool());

    // A click elsewhere dismisses the menu, and its button opens it again at the next click.
    for (const char *button : {"btnAbout", "btnRDM"}) {
        // The QByteArray makes this a comparison of the text; two plain char pointers would be
        // compared by address.
        QObject *menu = object(button == QByteArray("btnAbout") ? "menuAbout" : "menuRDM");
        openMenu(button);
        QTRY_VERIFY(menu->property("visible").toBool());
        // A point over the pages, away from the menu bar and the open menu, in a window of 1050 by
        // 600.
        QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, QPoint(600, 400));
        QTRY_VERIFY(!menu->property("visible").toBool());
        // A catcher left behind would swallow the next click, and the button would then need two
        // clicks to open its menu.
        QVERIFY(!item("menuClickCatcher")->isVisible());
        openMenu(button);
        QTRY_VERIFY2(menu->property("visible").toBool(), button);
        openMenu(button);
        QTRY_VERIFY(!menu->property("visible").toBool());
    }
}

void TestMainWindow::escapeDismissesTheMenu_data()
{
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<QByteArray>("menu");
    QTest::newRow("RDM") << QByteArray("btnRDM") << QByteArray("menuRDM");
    QTest::newRow("Language") << QByteArray("btnLanguage") << QByteArray("menuLanguage");
    QTest::newRow("About") << QByteArray("btnAbout") << QByteArray("menuAbout");
}

void TestMainWindow::escapeDismissesTheMenu()
{
    QFETCH(QByteArray, button);
    QFETCH(QByteArray, menu);
    QObject *opened = object(menu);
    QQuickItem *catcher = item("menuClickCatcher");
    // Names what still counts as open: the menu, the click catcher or a button's flag.
    const auto leftOpen = [&]() -> QByteArray {
        // Waits for the menu alone. The catcher and the flags are read once after that, so they
        // must be reset by the time the menu is hidden.
        if (!QTest::qWaitFor([&] { return !opened->property("visible").toBool(); }))
            return menu;
        if (catcher->isVisible())
            return catcher->objectName().toLatin1();
        // Looks at the three buttons and not just the one clicked, since a flag left set on
        // another would upset that button's next click.
        for (const char *name : {"btnRDM", "btnLanguage", "btnAbout"}) {
            if (object(name)->property("itemsVisible").toBool())
                return name;
        }
        return QByteArray();
    };

    // Escape, then the same button opens the menu again at the first click.
    openMenu(button);
    QTRY_VERIFY(opened->property("visible").toBool());
    QVERIFY(catcher->isVisible());
    QTest::keyClick(m_window, Qt::Key_Escape);
    // Comparing with an empty name makes a failure print what stayed open.
    QCOMPARE(leftOpen(), QByteArray());
    openMenu(button);
    QTRY_VERIFY(opened->property("visible").toBool());

    // Escape, then the first click on a tab switches the page.
    QTest::keyClick(m_window, Qt::Key_Escape);
    QCOMPARE(leftOpen(), QByteArray());
    QObject *pages = object("swipeView");
    QCOMPARE(pages->property("currentIndex").toInt(), 0);
    click("tabAddress");
    QCOMPARE(pages->property("currentIndex").toInt(), 1);
    // Back to the first page, where the next row expects to begin.
    click("tabRDM");
    QCOMPARE(pages->property("currentIndex").toInt(), 0);
}

void TestMainWindow::menuTextsFit_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::newRow("English") << QString();
    QTest::newRow("Polish") << QStringLiteral("polish.qm");
}

void TestMainWindow::menuTextsFit()
{
    QFETCH(QString, catalogue);
    const WindowLanguage language(m_engine, catalogue);
    QVERIFY(language.loaded());

    // The menus are opened by their own method because the button of menuZT460 is disabled and
    // could not be clicked.
    for (const char *name : {"menuRDM", "menuZT460", "menuLanguage", "menuAbout"}) {
        QObject *menu = object(name);
        QVERIFY(QMetaObject::invokeMethod(menu, "open"));
        // "opened" turns true only when the opening transition has ended, so the entries have
        // their final width when they are measured.
        QTRY_VERIFY(menu->property("opened").toBool());
        int entries = 0;
        for (QQuickItem *entry : menu->findChildren<QQuickItem *>()) {
            // Menu entries are known by class name, since their C++ class is private to Qt. Other
            // items below the menu are passed over.
            if (!entry->inherits("QQuickMenuItem"))
                continue;
            ++entries;
            auto *label = entry->property("contentItem").value<QQuickItem *>();
            QVERIFY2(!label->property("truncated").toBool(),
                     qPrintable(label->property("text").toString()));
        }
        // Without this a menu whose entries were not found would pass, as the loop would have
        // checked nothing.
        QVERIFY2(entries > 0, name);
        QVERIFY(QMetaObject::invokeMethod(menu, "close"));
        QTRY_VERIFY(!menu->property("visible").toBool());
    }
}

// Calls readyForRefresh on the list by name, so no devices are needed. The menu entry has to
// follow in both directions, at once.
void TestMainWindow::refreshParametersFollowsDeviceList()
{
    QQuickItem *refresh = item("rdmRefreshParam");
    QVERIFY(!refresh->isEnabled());
    QObject *list = item("devicelist");
    QVERIFY(QMetaObject::invokeMethod(list, "readyForRefresh", Q_ARG(bool, true)));
    QVERIFY(refresh->isEnabled());
    QVERIFY(QMetaObject::invokeMethod(list, "readyForRefresh", Q_ARG(bool, false)));
    QVERIFY(!refresh->isEnabled());
}

void TestMainWindow::aboutMenuOpensDialogs()
{
    openMenu("btnAbout");
    QTRY_VERIFY(item("menuInfo")->isVisible());
    click("menuInfo");
    // The window makes its dialogs as they are first opened.
    QObject *info = object("infodialog");
    QTRY_VERIFY(info->property("opened").toBool());
    QVERIFY(item("dimming")->isVisible());
    QCOMPARE(item("infoVersion")->property("text").toString(), QStringLiteral(ZT460_VERSION));
    click("infoOk");
    QTRY_VERIFY(!info->property("visible").toBool());
    QVERIFY(!item("dimming")->isVisible());

    QFile source(QStringLiteral(":/license/license_en"));
    QVERIFY(source.open(QIODevice::ReadOnly | QIODevice::Text));
    // Trimming drops the line break readLine() keeps. The dialog's text must then have the line
    // and a bare "\n" after it, which shows that the lines are not run together.
    const QString firstLine = QString::fromUtf8(source.readLine()).trimmed();
    // The second round opens a dialog that already exists, while the first has it created. The
    // dialog is looked up afresh in both.
    for (int opening = 0; opening < 2; ++opening) {
        openMenu("btnAbout");
        QTRY_VERIFY(item("menuLicense")->isVisible());
        click("menuLicense");
        QObject *license = object("licenseDialog");
        QTRY_VERIFY(license->property("opened").toBool());
        const QString text = item("txtTermOfService")->property("text").toString();
        QVERIFY(text.startsWith(firstLine + QLatin1Char('\n')));
        click("licenseOk");
        QTRY_VERIFY(!license->property("visible").toBool());
    }
}

void TestMainWindow::discoveryFromMenu_data()
{
    QTest::addColumn<QByteArray>("menuItem");
    // Whether choosing the entry turns the DMX output off; "Add discovery" leaves it running.
    QTest::addColumn<bool>("stopsOutput");
    // The first row runs on an empty device list, so every row finds the rig afresh.
    QTest::newRow("Add discovery") << QByteArray("menuAddDiscovery") << false;
    QTest::newRow("Discovery") << QByteArray("menuDiscovery") << true;
    QTest::newRow("Discovery with data") << QByteArray("menuDiscoveryWithData") << true;
}

void TestMainWindow::discoveryFromMenu()
{
    QFETCH(QByteArray, menuItem);
    QFETCH(bool, stopsOutput);
    QQuickItem *drawer = item("drawer");
    // At this width the window keeps the drawer shut by itself, so a drawer open later was opened
    // by the devices found. The next line shuts the one the row before left open.
    QCOMPARE(m_window->width(), 1050);
    drawer->setProperty("opened", false);
    click("tabDmxOut");
    QTRY_VERIFY(m_sim->dmxOutputOn());

    openMenu("btnRDM");
    QTRY_VERIFY(item(menuItem)->isVisible());
    click(menuItem);
    // The switch changes with the click. The interface's real output is compared further down,
    // once the work has ended.
    QCOMPARE(item("swSendDMX")->property("checked").toBool(), !stopsOutput);

    // The devices found open the drawer, even at the window's minimum width.
    QTRY_VERIFY(!m_converter->rdmdevices().isEmpty());
    QTRY_VERIFY(!m_converter->busy());
    QVERIFY(drawer->property("opened").toBool());
    QTRY_COMPARE(m_sim->dmxOutputOn(), !stopsOutput);

    // Leaving the page stops the output, so the next row's wait for it to start does not pass on
    // output left running.
    click("tabRDM");
    QTRY_VERIFY(!m_sim->dmxOutputOn());
}

// Uses qWaitFor() because the QTRY macros return without a value and do not compile in a function
// that returns one. The caller has to check for null.
QObject *TestMainWindow::openSaveRigDialog()
{
    openMenu("btnRDM");
    if (!QTest::qWaitFor([this] { return item("menuSaveRig")->isVisible(); }))
        return nullptr;
    click("menuSaveRig");
    QObject *dialog = nullptr;
    const bool opened = QTest::qWaitFor([&] {
        // Searched with findChild() and not object(): before its first opening the dialog does not
        // exist, and object() would end the run instead of trying again.
        dialog = m_window->findChild<QObject *>(QStringLiteral("saveRigDialog"));
        return dialog && dialog->property("opened").toBool();
    });
    // Null also when the dialog was found but did not finish opening in time.
    return opened ? dialog : nullptr;
}

QQuickItem *TestMainWindow::shown(const QString &name) const
{
    // Popups and the folder view's lines hang in the window's item tree only.
    QQuickItem *found = WindowFixture::findIn(m_window->contentItem(), name);
    return found && found->isVisible() ? found : nullptr;
}

void TestMainWindow::clickShown(const QString &name)
{
    QQuickItem *target = nullptr;
    // The assignment inside the condition is repeated at each poll, so the click goes to the item
    // found last. A timeout leaves this helper only, and the caller goes on.
    QTRY_VERIFY2((target = shown(name)), qPrintable(name));
    QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, centre(target));
}

void TestMainWindow::saveRigFromMenu()
{
    // Offered while there are devices to save.
    QQuickItem *entry = item("menuSaveRig");
    // Relies on the devices left by discoveryFromMenu(). They are then cleared and found again, to
    // see the entry follow the list both ways.
    QVERIFY(!m_converter->rdmdevices().isEmpty());
    QVERIFY(entry->isEnabled());
    m_converter->clearDevices();
    QVERIFY(!entry->isEnabled());
    m_converter->discoverDevices(1);
    QTRY_VERIFY(!m_converter->rdmdevices().isEmpty());
    QTRY_VERIFY(!m_converter->busy());
    QVERIFY(entry->isEnabled());

    QObject *dialog = openSaveRigDialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->property("folder").toUrl(), QUrl::fromLocalFile(QDir::homePath()));

    // The folder view lists folders and rig files; a click goes into a folder, Up out of it.
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("inner")));
    QFile other(folder.filePath(QStringLiteral("notes.txt")));
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.close();
    const QUrl folderUrl = QUrl::fromLocalFile(folder.path());
    // setProperty() returns false for a property the dialog does not declare, so a renamed
    // "folder" fails here.
    QVERIFY(dialog->setProperty("folder", folderUrl));
    QTRY_VERIFY(shown(QStringLiteral("saveRigEntry_inner")));
    // Meaningful only after the wait above: once "inner" is listed the folder has been read, so
    // the text file is left out and not merely late.
    QVERIFY(!shown(QStringLiteral("saveRigEntry_notes.txt")));
    QCOMPARE(shown(QStringLiteral("saveRigFolder"))->property("text").toString(), folder.path());
    clickShown(QStringLiteral("saveRigEntry_inner"));
    QTRY_COMPARE(dialog->property("folder").toUrl(),
                 QUrl::fromLocalFile(folder.filePath(QStringLiteral("inner"))));
    clickShown(QStringLiteral("saveRigUp"));
    QTRY_COMPARE(dialog->property("folder").toUrl(), folderUrl);

    // Nothing to save under before a name is typed; the name gets its ".json".
    QQuickItem *save = shown(QStringLiteral("saveRigSave"));
    QVERIFY(save);
    QVERIFY(!save->isEnabled());
    clickShown(QStringLiteral("saveRigName"));
    // The keys go to whatever has the focus, so the click on the name field has to come first.
    for (const char key : QByteArray("window"))
        QTest::keyClick(m_window, key);
    QVERIFY(save->isEnabled());

    // The file the user names reaches the controller, which saves the rig there.
    const QString path = folder.filePath(QStringLiteral("window.json"));
    clickShown(QStringLiteral("saveRigSave"));
    QTRY_VERIFY(QFile::exists(path));
    QTRY_COMPARE(m_converter->currentinfo(), QStringLiteral("Rig saved as window.json"));
    QTRY_VERIFY(item("infowindow")->isVisible());
    QVERIFY(!dialog->property("visible").toBool());
    SimulatedRig saved;
    QString error;
    // Reading the file back with the loader shows that it is a usable rig, not just that a file
    // exists.
    QVERIFY2(RigLoader::load(path, &saved, &error), qPrintable(error));
    QCOMPARE(saved.responders.size(), m_converter->rdmdevices().size());
    // Lets the message run out so that the next save test does not mistake it for its own.
    QTRY_VERIFY_WITH_TIMEOUT(!m_converter->showinfo(), 6000);
}

void TestMainWindow::saveRigFolderShownWhileTheOldOneChanges()
{
    QObject *dialog = openSaveRigDialog();
    QVERIFY(dialog);
    QTemporaryDir left;
    QTemporaryDir entered;
    QVERIFY(QDir(entered.path()).mkdir(QStringLiteral("inside")));
    // A file appears in the folder being left just as another is entered (another program
    // writing there): the caption and the file's place follow the folder entered.
    for (int round = 0; round < 10; ++round) {
        QVERIFY(dialog->setProperty("folder", QUrl::fromLocalFile(left.path())));
        QTRY_VERIFY(!shown(QStringLiteral("saveRigEntry_inside")));
        // A new name in each round, touched0.json to touched9.json, so that a file is really added
        // to the folder each time.
        QFile touched(left.filePath(QStringLiteral("touched%1.json").arg(round)));
        QVERIFY(touched.open(QIODevice::WriteOnly));
        touched.close();
        // Follows the new file directly, with no event handled in between, so news of the old
        // folder can still arrive after the change to the new one. The outcome depends on timing,
        // hence ten rounds.
        QVERIFY(dialog->setProperty("folder", QUrl::fromLocalFile(entered.path())));
        QTRY_VERIFY(shown(QStringLiteral("saveRigEntry_inside")));
        QCOMPARE(shown(QStringLiteral("saveRigFolder"))->property("text").toString(),
                 entered.path());
    }
    QMetaObject::invokeMethod(dialog, "close");
    QTRY_VERIFY(!dialog->property("visible").toBool());
}

void TestMainWindow::saveRigNamesTheFile_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    QTest::newRow("no ending") << QStringLiteral("stage") << QStringLiteral("stage.json");
    // The ending is recognised whatever its case: "Stage.JSON" stays as typed and does not become
    // "Stage.JSON.json".
    QTest::newRow("ending in capitals") << QStringLiteral("Stage.JSON") << QStringLiteral("Stage.JSON");
    // "#" starts a fragment in a URL and "%" an escape, so this name would come out cut or changed
    // if it were pasted into a file URL without encoding.
    QTest::newRow("spaces and signs") << QStringLiteral("act #2 50% rig")
                                      << QStringLiteral("act #2 50% rig.json");
    // Blanks at either end are dropped before the ending is added: "  hall  " is saved as
    // "hall.json".
    QTest::newRow("spaces around") << QStringLiteral("  hall  ") << QStringLiteral("hall.json");
}

void TestMainWindow::saveRigNamesTheFile()
{
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    QTemporaryDir folder;
    QObject *dialog = openSaveRigDialog();
    QVERIFY(dialog);
    QVERIFY(dialog->setProperty("folder", QUrl::fromLocalFile(folder.path())));
    QQuickItem *name = shown(QStringLiteral("saveRigName"));
    QVERIFY(name);
    // The dialog is used again from row to row and could still hold the last name, to which the
    // typing would be added.
    name->setProperty("text", QString());
    clickShown(QStringLiteral("saveRigName"));
    // Typed key by key as Latin-1, so a row with other characters would need another way of
    // typing.
    for (const QChar key : typed)
        QTest::keyClick(m_window, key.toLatin1());
    // The field keeps the blanks as typed; the name is tidied when it is saved.
    QCOMPARE(name->property("text").toString(), typed);
    // Enter in the field saves as the button does.
    QTest::keyClick(m_window, Qt::Key_Return);
    QTRY_VERIFY(!dialog->property("visible").toBool());
    QTRY_COMPARE(m_converter->currentinfo(), QStringLiteral("Rig saved as ") + saved);
    // Compares the whole listing, so a second file under an untidied name would fail the test too.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{saved});
    QTRY_VERIFY_WITH_TIMEOUT(!m_converter->showinfo(), 6000);
}

void TestMainWindow::saveRigAsksBeforeReplacing()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("old.json"));
    // Cannot be read as a rig, so a successful load at the end proves that the file was replaced.
    const QByteArray old("not a rig");
    const auto writeOld = [&] {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(old) == old.size();
    };
    const auto content = [&] {
        QFile file(path);
        // A file that cannot be opened gives empty content, which differs from the old text and so
        // fails the comparison.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    QVERIFY(writeOld());

    QObject *dialog = openSaveRigDialog();
    QVERIFY(dialog);
    QVERIFY(dialog->setProperty("folder", QUrl::fromLocalFile(folder.path())));
    // A click on a file takes its name.
    clickShown(QStringLiteral("saveRigEntry_old.json"));
    QCOMPARE(shown(QStringLiteral("saveRigName"))->property("text").toString(),
             QStringLiteral("old.json"));

    // Declining keeps the old file and the dialog; accepting writes the rig over it.
    const struct {
        const char *answer;
        bool replaced;
    } answers[] = {{"saveRigReplaceNo", false}, {"saveRigReplaceYes", true}};
    // "No" has to come before "Yes": declining leaves the dialog open for the second round,
    // accepting closes it.
    for (const auto &answer : answers) {
        clickShown(QStringLiteral("saveRigSave"));
        QTRY_VERIFY(shown(QStringLiteral("saveRigReplaceText")));
        QVERIFY(shown(QStringLiteral("saveRigReplaceText"))->property("text").toString().contains(
            QLatin1String("old.json")));
        // Nothing is written while the question is open. In the second round this also shows that
        // the earlier "No" left the file alone.
        QCOMPARE(content(), old);
        clickShown(QLatin1String(answer.answer));
        QTRY_VERIFY(!shown(QStringLiteral("saveRigReplaceText")));
        QCOMPARE(dialog->property("visible").toBool(), !answer.replaced);
    }
    QTRY_COMPARE(m_converter->currentinfo(), QStringLiteral("Rig saved as old.json"));
    SimulatedRig saved;
    QString error;
    QVERIFY2(RigLoader::load(path, &saved, &error), qPrintable(error));
    QCOMPARE(saved.responders.size(), m_converter->rdmdevices().size());
    QTRY_VERIFY_WITH_TIMEOUT(!m_converter->showinfo(), 6000);
}

void TestMainWindow::dmxOutTabSwitchesOutput()
{
    QQuickItem *sendSwitch = item("swSendDMX");
    QVERIFY(!m_sim->dmxOutputOn());

    // The output has to follow the tab when the page is left in either direction and when it is
    // entered again.
    const struct {
        const char *tab;
        bool sending;
    } steps[] = {{"tabDmxOut", true}, {"tabAddress", false}, {"tabDmxOut", true},
                 {"tabRDM", false}, {"tabDmxOut", true}};
    for (const auto &step : steps) {
        click(step.tab);
        // The switch is right as soon as the tab is clicked, while the interface follows later and
        // is waited for.
        QCOMPARE(sendSwitch->property("checked").toBool(), step.sending);
        QTRY_COMPARE(m_sim->dmxOutputOn(), step.sending);
    }
}

void TestMainWindow::pagesHoldCellsOnlyWhileShown_data()
{
    QTest::addColumn<QByteArray>("tab");
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QByteArray>("grid");
    QTest::newRow("ADDRESS") << QByteArray("tabAddress") << QByteArray("address")
                             << QByteArray("grid");
    QTest::newRow("DMX OUT") << QByteArray("tabDmxOut") << QByteArray("dmxout")
                             << QByteArray("channelsGrid");
}

// The channel grids make their cells only while their page is shown: a page slides out with
// its cells, lets them go once it is out of view and, shown again, stands where it was left.
void TestMainWindow::pagesHoldCellsOnlyWhileShown()
{
    QFETCH(QByteArray, tab);
    QFETCH(QByteArray, page);
    QFETCH(QByteArray, grid);
    QQuickItem *view = item(grid.constData());
    QQuickItem *pages = item("swipeView");
    // Counts the cells that exist, by the start of their names, because a view's content item can
    // hold other children too.
    const auto cells = [](QQuickItem *gridView) {
        int count = 0;
        QQuickItem *content = gridView->property("contentItem").value<QQuickItem *>();
        for (QQuickItem *child : content->childItems())
            count += child->objectName().startsWith(QLatin1String("channel"));
        return count;
    };
    // How far a page stands from its place, measured across the view: 0 when it is in view, at
    // least its own width when it is out of sight.
    const auto outBy = [&](QQuickItem *shown) {
        return std::abs(shown->mapToScene(QPointF(0, 0)).x() - pages->mapToScene(QPointF(0, 0)).x());
    };
    // Two rows down, for instance 80 with cells 40 high. A value other than 0 is needed to notice
    // a page that comes back at the top.
    const qreal scrolled = 2 * view->property("cellHeight").toReal();

    click(tab.constData());
    QTRY_COMPARE(outBy(item(page.constData())), 0.0);
    QVERIFY(cells(view) > 0);
    view->setProperty("contentY", scrolled);
    click("tabRDM");
    bool emptyInView = false;
    QVERIFY(QTest::qWaitFor([&] {
        // For a page 800 wide, 300 means it is still partly in view and must have its cells; from
        // 800 on it is away and may drop them.
        const bool away = outBy(item(page.constData())) >= item(page.constData())->width();
        // Remembers a single bad sample for the rest of the slide. The state is looked at from
        // poll to poll, so a gap shorter than one poll can pass unseen.
        emptyInView = emptyInView || (!away && cells(view) == 0);
        return away && view->property("count").toInt() == 0;
    }, 5000));
    QVERIFY(!emptyInView);
    // The view's count drops before its cell items are gone, so the cells are waited for
    // separately.
    QTRY_COMPARE(cells(view), 0);
    click(tab.constData());
    QTRY_VERIFY(cells(view) > 0);
    QTRY_COMPARE(view->property("contentY").toReal(), scrolled);

    // On its way from RDM to DMX OUT the view passes the map, which makes no cells for that.
    click("tabRDM");
    QTRY_COMPARE(cells(view), 0);
    QQuickItem *map = item("grid");
    // Created after the map has emptied, so it records only what happens during the slide that
    // follows. The signal is given as text because the view's C++ class is private to Qt.
    QSignalSpy mapCount(map, SIGNAL(countChanged()));
    // No later test leaves this page, so the output is still on when closingWindowStopsOutput()
    // begins.
    click("tabDmxOut");
    QTRY_COMPARE(outBy(item("dmxout")), 0.0);
    QCOMPARE(mapCount.count(), 0);
    QCOMPARE(cells(map), 0);
}

void TestMainWindow::statusTooltipShowsWholeIdentity()
{
    QObject *tip = object("statusTip");
    QQuickItem *status = item("inforectangle");
    QVERIFY(m_converter->connected());
    QVERIFY(!tip->property("visible").toBool());

    QTest::mouseMove(m_window, centre(status));
    QTRY_VERIFY(tip->property("visible").toBool());
    QCOMPARE(tip->property("text").toString(),
             QStringLiteral("Interface: %1\nSerial number: %2\nFirmware: %3")
                 .arg(m_converter->devicename(), m_converter->sn(), m_converter->firmware()));
    // The texts the status line cuts short are whole here.
    QVERIFY(tip->property("text").toString().contains(m_converter->firmware()));

    // Moves the pointer off so that the tooltip is gone before the next test.
    QTest::mouseMove(m_window, centre(item("swipeView")));
    QTRY_VERIFY(!tip->property("visible").toBool());
}

// About > Manual hands the manual to the desktop only when the desktop has a program for PDF
// files (asked of xdg-mime in a desktop made up here), and otherwise says in the banner what
// is missing.
void TestMainWindow::manualMenu()
{
    const FakeDesktop fakeDesktop;
    UrlRecorder desktop;
    // File URLs go to the recorder instead of starting a real program. The guard is declared after
    // the recorder and so runs before it is destroyed, and no handler is left pointing at a dead
    // object.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &desktop, "open");
    const auto restore =
        qScopeGuard([] { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); });
    const auto chooseManual = [this] {
        openMenu("btnAbout");
        QTRY_VERIFY(item("menuManual")->isVisible());
        click("menuManual");
    };
    // Waits for the banner to go as well, so that the message of one step cannot be taken for that
    // of the next.
    const auto banner = [this](const QString &text) {
        QTRY_VERIFY(item("infowindow")->isVisible());
        QCOMPARE(item("infoText")->property("text").toString(), text);
        QTRY_VERIFY_WITH_TIMEOUT(!item("infowindow")->isVisible(), 15000);
    };

    // Three steps, each adding one thing: no manual, then a manual without a program for it, then
    // both.
    chooseManual();
    banner(QStringLiteral("The user manual is not installed."));
    QVERIFY(desktop.urls.isEmpty());

    const QString manual =
        fakeDesktop.dataDir() + QStringLiteral("/zt460/manual/ZT460_M_EN_1-3.pdf");
    QVERIFY(QDir().mkpath(QFileInfo(manual).path()));
    QFile file(manual);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // An empty file is enough, as nothing reads the manual here.
    file.close();
    chooseManual();
    banner(QStringLiteral("No program to open the user manual (PDF) was found."));
    QVERIFY(desktop.urls.isEmpty());

    QVERIFY(fakeDesktop.addPdfViewer());
    chooseManual();
    // The recorder has been in place since the start, so exactly one URL also confirms that the
    // two earlier tries opened nothing.
    QCOMPARE(desktop.urls, QList<QUrl>{QUrl::fromLocalFile(manual)});
    QVERIFY(!m_converter->showinfo());
}

void TestMainWindow::closingWindowStopsOutput()
{
    QTRY_VERIFY(m_sim->dmxOutputOn());
    // The window, the engine and the controller still exist after this, so it is the closing that
    // must stop the output, not their destruction.
    m_window->close();
    QTRY_VERIFY(!m_sim->dmxOutputOn());
}

void TestMainWindow::cleanupTestCase()
{
    // The engine goes first, and the window with it. If the context objects were deleted before
    // it, bindings still alive would be left without them.
    delete m_engine;
    delete m_converter;
    delete m_utils;
    delete m_licenseProvider;
}

// The moc output is included below because the class with Q_OBJECT is declared in a .cpp file;
// without it the class's meta-object code would be missing at link time.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
