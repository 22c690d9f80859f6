#ifndef TIMINGSTEP_H
#define TIMINGSTEP_H

#include "check/checkstep.h"

#include <QCoreApplication>

// Sets the line timing to the lower and upper limits the DMX OUT page allows, then to the
// defaults (which it leaves on the line), and checks that the interface takes each.
class TimingStep : public CheckStep
{
    Q_DECLARE_TR_FUNCTIONS(TimingStep)

public:
    QString name() const override { return tr("Line timing"); }
    void start(InterfaceCheck &check) override;
};

#endif // TIMINGSTEP_H
