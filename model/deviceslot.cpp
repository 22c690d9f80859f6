#include "model/deviceslot.h"

#include "rdm/rdmstandard.h"

DeviceSlot::DeviceSlot(int offset, int slottype, int labelid, QObject *parent)
    : QObject(parent)
    , m_offset(offset)
    , m_slottype(slottype)
    , m_labelid(labelid)
{
}

bool DeviceSlot::isSecondary() const
{
    return m_slottype != RdmStandard::Primary && m_slottype != RdmStandard::Undefined;
}

void DeviceSlot::setPrimary(DeviceSlot *primary)
{
    // A slot that names itself, or another secondary slot, as its primary would lead the name
    // round in a circle.
    if (primary == this || (primary && primary->isSecondary()))
        return;
    m_primary = primary;
    emit primaryChanged();
}

void DeviceSlot::setDescription(QString description)
{
    if (m_description == description)
        return;
    m_description = description;
    emit descriptionChanged(description);
}
