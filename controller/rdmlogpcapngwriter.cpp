/*
 * Turns log entries into the bytes of a pcapng capture: a section header, one interface
 * description, then a packet for each request that was sent and one for each response that can be
 * rebuilt. Block bodies are put together first and framed by putBlock() afterwards, because the
 * frame needs their final padded size. Block fields are little-endian, while the exported-PDU tags
 * and the RDM checksum are big-endian, so the choice of put function matters.
 */
#include "controller/rdmlogpcapngwriter.h"

#include "rdm/rdmpacket.h"

#include <QtEndian>

namespace {

// Reads the same in either byte order, so a reader can recognise the block before it knows the
// order.
const quint32 sectionHeaderBlock = 0x0A0D0D0A;
const quint32 interfaceBlock = 1;
const quint32 enhancedPacketBlock = 6;
// Written by putLe32() it comes out as 4D 3C 2B 1A, which tells readers that the section's block
// fields are little-endian.
const quint32 byteOrderMagic = 0x1A2B3C4D;
const quint16 exportedPduLinkType = 252;
const quint16 optionEnd = 0;
const quint16 optionComment = 1;
// Exported-PDU tags, big-endian: the name of the dissector that takes the payload.
const quint16 pduDissectorName = 12;
const quint16 pduEnd = 0;
// Bytes of an RDM message before the parameter data, and the most parameter data it carries.
const int rdmHeaderSize = 24;
const int maxParameterData = 231;
const quint8 responseTypeAck = 0x00;

void putLe16(QByteArray &out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void putLe32(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

void putBe16(QByteArray &out, quint16 value)
{
    char bytes[2];
    qToBigEndian(value, bytes);
    out.append(bytes, 2);
}

void pad(QByteArray &out)
{
    // Pads by the buffer's own size, so the buffer has to begin on a four-byte boundary of its
    // block.
    while (out.size() % 4)
        out.append('\0');
}

// A block: type, total length, body (already padded), total length again.
void putBlock(QByteArray &out, quint32 type, const QByteArray &body)
{
    // The 12 bytes are the type and the two length fields: the 16-byte section body gives 28.
    const quint32 length = quint32(12 + body.size());
    putLe32(out, type);
    putLe32(out, length);
    out.append(body);
    putLe32(out, length);
}

} // namespace

QByteArray RdmLogPcapngWriter::toPcapng(const QVector<const RdmLogEntry *> &entries)
{
    QByteArray out;
    QByteArray section;
    putLe32(section, byteOrderMagic);
    putLe16(section, 1);
    putLe16(section, 0);
    putLe32(section, 0xFFFFFFFF); // section length not given
    putLe32(section, 0xFFFFFFFF);
    putBlock(out, sectionHeaderBlock, section);

    QByteArray interface;
    putLe16(interface, exportedPduLinkType);
    putLe16(interface, 0);
    putLe32(interface, 0); // no snapshot limit
    putBlock(out, interfaceBlock, interface);

    using Outcome = LinkObserver::Outcome;
    for (const RdmLogEntry *entry : entries) {
        const LinkObserver::Transaction &request = entry->request;
        const Outcome outcome = entry->result.outcome;
        // A message shorter than two bytes would have nothing left once addPacket() drops its
        // start code.
        if (request.message.size() < 2 || outcome == Outcome::NotConnected
            || outcome == Outcome::SendFailed)
            continue;
        addPacket(out, request.wallStartUs, request.message,
                  tr("Request as handed to the interface; its checksum is the interface's "
                     "(bytes summed as signed values), not E1.20's."));
        const QByteArray response = rebuiltResponse(*entry);
        if (!response.isEmpty()) {
            // The interface names no time resolution, so readers take pcapng's default of
            // microseconds; a duration of 25 ms puts the response 25000 after its request.
            addPacket(out, request.wallStartUs + entry->result.durationMs * 1000, response,
                      tr("Response rebuilt around the parameter data the interface handed "
                         "back (the program never sees the whole message); E1.20 checksum."));
        }
    }
    return out;
}

QByteArray RdmLogPcapngWriter::rebuiltResponse(const RdmLogEntry &entry)
{
    const QByteArray &request = entry.request.message;
    const QByteArray &data = entry.result.data;
    // The code below reads the request at fixed offsets, so the whole 24-byte header must be
    // there; the data limit keeps the length byte within 24 + 231 = 255.
    if (entry.request.kind != LinkObserver::Kind::Get
        || entry.result.outcome != LinkObserver::Outcome::Data
        || request.size() < rdmHeaderSize || data.size() > maxParameterData)
        return QByteArray();
    QByteArray out;
    out.append(request.left(2)); // start code and sub-start code
    // The message length leaves out the checksum: four data bytes give 28, and the finished array
    // has 30 bytes.
    out.append(char(rdmHeaderSize + data.size()));
    out.append(request.mid(9, 6)); // to the controller that asked
    out.append(request.mid(3, 6)); // from the responder asked
    out.append(request.at(15));    // the same transaction number
    out.append(char(responseTypeAck));
    out.append('\0'); // no queued messages
    out.append(request.mid(18, 2));
    out.append(char(RdmPacket::GetCmdResponse));
    out.append(request.mid(21, 2));
    out.append(char(data.size()));
    out.append(data);
    quint16 checksum = 0;
    for (const char byte : qAsConst(out))
        checksum = quint16(checksum + quint8(byte));
    putBe16(out, checksum);
    return out;
}

void RdmLogPcapngWriter::addPacket(QByteArray &out, qint64 timeUs, const QByteArray &message,
                                   const QString &comment)
{
    // Wireshark's rdm dissector starts at the sub-start code.
    QByteArray packet;
    putBe16(packet, pduDissectorName);
    putBe16(packet, 4);
    // The count of 4 takes in the terminating NUL, so the tag value ends on a four-byte boundary
    // without padding.
    packet.append("rdm", 4);
    putBe16(packet, pduEnd);
    putBe16(packet, 0);
    packet.append(message.mid(1));

    QByteArray body;
    putLe32(body, 0); // interface 0
    const quint64 time = quint64(timeUs);
    putLe32(body, quint32(time >> 32));
    putLe32(body, quint32(time & 0xFFFFFFFF));
    // Captured and original length are taken before padding, so readers can tell the packet from
    // its fill bytes.
    putLe32(body, quint32(packet.size()));
    putLe32(body, quint32(packet.size()));
    body.append(packet);
    pad(body);
    const QByteArray text = comment.toUtf8();
    putLe16(body, optionComment);
    putLe16(body, quint16(text.size()));
    body.append(text);
    pad(body);
    putLe16(body, optionEnd);
    putLe16(body, 0);
    putBlock(out, enhancedPacketBlock, body);
}
