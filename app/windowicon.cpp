/*
 * Builds the icon from whatever sizes the resource root lists, so another size needs only a
 * matching name.
 */
#include "app/windowicon.h"

#include "utils/pngimageprovider.h"

#include <QDir>
#include <QPixmap>

QIcon windowIcon()
{
    QIcon icon;
    const QStringList sizes = QDir(QStringLiteral(":/"))
                                  .entryList({QStringLiteral("icon"), QStringLiteral("icon_*")},
                                             QDir::Files);
    for (const QString &size : sizes) {
        const QImage image = PngImageProvider::readPng(QStringLiteral(":/") + size);
        // An unreadable size is skipped; with none readable, the icon stays null.
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}
