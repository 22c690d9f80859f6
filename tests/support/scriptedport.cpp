/*
 * Plays the USB device behind the link and settles each control transfer in a fixed order: a
 * handle that is not open fails, then a queued scripted reply is used, and otherwise the port
 * works out its own answer. An accepted request can leave an outcome with a ready time, which
 * later READ_RESPONSE transfers read back as a buffer. The setters and the UsbPort overrides lock
 * the mutex themselves, while the private helpers expect it to be held already. A transfer is
 * stamped and logged under the lock, and its scripted duration is slept after the lock is
 * released.
 */
#include "support/scriptedport.h"

#include "link/linkclock.h"
#include "link/zt460.h"
#include "support/unsharedcopy.h"

#include <QtEndian>

#include <libusb.h>

#include <algorithm>
#include <cstring>

namespace {

const int errorNoDevice = LIBUSB_ERROR_NO_DEVICE;
const int errorTimeout = LIBUSB_ERROR_TIMEOUT;
const int errorPipe = LIBUSB_ERROR_PIPE;

// Request types are compared whole, so a transfer with any other type ends in answerIn()'s pipe
// error.
const quint8 vendorOut = 0x40;
const quint8 vendorIn = 0xC0;
const quint8 standardIn = 0x80;

// Handles are numbers cast to pointers: they are looked up in m_openTokens and must not be
// dereferenced.
quintptr token(UsbDeviceHandle *handle)
{
    return reinterpret_cast<quintptr>(handle);
}

// Copies what is left of `from` after `offset`, at most `length` bytes, and returns that count.
// With 10 bytes, offset 3 and length 64 it copies 7; an offset past the end gives a negative
// remainder, which becomes 0.
int copyOut(const QByteArray &from, int offset, unsigned char *data, quint16 length)
{
    const int count = std::max(0, std::min(int(length), from.size() - offset));
    if (count > 0)
        std::memcpy(data, from.constData() + offset, size_t(count));
    return count;
}

} // namespace

QString ScriptedPort::Transfer::setup() const
{
    // Upper-casing comes last because arg() writes hex digits in lower case.
    return QStringLiteral("%1 %2 %3 %4 %5 %6")
        .arg(requestType, 2, 16, QLatin1Char('0'))
        .arg(request, 2, 16, QLatin1Char('0'))
        .arg(value, 4, 16, QLatin1Char('0'))
        .arg(index, 4, 16, QLatin1Char('0'))
        .arg(length)
        .arg(timeoutMs)
        .toUpper();
}

ScriptedPort::Reply ScriptedPort::Reply::error(int code)
{
    return {code, QByteArray(), 0};
}

ScriptedPort::Reply ScriptedPort::Reply::count(int count)
{
    return {count, QByteArray(), 0};
}

ScriptedPort::Reply ScriptedPort::Reply::bytes(const QByteArray &data)
{
    return {data.size(), data, 0};
}

ScriptedPort::Reply ScriptedPort::Reply::stall()
{
    // The -1 is resolved in controlTransfer(), where the transfer's time-out is known.
    return {errorTimeout, QByteArray(), -1};
}

ScriptedPort::Outcome ScriptedPort::Outcome::ok(const QByteArray &data, int readyAfterMs)
{
    return {1, data, readyAfterMs};
}

ScriptedPort::Outcome ScriptedPort::Outcome::withStatus(quint8 status, const QByteArray &data)
{
    return {status, data, 0};
}

ScriptedPort::ScriptedPort(LinkClock *clock)
    : m_clock(clock)
    , m_bus({{vendorId, productId}})
{
}

ScriptedPort::~ScriptedPort() = default;

void ScriptedPort::setPresent(bool present)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    auto isInterface = [](const UsbDeviceIds &ids) {
        return ids.vendorId == vendorId && ids.productId == productId;
    };
    // Removing first keeps the interface from being listed twice when it is already present;
    // handles that are open then stay open.
    m_bus.erase(std::remove_if(m_bus.begin(), m_bus.end(), isInterface), m_bus.end());
    if (present)
        m_bus.append({vendorId, productId});
    else
        m_openTokens.clear();
}

void ScriptedPort::setBus(const QVector<UsbDeviceIds> &devices)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_bus = devices;
    if (!interfaceListed())
        m_openTokens.clear();
}

void ScriptedPort::setOpenFails(bool fails)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_openFails = fails;
}

void ScriptedPort::setSerialDescriptor(const QByteArray &descriptor)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_serialDescriptor = descriptor;
}

QByteArray ScriptedPort::stringDescriptor(const QString &text)
{
    QByteArray descriptor;
    // The length byte counts these two header bytes and two per UTF-16 unit, so "AB" becomes 06 03
    // 41 00 42 00. It can describe at most 126 units.
    descriptor.append(char(2 + 2 * text.size()));
    descriptor.append(char(3));
    for (const QChar c : text) {
        descriptor.append(char(c.unicode() & 0xFF));
        descriptor.append(char(c.unicode() >> 8));
    }
    return descriptor;
}

