/*
 * Drives a USB interface for DMX and RDM: it opens the device, paces DMX frames and reads RDM
 * responders, reporting results through signals. Control transfers go through transfer(); a GET is
 * a request sent by sendData() and a polling loop in readResponse(), which blocks the link's
 * thread until the outcome or the time-out. Device reads are chains of such GETs, built on get()
 * and getAndReport(). Frames may be queued from another thread, so the waiting frame and its flags
 * are guarded by m_frameMutex; the remaining state, apart from the atomic observer pointer, has no
 * lock and belongs to the link's thread.
 */
#include "link/zt460.h"

#include "link/identityscrambler.h"
#include "link/libusbport.h"
#include "link/linkclock.h"
#include "link/systemlinkclock.h"
#include "link/threadhandoff.h"
#include "link/usbport.h"
#include "rdm/rdmstandard.h"
#include "rdm/rdmuid.h"

#include <QSet>
#include <QVector>
#include <QtEndian>

#include <libusb.h>

#include <algorithm>
#include <chrono>

namespace {

const quint16 vendorId = 0x16C0;
const quint16 productId = 0x0786;
const int interfaceNumber = 0;
// Configuration 0 is what the Windows drivers of the interface are given. Elsewhere (Linux
// usbfs) 0 puts a device in the unconfigured state, where interface 0 cannot be claimed, so
// the interface's one configuration, value 1, is selected there.
#ifdef Q_OS_WIN
const int configurationValue = 0;
#else
const int configurationValue = 1;
#endif

// USB request types: bit 7 set means device to host, and 0x40 marks a vendor request, so 0xC0 is a
// vendor read and 0x80 a standard one.
const quint8 vendorOut = 0x40;
const quint8 vendorIn = 0xC0;
const quint8 standardIn = 0x80;
const quint8 getDescriptor = 6;
// High byte 3 is the string descriptor type, low byte 3 the string's index.
const quint16 serialStringDescriptor = 0x0303;

const unsigned int vendorTimeoutMs = 7000;
const unsigned int memoryTimeoutMs = 5000;
const unsigned int descriptorTimeoutMs = 1000;
// Applies to sendCommand() and sendData(). With vendorTimeoutMs, a device that lets each attempt
// time out holds the link's thread for 3 x 7 s = 21 s.
const int attempts = 3;
const int openDelayMs = 2000;
const int pollPauseMs = 300;

const quint32 identityAddress = 0x0801FFC0;
// Must cover the text fields cut out in readIdentity(); the last of them ends at 24 + 36 = 60.
const int identitySize = 64;

const int maxDmxLevels = 512;
// E1.20 numbers sub-devices 1 to 512; a larger count from a responder is not believed.
const int maxSubdevices = 512;

// Key for what is remembered per unit: the UID followed by the sub-device, high byte first.
// Sub-device 258 appends 01 02, so a root (00 00) and its sub-devices never share an entry.
QByteArray unitKey(const QByteArray &uid, int subdevice)
{
    QByteArray key = uid;
    key.append(char(subdevice >> 8)).append(char(subdevice));
    return key;
}

bool listsParameter(const QByteArray &supported, int pid)
{
    const uchar *data = reinterpret_cast<const uchar *>(supported.constData());
    // The list is a row of big-endian 16-bit PIDs. The bound leaves out an odd last byte instead
    // of reading past the end.
    for (int at = 0; at + 2 <= supported.size(); at += 2) {
        if (qFromBigEndian<quint16>(data + at) == pid)
            return true;
    }
    return false;
}

// STATUS_MESSAGES asks for the messages of this type and the more severe ones.
const quint8 warningsAndErrors = 0x03;
const int slotInfoRecordSize = 5;
// A footprint has at most 512 slots; more records than that are not believed.
const int maxSlots = 512;

struct ResponseWait
{
    // Counted from the end of the initial delay, not from the request.
    int timeoutMs;
    int initialDelayMs;
};

// How patient readResponse() is for a GET, by PID. For DEVICE_INFO the first poll comes after 100
// ms and polling goes on for 6000 ms more, so a silent responder costs over 6 s.
ResponseWait responseWait(int pid)
{
    switch (pid) {
    case RdmPacket::DeviceInfo:
        return {6000, 100};
    case RdmPacket::SensorDefinition:
    case RdmPacket::SensorValue:
    case RdmPacket::ParameterDescription:
        return {3000, 50};
    default:
        return {1000, 50};
    }
}

QString textField(const QByteArray &block, int offset, int size)
{
    const QByteArray field = block.mid(offset, size);
    // Text may fill the field without a terminator; then the whole field is taken.
    const int end = field.indexOf('\0');
    return QString::fromLatin1(end < 0 ? field : field.left(end));
}

UsbPort *backendPort = nullptr;
LinkClock *backendClock = nullptr;

} // namespace

