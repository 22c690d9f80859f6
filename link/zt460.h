#ifndef ZT460_H
#define ZT460_H

#include "link/behaviourpolicy.h"
#include "link/dmxlinetiming.h"
#include "link/linkobserver.h"
#include "rdm/rdmdeviceinfo.h"
#include "rdm/rdmpacket.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <atomic>
#include <memory>
#include <mutex>

class LinkClock;
class UsbPort;
struct UsbDeviceHandle;

// The one owner of the USB connection to the interface. Every operation is a slot that runs on
// the link's worker thread to completion, blocking it with synchronous control transfers and
// clock sleeps; results leave only as signals.
class Zt460 : public QObject
{
    Q_OBJECT

public:
    // Vendor request codes (bRequest). Codes this program never sends keep the numbering whole.
    enum Zt460Request {
        READ_FROM_ADDRESS = 1,
        WRITE_USB_BUFFER = 2,
        WRITE_PAGE = 3,
        RUN_APPLICATION = 4,
        READ_EXT_FLASH = 5,
        WRITE_EXT_FLASH = 6,
        RDM_FULL_DISCOVERY_REQUEST = 7,
        RDM_ADD_DISCOVERY_REQUEST = 8,
        RDM_NONDISCOVERY_REQUEST = 9,
        READ_RESPONSE = 10,
        SET_RDM_TIMEOUTS = 11,
        TRANSMIT_DMX = 12,
        SET_DMX_TIMEOUTS = 13,
        START_DMX = 14,
        FINISH_DMX = 15,
        RDM_DISCOVERY_FINISHED = 16,
        GET_KV_ID = 255,
    };
    Q_ENUM(Zt460Request)

    // Uses a LibusbPort and a SystemLinkClock that it owns.
    explicit Zt460(QObject *parent = nullptr);
    // Uses the given port and clock, which must outlive the link.
    Zt460(UsbPort *port, LinkClock *clock, QObject *parent = nullptr);
    ~Zt460() override;

    // The process-wide link, created with no parent on the first call (GUI thread only).
    static Zt460 *instance();
    // Chooses the port and clock of the instance; call before the first instance(). Both must
    // live as long as the process. Without it the instance talks to the real bus in real time.
    static void setBackend(UsbPort *port, LinkClock *clock);

    UsbPort *port() const { return m_port; }
    LinkClock *clock() const { return m_clock; }

    // Callable from any thread: makes `values` the frame waiting for the interface, replacing
    // an older one that has not gone out yet, and has the link thread send the waiting frame.
    // However many frames arrive while the link is busy, one transfer carries the newest, and
    // work posted after a frame waits behind that one transfer at most. Frames go out no
    // faster than the line carries them, one per frame time of the line timing: a frame that
    // arrives sooner waits, on a timer that leaves the link free, until that time is up.
    void queueDMXValues(QList<quint8> values);

    // The reads skip requests that E1.20 and what the device reported say it must refuse; an
    // old way set here is for the comparison tests and the benchmarks only.
    void setBehaviourPolicy(const BehaviourPolicy &policy) { m_policy = policy; }

    // Callable from any thread: the one observer of the link's transactions, polls and
    // transfers (see LinkObserver), or none. A transaction already under way ends on the
    // observer it started on, so an observer replaced here must stay alive until the slot the
    // link is running has returned.
    void setObserver(LinkObserver *observer) { m_observer.store(observer); }
    LinkObserver *observer() const { return m_observer.load(); }

signals:
    void controllerBusy(bool busy);
    void deviceAttached(bool attached);
    void connectedChanged(bool connected);
    void firmwareChanged(QString firmware);
    void snChanged(QString sn);
    void devicenameChanged(QString name);
    void showInfo(QString info, int displaytime = 5000);
    void rdmDevicesFound(QByteArrayList devices);
    void rdmDeviceInfo(QByteArray deviceUid, int subdevicenumber, RdmDeviceInfo info);
    void rdmParameterInfo(QByteArray devceuid, int subdevicenumber,
                          RdmPacket::ParameterId parameter, QByteArray parameterInfo);
    void rootdeviceHasFullInfo(QByteArray deviceuid);
    // The root's DEVICE_INFO brought no valid answer: the UID is listed, nothing could be read.
    void rootdeviceUnanswered(QByteArray deviceuid);
    void deviceParametersReady(QByteArray deviceuid, int subdevicenumber);
    void deviceSensorsReady(QByteArray deviceuid, int subdevicenumber);
    // During a discovery: 0 of 0 while the line is searched, then device n of m while the
    // found devices are read.
    void discoveryProgress(int device, int devices);

private slots:
    void setConnected(bool connected);
    void connectToDevice(bool attached);
    void disconnectFromDevice();

public slots:
    void startDMX(bool start);
    void sendDMXValues(QList<quint8> values);
    void setDMXTimeouts(uint dmxbreak, uint dmxmab, uint spacebetweenslots,
                        uint spacebetweenpackets);
    void searchRDMDevices(int searchLevel);
    void sendRdm(RdmPacket pkt);
    void getRootrdmdeviceCoreInfo(QByteArray uid);
    void getDeviceParametersData(QByteArray uid, int subdevice);
    void getDeviceSensorsData(QByteArray uid, int subdevice);
    void getSensorValue(QByteArray uid, int subdevice = 0, int sensorindex = 0);
    void getParameterDescription(QByteArray uid, int subdevice = 0, ushort parameterid = 0);
    // One GET of any PID, reported as rdmParameterInfo when data comes back.
    void getParameter(QByteArray uid, int subdevice, ushort parameterid,
                      QByteArray parameterData);

private:
    void openDevice();
    int transfer(quint8 requestType, quint8 request, quint16 value, quint16 index,
                 unsigned char *data, quint16 length, unsigned int timeoutMs);
    bool sendCommand(Zt460Request request);
    bool sendData(Zt460Request request, QByteArray payload);
    bool readMemory(quint32 address, int count, QByteArray &output);
    bool readResponse(QByteArray &output, int timeoutMs, int initialDelayMs);
    // What the observer (if any) is told about the transaction under way.
    void beginTransaction(LinkObserver::Kind kind, quint8 request, const RdmPacket *packet,
                          const QByteArray &message);
    void notePoll(int result, const unsigned char *header);
    void endTransaction(LinkObserver::Outcome outcome, const QByteArray &data = QByteArray());
    QString readSerialNumber();
    void readIdentity();

