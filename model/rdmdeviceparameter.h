/*
 * Models one RDM parameter for the views as Qt properties: what it is, how its bytes are to be
 * read, and its present value. The metadata comes first, either through applyDescription from the
 * responder's own record or through setupStandardParameter from presets; RDM parameter data
 * carries no type of its own, so setValue depends on it. Decoded entries then sit in one list,
 * which views read through value and edit by index through changeValue. An edit leaves as a signal
 * carrying the encoded bytes.
 */
#ifndef RDMDEVICEPARAMETER_H
#define RDMDEVICEPARAMETER_H

#include "rdm/rdmstandard.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>

// One parameter (PID) of a device that has no dedicated place elsewhere in the model: its
// description, data type, range and unit, and its current value as a list of entries. A user
// edit is encoded here and leaves through setParameterValue and the unit that owns the
// parameter (RdmDevice::parameterEdited).
class RdmDeviceParameter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(ushort pid READ pid NOTIFY pidChanged)
    Q_PROPERTY(uchar pdlsize READ pdlsize NOTIFY pdlsizeChanged)
    Q_PROPERTY(RdmStandard::ParameterDataType datatype READ datatype NOTIFY datatypeChanged)
    Q_PROPERTY(bool isLampState READ isLampState NOTIFY isLampStateChanged)
    Q_PROPERTY(bool isStatistic READ isStatistic NOTIFY isStatisticChanged)
    Q_PROPERTY(bool isParameterToHide READ isParameterToHide NOTIFY isParameterToHideChanged)
    Q_PROPERTY(bool isButton READ isButton NOTIFY isButtonChanged)
    Q_PROPERTY(bool isResetDevice READ isResetDevice NOTIFY isResetDeviceChanged)
    Q_PROPERTY(ParameterCommandClass commandclass READ commandclass NOTIFY commandclassChanged)
    Q_PROPERTY(uchar type READ type NOTIFY typeChanged)
    Q_PROPERTY(ParameterUnit unit READ unit NOTIFY unitChanged)
    Q_PROPERTY(ParameterUnitPrefix prefix READ prefix NOTIFY prefixChanged)
    Q_PROPERTY(uint minvalidvalue READ minvalidvalue NOTIFY minvalidvalueChanged)
    Q_PROPERTY(uint maxvalidvalue READ maxvalidvalue NOTIFY maxvalidvalueChanged)
    Q_PROPERTY(uint defaultvalue READ defaultvalue NOTIFY defaultvalueChanged)
    Q_PROPERTY(QString description READ description NOTIFY descriptionChanged)
    Q_PROPERTY(QVariantList value READ value NOTIFY valueChanged)

public:
    using ParameterDataType = RdmStandard::ParameterDataType;

    // Numbered from 0, while E1.20 numbers the same choices from 1 in a parameter description (GET
    // 1, SET 2, both 3), so a raw byte is not a value of this enum.
    enum ParameterCommandClass : int {
        ParamGet = 0,
        ParamSet = 1,
        ParamGetSet = 2,
    };
    Q_ENUM(ParameterCommandClass)

    enum ParameterUnit : int {
        // The numbers are E1.20's unit codes and match RdmPacket::SensorUnit. A code without a
        // name here still fits, since the enum is stored as int, but it has no key to look up.
        UnitNone = 0,
        Centigrade = 1,
        VoltsDC = 2,
        VoltsACPeak = 3,
        VoltsACRMS = 4,
        AmpereDC = 5,
        AmpereACPeak = 6,
        AmpereACRMS = 7,
        Herz = 8,
        Ohm = 9,
        Watt = 10,
        Kilogram = 11,
        Meters = 12,
        MetersSquared = 13,
        MetersCubed = 14,
        KilogramsPerMeterCubed = 15,
        MetersPerSecond = 16,
        MetersPerSecondSquared = 17,
        Newton = 18,
        Joule = 19,
        Pascal = 20,
        Second = 21,
        Degree = 22,
        Steradian = 23,
        Candela = 24,
        Lumen = 25,
        Lux = 26,
        Ire = 27,
        Byte = 28,
    };
    Q_ENUM(ParameterUnit)

    enum ParameterUnitPrefix : int {
        // A code, not an exponent: Micro is 4 although it means 10 to the power of minus 6. E1.20
        // starts the multiples at 0x11, which leaves the gap between Yocto (0x0A = 10) and Deca
        // (0x11 = 17).
        PrefixNone = 0,
        Deci = 1,
        Centi = 2,
        Milli = 3,
        Micro = 4,
        Nano = 5,
        Pico = 6,
        Fempto = 7,
        Atto = 8,
        Zepto = 9,
        Yocto = 10,
        Deca = 17,
        Hecto = 18,
        Kilo = 19,
        Mega = 20,
        Giga = 21,
        Terra = 22,
        Peta = 23,
        Exa = 24,
        Zetta = 25,
        Yotta = 26,
    };
    Q_ENUM(ParameterUnitPrefix)

    RdmDeviceParameter(ushort pid, QObject *parent);

    ushort pid() const { return m_pid; }
    uchar pdlsize() const { return m_pdlsize; }
    ParameterDataType datatype() const { return m_datatype; }
    ParameterCommandClass commandclass() const { return m_commandclass; }
    uchar type() const { return m_type; }
    ParameterUnit unit() const { return m_unit; }
    ParameterUnitPrefix prefix() const { return m_prefix; }
    // Unsigned, so a negative bound of a signed data type reads as a large number: -1 comes back
    // as 4294967295. A reader has to consider datatype before comparing.
    uint minvalidvalue() const { return m_minvalidvalue; }
    uint maxvalidvalue() const { return m_maxvalidvalue; }
    uint defaultvalue() const { return m_defaultvalue; }
    QString description() const { return m_description; }
    // Returns a copy that shares its data until written to. Changing the copy leaves the parameter
    // untouched; edits go through changeValue.
    QVariantList value() const { return m_value; }
    bool isStatistic() const { return m_isStatistic; }
    bool isParameterToHide() const { return m_isParameterToHide; }
    bool isButton() const { return m_isButton; }
    bool isResetDevice() const { return m_isResetDevice; }
    bool isLampState() const { return m_isLampState; }

    // Applies a PARAMETER_DESCRIPTION record (starting with its PID) field by field.
    void applyDescription(const QByteArray &record);