// m_port and m_clock borrow from the owning pointers, so m_ownPort and m_ownClock must stay
// declared before them in the class: members are initialised in declaration order, whatever the
// order written here.
Zt460::Zt460(QObject *parent)
    : QObject(parent)
    , m_ownPort(new LibusbPort)
    , m_ownClock(new SystemLinkClock)
    , m_port(m_ownPort.get())
    , m_clock(m_ownClock.get())
{
    connect(this, &Zt460::deviceAttached, this, &Zt460::connectToDevice);
}

// The port and clock are borrowed and must outlive the link, whose destructor may still use the
// port.
Zt460::Zt460(UsbPort *port, LinkClock *clock, QObject *parent)
    : QObject(parent)
    , m_port(port)
    , m_clock(clock)
{
    // As an automatic connection, it runs the slot on the thread this object lives in, even when
    // the signal is emitted from another one.
    connect(this, &Zt460::deviceAttached, this, &Zt460::connectToDevice);
}

Zt460::~Zt460()
{
    // The stop command needs the open handle, so it goes out before the disconnect closes it.
    if (m_connected) {
        sendCommand(FINISH_DMX);
        disconnectFromDevice();
    }
}

Zt460 *Zt460::instance()
{
    // The backend is looked at once, at the first call. setBackend() must come before that, and
    // with both a port and a clock; later calls do not change the existing link.
    static Zt460 *link = backendPort ? new Zt460(backendPort, backendClock) : new Zt460;
    return link;
}

void Zt460::setBackend(UsbPort *port, LinkClock *clock)
{
    backendPort = port;
    backendClock = clock;
}

void Zt460::setConnected(bool connected)
{
    // Repeated disconnects thus raise connectedChanged only when the state really changes.
    if (m_connected == connected)
        return;
    m_connected = connected;
    emit connectedChanged(connected);
}

void Zt460::connectToDevice(bool attached)
{
    if (!attached) {
        disconnectFromDevice();
        return;
    }
    // A device that arrives while one is connected needs the old handle closed first, since
    // openDevice() leaves an open one alone.
    if (m_connected)
        disconnectFromDevice();
    // A removal during this delay does not cancel the timer; openDevice() then finds no device and
    // returns without a change of state.
    m_clock->singleShot(openDelayMs, this, [this] { openDevice(); });
}

// May be called with nothing open: the handle is closed once and nulled, while the three empty
// strings go out each time to clear what was shown.
void Zt460::disconnectFromDevice()
{
    if (m_handle) {
        m_port->close(m_handle);
        m_handle = nullptr;
    }
    setConnected(false);
    emit firmwareChanged(QString());
    emit devicenameChanged(QString());
    emit snChanged(QString());
}

void Zt460::openDevice()
{
    // Two attempts may be pending at once; the later one finds the device already open and
    // leaves it as it is, so there is never a second handle nor a connection without one.
    if (m_handle)
        return;
    m_handle = m_port->open(vendorId, productId);
    if (!m_handle)
        return;
    m_port->setConfiguration(m_handle, configurationValue);
    m_port->claimInterface(m_handle, interfaceNumber);
    // Receivers hear of the connection before the two reads below, which can block for up to 1 s
    // (serial number) and 5 s (identity).
    setConnected(true);
    emit snChanged(readSerialNumber());
    readIdentity();
}

// The one way to the bus for control transfers, returning the port's result as it is: a byte count
// or a negative libusb error. With an observer it also times the transfer; without one it skips
// the clock calls.
int Zt460::transfer(quint8 requestType, quint8 request, quint16 value, quint16 index,
                    unsigned char *data, quint16 length, unsigned int timeoutMs)
{
    // Callers only transfer while connected, which implies an open handle; the check keeps a
    // stray call from reaching the bus with none.
    if (!m_handle)
        return LIBUSB_ERROR_NO_DEVICE;
    LinkObserver *observer = m_observer.load(std::memory_order_relaxed);
    if (!observer)
        return m_port->controlTransfer(m_handle, requestType, request, value, index, data,
                                       length, timeoutMs);
    const qint64 started = m_clock->elapsedMs();
    const int result = m_port->controlTransfer(m_handle, requestType, request, value, index,
                                               data, length, timeoutMs);
    // Kept for notePoll(), which reports it as the start of the header read that has just
    // returned.
    m_lastTransferStartMs = started;
    observer->controlTransferDone({requestType, request, value, index, length, result, started,
                                   m_clock->elapsedMs() - started});
    return result;
}

