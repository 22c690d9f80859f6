// Build tool: takes the manuals' pictures from the real window on the built-in rig of the
// simulated interface, in both languages, so that they always show the program as it is.
// One run makes every picture of both manuals:
//
//   manualshots OUTPUT_DIR    -> OUTPUT_DIR/en/NAME.png and OUTPUT_DIR/pl/NAME.png
//
// The window is 1050 x 600, the smallest the program allows, which keeps its texts large on
// the printed page.

#include "controller/dmxchannel.h"
#include "controller/kvconverter.h"
#include "support/rdmpagedriver.h"
#include "support/windowfixture.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <cstdio>

namespace {

int fail(const QString &message)
{
    std::fputs(qPrintable(QStringLiteral("manualshots: ") + message + QLatin1Char('\n')), stderr);
    return 1;
}

class ManualShots
{
public:
    explicit ManualShots(WindowFixture &window) : m_window(window), m_page(window) { }

    // Every picture of one language's manual, into `dir`; the failing step otherwise.
    QString take(const QString &dir);

private:
    bool shot(const QString &name);
    // Only the popup `popup` (an objectName), without the dimmed window around it.
    bool popupShot(const QString &name, const QString &popup);
    // Takes the open popup's picture, then closes it with `closeButton` and waits until it is gone.
    bool popupShotAndClose(const QString &name, const QString &popup, const QString &closeButton);
    // Waits until the popup has finished opening, or closing.
    bool popupOpened(const QString &popup, bool opened) const;
    bool showTab(const QString &tab, const QString &page);
    // Chooses `entry` (an objectName) in the RDM menu.
    bool menuEntry(const QString &entry);

