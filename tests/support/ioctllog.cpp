/*
 * Converts between the text of a usbdevfs log and a list of control transfers. Parsing rebuilds
 * each transfer from the setup packet and data stage held together in a URB's buffer, and
 * formatting writes the same fields back. Both directions take the length of the data stage from
 * the last two bytes of the setup packet.
 */
#include "support/ioctllog.h"

#include <QList>
#include <QtEndian>

#include <libusb.h>

namespace {
const int setupSize = 8;
const int controlUrb = 2;
const int stalled = -32; // -EPIPE in a URB's status
} // namespace

QByteArray IoctlLog::Transfer::setupPacket(quint8 requestType, quint8 request, quint16 value,
                                           quint16 index, quint16 length)
{
    QByteArray setup(setupSize, '\0');
    setup[0] = char(requestType);
    setup[1] = char(request);
    // USB sends these words low byte first: 0x0801 is stored as 01 08.
    qToLittleEndian(value, setup.data() + 2);
    qToLittleEndian(index, setup.data() + 4);
    qToLittleEndian(length, setup.data() + 6);
    return setup;
}

bool IoctlLog::parse(const QByteArray &text, QVector<Transfer> *transfers, QString *error)
{
    transfers->clear();
    const QList<QByteArray> lines = text.split('\n');
    for (int number = 0; number < lines.size(); ++number) {
        const QList<QByteArray> fields = lines.at(number).simplified().split(' ');
        if (fields.isEmpty()
            || (fields.at(0) != "USBDEVFS_REAPURBNDELAY" && fields.at(0) != "USBDEVFS_REAPURB"))
            continue;
        // The ioctl name and nine values. Once one field fails to convert, the later ones are
        // skipped and the line is refused; transfers from earlier lines stay in the list.
        bool ok = fields.size() == 10;
        const int type = ok ? fields.at(2).toInt(&ok) : 0;
        const int status = ok ? fields.at(4).toInt(&ok) : 0;
        const int actual = ok ? fields.at(7).toInt(&ok) : 0;
        const QByteArray buffer = ok ? QByteArray::fromHex(fields.at(9)) : QByteArray();
        if (!ok || buffer.size() < setupSize || actual < 0) {
            *error = QStringLiteral("line %1: %2").arg(number + 1).arg(QString::fromLatin1(lines.at(number)));
            return false;
        }
        if (type != controlUrb)
            continue;
        Transfer transfer;
        transfer.setup = buffer.left(setupSize);
        const int length = qFromLittleEndian<quint16>(transfer.setup.constData() + 6);
        // A device may return less than was asked for: with a length of 18 and an actual count of
        // 4, only 4 bytes are kept and the rest of the buffer is dropped.
        if (transfer.deviceToHost())
            transfer.dataIn = buffer.mid(setupSize, qMin(actual, length));
        else
            transfer.dataOut = buffer.mid(setupSize, length);
        // Any negative status becomes a stall, whatever its errno.
        transfer.result = status < 0 ? LIBUSB_ERROR_PIPE
                                     : (transfer.deviceToHost() ? transfer.dataIn.size() : length);
        *transfers << transfer;
    }
    return true;
}

QByteArray IoctlLog::format(const QString &node, const QVector<Transfer> &transfers)
{
    QByteArray text = "@DEV " + node.toUtf8() + " (usbdevfs)\n";
    for (const Transfer &transfer : transfers) {
        const int length = qFromLittleEndian<quint16>(transfer.setup.constData() + 6);
        QByteArray data = transfer.deviceToHost() ? transfer.dataIn : transfer.dataOut;
        const int actual = transfer.result < 0 ? 0 : data.size();
        // The buffer always spans the requested length, so a 4-byte reply to a request for 18 is
        // padded to 18; the actual count still says 4.
        data = data.leftJustified(length, '\0', true);
        text += "USBDEVFS_REAPURBNDELAY 0 2 0 " + QByteArray::number(transfer.result < 0 ? stalled : 0)
            + " 0 " + QByteArray::number(setupSize + length) + ' ' + QByteArray::number(actual)
            + " 0 " + (transfer.setup + data).toHex().toUpper() + '\n';
    }
    return text;
}
