#ifndef SIMULATEDRESPONSE_H
#define SIMULATEDRESPONSE_H

#include <QByteArray>

// What a responder on the simulated line gives back for one request: an acknowledgement with
// its parameter data, a refusal with its E1.20 reason code, or nothing at all (unknown UID, a
// broadcast, a responder that has stopped answering).
class SimulatedResponse
{
public:
    enum Kind { Ack, Nack, NoResponse };

    // E1.20 NACK reason codes.
    enum NackReason : quint16 {
        UnknownPid = 0x0000,
        FormatError = 0x0001,
        HardwareFault = 0x0002,
        WriteProtect = 0x0004,
        UnsupportedCommandClass = 0x0005,
        DataOutOfRange = 0x0006,
        PacketSizeUnsupported = 0x0008,
        SubDeviceOutOfRange = 0x0009,
    };

    static SimulatedResponse ack(const QByteArray &data = QByteArray())
    {
        return SimulatedResponse(Ack, data, UnknownPid);
    }
    static SimulatedResponse nack(NackReason reason) { return SimulatedResponse(Nack, {}, reason); }
    static SimulatedResponse none() { return SimulatedResponse(NoResponse, {}, UnknownPid); }

    Kind kind() const { return m_kind; }
    // The parameter data of an acknowledgement.
    QByteArray data() const { return m_data; }
    NackReason nackReason() const { return m_reason; }

private:
    SimulatedResponse(Kind kind, const QByteArray &data, NackReason reason)
        : m_kind(kind), m_data(data), m_reason(reason)
    {
    }

    Kind m_kind;
    QByteArray m_data;
    NackReason m_reason;
};

#endif // SIMULATEDRESPONSE_H