// Opens the record of one transaction; a null packet means a discovery, which leaves the UID, PID
// and message empty. It is called before the connection check, so requests that are never sent are
// reported too. Each path after it must reach endTransaction().
void Zt460::beginTransaction(LinkObserver::Kind kind, quint8 request, const RdmPacket *packet,
                             const QByteArray &message)
{
    // Held until endTransaction(), so start, polls and end reach the same observer even if another
    // is set in between. An observer must therefore live until its running transaction has ended.
    m_watching = m_observer.load(std::memory_order_acquire);
    if (!m_watching)
        return;
    LinkObserver::Transaction transaction;
    transaction.kind = kind;
    transaction.request = request;
    transaction.commandClass = RdmPacket::DiscoveryCmd;
    if (packet) {
        transaction.uid = packet->destinationUid();
        transaction.subdevice = packet->subdevice();
        transaction.commandClass = quint8(packet->commandClass());
        transaction.pid = quint16(packet->parameterId());
        transaction.parameterData = packet->parameterData();
        transaction.message = message;
    }
    using namespace std::chrono;
    transaction.wallStartUs =
        duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    m_watchStartMs = m_clock->elapsedMs();
    transaction.linkStartMs = m_watchStartMs;
    m_watched = LinkObserver::Finished();
    m_watching->transactionStarted(transaction);
}

// Expects the caller to have zeroed the header: a failed transfer that wrote nothing then counts
// as a poll with status 0 and length 0.
void Zt460::notePoll(int result, const unsigned char *header)
{
    if (!m_watching)
        return;
    // Low byte first: bytes 2C 01 mean 0x012C, or 300 bytes.
    const quint16 length = qFromLittleEndian<quint16>(header + 1);
    ++m_watched.polls;
    m_watched.lastStatus = header[0];
    m_watched.lastLength = length;
    m_watching->pollAnswered({result, header[0], length, m_lastTransferStartMs});
}

void Zt460::endTransaction(LinkObserver::Outcome outcome, const QByteArray &data)
{
    if (!m_watching)
        return;
    m_watched.outcome = outcome;
    m_watched.data = data;
    m_watched.durationMs = m_clock->elapsedMs() - m_watchStartMs;
    LinkObserver *observer = m_watching;
    // Cleared before the callback, so a second call for the same transaction does nothing and the
    // observer gets one end for each start.
    m_watching = nullptr;
    observer->transactionFinished(m_watched);
}

// Sends a request without a data stage, for which success is a result of 0. The start value of -1
// lets the loop run its first attempt.
bool Zt460::sendCommand(Zt460Request request)
{
    int result = -1;
    for (int attempt = 0; attempt < attempts && result != 0; ++attempt)
        result = transfer(vendorOut, quint8(request), 0, 0, nullptr, 0, vendorTimeoutMs);
    return result == 0;
}

// Takes the payload by value: callers hand over their only copy, so the port gets its buffer
// without another one being made.
bool Zt460::sendData(Zt460Request request, QByteArray payload)
{
    // The transfer length has 16 bits. The largest DMX payload built here is 2 + 512 = 514 bytes.
    const quint16 length = quint16(payload.size());
    int result = -1;
    // Fewer bytes than the payload count as a failure, and the next attempt sends the whole
    // payload again, not just the rest.
    for (int attempt = 0; attempt < attempts && result != length; ++attempt) {
        result = transfer(vendorOut, quint8(request), 0, 0,
                          reinterpret_cast<unsigned char *>(payload.data()), length,
                          vendorTimeoutMs);
    }
    return result == length;
}

bool Zt460::readMemory(quint32 address, int count, QByteArray &output)
{
    output.clear();
    output.resize(count);
    // The 32-bit address travels in two halves: 0x0801FFC0 goes out as value 0xFFC0 and index
    // 0x0801.
    const int result = transfer(vendorIn, READ_FROM_ADDRESS, quint16(address & 0xFFFF),
                                quint16(address >> 16),
                                reinterpret_cast<unsigned char *>(output.data()),
                                quint16(count), memoryTimeoutMs);
    return result == count;
}

