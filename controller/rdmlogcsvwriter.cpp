#include "controller/rdmlogcsvwriter.h"

#include "controller/rdmlogformat.h"

QStringList RdmLogCsvWriter::header()
{
    return {tr("Time"),      tr("Device"),  tr("UID"),     tr("Sub-device"),
            tr("Command"),   tr("PID"),     tr("Parameter"), tr("Data"),
            tr("Outcome"),   tr("Polls"),   tr("Duration (ms)")};
}

QByteArray RdmLogCsvWriter::toCsv(const QVector<const RdmLogEntry *> &entries,
                                  const QStringList &labels)
{
    QString out;
    const auto addRow = [&out](const QStringList &fields) {
        QStringList quoted;
        for (const QString &text : fields)
            quoted << field(text);
        out += quoted.join(QLatin1Char(',')) + QStringLiteral("\r\n");
    };
    addRow(header());
    for (int i = 0; i < entries.size(); ++i) {
        const RdmLogEntry &entry = *entries.at(i);
        const bool discovery = entry.request.kind == LinkObserver::Kind::Discovery;
        addRow({RdmLogFormat::dateTime(entry), labels.value(i), RdmLogFormat::uid(entry),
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

QString RdmLogCsvWriter::field(const QString &text)
{
    // A responder's label may hold anything: quoted whenever it carries a separator, a quote
    // or a line break, so the columns stay where they are.
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"'))
        && !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    QString inner = text;
    inner.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}
