/*
 * Keeps a sensor's definition and readings as Qt properties that views can bind to. The two kinds
 * of record arrive raw and are taken apart by the apply methods, which store each field through
 * the public setters. A setter changes this object and emits its signal, but sends nothing to the
 * device. The support flags have no setters of their own, as both are derived from a single code
 * byte.
 */
#ifndef DEVICESENSOR_H
#define DEVICESENSOR_H

#include "model/rdmdeviceparameter.h"

#include <QByteArray>
#include <QObject>
#include <QString>

// One RDM sensor of a device: its definition (type, unit, ranges, description) and its latest
// readings.
class DeviceSensor : public QObject
{
    Q_OBJECT
    Q_PROPERTY(SensorType type READ type NOTIFY typeChanged)
    Q_PROPERTY(RdmDeviceParameter::ParameterUnit unit READ unit NOTIFY unitChanged)
    Q_PROPERTY(RdmDeviceParameter::ParameterUnitPrefix unitprefix READ unitprefix NOTIFY unitprefixChanged)
    Q_PROPERTY(short rangeminimum READ rangeminimum NOTIFY rangeminimumChanged)
    Q_PROPERTY(short rangemaximum READ rangemaximum NOTIFY rangemaximumChanged)
    Q_PROPERTY(short normalminimum READ normalminimum NOTIFY normalminimumChanged)
    Q_PROPERTY(short normalmaximum READ normalmaximum NOTIFY normalmaximumChanged)
    Q_PROPERTY(bool recordedsupport READ recordedsupport NOTIFY recordedsupportChanged)
    Q_PROPERTY(bool lowesthighestsupport READ lowesthighestsupport NOTIFY lowesthighestsupportChanged)
    Q_PROPERTY(QString description READ description NOTIFY descriptionChanged)
    Q_PROPERTY(short present READ present NOTIFY presentChanged)
    Q_PROPERTY(short lowestdetected READ lowestdetected NOTIFY lowestdetectedChanged)
    Q_PROPERTY(short highestdetected READ highestdetected NOTIFY highestdetectedChanged)
    Q_PROPERTY(short recorded READ recorded NOTIFY recordedChanged)

public:
    // The sensor-type codes of SENSOR_DEFINITION; other codes are stored unchanged.
    enum SensorType : int {
        // The numbers are the codes found in the record and must not be renumbered. The fixed
        // underlying type int allows a byte without an enumerator, such as 40, to be cast and
        // kept.
        Temperature = 0,
        Voltage = 1,
        Current = 2,
        Frequency = 3,
        Resistance = 4,
        Power = 5,
        Mass = 6,
        Length = 7,
        Area = 8,
        Volume = 9,
        Density = 10,
        Velocity = 11,
        Acceleration = 12,
        Force = 13,
        Energy = 14,
        Pressure = 15,
        Time = 16,
        Angle = 17,
        PositionX = 18,
        PositionY = 19,
        PositionZ = 20,
        AngularVelocity = 21,
        LuminousIntensity = 22,
        LuminousFlux = 23,
        Illuminance = 24,
        IlluminanceRed = 25,
        IlluminanceGreen = 26,
        IlluminanceBlue = 27,
        Contacts = 28,
        Memory = 29,
        Items = 30,
        Humidity = 31,
        Counter16Bit = 32,
        Other = 127,
    };
    // Registers the enum with the meta-object system, which makes its names available to QML and
    // to debug output.
    Q_ENUM(SensorType)

    // Bit 0: recorded value supported; bit 1: lowest and highest detected values supported.
    enum RecordedValueSupported : int {
        NothingSupported = 0,
        // These two values serve as bit masks when the code is decoded, so each must stay a single
        // bit.
        RecordedValue = 1,
        LowestHighestValue = 2,
        // Also the upper limit for codes that are decoded: a larger one leaves the flags alone.
        AllSupported = 3,
    };
    Q_ENUM(RecordedValueSupported)

