#include "controller/kvconverter.h"

#include "controller/heapsettings.h"
#include "controller/autopatcher.h"
#include "controller/dmxchannel.h"
#include "controller/interfacechecksession.h"
#include "controller/linkfence.h"
#include "controller/patchsheet.h"
#include "controller/rdmlogrecorder.h"
#include "link/threadhandoff.h"
#include "link/zt460.h"
#include "model/rdmdevice.h"
#include "model/rdmrootdevice.h"
#include "rdm/rdmuid.h"
#include "rig/rigwriter.h"

#include <QFileInfo>
#include <QThread>
#include <QTimer>

#include <cmath>

namespace {

constexpr int ChannelCount = 512;

// Whole microseconds as the interface takes them: the fraction dropped toward zero, then the
// low 32 bits of the 64-bit result, so a negative value wraps. Values no 64-bit integer can hold
// (and NaN) would make the conversion undefined; they are sent as 0.
uint timingValue(double us)
{
    const double whole = std::trunc(us);
    const double twoTo63 = 9223372036854775808.0;
    if (!(whole >= -twoTo63 && whole < twoTo63))
        return 0;
    return uint(quint64(qint64(whole)));
}

} // namespace

KvConverter::KvConverter(QObject *parent)
    : QObject(parent)
    , m_link(Zt460::instance())
    , m_linkthread(new QThread)
    , m_fence(new LinkFence)
    , m_logRecorder(new RdmLogRecorder)
    , m_rdmlog(new RdmLogModel(RdmLogRing::defaultCapacity, this))
    , m_interfacecheck(new InterfaceCheckSession(m_link, this))
    , m_autopatch(new AutoPatcher([this] { return m_rdmdevices; }, this))
{
    // The program runs for a day at a time: what it frees goes back to the system.
    HeapSettings::fixThresholds();
    // The check leaves the line at the default timing; the timing the DMX OUT page shows goes
    // back out after it.
    connect(m_interfacecheck, &InterfaceCheckSession::checkFinished, this,
            &KvConverter::updateDMXTimeouts);
    connect(this, &KvConverter::rdmdevicesChanged, m_autopatch, &AutoPatcher::devicesChanged);
    ThreadHandoff::install();
    m_infotimer = new QTimer(this);
    m_infotimer->setSingleShot(true);
    connect(m_infotimer, &QTimer::timeout, this, &KvConverter::checkInfolist);

    m_linkthread->start();

    // A link left behind by an earlier controller sits on a thread that no longer exists; it has
    // to be taken back to this thread before it can be handed to the new one.
    if (!m_link->thread())
        m_link->moveToThread(QThread::currentThread());
    m_link->moveToThread(m_linkthread);
    m_fence->moveToThread(m_linkthread);
    connect(m_fence, &LinkFence::passed, this, &KvConverter::fencePassed);
    m_rdmlog->setLabelSource([this](const QByteArray &uid, int subdevice) {
        const RdmDevice *unit = unitOf(rootByUid(uid), subdevice);
        return unit ? unit->devicelabel() : QString();
    });
    connect(m_logRecorder, &RdmLogRecorder::recorded, m_rdmlog, &RdmLogModel::add);
    m_link->setObserver(m_logRecorder);

    m_channels.reserve(ChannelCount);
    m_frame.reserve(ChannelCount);
    for (int i = 0; i < ChannelCount; ++i) {
        auto *channel = new DmxChannel(this);
        connect(channel, &DmxChannel::valueChanged, this,
                [this, i](uchar value) { levelChanged(i, value); });
        m_channels.append(QVariant::fromValue(channel));
        m_frame.append(channel->value());
    }
    emit channelsChanged();

    connect(m_link, &Zt460::controllerBusy, this, &KvConverter::setBusy);
    connect(m_link, &Zt460::connectedChanged, this, &KvConverter::setConnected);
    connect(m_link, &Zt460::firmwareChanged, this, &KvConverter::setFirmware);
    connect(m_link, &Zt460::snChanged, this, &KvConverter::setSn);
    connect(m_link, &Zt460::devicenameChanged, this, &KvConverter::setDevicename);
    connect(m_link, &Zt460::showInfo, this, &KvConverter::showInfo);
    connectLinkResults();
    connect(m_link, &Zt460::discoveryProgress, this, &KvConverter::showDiscoveryProgress);
    setBehaviourPolicy(BehaviourPolicy());
    connect(this, &KvConverter::senddmxChanged, m_link, &Zt460::startDMX);
    connect(this, &KvConverter::setDMXTimeouts, m_link, &Zt460::setDMXTimeouts);

    QTimer::singleShot(100, this, [this] {
        ThreadHandoff::posting();
        QMetaObject::invokeMethod(m_link, "connectToDevice", Qt::QueuedConnection,
                                  Q_ARG(bool, true));
    });
}

