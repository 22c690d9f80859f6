#ifndef RDMDEVICE_H
#define RDMDEVICE_H

#include "rdm/rdmdeviceinfo.h"
#include "rdm/rdmpacket.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>

class DevicePersonality;
class DeviceSensor;
class RdmRootDevice;
class DeviceSlot;
class RdmDeviceParameter;

// One addressable unit of a responder (its root or one sub-device): what the responder reported
// about it, decoded from DEVICE_INFO and the parameter data, plus the view state the user
// interface keeps on it. User edits leave as signals, and the unit hands each to the root device
// that owns it, which turns it into a SET.
class RdmDevice : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString devicemodel READ devicemodel NOTIFY devicemodelChanged)
    Q_PROPERTY(QString manufacturer READ manufacturer NOTIFY manufacturerChanged)
    Q_PROPERTY(QString rdmversion READ rdmversion NOTIFY rdmversionChanged)
    Q_PROPERTY(RdmPacket::ProductCategory productcategory READ productcategory NOTIFY productcategoryChanged)
    Q_PROPERTY(int currentpersonality READ currentpersonality WRITE setCurrentpersonality NOTIFY currentpersonalityChanged)
    Q_PROPERTY(QVariantList personalities READ personalities NOTIFY personalitiesChanged)
    Q_PROPERTY(QString devicelabel READ devicelabel WRITE setDevicelabel NOTIFY devicelabelChanged)
    Q_PROPERTY(QString rootdevicelabel READ rootdevicelabel WRITE setRootdevicelabel NOTIFY rootdevicelabelChanged)
    Q_PROPERTY(QString softwareversion READ softwareversion NOTIFY softwareversionChanged)
    Q_PROPERTY(ushort dmxstart READ dmxstart WRITE setDmxstart NOTIFY dmxstartChanged)
    Q_PROPERTY(ushort dmxfootprint READ dmxfootprint NOTIFY dmxfootprintChanged)
    Q_PROPERTY(QVariantList parameters READ parameters NOTIFY parametersChanged)
    Q_PROPERTY(QVariantList sensors READ sensors NOTIFY sensorsChanged)
    Q_PROPERTY(bool nosubdevices READ nosubdevices WRITE setNosubdevices NOTIFY nosubdevicesChanged)
    Q_PROPERTY(bool subdeviceslinked READ subdeviceslinked WRITE setSubdeviceslinked NOTIFY subdeviceslinkedChanged)
    Q_PROPERTY(bool refreshsensors READ refreshsensors WRITE setRefreshsensors NOTIFY refreshsensorsChanged)
    Q_PROPERTY(int refreshsensor READ refreshsensor WRITE setRefreshsensor NOTIFY refreshsensorChanged)
    Q_PROPERTY(bool modifypropertyvalue READ modifypropertyvalue WRITE setModifypropertyvalue NOTIFY modifypropertyvalueChanged)
    Q_PROPERTY(int rootindex READ rootindex WRITE setRootindex NOTIFY rootindexChanged)
    Q_PROPERTY(bool hidechannel READ hidechannel WRITE setHidechannel NOTIFY hidechannelChanged)
    Q_PROPERTY(bool parametersloaded READ parametersloaded WRITE setParametersloaded NOTIFY parametersloadedChanged)
    Q_PROPERTY(bool sensorsloaded READ sensorsloaded WRITE setSensorsloaded NOTIFY sensorsloadedChanged)
    // What each slot of the current personality does, by offset; empty unless the device
    // describes its slots.
    Q_PROPERTY(QVariantList dmxslots READ dmxslots NOTIFY dmxslotsChanged)
    // What the responder last reported of its state (on its root unit only).
    Q_PROPERTY(QVariantList statusmessages READ statusmessages NOTIFY statusmessagesChanged)
    Q_PROPERTY(bool statusalert READ statusalert NOTIFY statusmessagesChanged)

public:
    explicit RdmDevice(QObject *parent = nullptr);

    QString devicemodel() const { return m_devicemodel; }
    QString manufacturer() const { return m_manufacturer; }
    QString rdmversion() const { return m_rdmversion; }
    RdmPacket::ProductCategory productcategory() const { return m_productcategory; }
    int currentpersonality() const { return m_currentpersonality; }
    QVariantList personalities() const { return m_personalities; }
    QString devicelabel() const { return m_devicelabel; }
    QString rootdevicelabel() const { return m_rootdevicelabel; }
    QString softwareversion() const { return m_softwareversion; }
    ushort dmxstart() const { return m_dmxstart; }
    ushort dmxfootprint() const { return m_dmxfootprint; }
    QVariantList parameters() const { return m_parameters; }
    QVariantList sensors() const { return m_sensors; }
    bool nosubdevices() const { return m_nosubdevices; }
    bool subdeviceslinked() const { return m_subdeviceslinked; }
    bool refreshsensors() const { return m_refreshsensors; }
    int refreshsensor() const { return m_refreshsensor; }
    bool modifypropertyvalue() const { return m_modifypropertyvalue; }
    int rootindex() const { return m_rootindex; }
    bool hidechannel() const { return m_hidechannel; }
    bool parametersloaded() const { return m_parametersloaded; }
    bool sensorsloaded() const { return m_sensorsloaded; }
    QVariantList dmxslots() const { return m_dmxslots; }
    QVariantList statusmessages() const { return m_statusmessages; }
    bool statusalert() const;

    void updateDeviceInfo(RdmDeviceInfo info);
    // The last DEVICE_INFO record applied; invalid until the first one arrives.
    RdmDeviceInfo deviceInfo() const { return m_deviceinfo; }
    // Parameter data of a successful GET for this unit, dispatched on the PID.
    void updateParameter(RdmPacket::ParameterId parameter, QByteArray data);
    // Empty the lists before the responder is read again. The objects stay alive until the
    // next list is published, since the user interface shows the old list until then.
    void clearParameters();
    void clearSensors();
    // One of this unit's parameters was edited: the SET leaves as changeManufacturerParam. The
    // parameter calls it on the unit that owns it, which costs no connection per parameter.
    void parameterEdited(ushort pid, const QByteArray &data);

