/*
 * Loads PNG resources by name and picks the one that fits the requested size: the base image is
 * read first, its proportions fill in a missing side, and a file drawn at that exact size is
 * preferred to scaling.
 */
#include "utils/pngimageprovider.h"

#include <QFile>
#include <QImageReader>

namespace {

// The size asked for, a missing side made from the drawing's proportions; invalid when none is.
QSize wantedSize(const QSize &drawn, const QSize &requested)
{
    if (requested.width() > 0 && requested.height() > 0)
        return requested;
    // A 100 x 50 drawing asked for at height 25 becomes 50 x 25. qMax keeps a very narrow drawing
    // at least one pixel wide.
    if (requested.height() > 0)
        return QSize(qMax(1, qRound(qreal(drawn.width()) * requested.height() / drawn.height())),
                     requested.height());
    if (requested.width() > 0)
        return QSize(requested.width(),
                     qMax(1, qRound(qreal(drawn.height()) * requested.width() / drawn.width())));
    return QSize();
}

} // namespace

PngImageProvider::PngImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Image)
{
}

QImage PngImageProvider::readPng(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    QImageReader reader(&file, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QString PngImageProvider::name()
{
    return QStringLiteral("images");
}

QImage PngImageProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    QImage image = readPng(QStringLiteral(":/") + id);
    if (!image.isNull()) {
        const QSize wanted = wantedSize(image.size(), requestedSize);
        if (wanted.isValid() && wanted != image.size()) {
            // For id "icon" at 50 x 25 this tries ":/icon_50x25".
            const QImage drawn = readPng(
                QStringLiteral(":/%1_%2x%3").arg(id).arg(wanted.width()).arg(wanted.height()));
            image = drawn.isNull()
                        ? image.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                        : drawn;
        }
    }
    // Reports the size of the image returned, which can differ from the one requested.
    if (size)
        *size = image.size();
    return image;
}
