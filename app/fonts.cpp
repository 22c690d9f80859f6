#include "app/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QResource>
#include <QStringList>

bool registerFonts()
{
    bool allRegistered = true;
    for (const char *face : {"robotoregular", "robotolight", "robotothin"}) {
        const QString name = QString::fromLatin1(face);
        // The faces are stored uncompressed, so the font database reads them in place instead
        // of keeping a copy of each on the heap.
        const QResource resource(QStringLiteral(":/") + name);
        if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression) {
            allRegistered = false;
            continue;
        }
        const int id = QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
            reinterpret_cast<const char *>(resource.data()), int(resource.size())));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (id < 0 || families.isEmpty()) {
            allRegistered = false;
            continue;
        }
        // All three faces belong to the family "Roboto"; the light and thin ones are told
        // apart by weight, so "robotolight" and "robotothin" need font.weight as well.
        QFont::insertSubstitution(name, families.constFirst());
    }
    QGuiApplication::setFont(QFont(QStringLiteral("robotoregular")));
    return allRegistered;
}
