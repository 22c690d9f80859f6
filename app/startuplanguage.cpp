#include "app/startuplanguage.h"

#include "app/qtcatalogues.h"

#include <QSettings>
#include <QTranslator>

int loadStartupLanguage(QTranslator &translator)
{
    const QSettings settings(QStringLiteral("Kovo"), QStringLiteral("ZT460"));
    const int language = settings.value(QStringLiteral("language"), 1).toInt();
    // A catalogue that does not load leaves the interface in English; nothing to report.
    if (language == 1)
        translator.load(QStringLiteral("polish.qm"), QStringLiteral(":/translations"));
    useQtCatalogues(language == 1);
    return language;
}
