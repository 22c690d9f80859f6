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
    return uid.count('\0') == uid.size();
}

} // namespace RdmUid
