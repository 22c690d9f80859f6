#ifndef SIMULATEDSTATUSMESSAGE_H
#define SIMULATEDSTATUSMESSAGE_H

#include <QtGlobal>

// One standing E1.20 status message of a simulated responder: the sub-device it concerns,
// its status type (advisory 2, warning 3, error 4), its message ID and two data values.
struct SimulatedStatusMessage
{
    quint16 subDevice = 0;
    quint8 type = 0x03;
    quint16 messageId = 0;
    qint16 value1 = 0;
    qint16 value2 = 0;
};

#endif // SIMULATEDSTATUSMESSAGE_H
