/*
 * Simulates a USB DMX/RDM interface in memory, answering device listing, opening and control
 * transfers in the style of libusb. A caller opens a handle, then controlTransfer sorts each
 * request into standard, vendor OUT or vendor IN handling. An RDM request takes two steps: the OUT
 * transfer runs it on the simulated line and stores an outcome with a ready time, and later
 * READ_RESPONSE transfers poll for it until the clock reaches that time. One mutex guards the
 * state; public methods take it, while helpers such as handleState, powerUp and vendorOut expect
 * it to be held already.
 */
#include "sim/simulatedinterface.h"

#include "link/identityscrambler.h"
#include "link/linkclock.h"
#include "link/usbtransfercost.h"
#include "link/zt460.h"
#include "rdm/rdmpacket.h"
#include "sim/simulatedrequest.h"

#include <QtEndian>

#include <libusb.h>

#include <algorithm>
#include <cstring>

namespace {

// In a USB request type, bit 7 set means device to host and bits 5 and 6 give the type, with 0x40
// for vendor. 0xC0 is therefore a vendor request that reads.
const quint8 standardDeviceIn = 0x80;
const quint8 vendorDeviceOut = 0x40;
const quint8 vendorDeviceIn = 0xC0;
const quint8 getDescriptor = 6;
const quint8 stringDescriptor = 3;
const quint8 serialStringIndex = 3;

// 128 KiB of flash; the identity block sits in its last 64 bytes. Erased flash reads 0xFF.
const quint32 flashStart = 0x08000000;
// Exclusive end: 0x08000000 plus 0x20000 bytes. The identity block starts 64 bytes below it.
const quint32 flashEnd = 0x08020000;
const quint32 identityAddress = 0x0801FFC0;
const int identitySize = 64;

const int maxDmxSlots = 512;
// One slot is 11 bits (start bit, 8 data bits, 2 stop bits) of 4 µs each at 250 kbit/s.
const qint64 dmxSlotUs = 44;

// Outcome status bytes: ready with data, or refused / unanswered (with the NACK reason as data
// for a refusal). While nothing is ready READ_RESPONSE reads three zero bytes.
const quint8 statusReady = RdmPacket::RdmOk;
// Shared by a refusal and by silence; the reader tells them apart by the data length, 2 for a
// refusal and 0 for silence.
const quint8 statusFailed = RdmPacket::RdmFail;

// Other devices on the simulated bus, so that scans walk a list as they would on a PC: the
// root hubs of a USB 2 and a USB 3 controller.
const UsbDeviceIds otherDevices[] = {{0x1D6B, 0x0002}, {0x1D6B, 0x0003}};

// The handle is only a number in pointer form. Nothing here dereferences it; it serves as a key
// into m_handles.
UsbDeviceHandle *toHandle(quintptr token)
{
    return reinterpret_cast<UsbDeviceHandle *>(token);
}

quintptr toToken(UsbDeviceHandle *handle)
{
    return reinterpret_cast<quintptr>(handle);
}

// Name goes in bytes 8 to 23 and firmware in bytes 24 to 59; longer texts are cut, and one that
// fills its field has no terminating zero. The remaining bytes stay zero until the scrambling,
// which has to come last because it works on the finished block.
QByteArray identityBlock(const QByteArray &name, const QByteArray &firmware)
{
    QByteArray block(identitySize, '\0');
    std::memcpy(block.data() + 8, name.constData(), size_t(std::min(name.size(), 16)));
    std::memcpy(block.data() + 24, firmware.constData(), size_t(std::min(firmware.size(), 36)));
    IdentityScrambler::scramble(block);
    return block;
}

} // namespace

SimulatedInterface::SimulatedInterface(LinkClock *clock, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
{
    setRig(SimulatedRig());
}

// Replaces the responders and the identity, and starts every responder from the same clock
// reading. The pending response is dropped because it came from the previous rig. Plug state, open
// handles and DMX state stay as they are, and busChanged is not emitted.
void SimulatedInterface::setRig(const SimulatedRig &rig)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_serial = rig.serial;
    m_identityBlock = identityBlock(rig.deviceName, rig.firmware);
    m_line.responders() = rig.responders;
    const qint64 now = m_clock->elapsedMs();
    for (SimulatedResponder &r : m_line.responders())
        r.start(now);
    m_response.clear();
}

