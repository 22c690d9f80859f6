/*
 * Plays a USB interface whose replies come from a byte string. m_at moves through the string as
 * controlTransfer() consumes answers, and the device must be opened first, or transfers fail
 * without consuming any.
 */
#include "answerport.h"

#include "link/zt460.h"
#include "sim/simulatedinterface.h"

#include <libusb.h>

#include <algorithm>
#include <cstring>

AnswerPort::AnswerPort(const QByteArray &answers)
    : m_answers(answers)
{
}

int AnswerPort::refreshDeviceList()
{
    return 1;
}

bool AnswerPort::deviceIds(int index, UsbDeviceIds *ids)
{
    if (index != 0)
        return false;
    ids->vendorId = SimulatedInterface::vendorId;
    ids->productId = SimulatedInterface::productId;
    return true;
}

UsbDeviceHandle *AnswerPort::open(quint16 vendor, quint16 product)
{
    if (vendor != SimulatedInterface::vendorId || product != SimulatedInterface::productId)
        return nullptr;
    m_open = true;
    // The port's own address serves as the handle, which controlTransfer() merely compares.
    return reinterpret_cast<UsbDeviceHandle *>(this);
}

int AnswerPort::setConfiguration(UsbDeviceHandle *, int)
{
    return 0;
}

int AnswerPort::claimInterface(UsbDeviceHandle *, int)
{
    return 0;
}

void AnswerPort::close(UsbDeviceHandle *)
{
    m_open = false;
}

int AnswerPort::controlTransfer(UsbDeviceHandle *handle, quint8 requestType, quint8 request,
                                quint16, quint16 index, unsigned char *data, quint16 length,
                                unsigned int)
{
    if (!m_open || handle != reinterpret_cast<UsbDeviceHandle *>(this))
        return LIBUSB_ERROR_NO_DEVICE;
    const bool in = requestType & 0x80;
    if (in && !m_identityAnswered
        && (request == LIBUSB_REQUEST_GET_DESCRIPTOR || request == Zt460::READ_FROM_ADDRESS))
        return LIBUSB_ERROR_PIPE;
    if (!in) {
        if (m_at >= m_answers.size())
            return LIBUSB_ERROR_NO_DEVICE;
        const bool accepted = (quint8(m_answers.at(m_at++)) & 1) == 0;
        return accepted ? length : LIBUSB_ERROR_IO;
    }
    if (m_at + 2 > m_answers.size()) {
        // A lone leftover byte cannot form a count, so it is discarded and later transfers in both
        // directions fail too.
        m_at = m_answers.size();
        return LIBUSB_ERROR_NO_DEVICE;
    }
    const quint16 count = quint16(quint8(m_answers.at(m_at)) | quint8(m_answers.at(m_at + 1)) << 8);
    m_at += 2;
    if (count == failed)
        return LIBUSB_ERROR_IO;
    // The answer is consumed in full even if the caller asked for less: with count 10, 6 bytes
    // left and length 4, 4 bytes are handed over and m_at moves by 6.
    const int available = std::min<int>(count, m_answers.size() - m_at);
    const int handed = std::min<int>(available, length);
    if (handed > 0)
        std::memcpy(data, m_answers.constData() + m_at, size_t(handed));
    m_at += available;
    // The announced length is little-endian after the first byte: 05 01 gives 261. A shorter read
    // leaves the previous value standing.
    if (request == Zt460::READ_RESPONSE && index == 0 && handed == 3)
        m_lastAnnounced = data[1] | data[2] << 8;
    return handed;
}
