/*
 * Builds the CSV text of the log from one record of titles and one record per entry, with most of
 * the wording taken from `RdmLogFormat`; the fields in `toCsv` must keep the order of `header`.
 */
#include "controller/rdmlogcsvwriter.h"

#include "controller/rdmlogformat.h"
#include "utils/csv.h"

QStringList RdmLogCsvWriter::header()
{
    return {tr("Time"),      tr("Device"),  tr("UID"),     tr("Sub-device"),
            tr("Command"),   tr("PID"),     tr("Parameter"), tr("Data"),
            tr("Outcome"),   tr("Polls"),   tr("Duration (ms)")};
}

// The pointers must not be null. A missing label gives an empty cell, since `value` returns an
// empty string past the end of the list.
QByteArray RdmLogCsvWriter::toCsv(const QVector<const RdmLogEntry *> &entries,
                                  const QStringList &labels)
{
    QString out = Csv::record(header());
    for (int i = 0; i < entries.size(); ++i) {
        const RdmLogEntry &entry = *entries.at(i);
        // A discovery has no sub-device or PID to show, so both cells stay empty.
        const bool discovery = entry.request.kind == LinkObserver::Kind::Discovery;
        out += Csv::record(
            {RdmLogFormat::dateTime(entry), labels.value(i), RdmLogFormat::uid(entry),
             discovery ? QString() : QString::number(entry.request.subdevice),
             RdmLogFormat::command(entry),
             discovery ? QString()
                       : QStringLiteral("0x%1").arg(entry.request.pid, 4, 16, QLatin1Char('0')),
             RdmLogFormat::parameter(entry), RdmLogFormat::data(entry),
             RdmLogFormat::outcome(entry), QString::number(entry.result.polls),
             QString::number(entry.result.durationMs)});
    }
    return out.toUtf8();
}
