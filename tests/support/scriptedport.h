#ifndef SCRIPTEDPORT_H
#define SCRIPTEDPORT_H

#include "link/usbport.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QSet>
#include <QString>
#include <QVector>

#include <functional>
#include <mutex>
#include <optional>

class LinkClock;

// A USB bus with one scripted interface on it, for link tests. It answers the way the interface
// does (string descriptor 3, memory reads, READ_RESPONSE from the outcome of the last request),
// records every control transfer with the clock's time, and lets a test replace the answer to
// the next transfers of a request with scripted replies: errors, short transfers, stalls.
//
// Handles are opaque tokens; the port counts which are open, and a transfer on a handle that is
// not open (closed, or the interface unplugged) fails with LIBUSB_ERROR_NO_DEVICE.
// All members may be called from any thread; callbacks run with the port locked and must not
// call back into it.
class ScriptedPort : public UsbPort
{
public:
    struct Transfer
    {
        quint8 requestType = 0;
        quint8 request = 0;
        quint16 value = 0;
        quint16 index = 0;
        quint16 length = 0;
        // Host to device: the bytes sent. Device to host: the bytes handed back.
        QByteArray data;
        unsigned int timeoutMs = 0;
        qint64 atMs = 0; // clock time when the transfer started
        int result = 0;
        bool onOpenHandle = false;

        // The setup stage and time-out in one line, for comparisons that read well when they
        // fail: "C0 01 FFC0 0801 64 5000" (type, request, value, index in hex; length, ms).
        QString setup() const;
    };

    // An answer that takes the place of the port's own handling of one transfer.
    struct Reply
    {
        int result = 0;
        QByteArray data; // device to host: copied into the buffer, at most `length` bytes
        // Clock time the transfer takes; -1 for the transfer's own time-out.
        int durationMs = 0;

        static Reply error(int code = -1); // LIBUSB_ERROR_IO
        // Reports `count` bytes transferred (a short or a complete write, or a command's 0).
        static Reply count(int count);
        // Hands back these bytes and reports their count.
        static Reply bytes(const QByteArray &data);
        // Never completes: takes the whole time-out, then LIBUSB_ERROR_TIMEOUT.
        static Reply stall();
    };

    // What the interface keeps for READ_RESPONSE once a request has run on the line.
    struct Outcome
    {
        quint8 status = 1; // RdmOk
        QByteArray data;
        int readyAfterMs = 0; // header reads give three zero bytes until then

        static Outcome ok(const QByteArray &data = QByteArray(), int readyAfterMs = 0);
        // A status other than RdmOk, announcing `data` as its length.
        static Outcome withStatus(quint8 status, const QByteArray &data = QByteArray());
    };

    // The parts of an RDM_NONDISCOVERY_REQUEST message the interface would act on.
    struct RdmRequest
    {
        QByteArray uid;
        quint16 subdevice = 0;
        quint8 commandClass = 0;
        quint16 pid = 0;
        QByteArray parameterData;
    };
    // No outcome means the responder stays silent.
    using RdmResponder = std::function<std::optional<Outcome>(const RdmRequest &)>;

    static const quint16 vendorId = 0x16C0;
    static const quint16 productId = 0x0786;

    // `clock` stamps the transfers and carries their durations.
    explicit ScriptedPort(LinkClock *clock);
    ~ScriptedPort() override;

    // The bus: by default just the interface. setPresent adds or removes the interface (removal
    // kills its open handles, as unplugging does); setBus replaces the whole list.
    void setPresent(bool present);
    void setBus(const QVector<UsbDeviceIds> &devices);
    // The interface is listed but cannot be opened.
    void setOpenFails(bool fails);

    // Raw bytes of string descriptor 3; without one the request stalls (LIBUSB_ERROR_PIPE).
    void setSerialDescriptor(const QByteArray &descriptor);
    static QByteArray stringDescriptor(const QString &text);
    // Memory that READ_FROM_ADDRESS reads; reads outside it stall.
    void setMemory(quint32 address, const QByteArray &bytes);

    // Decides the outcome of every accepted RDM_NONDISCOVERY_REQUEST.
    void setRdmResponder(RdmResponder responder);
    // The outcome an accepted command (no data stage) with this request code leaves, such as a
    // discovery's UID list. Commands without one leave the response buffer alone.
    void setCommandOutcome(quint8 request, const Outcome &outcome);

    // Answers the next transfer with bRequest `request` with `reply`; several queue up in order.
    void script(quint8 request, const Reply &reply);

    QVector<Transfer> transfers() const;
    QVector<Transfer> transfers(quint8 request) const;
    // RDM_NONDISCOVERY_REQUEST transfers decoded, in order (failed attempts included).
    QVector<RdmRequest> rdmRequests() const;
    void clearTransfers();

    int openHandles() const;
    int openCalls() const;
    QList<int> configurationsSet() const;
    QList<int> interfacesClaimed() const;

    static RdmRequest decodeRdmRequest(const QByteArray &message);

    int refreshDeviceList() override;
    bool deviceIds(int index, UsbDeviceIds *ids) override;
    UsbDeviceHandle *open(quint16 vendor, quint16 product) override;
    int setConfiguration(UsbDeviceHandle *handle, int configuration) override;
    int claimInterface(UsbDeviceHandle *handle, int interfaceNumber) override;
    void close(UsbDeviceHandle *handle) override;
    int controlTransfer(UsbDeviceHandle *handle, quint8 requestType, quint8 request,
                        quint16 value, quint16 index, unsigned char *data, quint16 length,
                        unsigned int timeoutMs) override;

private:
    bool interfaceListed() const;
    int answer(Transfer &transfer, unsigned char *data);
    int answerIn(const Transfer &transfer, unsigned char *data);
    void leaveOutcome(const std::optional<Outcome> &outcome, qint64 now);

    LinkClock *m_clock;
    mutable std::mutex m_mutex;
    QVector<UsbDeviceIds> m_bus;
    QVector<UsbDeviceIds> m_listed;
    bool m_openFails = false;
    quintptr m_nextHandle = 1;
    QSet<quintptr> m_openTokens;
    int m_opens = 0;
    QList<int> m_configurations;
    QList<int> m_interfaces;

    std::optional<QByteArray> m_serialDescriptor;
    quint32 m_memoryAddress = 0;
    QByteArray m_memory;
    RdmResponder m_responder;
    QMap<quint8, Outcome> m_commandOutcomes;
    std::optional<Outcome> m_outcome;
    qint64 m_outcomeReadyAt = 0;

    QMap<quint8, QList<Reply>> m_scripted;
    QVector<Transfer> m_log;
};

Q_DECLARE_METATYPE(ScriptedPort::Reply)
Q_DECLARE_METATYPE(ScriptedPort::Outcome)

#endif // SCRIPTEDPORT_H
