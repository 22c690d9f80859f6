#ifndef SIMULATEDPERSONALITY_H
#define SIMULATEDPERSONALITY_H

#include "sim/simulatedslot.h"

#include <QByteArray>
#include <QVector>

// One DMX personality of a simulated unit: how many slots it takes, what it is called and,
// when the unit describes them, what each slot does (one entry per slot).
struct SimulatedPersonality
{
    quint16 footprint = 0;
    QByteArray description;
    QVector<SimulatedSlot> dmxSlots;
};

#endif // SIMULATEDPERSONALITY_H
