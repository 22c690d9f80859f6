/*
 * Turns the raw bytes of a responder's parameter into values a view can show and edit, and turns
 * edits back into bytes for a SET. The fields that steer both directions come from a
 * PARAMETER_DESCRIPTION record through applyDescription, or, for a PID in the preset table, from
 * setupStandardParameter. setValue then decodes received data into the list m_value, and
 * changeValue replaces one entry, encodes to the parameter data length and passes the bytes on as
 * a signal and to the owning unit. The data type has to be set before setValue runs, because a
 * later change of type does not decode the bytes again.
 */
#include "model/rdmdeviceparameter.h"

#include "model/parameterdata.h"
#include "model/parametername.h"
#include "model/rdmdevice.h"
#include "rdm/rdmpacket.h"

namespace {

// Byte width of one number of a numeric data type; 0 for the others.
int numberWidth(RdmDeviceParameter::ParameterDataType datatype)
{
    // The 0 also serves as the test for "not numeric": setValue and changeValue skip their number
    // branch on it, which keeps a zero width out of the loop step and the division in
    // encodeNumbers.
    switch (datatype) {
    case RdmStandard::UnsignedByte:
    case RdmStandard::SignedByte:
        return 1;
    case RdmStandard::UnsignedWord:
    case RdmStandard::SignedWord:
        return 2;
    case RdmStandard::UnsignedDword:
    case RdmStandard::SignedDword:
        return 4;
    default:
        return 0;
    }
}

bool isSignedType(RdmDeviceParameter::ParameterDataType datatype)
{
    return datatype == RdmStandard::SignedByte
        || datatype == RdmStandard::SignedWord
        || datatype == RdmStandard::SignedDword;
}

// Moves the number's sign bit up to bit 31 and shifts back arithmetically, which copies the sign
// into the upper bits. With width 1, 0xFE is shifted by 24 to 0xFE000000 and comes back as -2.
// Width must be 1 to 4, since 0 would shift by the full 32 bits.
qint32 signExtended(quint32 number, int width)
{
    const int unusedBits = 32 - 8 * width;
    return qint32(number << unusedBits) >> unusedBits;
}

// PARAMETER_DESCRIPTION codes GET as 1, SET as 2 and GET/SET as 3, one above the numbers of
// ParameterCommandClass, which the presets and the device's "0" value rule use.
RdmDeviceParameter::ParameterCommandClass commandClassFromWire(quint8 code)
{
    // A wire code of 3 becomes 2, the number the presets use for GET/SET. Codes outside the
    // described range pass through unchanged.
    if (code >= RdmStandard::DescribedGet && code <= RdmStandard::DescribedGetSet)
        return RdmDeviceParameter::ParameterCommandClass(code - 1);
    return RdmDeviceParameter::ParameterCommandClass(code);
}

// Single bits, so that one preset can combine several, as the lamp state entry does with Statistic
// and LampState.
enum PresetFlag : unsigned {
    NoFlag = 0,
    Hide = 1u << 0,
    Button = 1u << 1,
    Statistic = 1u << 2,
    LampState = 1u << 3,
    Reset = 1u << 4,
};

const int keep = -1; // preset field left at its initial value

// One row of fixed knowledge about a standard PID. The fields are wider than the values they carry
// so that `keep` stays distinct from real ones: as a qint64, -1 cannot be mistaken for a 32-bit
// limit.
struct Preset
{
    quint16 pid;
    int datatype;
    int pdlsize;
    int commandclass;
    qint64 minimum;
    qint64 maximum;
    unsigned flags;
};

const qint64 largestSigned32 = 2147483647;

const Preset presets[] = {
    {RdmPacket::DeviceModeldescription, RdmStandard::Ascii, 32, keep, keep, keep, Hide},
    {RdmPacket::ManufacturerLabel, RdmStandard::Ascii, 32, keep, keep, keep, Hide},
    // Its GET answers one byte, but its SET carries no data: a PDL of 0 sends it empty.
    {RdmPacket::FactoryDefaults, RdmStandard::UnsignedByte, 0, 2, 0, 1, Button},
    {RdmPacket::Language, RdmStandard::Ascii, 2, keep, keep, keep, NoFlag},
    {RdmPacket::BootsoftwareVersionId, RdmStandard::UnsignedDword, 4, keep, keep, keep, NoFlag},
    {RdmPacket::BootsoftwareVersionLabel, RdmStandard::Ascii, 32, keep, keep, keep, NoFlag},
    {RdmPacket::DeviceHours, RdmStandard::UnsignedDword, 4, keep, 0, largestSigned32, Statistic},
    {RdmPacket::LampHours, RdmStandard::UnsignedDword, 4, keep, 0, largestSigned32, Statistic},
    {RdmPacket::LampStrikes, RdmStandard::UnsignedDword, 4, keep, 0, largestSigned32, Statistic},
    {RdmPacket::LampState, RdmStandard::UnsignedByte, 1, keep, keep, keep, Statistic | LampState},
    {RdmPacket::LampOnMode, RdmStandard::UnsignedByte, 1, keep, keep, keep, NoFlag},
    {RdmPacket::DevicePowerCycles, RdmStandard::UnsignedDword, 4, keep, 0, largestSigned32, Statistic},
    {RdmPacket::DisplayInvert, RdmStandard::UnsignedByte, 1, 2, 0, 2, NoFlag},
    {RdmPacket::DisplayLevel, RdmStandard::UnsignedByte, 1, 2, 0, 255, NoFlag},
    {RdmPacket::PanInvert, RdmStandard::UnsignedByte, 1, 2, 0, 1, NoFlag},
    {RdmPacket::TiltInvert, RdmStandard::UnsignedByte, 1, 2, 0, 1, NoFlag},
    {RdmPacket::PanTiltSwap, RdmStandard::UnsignedByte, 1, 2, 0, 1, NoFlag},
    {RdmPacket::RealTimeClock, keep, 16, 2, keep, keep, NoFlag},
    {RdmPacket::ResetDevice, RdmStandard::UnsignedByte, 1, 2, 0, 255, Reset},
    {RdmPacket::PowerState, RdmStandard::UnsignedByte, 1, 2, 0, 255, NoFlag},
    {RdmPacket::PerformSelftest, RdmStandard::UnsignedByte, 1, 2, 0, 1, NoFlag},
};

// Applies only what the row states; flags are switched on here and never off. The data type goes
// first because setValue, used for the reset flag, decodes by it.
void applyPreset(RdmDeviceParameter *parameter, const Preset &preset)
{
    if (preset.datatype != keep)
        parameter->setDatatype(RdmDeviceParameter::ParameterDataType(preset.datatype));
    if (preset.pdlsize != keep)
        parameter->setPdlsize(uchar(preset.pdlsize));
    if (preset.commandclass != keep)
        parameter->setCommandclass(RdmDeviceParameter::ParameterCommandClass(preset.commandclass));
    if (preset.minimum != keep)
        parameter->setMinvalidvalue(uint(preset.minimum));
    if (preset.maximum != keep)
        parameter->setMaxvalidvalue(uint(preset.maximum));
    if (preset.flags & Hide)
        parameter->setIsParameterToHide(true);
    if (preset.flags & Button)
        parameter->setIsButton(true);
    if (preset.flags & Statistic)
        parameter->setIsStatistic(true);
    if (preset.flags & LampState)
        parameter->setIsLampState(true);
    if (preset.flags & Reset) {
        // As an unsigned byte the character '0' decodes to the single entry 48. Without an entry,
        // changeValue would reject index 0 and nothing would be sent.
        parameter->setIsResetDevice(true);
        // The reset buttons need an entry to send through.
        parameter->setValue(QByteArray(1, '0'));
    }
}

} // namespace

