/*
 * Turns the devices found on the link into a patch sheet and writes it to disk. `rows` walks the
 * root devices once, copies what the sheet needs into plain values, sorts them by start address
 * and flags overlaps; the later steps work on these copies alone. `save` picks the format from the
 * file name and sends the rows through `csv` or `fill`. Both take their columns from `headers` and
 * `fields`, which must therefore stay in step.
 */
#include "controller/patchsheet.h"

#include "model/devicepersonality.h"
#include "model/rdmdevice.h"
#include "model/rdmrootdevice.h"
#include "utils/csv.h"
#include "utils/pdfprinter.h"

#include <QDate>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <algorithm>

namespace {

constexpr int universe = 512;

// The cells of one row, in the order of `headers`. `fill` sizes the table by the titles but
// indexes it by these values, so a column added here needs a title there too.
QStringList fields(const PatchSheetRow &row)
{
    return {QString::number(row.start),
            QString::number(row.end),
            QString::number(row.footprint),
            row.label,
            row.manufacturer,
            row.model,
            row.personality > 0 ? QString::number(row.personality) : QString(),
            row.personalityName,
            row.uid,
            QString::number(row.subdevice),
            row.overlaps ? QStringLiteral("*") : QString()};
}

} // namespace

QVector<PatchSheetRow> PatchSheet::rows(const QVariantList &rootDevices)
{
    QVector<PatchSheetRow> rows;
    for (const QVariant &entry : rootDevices) {
        auto *root = entry.value<RdmRootDevice *>();
        if (!root)
            continue;
        const QVariantList units = root->subdevices();
        for (int s = 0; s < units.size(); ++s) {
            auto *device = units.at(s).value<RdmDevice *>();
            // Units without a footprint or with a start outside 1 to 512 have no place on the
            // sheet.
            if (!device || device->dmxfootprint() == 0 || device->dmxstart() < 1
                || device->dmxstart() > universe)
                continue;
            PatchSheetRow row;
            row.start = device->dmxstart();
            row.footprint = device->dmxfootprint();
            // The end is inclusive: start 10 with footprint 4 ends at 13.
            row.end = row.start + row.footprint - 1;
            row.label = device->devicelabel();
            row.manufacturer = device->manufacturer();
            row.model = device->devicemodel();
            const QVariantList personalities = device->personalities();
            const int current = device->currentpersonality();
            // The current personality is an index from 0, while the sheet counts from 1. An index
            // outside the list leaves number 0 and no name.
            if (current >= 0 && current < personalities.size()) {
                row.personality = current + 1;
                if (auto *personality = personalities.at(current).value<DevicePersonality *>())
                    row.personalityName = personality->description();
            }
            row.uid = root->uid();
            row.subdevice = s;
            rows.append(row);
        }
    }
    // Stable, so devices sharing a start address keep the order in which they were listed.
    std::stable_sort(rows.begin(), rows.end(), [](const PatchSheetRow &a, const PatchSheetRow &b) {
        return a.start < b.start;
    });
    // Sorted by start, a row overlaps another exactly when it overlaps a neighbour's span.
    int reach = 0;
    int reachRow = -1;
    // `reach` is the furthest end so far and `reachRow` the row it belongs to. With spans 1–10,
    // 5–6 and 8–12, the third row misses its neighbour but starts within reach 10, so it and the
    // first row are flagged; the second was flagged before.
    for (int i = 0; i < rows.size(); ++i) {
        if (reachRow >= 0 && rows.at(i).start <= reach) {
            rows[i].overlaps = true;
            rows[reachRow].overlaps = true;
        }
        if (rows.at(i).end > reach) {
            reach = rows.at(i).end;
            reachRow = i;
        }
    }
    return rows;
}

QStringList PatchSheet::headers()
{
    return {tr("Start"), tr("End"), tr("Footprint"), tr("Label"), tr("Manufacturer"),
            tr("Model"), tr("Personality"), tr("Personality name"), tr("UID"), tr("Sub-device"),
            tr("Overlap")};
}

QByteArray PatchSheet::csv(const QVector<PatchSheetRow> &rows)
{
    QString out = Csv::record(headers());
    for (const PatchSheetRow &row : rows)
        out += Csv::record(fields(row));
    return out.toUtf8();
}

void PatchSheet::fill(QTextDocument *document, const QVector<PatchSheetRow> &rows,
                      const QString &serial)
{
    QFont font = QGuiApplication::font();
    font.setPointSize(8);
    document->setDefaultFont(font);
    document->setDocumentMargin(0);

    QTextCursor cursor(document);
    QTextCharFormat heading;
    heading.setFontPointSize(14);
    heading.setFontWeight(QFont::Bold);
    cursor.insertText(tr("Patch sheet"), heading);
    cursor.insertBlock();
    // The empty format keeps the title's bold 14 points from carrying over into this line.
    cursor.insertText(tr("%1, interface %2, devices: %3")
                          .arg(QDate::currentDate().toString(Qt::ISODate),
                               serial.isEmpty() ? tr("not connected") : serial)
                          .arg(rows.size()),
                      QTextCharFormat());
    cursor.insertBlock();

    const QStringList titles = headers();
    QTextTable *table = cursor.insertTable(rows.size() + 1, titles.size());
    QTextTableFormat format = table->format();
    // Qt repeats header rows on each page the table runs onto.
    format.setHeaderRowCount(1);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    table->setFormat(format);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    for (int c = 0; c < titles.size(); ++c)
        table->cellAt(0, c).firstCursorPosition().insertText(titles.at(c), bold);
    for (int r = 0; r < rows.size(); ++r) {
        const QStringList values = fields(rows.at(r));
        QTextCharFormat cellFormat;
        if (rows.at(r).overlaps)
            cellFormat.setBackground(QColor(0xf2, 0xc9, 0xa8));
        for (int c = 0; c < values.size(); ++c) {
            QTextTableCell cell = table->cellAt(r + 1, c);
            cell.setFormat(cellFormat);
            cell.firstCursorPosition().insertText(values.at(c), QTextCharFormat());
        }
    }
    PdfPrinter::styleTables(document->rootFrame());
}

bool PatchSheet::save(const QString &path, const QVector<PatchSheetRow> &rows,
                      const QString &serial, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    // Only what follows the last dot counts, in either case: `rig.PDF` gives a PDF, `rig.pdf.txt`
    // a CSV file.
    if (QFileInfo(path).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0) {
        QTextDocument document;
        fill(&document, rows, serial);
        PdfPrinter::print(document, &file, tr("Patch sheet"), QPageLayout::Landscape);
    } else {
        file.write(csv(rows));
    }
    // QSaveFile remembers write errors, so a failed write above also ends here. An existing file
    // is replaced only at this point.
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}
