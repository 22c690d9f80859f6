#ifndef DISCOVERYSTEP_H
#define DISCOVERYSTEP_H

#include "check/checkstep.h"

#include <QCoreApplication>

// An add discovery and its outcome, read by polling READ_RESPONSE: every header the polls
// returned goes into the report. The link then reads each responder found, as it always does.
class DiscoveryStep : public CheckStep
{
    Q_DECLARE_TR_FUNCTIONS(DiscoveryStep)

public:
    QString name() const override { return tr("Response polling (add discovery)"); }
    void start(InterfaceCheck &check) override;
};

#endif // DISCOVERYSTEP_H
