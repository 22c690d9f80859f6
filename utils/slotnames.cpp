/*
 * Works out the name shown for a DMX slot from the best source there is. The slot's own
 * description wins; without one, a primary slot is named by its label id, and a secondary slot by
 * its primary's name with its type added, or by its type alone. The overload for a DeviceSlot
 * gathers these inputs from the model and passes them to the other one, which needs no model.
 */
#include "utils/slotnames.h"

#include "model/deviceslot.h"
#include "rdm/rdmstandard.h"

QString SlotNames::labelName(quint16 labelId)
{
    switch (labelId) {
    case 0x0001: return tr("Intensity");
    case 0x0002: return tr("Intensity master");
    case 0x0101: return tr("Pan");
    case 0x0102: return tr("Tilt");
    case 0x0201: return tr("Colour wheel");
    case 0x0202: return tr("Cyan");
    case 0x0203: return tr("Yellow");
    case 0x0204: return tr("Magenta");
    case 0x0205: return tr("Red");
    case 0x0206: return tr("Green");
    case 0x0207: return tr("Blue");
    case 0x0208: return tr("Colour correction");
    case 0x0209: return tr("Colour scroll");
    // The ids are hexadecimal and jump from 0x0209 to 0x0210; 0x020A to 0x020F have no case and
    // give an empty name.
    case 0x0210: return tr("Colour semaphore");
    case 0x0211: return tr("Amber");
    case 0x0212: return tr("White");
    case 0x0213: return tr("Warm white");
    case 0x0214: return tr("Cool white");
    case 0x0215: return tr("UV");
    case 0x0216: return tr("Hue");
    case 0x0217: return tr("Saturation");
    case 0x0301: return tr("Gobo wheel");
    case 0x0302: return tr("Rotating gobo wheel");
    case 0x0303: return tr("Prism wheel");
    case 0x0304: return tr("Effects wheel");
    case 0x0401: return tr("Iris");
    case 0x0402: return tr("Edge");
    case 0x0403: return tr("Frost");
    case 0x0404: return tr("Strobe");
    case 0x0405: return tr("Zoom");
    case 0x0406: return tr("Framing shutter");
    case 0x0407: return tr("Shutter rotation");
    case 0x0408: return tr("Douser");
    case 0x0409: return tr("Barn door");
    case 0x0501: return tr("Lamp control");
    case 0x0502: return tr("Fixture control");
    case 0x0503: return tr("Fixture speed");
    case 0x0504: return tr("Macro");
    case 0x0505: return tr("Power control");
    case 0x0506: return tr("Fan control");
    case 0x0507: return tr("Heater control");
    case 0x0508: return tr("Fountain control");
    default: return QString();
    }
}

QString SlotNames::name(const QString &description, quint16 labelId, quint8 type,
                        const QString &primaryName)
{
    if (!description.isEmpty())
        return description;
    // The label id is looked up for these two types alone; for the others it plays no part in the
    // name.
    if (type == RdmStandard::Primary || type == RdmStandard::Undefined)
        return labelName(labelId);
    // A primary that is missing, or names another secondary slot, leaves the slot its type.
    return primaryName.isEmpty() ? typeName(type) : secondaryName(type, primaryName);
}

QString SlotNames::name(const DeviceSlot &slot)
{
    // The primary's name is worked out by the same rules first. A Fine slot without a description,
    // whose primary has no description and label id 0x0101, thus becomes "Pan" and then "Pan
    // fine".
    const DeviceSlot *primary = slot.isSecondary() ? slot.primary() : nullptr;
    return name(slot.description(), quint16(slot.labelid()), quint8(slot.slottype()),
                primary ? name(*primary) : QString());
}

QString SlotNames::secondaryName(quint8 type, const QString &primaryName)
{
    // The whole phrase goes through tr(), so a translation can put the primary's name where its
    // grammar needs it. A type without a case gets the primary's name unchanged.
    switch (type) {
    case RdmStandard::Fine: return tr("%1 fine").arg(primaryName);
    case RdmStandard::Timing: return tr("%1 timing").arg(primaryName);
    case RdmStandard::Speed: return tr("%1 speed").arg(primaryName);
    case RdmStandard::Control: return tr("%1 control").arg(primaryName);
    case RdmStandard::Index: return tr("%1 index").arg(primaryName);
    case RdmStandard::Rotation: return tr("%1 rotation").arg(primaryName);
    case RdmStandard::IndexRotate: return tr("%1 index and rotation").arg(primaryName);
    default: return primaryName;
    }
}

QString SlotNames::typeName(quint8 type)
{
    switch (type) {
    case RdmStandard::Fine: return tr("Fine");
    case RdmStandard::Timing: return tr("Timing");
    case RdmStandard::Speed: return tr("Speed");
    case RdmStandard::Control: return tr("Control");
    case RdmStandard::Index: return tr("Index");
    case RdmStandard::Rotation: return tr("Rotation");
    case RdmStandard::IndexRotate: return tr("Index and rotation");
    // With no primary to name either, a slot of such a type ends up with an empty name.
    default: return QString();
    }
}
