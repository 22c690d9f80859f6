/*
 * Each setter returns early on an equal value, so the change signal goes out only for a real
 * change and after the member is stored.
 */
#include "model/devicepersonality.h"

DevicePersonality::DevicePersonality(QObject *parent)
    : QObject(parent)
{
}

void DevicePersonality::setDescription(QString description)
{
    if (m_description == description)
        return;
    m_description = description;
    emit descriptionChanged(description);
}

void DevicePersonality::setRequiredslots(int requiredslots)
{
    if (m_requiredslots == requiredslots)
        return;
    m_requiredslots = requiredslots;
    emit requiredslotsChanged(requiredslots);
}
