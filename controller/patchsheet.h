#ifndef PATCHSHEET_H
#define PATCHSHEET_H

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>

class QTextDocument;

// One addressed device on the patch sheet.
struct PatchSheetRow
{
    int start = 0;
    int end = 0;
    int footprint = 0;
    QString label;
    QString manufacturer;
    QString model;
    int personality = 0; // 1-based; 0 when the device reports none
    QString personalityName;
    QString uid;
    int subdevice = 0;
    bool overlaps = false;
};

// The patch as a lighting desk needs it: one row per addressed device in start-address order,
// overlapping rows flagged; written as CSV or, for printing, as PDF.
class PatchSheet
{
    Q_DECLARE_TR_FUNCTIONS(PatchSheet)

public:
    // The rows of the root devices (RdmRootDevice pointers, as the controller lists them).
    static QVector<PatchSheetRow> rows(const QVariantList &rootDevices);
    static QStringList headers();
    static QByteArray csv(const QVector<PatchSheetRow> &rows);
    // The sheet with its title: the date, the interface's serial number and the device count.
    static void fill(QTextDocument *document, const QVector<PatchSheetRow> &rows,
                     const QString &serial);
    // Writes the sheet to `path`, as PDF when the name ends in .pdf and as CSV otherwise, in
    // one piece: on failure an existing file stays as it was and `error` says why.
    static bool save(const QString &path, const QVector<PatchSheetRow> &rows,
                     const QString &serial, QString *error);
};

#endif // PATCHSHEET_H
