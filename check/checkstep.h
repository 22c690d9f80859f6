#ifndef CHECKSTEP_H
#define CHECKSTEP_H

#include "check/checkoutcome.h"

#include <QString>

class InterfaceCheck;

// One step of the interface check. It works only through the link's public requests, reads
// what came back from the check's recorder and the link's signals, and ends with exactly one
// InterfaceCheck::finishStep(), at once or later (a step may wait for the link's timers).
class CheckStep
{
public:
    virtual ~CheckStep();

    virtual QString name() const = 0;
    // Whether the step can only run on an open interface (all but the opening itself).
    virtual bool needsConnection() const { return true; }
    virtual void start(InterfaceCheck &check) = 0;
};

#endif // CHECKSTEP_H
