#ifndef EMULATEDUSBBUS_H
#define EMULATEDUSBBUS_H

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <mutex>

typedef struct _UMockdevTestbed UMockdevTestbed;
typedef struct _UMockdevIoctlBase UMockdevIoctlBase;
typedef struct _UMockdevIoctlClient UMockdevIoctlClient;
typedef struct _UMockdevIoctlData UMockdevIoctlData;

// A USB bus made of sysfs entries and device nodes in a umockdev testbed, so that libusb lists
// and opens its devices with no hardware. Needs the process to run under umockdev's preload
// library (umockdev-run). Create it before libusb is initialised.
//
// Devices plugged in announce themselves with a udev "add" event, and unplug() sends "remove",
// as a real bus does; libusb's device list follows those events.
class EmulatedUsbBus
{
public:
    // One control transfer as the device received it.
    struct ControlRequest
    {
        quint8 requestType = 0;
        quint8 request = 0;
        quint16 value = 0;
        quint16 index = 0;
        quint16 length = 0;
        QByteArray data; // the data stage of a host-to-device request
    };
    // What the device answers: bytes for a device-to-host request (at most the requested
    // length is delivered), or a stall.
    struct ControlReply
    {
        QByteArray data;
        bool stall = false;
    };
    using Responder = std::function<ControlReply(const ControlRequest &)>;

    // True when the process runs under umockdev's preload library.
    static bool isEmulating();
    // The umockdev description of a full-speed device with these IDs at this address on bus 1.
    static QByteArray deviceDescription(int deviceNumber, quint16 vendorId, quint16 productId);

    EmulatedUsbBus();
    ~EmulatedUsbBus();

    // Adds a device with these IDs, at a new address as a real bus does; returns its sysfs
    // path. A device plugged in with a responder answers the control transfers sent to it;
    // one such device at a time.
    QString plug(quint16 vendorId, quint16 productId, Responder responder = Responder());
    void unplug(const QString &sysPath);
    // Changes how the answering device replies from now on.
    void setResponder(Responder responder);

    // The control transfers the answering device has received, oldest first.
    QList<ControlRequest> requests() const;

private:
    static int handleIoctl(UMockdevIoctlBase *handler, UMockdevIoctlClient *client,
                           EmulatedUsbBus *bus);
    void submit(UMockdevIoctlClient *client);
    void reap(UMockdevIoctlClient *client);

    UMockdevTestbed *m_testbed = nullptr;
    UMockdevIoctlBase *m_handler = nullptr;
    int m_nextDevice = 2;
    QString m_answeringPath; // sysfs path of the device that has the handler
    QString m_answeringNode;

    // Touched by umockdev's worker thread, which serves the device node.
    mutable std::mutex m_mutex;
    Responder m_responder;
    QList<ControlRequest> m_requests;
    QList<UMockdevIoctlData *> m_completed; // URBs waiting to be reaped
};

#endif // EMULATEDUSBBUS_H