    bool get(const QByteArray &uid, int subdevice, int pid, const QByteArray &parameterData,
             QByteArray &response);
    // Reports what the unit answered; `answer`, when given, receives it as well.
    bool getAndReport(const QByteArray &uid, int subdevice, int pid,
                      const QByteArray &parameterData = QByteArray(),
                      QByteArray *answer = nullptr);
    RdmDeviceInfo readDeviceInfo(const QByteArray &uid, int subdevice);
    void sendWaitingDMXValues();
    // Sends the waiting frame, if any, once its frame time is up, waiting for it if need be.
    void flushWaitingDMXValues();
    QList<quint8> takeWaitingDMXValues(bool *waiting);
    void readDevice(const QByteArray &uid, int subdevice, bool full);
    void readParameters(const QByteArray &uid, int subdevice);
    bool readSupportedParameters(const QByteArray &uid, int subdevice, QByteArray &supported);
    // `answered`: what the same read has been told already, reported again in its place
    // instead of being asked for a second time.
    void readListedParameters(const QByteArray &uid, int subdevice, bool listed,
                              const QByteArray &supported,
                              const QHash<int, QByteArray> &answered = {});
    bool readsDescription(int pid) const;
    bool readDescription(const QByteArray &uid, int subdevice, int pid, QByteArray &description);
    void readSensors(const QByteArray &uid, int subdevice);
    // The sensors of a unit whose DEVICE_INFO this read has already received.
    void readSensorsOf(const QByteArray &uid, int subdevice, const RdmDeviceInfo &info);
    // What a unit reports about itself beyond its parameters: the slots of its current
    // personality and, for the root, its status messages, as far as `supported` lists them.
    void readSelfReports(const QByteArray &uid, int subdevice, const QByteArray &supported);
    // SLOT_INFO, and with `described` the description of each slot it lists.
    void readSlots(const QByteArray &uid, int subdevice, bool described);
    void readStatusMessages(const QByteArray &uid);
    void readSensor(const QByteArray &uid, int subdevice, int sensor);

    std::unique_ptr<UsbPort> m_ownPort;
    std::unique_ptr<LinkClock> m_ownClock;
    UsbPort *m_port = nullptr;
    LinkClock *m_clock = nullptr;
    UsbDeviceHandle *m_handle = nullptr;
    bool m_connected = false;
    BehaviourPolicy m_policy;
    // The last SUPPORTED_PARAMETERS of each unit (UID and sub-device): the core read reads
    // no list of its own and goes by it, and personality descriptions it leaves out are not
    // asked for.
    QHash<QByteArray, QByteArray> m_lastSupported;
    // The footprint of each unit's last DEVICE_INFO: the slots it has to describe.
    QHash<QByteArray, int> m_footprints;

    std::atomic<LinkObserver *> m_observer{nullptr};
    // The observer of the transaction under way (null when none or unobserved), what it has
    // been told of its polls so far, and when the last control transfer started.
    LinkObserver *m_watching = nullptr;
    LinkObserver::Finished m_watched;
    qint64 m_watchStartMs = 0;
    qint64 m_lastTransferStartMs = 0;

    // The frame waiting for the interface, shared with the threads that queue frames.
    std::mutex m_frameMutex;
    QList<quint8> m_waitingFrame;
    bool m_frameWaiting = false;
    bool m_frameSendQueued = false;
    // The timing the line runs with, and the clock time from which the next frame may start.
    DmxLineTiming m_lineTiming;
    qint64 m_nextFrameMs = 0;
};

#endif // ZT460_H
