/*
 * Plays the device side of RDM from a table of prepared outcomes. answer() and reply() file an
 * outcome under a key made of UID, subdevice, PID and request data, and responder() gives a
 * function that looks requests up by the same key.
 */
#include "support/respondertable.h"

#include <QtEndian>

void ResponderTable::answer(const QByteArray &uid, int subdevice, quint16 pid,
                            const QByteArray &data, const QByteArray &requestData)
{
    reply(uid, subdevice, pid, ScriptedPort::Outcome::ok(data), requestData);
}

void ResponderTable::reply(const QByteArray &uid, int subdevice, quint16 pid,
                           const std::optional<ScriptedPort::Outcome> &outcome,
                           const QByteArray &requestData)
{
    m_entries.insert(key(uid, subdevice, pid, requestData), outcome);
}

ScriptedPort::RdmResponder ResponderTable::responder() const
{
    // The function reads the table through this: the table must outlive it, and entries added
    // later still take effect.
    return [this](const ScriptedPort::RdmRequest &request)
               -> std::optional<ScriptedPort::Outcome> {
        const QByteArray k =
            key(request.uid, request.subdevice, request.pid, request.parameterData);
        // Status 2 is for requests without an entry; an entry stored as nullopt is found and
        // returned as nullopt.
        return m_entries.value(k, ScriptedPort::Outcome::withStatus(2));
    };
}

QByteArray ResponderTable::deviceInfo(int personalities, int subdevices, int sensors)
{
    QByteArray data(19, '\0');
    uchar *d = reinterpret_cast<uchar *>(data.data());
    d[0] = 1; // protocol 1.0
    qToBigEndian<quint16>(0x0102, d + 4); // a moving-yoke fixture
    qToBigEndian<quint16>(8, d + 10); // footprint
    // Personalities count from 1, so 0 as the current one fits only a device that has none.
    d[12] = personalities > 0 ? 1 : 0;
    d[13] = uchar(personalities);
    qToBigEndian<quint16>(1, d + 14); // start address
    qToBigEndian<quint16>(quint16(subdevices), d + 16);
    d[18] = uchar(sensors);
    return data;
}

QByteArray ResponderTable::key(const QByteArray &uid, int subdevice, quint16 pid,
                               const QByteArray &requestData)
{
    // The slashes keep neighbouring numbers apart: subdevice 1 with PID 96 gives "/1/96/",
    // subdevice 19 with PID 6 gives "/19/6/".
    return uid.toHex() + '/' + QByteArray::number(subdevice) + '/' + QByteArray::number(pid)
        + '/' + requestData.toHex();
}
