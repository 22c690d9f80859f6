#include "support/windowfixture.h"

#include "app/fonts.h"
#include "app/metatypes.h"
#include "app/qtcatalogues.h"
#include "controller/kvconverter.h"
#include "link/zt460.h"
#include "utils/licenseprovider.h"
#include "utils/pngimageprovider.h"
#include "utils/utils.h"
#include "zt460version.h"

#include <QCoreApplication>
#include <QDir>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlError>
#include <QQmlIncubationController>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

WindowFixture::WindowFixture() = default;

WindowFixture::~WindowFixture()
{
    unload();
    delete m_converter;
    delete m_utils;
    delete m_licenseProvider;
}

bool WindowFixture::start(QString *error)
{
    QSettings(QStringLiteral("Kovo"), QStringLiteral("ZT460")).clear();
    QCoreApplication::setApplicationVersion(QStringLiteral(ZT460_VERSION));
    registerFonts();
    registerMetaTypes();
    RigFixture::instance();
    m_converter = new KvConverter;
    m_utils = new Utils;
    m_utils->setCurrentlanguage(0);
    m_licenseProvider = new LicenseProvider;
    return load(error);
}

bool WindowFixture::connect()
{
    return rig().connect(m_converter);
}

bool WindowFixture::reconnect()
{
    RigFixture &chain = rig();
    if (!chain.sim.isPlugged())
        chain.sim.plug();
    emit Zt460::instance()->deviceAttached(true);
    // The link closes the interface and arms its open timer before it runs what is posted
    // after; waiting for any pending timer could advance the clock before that one is armed.
    RigFixture::syncLink();
    chain.clock.advanceMs(2000);
    RigFixture::syncLink();
    return QTest::qWaitFor([this] { return m_converter->connected(); }, 5000);
}

bool WindowFixture::reload(int language, QString *error)
{
    unload();
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator);
        delete m_translator;
        m_translator = nullptr;
    }
    // Qt's catalogues under the program's, as at start-up.
    useQtCatalogues(language == 1);
    if (language == 1) {
        m_translator = new QTranslator;
        if (!m_translator->load(QStringLiteral(":/translations/polish.qm"))) {
            *error = QStringLiteral("no Polish catalogue");
            return false;
        }
        QCoreApplication::installTranslator(m_translator);
    }
    // The program makes its text tables (product categories, sensor types) once the catalogue
    // is in place, and a new language takes a restart: so the window gets them anew too.
    delete m_utils;
    m_utils = new Utils;
    m_utils->setCurrentlanguage(language);
    return load(error);
}

bool WindowFixture::load(QString *error)
{
    m_engine = new QQmlApplicationEngine;
    m_engine->addImageProvider(PngImageProvider::name(), new PngImageProvider);
    QQmlContext *context = m_engine->rootContext();
    context->setContextProperty(QStringLiteral("converter"), m_converter);
    context->setContextProperty(QStringLiteral("utils"), m_utils);
    context->setContextProperty(QStringLiteral("licenseProvider"), m_licenseProvider);
    QObject::connect(m_engine, &QQmlEngine::warnings, m_engine,
                     [this](const QList<QQmlError> &warnings) {
                         for (const QQmlError &warning : warnings)
                             m_warnings << warning.toString();
                     });
    m_engine->load(QUrl(QStringLiteral("qrc:/gui/main.qml")));
    if (m_engine->rootObjects().size() != 1) {
        *error = QStringLiteral("main.qml did not load: ") + m_warnings.join(QLatin1Char('\n'));
        return false;
    }
    m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().constFirst());
    if (!m_window || !QTest::qWaitForWindowExposed(m_window)) {
        *error = QStringLiteral("the window is not shown");
        return false;
    }
    return true;
}

