/*
 * Turns raw sensor records into typed properties. A definition or value record is cut into fields
 * at fixed offsets, and each field goes through its setter, so that views hear only of the fields
 * that changed; the two support flags are the exception and are reported every time. Fields
 * missing from a short record read as 0 or as an empty text.
 */
#include "model/devicesensor.h"

#include "model/parameterdata.h"

namespace {

// The reader returns an unsigned number, so the 16 bits are narrowed to get the sign back: the
// bytes FF F6 give 65526 and then -10.
short signedWord(const QByteArray &record, int offset)
{
    return short(quint16(ParameterData::number(record, offset, 2)));
}

} // namespace

DeviceSensor::DeviceSensor(QObject *parent)
    : QObject(parent)
{
}

void DeviceSensor::applyDefinition(const QByteArray &record)
{
    using ParameterData::number;
    // Byte 0, the sensor number, is skipped here because the caller has already used it to find
    // this object. The casts do no range check, so an unknown code is kept as it is.
    setType(SensorType(number(record, 1, 1)));
    setUnit(RdmDeviceParameter::ParameterUnit(number(record, 2, 1)));
    setUnitprefix(RdmDeviceParameter::ParameterUnitPrefix(number(record, 3, 1)));
    setRangeminimum(signedWord(record, 4));
    setRangemaximum(signedWord(record, 6));
    setNormalminimum(signedWord(record, 8));
    setNormalmaximum(signedWord(record, 10));
    setRecordedsupport(uchar(number(record, 12, 1)));
    // The text has no length field: it runs from byte 13 to the first zero byte or to the end of
    // the record.
    setDescription(ParameterData::text(record, 13));
}

void DeviceSensor::applyValue(const QByteArray &record)
{
    // Four signed words follow the sensor number, at bytes 1, 3, 5 and 7.
    setPresent(signedWord(record, 1));
    setLowestdetected(signedWord(record, 3));
    setHighestdetected(signedWord(record, 5));
    setRecorded(signedWord(record, 7));
}

void DeviceSensor::setType(SensorType type)
{
    if (m_type == type)
        return;
    m_type = type;
    emit typeChanged(type);
}

void DeviceSensor::setUnit(RdmDeviceParameter::ParameterUnit unit)
{
    if (m_unit == unit)
        return;
    m_unit = unit;
    emit unitChanged(unit);
}

void DeviceSensor::setUnitprefix(RdmDeviceParameter::ParameterUnitPrefix unitprefix)
{
    if (m_unitprefix == unitprefix)
        return;
    m_unitprefix = unitprefix;
    emit unitprefixChanged(unitprefix);
}

void DeviceSensor::setRangeminimum(short minimum)
{
    if (m_rangeminimum == minimum)
        return;
    m_rangeminimum = minimum;
    emit rangeminimumChanged(minimum);
}

void DeviceSensor::setRangemaximum(short maximum)
{
    if (m_rangemaximum == maximum)
        return;
    m_rangemaximum = maximum;
    emit rangemaximumChanged(maximum);
}

void DeviceSensor::setNormalminimum(short minimum)
{
    if (m_normalminimum == minimum)
        return;
    m_normalminimum = minimum;
    emit normalminimumChanged(minimum);
}

void DeviceSensor::setNormalmaximum(short maximum)
{
    if (m_normalmaximum == maximum)
        return;
    m_normalmaximum = maximum;
    emit normalmaximumChanged(maximum);
}

void DeviceSensor::setRecordedsupport(uchar support)
{
    // The raw code is remembered even when it is not decoded, so the same code is not examined
    // again. Code 2 gives 2 & 1 = 0 and 2 & 2 = 2, that is, no recorded value but lowest and
    // highest. A following code 7 leaves both flags as they were.
    if (m_supportcode != support) {
        m_supportcode = support;
        // Codes with bits above the two defined ones say nothing reliable: keep the flags.
        if (support <= AllSupported) {
            m_recordedsupport = support & RecordedValue;
            m_lowesthighestsupport = support & LowestHighestValue;
        }
    }
    emit recordedsupportChanged(m_recordedsupport);
    emit lowesthighestsupportChanged(m_lowesthighestsupport);
}

void DeviceSensor::setDescription(QString description)
{
    if (m_description == description)
        return;
    m_description = description;
    emit descriptionChanged(description);
}

void DeviceSensor::setPresent(short present)
{
    if (m_present == present)
        return;
    m_present = present;
    emit presentChanged(present);
}

void DeviceSensor::setLowestdetected(short lowest)
{
    if (m_lowestdetected == lowest)
        return;
    m_lowestdetected = lowest;
    emit lowestdetectedChanged(lowest);
}

void DeviceSensor::setHighestdetected(short highest)
{
    if (m_highestdetected == highest)
        return;
    m_highestdetected = highest;
    emit highestdetectedChanged(highest);
}

void DeviceSensor::setRecorded(short recorded)
{
    if (m_recorded == recorded)
        return;
    m_recorded = recorded;
    emit recordedChanged(recorded);
}
