/*
 * Holds one channel's level, its marks and the list of devices on it, and signals their changes.
 * Devices enter through addDevice(), while removeDevice() and a device's destruction both end in
 * dropDevice(). The two occupied flags follow from the length of the list and are set again
 * whenever it changes. A highlight switches itself off through the timer event.
 */
#include "controller/dmxchannel.h"

#include "model/rdmdevice.h"

#include <QTimerEvent>

namespace {

// How long a highlight lasts.
const int highlightMs = 1000;

// The device pointer an entry holds, read without touching the device, which may be in the
// middle of its destruction.
const QObject *heldDevice(const QVariant &entry)
{
    // The variant's data is the stored pointer itself, so this copies the pointer without
    // following it. An entry of another type gives null.
    return entry.userType() == qMetaTypeId<RdmDevice *>()
               ? *static_cast<RdmDevice *const *>(entry.constData())
               : nullptr;
}

} // namespace

DmxChannel::DmxChannel(QObject *parent)
    : QObject(parent)
{
}

bool DmxChannel::hasDevice(const RdmDevice *device) const
{
    for (const QVariant &entry : m_occupieddevices) {
        if (heldDevice(entry) == device)
            return true;
    }
    return false;
}

QObject *DmxChannel::firstoccupant() const
{
    return m_occupieddevices.isEmpty() ? nullptr
                                       : const_cast<QObject *>(heldDevice(m_occupieddevices.first()));
}

void DmxChannel::setOccupied(bool occupied)
{
    if (m_occupied == occupied)
        return;
    m_occupied = occupied;
    emit occupiedChanged(occupied);
}

void DmxChannel::setMultiplyoccupied(bool occupied)
{
    if (m_multiplyoccupied == occupied)
        return;
    m_multiplyoccupied = occupied;
    emit multiplyoccupiedChanged(occupied);
}

void DmxChannel::setValue(uchar value)
{
    if (m_value == value)
        return;
    m_value = value;
    emit valueChanged(value);
}

void DmxChannel::setSelected(bool selected)
{
    if (m_selected == selected)
        return;
    m_selected = selected;
    emit selectedChanged(selected);
}

void DmxChannel::addDevice(RdmDevice *device)
{
    // A second entry for the same device would make the channel look shared and connect its
    // destruction twice.
    if (hasDevice(device))
        return;
    // A device deleted while it is listed leaves the list with its destruction.
    if (device)
        connect(device, &QObject::destroyed, this, &DmxChannel::dropDevice);
    m_occupieddevices.append(QVariant::fromValue(device));
    emit occupieddevicesChanged();
    setOccupied(true);
    if (m_occupieddevices.size() > 1)
        setMultiplyoccupied(true);
}

void DmxChannel::removeDevice(RdmDevice *device)
{
    dropDevice(device);
}

void DmxChannel::dropDevice(QObject *device)
{
    // Without this, a device removed and added again would be connected twice.
    if (device)
        disconnect(device, &QObject::destroyed, this, &DmxChannel::dropDevice);
    const int before = m_occupieddevices.size();
    // Runs from the end, so a removal does not shift the entries still to be looked at.
    for (int i = m_occupieddevices.size() - 1; i >= 0; --i) {
        if (heldDevice(m_occupieddevices.at(i)) == device)
            m_occupieddevices.removeAt(i);
    }
    const int after = m_occupieddevices.size();
    // With two devices listed, removing one leaves occupied true and turns multiplyoccupied false.
    // Both flags are set before the list's signal, so its handlers see them in step with the list.
    setOccupied(after > 0);
    setMultiplyoccupied(after > 1);
    if (after != before)
        emit occupieddevicesChanged();
}

void DmxChannel::clearDevices()
{
    for (const QVariant &entry : qAsConst(m_occupieddevices)) {
        // The devices live on after the list is cleared, so their connections have to be ended one
        // by one.
        if (QObject *device = const_cast<QObject *>(heldDevice(entry)))
            disconnect(device, &QObject::destroyed, this, &DmxChannel::dropDevice);
    }
    m_occupieddevices.clear();
    setOccupied(false);
    setMultiplyoccupied(false);
    emit occupieddevicesChanged();
}

// Highlighting again while lit sends no signal but starts the time anew: set at 0 ms and at 600
// ms, it ends at about 1600 ms. Switching it off by hand leaves the timer running, and its event
// then changes nothing.
void DmxChannel::setHighlighted(bool highlighted)
{
    if (m_highlighted != highlighted) {
        m_highlighted = highlighted;
        emit highlightedChanged(highlighted);
    }
    // A new highlight restarts the full second.
    if (m_highlighted)
        m_highlighttimer.start(highlightMs, this);
}

void DmxChannel::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_highlighttimer.timerId()) {
        QObject::timerEvent(event);
        return;
    }
    // A basic timer goes on firing until it is stopped.
    m_highlighttimer.stop();
    setHighlighted(false);
}
