/*
 * Turns the raw bytes of one request into its fields, or into a text saying why they were refused.
 * parse() tests total size, start codes, both length fields, checksum and command class in that
 * order, each test making the next read meaningful. The fields are filled in only after the last
 * test, so a refused message leaves `request` untouched.
 */
#include "sim/simulatedrequest.h"

#include "rdm/rdmpacket.h"

#include <QtEndian>

namespace {

const int headerSize = 24;
const int checksumSize = 2;
const int maxParameterData = 231;

} // namespace

quint16 SimulatedRequest::checksum(const QByteArray &bytes)
{
    quint16 sum = 0;
    // Bytes from 0x80 up lower the sum: CC 01 adds -52 and 1, which wraps to FFCD, where an
    // unsigned sum would give 00CD.
    for (const char byte : bytes)
        sum = quint16(sum + qint8(byte));
    return sum;
}

bool SimulatedRequest::parse(const QByteArray &message, SimulatedRequest *request,
                             QString *problem)
{
    const auto fail = [problem](const QString &why) {
        *problem = why;
        return false;
    };
    if (message.size() < headerSize + checksumSize)
        return fail(QStringLiteral("%1 bytes are too short for a request").arg(message.size()));
    // The size test above guarantees 26 bytes, so the fixed offsets up to 23 can be read from here
    // on.
    const uchar *at = reinterpret_cast<const uchar *>(message.constData());
    if (at[0] != 0xCC || at[1] != 0x01)
        return fail(QStringLiteral("start codes %1 %2 instead of cc 01")
                        .arg(at[0], 2, 16, QLatin1Char('0'))
                        .arg(at[1], 2, 16, QLatin1Char('0')));
    const int messageLength = at[2];
    // The length byte counts header and data but not the checksum: a request with 2 data bytes has
    // length 26 and 28 bytes in all.
    if (messageLength + checksumSize != message.size())
        return fail(QStringLiteral("message length byte %1 for %2 bytes")
                        .arg(messageLength)
                        .arg(message.size()));
    const int dataLength = at[23];
    if (dataLength > maxParameterData || headerSize + dataLength != messageLength)
        return fail(QStringLiteral("parameter data length %1 in a message of length %2")
                        .arg(dataLength)
                        .arg(messageLength));
    const quint16 expected = checksum(message.left(messageLength));
    // The checksum sits directly after the counted bytes, high byte first.
    const quint16 received = qFromBigEndian<quint16>(at + messageLength);
    if (received != expected)
        return fail(QStringLiteral("checksum %1 instead of %2")
                        .arg(received, 4, 16, QLatin1Char('0'))
                        .arg(expected, 4, 16, QLatin1Char('0')));
    const quint8 commandClass = at[20];
    if (commandClass != RdmPacket::GetCmd && commandClass != RdmPacket::SetCmd)
        return fail(QStringLiteral("command class %1 is neither GET nor SET")
                        .arg(commandClass, 2, 16, QLatin1Char('0')));

    request->destination = message.mid(3, 6);
    request->source = message.mid(9, 6);
    request->transactionNumber = at[15];
    request->portId = at[16];
    request->subdevice = qFromBigEndian<quint16>(at + 18);
    request->commandClass = commandClass;
    request->pid = qFromBigEndian<quint16>(at + 21);
    request->data = message.mid(headerSize, dataLength);
    return true;
}
