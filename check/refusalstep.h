#ifndef REFUSALSTEP_H
#define REFUSALSTEP_H

#include "check/checkrecorder.h"
#include "check/checkstep.h"

#include <QCoreApplication>

// A GET that every responder must refuse, for a PID none supports: every poll header until
// the time-out goes into the report, to show how the interface reports a refusal and whether
// that status stays while the link keeps polling.
class RefusalStep : public CheckStep
{
    Q_DECLARE_TR_FUNCTIONS(RefusalStep)

public:
    // Unassigned by E1.20 and outside the manufacturer range.
    static const quint16 unsupportedPid = 0x0FFF;

    QString name() const override { return tr("A request every responder refuses"); }
    void start(InterfaceCheck &check) override;

private:
    static QString refusalPattern(const CheckRecorder::Exchange &exchange);
};

#endif // REFUSALSTEP_H