void SimulatedInterface::plug()
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (m_plugged)
            return;
        m_plugged = true;
        // A new generation makes handles from before the unplugging stale: one opened in
        // generation 1 gets LIBUSB_ERROR_NO_DEVICE in generation 2, even though a device is
        // present again.
        ++m_generation;
        powerUp();
    }
    // Emitted after the lock is released: a directly connected slot may call isPlugged or
    // refreshDeviceList, which would deadlock on the non-recursive mutex.
    emit busChanged();
}

void SimulatedInterface::unplug()
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_plugged)
            return;
        m_plugged = false;
    }
    emit busChanged();
}

bool SimulatedInterface::isPlugged() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_plugged;
}

// Call with the mutex held. Configuration 1 is already active afterwards, so claimInterface works
// without a setConfiguration first. The responders are left alone.
void SimulatedInterface::powerUp()
{
    m_dmxOn = false;
    m_dmxPayload.clear();
    m_timeouts = DmxTimeouts();
    m_response.clear();
    m_configuration = 1;
}

bool SimulatedInterface::dmxOutputOn() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_dmxOn;
}

// Includes the two leading zero bytes, so slot 1 is at index 2. The payload outlives FINISH_DMX
// and is emptied only by the next plugging in.
QByteArray SimulatedInterface::lastDmxPayload() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_dmxPayload;
}

SimulatedInterface::DmxTimeouts SimulatedInterface::dmxTimeouts() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_timeouts;
}

int SimulatedInterface::transferCount() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_transfers;
}

// Counts RDM messages that failed to parse; other stalled transfers are not included.
int SimulatedInterface::rejectedRequests() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_rejected;
}

QString SimulatedInterface::lastRejection() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_lastRejection;
}

QByteArrayList SimulatedInterface::responderUids() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    QByteArrayList uids;
    for (const SimulatedResponder &r : m_line.responders())
        uids.append(r.uid());
    return uids;
}

// Returns a copy, so changing it does not affect the bus. An unknown UID gives a
// default-constructed responder.
SimulatedResponder SimulatedInterface::responder(const QByteArray &uid) const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    const SimulatedResponder *found = m_line.responder(uid);
    return found ? *found : SimulatedResponder();
}

bool SimulatedInterface::addResponder(const SimulatedResponder &responder)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (m_line.responder(responder.uid()))
        return false;
    m_line.responders().append(responder);
    // Starts the stored copy, not the argument, which stays unchanged.
    m_line.responders().last().start(m_clock->elapsedMs());
    return true;
}

// A response already obtained from this responder stays readable.
bool SimulatedInterface::removeResponder(const QByteArray &uid)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    QVector<SimulatedResponder> &list = m_line.responders();
    const auto at = std::find_if(list.begin(), list.end(),
                                 [&uid](const SimulatedResponder &r) { return r.uid() == uid; });
    if (at == list.end())
        return false;
    list.erase(at);
    return true;
}

bool SimulatedInterface::setResponderAnswering(const QByteArray &uid, bool answering)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    SimulatedResponder *found = m_line.responder(uid);
    if (!found)
        return false;
    found->setAnswering(answering);
    return true;
}

bool SimulatedInterface::setStatusMessages(const QByteArray &uid,
                                           const QVector<SimulatedStatusMessage> &messages)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    SimulatedResponder *found = m_line.responder(uid);
    if (!found)
        return false;
    // Replaces the whole list of unit 0; other units keep theirs.
    found->unit(0).statusMessages = messages;
    return true;
}

void SimulatedInterface::setTransferCostModelled(bool modelled)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_costModelled = modelled;
    // Drops the fraction of a millisecond still owed, so that a new measurement starts from zero.
    m_costOwedUs = 0;
}

// Takes a snapshot that deviceIds then indexes, so plugging or unplugging in between does not
// shift entries. It has 3 entries with the interface at index 1, or 2 entries without it.
int SimulatedInterface::refreshDeviceList()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_deviceList.clear();
    m_deviceList.append(otherDevices[0]);
    if (m_plugged)
        m_deviceList.append({vendorId, productId});
    m_deviceList.append(otherDevices[1]);
    return m_deviceList.size();
}

