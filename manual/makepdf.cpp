// Build tool: turns one manual, kept as Markdown in the repository, into the PDF the program
// opens from its About menu. Qt does the work (QTextDocument reads the Markdown, the program's
// PdfPrinter lays it out on A4 pages with page numbers), with the Roboto faces given on the command line
// embedded so that Polish letters print wherever the PDF is read. The pictures the Markdown
// names are read from IMAGES_DIR (the window's screenshots, made at build time).
//
//   makepdf INPUT.md IMAGES_DIR OUTPUT.pdf TITLE FONT.ttf [FONT.ttf ...]

#include "utils/pdfprinter.h"

#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QVector>

#include <cstdio>

namespace {

int fail(const QString &message)
{
    std::fputs(qPrintable(QStringLiteral("makepdf: ") + message + QLatin1Char('\n')), stderr);
    return 1;
}

// Code (commands, file names) would fall back to whatever fixed-pitch font the build machine
// has; it keeps the manual's own face, on a grey ground, so every letter has a glyph.
void styleCode(QTextDocument &document, const QString &family)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            // Ordinary text inherits the document's font; code names a font of its own.
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat own = fragment.charFormat();
            if (!own.fontFixedPitch() && (own.fontFamily().isEmpty() || own.fontFamily() == family))
                continue;
            QTextCursor cursor(&document);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            QTextCharFormat format;
            format.setFontFamily(family);
            format.setFontFixedPitch(false);
            format.setBackground(QColor(0xee, 0xee, 0xee));
            cursor.mergeCharFormat(format);
        }
    }
}

// Printing lays the page out at 96 units to the inch; 2 cm margins on A4 leave this much.
constexpr qreal textWidth = (21.0 - 4.0) / 2.54 * 96;

// The pictures keep one scale, the one that makes the widest (the whole window) as wide as the
// text, so that the program's controls are the same size in all of them. A chapter that opens
// with a picture of the whole window starts on a new page, so that its heading never stays
// behind alone; a dialog is small enough to follow on. False (naming the picture in `missing`)
// when one cannot be read: a manual must not go out with a hole in it.
bool fitImages(QTextDocument &document, const QString &dir, QString *missing)
{
    struct Picture
    {
        QTextFragment fragment;
        QTextImageFormat format;
        QImage image;
        // The chapter heading right above the picture, if there is one.
        QTextBlock heading;
    };
    QVector<Picture> pictures;
    int widest = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextBlock heading = block.previous();
        if (!heading.isValid() || heading.blockFormat().headingLevel() == 0
            || !block.text().startsWith(QChar::ObjectReplacementCharacter))
            heading = QTextBlock();
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextImageFormat format = it.fragment().charFormat().toImageFormat();
            if (!format.isValid())
                continue;
            const QImage image(dir + QLatin1Char('/') + format.name());
            if (image.isNull()) {
                *missing = format.name();
                return false;
            }
            widest = qMax(widest, image.width());
            pictures.append({it.fragment(), format, image, heading});
        }
    }
    const qreal scale = widest > 0 ? qMin<qreal>(1, textWidth / widest) : 1;
    for (Picture &picture : pictures) {
        if (picture.heading.isValid() && picture.image.width() == widest) {
            QTextBlockFormat format;
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            QTextCursor(picture.heading).mergeBlockFormat(format);
        }
        picture.format.setWidth(picture.image.width() * scale);
        picture.format.setHeight(picture.image.height() * scale);
        document.addResource(QTextDocument::ImageResource, QUrl(picture.format.name()),
                             picture.image);
        QTextCursor cursor(&document);
        cursor.setPosition(picture.fragment.position());
        cursor.setPosition(picture.fragment.position() + picture.fragment.length(),
                           QTextCursor::KeepAnchor);
        cursor.setCharFormat(picture.format);
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    // Text layout needs a GUI application, never a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 6)
        return fail(QStringLiteral(
            "usage: makepdf INPUT.md IMAGES_DIR OUTPUT.pdf TITLE FONT.ttf..."));
    const QString images = args.at(2);
    const QString output = args.at(3);

    QString family;
    for (int i = 5; i < args.size(); ++i) {
        const int id = QFontDatabase::addApplicationFont(args.at(i));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (id < 0 || families.isEmpty())
            return fail(QStringLiteral("cannot load the font %1").arg(args.at(i)));
        if (family.isEmpty())
            family = families.constFirst();
    }

    QFile input(args.at(1));
    if (!input.open(QIODevice::ReadOnly | QIODevice::Text))
        return fail(QStringLiteral("cannot read %1: %2").arg(input.fileName(), input.errorString()));
    const QString markdown = QString::fromUtf8(input.readAll());

    QTextDocument document;
    document.setDefaultFont(QFont(family, 10));
    document.setDocumentMargin(0);
    document.setMarkdown(markdown);
    if (document.isEmpty())
        return fail(QStringLiteral("%1 is empty").arg(input.fileName()));
    PdfPrinter::styleTables(document.rootFrame());
    styleCode(document, family);
    QString missing;
    if (!fitImages(document, images, &missing))
        return fail(QStringLiteral("%1 names the picture %2, which is not in %3")
                        .arg(input.fileName(), missing, images));

    QFile pdf(output);
    if (!pdf.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return fail(QStringLiteral("cannot write %1: %2").arg(output, pdf.errorString()));
    PdfPrinter::print(document, &pdf, args.at(4));
    pdf.close();
    if (pdf.error() != QFile::NoError || QFileInfo(output).size() == 0)
        return fail(QStringLiteral("cannot write %1").arg(output));
    return 0;
}