void ScriptedPort::setMemory(quint32 address, const QByteArray &bytes)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    // There is one block of memory: a second call replaces the first.
    m_memoryAddress = address;
    m_memory = bytes;
}

void ScriptedPort::setRdmResponder(RdmResponder rdmResponder)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_responder = std::move(rdmResponder);
}

void ScriptedPort::setCommandOutcome(quint8 request, const Outcome &commandOutcome)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    // Unlike a scripted reply, this is not used up: it applies to every later command with this
    // code until it is replaced.
    m_commandOutcomes.insert(request, commandOutcome);
}

void ScriptedPort::script(quint8 request, const Reply &reply)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_scripted[request].append(reply);
}

QVector<ScriptedPort::Transfer> ScriptedPort::transfers() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return unsharedCopy(m_log);
}

QVector<ScriptedPort::Transfer> ScriptedPort::transfers(quint8 request) const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    QVector<Transfer> matching;
    std::copy_if(m_log.cbegin(), m_log.cend(), std::back_inserter(matching),
                 [request](const Transfer &t) { return t.request == request; });
    return matching;
}

QVector<ScriptedPort::RdmRequest> ScriptedPort::rdmRequests() const
{
    QVector<RdmRequest> requests;
    // transfers() takes the lock itself and the mutex is not recursive, so this method must not
    // hold it here.
    for (const Transfer &t : transfers(Zt460::RDM_NONDISCOVERY_REQUEST)) {
        if (t.requestType == vendorOut)
            requests.append(decodeRdmRequest(t.data));
    }
    return requests;
}

void ScriptedPort::clearTransfers()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    // Clears the log alone; queued replies, the current outcome and the open counts stay as they
    // are.
    m_log.clear();
}

int ScriptedPort::openHandles() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_openTokens.size();
}

int ScriptedPort::openCalls() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_opens;
}

QList<int> ScriptedPort::configurationsSet() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return unsharedCopy(m_configurations);
}

QList<int> ScriptedPort::interfacesClaimed() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return unsharedCopy(m_interfaces);
}

ScriptedPort::RdmRequest ScriptedPort::decodeRdmRequest(const QByteArray &message)
{
    RdmRequest request;
    // The fixed fields reach up to byte 23, the parameter data length. A shorter message gives a
    // default request, with an empty UID and PID 0.
    if (message.size() < 24)
        return request;
    const auto *d = reinterpret_cast<const uchar *>(message.constData());
    request.uid = message.mid(3, 6);
    request.subdevice = qFromBigEndian<quint16>(d + 18);
    request.commandClass = d[20];
    request.pid = qFromBigEndian<quint16>(d + 21);
    request.parameterData = message.mid(24, d[23]);
    return request;
}

int ScriptedPort::refreshDeviceList()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    // deviceIds() reads this snapshot, so a change of the bus shows there after the next refresh,
    // whereas open() looks at the current bus.
    m_listed = m_bus;
    return m_listed.size();
}

bool ScriptedPort::deviceIds(int index, UsbDeviceIds *ids)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (index < 0 || index >= m_listed.size())
        return false;
    *ids = m_listed.at(index);
    return true;
}

UsbDeviceHandle *ScriptedPort::open(quint16 vendor, quint16 product)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    // Counted before the checks, so refused attempts are included.
    ++m_opens;
    if (vendor != vendorId || product != productId || !interfaceListed() || m_openFails)
        return nullptr;
    // Numbers start at 1 and are not reused, so a handle is never null and a closed one does not
    // become valid again through a later open().
    const quintptr handle = m_nextHandle++;
    m_openTokens.insert(handle);
    return reinterpret_cast<UsbDeviceHandle *>(handle);
}

int ScriptedPort::setConfiguration(UsbDeviceHandle *handle, int configuration)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    // Recorded even if the handle turns out not to be open.
    m_configurations.append(configuration);
    return m_openTokens.contains(token(handle)) ? 0 : errorNoDevice;
}

int ScriptedPort::claimInterface(UsbDeviceHandle *handle, int interfaceNumber)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_interfaces.append(interfaceNumber);
    return m_openTokens.contains(token(handle)) ? 0 : errorNoDevice;
}

void ScriptedPort::close(UsbDeviceHandle *handle)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_openTokens.remove(token(handle));
}