    WindowFixture &m_window;
    RdmPageDriver m_page;
    QString m_dir;
};

bool ManualShots::shot(const QString &name)
{
    // What a click sets going (a pressed tile springing back, a highlight) comes to rest.
    QTest::qWait(400);
    return m_window.grab(m_dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

bool ManualShots::popupOpened(const QString &popup, bool opened) const
{
    const QObject *found = m_window.window()->findChild<QObject *>(popup);
    // A popup is "opened" once its opening transition is over, and invisible once closed.
    return found && QTest::qWaitFor([&] {
        return opened ? found->property("opened").toBool() : !found->property("visible").toBool();
    }, 5000);
}

bool ManualShots::popupShot(const QString &name, const QString &popup)
{
    if (!popupOpened(popup, true))
        return false;
    const QObject *found = m_window.window()->findChild<QObject *>(popup);
    const auto *content = found->property("contentItem").value<QQuickItem *>();
    if (!content || !content->parentItem())
        return false;
    // The popup's own item holds its background and content.
    const QQuickItem *frame = content->parentItem();
    const QRect area = frame->mapRectToScene(QRectF(0, 0, frame->width(), frame->height()))
                           .toAlignedRect();
    const QImage image = m_window.grabImage();
    return !image.isNull()
            && image.copy(area).save(m_dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

bool ManualShots::popupShotAndClose(const QString &name, const QString &popup,
                                    const QString &closeButton)
{
    if (!popupShot(name, popup))
        return false;
    m_window.click(closeButton);
    return popupOpened(popup, false);
}

bool ManualShots::showTab(const QString &tab, const QString &page)
{
    m_window.click(tab);
    QQuickItem *shown = m_window.item(page);
    QQuickItem *pages = m_window.item(QStringLiteral("swipeView"));
    // The page slides in.
    return QTest::qWaitFor([&] {
        return shown->mapToScene(QPointF(0, 0)).x() == pages->mapToScene(QPointF(0, 0)).x();
    }, 5000);
}

QString ManualShots::take(const QString &dir)
{
    m_dir = dir;
    m_window.window()->resize(1050, 600);

    // The window with the moving head chosen in the device list.
    if (!m_page.selectRoot(0) || !shot(QStringLiteral("window")))
        return QStringLiteral("window");

    // The discoveries in the RDM menu; the menu's button closes it again.
    m_window.click(QStringLiteral("btnRDM"));
    if (!popupOpened(QStringLiteral("menuRDM"), true) || !shot(QStringLiteral("discovery")))
        return QStringLiteral("discovery");
    m_window.click(QStringLiteral("btnRDM"));
    if (!popupOpened(QStringLiteral("menuRDM"), false))
        return QStringLiteral("discovery");

    // The device form with its sensors.
    if (!m_page.openSection(QStringLiteral("dropDownSensors")) || !shot(QStringLiteral("rdm")))
        return QStringLiteral("rdm");

    // The copy dialog for the moving head's parameters.
    m_window.click(QStringLiteral("btnCopy"));
    if (!popupShotAndClose(QStringLiteral("copy"), QStringLiteral("copydialog"),
                           QStringLiteral("cancelButton")))
        return QStringLiteral("copy");

    if (!showTab(QStringLiteral("tabAddress"), QStringLiteral("address"))
        || !shot(QStringLiteral("address")))
        return QStringLiteral("address");

    // DMX OUT with the moving head's first channels raised.
    if (!showTab(QStringLiteral("tabDmxOut"), QStringLiteral("dmxout")))
        return QStringLiteral("dmxout");
    KvConverter *converter = m_window.converter();
    converter->setAllChannelsSelected(false);
    converter->setAllChannelsValue(0);
    const QVariantList channels = converter->channels();
    for (int channel = 0; channel < 4; ++channel)
        qvariant_cast<DmxChannel *>(channels.at(channel))->setValue(255 - 60 * channel);
    if (!shot(QStringLiteral("dmxout")))
        return QStringLiteral("dmxout");

    // As the button does on release; the button row may run past a narrow window's edge.
    QMetaObject::invokeMethod(m_window.item(QStringLiteral("btnSetSelected")), "released");
    if (!popupShotAndClose(QStringLiteral("setselected"), QStringLiteral("setselected"),
                           QStringLiteral("btnCloseSetSelected")))
        return QStringLiteral("setselected");

    // The RDM log with the discovery's transactions.
    if (!menuEntry(QStringLiteral("menuRdmLog"))
        || !popupShotAndClose(QStringLiteral("rdmlog"), QStringLiteral("rdmLogDialog"),
                              QStringLiteral("logClose")))
        return QStringLiteral("rdmlog");

    // The interface check as it opens: a finished one would name where this build saved its
    // report.
    if (!menuEntry(QStringLiteral("menuCheckInterface"))
        || !popupShotAndClose(QStringLiteral("interfacecheck"),
                              QStringLiteral("interfaceCheckDialog"), QStringLiteral("checkClose")))
        return QStringLiteral("interfacecheck");
    return QString();
}

bool ManualShots::menuEntry(const QString &entry)
{
    m_window.click(QStringLiteral("btnRDM"));
    if (!popupOpened(QStringLiteral("menuRDM"), true))
        return false;
    QQuickItem *item = m_window.item(entry);
    if (!QTest::qWaitFor([item] { return item->isVisible() && item->isEnabled(); }, 5000))
        return false;
    m_window.click(item);
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    // Drawn in memory, never on a display, the same on every build machine.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2)
        return fail(QStringLiteral("usage: manualshots OUTPUT_DIR"));

    WindowFixture window;
    QString error;
    if (!window.start(&error))
        return fail(error);
    if (!window.connect() || !window.discover(2))
        return fail(QStringLiteral("no discovery on the built-in rig"));

    const QStringList languages{QStringLiteral("en"), QStringLiteral("pl")};
    for (int language = 0; language < languages.size(); ++language) {
        const QString dir = args.at(1) + QLatin1Char('/') + languages.at(language);
        if (!QDir().mkpath(dir))
            return fail(QStringLiteral("cannot make %1").arg(dir));
        if (!window.reload(language, &error))
            return fail(error);
        ManualShots shots(window);
        const QString failed = shots.take(dir);
        if (!failed.isEmpty())
            return fail(QStringLiteral("%1: the picture \"%2\" could not be taken")
                            .arg(languages.at(language), failed));
    }
    return 0;
}
