#ifndef CHECKDRIVER_H
#define CHECKDRIVER_H

#include <QString>
#include <QStringList>

class InterfaceCheck;
class VirtualLinkClock;

// Runs an interface check to its end and keeps what it reported: the steps by how they ended
// and the report.
struct CheckDriver
{
    bool finished = false;
    bool passed = false;
    QString report;
    QStringList passedSteps;
    QStringList failedSteps;
    QStringList skippedSteps;

    // Moves `clock` on while the check waits for the link's timers; without a clock, waits in
    // real time, `timeoutMs` at most.
    static CheckDriver run(InterfaceCheck &check, VirtualLinkClock *clock, int timeoutMs = 600000);
};

#endif // CHECKDRIVER_H