// The parent is more than the owner in the QObject sense: if it is an RdmDevice, changeValue
// reports edits to it.
RdmDeviceParameter::RdmDeviceParameter(ushort pid, QObject *parent)
    : QObject(parent)
    , m_pid(pid)
{
}

// Reads the fields at fixed offsets; bytes 0 and 1 are skipped and the text starts at byte 20.
// Limits and default are passed on as unsigned 32-bit numbers, without sign extension for signed
// data types.
void RdmDeviceParameter::applyDescription(const QByteArray &record)
{
    using ParameterData::number;
    setPdlsize(uchar(number(record, 2, 1)));
    setDatatype(ParameterDataType(number(record, 3, 1)));
    setCommandclass(commandClassFromWire(quint8(number(record, 4, 1))));
    setType(uchar(number(record, 5, 1)));
    setUnit(ParameterUnit(number(record, 6, 1)));
    setPrefix(ParameterUnitPrefix(number(record, 7, 1)));
    setMinvalidvalue(number(record, 8, 4));
    setMaxvalidvalue(number(record, 12, 4));
    setDefaultvalue(number(record, 16, 4));
    setDescription(ParameterData::text(record, 20));
}

// Like the other setters that return early on an equal value, this signals only a real change, so
// applying the same data again does not disturb the views.
void RdmDeviceParameter::setPid(ushort pid)
{
    if (m_pid == pid)
        return;
    m_pid = pid;
    emit pidChanged(pid);
}