signals:
    // The requests. The unit hands each to its root device by a direct call as well: a
    // connection of every unit to its root costs more than the unit's own data.
    void getSensorValues(int sensorsValue);
    void changePersonality(int personality);
    void changeDmxstart(ushort dmxstart);
    void changeDevicelabel(QString label);
    void changeManufacturerParam(ushort paramid, QByteArray value);

    void devicemodelChanged(QString devicemodel);
    void manufacturerChanged(QString manufacturer);
    void rdmversionChanged(QString rdmversion);
    void productcategoryChanged(RdmPacket::ProductCategory category);
    void currentpersonalityChanged(int current);
    void personalitiesChanged();
    void devicelabelChanged(QString devicelabel);
    void rootdevicelabelChanged(QString rootdevicelabel);
    void softwareversionChanged(QString swversion);
    void dmxstartChanged(ushort dmxstart);
    void dmxfootprintChanged(ushort dmxfootprint);
    void parametersChanged();
    void sensorsChanged();
    void nosubdevicesChanged(bool nosubdevices);
    void subdeviceslinkedChanged(bool subdeviceslinked);
    void refreshsensorsChanged(bool refresh);
    void refreshsensorChanged(int sensorNumber);
    void modifypropertyvalueChanged(bool modified);
    void rootindexChanged(int rootindex);
    void hidechannelChanged(bool hidechannel);
    void parametersloadedChanged(bool parametersloaded);
    void sensorsloadedChanged(bool sensorsloaded);
    void dmxslotsChanged();
    void statusmessagesChanged();

public slots:
    // Data from the responder: store and notify on change, never cause traffic.
    void updateDeviceModel(QString devicemodel);
    void updateManufacturer(QString manufacturer);
    void updateRdmversion(QString rdmversion);
    void updateProductcategory(RdmPacket::ProductCategory category);
    void updateCurrentpersonality(int currentpersonality);
    void updateDmxstart(ushort dmxstart);
    void updateDmxfootprint(ushort dmxfootprint);
    void updateNosubdevices(bool nosubdevices);
    void updateSubdeviceslinked(bool subdeviceslinked);
    void updateRootdevicelabel(QString rootdevicelabel);
    void updateDevicelabel(QString devicelabel);
    void updateSoftwareversion(QString softwareversion);
    void updatePersonalityInfo(QByteArray info);

    // User edits.
    void setCurrentpersonality(int currentpersonality);
    void setDevicelabel(QString devicelabel);
    void setRootdevicelabel(QString rootdevicelabel);
    void setDmxstart(ushort dmxstart);
    void setNosubdevices(bool nosubdevices);
    void setSubdeviceslinked(bool subdeviceslinked);
    void setRefreshsensor(int sensorNumber);
    void setRefreshsensors(bool refresh);
    void setModifypropertyvalue(bool modified);
    void setRootindex(int rootindex);
    void setHidechannel(bool hidechannel);
    void setParametersloaded(bool parametersloaded);
    void setSensorsloaded(bool sensorsloaded);
    // Asks the root device for the value of every sensor of this unit.
    void getSensorsValues();

private slots:
    void updateSupportedParameters(QByteArray parametersInfo);
    void updateParameterDescription(QByteArray description);
    void updateManufacturerParamValue(RdmPacket::ParameterId paramid, QByteArray value);
    void updateSensorDefinition(QByteArray definition);
    void updateSensorValue(QByteArray value);
    void updateSlotInfo(QByteArray info);
    void updateSlotDescription(QByteArray description);
    void updateStatusMessages(QByteArray messages);

private:
    // The root device this unit belongs to, or null for a unit on its own.
    RdmRootDevice *root() const;
    DeviceSensor *sensorOf(const QByteArray &record) const;
    static void deleteLaterAll(QList<QObject *> &objects);
    // Puts `list` in place of `current` and announces it; the objects replaced go once the
    // views have let go of them. Nothing happens when both are empty.
    void replaceObjects(QVariantList &current, const QVariantList &list,
                        void (RdmDevice::*changed)());

    RdmDeviceInfo m_deviceinfo;
    QString m_manufacturer;
    QString m_devicemodel;
    QString m_rdmversion;
    RdmPacket::ProductCategory m_productcategory = RdmPacket::NotDeclared;
    int m_currentpersonality = 0;
    QVariantList m_personalities;
    QString m_rootdevicelabel;
    QString m_devicelabel;
    QString m_softwareversion;
    ushort m_dmxstart = 0xFFFF;
    ushort m_dmxfootprint = 0;
    QVariantList m_parameters;
    QVariantList m_sensors;
    QVariantList m_dmxslots;
    QVariantList m_statusmessages;
    bool m_refreshsensors = false;
    int m_refreshsensor = 0;
    bool m_modifypropertyvalue = false;
    int m_rootindex = -1;
    bool m_hidechannel = false;
    bool m_nosubdevices = false;
    bool m_subdeviceslinked = false;
    bool m_parametersloaded = false;
    bool m_sensorsloaded = false;

    // Taken out of the lists by clearParameters()/clearSensors(), deleted once a new list
    // has been published.
    QList<QObject *> m_retiredParameters;
    QList<QObject *> m_retiredSensors;
};

#endif // RDMDEVICE_H
