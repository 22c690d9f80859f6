#ifndef DMXCHANNEL_H
#define DMXCHANNEL_H

#include <QBasicTimer>
#include <QObject>
#include <QVariantList>

class RdmDevice;

// One slot of the DMX universe: the level sent on it, the selection mark of the output view,
// the RDM devices whose footprint covers it, and a short highlight for the device picked in the
// device list. The channel does not own the devices, but it never lists one that is gone.
class DmxChannel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(uchar value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(bool selected READ selected WRITE setSelected NOTIFY selectedChanged)
    Q_PROPERTY(bool occupied READ occupied NOTIFY occupiedChanged)
    Q_PROPERTY(bool multiplyoccupied READ multiplyoccupied NOTIFY multiplyoccupiedChanged)
    Q_PROPERTY(QVariantList occupieddevices READ occupieddevices NOTIFY occupieddevicesChanged)
    // The first of them, or null: what a map cell shows, without a list made for each look.
    Q_PROPERTY(QObject *firstoccupant READ firstoccupant NOTIFY occupieddevicesChanged)
    Q_PROPERTY(bool highlighted READ highlighted NOTIFY highlightedChanged)

public:
    explicit DmxChannel(QObject *parent = nullptr);

    uchar value() const { return m_value; }
    bool selected() const { return m_selected; }
    bool occupied() const { return m_occupied; }
    bool multiplyoccupied() const { return m_multiplyoccupied; }
    QVariantList occupieddevices() const { return m_occupieddevices; }
    QObject *firstoccupant() const;
    bool highlighted() const { return m_highlighted; }

    bool hasDevice(const RdmDevice *device) const;

signals:
    void valueChanged(uchar value);
    void selectedChanged(bool selected);
    void occupiedChanged(bool occupied);
    void multiplyoccupiedChanged(bool occupied);
    void occupieddevicesChanged();
    void highlightedChanged(bool highlighted);

private slots:
    void setOccupied(bool occupied);
    void setMultiplyoccupied(bool occupied);

public slots:
    void setValue(uchar value);
    void setSelected(bool selected);
    void addDevice(RdmDevice *device);
    void removeDevice(RdmDevice *device);
    void clearDevices();
    void setHighlighted(bool highlighted);

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    // Also what a listed device's destruction calls: one plain connection a device and channel.
    void dropDevice(QObject *device);

    // A bare timer: a universe has 512 channels, and a QTimer each would be 512 more objects.
    QBasicTimer m_highlighttimer;
    uchar m_value = 0;
    bool m_selected = false;
    bool m_occupied = false;
    bool m_multiplyoccupied = false;
    QVariantList m_occupieddevices;
    bool m_highlighted = false;
};

#endif // DMXCHANNEL_H