void RdmDeviceParameter::setPdlsize(uchar pdlsize)
{
    m_pdlsize = pdlsize;
}

void RdmDeviceParameter::setDatatype(ParameterDataType datatype)
{
    if (m_datatype != datatype) {
        m_datatype = datatype;
        emit datatypeChanged(datatype);
    }
    // Gives a text parameter one empty entry, so that index 0 can be edited before any value has
    // arrived. This runs even if the type was already Ascii.
    if (datatype == RdmStandard::Ascii && m_value.isEmpty()) {
        m_value.append(QString());
        emit valueChanged();
    }
}

void RdmDeviceParameter::setIsButton(bool isButton)
{
    if (m_isButton == isButton)
        return;
    m_isButton = isButton;
    emit isButtonChanged();
}

void RdmDeviceParameter::setIsResetDevice(bool isResetDevice)
{
    if (m_isResetDevice == isResetDevice)
        return;
    m_isResetDevice = isResetDevice;
    emit isResetDeviceChanged();
}

void RdmDeviceParameter::setIsLampState(bool isLampState)
{
    if (m_isLampState == isLampState)
        return;
    m_isLampState = isLampState;
    emit isLampStateChanged();
}

void RdmDeviceParameter::setIsStatistic(bool isStatistic)
{
    if (m_isStatistic == isStatistic)
        return;
    m_isStatistic = isStatistic;
    emit isStatisticChanged();
}

void RdmDeviceParameter::setIsParameterToHide(bool isParameterToHide)
{
    if (m_isParameterToHide == isParameterToHide)
        return;
    m_isParameterToHide = isParameterToHide;
    emit isParameterToHideChanged();
}

void RdmDeviceParameter::setCommandclass(ParameterCommandClass commandclass)
{
    m_commandclass = commandclass;
}

void RdmDeviceParameter::setType(uchar type)
{
    if (m_type == type)
        return;
    m_type = type;
    emit typeChanged(type);
}

void RdmDeviceParameter::setUnit(ParameterUnit unit)
{
    if (m_unit == unit)
        return;
    m_unit = unit;
    emit unitChanged(unit);
}

void RdmDeviceParameter::setPrefix(ParameterUnitPrefix prefix)
{
    if (m_prefix == prefix)
        return;
    m_prefix = prefix;
    emit prefixChanged(prefix);
}

void RdmDeviceParameter::setMinvalidvalue(uint minvalidvalue)
{
    if (m_minvalidvalue == minvalidvalue)
        return;
    m_minvalidvalue = minvalidvalue;
    emit minvalidvalueChanged(minvalidvalue);
}

void RdmDeviceParameter::setMaxvalidvalue(uint maxvalidvalue)
{
    if (m_maxvalidvalue == maxvalidvalue)
        return;
    m_maxvalidvalue = maxvalidvalue;
    emit maxvalidvalueChanged(maxvalidvalue);
}

void RdmDeviceParameter::setDefaultvalue(uint defaultvalue)
{
    if (m_defaultvalue == defaultvalue)
        return;
    m_defaultvalue = defaultvalue;
    emit defaultvalueChanged(defaultvalue);
}

