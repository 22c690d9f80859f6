#ifndef SIMULATEDRESPONDER_H
#define SIMULATEDRESPONDER_H

#include "sim/simulatedresponse.h"
#include "sim/simulatedunit.h"

#include <QByteArray>
#include <QVector>

// One RDM responder on the simulated line: a UID, its root unit and its sub-devices (unit n
// is sub-device n), whether it answers at all, and its discovery mute flag.
class SimulatedResponder
{
public:
    SimulatedResponder() = default;
    SimulatedResponder(const QByteArray &uid, const QVector<SimulatedUnit> &units);

    QByteArray uid() const { return m_uid; }
    // The UID as a 48-bit number, the order discovery finds responders in.
    quint64 uidNumber() const;
    int subDeviceCount() const { return m_units.size() - 1; }
    const SimulatedUnit &unit(int subdevice) const { return m_units.at(subdevice); }
    SimulatedUnit &unit(int subdevice) { return m_units[subdevice]; }

    // A responder that does not answer is silent to discovery and to every request, as if its
    // data line were cut.
    bool isAnswering() const { return m_answering; }
    void setAnswering(bool answering) { m_answering = answering; }
    bool isMuted() const { return m_muted; }
    void setMuted(bool muted) { m_muted = muted; }

    // How discovery sees the responder, beyond a clean answer, as real lines show it: a
    // phantom is a UID that a collision answer decodes to and no responder has (found, then
    // silent to every request); a responder listed twice is reported twice in one discovery.
    enum Discovery { Answers, Phantom, ListedTwice };
    Discovery discovery() const { return m_discovery; }
    void setDiscovery(Discovery discovery) { m_discovery = discovery; }

    // Whether a request to `destination` concerns this responder: its own UID, the broadcast
    // UID, or its manufacturer's broadcast.
    bool isAddressedBy(const QByteArray &destination) const;
    static bool isBroadcast(const QByteArray &destination);

    // E1.20's sub-device number for all sub-devices at once (SUB_DEVICE_ALL_CALL).
    static constexpr quint16 allSubDevices = 0xFFFF;

    void start(qint64 nowMs);
    SimulatedResponse handle(quint8 commandClass, quint16 subdevice, quint16 pid,
                             const QByteArray &data, qint64 nowMs);

private:
    SimulatedResponse setAllSubDevices(quint16 pid, const QByteArray &data, qint64 nowMs);

    QByteArray m_uid;
    QVector<SimulatedUnit> m_units;
    bool m_answering = true;
    bool m_muted = false;
    Discovery m_discovery = Answers;
};

#endif // SIMULATEDRESPONDER_H