bool SimulatedInterface::deviceIds(int index, UsbDeviceIds *ids)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (index < 0 || index >= m_deviceList.size())
        return false;
    *ids = m_deviceList.at(index);
    return true;
}

UsbDeviceHandle *SimulatedInterface::open(quint16 vendor, quint16 product)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_plugged || vendor != vendorId || product != productId)
        return nullptr;
    const quintptr token = m_nextHandle++;
    m_handles.insert(token, m_generation);
    return toHandle(token);
}

// Call with the mutex held. An unknown or closed handle is an invalid parameter; a known one whose
// device went away reports no device. Handles stay in the table until close, which is what keeps
// these two cases apart.
int SimulatedInterface::handleState(UsbDeviceHandle *handle) const
{
    const auto at = m_handles.constFind(toToken(handle));
    if (at == m_handles.constEnd())
        return LIBUSB_ERROR_INVALID_PARAM;
    if (!m_plugged || at.value() != m_generation)
        return LIBUSB_ERROR_NO_DEVICE;
    return LIBUSB_SUCCESS;
}

int SimulatedInterface::setConfiguration(UsbDeviceHandle *handle, int configuration)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    const int state = handleState(handle);
    if (state != LIBUSB_SUCCESS)
        return state;
    // The interface has one configuration (value 1); 0 and -1 leave it unconfigured.
    if (configuration != 1 && configuration != 0 && configuration != -1)
        return LIBUSB_ERROR_NOT_FOUND;
    // Both 0 and -1 are stored as 0, after which claimInterface fails until configuration 1 is set
    // or the interface is plugged in again.
    m_configuration = std::max(configuration, 0);
    return LIBUSB_SUCCESS;
}

int SimulatedInterface::claimInterface(UsbDeviceHandle *handle, int interfaceNumber)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    const int state = handleState(handle);
    if (state != LIBUSB_SUCCESS)
        return state;
    // No claim is recorded, so claiming twice succeeds as well.
    return m_configuration == 1 && interfaceNumber == 0 ? LIBUSB_SUCCESS : LIBUSB_ERROR_NOT_FOUND;
}

void SimulatedInterface::close(UsbDeviceHandle *handle)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_handles.remove(toToken(handle));
}

QStringList SimulatedInterface::describeDevice(quint16 vendorId, quint16 productId)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    // The parameters hide the class constants of the same names, hence the qualified names.
    if (!m_plugged || vendorId != SimulatedInterface::vendorId
        || productId != SimulatedInterface::productId)
        return QStringList();
    return {QStringLiteral("device: simulated, USB 0200, class 0x00, ep0 max packet 64, "
                           "VID 16c0 PID 0786, serial %1, full speed")
                .arg(m_serial),
            QStringLiteral("configuration: value 1, 1 interface(s)"),
            QStringLiteral("  interface 0 alternate 0: class 0xff, 2 endpoint(s)"),
            QStringLiteral("    endpoint 0x81: attributes 0x02, max packet 64"),
            QStringLiteral("    endpoint 0x02: attributes 0x02, max packet 64")};
}

int SimulatedInterface::controlTransfer(UsbDeviceHandle *handle, quint8 requestType,
                                        quint8 request, quint16 value, quint16 index,
                                        unsigned char *data, quint16 length,
                                        unsigned int timeoutMs)
{
    // Nothing here blocks: every request completes or stalls at once, well inside any time-out.
    Q_UNUSED(timeoutMs)
    int result = LIBUSB_ERROR_PIPE;
    int sleepMs = 0;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        // Counted before the handle is checked, so transfers on stale or unknown handles count
        // too.
        ++m_transfers;
        const int state = handleState(handle);
        if (state != LIBUSB_SUCCESS)
            return state;
        // Lets the handlers below copy without testing for null; a null pointer passes only with
        // length 0.
        if (length > 0 && !data)
            return LIBUSB_ERROR_INVALID_PARAM;
        if (requestType == standardDeviceIn)
            result = standardIn(request, value, data, length);
        else if (requestType == vendorDeviceOut)
            result = vendorOut(request, data, length);
        else if (requestType == vendorDeviceIn)
            result = vendorIn(request, value, index, data, length);
        if (m_costModelled) {
            // The cost follows the requested length, even if the request stalls or returns less.
            // Whole milliseconds are slept and the rest carried over: 700 µs owed plus 600 µs
            // makes 1300, so 1 ms is slept and 300 µs remain.
            m_costOwedUs += UsbTransferCost::fullSpeedUs(length);
            sleepMs = int(m_costOwedUs / 1000);
            m_costOwedUs %= 1000;
        }
    }
    // Sleeps with the mutex released, so other threads can use the interface meanwhile.
    if (sleepMs > 0)
        m_clock->sleepMs(sleepMs);
    return result;
}

