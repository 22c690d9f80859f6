#ifndef LINKOBSERVER_H
#define LINKOBSERVER_H

#include <QByteArray>
#include <QtGlobal>

// What the link did on the interface, seen from inside the link: each RDM transaction (a
// discovery, a GET or a SET) from the request to its outcome, each READ_RESPONSE poll of it, and
// every control transfer on the bus. An observer is set with Zt460::setObserver(); the link
// then calls it on the link's thread, synchronously, in this order for each transaction:
//
//   transactionStarted, then for each poll of the response pollAnswered, then
//   transactionFinished (exactly once for every transactionStarted).
//
// controlTransferDone follows each control transfer, including the ones that carry a
// transaction's request and polls (so it comes before the transaction's pollAnswered for a
// poll) and the ones outside any transaction (DMX frames, identity reads).
//
// The callbacks run inside the link's time-critical loop: they must return quickly, must not
// call back into the link, and must not block on the GUI thread. With no observer set the link
// builds none of these records.
class LinkObserver
{
public:
    // The enums take a byte and each record keeps its small fields together: the RDM log
    // holds thousands of these records.
    enum class Kind : quint8 {
        Discovery, // one interface request that searches the line; carries no RDM message
        Get,
        Set,
    };

    // One request as the link is about to hand it to the interface.
    struct Transaction
    {
        Kind kind = Kind::Get;
        quint8 request = 0;      // the interface request (Zt460::Zt460Request) that carries it
        quint8 commandClass = 0; // E1.20 command class; 0x10 (DISCOVERY_COMMAND) for a discovery
        quint16 subdevice = 0;
        quint16 pid = 0;         // 0 for a discovery
        QByteArray uid;          // destination, 6 bytes; empty for a discovery
        QByteArray parameterData;
        // The bytes handed to the interface, from the start code to the checksum in the form
        // the program sends it; empty for a discovery.
        QByteArray message;
        qint64 wallStartUs = 0; // wall-clock start, microseconds since 1970-01-01 UTC
        qint64 linkStartMs = 0; // start on the link's clock (LinkClock::elapsedMs)
    };

    // One READ_RESPONSE header read while waiting for the outcome.
    struct Poll
    {
        int result = 0;     // the transfer's result: 3, a short count or a libusb error
        quint8 status = 0;  // header byte 0 (RdmPacket::RdmStatus; 0 while nothing is ready)
        quint16 length = 0; // header bytes 1-2, little-endian: the data the interface holds
        qint64 linkMs = 0;  // when the header read started, on the link's clock
    };

    enum class Outcome : quint8 {
        Data,         // the responder's parameter data came back (Finished::data)
        Acknowledged, // ready without data
        NoAnswer,     // nothing usable until the time-out (refused, silent, or a bad header)
        NotConnected, // not sent: no interface connected
        SendFailed,   // not sent: the interface refused the request after its retries
        Handed,       // handed to the interface by sendRdm (SETs); its outcome is never read
    };

    struct Finished
    {
        Outcome outcome = Outcome::NoAnswer;
        quint8 lastStatus = 0;  // header status of the last poll (0 without polls)
        quint16 lastLength = 0; // header length of the last poll
        int polls = 0;          // READ_RESPONSE header reads
        QByteArray data;        // for Data: the parameter data (for a discovery: the UIDs)
        qint64 durationMs = 0;  // from linkStartMs to the end, on the link's clock
    };

    // One vendor or standard control transfer as the port returned it.
    struct ControlTransfer
    {
        quint8 requestType = 0;
        quint8 request = 0;
        quint16 value = 0;
        quint16 index = 0;
        quint16 length = 0;
        int result = 0; // bytes transferred or a libusb error
        qint64 linkStartMs = 0;
        qint64 durationMs = 0;
    };

    virtual ~LinkObserver();

    // Each does nothing unless overridden, so an observer takes only what it needs.
    virtual void transactionStarted(const Transaction &transaction);
    virtual void pollAnswered(const Poll &poll);
    virtual void transactionFinished(const Finished &finished);
    virtual void controlTransferDone(const ControlTransfer &transfer);
};

#endif // LINKOBSERVER_H
