#ifndef RDMLOGCSVWRITER_H
#define RDMLOGCSVWRITER_H

#include "controller/rdmlogentry.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QVector>

// Log entries as a CSV file (RFC 4180, UTF-8, fields as `Csv` writes them): a header row, then
// one row per transaction with the texts the view shows, the UID and the PID in columns of
// their own.
class RdmLogCsvWriter
{
    Q_DECLARE_TR_FUNCTIONS(RdmLogCsvWriter)

public:
    // `labels` holds each entry's device label, in the same order.
    static QByteArray toCsv(const QVector<const RdmLogEntry *> &entries, const QStringList &labels);
    static QStringList header();
};

#endif // RDMLOGCSVWRITER_H
