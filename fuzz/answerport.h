#ifndef ANSWERPORT_H
#define ANSWERPORT_H

#include "link/usbport.h"

#include <QByteArray>

// A USB bus whose one interface answers every control transfer from a byte string, so that a
// fuzzer's input becomes what the interface says. Each transfer takes the next answer:
//
//   host to device: 1 byte; even: all bytes accepted, odd: the transfer fails;
//   device to host: a 16-bit little-endian count c, then c bytes; the first of them, up to the
//                   transfer's length, are handed back and their number returned. c = FFFF
//                   makes the transfer fail.
//
// Once the string is used up every transfer fails, as with an unplugged interface.
// AnswerRecorder writes the same form, so a session with the simulated rig is a valid input.
class AnswerPort : public UsbPort
{
public:
    static const quint16 failed = 0xFFFF;

    explicit AnswerPort(const QByteArray &answers);

    // With false, the serial descriptor and memory reads of the open sequence fail without
    // taking an answer, so that the answers are all about what comes after.
    void setIdentityAnswered(bool answered) { m_identityAnswered = answered; }
    // The data length of the last complete READ_RESPONSE header handed back (-1: none yet).
    int lastAnnouncedLength() const { return m_lastAnnounced; }

    int refreshDeviceList() override;
    bool deviceIds(int index, UsbDeviceIds *ids) override;
    UsbDeviceHandle *open(quint16 vendorId, quint16 productId) override;
    int setConfiguration(UsbDeviceHandle *handle, int configuration) override;
    int claimInterface(UsbDeviceHandle *handle, int interfaceNumber) override;
    void close(UsbDeviceHandle *handle) override;
    int controlTransfer(UsbDeviceHandle *handle, quint8 requestType, quint8 request,
                        quint16 value, quint16 index, unsigned char *data, quint16 length,
                        unsigned int timeoutMs) override;

private:
    QByteArray m_answers;
    int m_at = 0;
    bool m_identityAnswered = true;
    bool m_open = false;
    int m_lastAnnounced = -1;
};

#endif // ANSWERPORT_H
