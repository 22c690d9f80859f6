#ifndef SIMULATEDPARAMETER_H
#define SIMULATEDPARAMETER_H

#include "sim/simulatedresponse.h"

#include <QByteArray>
#include <QVector>

// A parameter that a simulated unit keeps as a plain value: a standard PID such as PAN_INVERT
// or DEVICE_HOURS, or a manufacturer-specific PID that PARAMETER_DESCRIPTION describes. GET
// returns the value, SET checks the data against the format and range and stores it.
// The simulator reads E1.20 for itself and shares none of the program's tables of it (rdm/),
// so that a misreading in the program shows up as a disagreement with its simulated devices.
class SimulatedParameter
{
public:
    // E1.20 data-type codes of PARAMETER_DESCRIPTION.
    enum DataType : quint8 {
        NotDefined = 0,
        BitField = 1,
        Ascii = 2,
        UnsignedByte = 3,
        SignedByte = 4,
        UnsignedWord = 5,
        SignedWord = 6,
        UnsignedDword = 7,
        SignedDword = 8,
    };
    // E1.20 command-class codes of PARAMETER_DESCRIPTION.
    enum Access : quint8 { Get = 0x01, Set = 0x02, GetSet = 0x03 };

    quint16 pid = 0;
    quint8 pdl = 0;
    DataType dataType = NotDefined;
    Access access = GetSet;
    quint8 unit = 0;
    quint8 prefix = 0;
    qint64 minimum = 0;
    qint64 maximum = 0;
    qint64 defaultValue = 0;
    QByteArray description;
    // Counts whole hours of link-clock time while running (DEVICE_HOURS, LAMP_HOURS).
    bool countsHours = false;
    // Restored by FACTORY_DEFAULTS (settings are; counters and commands are not).
    bool factorySetting = true;

    // The E1.20 format of a standard PID that the simulator keeps as a plain value; false when
    // `pid` is not one of them.
    static bool standardFormat(quint16 pid, SimulatedParameter *parameter);
    static bool isNumeric(DataType type);
    // Bytes per number of a numeric type.
    static int width(DataType type);
    // Lowest and highest number a numeric type can carry.
    static qint64 typeMinimum(DataType type);
    static qint64 typeMaximum(DataType type);

    // The numbers of the parameter data, big-endian, in the parameter's type; a partial last
    // number is left out.
    QVector<qint64> numbers(const QByteArray &data) const;
    // Parameter data of `pdl` bytes holding `values` (missing ones as 0).
    QByteArray encode(const QVector<qint64> &values) const;

    QByteArray value(qint64 nowMs) const;
    // Stores without checks; the rig loader has checked the value.
    void setValue(const QByteArray &value, qint64 nowMs);
    SimulatedResponse get(qint64 nowMs) const;
    SimulatedResponse set(const QByteArray &data, qint64 nowMs);
    // PARAMETER_DESCRIPTION parameter data.
    QByteArray descriptionData() const;

    // Starts or stops an hour counter.
    void setRunning(bool running, qint64 nowMs);

    // The value FACTORY_DEFAULTS restores is the one stored when the rig was loaded.
    void keepFactoryValue() { m_factoryValue = m_value; }
    bool hasFactoryValue() const { return m_value == m_factoryValue; }
    void restoreFactoryValue() { m_value = m_factoryValue; }

private:
    QByteArray m_value;
    QByteArray m_factoryValue;
    bool m_running = false;
    qint64 m_runningSinceMs = 0;
    qint64 m_ranMs = 0;
};

#endif // SIMULATEDPARAMETER_H
