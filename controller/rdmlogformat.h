#ifndef RDMLOGFORMAT_H
#define RDMLOGFORMAT_H

#include "controller/rdmlogentry.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// The texts of a log entry as the view and the CSV file show them, in the current language.
class RdmLogFormat
{
    Q_DECLARE_TR_FUNCTIONS(RdmLogFormat)

public:
    // Local wall-clock time the transaction started: "13:05:07.123".
    static QString time(const RdmLogEntry &entry);
    // The same with the date, as the CSV file gives it: "2026-12-19 13:05:07.123".
    static QString dateTime(const RdmLogEntry &entry);
    static QString uid(const RdmLogEntry &entry);
    // "GET", "SET" or the kind of discovery.
    static QString command(const RdmLogEntry &entry);
    // "0x0082 Device label", or just the number for a PID without a name; empty for a
    // discovery.
    static QString parameter(const RdmLogEntry &entry);
    // What the request carried and what came back, decoded where the PID is known, in hex
    // otherwise: "02 → sensor 2: 231".
    static QString data(const RdmLogEntry &entry);
    static QString outcome(const RdmLogEntry &entry);
    static QString duration(const RdmLogEntry &entry);
    // The row as text, columns separated by tabs, for copying: time, device, sub-device,
    // command, parameter, data, outcome, duration.
    static QString row(const RdmLogEntry &entry, const QString &device);

    // `data` of parameter `pid` in words, or empty when the PID is not one the model reads.
    static QString decode(quint16 pid, const QByteArray &data);
    static QString hex(const QByteArray &data);
};

#endif // RDMLOGFORMAT_H
