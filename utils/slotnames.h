#ifndef SLOTNAMES_H
#define SLOTNAMES_H

#include <QCoreApplication>
#include <QString>

class DeviceSlot;

// Names of what a DMX slot does, from E1.20's slot types and slot label IDs, for slots whose
// device sends no description of its own. Looked up at the time of showing, so that they
// follow the language the program runs in.
class SlotNames
{
    Q_DECLARE_TR_FUNCTIONS(SlotNames)

public:
    // What the views show for a slot: the device's description of it; else, for a primary
    // slot, the name of its label ID; for a secondary slot (RdmStandard::SlotType), the name of
    // the slot it refines, refined, or its type alone when that slot has no name. Empty when
    // none of these is known.
    static QString name(const QString &description, quint16 labelId, quint8 type,
                        const QString &primaryName);
    static QString name(const DeviceSlot &slot);
    // The name of slot label ID `labelId`; empty for an ID E1.20 does not define.
    static QString labelName(quint16 labelId);
    // The name of a secondary slot of type `type` that refines a slot named `primaryName`.
    static QString secondaryName(quint8 type, const QString &primaryName);
    // The name of a secondary slot of type `type` whose primary slot has no name to build on.
    static QString typeName(quint8 type);
};

#endif // SLOTNAMES_H
