#ifndef DMXPATTERNSTEP_H
#define DMXPATTERNSTEP_H

#include "check/checkstep.h"

#include <QCoreApplication>

// Only with the agreement that the line may be driven: starts the output, sends a test
// pattern (slot n at level n modulo 256), then all levels 0 and stops the output, the last two
// whatever became of the first.
class DmxPatternStep : public CheckStep
{
    Q_DECLARE_TR_FUNCTIONS(DmxPatternStep)

public:
    QString name() const override { return tr("DMX test pattern"); }
    void start(InterfaceCheck &check) override;
};

#endif // DMXPATTERNSTEP_H