KvConverter::~KvConverter()
{
    m_link->setObserver(nullptr);
    // A fixture left identifying would go on flashing after the program has gone; the link
    // takes the switch-offs before it stops, as they are queued ahead of the stop.
    switchIdentifyOff();
    QThread *thread = m_linkthread;
    QMetaObject::invokeMethod(
        m_link,
        [thread] {
            ThreadHandoff::ending();
            thread->quit();
        },
        Qt::QueuedConnection);
    // A link slot that still runs (a discovery can block for minutes) keeps the thread alive;
    // destroying a running thread object would abort the process, so it is then left to end
    // with the process, as the link itself does, and so are the fence on that thread and the
    // recorder that the running slot may still be telling.
    if (m_linkthread->wait(3000)) {
        ThreadHandoff::joined();
        delete m_logRecorder;
        delete m_fence;
        delete m_linkthread;
    }
}

template <typename... Args>
void KvConverter::takeLinkResult(void (Zt460::*result)(Args...),
                                 void (KvConverter::*handler)(Args...))
{
    connect(m_link, result, this, [this, handler](Args... args) {
        if (!reportingOnClearedList())
            (this->*handler)(args...);
    });
}

// The link's reports on a list that has been cleared since their requests were made are
// dropped: the UID may be registered again by then, and the old read's results would land in
// the new root device beside its own.
void KvConverter::connectLinkResults()
{
    takeLinkResult(&Zt460::rdmDevicesFound, &KvConverter::rdmdevicesFound);
    takeLinkResult(&Zt460::rdmDeviceInfo, &KvConverter::setDeviceInfo);
    takeLinkResult(&Zt460::rdmParameterInfo, &KvConverter::setDeviceParameter);
    takeLinkResult(&Zt460::rootdeviceHasFullInfo, &KvConverter::setFullinfostatus);
    takeLinkResult(&Zt460::rootdeviceUnanswered, &KvConverter::setRootUnanswered);
    takeLinkResult(&Zt460::deviceParametersReady, &KvConverter::setDeviceParametersloaded);
    takeLinkResult(&Zt460::deviceSensorsReady, &KvConverter::setDeviceSensorsloaded);
}

void KvConverter::postFence(FenceKind kind)
{
    if (kind == AfterClear)
        ++m_pendingClears;
    ThreadHandoff::posting();
    QMetaObject::invokeMethod(m_fence, "pass", Qt::QueuedConnection, Q_ARG(int, kind));
}

void KvConverter::fencePassed(int kind)
{
    if (kind == AfterClear)
        m_pendingClears = qMax(m_pendingClears - 1, 0);
    else if (m_discoveryPending)
        m_discoveryStarting = true;
}

// --- Connection, identity and busy state -------------------------------------------------

void KvConverter::setBusy(bool busy)
{
    // The discovery has begun: from here on `busy` itself refuses the next one.
    if (busy && m_discoveryStarting) {
        m_discoveryStarting = false;
        m_discoveryPending = false;
    }
    if (m_busy == busy)
        return;
    m_busy = busy;
    // A new spell starts without the last one's progress; the overlay keeps showing that
    // while it fades out.
    if (busy)
        setBusyinfo(QString());
    emit busyChanged(busy);
}

void KvConverter::setBusyinfo(QString info)
{
    if (m_busyinfo == info)
        return;
    m_busyinfo = info;
    emit busyinfoChanged(info);
}

void KvConverter::showDiscoveryProgress(int device, int devices)
{
    if (device == 0)
        setBusyinfo(tr("Searching the line…"));
    else
        setBusyinfo(tr("Reading device %1 of %2").arg(device).arg(devices));
}

