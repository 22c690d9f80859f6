#ifndef DEVICESLOT_H
#define DEVICESLOT_H

#include <QObject>
#include <QPointer>
#include <QString>

// One DMX slot of a device's current personality, as SLOT_INFO and SLOT_DESCRIPTION report
// it: its offset in the footprint, its type, its label ID (for a secondary slot: the offset
// of the slot it refines), the device's own description of it and, for a secondary slot, the
// slot it refines. The name the views show is made of these by utils (SlotNames).
class DeviceSlot : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int offset READ offset CONSTANT)
    Q_PROPERTY(int slottype READ slottype CONSTANT)
    Q_PROPERTY(int labelid READ labelid CONSTANT)
    Q_PROPERTY(QString description READ description NOTIFY descriptionChanged)
    Q_PROPERTY(DeviceSlot *primary READ primary NOTIFY primaryChanged)

public:
    DeviceSlot(int offset, int slottype, int labelid, QObject *parent);

    int offset() const { return m_offset; }
    int slottype() const { return m_slottype; }
    int labelid() const { return m_labelid; }
    QString description() const { return m_description; }
    DeviceSlot *primary() const { return m_primary; }

    bool isSecondary() const;
    // The slot a secondary slot refines; its name is part of this one's.
    void setPrimary(DeviceSlot *primary);

signals:
    void descriptionChanged(QString description);
    void primaryChanged();

public slots:
    void setDescription(QString description);

private:
    int m_offset;
    int m_slottype;
    int m_labelid;
    QString m_description;
    QPointer<DeviceSlot> m_primary;
};

#endif // DEVICESLOT_H
