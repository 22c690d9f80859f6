#include "app/commandline.h"
#include "app/fonts.h"
#include "app/interfacecheckcommand.h"
#include "app/metatypes.h"
#include "app/quitsignals.h"
#include "app/scenegraphbackend.h"
#include "app/startuplanguage.h"
#include "app/systemnativeeventfilter.h"
#include "app/windowicon.h"
#include "check/checkreport.h"
#include "controller/heapsettings.h"
#include "controller/kvconverter.h"
#include "link/systemlinkclock.h"
#include "link/zt460.h"
#include "rig/rigloader.h"
#include "sim/simulatedinterface.h"
#include "utils/licenseprovider.h"
#include "utils/pngimageprovider.h"
#include "utils/utils.h"
#include "zt460version.h"

#include <QAbstractEventDispatcher>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QTranslator>

#include <cstdio>

namespace {

// The application-wide translator: installed in every case, whether or not a catalogue was
// loaded into it, and alive until the process exits.
QTranslator translator;

// The options are read under a plain core application, before any window system is touched,
// so that --help and --version work on a terminal without a display. The stored language is
// loaded first: the help and the mistakes in the options read as the window would.
CommandLine readCommandLine(int argc, char *argv[])
{
    QCoreApplication probe(argc, argv);
    loadStartupLanguage(translator);
    probe.installTranslator(&translator);
    return CommandLine(probe.arguments());
}

void print(FILE *stream, const QString &text)
{
    std::fputs(qPrintable(text + QLatin1Char('\n')), stream);
}

// With --simulate the link talks to a simulated interface carrying the chosen rig. Like the
// link itself, the simulator and its clock live as long as the process.
SimulatedInterface *startSimulator(const QString &rigPath)
{
    auto *clock = new SystemLinkClock;
    auto *simulator = new SimulatedInterface(clock);
    QString error;
    if (!RigLoader::loadInto(rigPath, simulator, &error)) {
        print(stderr, QStringLiteral("zt460: ") + error);
        return nullptr;
    }
    Zt460::setBackend(simulator, clock);
    return simulator;
}

// --check-interface: no window, no controller; the link runs on the main thread and the check
// beside it.
int checkInterface(int argc, char *argv[], const CommandLine &options)
{
    QCoreApplication app(argc, argv);
    app.setApplicationVersion(QStringLiteral(ZT460_VERSION));
    loadStartupLanguage(translator);
    app.installTranslator(&translator);
    registerMetaTypes();
    QString description = QStringLiteral("USB");
    if (options.simulate()) {
        if (!startSimulator(options.rigPath()))
            return 1;
        description = QCoreApplication::translate("InterfaceCheckCommand", "simulated, rig %1")
                          .arg(options.rigPath());
    }
    return InterfaceCheckCommand::run(Zt460::instance(), options.driveLine(), description,
                                      CheckReport::defaultPath());
}

} // namespace

int main(int argc, char *argv[])
{
    HeapSettings::shareOneArena();
    const CommandLine options = readCommandLine(argc, argv);
    switch (options.action()) {
    case CommandLine::ShowHelp:
    case CommandLine::ShowVersion:
        print(stdout, options.text());
        return 0;
    case CommandLine::Fail:
        print(stderr, QStringLiteral("zt460: ") + options.text());
        return 2;
    case CommandLine::Run:
        break;
    }
    if (options.checkInterface())
        return checkInterface(argc, argv, options);

    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QGuiApplication app(argc, argv);
    // Before anything is printed, so that the renderer's notice and what is wrong with the rig
    // are told in the window's language.
    const int language = loadStartupLanguage(translator);
    app.installTranslator(&translator);
    chooseSceneGraphBackend();

    SimulatedInterface *simulator = nullptr;
    if (options.simulate()) {
        simulator = startSimulator(options.rigPath());
        if (!simulator)
            return 1;
    }

    SystemNativeEventFilter usbWatcher;
    app.eventDispatcher()->installNativeEventFilter(&usbWatcher);
    usbWatcher.watchBus(simulator);

    app.setApplicationVersion(QStringLiteral(ZT460_VERSION));
    // Qt Quick's own file dialog, where the desktop offers none, keeps its state in the
    // program's settings.
    app.setOrganizationName(QStringLiteral("Kovo"));
    app.setApplicationName(QStringLiteral("ZT460"));
    app.setWindowIcon(windowIcon());
    // Lets the desktop tie the window to the installed zt460.desktop entry (Wayland's app id).
    app.setDesktopFileName(QStringLiteral("zt460"));
    registerFonts();
    registerMetaTypes();

    auto *engine = new QQmlApplicationEngine;
    engine->addImageProvider(PngImageProvider::name(), new PngImageProvider);

    auto *converter = new KvConverter(nullptr);
    auto *utils = new Utils(nullptr);
    utils->setCurrentlanguage(language);
    // The window and its bindings go first: a binding left alive would read the controller
    // after it has gone.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, engine, &QObject::deleteLater);
    QObject::connect(&app, &QCoreApplication::aboutToQuit, converter, &QObject::deleteLater);
    QObject::connect(&app, &QCoreApplication::aboutToQuit, utils, &QObject::deleteLater);
    auto *licenseProvider = new LicenseProvider(nullptr);

    engine->rootContext()->setContextProperty(QStringLiteral("converter"), converter);
    engine->rootContext()->setContextProperty(QStringLiteral("utils"), utils);
    engine->rootContext()->setContextProperty(QStringLiteral("licenseProvider"), licenseProvider);
    engine->load(QUrl(QStringLiteral("qrc:/gui/main.qml")));

    // Until the event loop runs nothing could act on a caught signal, so SIGINT and SIGTERM keep
    // their default and end the program at once (a slow or stuck start included); from here
    // on they close the window the ordinary way.
    QuitSignals quitSignals;
    return app.exec();
}