void KvConverter::setShowinfo(bool show)
{
    if (m_showinfo == show)
        return;
    m_showinfo = show;
    emit showinfoChanged(show);
}

void KvConverter::setCurrentinfo(QString info)
{
    if (m_currentinfo == info)
        return;
    m_currentinfo = info;
    emit currentinfoChanged(info);
}

void KvConverter::setConnected(bool connected)
{
    if (m_connected == connected)
        return;
    m_connected = connected;
    emit connectedChanged(connected);
}

void KvConverter::setFirmware(QString firmware)
{
    if (m_firmware == firmware)
        return;
    m_firmware = firmware;
    emit firmwareChanged(firmware);
}

void KvConverter::setSn(QString sn)
{
    if (m_sn == sn)
        return;
    m_sn = sn;
    emit snChanged(sn);
}

void KvConverter::setDevicename(QString name)
{
    if (m_devicename == name)
        return;
    m_devicename = name;
    emit devicenameChanged(name);
}

// --- Message banner -------------------------------------------------------------------------

void KvConverter::showInfo(QString info, int duration)
{
    m_infolist.append({info, duration});
    if (m_infotimer->isActive())
        return;
    showDisplayedInfo();
}

void KvConverter::checkInfolist()
{
    if (m_infolist.size() > 1) {
        m_infolist.removeFirst();
        showDisplayedInfo();
        return;
    }
    setShowinfo(false);
    setCurrentinfo(QString());
    m_infolist.clear();
}

// Puts the first queued message on the banner for its own time.
void KvConverter::showDisplayedInfo()
{
    const InfoEntry &entry = m_infolist.first();
    // A timer refuses a negative interval and would never run out, leaving this message up
    // for good and every later one waiting behind it; such a message gets no time at all.
    m_infotimer->setInterval(qMax(entry.duration, 0));
    setCurrentinfo(entry.text);
    setShowinfo(true);
    m_infotimer->start();
}

// --- Channels --------------------------------------------------------------------------------

DmxChannel *KvConverter::channelAt(int index) const
{
    return m_channels.value(index).value<DmxChannel *>();
}

QList<int> KvConverter::channelsInRange(int start, int end, int step) const
{
    QList<int> indices;
    if (start < 0 || end < 0 || start >= end || step <= 0)
        return indices;
    const int last = qMin(end, m_channels.size());
    for (qint64 i = start; i < last; i += step)
        indices.append(int(i));
    return indices;
}

void KvConverter::setSelectedChannelsValues(int value)
{
    for (const QVariant &entry : qAsConst(m_channels)) {
        DmxChannel *channel = entry.value<DmxChannel *>();
        if (channel && channel->selected())
            channel->setValue(uchar(value));
    }
}

void KvConverter::setAllChannelsValue(int value)
{
    for (const QVariant &entry : qAsConst(m_channels)) {
        if (DmxChannel *channel = entry.value<DmxChannel *>())
            channel->setValue(uchar(value));
    }
}

void KvConverter::setAllChannelsSelected(bool value)
{
    for (const QVariant &entry : qAsConst(m_channels)) {
        if (DmxChannel *channel = entry.value<DmxChannel *>())
            channel->setSelected(value);
    }
}

void KvConverter::setChannelsInRangeValue(int start, int end, int step, int value)
{
    for (int index : channelsInRange(start, end, step)) {
        if (DmxChannel *channel = channelAt(index))
            channel->setValue(uchar(value));
    }
}

void KvConverter::selectChannelsInRange(int start, int end, int step, bool selected)
{
    for (int index : channelsInRange(start, end, step)) {
        if (DmxChannel *channel = channelAt(index))
            channel->setSelected(selected);
    }
}

int KvConverter::countChannelsInRange(int start, int end, int step)
{
    if (start < 0 || end < 0 || start >= end || step <= 0)
        return 0;
    return int((qint64(end) - start + step - 1) / step);
}

// --- DMX output ------------------------------------------------------------------------------

void KvConverter::setDmxbreak(double dmxbreak)
{
    if (m_dmxbreak == dmxbreak)
        return;
    m_dmxbreak = dmxbreak;
    emit dmxbreakChanged(dmxbreak);
    updateDMXTimeouts();
}