// Polls for the answer to the request just sent and closes its transaction on each way out. True
// means that data came back; a ready answer without data returns false, like a time-out, and only
// the observer can tell the two apart. The output counts only when the result is true.
bool Zt460::readResponse(QByteArray &output, int timeoutMs, int initialDelayMs)
{
    if (initialDelayMs > 0)
        m_clock->sleepMs(initialDelayMs);
    const qint64 started = m_clock->elapsedMs();
    bool emptyReady = false;
    bool shortRead = false;
    // The time is checked before each poll, not during a transfer, so one that hangs can overrun
    // the limit by its own time-out. With a limit of 1000 ms, instant transfers and nothing ready,
    // polls start at 0, 300, 600 and 900 ms; the next check, at 1200, ends the wait.
    while (!emptyReady && m_clock->elapsedMs() - started <= timeoutMs) {
        unsigned char header[3] = {0, 0, 0};
        const int got = transfer(vendorIn, READ_RESPONSE, 0, 0, header, 3, vendorTimeoutMs);
        notePoll(got, header);
        // Three zero bytes (nothing ready) fail the status test as well.
        if (got != 3 || header[0] != RdmPacket::RdmOk) {
            // Polling was paused here, so the next short read may again be repeated at once.
            shortRead = false;
            m_clock->sleepMs(pollPauseMs);
            continue;
        }
        const quint16 length = qFromLittleEndian<quint16>(header + 1);
        if (length == 0) {
            emptyReady = true;
            continue;
        }
        output.clear();
        output.resize(length);
        // The same request with index 3 instead of 0 fetches the data behind the three header
        // bytes. Anything but the full length drops the buffer and polls the header anew.
        if (transfer(vendorIn, READ_RESPONSE, 0, 3,
                     reinterpret_cast<unsigned char *>(output.data()), length, vendorTimeoutMs)
            == length) {
            endTransaction(LinkObserver::Outcome::Data, output);
            return true;
        }
        // A short read is read again at once; an interface that keeps answering short gets
        // the pause of a failed header, not a bus saturated until the time-out.
        if (shortRead)
            m_clock->sleepMs(pollPauseMs);
        shortRead = true;
    }
    endTransaction(emptyReady ? LinkObserver::Outcome::Acknowledged
                              : LinkObserver::Outcome::NoAnswer);
    return false;
}

QString Zt460::readSerialNumber()
{
    unsigned char descriptor[256] = {};
    const int got = transfer(standardIn, getDescriptor, serialStringDescriptor, 0, descriptor,
                             sizeof descriptor, descriptorTimeoutMs);
    QString text;
    // Trusts neither length alone: the descriptor's first byte states its size, got what arrived.
    // An error makes got negative, the loop does not run and the result is "0".
    const int end = std::min(got, int(descriptor[0]));
    // Characters are UTF-16 units after the two bytes of length and type. A length of 10 gives
    // units at 2, 4, 6 and 8, so four characters.
    for (int at = 2; at + 1 < end; at += 2) {
        const quint16 unit = qFromLittleEndian<quint16>(descriptor + at);
        if (unit == 0)
            break;
        text.append(QChar::fromLatin1(char(unit & 0xFF)));
    }
    bool ok = false;
    // Going through a number drops leading zeros ("00123" becomes "123"), and text that is not a
    // decimal number, or is too large for 64 bits, becomes "0".
    const qulonglong serial = text.toULongLong(&ok, 10);
    return QString::number(ok ? serial : 0);
}

void Zt460::readIdentity()
{
    QByteArray block;
    if (!readMemory(identityAddress, identitySize, block))
        return;
    // The fields are readable only after this step, which works on the block in place.
    IdentityScrambler::unscramble(block);
    emit firmwareChanged(textField(block, 24, 36));
    emit devicenameChanged(textField(block, 8, 16));
}

void Zt460::startDMX(bool start)
{
    if (!m_connected)
        return;
    // Levels queued before a stop go out before it.
    if (!start)
        flushWaitingDMXValues();
    sendCommand(start ? START_DMX : FINISH_DMX);
}

// Keeps just the newest frame and at most one posted send. If three frames arrive before the
// link's thread gets to run, one send is posted and it carries the third.
void Zt460::queueDMXValues(QList<quint8> values)
{
    const std::lock_guard<std::mutex> lock(m_frameMutex);
    m_waitingFrame = std::move(values);
    m_frameWaiting = true;
    if (m_frameSendQueued)
        return;
    m_frameSendQueued = true;
    // Queued behind what was posted before this frame, so a stop posted after it comes after
    // the transfer that carries it (or a newer frame).
    ThreadHandoff::posting();
    QMetaObject::invokeMethod(this, &Zt460::sendWaitingDMXValues, Qt::QueuedConnection);
}

// Takes the frame and clears both flags under one lock, so a frame queued a moment later posts its
// own send instead of relying on one that has already run. The separate flag is needed because an
// empty list is also a valid frame.
QList<quint8> Zt460::takeWaitingDMXValues(bool *waiting)
{
    const std::lock_guard<std::mutex> lock(m_frameMutex);
    QList<quint8> frame;
    frame.swap(m_waitingFrame);
    *waiting = m_frameWaiting;
    m_frameWaiting = false;
    m_frameSendQueued = false;
    return frame;
}

void Zt460::sendWaitingDMXValues()
{
    // If the next frame may start at 1023 and the clock reads 1010, the send is put off by 13 ms.
    // A timer is used rather than a sleep, so the thread can serve other calls meanwhile.
    const qint64 early = m_nextFrameMs - m_clock->elapsedMs();
    if (early > 0 && !m_policy.framesAsFastAsTheLinkIsFree) {
        // Frames queued meanwhile replace the waiting one and post nothing of their own.
        m_clock->singleShot(int(early), this, [this] { sendWaitingDMXValues(); });
        return;
    }
    bool waiting = false;
    QList<quint8> frame = takeWaitingDMXValues(&waiting);
    // Nothing waits when flushWaitingDMXValues() took the frame before this posted or timed call
    // ran.
    if (waiting)
        sendDMXValues(std::move(frame));
}

