#ifndef RESPONDERTABLE_H
#define RESPONDERTABLE_H

#include "support/scriptedport.h"

#include <QByteArray>
#include <QHash>

// RDM responders for a ScriptedPort, as a table of GET answers keyed by UID, sub-device, PID
// and request parameter data. A request with no entry is refused (RdmFail, no data), as a
// responder's NACK reaches the link. The table must outlive the port's use of responder().
class ResponderTable
{
public:
    void answer(const QByteArray &uid, int subdevice, quint16 pid, const QByteArray &data,
                const QByteArray &requestData = QByteArray());
    // The outcome to give instead of an answer, such as silence or an empty acknowledgement.
    void reply(const QByteArray &uid, int subdevice, quint16 pid,
               const std::optional<ScriptedPort::Outcome> &outcome,
               const QByteArray &requestData = QByteArray());

    ScriptedPort::RdmResponder responder() const;

    // DEVICE_INFO parameter data (19 bytes) with the counts that steer the link's reads.
    static QByteArray deviceInfo(int personalities, int subdevices, int sensors);

private:
    static QByteArray key(const QByteArray &uid, int subdevice, quint16 pid,
                          const QByteArray &requestData);

    QHash<QByteArray, std::optional<ScriptedPort::Outcome>> m_entries;
};

#endif // RESPONDERTABLE_H