void KvConverter::setMarkafterbreak(double mab)
{
    if (m_markafterbreak == mab)
        return;
    m_markafterbreak = mab;
    emit markafterbreakChanged(mab);
    updateDMXTimeouts();
}

void KvConverter::setSpacebetweenslots(double mtbf)
{
    if (m_spacebetweenslots == mtbf)
        return;
    m_spacebetweenslots = mtbf;
    emit spacebetweenslotsChanged(mtbf);
    updateDMXTimeouts();
}

void KvConverter::setSpacebetweenpackets(double mtbp)
{
    if (m_spacebetweenpackets == mtbp)
        return;
    m_spacebetweenpackets = mtbp;
    emit spacebetweenpacketsChanged(mtbp);
    updateDMXTimeouts();
}

void KvConverter::updateDMXTimeouts()
{
    emit setDMXTimeouts(timingValue(m_dmxbreak), timingValue(m_markafterbreak),
                        timingValue(m_spacebetweenslots), timingValue(m_spacebetweenpackets));
}

void KvConverter::setDefaultTimeouts()
{
    // The four setters each send their own timing request; the interface should get one only.
    disconnect(this, &KvConverter::setDMXTimeouts, m_link, &Zt460::setDMXTimeouts);
    setDmxbreak(176.0);
    setMarkafterbreak(60.0);
    setSpacebetweenslots(0.0);
    setSpacebetweenpackets(0.0);
    connect(this, &KvConverter::setDMXTimeouts, m_link, &Zt460::setDMXTimeouts);
    updateDMXTimeouts();
}

void KvConverter::setSenddmx(bool send)
{
    if (m_senddmx == send)
        return;
    // Levels changed before a stop go out before it.
    if (!send)
        sendFrame();
    m_senddmx = send;
    emit senddmxChanged(send);
    if (send) {
        // The interface starts with whatever it held; give it the timing, then the levels.
        QTimer::singleShot(200, this, &KvConverter::updateDMXTimeouts);
        QTimer::singleShot(400, this, &KvConverter::updateDMXVals);
    }
}

void KvConverter::setBehaviourPolicy(const BehaviourPolicy &policy)
{
    m_policy = policy;
    disconnect(this, &KvConverter::newDMXValues, m_link, nullptr);
    // As the program runs, frames go to the link's waiting-frame slot from this thread, and
    // the link sends the newest.
    if (policy.frameEveryLevelChange)
        connect(this, &KvConverter::newDMXValues, m_link, &Zt460::sendDMXValues);
    else
        connect(this, &KvConverter::newDMXValues, m_link, &Zt460::queueDMXValues,
                Qt::DirectConnection);
}

void KvConverter::levelChanged(int index, uchar value)
{
    m_frame[index] = value;
    if (m_policy.frameEveryLevelChange) {
        updateDMXVals();
        return;
    }
    // While output is off nothing is sent; a bulk change is one frame, sent once the change is
    // done (the link sends at most the newest frame, whatever else is queued).
    if (!m_senddmx || m_frameQueued)
        return;
    m_frameQueued = true;
    QMetaObject::invokeMethod(this, &KvConverter::sendFrame, Qt::QueuedConnection);
}

void KvConverter::sendFrame()
{
    if (!m_frameQueued)
        return;
    m_frameQueued = false;
    if (m_senddmx)
        emitFrame();
}

// The link reads the frame it is handed on its own thread while this thread goes on changing
// levels in m_frame. It gets a list of its own: sharing one would leave the moment this thread
// may write again to Qt's check whether the list is still shared, which does not order that
// write after the link's last read.
void KvConverter::emitFrame()
{
    emit newDMXValues(QList<quint8>(m_frame.cbegin(), m_frame.cend()));
}

void KvConverter::updateDMXVals()
{
    if (!m_senddmx)
        return;
    QList<quint8> frame;
    frame.reserve(m_channels.size());
    for (const QVariant &entry : qAsConst(m_channels)) {
        const DmxChannel *channel = entry.value<DmxChannel *>();
        frame.append(channel ? channel->value() : 0);
    }
    // This frame holds every change so far; a send queued for them has nothing left to do.
    m_frameQueued = false;
    m_frame = frame;
    emitFrame();
}

// --- Device registry -------------------------------------------------------------------------

