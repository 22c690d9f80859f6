/*
 * Holds one parameter of a simulated unit as raw bytes and applies the GET and SET rules to it.
 * standardFormat() fills in type, access and range from a table; set() checks incoming data
 * against those fields before setValue() stores it, and get() answers with value(). Numeric data
 * goes through numbers() and encode(), which both step by width(). For an hour counter the stored
 * bytes are only a base: running time is kept in milliseconds beside them and added on each read,
 * so callers must pass times from one clock.
 */
#include "sim/simulatedparameter.h"

#include "rdm/rdmpacket.h"

#include <QtEndian>

#include <algorithm>

namespace {

const qint64 msPerHour = 3600 * 1000;
// Longest text in bytes: the length given to standard texts other than Language, and the limit
// set() applies when a parameter has a pdl of 0.
const int maxText = 32;

struct StandardFormat
{
    quint16 pid;
    SimulatedParameter::DataType type;
    SimulatedParameter::Access access;
    // The range binds numeric types only; set() doesn't look at it for texts, so their rows hold 0
    // and 0.
    qint64 minimum;
    qint64 maximum;
    bool countsHours;
    bool factorySetting;
};

// Formats as E1.20 defines them. Lamp states and lamp-on modes 0x80 to 0xDF belong to the
// manufacturer. RESET_DEVICE and FACTORY_DEFAULTS are commands the unit carries out itself.
const StandardFormat standardFormats[] = {
    {RdmPacket::FactoryDefaults, SimulatedParameter::UnsignedByte, SimulatedParameter::GetSet, 0, 1, false, false},
    {RdmPacket::Language, SimulatedParameter::Ascii, SimulatedParameter::GetSet, 0, 0, false, true},
    {RdmPacket::BootsoftwareVersionId, SimulatedParameter::UnsignedDword, SimulatedParameter::Get, 0, 0xFFFFFFFF, false, false},
    {RdmPacket::BootsoftwareVersionLabel, SimulatedParameter::Ascii, SimulatedParameter::Get, 0, 0, false, false},
    {RdmPacket::DeviceHours, SimulatedParameter::UnsignedDword, SimulatedParameter::GetSet, 0, 0xFFFFFFFF, true, false},
    {RdmPacket::LampHours, SimulatedParameter::UnsignedDword, SimulatedParameter::GetSet, 0, 0xFFFFFFFF, true, false},
    {RdmPacket::LampStrikes, SimulatedParameter::UnsignedDword, SimulatedParameter::GetSet, 0, 0xFFFFFFFF, false, false},
    {RdmPacket::LampState, SimulatedParameter::UnsignedByte, SimulatedParameter::GetSet, 0, 0xDF, false, false},
    {RdmPacket::LampOnMode, SimulatedParameter::UnsignedByte, SimulatedParameter::GetSet, 0, 0xDF, false, true},
    {RdmPacket::DevicePowerCycles, SimulatedParameter::UnsignedDword, SimulatedParameter::GetSet, 0, 0xFFFFFFFF, false, false},
    {RdmPacket::DisplayInvert, SimulatedParameter::UnsignedByte, SimulatedParameter::GetSet, 0, 2, false, true},
    {RdmPacket::DisplayLevel, SimulatedParameter::UnsignedByte, SimulatedParameter::GetSet, 0, 255, false, true},
    {RdmPacket::PanInvert, SimulatedParameter::UnsignedByte, SimulatedParameter::GetSet, 0, 1, false, true},
    {RdmPacket::TiltInvert, SimulatedParameter::UnsignedByte, SimulatedParameter::GetSet, 0, 1, false, true},
    {RdmPacket::PanTiltSwap, SimulatedParameter::UnsignedByte, SimulatedParameter::GetSet, 0, 1, false, true},
    {RdmPacket::ResetDevice, SimulatedParameter::UnsignedByte, SimulatedParameter::Set, 0, 255, false, false},
    {RdmPacket::PowerState, SimulatedParameter::UnsignedByte, SimulatedParameter::GetSet, 0, 255, false, true},
    {RdmPacket::PerformSelftest, SimulatedParameter::UnsignedByte, SimulatedParameter::GetSet, 0, 255, false, false},
};

} // namespace

