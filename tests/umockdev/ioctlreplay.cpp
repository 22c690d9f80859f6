/*
 * Files recorded control transfers under a key made from what the host sent, then looks live
 * requests up by the same kind of key. Indexing and replaying share keyOf(), which carries the
 * current transaction from call to call, so requests must be passed in the order they were made. A
 * use count per key selects the next recorded answer.
 */
#include "ioctlreplay.h"

#include "link/zt460.h"

namespace {
const quint8 vendorOut = 0x40;
const quint8 vendorIn = 0xC0;
const int transactionNumberAt = 15;
const int checksumSize = 2;

bool startsTransaction(quint8 requestType, quint8 request)
{
    return requestType == vendorOut
        && (request == Zt460::RDM_NONDISCOVERY_REQUEST
            || request == Zt460::RDM_ADD_DISCOVERY_REQUEST
            || request == Zt460::RDM_FULL_DISCOVERY_REQUEST);
}
} // namespace

IoctlReplay::IoctlReplay(const QVector<IoctlLog::Transfer> &transfers)
    : m_transfers(transfers)
{
    for (int i = 0; i < m_transfers.size(); ++i) {
        const IoctlLog::Transfer &transfer = m_transfers.at(i);
        m_byKey[keyOf(transfer.setup, transfer.dataOut)] << i;
    }
    // Indexing leaves the log's last transaction behind; replay has to start without one.
    m_context.clear();
}

// Tracks the transaction a poll belongs to as a side effect, in log order while indexing and
// in request order while replaying.
QByteArray IoctlReplay::keyOf(const QByteArray &setup, const QByteArray &dataOut)
{
    const quint8 requestType = quint8(setup.at(0));
    const quint8 request = quint8(setup.at(1));
    QByteArray data = dataOut;
    // A 26-byte message adds 24 bytes to the key, with byte 15 zeroed.
    if (request == Zt460::RDM_NONDISCOVERY_REQUEST && data.size() > transactionNumberAt) {
        data[transactionNumberAt] = '\0';
        data.chop(checksumSize);
    }
    QByteArray key = setup + data;
    if (startsTransaction(requestType, request))
        m_context = key;
    else if (requestType == vendorIn && request == Zt460::READ_RESPONSE)
        key.prepend(m_context + '|');
    return key;
}

EmulatedUsbBus::ControlReply IoctlReplay::reply(const EmulatedUsbBus::ControlRequest &request)
{
    const QByteArray setup = IoctlLog::Transfer::setupPacket(
        request.requestType, request.request, request.value, request.index, request.length);
    const QByteArray key = keyOf(setup, request.data);
    EmulatedUsbBus::ControlReply reply;
    const auto found = m_byKey.constFind(key);
    if (found == m_byKey.constEnd()) {
        ++m_unmatched;
        reply.stall = request.requestType & 0x80;
        return reply;
    }
    int &used = m_used[key];
    // With answers at positions 4 and 9, the first request gets 4, and the second and later ones
    // get 9.
    const IoctlLog::Transfer &answer = m_transfers.at(found->at(qMin(used, found->size() - 1)));
    ++used;
    reply.stall = answer.result < 0;
    reply.data = answer.dataIn;
    return reply;
}
