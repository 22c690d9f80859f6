#include "app/fonts.h"
#include "app/metatypes.h"
#include "utils/pngimageprovider.h"
#include "utils/utils.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

// Gives the kit's tests what the program gives the user interface: the embedded fonts, the
// registered types, the `utils` helpers the sensor gauge formats its numbers with and the images.
class KitTestSetup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        registerFonts();
        registerMetaTypes();
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->rootContext()->setContextProperty(QStringLiteral("utils"), new Utils(engine));
        engine->addImageProvider(PngImageProvider::name(), new PngImageProvider);
    }
};

QUICK_TEST_MAIN_WITH_SETUP(kit, KitTestSetup)

#include "qmltestrunner.moc"
