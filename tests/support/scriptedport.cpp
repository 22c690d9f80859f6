#include "support/scriptedport.h"

#include "link/linkclock.h"
#include "link/zt460.h"

#include <QtEndian>

#include <libusb.h>

#include <algorithm>
#include <cstring>

namespace {

const int errorNoDevice = LIBUSB_ERROR_NO_DEVICE;
const int errorTimeout = LIBUSB_ERROR_TIMEOUT;
const int errorPipe = LIBUSB_ERROR_PIPE;

const quint8 vendorOut = 0x40;
const quint8 vendorIn = 0xC0;
const quint8 standardIn = 0x80;

quintptr token(UsbDeviceHandle *handle)
{
    return reinterpret_cast<quintptr>(handle);
}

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
    : clock(clock)
    , bus({{vendorId, productId}})
{
}

ScriptedPort::~ScriptedPort() = default;

void ScriptedPort::setPresent(bool present)
{
    const std::lock_guard<std::mutex> lock(mutex);
    auto isInterface = [](const UsbDeviceIds &ids) {
        return ids.vendorId == vendorId && ids.productId == productId;
    };
    bus.erase(std::remove_if(bus.begin(), bus.end(), isInterface), bus.end());
    if (present)
        bus.append({vendorId, productId});
    else
        openTokens.clear();
}

void ScriptedPort::setBus(const QVector<UsbDeviceIds> &devices)
{
    const std::lock_guard<std::mutex> lock(mutex);
    bus = devices;
    if (!interfaceListed())
        openTokens.clear();
}

void ScriptedPort::setOpenFails(bool fails)
{
    const std::lock_guard<std::mutex> lock(mutex);
    openFails = fails;
}

void ScriptedPort::setSerialDescriptor(const QByteArray &descriptor)
{
    const std::lock_guard<std::mutex> lock(mutex);
    serialDescriptor = descriptor;
}

QByteArray ScriptedPort::stringDescriptor(const QString &text)
{
    QByteArray descriptor;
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
    const std::lock_guard<std::mutex> lock(mutex);
    memoryAddress = address;
    memory = bytes;
}

void ScriptedPort::setRdmResponder(RdmResponder rdmResponder)
{
    const std::lock_guard<std::mutex> lock(mutex);
    responder = std::move(rdmResponder);
}

void ScriptedPort::setCommandOutcome(quint8 request, const Outcome &commandOutcome)
{
    const std::lock_guard<std::mutex> lock(mutex);
    commandOutcomes.insert(request, commandOutcome);
}

void ScriptedPort::script(quint8 request, const Reply &reply)
{
    const std::lock_guard<std::mutex> lock(mutex);
    scripted[request].append(reply);
}

QVector<ScriptedPort::Transfer> ScriptedPort::transfers() const
{
    const std::lock_guard<std::mutex> lock(mutex);
    return log;
}

QVector<ScriptedPort::Transfer> ScriptedPort::transfers(quint8 request) const
{
    const std::lock_guard<std::mutex> lock(mutex);
    QVector<Transfer> matching;
    std::copy_if(log.cbegin(), log.cend(), std::back_inserter(matching),
                 [request](const Transfer &t) { return t.request == request; });
    return matching;
}

QVector<ScriptedPort::RdmRequest> ScriptedPort::rdmRequests() const
{
    QVector<RdmRequest> requests;
    for (const Transfer &t : transfers(Zt460::RDM_NONDISCOVERY_REQUEST)) {
        if (t.requestType == vendorOut)
            requests.append(decodeRdmRequest(t.data));
    }
    return requests;
}

void ScriptedPort::clearTransfers()
{
    const std::lock_guard<std::mutex> lock(mutex);
    log.clear();
}

int ScriptedPort::openHandles() const
{
    const std::lock_guard<std::mutex> lock(mutex);
    return openTokens.size();
}

int ScriptedPort::openCalls() const
{
    const std::lock_guard<std::mutex> lock(mutex);
    return opens;
}

QList<int> ScriptedPort::configurationsSet() const
{
    const std::lock_guard<std::mutex> lock(mutex);
    return configurations;
}

QList<int> ScriptedPort::interfacesClaimed() const
{
    const std::lock_guard<std::mutex> lock(mutex);
    return interfaces;
}

ScriptedPort::RdmRequest ScriptedPort::decodeRdmRequest(const QByteArray &message)
{
    RdmRequest request;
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
    const std::lock_guard<std::mutex> lock(mutex);
    listed = bus;
    return listed.size();
}

bool ScriptedPort::deviceIds(int index, UsbDeviceIds *ids)
{
    const std::lock_guard<std::mutex> lock(mutex);
    if (index < 0 || index >= listed.size())
        return false;
    *ids = listed.at(index);
    return true;
}

UsbDeviceHandle *ScriptedPort::open(quint16 vendor, quint16 product)
{
    const std::lock_guard<std::mutex> lock(mutex);
    ++opens;
    if (vendor != vendorId || product != productId || !interfaceListed() || openFails)
        return nullptr;
    const quintptr handle = nextHandle++;
    openTokens.insert(handle);
    return reinterpret_cast<UsbDeviceHandle *>(handle);
}

int ScriptedPort::setConfiguration(UsbDeviceHandle *handle, int configuration)
{
    const std::lock_guard<std::mutex> lock(mutex);
    configurations.append(configuration);
    return openTokens.contains(token(handle)) ? 0 : errorNoDevice;
}

int ScriptedPort::claimInterface(UsbDeviceHandle *handle, int interfaceNumber)
{
    const std::lock_guard<std::mutex> lock(mutex);
    interfaces.append(interfaceNumber);
    return openTokens.contains(token(handle)) ? 0 : errorNoDevice;
}

void ScriptedPort::close(UsbDeviceHandle *handle)
{
    const std::lock_guard<std::mutex> lock(mutex);
    openTokens.remove(token(handle));
}

int ScriptedPort::controlTransfer(UsbDeviceHandle *handle, quint8 requestType, quint8 request,
                                  quint16 value, quint16 index, unsigned char *data,
                                  quint16 length, unsigned int timeoutMs)
{
    int durationMs = 0;
    int result = 0;
    {
        const std::lock_guard<std::mutex> lock(mutex);
        Transfer t;
        t.requestType = requestType;
        t.request = request;
        t.value = value;
        t.index = index;
        t.length = length;
        t.timeoutMs = timeoutMs;
        t.atMs = clock->elapsedMs();
        t.onOpenHandle = openTokens.contains(token(handle));
        const bool toDevice = !(requestType & 0x80);
        if (toDevice && data)
            t.data = QByteArray(reinterpret_cast<const char *>(data), length);

        QList<Reply> &queue = scripted[request];
        if (!t.onOpenHandle) {
            t.result = errorNoDevice;
        } else if (!queue.isEmpty()) {
            const Reply reply = queue.takeFirst();
            t.result = reply.result;
            durationMs = reply.durationMs < 0 ? int(timeoutMs) : reply.durationMs;
            if (!toDevice)
                t.data = reply.data.left(copyOut(reply.data, 0, data, length));
        } else {
            t.result = answer(t, data);
        }
        log.append(t);
        result = t.result;
    }
    if (durationMs > 0)
        clock->sleepMs(durationMs);
    return result;
}

bool ScriptedPort::interfaceListed() const
{
    return std::any_of(bus.cbegin(), bus.cend(), [](const UsbDeviceIds &ids) {
        return ids.vendorId == vendorId && ids.productId == productId;
    });
}

int ScriptedPort::answer(Transfer &t, unsigned char *data)
{
    if (t.requestType == vendorOut) {
        if (t.length > 0 && t.request == Zt460::RDM_NONDISCOVERY_REQUEST) {
            const RdmRequest request = decodeRdmRequest(t.data);
            leaveOutcome(responder ? responder(request) : std::nullopt, t.atMs);
        } else if (t.length == 0 && commandOutcomes.contains(t.request)) {
            leaveOutcome(commandOutcomes.value(t.request), t.atMs);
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
        const quint32 address = (quint32(t.index) << 16) | t.value;
        const qint64 offset = qint64(address) - memoryAddress;
        if (offset < 0 || offset + t.length > memory.size())
            return errorPipe;
        return copyOut(memory, int(offset), data, t.length);
    }
    if (t.requestType == vendorIn && t.request == Zt460::READ_RESPONSE) {
        // The response buffer: status, length (16-bit little-endian), then the data; three
        // zero bytes while nothing is ready.
        QByteArray buffer(3, '\0');
        if (outcome && t.atMs >= outcomeReadyAt) {
            buffer[0] = char(outcome->status);
            buffer[1] = char(outcome->data.size() & 0xFF);
            buffer[2] = char(outcome->data.size() >> 8);
            buffer.append(outcome->data);
        }
        return copyOut(buffer, t.index, data, t.length);
    }
    if (t.requestType == standardIn && t.request == 6 && t.value == 0x0303 && serialDescriptor)
        return copyOut(*serialDescriptor, 0, data, t.length);
    return errorPipe;
}

void ScriptedPort::leaveOutcome(const std::optional<Outcome> &next, qint64 now)
{
    outcome = next;
    outcomeReadyAt = now + (next ? next->readyAfterMs : 0);
}
