#ifndef RDMUID_H
#define RDMUID_H

#include <QByteArray>
#include <QString>

// The two forms of an RDM UID: 6 bytes (manufacturer ID, then device ID, big-endian) between
// link and controller, 12 lower-case hexadecimal digits in the controller and the views.
namespace RdmUid {

QString toText(const QByteArray &uid);
QByteArray fromText(const QString &text);
// The all-zero UID never stands for a device.
bool isNull(const QByteArray &uid);

} // namespace RdmUid

#endif // RDMUID_H
