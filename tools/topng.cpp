// Makes one of the program's images a PNG at build time, so that the program reads PNGs alone
// and needs neither an SVG renderer nor the libraries one brings.
//   zt460topng <source> <image.png> <width> <height> [font.ttf ...]
// A drawing (SVG) is read as Qt Quick reads an SVG image scaled to the size it is shown at,
// with the program's own faces in the font database and its default font; from a file of several
// images (the window icon's .ico) the one of that size is taken. Either way the pixels are those
// the program showed when it read the source itself.
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QImageIOHandler>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>
#include <QSize>
#include <QStringList>

#include <cstdio>

namespace {

QImage readAtSize(const QString &source, const QSize &size, QString *error)
{
    QImageReader reader(source);
    if (reader.supportsOption(QImageIOHandler::ScaledSize)) {
        reader.setScaledSize(size);
        const QImage image = reader.read();
        *error = reader.errorString();
        return image;
    }
    for (int i = 0; i < qMax(1, reader.imageCount()); ++i) {
        if (i > 0 && !reader.jumpToImage(i))
            break;
        const QImage image = reader.read();
        if (image.size() == size)
            return image;
    }
    *error = QStringLiteral("no image of %1 x %2").arg(size.width()).arg(size.height());
    return QImage();
}

} // namespace

int main(int argc, char **argv)
{
    // Text in a drawing needs the font database, and that needs a platform.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 5) {
        std::fprintf(stderr, "usage: zt460topng source image.png width height [font.ttf ...]\n");
        return 2;
    }
    for (int i = 5; i < args.size(); ++i) {
        const int id = QFontDatabase::addApplicationFont(args.at(i));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (id < 0 || families.isEmpty()) {
            std::fprintf(stderr, "%s: not a font\n", qPrintable(args.at(i)));
            return 1;
        }
        // The first face is the program's default font (app/fonts.cpp), which a drawing's text
        // is drawn in where its own family is not found.
        if (i == 5)
            QGuiApplication::setFont(QFont(families.constFirst()));
    }
    bool widthOk = false;
    bool heightOk = false;
    const QSize size(args.at(3).toInt(&widthOk), args.at(4).toInt(&heightOk));
    if (!widthOk || !heightOk || size.isEmpty()) {
        std::fprintf(stderr, "%s x %s: not a size\n", qPrintable(args.at(3)),
                     qPrintable(args.at(4)));
        return 2;
    }

    QString error;
    const QImage image = readAtSize(args.at(1), size, &error);
    if (image.isNull()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(args.at(1)), qPrintable(error));
        return 1;
    }
    QSaveFile file(args.at(2));
    QImageWriter writer(&file, "png");
    if (!file.open(QIODevice::WriteOnly) || !writer.write(image) || !file.commit()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(args.at(2)), qPrintable(writer.errorString()));
        return 1;
    }
    return 0;
}
