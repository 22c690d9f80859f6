/*
 * Relays USB transfers to a target port and replaces chosen results with faulty ones. Each control
 * transfer first updates a record of the last command, then passes the hook, the stall test and
 * the replacements, and goes to the target if none of them took it. A spoiled answer spans two
 * transfers: the header read fetches the real answer and stores the altered data, and the
 * following data read hands that out. One mutex guards the settings and this state, as tests may
 * change them while the link's thread is transferring.
 */
#include "support/faultport.h"

#include "link/zt460.h"
#include "rdm/rdmpacket.h"
#include "support/scriptedport.h"

#include <libusb.h>

#include <cstring>

FaultPort::FaultPort(UsbPort *target)
    : RelayPort(target)
{
}

void FaultPort::setAnswers(Answers answers, const QByteArray &uid, bool deviceInfoToo,
                           int overLongSize)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_answers = answers;
    m_answerUid = uid;
    m_deviceInfoToo = deviceInfoToo;
    m_overLongSize = overLongSize;
}

void FaultPort::setIdentityBlock(const std::optional<QByteArray> &block)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_identityBlock = block;
}

void FaultPort::setSerialDescriptor(const std::optional<QByteArray> &descriptor)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_serialDescriptor = descriptor;
}

void FaultPort::setHook(Hook hook)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_hook = std::move(hook);
}

void FaultPort::setStall(Stall stall)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_stall = std::move(stall);
}

void FaultPort::setOpenRefused(bool refused)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_openRefused = refused;
}

UsbDeviceHandle *FaultPort::open(quint16 vendorId, quint16 productId)
{
    {
        // The lock ends with this block, so it is not held while the target opens.
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (m_openRefused)
            return nullptr;
    }
    return RelayPort::open(vendorId, productId);
}

// Each setter takes the mutex itself, and it is not recursive, so it must not be held here.
void FaultPort::reset()
{
    setStall(Stall());
    setOpenRefused(false);
    setAnswers(Answers::AsTheyAre);
    setIdentityBlock(std::nullopt);
    setSerialDescriptor(std::nullopt);
    setHook(Hook());
}

int FaultPort::controlTransfer(UsbDeviceHandle *handle, quint8 requestType, quint8 request,
                               quint16 value, quint16 index, unsigned char *data,
                               quint16 length, unsigned int timeoutMs)
{
    Hook hook;
    Moment moment;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        // Bit 0x80 marks a transfer towards the host; without it, `data` holds what the link sends
        // and can be decoded.
        if (!(requestType & 0x80) && request == Zt460::RDM_NONDISCOVERY_REQUEST) {
            const auto decoded = ScriptedPort::decodeRdmRequest(
                QByteArray(reinterpret_cast<const char *>(data), length));
            m_moment = Moment();
            m_moment.uid = decoded.uid;
            m_moment.subdevice = decoded.subdevice;
            m_moment.pid = decoded.pid;
        } else if (!(requestType & 0x80)
                   && (request == Zt460::RDM_FULL_DISCOVERY_REQUEST
                       || request == Zt460::RDM_ADD_DISCOVERY_REQUEST)) {
            m_moment = Moment();
            m_moment.discovery = true;
        }
        // Other transfers change just these two fields, so reads after a request still carry its
        // UID and PID.
        m_moment.request = request;
        m_moment.index = index;
        // Index 0 reads the header and later indexes the data, so the hook sees 1 at the first
        // poll after a request.
        if (request == Zt460::READ_RESPONSE && index == 0)
            ++m_moment.headerPolls;
        // Copied so that the hook runs without the lock and may call the setters, which would
        // otherwise deadlock.
        hook = m_hook;
        moment = m_moment;
    }
    if (hook)
        hook(moment);

    // Settings are read after the hook, so what it changes applies to this very transfer. The
    // stall function runs under the lock and must not call the setters.
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_stall && m_stall(moment))
        return LIBUSB_ERROR_PIPE;
    if (requestType & 0x80) {
        if (request == Zt460::READ_FROM_ADDRESS && m_identityBlock)
            return handBack(*m_identityBlock, data, length);
        if (request == LIBUSB_REQUEST_GET_DESCRIPTOR && m_serialDescriptor)
            return handBack(*m_serialDescriptor, data, length);
        if (request == Zt460::READ_RESPONSE && spoils(moment)) {
            if (index == 0)
                return answerHeader(handle, data, length, timeoutMs);
            if (m_spoiledData)
                return handBack(*m_spoiledData, data, length);
        }
    }
    // Let go before the real transfer, which may block until its timeout.
    lock.unlock();
    return target()->controlTransfer(handle, requestType, request, value, index, data, length,
                                     timeoutMs);
}

bool FaultPort::spoils(const Moment &moment) const
{
    if (m_answers == Answers::AsTheyAre || moment.discovery || moment.uid.isEmpty())
        return false;
    if (!m_answerUid.isEmpty() && moment.uid != m_answerUid)
        return false;
    return m_deviceInfoToo || moment.pid != RdmPacket::DeviceInfo;
}

// Reads the interface's own answer, header and data, and puts the spoiled one in its place.
int FaultPort::answerHeader(UsbDeviceHandle *handle, unsigned char *data, quint16 length,
                            unsigned int timeoutMs)
{
    // Forgets the previous answer, so that its data cannot be handed out if this header read ends
    // early.
    m_spoiledData.reset();
    unsigned char header[3] = {0, 0, 0};
    const int got =
        target()->controlTransfer(handle, 0xC0, Zt460::READ_RESPONSE, 0, 0, header, 3, timeoutMs);
    // Errors, short reads, other statuses and answers without data go back as they came, so
    // polling works as usual.
    if (got != 3 || header[0] != RdmPacket::RdmOk || (header[1] == 0 && header[2] == 0))
        return got < 0 ? got : handBack(QByteArray(reinterpret_cast<char *>(header), got), data, length);
    // The size comes low byte first: 0x2C, 0x01 means 300 bytes.
    QByteArray real(header[1] | header[2] << 8, '\0');
    const int read = target()->controlTransfer(handle, 0xC0, Zt460::READ_RESPONSE, 0, 3,
                                               reinterpret_cast<unsigned char *>(real.data()),
                                               quint16(real.size()), timeoutMs);
    // A failed read leaves no data, a short one just the bytes that came.
    real.truncate(qMax(read, 0));
    QByteArray spoiled;
    quint8 status = RdmPacket::RdmOk;
    switch (m_answers) {
    case Answers::Truncated:
        // Rounds down: 19 bytes become 9.
        spoiled = real.left(real.size() / 2);
        break;
    case Answers::OverLong:
        // With 19 real bytes and a size of 300, 281 are added; a size below the real one adds
        // none.
        spoiled = real + QByteArray(qMax(m_overLongSize - real.size(), 0), '\xC3');
        break;
    case Answers::Refused:
        status = RdmPacket::RdmFail;
        break;
    case Answers::Empty:
    case Answers::AsTheyAre:
        break;
    }
    // The header below announces the size of this altered data, so the link's next read matches
    // it.
    m_spoiledData = spoiled;
    QByteArray answer(3, '\0');
    answer[0] = char(status);
    answer[1] = char(spoiled.size() & 0xFF);
    answer[2] = char(spoiled.size() >> 8);
    return handBack(answer, data, length);
}

// Copies no more than the caller's buffer holds and returns the count, as a transfer would.
int FaultPort::handBack(const QByteArray &bytes, unsigned char *data, quint16 length)
{
    const int count = qMin(bytes.size(), int(length));
    if (count > 0)
        std::memcpy(data, bytes.constData(), size_t(count));
    return count;
}