int SimulatedInterface::standardIn(quint8 request, quint16 value, unsigned char *data,
                                   quint16 length)
{
    // The high byte of the value is the descriptor type and the low byte its index, so only 0x0303
    // is answered.
    if (request != getDescriptor || value != (stringDescriptor << 8 | serialStringIndex))
        return LIBUSB_ERROR_PIPE;
    // The two header bytes are reserved first and filled in once the size is known. The characters
    // follow as UTF-16, low byte first: an 8-character serial gives 18 bytes. A shorter read gets
    // the beginning, with the full size still in byte 0.
    QByteArray descriptor(2, '\0');
    for (const QChar c : m_serial) {
        descriptor.append(char(c.unicode() & 0xFF));
        descriptor.append(char(c.unicode() >> 8));
    }
    descriptor[0] = char(descriptor.size());
    descriptor[1] = char(stringDescriptor);
    const int count = std::min(int(length), descriptor.size());
    if (count > 0)
        std::memcpy(data, descriptor.constData(), size_t(count));
    return count;
}

// Returns the length when the request is accepted. For RDM requests that says nothing about the
// result, which has to be fetched with READ_RESPONSE.
int SimulatedInterface::vendorOut(quint8 request, const unsigned char *data, quint16 length)
{
    const QByteArray payload(reinterpret_cast<const char *>(data), length);
    switch (request) {
    case Zt460::RDM_FULL_DISCOVERY_REQUEST:
    case Zt460::RDM_ADD_DISCOVERY_REQUEST: {
        qint64 lineUs = 0;
        const QByteArrayList found = m_line.discover(request == Zt460::RDM_FULL_DISCOVERY_REQUEST, &lineUs);
        // Entries are joined without separators. Finding nothing still counts as ready, with a
        // data length of 0.
        setOutcome(statusReady, found.join(), lineUs);
        return length;
    }
    case Zt460::RDM_NONDISCOVERY_REQUEST:
        return runRequest(payload);
    case Zt460::TRANSMIT_DMX:
        // A 16-bit zero, then one byte per slot from slot 1.
        if (length < 2 || length > 2 + maxDmxSlots || data[0] != 0 || data[1] != 0)
            return LIBUSB_ERROR_PIPE;
        m_dmxPayload = payload;
        return length;
    case Zt460::SET_DMX_TIMEOUTS:
        if (length != 16)
            return LIBUSB_ERROR_PIPE;
        // Four 32-bit little-endian values in a fixed order, 16 bytes in all.
        m_timeouts.breakUs = qFromLittleEndian<quint32>(data);
        m_timeouts.markAfterBreakUs = qFromLittleEndian<quint32>(data + 4);
        m_timeouts.interSlotUs = qFromLittleEndian<quint32>(data + 8);
        m_timeouts.interPacketUs = qFromLittleEndian<quint32>(data + 12);
        return length;
    case Zt460::START_DMX:
    case Zt460::FINISH_DMX:
        m_dmxOn = request == Zt460::START_DMX;
        return length;
    default:
        return LIBUSB_ERROR_PIPE;
    }
}

