#ifndef IOCTLLOG_H
#define IOCTLLOG_H

#include <QByteArray>
#include <QString>
#include <QVector>

// The control transfers of a usbdevfs ioctl log in the format umockdev-record writes: a
// "@DEV <node> (usbdevfs)" line, then one USBDEVFS_REAPURBNDELAY (or USBDEVFS_REAPURB) line per
// completed URB with its result, type, endpoint, status, flags, buffer length, actual length,
// error count and buffer (the 8-byte setup packet, then the data stage). Other ioctls are
// ignored; only control URBs (type 2) are kept.
class IoctlLog
{
public:
    struct Transfer
    {
        QByteArray setup;   // 8 bytes: bmRequestType, bRequest, wValue, wIndex, wLength
        QByteArray dataOut; // host to device: the data stage sent
        QByteArray dataIn;  // device to host: the bytes the device returned
        int result = 0;     // bytes transferred, or a negative libusb error (a stall)

        quint8 requestType() const { return quint8(setup.at(0)); }
        quint8 request() const { return quint8(setup.at(1)); }
        bool deviceToHost() const { return requestType() & 0x80; }
        static QByteArray setupPacket(quint8 requestType, quint8 request, quint16 value,
                                      quint16 index, quint16 length);
    };

    // False, with the line that does not parse in `error`, for a malformed URB line.
    static bool parse(const QByteArray &text, QVector<Transfer> *transfers, QString *error);
    static QByteArray format(const QString &node, const QVector<Transfer> &transfers);
};

#endif // IOCTLLOG_H