// Sends the waiting frame before returning. It sleeps where sendWaitingDMXValues() would set a
// timer, because the caller's stop command must not overtake the frame.
void Zt460::flushWaitingDMXValues()
{
    {
        // The lock ends with this block, before the sleep, so queueDMXValues() is not held up; a
        // frame queued during the sleep is the one that goes out.
        const std::lock_guard<std::mutex> lock(m_frameMutex);
        if (!m_frameWaiting)
            return;
    }
    const qint64 early = m_nextFrameMs - m_clock->elapsedMs();
    if (early > 0 && !m_policy.framesAsFastAsTheLinkIsFree)
        m_clock->sleepMs(int(early));
    bool waiting = false;
    QList<quint8> frame = takeWaitingDMXValues(&waiting);
    if (waiting)
        sendDMXValues(std::move(frame));
}

void Zt460::sendDMXValues(QList<quint8> values)
{
    if (!m_connected)
        return;
    const int count = std::min(values.size(), maxDmxLevels);
    // Levels start at byte 2, after two bytes left at zero, so the first level is payload[2].
    // Values beyond 512 are dropped.
    QByteArray payload(2 + count, '\0');
    char *levels = payload.data() + 2;
    for (int slot = 0; slot < count; ++slot)
        levels[slot] = char(values.at(slot));
    // Set before the transfer, so the spacing runs from one start to the next: a start at 1000
    // with a frame time of 23 ms allows the next at 1023. Taken afterwards, the transfer's own
    // duration would be added to each gap.
    m_nextFrameMs = m_clock->elapsedMs() + m_lineTiming.frameTimeMs(count);
    sendData(TRANSMIT_DMX, std::move(payload));
}

void Zt460::setDMXTimeouts(uint dmxbreak, uint dmxmab, uint spacebetweenslots,
                           uint spacebetweenpackets)
{
    if (!m_connected)
        return;
    // Kept for sendDMXValues(), whose pacing must follow the timing given to the interface.
    m_lineTiming = {dmxbreak, dmxmab, spacebetweenslots, spacebetweenpackets};
    QByteArray payload(16, '\0');
    uchar *at = reinterpret_cast<uchar *>(payload.data());
    // Four 32-bit fields, low byte first: a break of 176 is stored as B0 00 00 00.
    qToLittleEndian<quint32>(dmxbreak, at);
    qToLittleEndian<quint32>(dmxmab, at + 4);
    qToLittleEndian<quint32>(spacebetweenslots, at + 8);
    qToLittleEndian<quint32>(spacebetweenpackets, at + 12);
    sendData(SET_DMX_TIMEOUTS, std::move(payload));
}

// Level 0 runs the incremental search and then the core read of each device found. Other levels
// run the full search, followed by the full read for level 2 or else by the model description and
// label alone. There is no early return, so the busy signal raised here is lowered on each path.
void Zt460::searchRDMDevices(int searchLevel)
{
    emit controllerBusy(true);
    const bool add = searchLevel == 0;
    const Zt460Request command = add ? RDM_ADD_DISCOVERY_REQUEST : RDM_FULL_DISCOVERY_REQUEST;
    beginTransaction(LinkObserver::Kind::Discovery, command, nullptr, QByteArray());
    if (!m_connected) {
        endTransaction(LinkObserver::Outcome::NotConnected);
    } else {
        // A full search is first polled after 6 s and may then take 3 minutes more, during which
        // this thread does nothing else.
        const ResponseWait wait = add ? ResponseWait{6000, 100} : ResponseWait{180000, 6000};
        emit discoveryProgress(0, 0);
        if (!sendCommand(command)) {
            endTransaction(LinkObserver::Outcome::SendFailed);
        } else {
            QByteArray data;
            if (readResponse(data, wait.timeoutMs, wait.initialDelayMs)) {
                // A line may report a UID twice (a responder that answered again after its
                // mute was lost): it is one device, shown and read once.
                QByteArrayList uids;
                QSet<QByteArray> seen;
                for (const QByteArray &uid : RdmUid::fromDiscovery(data)) {
                    if (!seen.contains(uid)) {
                        seen.insert(uid);
                        uids.append(uid);
                    }
                }
                // The complete list goes out before the first device is read, so receivers know
                // the UIDs that later answers refer to.
                emit rdmDevicesFound(uids);
                int reading = 0;
                for (const QByteArray &uid : uids) {
                    emit discoveryProgress(++reading, uids.size());
                    if (searchLevel == 0) {
                        readDevice(uid, 0, false);
                    } else if (searchLevel == 2) {
                        readDevice(uid, 0, true);
                    } else {
                        getAndReport(uid, 0, RdmPacket::DeviceModeldescription);
                        getAndReport(uid, 0, RdmPacket::DeviceLabel);
                    }
                }
            } else if (!add) {
                // Shown after a time-out as well as after an answer without data, since
                // readResponse() returns false for both.
                emit showInfo(tr("No devices found"), 5000);
            }
        }
    }
    emit controllerBusy(false);
}