int ScriptedPort::controlTransfer(UsbDeviceHandle *handle, quint8 requestType, quint8 request,
                                  quint16 value, quint16 index, unsigned char *data,
                                  quint16 length, unsigned int timeoutMs)
{
    int durationMs = 0;
    int result = 0;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        Transfer t;
        t.requestType = requestType;
        t.request = request;
        t.value = value;
        t.index = index;
        t.length = length;
        t.timeoutMs = timeoutMs;
        t.atMs = m_clock->elapsedMs();
        t.onOpenHandle = m_openTokens.contains(token(handle));
        // Bit 7 of the request type is the direction: set means device to host.
        const bool toDevice = !(requestType & 0x80);
        if (toDevice && data)
            t.data = QByteArray(reinterpret_cast<const char *>(data), length);

        QList<Reply> &queue = m_scripted[request];
        // Checked before the queue, so a transfer on a dead handle does not use up a scripted
        // reply.
        if (!t.onOpenHandle) {
            t.result = errorNoDevice;
        } else if (!queue.isEmpty()) {
            // A scripted reply bypasses answer(): the responder is not asked, and the outcome of
            // an earlier request stays in place.
            const Reply reply = queue.takeFirst();
            t.result = reply.result;
            durationMs = reply.durationMs < 0 ? int(timeoutMs) : reply.durationMs;
            // The log keeps the bytes that fitted into the caller's buffer, while the result stays
            // as scripted.
            if (!toDevice)
                t.data = reply.data.left(copyOut(reply.data, 0, data, length));
        } else {
            t.result = answer(t, data);
        }
        m_log.append(t);
        result = t.result;
    }
    // Sleeping without the lock lets other threads use the port while the transfer takes its time.
    if (durationMs > 0)
        m_clock->sleepMs(durationMs);
    return result;
}

bool ScriptedPort::interfaceListed() const
{
    return std::any_of(m_bus.cbegin(), m_bus.cend(), [](const UsbDeviceIds &ids) {
        return ids.vendorId == vendorId && ids.productId == productId;
    });
}

// Accepts every vendor write in full and lets it set the outcome; anything else goes to
// answerIn(), and bytes handed back are copied into the log entry.
int ScriptedPort::answer(Transfer &t, unsigned char *data)
{
    if (t.requestType == vendorOut) {
        if (t.length > 0 && t.request == Zt460::RDM_NONDISCOVERY_REQUEST) {
            const RdmRequest request = decodeRdmRequest(t.data);
            // Without a responder, or when it stays silent, this clears the previous outcome, so a
            // later read cannot pick up an old answer.
            leaveOutcome(m_responder ? m_responder(request) : std::nullopt, t.atMs);
        } else if (t.length == 0 && m_commandOutcomes.contains(t.request)) {
            leaveOutcome(m_commandOutcomes.value(t.request), t.atMs);
        }
        return t.length;
    }
    const int result = answerIn(t, data);
    if (result > 0)
        t.data = QByteArray(reinterpret_cast<const char *>(data), result);
    return result;
}

int ScriptedPort::answerIn(const Transfer &t, unsigned char *data)
{
    if (t.requestType == vendorIn && t.request == Zt460::READ_FROM_ADDRESS) {
        // The index holds the high half of the address: value FFC0 with index 0801 reads from
        // 0801FFC0.
        const quint32 address = (quint32(t.index) << 16) | t.value;
        // Signed 64-bit arithmetic makes an address below the block a negative offset instead of
        // wrapping round.
        const qint64 offset = qint64(address) - m_memoryAddress;
        // The whole range must lie inside the block; there are no partial memory reads.
        if (offset < 0 || offset + t.length > m_memory.size())
            return errorPipe;
        return copyOut(m_memory, int(offset), data, t.length);
    }
    if (t.requestType == vendorIn && t.request == Zt460::READ_RESPONSE) {
        // The response buffer: status, length (16-bit little-endian), then the data; three
        // zero bytes while nothing is ready.
        QByteArray buffer(3, '\0');
        // Reading does not consume the outcome, so the header and the data can be fetched in
        // separate transfers.
        if (m_outcome && t.atMs >= m_outcomeReadyAt) {
            buffer[0] = char(m_outcome->status);
            buffer[1] = char(m_outcome->data.size() & 0xFF);
            buffer[2] = char(m_outcome->data.size() >> 8);
            buffer.append(m_outcome->data);
        }
        // The index is the offset into the buffer. With 19 data bytes the buffer has 22, and a
        // read of 19 from index 3 returns exactly the data; before the outcome is ready the same
        // read returns 0 bytes.
        return copyOut(buffer, t.index, data, t.length);
    }
    // In the value, the high byte is the descriptor type (3, string) and the low byte its index.
    if (t.requestType == standardIn && t.request == 6 && t.value == 0x0303 && m_serialDescriptor)
        return copyOut(*m_serialDescriptor, 0, data, t.length);
    return errorPipe;
}

void ScriptedPort::leaveOutcome(const std::optional<Outcome> &next, qint64 now)
{
    m_outcome = next;
    // Counted from the start of the request's transfer: one started at 1000 with a delay of 250 is
    // readable from 1250 on.
    m_outcomeReadyAt = now + (next ? next->readyAfterMs : 0);
}
