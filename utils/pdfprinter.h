#ifndef PDFPRINTER_H
#define PDFPRINTER_H

#include <QPageLayout>
#include <QString>

class QIODevice;
class QTextDocument;
class QTextFrame;

// The one way this program makes a PDF (the manuals, the patch sheet): a QTextDocument laid out
// by QPdfWriter on A4 pages with page numbers, in the faces the document names, which the
// writer embeds so that Polish letters print wherever the PDF is read.
class PdfPrinter
{
public:
    // Opens up the hairline cells of every table in `frame` and below it a little.
    static void styleTables(QTextFrame *frame);
    // Writes `document` as a PDF into `device`, which is open for writing.
    static void print(QTextDocument &document, QIODevice *device, const QString &title,
                      QPageLayout::Orientation orientation = QPageLayout::Portrait);
};

#endif // PDFPRINTER_H
