#include "model/deviceslot.h"

#include "utils/slotnames.h"

DeviceSlot::DeviceSlot(int offset, int slottype, int labelid, QObject *parent)
    : QObject(parent)
    , m_offset(offset)
    , m_slottype(slottype)
    , m_labelid(labelid)
{
}

QString DeviceSlot::name() const
{
    if (!m_description.isEmpty())
        return m_description;
    if (!isSecondary())
        return SlotNames::labelName(quint16(m_labelid));
    // A primary that is missing, or names another secondary slot, leaves the slot its type.
    const QString primary = m_primary ? m_primary->name() : QString();
    return primary.isEmpty() ? SlotNames::typeName(quint8(m_slottype))
                             : SlotNames::secondaryName(quint8(m_slottype), primary);
}

bool DeviceSlot::isSecondary() const
{
    return m_slottype != SlotNames::Primary && m_slottype != SlotNames::Undefined;
}

void DeviceSlot::setPrimary(DeviceSlot *primary)
{
    // A slot that names itself, or another secondary slot, as its primary would lead the name
    // round in a circle.
    if (primary == this || (primary && primary->isSecondary()))
        return;
    m_primary = primary;
    if (primary)
        connect(primary, &DeviceSlot::nameChanged, this, &DeviceSlot::nameChanged);
    emit nameChanged();
}

void DeviceSlot::setDescription(QString description)
{
    if (m_description == description)
        return;
    m_description = description;
    emit descriptionChanged(description);
    emit nameChanged();
}
