#ifndef SIMULATEDINTERFACE_H
#define SIMULATEDINTERFACE_H

#include "link/usbport.h"
#include "sim/simulatedrdmline.h"
#include "sim/simulatedrig.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QHash>
#include <QObject>
#include <QString>
#include <QVector>

#include <mutex>

class LinkClock;

// A ZT460 with its DMX line, for running the whole program without the hardware
// (`zt460 --simulate`) and for testing it end to end. It sits on a small simulated USB bus and
// answers the control transfers the link sends as the interface does: its string descriptor 3
// holds the serial number, its memory the scrambled identity block, the DMX requests switch
// and feed the output, and RDM requests and discoveries run on the line of responders a rig
// describes. Outcomes become ready for READ_RESPONSE after the line time they take, read from
// the link clock, so the link waits for them in the same time it would on the real line.
//
// Transfers come from the link thread while the GUI or a test enumerates, plugs and reads, so
// every member is guarded by one mutex.
class SimulatedInterface : public QObject, public UsbPort
{
    Q_OBJECT

public:
    static const quint16 vendorId = 0x16C0;
    static const quint16 productId = 0x0786;

    // Line timing from SET_DMX_TIMEOUTS, in microseconds.
    struct DmxTimeouts
    {
        quint32 breakUs = 176;
        quint32 markAfterBreakUs = 12;
        quint32 interSlotUs = 0;
        quint32 interPacketUs = 0;
    };

    explicit SimulatedInterface(LinkClock *clock, QObject *parent = nullptr);

    // The rig file format lives above the simulator: a caller loads the file and hands over
    // the rig.
    void setRig(const SimulatedRig &rig);

    // Plugging in powers the interface up afresh: output off, no outcome waiting. Handles
    // opened before an unplug stay dead, as with libusb.
    void plug();
    void unplug();
    bool isPlugged() const;

    // What the line carries.
    bool dmxOutputOn() const;
    // The last TRANSMIT_DMX data stage as received: the 16-bit zero, then the levels.
    QByteArray lastDmxPayload() const;
    DmxTimeouts dmxTimeouts() const;

    // Control transfers received, failed ones included.
    int transferCount() const;
    // RDM_NONDISCOVERY_REQUEST messages refused by the request check, and why the last was.
    int rejectedRequests() const;
    QString lastRejection() const;

    // The responders on the line; changes take effect from the next request.
    QByteArrayList responderUids() const;
    // A copy of the responder as it stands; one with an empty UID when there is none.
    SimulatedResponder responder(const QByteArray &uid) const;
    // False when the UID is already on the line.
    bool addResponder(const SimulatedResponder &responder);
    bool removeResponder(const QByteArray &uid);
    bool setResponderAnswering(const QByteArray &uid, bool answering);
    // The status messages that stand on the responder from now on (its root reports them).
    bool setStatusMessages(const QByteArray &uid, const QVector<SimulatedStatusMessage> &messages);

    // Makes every control transfer take about as long as it would on a full-speed bus (off by
    // default, so that tests on the virtual clock see only the link's own waits).
    void setTransferCostModelled(bool modelled);

    int refreshDeviceList() override;
    bool deviceIds(int index, UsbDeviceIds *ids) override;
    UsbDeviceHandle *open(quint16 vendorId, quint16 productId) override;
    int setConfiguration(UsbDeviceHandle *handle, int configuration) override;
    int claimInterface(UsbDeviceHandle *handle, int interfaceNumber) override;
    void close(UsbDeviceHandle *handle) override;
    int controlTransfer(UsbDeviceHandle *handle, quint8 requestType, quint8 request,
                        quint16 value, quint16 index, unsigned char *data, quint16 length,
                        unsigned int timeoutMs) override;
    // The descriptors it would present on a real bus: a full-speed device, one configuration,
    // one vendor-specific interface with a bulk pair.
    QStringList describeDevice(quint16 vendorId, quint16 productId) override;

signals:
    // Emitted after plug() and unplug(): the set of devices on the bus has changed.
    void busChanged();

private:
    int handleState(UsbDeviceHandle *handle) const;
    int standardIn(quint8 request, quint16 value, unsigned char *data, quint16 length);
    int vendorOut(quint8 request, const unsigned char *data, quint16 length);
    int vendorIn(quint8 request, quint16 value, quint16 index, unsigned char *data,
                 quint16 length);
    int runRequest(const QByteArray &message);
    void setOutcome(quint8 status, const QByteArray &data, qint64 lineUs);
    void powerUp();
    qint64 dmxFrameUs() const;

    LinkClock *const m_clock;
    mutable std::mutex m_mutex;

    QString m_serial;
    QByteArray m_identityBlock; // as stored: scrambled
    SimulatedRdmLine m_line;

    bool m_plugged = true;
    int m_generation = 0;
    quintptr m_nextHandle = 1;
    QHash<quintptr, int> m_handles; // open handle -> plug generation it was opened in
    int m_configuration = 1;
    QVector<UsbDeviceIds> m_deviceList;

    bool m_dmxOn = false;
    QByteArray m_dmxPayload;
    DmxTimeouts m_timeouts;

    QByteArray m_response; // status, 16-bit length, data: what READ_RESPONSE reads
    qint64 m_readyAtMs = 0;

    int m_transfers = 0;
    int m_rejected = 0;
    QString m_lastRejection;

    bool m_costModelled = false;
    qint64 m_costOwedUs = 0;
};

#endif // SIMULATEDINTERFACE_H
