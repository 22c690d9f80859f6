#ifndef RDMROOTDEVICE_H
#define RDMROOTDEVICE_H

#include "rdm/rdmdeviceinfo.h"
#include "rdm/rdmpacket.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QVariantList>

class RdmDevice;

// One responder (one UID): its label and model, and its units (entry 0 = the responder's root,
// entry n = sub-device n). Routes what the link read to the units and turns the units' edits
// into RDM SET commands for the link.
class RdmRootDevice : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool identify READ identify NOTIFY identifyChanged)
    Q_PROPERTY(bool fullinfoavailable READ fullinfoavailable NOTIFY fullinfoavailableChanged)
    // False once a read of the root's DEVICE_INFO got no valid answer (a phantom UID, a
    // responder gone), true again with the next one that does.
    Q_PROPERTY(bool answered READ answered NOTIFY answeredChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString devicemodel READ devicemodel WRITE setDevicemodel NOTIFY devicemodelChanged)
    Q_PROPERTY(QString uid READ uid NOTIFY uidChanged)
    Q_PROPERTY(QVariantList subdevices READ subdevices NOTIFY subdevicesChanged)

public:
    explicit RdmRootDevice(QObject *parent = nullptr);

    bool identify() const { return m_identify; }
    bool fullinfoavailable() const { return m_fullinfoavailable; }
    bool answered() const { return m_answered; }
    QString uid() const { return m_uid; }
    QString name() const { return m_name; }
    QString devicemodel() const { return m_devicemodel; }
    QVariantList subdevices() const { return m_subdevices; }

    // DEVICE_INFO of unit `subdevice`; the root's first record builds the list of units.
    void updateDeviceInfo(int subdevice, RdmDeviceInfo info);
    // Parameter data of a successful GET for unit `subdevice`.
    void updateDeviceParameter(int subdevice, RdmPacket::ParameterId parameter, QByteArray data);

    // A unit's requests and edits, handed over by the unit itself; null stands for the root.
    void updateDeviceSensors(RdmDevice *unit);
    void updateDeviceSensor(RdmDevice *unit, int sensorNumber);
    void changeDevicelabel(RdmDevice *unit, const QString &label);
    void changeDmxstart(RdmDevice *unit, ushort dmxstart);
    void changePersonality(RdmDevice *unit, int personality);
    void changeParameter(RdmDevice *unit, ushort paramid, const QByteArray &data);

signals:
    void identifyChanged(bool identify);
    void fullinfoavailableChanged(bool fullinfo);
    void answeredChanged(bool answered);
    void nameChanged(QString name);
    void devicemodelChanged(QString devicemodel);
    void uidChanged(QString uid);
    void subdevicesChanged();

    void getSensorValue(QByteArray uid, int subdevice, int sensor);
    void downloadInfo(QString uid);
    void changeOccupiedChannel(QString uid, int subdevindex, int channel, int footprint);
    void changeSubdevicePersonality(int subdevice, int personality);

public slots:
    void setFullinfoavailable(bool fullinfo);
    void setAnswered(bool answered);
    void setName(QString name);
    void setDevicemodel(QString devicemodel);
    void setUid(QString uid);
    void identifyDevice(bool identify);
    // Forgets the units and asks the controller to read the responder again.
    void updateFullInfo();

private slots:
    // The same for a unit that sends a signal, or the root when none does.
    void updateDeviceSensors();
    void updateDeviceSensor(int sensorNumber);
    void changeDevicelabel(QString label);
    void changeDmxstart(ushort dmxstart);
    void changePersonality(int personality);
    void changeParameter(ushort paramid, QByteArray data);

private:
    quint16 subdeviceIndex(RdmDevice *device) const;
    // The sending unit, or null when the sender is not an RdmDevice.
    RdmDevice *senderDevice() const;
    // A unit that has left the list (replaced by updateFullInfo) speaks for no sub-device.
    bool isStale(RdmDevice *device) const;
    int positionOf(const QObject *device) const;
    void sendSet(RdmPacket::ParameterId pid, quint16 subdevice, const QByteArray &data) const;
    RdmDevice *deviceAt(int subdevice) const;

    bool m_identify = false;
    bool m_fullinfoavailable = false;
    bool m_answered = true;
    QString m_uid;
    QString m_name;
    QString m_rootlabel;
    QString m_devicemodel;
    QVariantList m_subdevices;
};

#endif // RDMROOTDEVICE_H
