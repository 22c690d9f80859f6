#pragma once

#include <QQuickImageProvider>

// Serves the window's images, "image://images/<name>": PNGs drawn at build time from the
// program's SVG drawings (cmake/resources.cmake), at every size the window shows one at and
// twice that for screens of two device pixels a point. `:/<name>` is the drawing at its first
// size, `:/<name>_<width>x<height>` at the others. The format is named when a file is read, so
// that Qt does not load every image plugin it has to find out what the file is: among them the
// SVG one, which would bring its renderer and the widgets library into the program.
class PngImageProvider : public QQuickImageProvider
{
public:
    PngImageProvider();

    // The name the engine knows the provider by, the host of its URLs.
    static QString name();

    // The PNG at `path`, read without a guess at its format; null if it is none.
    static QImage readPng(const QString &path);

    // The drawing `id` at `requestedSize` in pixels (a side of 0 or less follows the drawing's
    // proportions; none at all is its first size). A size drawn at build time comes as drawn;
    // any other is the first size scaled, so that an odd screen scale still shows the image.
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;
};