// Only a message that fails to parse stalls. A refusal or a silent responder still returns the
// message size, and the failure shows in the stored outcome.
int SimulatedInterface::runRequest(const QByteArray &message)
{
    SimulatedRequest parsed;
    QString problem;
    if (!SimulatedRequest::parse(message, &parsed, &problem)) {
        // Refused with a stall; whatever the previous request left is gone, so that nobody
        // reads it as the answer to this one.
        ++m_rejected;
        m_lastRejection = problem;
        m_response.clear();
        return LIBUSB_ERROR_PIPE;
    }
    const qint64 now = m_clock->elapsedMs();
    qint64 lineUs = 0;
    const SimulatedResponse response = m_line.transact(parsed, now, &lineUs);
    // With output running the request waits for the end of the frame on the line.
    if (m_dmxOn)
        lineUs += dmxFrameUs();
    switch (response.kind()) {
    case SimulatedResponse::Ack:
        setOutcome(statusReady, response.data(), lineUs);
        break;
    case SimulatedResponse::Nack: {
        QByteArray reason(2, '\0');
        // The reason is big-endian, unlike the length in the response header: reason 5 becomes 00
        // 05.
        qToBigEndian<quint16>(response.nackReason(), reason.data());
        setOutcome(statusFailed, reason, lineUs);
        break;
    }
    case SimulatedResponse::NoResponse:
        setOutcome(statusFailed, QByteArray(), lineUs);
        break;
    }
    return message.size();
}

// Stores the status byte, the data length as 16-bit little-endian, then the data, replacing any
// earlier outcome. A two-byte refusal reason thus gives the status, 02 00 and the reason.
void SimulatedInterface::setOutcome(quint8 status, const QByteArray &data, qint64 lineUs)
{
    m_response = QByteArray(3, '\0');
    m_response[0] = char(status);
    qToLittleEndian<quint16>(quint16(data.size()), m_response.data() + 1);
    m_response.append(data);
    // Rounds up so that the response is never ready before the line time has passed: 2500 µs
    // becomes 3 ms, and 0 is ready at once.
    m_readyAtMs = m_clock->elapsedMs() + (lineUs + 999) / 1000;
}

qint64 SimulatedInterface::dmxFrameUs() const
{
    // Without a payload a full frame is assumed; otherwise the two leading zero bytes are not
    // slots. A payload of 26 bytes means 24 slots, so 25 bytes on the line with the start code, or
    // 1100 µs before the spaces and the other times are added.
    const qint64 slotCount = m_dmxPayload.isEmpty() ? maxDmxSlots : m_dmxPayload.size() - 2;
    // The start code and the slots, each followed by the space between slots.
    return m_timeouts.breakUs + m_timeouts.markAfterBreakUs
        + (1 + slotCount) * (dmxSlotUs + m_timeouts.interSlotUs) + m_timeouts.interPacketUs;
}

int SimulatedInterface::vendorIn(quint8 request, quint16 value, quint16 index,
                                 unsigned char *data, quint16 length)
{
    if (request == Zt460::READ_FROM_ADDRESS) {
        // The index carries the upper half of the address: index 0x0801 with value 0xFFC0 reads
        // the identity block at 0x0801FFC0.
        const quint32 address = quint32(index) << 16 | value;
        // The sum is 64-bit so that it cannot wrap. A 64-byte read from 0x0801FFC0 ends exactly at
        // flashEnd and passes; 65 bytes stall.
        if (address < flashStart || quint64(address) + length > flashEnd)
            return LIBUSB_ERROR_PIPE;
        for (int i = 0; i < length; ++i) {
            // Signed, because addresses below the identity block give negative offsets: 0x0801FFB0
            // gives -16 and reads 0xFF. One read may span erased flash and the block.
            const qint64 offset = qint64(address) + i - identityAddress;
            data[i] = offset >= 0 && offset < identitySize ? uchar(m_identityBlock.at(int(offset)))
                                                           : 0xFF;
        }
        return length;
    }
    if (request == Zt460::READ_RESPONSE) {
        // wIndex is the offset into the response buffer: 0 for the header, 3 for the data.
        static const QByteArray nothingReady(3, '\0');
        // Reading does not consume the response, so header and data can be fetched in separate
        // transfers, and repeated, until something clears or replaces it.
        const bool ready = !m_response.isEmpty() && m_clock->elapsedMs() >= m_readyAtMs;
        const QByteArray &buffer = ready ? m_response : nothingReady;
        // An offset at or past the end gives 0 bytes rather than a stall; while nothing is ready,
        // that already applies to offset 3.
        const int count = std::max(0, std::min(int(length), buffer.size() - int(index)));
        if (count > 0)
            std::memcpy(data, buffer.constData() + index, size_t(count));
        return count;
    }
    return LIBUSB_ERROR_PIPE;
}
