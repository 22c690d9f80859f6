#ifndef INTERFACECHECKCOMMAND_H
#define INTERFACECHECKCOMMAND_H

#include <QCoreApplication>
#include <QString>

class Zt460;

// `zt460 --check-interface`: runs the interface check on the link without a window, prints
// each step as it ends and then the report on standard output, and saves the report.
class InterfaceCheckCommand
{
    Q_DECLARE_TR_FUNCTIONS(InterfaceCheckCommand)

public:
    // Runs the application's event loop until the check is over: 0 when it passed, 1 when a
    // step failed, 3 when the report could not be saved. The link must live in this thread.
    static int run(Zt460 *link, bool driveLine, const QString &interfaceDescription,
                   const QString &reportPath);
};

#endif // INTERFACECHECKCOMMAND_H
