/*
 * Switches Qt's own Polish translations on or off for the whole application, loading them on first
 * use.
 */
#include "app/qtcatalogues.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

void useQtCatalogues(bool polish)
{
    // Static because the application keeps only pointers to installed translators. Removing them
    // first keeps repeated calls from installing them twice.
    static QTranslator base;
    static QTranslator quick;
    static bool loaded = false;
    QCoreApplication::removeTranslator(&base);
    QCoreApplication::removeTranslator(&quick);
    if (!polish)
        return;
    if (!loaded) {
        const QString folder = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
        base.load(QStringLiteral("qtbase_pl"), folder);
        quick.load(QStringLiteral("qtdeclarative_pl"), folder);
        loaded = true;
    }
    QCoreApplication::installTranslator(&base);
    QCoreApplication::installTranslator(&quick);
}