void Zt460::sendRdm(RdmPacket pkt)
{
    // Serialised before the transaction begins, because the observer's record takes a copy and the
    // send then consumes this one.
    QByteArray message = pkt.toByteArray();
    const LinkObserver::Kind kind = pkt.commandClass() == RdmPacket::GetCmd
        ? LinkObserver::Kind::Get
        : LinkObserver::Kind::Set;
    beginTransaction(kind, RDM_NONDISCOVERY_REQUEST, &pkt, message);
    if (!m_connected)
        endTransaction(LinkObserver::Outcome::NotConnected);
    else if (!sendData(RDM_NONDISCOVERY_REQUEST, std::move(message)))
        endTransaction(LinkObserver::Outcome::SendFailed);
    else
        endTransaction(LinkObserver::Outcome::Handed);
}

void Zt460::getRootrdmdeviceCoreInfo(QByteArray uid)
{
    emit controllerBusy(true);
    // Covers the sub-devices too, since readDevice() goes through them when it is given a root.
    readDevice(uid, 0, false);
    emit controllerBusy(false);
}

void Zt460::getDeviceParametersData(QByteArray uid, int subdevice)
{
    emit controllerBusy(true);
    readParameters(uid, subdevice);
    emit controllerBusy(false);
}

void Zt460::getDeviceSensorsData(QByteArray uid, int subdevice)
{
    emit controllerBusy(true);
    readSensors(uid, subdevice);
    emit controllerBusy(false);
}

void Zt460::getSensorValue(QByteArray uid, int subdevice, int sensorindex)
{
    getAndReport(uid, subdevice, RdmPacket::SensorValue, QByteArray(1, char(sensorindex)));
}

void Zt460::getParameterDescription(QByteArray uid, int subdevice, ushort parameterid)
{
    QByteArray description;
    readDescription(uid, subdevice, parameterid, description);
}

void Zt460::getParameter(QByteArray uid, int subdevice, ushort parameterid,
                         QByteArray parameterData)
{
    getAndReport(uid, subdevice, parameterid, parameterData);
}

bool Zt460::readDescription(const QByteArray &uid, int subdevice, int pid,
                            QByteArray &description)
{
    QByteArray pd(2, '\0');
    // PIDs travel high byte first: 0x8001 is sent as 80 01.
    qToBigEndian<quint16>(quint16(pid), pd.data());
    if (!get(uid, subdevice, RdmPacket::ParameterDescription, pd, description))
        return false;
    emit rdmParameterInfo(uid, subdevice, RdmPacket::ParameterDescription, description);
    return true;
}

// Performs one whole GET and blocks until its outcome. It emits no signal, so callers can decide
// when, or whether, the answer is reported.
bool Zt460::get(const QByteArray &uid, int subdevice, int pid,
                const QByteArray &parameterData, QByteArray &response)
{
    RdmPacket packet(uid, RdmPacket::GetCmd, RdmPacket::ParameterId(pid), 0);
    packet.setSubdevice(quint16(subdevice));
    if (!parameterData.isEmpty())
        packet.setParameterData(parameterData);
    QByteArray message = packet.toByteArray();
    beginTransaction(LinkObserver::Kind::Get, RDM_NONDISCOVERY_REQUEST, &packet, message);
    if (!m_connected) {
        endTransaction(LinkObserver::Outcome::NotConnected);
        return false;
    }
    if (!sendData(RDM_NONDISCOVERY_REQUEST, std::move(message))) {
        endTransaction(LinkObserver::Outcome::SendFailed);
        return false;
    }
    const ResponseWait wait = responseWait(pid);
    // From here on readResponse() ends the transaction; ending it here as well would be redundant.
    return readResponse(response, wait.timeoutMs, wait.initialDelayMs);
}

bool Zt460::getAndReport(const QByteArray &uid, int subdevice, int pid,
                         const QByteArray &parameterData, QByteArray *answer)
{
    QByteArray response;
    if (!get(uid, subdevice, pid, parameterData, response))
        return false;
    // Must precede the move below, which empties the response.
    emit rdmParameterInfo(uid, subdevice, RdmPacket::ParameterId(pid), response);
    if (answer)
        *answer = std::move(response);
    return true;
}

