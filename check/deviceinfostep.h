#ifndef DEVICEINFOSTEP_H
#define DEVICEINFOSTEP_H

#include "check/checkstep.h"

#include <QCoreApplication>

// Reads each responder found (and each the caller knew of) as the device list does, and
// checks that its DEVICE_INFO comes back whole.
class DeviceInfoStep : public CheckStep
{
    Q_DECLARE_TR_FUNCTIONS(DeviceInfoStep)

public:
    QString name() const override { return tr("DEVICE_INFO of each responder"); }
    void start(InterfaceCheck &check) override;
};

#endif // DEVICEINFOSTEP_H
