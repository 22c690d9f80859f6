// Build tool: turns one manual, kept as Markdown in the repository, into the PDF the program
// opens from its About menu. Qt does the work (QTextDocument reads the Markdown, the program's
// PdfPrinter lays it out on A4 pages with page numbers), with the Roboto faces given on the command line
// embedded so that Polish letters print wherever the PDF is read.
//
//   makepdf INPUT.md OUTPUT.pdf TITLE FONT.ttf [FONT.ttf ...]

#include "utils/pdfprinter.h"

#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>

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

} // namespace

int main(int argc, char *argv[])
{
    // Text layout needs a GUI application, never a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 5)
        return fail(QStringLiteral("usage: makepdf INPUT.md OUTPUT.pdf TITLE FONT.ttf..."));

    QString family;
    for (int i = 4; i < args.size(); ++i) {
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

    QFile output(args.at(2));
    if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return fail(QStringLiteral("cannot write %1: %2").arg(output.fileName(), output.errorString()));
    PdfPrinter::print(document, &output, args.at(3));
    output.close();
    if (output.error() != QFile::NoError || QFileInfo(args.at(2)).size() == 0)
        return fail(QStringLiteral("cannot write %1").arg(args.at(2)));
    return 0;
}
