#ifndef SLOTNAMES_H
#define SLOTNAMES_H

#include <QCoreApplication>
#include <QString>

// Names of what a DMX slot does, from E1.20's slot types and slot label IDs, for slots whose
// device sends no description of its own. Looked up at the time of showing, so that they
// follow the language the program runs in.
class SlotNames
{
    Q_DECLARE_TR_FUNCTIONS(SlotNames)

public:
    // E1.20 slot types: a primary slot, or one that refines the primary slot it names.
    enum SlotType : quint8 {
        Primary = 0x00,
        Fine = 0x01,
        Timing = 0x02,
        Speed = 0x03,
        Control = 0x04,
        Index = 0x05,
        Rotation = 0x06,
        IndexRotate = 0x07,
        Undefined = 0xFF,
    };

    // The name of slot label ID `labelId`; empty for an ID E1.20 does not define.
    static QString labelName(quint16 labelId);
    // The name of a secondary slot of type `type` that refines a slot named `primaryName`.
    static QString secondaryName(quint8 type, const QString &primaryName);
    // The name of a secondary slot of type `type` whose primary slot has no name to build on.
    static QString typeName(quint8 type);
};

#endif // SLOTNAMES_H
