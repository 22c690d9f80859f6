/*
 * Prints benchmark rows as tab-separated lines, formats times and reads the process's memory peak
 * from /proc.
 */
#include "support/benchreport.h"

#include <QFile>

#include <cstdio>

void reportRow(const QString &what, const QString &asBefore, const QString &now,
               const QString &target)
{
    std::printf("%s\t%s\t%s\t%s\n", qPrintable(what), qPrintable(asBefore), qPrintable(now),
                qPrintable(target));
    // Standard output is fully buffered when it is a pipe, so without this a row would appear
    // late, or not at all after a crash.
    std::fflush(stdout);
}

void reportRow(const QString &what, const QString &asBefore, const QString &now,
               const QString &target, bool met)
{
    const QString verdict = met ? QStringLiteral(" (met)") : QStringLiteral(" (MISSED)");
    reportRow(what, asBefore, now, target + verdict);
}

QString milliseconds(double ms, int decimals)
{
    return QString::number(ms, 'f', decimals) + QStringLiteral(" ms");
}

double peakRssMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // "VmHWM:   20480 kB" loses its six-character label, is trimmed to "20480 kB", and its
        // first word gives 20.0. Without such a line the result is -1.
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return -1;
}
