#ifndef WINDOWFIXTURE_H
#define WINDOWFIXTURE_H

#include "support/rigfixture.h"

#include <QImage>
#include <QPoint>
#include <functional>
#include <QString>
#include <QStringList>

class KvConverter;
class LicenseProvider;
class QQmlApplicationEngine;
class QQuickItem;
class QQuickWindow;
class QTranslator;
class Utils;

// The real main window (qrc:/gui/main.qml) on the real controller, with the built-in rig on the
// simulated interface below it (RigFixture). One per test program, like the window in the
// program. The window can be loaded again in the other language; the controller, and so the
// state of the rig and the device list, stays.
class WindowFixture
{
public:
    WindowFixture();
    ~WindowFixture();

    // Registers fonts and types, builds the controller and loads the window in English.
    // False (with the reason in `error`) when the window does not load.
    bool start(QString *error);
    // Connects the controller to the simulated interface (about 2 s of virtual time).
    bool connect();
    // Plugs the simulated interface in if it is out and has the controller connect to it again,
    // as when it is plugged in: the link reads its identity afresh.
    bool reconnect();
    // Loads the window again: 0 = English, 1 = Polish (the catalogue the program uses), with
    // new Utils, as the program after a restart in that language (the copy buffer is empty).
    bool reload(int language, QString *error);

    // A discovery as the controller runs it (0 add, 1 plain, 2 with data); true once the
    // controller is idle again with the responders of the line in its list.
    bool discover(int level);
    // Runs `action` (a click, a call) and returns true once the controller has reported busy
    // and then idle again, and what the link reported has reached the model.
    bool runBusy(const std::function<void()> &action);
    // True once the controller is idle and what the link reported has reached the model.
    bool waitIdle();
    // Draws one frame; true once it is drawn, and with it every layout asked for before.
    bool drawFrame() const;

    // Resizes the window and returns true once the window system has reported the new size to
    // the documents. QWindow::size() gives the new size at once, but its change signals (which
    // open and close the drawer) may come a turn of the event loop later.
    bool resize(const QSize &size);

    // The data rows of a test that looks at a screen in every setting a technician meets:
    // columns "language" (0 English, 1 Polish) and "size", the smallest window and a large one.
    static void screenRows();
    // The same in both languages only, for a test that sets its own window size: "language".
    static void languageRows();

    // Items by objectName; null when there is none. Delegates of views are found too.
    QQuickItem *find(const QString &objectName) const;
    // The first item called `objectName` in the visual tree under `root`. Views do not make
    // their delegates QObject children of themselves, so findChild() misses those.
    static QQuickItem *findIn(QQuickItem *root, const QString &objectName);
    // The same, fatal when missing, for tests that need the item to go on.
    QQuickItem *item(const QString &objectName) const;
    // A dialog or menu by objectName, made first when it is one the window makes only when it
    // is first opened (gui/dialogs/WindowDialog.qml); null when there is none.
    QObject *dialog(const QString &objectName) const;
    // Makes every dialog the window makes only when it is first opened, for what looks at all.
    void makeDialogs() const;
    QPoint centre(QQuickItem *item) const;
    void click(QQuickItem *item, Qt::MouseButton button = Qt::LeftButton) const;
    void click(const QString &objectName) const;
    // What the window shows, with a frame drawn first; a null image when there is no window.
    QImage grabImage() const;
    // Saves what the window shows, for looking at it.
    bool grab(const QString &path) const;
    // Saves it as NAME.png in $ZT460_SHOTS, or in screens/ beside the test when that is unset.
    bool shot(const QString &name) const;

    // QML warnings since the last call; a failing binding or handler shows up here.
    QStringList takeWarnings();

    QQuickWindow *window() const { return m_window; }
    KvConverter *converter() const { return m_converter; }
    Utils *utils() const { return m_utils; }
    RigFixture &rig() const { return RigFixture::instance(); }

private:
    bool load(QString *error);
    void unload();

    QQmlApplicationEngine *m_engine = nullptr;
    QQuickWindow *m_window = nullptr;
    KvConverter *m_converter = nullptr;
    Utils *m_utils = nullptr;
    LicenseProvider *m_licenseProvider = nullptr;
    QTranslator *m_translator = nullptr;
    QStringList m_warnings;
};

#endif // WINDOWFIXTURE_H