    explicit DeviceSensor(QObject *parent);

    SensorType type() const { return m_type; }
    RdmDeviceParameter::ParameterUnit unit() const { return m_unit; }
    RdmDeviceParameter::ParameterUnitPrefix unitprefix() const { return m_unitprefix; }
    short rangeminimum() const { return m_rangeminimum; }
    short rangemaximum() const { return m_rangemaximum; }
    short normalminimum() const { return m_normalminimum; }
    short normalmaximum() const { return m_normalmaximum; }
    bool recordedsupport() const { return m_recordedsupport; }
    bool lowesthighestsupport() const { return m_lowesthighestsupport; }
    QString description() const { return m_description; }
    short present() const { return m_present; }
    short lowestdetected() const { return m_lowestdetected; }
    short highestdetected() const { return m_highestdetected; }
    short recorded() const { return m_recorded; }

    // Apply a SENSOR_DEFINITION or SENSOR_VALUE record, byte 0 being the sensor number.
    void applyDefinition(const QByteArray &record);
    // Touches the four readings only; the definition stays as it is.
    void applyValue(const QByteArray &record);

signals:
    // The member is stored before its signal goes out, so a receiver that reads the property back
    // gets the new value. While a record is being applied the fields change one after the other,
    // so the later ones may still be old at that moment.
    void typeChanged(SensorType type);
    void unitChanged(RdmDeviceParameter::ParameterUnit unit);
    void unitprefixChanged(RdmDeviceParameter::ParameterUnitPrefix prefix);
    void rangeminimumChanged(short rangeminimum);
    void rangemaximumChanged(short rangemaximum);
    void normalminimumChanged(short normalminimum);
    void normalmaximumChanged(short normalmaximum);
    void recordedsupportChanged(bool recordedsupport);
    void lowesthighestsupportChanged(bool lowesthighestsupport);
    void descriptionChanged(QString description);
    void presentChanged(short present);
    void lowestdetectedChanged(short lowestdetected);
    void highestdetectedChanged(short highestdetected);
    void recordedChanged(short recoreded);

public slots:
    void setType(SensorType type);
    void setUnit(RdmDeviceParameter::ParameterUnit unit);
    void setUnitprefix(RdmDeviceParameter::ParameterUnitPrefix unitprefix);
    // Limits are taken as reported, with no check that the minimum lies below the maximum.
    void setRangeminimum(short minimum);
    void setRangemaximum(short maximum);
    void setNormalminimum(short minimum);
    void setNormalmaximum(short maximum);
    // Always notifies both support flags, also when the code is unchanged.
    void setRecordedsupport(uchar support);
    void setDescription(QString description);
    void setPresent(short present);
    void setLowestdetected(short lowest);
    void setHighestdetected(short highest);
    void setRecorded(short recorded);

private:
    // Differs from the code 0, which means Temperature, so that a sensor not yet defined is not
    // shown as one.
    SensorType m_type = Other;
    RdmDeviceParameter::ParameterUnit m_unit = RdmDeviceParameter::UnitNone;
    RdmDeviceParameter::ParameterUnitPrefix m_unitprefix = RdmDeviceParameter::PrefixNone;
    short m_rangeminimum = 0;
    short m_rangemaximum = 0;
    short m_normalminimum = 0;
    short m_normalmaximum = 0;
    // The last code received. Its start value has to match the two flags below: a first code of 0
    // counts as unchanged and is not decoded, which is right because both flags start as false.
    uchar m_supportcode = 0;
    bool m_recordedsupport = false;
    bool m_lowesthighestsupport = false;
    QString m_description;
    // The readings start at 0, which cannot be told apart from a measured 0 until a value record
    // has been applied.
    short m_present = 0;
    short m_lowestdetected = 0;
    short m_highestdetected = 0;
    short m_recorded = 0;
};

#endif // DEVICESENSOR_H
