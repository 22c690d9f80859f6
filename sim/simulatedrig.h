#ifndef SIMULATEDRIG_H
#define SIMULATEDRIG_H

#include "sim/simulatedresponder.h"

#include <QByteArray>
#include <QString>
#include <QVector>

// What a rig file describes: the simulated interface's own identity and the responders on its
// line.
struct SimulatedRig
{
    // Decimal digits, leading zeros kept: USB string descriptor 3.
    QString serial = QStringLiteral("00046001");
    // At most 16 and 36 characters: the fields of the identity block.
    QByteArray deviceName = "ZT460";
    QByteArray firmware = "ZT460 simulated firmware 1.3";
    QVector<SimulatedResponder> responders;
};

#endif // SIMULATEDRIG_H