void WindowFixture::unload()
{
    if (m_engine) {
        // Delegates the views are still making, and items released but not yet deleted, would
        // be finished or deleted after their engine, against memory it has handed back.
        if (QQmlIncubationController *incubation = m_engine->incubationController()) {
            while (incubation->incubatingObjectCount() > 0)
                incubation->incubateFor(100);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The engine goes first: the documents still bind to the controller while it is deleted.
    delete m_engine;
    m_engine = nullptr;
    m_window = nullptr;
}

bool WindowFixture::discover(int level)
{
    if (!waitIdle())
        return false;
    return runBusy([this, level] { m_converter->discoverDevices(level); });
}

bool WindowFixture::runBusy(const std::function<void()> &action)
{
    // On the virtual clock a whole discovery can run between two looks at `busy`: count the
    // changes instead.
    QSignalSpy changes(m_converter, &KvConverter::busyChanged);
    action();
    RigFixture::syncLink();
    if (!QTest::qWaitFor([&] { return changes.count() >= 2 && !m_converter->busy(); }, 60000))
        return false;
    RigFixture::syncLink();
    return true;
}

bool WindowFixture::waitIdle()
{
    if (!QTest::qWaitFor([this] { return !m_converter->busy(); }, 60000))
        return false;
    RigFixture::syncLink();
    return !m_converter->busy();
}

bool WindowFixture::resize(const QSize &size)
{
    QSignalSpy widthReported(m_window, &QWindow::widthChanged);
    QSignalSpy heightReported(m_window, &QWindow::heightChanged);
    const bool newWidth = m_window->width() != size.width();
    const bool newHeight = m_window->height() != size.height();
    m_window->resize(size);
    return QTest::qWaitFor([&] {
        return m_window->size() == size && (!newWidth || !widthReported.isEmpty())
                && (!newHeight || !heightReported.isEmpty());
    });
}

QQuickItem *WindowFixture::find(const QString &objectName) const
{
    if (!m_window)
        return nullptr;
    if (QQuickItem *found = m_window->findChild<QQuickItem *>(objectName))
        return found;
    return findIn(m_window->contentItem(), objectName);
}

QQuickItem *WindowFixture::findIn(QQuickItem *root, const QString &objectName)
{
    const QList<QQuickItem *> children = root->childItems();
    for (QQuickItem *child : children) {
        if (child->objectName() == objectName)
            return child;
        if (QQuickItem *found = findIn(child, objectName))
            return found;
    }
    return nullptr;
}

QQuickItem *WindowFixture::item(const QString &objectName) const
{
    QQuickItem *found = find(objectName);
    if (!found)
        qFatal("no item %s in the window", qPrintable(objectName));
    return found;
}

// The window's holders of the dialogs it makes when they are first opened: what has a `make`
// function and the `name` of the dialog it makes.
static QList<QObject *> dialogHolders(QQuickWindow *window)
{
    QList<QObject *> holders;
    const QList<QObject *> objects = window->findChildren<QObject *>();
    for (QObject *object : objects) {
        const QMetaObject *meta = object->metaObject();
        if (meta->indexOfMethod("make()") >= 0 && meta->indexOfProperty("name") >= 0)
            holders << object;
    }
    return holders;
}

static QObject *makeDialog(QObject *holder)
{
    QMetaObject::invokeMethod(holder, "make");
    return holder->property("dialog").value<QObject *>();
}

QObject *WindowFixture::dialog(const QString &objectName) const
{
    if (!m_window)
        return nullptr;
    const QList<QObject *> holders = dialogHolders(m_window);
    for (QObject *holder : holders) {
        if (holder->property("name").toString() == objectName)
            return makeDialog(holder);
    }
    return m_window->findChild<QObject *>(objectName);
}

void WindowFixture::makeDialogs() const
{
    if (!m_window)
        return;
    const QList<QObject *> holders = dialogHolders(m_window);
    for (QObject *holder : holders)
        makeDialog(holder);
}

QPoint WindowFixture::centre(QQuickItem *item) const
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

void WindowFixture::click(QQuickItem *item, Qt::MouseButton button) const
{
    QTest::mouseClick(m_window, button, Qt::NoModifier, centre(item));
}

void WindowFixture::click(const QString &objectName) const
{
    click(item(objectName));
}

bool WindowFixture::drawFrame() const
{
    QSignalSpy drawn(m_window, &QQuickWindow::frameSwapped);
    m_window->update();
    return drawn.wait(2000);
}

QImage WindowFixture::grabImage() const
{
    if (!m_window)
        return QImage();
    // The offscreen screen grabs from the backing store, which holds a frame once one is drawn.
    drawFrame();
    // QQuickWindow::grabWindow() comes back empty here; the screen reads the backing store.
    return m_window->screen()->grabWindow(m_window->winId()).toImage();
}

bool WindowFixture::grab(const QString &path) const
{
    const QImage image = grabImage();
    return !image.isNull() && image.save(path);
}

bool WindowFixture::shot(const QString &name) const
{
    QString dir = qEnvironmentVariable("ZT460_SHOTS");
    if (dir.isEmpty())
        dir = QStringLiteral("screens");
    QDir().mkpath(dir);
    return grab(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

QStringList WindowFixture::takeWarnings()
{
    QStringList warnings;
    warnings.swap(m_warnings);
    return warnings;
}

void WindowFixture::screenRows()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QSize>("size");
    QTest::newRow("English, smallest") << 0 << QSize(1050, 600);
    QTest::newRow("Polish, smallest") << 1 << QSize(1050, 600);
    QTest::newRow("English, large") << 0 << QSize(1600, 1000);
    QTest::newRow("Polish, large") << 1 << QSize(1600, 1000);
}

void WindowFixture::languageRows()
{
    QTest::addColumn<int>("language");
    QTest::newRow("English") << 0;
    QTest::newRow("Polish") << 1;
}