RdmDeviceInfo Zt460::readDeviceInfo(const QByteArray &uid, int subdevice)
{
    QByteArray response;
    if (!get(uid, subdevice, RdmPacket::DeviceInfo, QByteArray(), response))
        return RdmDeviceInfo();
    const RdmDeviceInfo info(response);
    // readSlots() takes the footprint from here to bound its requests; an invalid answer leaves an
    // earlier value in place.
    if (info.isValid())
        m_footprints.insert(unitKey(uid, subdevice), info.dmxFootprint());
    return info;
}

// Reads one unit: device info, common labels, personalities, then either the listed parameters and
// sensors (full) or just slots and status messages. For a root it then repeats this for the
// sub-devices, which do not recurse further.
void Zt460::readDevice(const QByteArray &uid, int subdevice, bool full)
{
    const RdmDeviceInfo info = readDeviceInfo(uid, subdevice);
    if (!info.isValid()) {
        // A sub-device that does not answer is passed over in silence, and the root's loop goes on
        // with the next one.
        if (subdevice == 0)
            emit rootdeviceUnanswered(uid);
        return;
    }
    emit rdmDeviceInfo(uid, subdevice, info);
    // What this read has already been told; the parameter read further on takes these answers
    // instead of asking again.
    QHash<int, QByteArray> answered;
    for (const int pid : {RdmPacket::DeviceLabel, RdmPacket::SoftwareVersionLabel,
                          RdmPacket::IdentifyDevice, RdmPacket::ManufacturerLabel,
                          RdmPacket::DeviceModeldescription}) {
        QByteArray answer;
        if (getAndReport(uid, subdevice, pid, QByteArray(), &answer)
            && !m_policy.asksAgainWithinRead)
            answered.insert(pid, answer);
    }
    // The full read needs the supported list anyway; read before the personalities, it tells
    // whether the unit has their descriptions at all (other reads go by what it said last). It
    // is reported where the parameter read reports it, so results leave in the same order.
    QByteArray supported;
    const bool early = full && !m_policy.sendsRequestsBoundToFail;
    bool listed = early && readSupportedParameters(uid, subdevice, supported);
    // A unit whose last supported list left the descriptions out is not asked for them.
    const auto last = m_lastSupported.constFind(unitKey(uid, subdevice));
    // Three cases lead to asking: the policy sends requests regardless, no list is known yet, or
    // the last list names the PID. Personalities count from 1, so a count of 3 asks for 1, 2 and
    // 3.
    if (m_policy.sendsRequestsBoundToFail || last == m_lastSupported.constEnd()
        || listsParameter(*last, RdmPacket::DmxPersonalityDescription)) {
        for (int personality = 1; personality <= info.personalityCount(); ++personality)
            getAndReport(uid, subdevice, RdmPacket::DmxPersonalityDescription,
                         QByteArray(1, char(personality)));
    }
    if (full) {
        if (!early)
            listed = readSupportedParameters(uid, subdevice, supported);
        // Called even without a list, because it also emits deviceParametersReady.
        readListedParameters(uid, subdevice, listed, supported, answered);
        // The first branch fetches DEVICE_INFO again for its sensor count, the second uses the one
        // read above.
        if (m_policy.asksAgainWithinRead)
            readSensors(uid, subdevice);
        else
            readSensorsOf(uid, subdevice, info);
    } else {
        // Without a remembered list the value is empty, lists nothing, and so causes no requests.
        readSelfReports(uid, subdevice, m_lastSupported.value(unitKey(uid, subdevice)));
    }
    if (subdevice != 0)
        return;
    const int subdevices = std::min(int(info.subDeviceCount()), maxSubdevices);
    for (int sub = 1; sub <= subdevices; ++sub)
        readDevice(uid, sub, full);
    // Comes after the last sub-device and marks the end of a partial read as well as of a full
    // one.
    emit rootdeviceHasFullInfo(uid);
}

void Zt460::readParameters(const QByteArray &uid, int subdevice)
{
    QByteArray supported;
    const bool listed = readSupportedParameters(uid, subdevice, supported);
    readListedParameters(uid, subdevice, listed, supported);
}

bool Zt460::readSupportedParameters(const QByteArray &uid, int subdevice, QByteArray &supported)
{
    if (!get(uid, subdevice, RdmPacket::SupportedParameters, QByteArray(), supported))
        return false;
    // Replaced only by a successful read, so after a failure the decisions go by the previous
    // list.
    m_lastSupported.insert(unitKey(uid, subdevice), supported);
    return true;
}

