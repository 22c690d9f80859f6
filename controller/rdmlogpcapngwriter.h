#ifndef RDMLOGPCAPNGWRITER_H
#define RDMLOGPCAPNGWRITER_H

#include "controller/rdmlogentry.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QVector>

// Log entries as a pcapng capture that Wireshark opens as it is: link type 252 (exported PDU),
// every packet tagged for Wireshark's "rdm" dissector and carrying an RDM message from its
// sub-start code on. Each request sent is one packet, its checksum as the interface got it;
// each answer with parameter data is a GET response rebuilt around that data. A packet's
// comment says which of the two it is. Discoveries carry no RDM message and are left out, as
// are requests that never went out.
class RdmLogPcapngWriter
{
    Q_DECLARE_TR_FUNCTIONS(RdmLogPcapngWriter)

public:
    static QByteArray toPcapng(const QVector<const RdmLogEntry *> &entries);
    // The GET response E1.20 would have put on the line for this answered request, from its
    // start code to an E1.20 checksum; empty when the entry has none or its data is too long
    // for one message.
    static QByteArray rebuiltResponse(const RdmLogEntry &entry);

private:
    static void addPacket(QByteArray &out, qint64 timeUs, const QByteArray &message,
                          const QString &comment);
};

#endif // RDMLOGPCAPNGWRITER_H