void RdmDeviceParameter::setDescription(QString description)
{
    if (m_description == description)
        return;
    m_description = description;
    emit descriptionChanged(description);
}

// Takes data from the responder and sends nothing. Text always gives one entry, numbers give one
// per width bytes, and any other data type leaves the list empty. Three bytes of a word type, for
// example, give two entries, the second being 0.
void RdmDeviceParameter::setValue(QByteArray value)
{
    QVariantList decoded;
    if (m_datatype == RdmStandard::Ascii) {
        decoded.append(ParameterData::text(value));
    } else if (const int width = numberWidth(m_datatype)) {
        // An incomplete last number still gives an entry, with the value 0.
        for (int offset = 0; offset < value.size(); offset += width) {
            // Unsigned 32-bit numbers stay unsigned, since those above 2147483647 would turn
            // negative as qint32. One- and two-byte unsigned numbers always fit.
            const quint32 number = ParameterData::number(value, offset, width);
            if (m_datatype == RdmStandard::UnsignedDword)
                decoded.append(number);
            else if (isSignedType(m_datatype))
                decoded.append(signExtended(number, width));
            else
                decoded.append(qint32(number));
        }
    }
    if (decoded == m_value)
        return;
    m_value = decoded;
    emit valueChanged();
}

// Handles a user edit. An index without an existing entry is ignored, so an empty list cannot be
// edited. valueChanged is not emitted here.
void RdmDeviceParameter::changeValue(int index, QVariant value)
{
    if (index < 0 || index >= m_value.size())
        return;
    // Stored before encoding, because the encoders read from m_value and a numeric SET carries the
    // other entries along with the edited one.
    m_value[index] = value;

    QByteArray data;
    if (m_datatype == RdmStandard::Ascii)
        data = encodeText(index);
    else if (const int width = numberWidth(m_datatype))
        data = encodeNumbers(width, isSignedType(m_datatype));
    else
        return;
    emit setParameterValue(m_pid, data);
    // A parameter whose parent is not an RdmDevice, or that has none, reports through the signal
    // alone.
    if (auto *unit = qobject_cast<RdmDevice *>(parent()))
        unit->parameterEdited(m_pid, data);
}

QByteArray RdmDeviceParameter::encodeText(int index)
{
    // With no length known, 32 is assumed and kept for later edits, which is why this method is
    // not const.
    if (m_pdlsize == 0)
        m_pdlsize = 32;
    // Cutting first keeps the padding count from going negative. The result is exactly m_pdlsize
    // bytes: with a length of 4, "AB" becomes 41 42 00 00.
    QByteArray data = m_value.at(index).toString().toLatin1().left(m_pdlsize);
    data.append(QByteArray(m_pdlsize - data.size(), '\0'));
    return data;
}

QByteArray RdmDeviceParameter::encodeNumbers(int width, bool isSigned) const
{
    QByteArray data;
    // The data length decides how many numbers go out, not the list: surplus entries are dropped
    // and missing ones sent as 0. With length 4 and width 2, the single entry 258 becomes 01 02 00
    // 00.
    const int count = m_pdlsize / width;
    for (int k = 0; k < count; ++k) {
        quint64 number = 0;
        if (k < m_value.size()) {
            const QVariant &entry = m_value.at(k);
            number = isSigned ? quint64(entry.toLongLong()) : entry.toULongLong();
        }
        // Writes the highest byte first and keeps only the low width bytes, so -2 as a signed word
        // goes out as FF FE.
        for (int shift = 8 * (width - 1); shift >= 0; shift -= 8)
            data.append(char((number >> shift) & 0xFF));
    }
    return data;
}

// The description is set for every PID, whether or not the table has a row for it. The parameter
// must already carry its PID; without a matching row its other fields stay as they were.
void setupStandardParameter(RdmDeviceParameter *parameter)
{
    parameter->setDescription(parameterName(parameter->pid()));
    for (const Preset &preset : presets) {
        if (preset.pid == parameter->pid()) {
            applyPreset(parameter, preset);
            return;
        }
    }
}
