#include "app/fonts.h"

#include "app/resources.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

bool registerFonts()
{
    initResources();
    bool allRegistered = true;
    for (const char *face : {"robotoregular", "robotolight", "robotothin"}) {
        const QString name = QString::fromLatin1(face);
        const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/") + name);
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (id < 0 || families.isEmpty()) {
            allRegistered = false;
            continue;
        }
        // The light and thin faces carry a family of their own ("Roboto Light") besides
        // "Roboto"; the last listed family is the one that names this face alone.
        QFont::insertSubstitution(name, families.constLast());
    }
    return allRegistered;
}
