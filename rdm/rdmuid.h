#ifndef RDMUID_H
#define RDMUID_H

#include <QByteArray>
#include <QByteArrayList>
#include <QString>

// The two forms of an RDM UID: 6 bytes (manufacturer ID, then device ID, big-endian) between
// link and controller, 12 lower-case hexadecimal digits in the controller and the views.
namespace RdmUid {

QString toText(const QByteArray &uid);
QByteArray fromText(const QString &text);
// The all-zero UID never stands for a device.
bool isNull(const QByteArray &uid);
// A device ID of all ones addresses every device (of one manufacturer, or of all of them with
// manufacturer FFFF); such a UID never belongs to one responder.
bool isBroadcast(const QByteArray &uid);
// The UIDs of a discovery answer: consecutive 6-byte groups, without the zero and broadcast
// UIDs; bytes after the last whole group are ignored, repeats are kept.
QByteArrayList fromDiscovery(const QByteArray &data);

} // namespace RdmUid

#endif // RDMUID_H