// Linear search by PID. A match overwrites the format fields but leaves unit, prefix,
// defaultValue, description and the stored value as they were; without a match nothing in
// `parameter` changes.
bool SimulatedParameter::standardFormat(quint16 pid, SimulatedParameter *parameter)
{
    for (const StandardFormat &format : standardFormats) {
        if (format.pid != pid)
            continue;
        parameter->pid = pid;
        parameter->dataType = format.type;
        parameter->access = format.access;
        // A numeric standard parameter holds exactly one number, so its length is the width of its
        // type: 4 for DeviceHours, 1 for PanInvert.
        parameter->pdl = quint8(format.type == Ascii ? (pid == RdmPacket::Language ? 2 : maxText)
                                                     : width(format.type));
        parameter->minimum = format.minimum;
        parameter->maximum = format.maximum;
        parameter->countsHours = format.countsHours;
        parameter->factorySetting = format.factorySetting;
        return true;
    }
    return false;
}

// Relies on the enum order: the six numeric types are contiguous from UnsignedByte to SignedDword,
// so a new type placed between them would count as numeric.
bool SimulatedParameter::isNumeric(DataType type)
{
    return type >= UnsignedByte && type <= SignedDword;
}

// 0 marks a type that isn't numeric. numbers() and encode() test for it first, as one would
// otherwise never advance and the other would divide by zero.
int SimulatedParameter::width(DataType type)
{
    switch (type) {
    case UnsignedByte:
    case SignedByte:
        return 1;
    case UnsignedWord:
    case SignedWord:
        return 2;
    case UnsignedDword:
    case SignedDword:
        return 4;
    default:
        return 0;
    }
}

qint64 SimulatedParameter::typeMinimum(DataType type)
{
    switch (type) {
    case SignedByte:
        return -128;
    case SignedWord:
        return -32768;
    case SignedDword:
        return -2147483648LL;
    default:
        return 0;
    }
}

qint64 SimulatedParameter::typeMaximum(DataType type)
{
    switch (type) {
    case UnsignedByte:
        return 255;
    case SignedByte:
        return 127;
    case UnsignedWord:
        return 65535;
    case SignedWord:
        return 32767;
    case UnsignedDword:
        return 4294967295LL;
    case SignedDword:
        return 2147483647LL;
    default:
        return 0;
    }
}

QVector<qint64> SimulatedParameter::numbers(const QByteArray &data) const
{
    QVector<qint64> out;
    const int size = width(dataType);
    if (size == 0)
        return out;
    // A negative lower limit is what tells signed types from unsigned ones here.
    const bool isSigned = typeMinimum(dataType) < 0;
    for (int at = 0; at + size <= data.size(); at += size) {
        quint64 raw = 0;
        for (int i = 0; i < size; ++i)
            raw = (raw << 8) | quint8(data.at(at + i));
        qint64 number = qint64(raw);
        // Undoes two's complement when the top bit is set: the word FF 38 reads as 65336, and
        // 65336 - 65536 gives -200.
        if (isSigned && (raw >> (8 * size - 1)) != 0)
            number -= qint64(1) << (8 * size);
        out.append(number);
    }
    return out;
}

QByteArray SimulatedParameter::encode(const QVector<qint64> &values) const
{
    const int size = width(dataType);
    QByteArray out;
    if (size == 0)
        return out;
    // pdl decides how many numbers are written, not the list: with pdl 4 and a word type, {1}
    // becomes 00 01 00 00, and values beyond the second are dropped.
    for (int k = 0; k < pdl / size; ++k) {
        // The cast keeps the two's complement bits, so the low bytes of a negative number are
        // already its encoding: -2 as a word gives FF FE.
        const quint64 raw = quint64(k < values.size() ? values.at(k) : 0);
        for (int i = size - 1; i >= 0; --i)
            out.append(char((raw >> (8 * i)) & 0xFF));
    }
    return out;
}

