#ifndef IDENTITYSTEP_H
#define IDENTITYSTEP_H

#include "check/checkstep.h"

#include <QCoreApplication>

// What the interface said about itself on opening: the serial number of its string
// descriptor, the device name and firmware text of its identity block.
class IdentityStep : public CheckStep
{
    Q_DECLARE_TR_FUNCTIONS(IdentityStep)

public:
    QString name() const override { return tr("Name, serial number and firmware"); }
    void start(InterfaceCheck &check) override;
};

#endif // IDENTITYSTEP_H
