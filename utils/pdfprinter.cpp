/*
 * Turns a text document into an A4 PDF, and separately restyles its tables; a caller that wants
 * the table style applies it to the document's frame before printing.
 */
#include "utils/pdfprinter.h"

#include <QColor>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

void PdfPrinter::styleTables(QTextFrame *frame)
{
    for (QTextFrame *child : frame->childFrames()) {
        if (auto *table = qobject_cast<QTextTable *>(child)) {
            // This is a copy, so the changes take effect with setFormat() below.
            QTextTableFormat format = table->format();
            format.setCellPadding(4);
            format.setCellSpacing(0);
            format.setBorder(0.5);
            format.setBorderBrush(QColor(0x80, 0x80, 0x80));
            format.setBorderCollapse(true);
            table->setFormat(format);
        }
        // childFrames() gives direct children alone; the recursion reaches tables nested in cells
        // or in other frames.
        styleTables(child);
    }
}

void PdfPrinter::print(QTextDocument &document, QIODevice *device, const QString &title,
                       QPageLayout::Orientation orientation)
{
    QPdfWriter pdf(device);
    pdf.setTitle(title);
    pdf.setCreator(QStringLiteral("ZT460 tool"));
    pdf.setResolution(300);
    // No margins of its own: printing keeps 2 cm around the text and numbers the pages there.
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), orientation, QMarginsF(),
                                  QPageLayout::Millimeter));
    document.print(&pdf);
}