signals:
    // Encoded parameter data for a SET of `pid`.
    void setParameterValue(ushort pid, QByteArray data);

    void pidChanged(ushort pid);
    void pdlsizeChanged(uchar size);
    void datatypeChanged(ParameterDataType datatype);
    // The flag signals carry no value, so a receiver calls the matching getter.
    void isLampStateChanged();
    void isStatisticChanged();
    void isParameterToHideChanged();
    void isButtonChanged();
    void isResetDeviceChanged();
    void commandclassChanged(ParameterCommandClass cmdclass);
    void typeChanged(uchar type);
    void unitChanged(ParameterUnit unit);
    void prefixChanged(ParameterUnitPrefix prefix);
    void minvalidvalueChanged(uint minvalid);
    void maxvalidvalueChanged(uint maxvalid);
    void defaultvalueChanged(uint defaultvalue);
    void descriptionChanged(QString description);
    void valueChanged();

public slots:
    void setPid(ushort pid);
    // Stored without notification, like setCommandclass.
    void setPdlsize(uchar pdlsize);
    void setDatatype(ParameterDataType datatype);
    void setIsButton(bool isButton);
    void setIsResetDevice(bool isResetDevice);
    void setIsLampState(bool isLampState);
    void setIsStatistic(bool isStatistic);
    void setIsParameterToHide(bool isParameterToHide);
    void setCommandclass(ParameterCommandClass commandclass);
    void setType(uchar type);
    void setUnit(ParameterUnit unit);
    void setPrefix(ParameterUnitPrefix prefix);
    void setMinvalidvalue(uint minvalidvalue);
    void setMaxvalidvalue(uint maxvalidvalue);
    void setDefaultvalue(uint defaultvalue);
    void setDescription(QString description);
    // Decodes raw parameter data of a GET response into `value`.
    void setValue(QByteArray value);
    // Replaces entry `index` and emits the encoded parameter data.
    void changeValue(int index, QVariant value);

private:
    // Not const, unlike encodeNumbers, so a caller must allow for the object changing while text
    // is encoded.
    QByteArray encodeText(int index);
    // Takes no entry index: a SET carries the parameter's complete data, so the numbers next to an
    // edited one go out too. Width and sign are passed in because a QVariant entry does not fix
    // its size on the wire.
    QByteArray encodeNumbers(int width, bool isSigned) const;

    // The one plain member without an initializer here, so the constructor has to set it.
    ushort m_pid;
    // One byte is enough, as RDM parameter data never exceeds 231 bytes.
    uchar m_pdlsize = 0;
    ParameterDataType m_datatype = RdmStandard::NotDefined;
    ParameterCommandClass m_commandclass = ParamGet;
    uchar m_type = 0;
    ParameterUnit m_unit = UnitNone;
    ParameterUnitPrefix m_prefix = PrefixNone;
    // Until they are set, minimum and maximum are both 0, which looks the same as a real range of
    // 0 to 0.
    uint m_minvalidvalue = 0;
    uint m_maxvalidvalue = 0;
    uint m_defaultvalue = 0;
    QString m_description;
    QVariantList m_value;
    bool m_isStatistic = false;
    bool m_isParameterToHide = false;
    bool m_isButton = false;
    bool m_isResetDevice = false;
    bool m_isLampState = false;
};

// Gives a standard PID its translated name and the built-in preset of its data type, size,
// command class, range and display flags.
void setupStandardParameter(RdmDeviceParameter *parameter);

#endif // RDMDEVICEPARAMETER_H
