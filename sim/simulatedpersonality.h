#ifndef SIMULATEDPERSONALITY_H
#define SIMULATEDPERSONALITY_H

#include <QByteArray>

// One DMX personality of a simulated unit: how many slots it takes and what it is called.
struct SimulatedPersonality
{
    quint16 footprint = 0;
    QByteArray description;
};

#endif // SIMULATEDPERSONALITY_H
