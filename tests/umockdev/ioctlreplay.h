#ifndef IOCTLREPLAY_H
#define IOCTLREPLAY_H

#include "emulatedusbbus.h"
#include "support/ioctllog.h"

#include <QHash>
#include <QVector>

// Answers an emulated device's control transfers from a recorded ioctl log. A request is
// matched by its setup packet and data (an RDM message without its transaction number and
// checksum), not by its place in the log: a newer program may send the same requests in
// another order. READ_RESPONSE polls are matched within the RDM request or discovery they
// follow, and repeated requests get their recorded answers in turn, the last one again once
// those run out. A request the log never saw is stalled (device to host) or taken (host to
// device), and counted.
class IoctlReplay
{
public:
    explicit IoctlReplay(const QVector<IoctlLog::Transfer> &transfers);

    EmulatedUsbBus::ControlReply reply(const EmulatedUsbBus::ControlRequest &request);
    int unmatched() const { return m_unmatched; }

private:
    QByteArray keyOf(const QByteArray &setup, const QByteArray &dataOut);

    QVector<IoctlLog::Transfer> m_transfers;
    QHash<QByteArray, QVector<int>> m_byKey;
    QHash<QByteArray, int> m_used;
    QByteArray m_context; // the last RDM request or discovery, while replaying
    int m_unmatched = 0;
};

#endif // IOCTLREPLAY_H
