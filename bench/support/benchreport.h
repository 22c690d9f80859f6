#ifndef BENCHREPORT_H
#define BENCHREPORT_H

#include <QString>

// One row of the benchmark table, tab-separated on standard output: what was measured, the
// figure as the program once worked ("-" where there is no comparison), the figure now, and the
// target ("-" where there is none). scripts/bench lines the rows up.
void reportRow(const QString &what, const QString &asBefore, const QString &now,
               const QString &target = QStringLiteral("-"));
// The same for a row with a target, which says whether the figure now meets it.
void reportRow(const QString &what, const QString &asBefore, const QString &now,
               const QString &target, bool met);
QString milliseconds(double ms, int decimals = 1);
// The process's peak resident set so far, in MB.
double peakRssMb();

#endif // BENCHREPORT_H
