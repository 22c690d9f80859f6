#include "app/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

bool registerFonts()
{
    bool allRegistered = true;
    for (const char *face : {"robotoregular", "robotolight", "robotothin"}) {
        const QString name = QString::fromLatin1(face);
        const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/") + name);
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (id < 0 || families.isEmpty()) {
            allRegistered = false;
            continue;
        }
        // All three faces belong to the family "Roboto"; the light and thin ones are told
        // apart by weight, so "robotolight" and "robotothin" need font.weight as well.
        QFont::insertSubstitution(name, families.constFirst());
    }
    return allRegistered;
}
