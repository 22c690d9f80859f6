#ifndef SIMULATEDSLOT_H
#define SIMULATEDSLOT_H

#include <QByteArray>

// One DMX slot as a simulated unit describes it (SLOT_INFO and SLOT_DESCRIPTION): its E1.20
// slot type, its label ID (for a secondary slot the offset of its primary slot) and its
// description. A slot without a description refuses SLOT_DESCRIPTION.
struct SimulatedSlot
{
    quint8 type = 0;
    quint16 labelId = 0xFFFF;
    QByteArray description;
};

#endif // SIMULATEDSLOT_H
