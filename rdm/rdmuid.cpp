/*
 * Converts RDM UIDs between raw bytes and hexadecimal text, and filters discovery data with the
 * null and broadcast tests.
 */
#include "rdm/rdmuid.h"

namespace RdmUid {

QString toText(const QByteArray &uid)
{
    return QString::fromLatin1(uid.toHex());
}

QByteArray fromText(const QString &text)
{
    return QByteArray::fromHex(text.toLatin1());
}

bool isNull(const QByteArray &uid)
{
    // An empty array counts as null as well, since both counts are then 0.
    return uid.count('\0') == uid.size();
}

bool isBroadcast(const QByteArray &uid)
{
    static const QByteArray allDevices(4, char(0xFF));
    return uid.size() == 6 && uid.mid(2) == allDevices;
}

QByteArrayList fromDiscovery(const QByteArray &data)
{
    QByteArrayList uids;
    for (int at = 0; at + 6 <= data.size(); at += 6) {
        const QByteArray uid = data.mid(at, 6);
        if (!isNull(uid) && !isBroadcast(uid))
            uids.append(uid);
    }
    return uids;
}

} // namespace RdmUid