RdmRootDevice *KvConverter::rootByUid(const QByteArray &uid) const
{
    if (m_uidindex.isEmpty())
        return nullptr;
    const auto found = m_uidindex.constFind(uid);
    if (found == m_uidindex.constEnd())
        return nullptr;
    return rootAt(found.value());
}

RdmRootDevice *KvConverter::rootAt(int rootindex) const
{
    if (rootindex < 0 || rootindex >= m_rdmdevices.size())
        return nullptr;
    return m_rdmdevices.at(rootindex).value<RdmRootDevice *>();
}

RdmDevice *KvConverter::deviceAt(int rootindex, int subdevindex) const
{
    return unitOf(rootAt(rootindex), subdevindex);
}

RdmDevice *KvConverter::unitOf(const RdmRootDevice *root, int subdevice)
{
    if (!root || subdevice < 0)
        return nullptr;
    const QVariantList units = root->subdevices();
    if (subdevice >= units.size())
        return nullptr;
    return units.at(subdevice).value<RdmDevice *>();
}

void KvConverter::discoverDevices(int discoveryLevel)
{
    // The link reports busy only once it takes up the discovery; one posted a moment ago (a
    // double click in the same event-loop turn) counts as busy already.
    if (m_busy || m_discoveryPending) {
        showInfo(tr("Controller busy! Operation not permited"), 4000);
        return;
    }
    if (discoveryLevel != 0)
        clearDevices();
    m_discoveryPending = true;
    postFence(BeforeDiscovery);
    ThreadHandoff::posting();
    QMetaObject::invokeMethod(m_link, "searchRDMDevices", Qt::QueuedConnection,
                              Q_ARG(int, discoveryLevel));
}

void KvConverter::rdmdevicesFound(QByteArrayList devices)
{
    for (const QByteArray &uid : qAsConst(devices)) {
        // A responder that was reset or power-cycled answers discovery again; the link reads
        // it anew, so what was read of it before goes, or its lists would fill up twice.
        if (m_uidindex.contains(uid)) {
            if (RdmRootDevice *known = rootByUid(uid))
                forgetReadData(known);
            continue;
        }
        auto *root = new RdmRootDevice(this);
        connect(root, &RdmRootDevice::getSensorValue, m_link, &Zt460::getSensorValue);
        connect(root, &RdmRootDevice::downloadInfo, this, &KvConverter::getRootdeviceInfo);
        connect(root, &RdmRootDevice::changeOccupiedChannel, this,
                &KvConverter::changeChannelOccupation);
        connect(root, &RdmRootDevice::changeSubdevicePersonality, this,
                &KvConverter::changeDevicePersonality);
        root->setUid(RdmUid::toText(uid));
        m_rdmdevices.append(QVariant::fromValue(root));
        m_uidindex.insert(uid, m_rdmdevices.size() - 1);
    }
    emit rdmdevicesChanged();
}

void KvConverter::forgetReadData(RdmRootDevice *root)
{
    for (const QVariant &entry : root->subdevices()) {
        RdmDevice *device = entry.value<RdmDevice *>();
        if (!device)
            continue;
        if (!device->parameters().isEmpty())
            device->clearParameters();
        if (!device->sensors().isEmpty())
            device->clearSensors();
        device->setParametersloaded(false);
        device->setSensorsloaded(false);
        removeFromChannels(device);
    }
}

void KvConverter::clearDevices()
{
    for (const QVariant &entry : qAsConst(m_channels)) {
        if (DmxChannel *channel = entry.value<DmxChannel *>())
            channel->clearDevices();
    }
    // A responder dropped from the list can no longer be switched off from it.
    switchIdentifyOff();
    // The views may still hold the root devices while this event is handled.
    while (!m_rdmdevices.isEmpty()) {
        if (RdmRootDevice *root = m_rdmdevices.takeFirst().value<RdmRootDevice *>()) {
            // A root device on its way out asks the link for nothing more.
            disconnect(root, nullptr, this, nullptr);
            disconnect(root, nullptr, m_link, nullptr);
            root->deleteLater();
        }
    }
    m_uidindex.clear();
    emit rdmdevicesChanged();
    postFence(AfterClear);
}