QByteArray SimulatedParameter::value(qint64 nowMs) const
{
    if (!countsHours)
        return m_value;
    // Finished runs plus the one still going. Milliseconds are summed before the division, so part
    // hours from several runs add up to whole ones.
    const qint64 ran = m_ranMs + (m_running ? nowMs - m_runningSinceMs : 0);
    const QVector<qint64> stored = numbers(m_value);
    const qint64 base = stored.isEmpty() ? 0 : stored.first();
    // With 100 stored and 5,400,000 ms run, one whole hour has passed and the result is 101. At
    // the type's maximum the counter stays put instead of wrapping to 0.
    return encode({std::min(base + ran / msPerHour, typeMaximum(dataType))});
}

// Restarts the hour count from the new base. Without clearing the time already run, a counter set
// to 10 after three hours would read 13 at once.
void SimulatedParameter::setValue(const QByteArray &value, qint64 nowMs)
{
    m_value = value;
    m_ranMs = 0;
    m_runningSinceMs = nowMs;
}

SimulatedResponse SimulatedParameter::get(qint64 nowMs) const
{
    if (!(access & Get))
        return SimulatedResponse::nack(SimulatedResponse::UnsupportedCommandClass);
    return SimulatedResponse::ack(value(nowMs));
}

SimulatedResponse SimulatedParameter::set(const QByteArray &data, qint64 nowMs)
{
    if (!(access & Set))
        return SimulatedResponse::nack(SimulatedResponse::UnsupportedCommandClass);
    if (isNumeric(dataType)) {
        // The length must match exactly, because numbers() would silently skip a partial last
        // number.
        if (data.size() != pdl)
            return SimulatedResponse::nack(SimulatedResponse::FormatError);
        // Every number is checked before anything is stored, so a refused SET leaves the old value
        // whole.
        for (const qint64 number : numbers(data)) {
            if (number < minimum || number > maximum)
                return SimulatedResponse::nack(SimulatedResponse::DataOutOfRange);
        }
        setValue(data, nowMs);
    } else {
        // Shorter data is accepted. The length is tested before the text is cut, so padding counts
        // towards the limit.
        if (data.size() > (pdl == 0 ? maxText : pdl))
            return SimulatedResponse::nack(SimulatedResponse::FormatError);
        // Texts travel without terminator; the tool pads them with zero bytes.
        const int end = dataType == Ascii ? data.indexOf('\0') : -1;
        // Only Ascii is cut at the first zero byte; bit fields and undefined types keep theirs,
        // since zero is ordinary data there.
        setValue(end < 0 ? data : data.left(end), nowMs);
    }
    return SimulatedResponse::ack();
}

QByteArray SimulatedParameter::descriptionData() const
{
    // The fixed part takes 20 bytes, all written below; the description follows without a
    // terminator and may be empty.
    QByteArray out(20, '\0');
    uchar *at = reinterpret_cast<uchar *>(out.data());
    qToBigEndian<quint16>(pid, at);
    at[2] = pdl;
    at[3] = dataType;
    at[4] = access;
    at[5] = 0; // E1.20 type: a plain parameter
    at[6] = unit;
    at[7] = prefix;
    // The limits go out as 32 bits whatever the type's width, so a minimum of -1 is sent as FF FF
    // FF FF.
    qToBigEndian<quint32>(quint32(minimum), at + 8);
    qToBigEndian<quint32>(quint32(maximum), at + 12);
    qToBigEndian<quint32>(quint32(defaultValue), at + 16);
    out.append(description);
    return out;
}

void SimulatedParameter::setRunning(bool running, qint64 nowMs)
{
    // A repeated start must not move the start time, or the hours since the first start would be
    // lost.
    if (running == m_running)
        return;
    // Banks the run that is ending; value() counts only the banked time while the counter is
    // stopped.
    if (m_running)
        m_ranMs += nowMs - m_runningSinceMs;
    m_running = running;
    m_runningSinceMs = nowMs;
}
