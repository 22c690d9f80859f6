/*
 * Drives an InterfaceCheck from the command line: its signals are turned into printed lines, and
 * its last one into the process's exit code. The check, its connections and the event loop all
 * live inside one call, which returns when the finished handler ends the loop.
 */
#include "app/interfacecheckcommand.h"

#include "check/checkreport.h"
#include "check/interfacecheck.h"

#include <cstdio>

namespace {
// Flushed after each line, so progress shows at once even when standard output is a pipe or a
// file.
void print(const QString &text)
{
    std::fputs(qPrintable(text + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}
} // namespace

int InterfaceCheckCommand::run(Zt460 *link, bool driveLine, const QString &interfaceDescription,
                               const QString &reportPath)
{
    InterfaceCheck check(link);
    check.setDriveLine(driveLine);
    check.setInterfaceDescription(interfaceDescription);
    const int steps = check.stepCount();
    // The index counts from zero: index 0 of 5 steps prints as [1/5].
    QObject::connect(&check, &InterfaceCheck::stepStarted, [steps](int index, const QString &name) {
        print(tr("[%1/%2] %3 …").arg(index + 1).arg(steps).arg(name));
    });
    QObject::connect(&check, &InterfaceCheck::stepFinished,
                     [](int, const QString &, int state, const QString &, const QString &got) {
                         print(QStringLiteral("      %1: %2").arg(CheckReport::stateName(state), got));
                     });
    // The report is printed before it is saved, so a failed save does not lose it. Code 3 then
    // replaces the check's own result, passed or not.
    QObject::connect(&check, &InterfaceCheck::finished,
                     [&reportPath](bool passed, const QString &report) {
                         print(QString());
                         std::fputs(qPrintable(report), stdout);
                         QString error;
                         if (!CheckReport::save(reportPath, report, &error)) {
                             print(tr("The report could not be saved to %1: %2")
                                       .arg(reportPath, error));
                             QCoreApplication::exit(3);
                             return;
                         }
                         print(tr("Report saved to %1").arg(reportPath));
                         QCoreApplication::exit(passed ? 0 : 1);
                     });
    // Queued so that the check starts inside the event loop; exit() called before exec() would
    // have no effect, and the loop would then never end.
    QMetaObject::invokeMethod(&check, &InterfaceCheck::run, Qt::QueuedConnection);
    return QCoreApplication::exec();
}