void KvConverter::getRootdeviceInfo(QString uid)
{
    const QByteArray bytes = RdmUid::fromText(uid);
    if (RdmRootDevice *root = rootByUid(bytes))
        forgetReadData(root);
    ThreadHandoff::posting();
    QMetaObject::invokeMethod(m_link, "getRootrdmdeviceCoreInfo", Qt::QueuedConnection,
                              Q_ARG(QByteArray, bytes));
}

void KvConverter::setDeviceInfo(QByteArray deviceuid, int subdevice, RdmDeviceInfo info)
{
    RdmRootDevice *root = rootByUid(deviceuid);
    if (!root)
        return;
    root->updateDeviceInfo(subdevice, info);

    // Occupation: the record's start address and footprint, only the slots that exist.
    const int unitCount = root->subdevices().size();
    RdmDevice *device = unitOf(root, subdevice);
    const int start = info.dmxStartAddress();
    for (int i = 0; i < info.dmxFootprint(); ++i) {
        const int c = start + i - 1;
        if (c == -1 || c >= m_channels.size())
            continue;
        DmxChannel *channel = channelAt(c);
        if (!channel)
            continue;
        if (device)
            channel->addDevice(device);
        if (subdevice == unitCount - 1)
            emit devicesAddressed();
    }
}

void KvConverter::setDeviceParameter(QByteArray deviceuid, int subdevice,
                                     RdmPacket::ParameterId parameter, QByteArray value)
{
    if (RdmRootDevice *root = rootByUid(deviceuid))
        root->updateDeviceParameter(subdevice, parameter, value);
}

void KvConverter::setFullinfostatus(QByteArray rootuid)
{
    RdmRootDevice *root = rootByUid(rootuid);
    if (!root || root->fullinfoavailable())
        return;
    root->setFullinfoavailable(true);
    emit rootdeviceRead(m_uidindex.value(rootuid));
}

void KvConverter::setRootUnanswered(QByteArray rootuid)
{
    if (RdmRootDevice *root = rootByUid(rootuid))
        root->setAnswered(false);
}

void KvConverter::setDeviceParametersloaded(QByteArray rootuid, int subdevice)
{
    if (RdmDevice *device = unitOf(rootByUid(rootuid), subdevice))
        device->setParametersloaded(true);
}

void KvConverter::setDeviceSensorsloaded(QByteArray rootuid, int subdevice)
{
    if (RdmDevice *device = unitOf(rootByUid(rootuid), subdevice))
        device->setSensorsloaded(true);
}

void KvConverter::requestDeviceParameters(int rootindex, int subdevindex)
{
    RdmDevice *device = deviceAt(rootindex, subdevindex);
    if (!device || device->parametersloaded())
        return;
    // Marked at once, so that a second request while the link reads does nothing.
    device->setParametersloaded(true);
    ThreadHandoff::posting();
    QMetaObject::invokeMethod(m_link, "getDeviceParametersData", Qt::QueuedConnection,
                              Q_ARG(QByteArray, RdmUid::fromText(rootAt(rootindex)->uid())),
                              Q_ARG(int, subdevindex));
}

void KvConverter::requestDeviceSensors(int rootindex, int subdevindex)
{
    RdmDevice *device = deviceAt(rootindex, subdevindex);
    if (!device || device->sensorsloaded())
        return;
    device->setSensorsloaded(true);
    ThreadHandoff::posting();
    QMetaObject::invokeMethod(m_link, "getDeviceSensorsData", Qt::QueuedConnection,
                              Q_ARG(QByteArray, RdmUid::fromText(rootAt(rootindex)->uid())),
                              Q_ARG(int, subdevindex));
}

void KvConverter::switchIdentifyOff()
{
    for (const QVariant &entry : qAsConst(m_rdmdevices)) {
        RdmRootDevice *root = entry.value<RdmRootDevice *>();
        if (root && root->identify())
            root->identifyDevice(false);
    }
}

void KvConverter::identifyAll(bool identify)
{
    for (const QVariant &entry : qAsConst(m_rdmdevices)) {
        if (RdmRootDevice *root = entry.value<RdmRootDevice *>())
            root->identifyDevice(identify);
    }
}

// --- Channel occupation ----------------------------------------------------------------------