void Zt460::readListedParameters(const QByteArray &uid, int subdevice, bool listed,
                                 const QByteArray &supported,
                                 const QHash<int, QByteArray> &answered)
{
    if (listed) {
        emit rdmParameterInfo(uid, subdevice, RdmPacket::SupportedParameters, supported);
        const uchar *data = reinterpret_cast<const uchar *>(supported.constData());
        for (int at = 0; at + 2 <= supported.size(); at += 2) {
            const quint16 pid = qFromBigEndian<quint16>(data + at);
            if (RdmStandard::isSkippedByParameterRead(pid))
                continue;
            if (!m_policy.sendsRequestsBoundToFail && RdmStandard::isSetOnly(pid))
                continue;
            const auto known = answered.constFind(pid);
            // The earlier answer is reported again at its place in the list, without a request on
            // the line.
            if (known != answered.constEnd()) {
                emit rdmParameterInfo(uid, subdevice, RdmPacket::ParameterId(pid), *known);
                continue;
            }
            QByteArray description;
            // The description is reported by readDescription() even if the GET is then skipped. If
            // it cannot be read, nothing is known against the GET and it is still sent.
            if (readsDescription(pid) && readDescription(uid, subdevice, pid, description)
                && !m_policy.sendsRequestsBoundToFail
                && RdmStandard::describesSetOnly(description)) {
                continue;
            }
            getAndReport(uid, subdevice, pid);
        }
        readSelfReports(uid, subdevice, supported);
    }
    // Emitted without a list too, so a receiver waiting for the end of this read is not left
    // waiting.
    emit deviceParametersReady(uid, subdevice);
}

bool Zt460::readsDescription(int pid) const
{
    if (m_policy.sendsRequestsBoundToFail)
        return !RdmPacket::isStandardParameter(pid);
    // E1.20 describes manufacturer-specific PIDs only through PARAMETER_DESCRIPTION.
    return RdmPacket::isManufacturerParameter(pid);
}

void Zt460::readSelfReports(const QByteArray &uid, int subdevice, const QByteArray &supported)
{
    // E1.20 makes the descriptions optional: slot types and label IDs name the slots too.
    if (listsParameter(supported, RdmPacket::SlotInfo))
        readSlots(uid, subdevice, listsParameter(supported, RdmPacket::SlotDescription));
    // Status messages are collected from the root, which reports those of its sub-devices too.
    if (subdevice == 0 && listsParameter(supported, RdmPacket::StatusMessages))
        readStatusMessages(uid);
}

void Zt460::readSlots(const QByteArray &uid, int subdevice, bool described)
{
    QByteArray info;
    if (!get(uid, subdevice, RdmPacket::SlotInfo, QByteArray(), info))
        return;
    emit rdmParameterInfo(uid, subdevice, RdmPacket::SlotInfo, info);
    if (!described)
        return;
    // Each slot of the footprint once: a record repeated, or past the footprint, names no
    // slot the unit has.
    const int footprint = std::min(m_footprints.value(unitKey(uid, subdevice), maxSlots), maxSlots);
    QVector<bool> asked(footprint, false);
    const uchar *data = reinterpret_cast<const uchar *>(info.constData());
    // Each record begins with its big-endian slot offset. An answer of 12 bytes holds two records,
    // at 0 and 5, and the last two bytes are ignored.
    for (int at = 0; at + slotInfoRecordSize <= info.size(); at += slotInfoRecordSize) {
        const int offset = qFromBigEndian<quint16>(data + at);
        // The range test must come first, as it protects the lookup. With a footprint of 4,
        // offsets 0, 1, 1 and 7 lead to requests for 0 and 1.
        if (offset >= footprint || asked.at(offset))
            continue;
        asked[offset] = true;
        // The two offset bytes are already in wire order and are sent back as they came.
        getAndReport(uid, subdevice, RdmPacket::SlotDescription, info.mid(at, 2));
    }
}

void Zt460::readStatusMessages(const QByteArray &uid)
{
    getAndReport(uid, 0, RdmPacket::StatusMessages, QByteArray(1, char(warningsAndErrors)));
}

void Zt460::readSensors(const QByteArray &uid, int subdevice)
{
    readSensorsOf(uid, subdevice, readDeviceInfo(uid, subdevice));
}

void Zt460::readSensorsOf(const QByteArray &uid, int subdevice, const RdmDeviceInfo &info)
{
    if (info.isValid()) {
        // Sensors count from 0, unlike personalities and sub-devices.
        for (int sensor = 0; sensor < info.sensorCount(); ++sensor)
            readSensor(uid, subdevice, sensor);
    }
    // Sent even when the device info was invalid and no sensor was read, so the read has an end to
    // wait for.
    emit deviceSensorsReady(uid, subdevice);
}

void Zt460::readSensor(const QByteArray &uid, int subdevice, int sensor)
{
    getAndReport(uid, subdevice, RdmPacket::SensorDefinition, QByteArray(1, char(sensor)));
    // Asked whether or not the definition was answered; the two results are reported
    // independently.
    getSensorValue(uid, subdevice, sensor);
}
