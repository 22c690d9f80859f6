#ifndef FAULTPORT_H
#define FAULTPORT_H

#include "link/relayport.h"

#include <QByteArray>

#include <functional>
#include <mutex>
#include <optional>

// Sits between the link and another port (the simulated interface) and spoils what the
// interface says, for end-to-end fault tests: the answers to RDM GETs (cut short, too long,
// empty, refused), the identity block and the serial descriptor. A hook sees every transfer
// before it goes on, so a test can unplug the interface or silence a responder at a chosen
// moment of a sequence.
class FaultPort : public RelayPort
{
public:
    enum class Answers {
        AsTheyAre,
        Truncated, // the first half of the parameter data
        OverLong,  // the parameter data padded with garbage to `overLongSize` bytes
        Empty,     // an acknowledgement without data
        Refused,   // a status other than RdmOk, as for a NACK
    };

    // What the link is doing when a transfer goes out.
    struct Moment
    {
        quint8 request = 0;
        quint16 index = 0;
        bool discovery = false; // the last command was a discovery
        QByteArray uid;         // of the last RDM request
        quint16 subdevice = 0;
        quint16 pid = 0;
        int headerPolls = 0; // READ_RESPONSE headers since the last request or command
    };
    using Hook = std::function<void(const Moment &)>;
    using Stall = std::function<bool(const Moment &)>;

    explicit FaultPort(UsbPort *target);

    // Applies to GET answers for `uid` (all responders when empty); DEVICE_INFO is spared
    // unless `deviceInfoToo`.
    void setAnswers(Answers answers, const QByteArray &uid = QByteArray(),
                    bool deviceInfoToo = false, int overLongSize = 0);
    // Raw bytes the interface hands back for its identity block and serial descriptor.
    void setIdentityBlock(const std::optional<QByteArray> &block);
    void setSerialDescriptor(const std::optional<QByteArray> &descriptor);
    // Runs on the link's thread before each transfer, outside the port's lock.
    void setHook(Hook hook);
    // Transfers for which `stall` is true fail with a stall and never reach the interface.
    void setStall(Stall stall);
    // open() finds no interface, as with one that is unplugged or held by another program.
    void setOpenRefused(bool refused);
    void reset();
    UsbDeviceHandle *open(quint16 vendorId, quint16 productId) override;
    int controlTransfer(UsbDeviceHandle *handle, quint8 requestType, quint8 request,
                        quint16 value, quint16 index, unsigned char *data, quint16 length,
                        unsigned int timeoutMs) override;

private:
    bool spoils(const Moment &moment) const;
    int answerHeader(UsbDeviceHandle *handle, unsigned char *data, quint16 length,
                     unsigned int timeoutMs);
    static int handBack(const QByteArray &bytes, unsigned char *data, quint16 length);
    mutable std::mutex m_mutex;
    Answers m_answers = Answers::AsTheyAre;
    QByteArray m_answerUid;
    bool m_deviceInfoToo = false;
    int m_overLongSize = 0;
    std::optional<QByteArray> m_identityBlock;
    std::optional<QByteArray> m_serialDescriptor;
    Hook m_hook;
    Stall m_stall;
    bool m_openRefused = false;
    Moment m_moment;
    std::optional<QByteArray> m_spoiledData; // what the next data read hands back
};

#endif // FAULTPORT_H
