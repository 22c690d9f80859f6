#ifndef SIMULATEDREQUEST_H
#define SIMULATEDREQUEST_H

#include <QByteArray>
#include <QString>

// One RDM request as the interface receives it in RDM_NONDISCOVERY_REQUEST, checked before it
// goes on the line: E1.20 layout, consistent length fields, and the checksum in the form the
// program sends (every byte summed as a signed 8-bit value). The interface runs discovery
// itself, so only GET and SET are taken.
class SimulatedRequest
{
public:
    // Decodes and checks `message`; on failure returns false and says why in `problem`.
    static bool parse(const QByteArray &message, SimulatedRequest *request, QString *problem);
    // The checksum the program puts after `bytes`.
    static quint16 checksum(const QByteArray &bytes);

    QByteArray destination;
    QByteArray source;
    quint8 transactionNumber = 0;
    quint8 portId = 0;
    quint16 subdevice = 0;
    quint8 commandClass = 0;
    quint16 pid = 0;
    QByteArray data;
};

#endif // SIMULATEDREQUEST_H