void KvConverter::removeFromChannels(RdmDevice *device)
{
    for (const QVariant &entry : qAsConst(m_channels)) {
        DmxChannel *channel = entry.value<DmxChannel *>();
        if (channel && channel->hasDevice(device))
            channel->removeDevice(device);
    }
}

void KvConverter::removeRootFromChannels(RdmRootDevice *root)
{
    for (const QVariant &entry : root->subdevices()) {
        if (RdmDevice *device = entry.value<RdmDevice *>())
            removeFromChannels(device);
    }
}

void KvConverter::changeChannelOccupation(QString uid, int subdevice, int dmxstart,
                                          int dmxfootprint)
{
    RdmDevice *device = unitOf(rootByUid(RdmUid::fromText(uid)), subdevice);
    if (!device)
        return;
    const qint64 end = qint64(dmxstart) + dmxfootprint;
    for (int i = 0; i < m_channels.size(); ++i) {
        DmxChannel *channel = channelAt(i);
        if (!channel)
            continue;
        if (channel->hasDevice(device))
            channel->removeDevice(device);
        if (dmxstart <= i && i < end)
            channel->addDevice(device);
    }
}

void KvConverter::changeDevicePersonality(int subdevicenumber, int personality)
{
    auto *root = qobject_cast<RdmRootDevice *>(sender());
    if (!root)
        return;
    RdmPacket packet(RdmUid::fromText(root->uid()), RdmPacket::SetCmd,
                     RdmPacket::DmxPersonality, 0);
    packet.setSubdevice(quint16(subdevicenumber));
    packet.setParameterData(quint8(personality));
    ThreadHandoff::posting();
    QMetaObject::invokeMethod(m_link, "sendRdm", Qt::QueuedConnection, Q_ARG(RdmPacket, packet));

    // Footprints change with the personality; the re-read rebuilds the occupation.
    removeRootFromChannels(root);
    QTimer::singleShot(500, root, [root] { root->updateFullInfo(); });
}

void KvConverter::highlightOccupiedChannel(int rootindex, int subdevindex)
{
    if (rootindex < 0 || subdevindex < 0)
        return;
    const RdmRootDevice *root = rootAt(rootindex);
    if (!root)
        return;
    const QVariantList units = root->subdevices();
    QList<RdmDevice *> devices;
    if (subdevindex == 0) {
        for (const QVariant &entry : units)
            devices.append(entry.value<RdmDevice *>());
    } else {
        if (subdevindex >= units.size())
            return;
        devices.append(units.at(subdevindex).value<RdmDevice *>());
    }
    for (RdmDevice *device : qAsConst(devices)) {
        if (!device)
            continue;
        for (const QVariant &entry : qAsConst(m_channels)) {
            DmxChannel *channel = entry.value<DmxChannel *>();
            if (channel && channel->hasDevice(device))
                channel->setHighlighted(true);
        }
    }
}

// --- Rig capture -----------------------------------------------------------------------------

void KvConverter::saveRig(const QUrl &file)
{
    // Devices still being read would be saved half-read.
    if (m_busy) {
        showInfo(tr("Controller busy! Operation not permited"), 4000);
        return;
    }
    const QString path = file.toLocalFile();
    const QString name = QFileInfo(path).fileName();
    QString error = tr("not a local file");
    if (!path.isEmpty()
        && RigWriter::save(path, RigWriter::rig(m_rdmdevices, {m_sn, m_devicename, m_firmware}),
                           &error)) {
        showInfo(tr("Rig saved as %1").arg(name), 4000);
        return;
    }
    showInfo(tr("Cannot save the rig as %1: %2")
                 .arg(name.isEmpty() ? file.toString() : name, error),
             5000);
}

void KvConverter::savePatchSheet(const QUrl &file)
{
    const QString path = file.toLocalFile();
    const QString name = QFileInfo(path).fileName();
    QString error = tr("not a local file");
    if (!path.isEmpty() && PatchSheet::save(path, PatchSheet::rows(m_rdmdevices), m_sn, &error)) {
        showInfo(tr("Patch sheet saved as %1").arg(name), 4000);
        return;
    }
    showInfo(tr("Cannot save the patch sheet as %1: %2")
                 .arg(name.isEmpty() ? file.toString() : name, error),
             5000);
}
