/*
 * Bounds-checked readers for numbers and texts in raw parameter data.
 */
#include "model/parameterdata.h"

namespace ParameterData {

quint32 number(const QByteArray &data, int offset, int width)
{
    // Subtracting the offset from the size, instead of adding the width to it, cannot overflow for
    // a large offset.
    if (offset < 0 || width < 1 || width > 4 || data.size() - offset < width)
        return 0;
    quint32 result = 0;
    // The bytes 01 02 give 1, then 1 * 256 + 2 = 258. Without quint8 a byte from 0x80 up could be
    // sign-extended and spoil the higher bits.
    for (int i = 0; i < width; ++i)
        result = (result << 8) | quint8(data.at(offset + i));
    return result;
}

QString text(const QByteArray &data, int offset)
{
    if (offset < 0 || offset >= data.size())
        return QString();
    const int end = data.indexOf('\0', offset);
    const int length = (end < 0 ? data.size() : end) - offset;
    return QString::fromLatin1(data.constData() + offset, length);
}

} // namespace ParameterData
