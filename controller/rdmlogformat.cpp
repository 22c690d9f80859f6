/*
 * Puts a logged transaction into words, one static method per column, without keeping any state.
 * `row` joins the columns into one line, which the model uses both for copying and for its text
 * search, so a change of wording also changes what a search finds. `data` is the most involved: it
 * hands payloads to `decode`, which knows the layout of the parameters, and falls back to `hex`
 * when `decode` returns an empty string.
 */
#include "controller/rdmlogformat.h"

#include "link/zt460.h"
#include "model/parameterdata.h"
#include "model/parametername.h"
#include "rdm/rdmpacket.h"
#include "rdm/rdmuid.h"

#include <QDateTime>

namespace {

// The log keeps microseconds since the epoch, while Qt takes milliseconds; the remainder is
// dropped. The result is in local time.
QDateTime started(const RdmLogEntry &entry)
{
    return QDateTime::fromMSecsSinceEpoch(entry.request.wallStartUs / 1000);
}

QString quoted(const QByteArray &data, int offset = 0)
{
    return QLatin1Char('"') + ParameterData::text(data, offset) + QLatin1Char('"');
}

QString number(const QByteArray &data, int offset, int width)
{
    return QString::number(ParameterData::number(data, offset, width));
}

// Four hex digits padded with zeros: 130 becomes 0x0082.
QString pidText(quint32 pid)
{
    return QStringLiteral("0x%1").arg(pid, 4, 16, QLatin1Char('0'));
}

} // namespace

QString RdmLogFormat::time(const RdmLogEntry &entry)
{
    return started(entry).toString(QStringLiteral("HH:mm:ss.zzz"));
}

QString RdmLogFormat::dateTime(const RdmLogEntry &entry)
{
    return started(entry).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
}

QString RdmLogFormat::uid(const RdmLogEntry &entry)
{
    return entry.request.uid.isEmpty() ? QString() : RdmUid::toText(entry.request.uid);
}

QString RdmLogFormat::command(const RdmLogEntry &entry)
{
    switch (entry.request.kind) {
    case LinkObserver::Kind::Get:
        return QStringLiteral("GET");
    case LinkObserver::Kind::Set:
        return QStringLiteral("SET");
    case LinkObserver::Kind::Discovery:
        break;
    }
    // Both kinds of discovery share one `Kind`; only the interface request tells them apart.
    return entry.request.request == Zt460::RDM_ADD_DISCOVERY_REQUEST ? tr("Add discovery")
                                                                      : tr("Discovery");
}

QString RdmLogFormat::parameter(const RdmLogEntry &entry)
{
    if (entry.request.kind == LinkObserver::Kind::Discovery)
        return QString();
    const QString name = parameterName(entry.request.pid);
    const QString number = pidText(entry.request.pid);
    // The number first: it stays in sight when a narrow column cuts the name short.
    return name.isEmpty() ? number : QStringLiteral("%1 %2").arg(number, name);
}

QString RdmLogFormat::data(const RdmLogEntry &entry)
{
    const LinkObserver::Transaction &request = entry.request;
    if (request.kind == LinkObserver::Kind::Discovery) {
        if (entry.result.outcome != LinkObserver::Outcome::Data)
            return QString();
        return tr("devices found: %1").arg(RdmUid::fromDiscovery(entry.result.data).size());
    }
    QString sent;
    if (!request.parameterData.isEmpty()) {
        // Only a SET's payload goes through `decode`. A GET carries just a selector, such as the
        // sensor number, which does not have the layout of an answer, so it is shown in hex.
        sent = request.kind == LinkObserver::Kind::Set ? decode(request.pid, request.parameterData)
                                                       : QString();
        if (sent.isEmpty())
            sent = hex(request.parameterData);
    }
    // Without data in the answer, what was sent is all there is to show.
    if (entry.result.outcome != LinkObserver::Outcome::Data)
        return sent;
    QString answer = decode(request.pid, entry.result.data);
    if (answer.isEmpty())
        answer = hex(entry.result.data);
    return sent.isEmpty() ? answer : sent + QStringLiteral(" → ") + answer;
}

QString RdmLogFormat::outcome(const RdmLogEntry &entry)
{
    const LinkObserver::Finished &result = entry.result;
    switch (result.outcome) {
    case LinkObserver::Outcome::Data:
        return tr("answered (%1 B)").arg(result.data.size());
    case LinkObserver::Outcome::Acknowledged:
        return tr("acknowledged without data");
    case LinkObserver::Outcome::NoAnswer:
        // The interface reports a refusal as FAIL with the NACK reason as its data, and a
        // responder that said nothing as FAIL without data.
        if (result.lastStatus == RdmPacket::RdmFail && result.lastLength > 0)
            return tr("refused (NACK), polls: %1").arg(result.polls);
        return tr("no answer, polls: %1").arg(result.polls);
    case LinkObserver::Outcome::NotConnected:
        return tr("not sent: not connected");
    case LinkObserver::Outcome::SendFailed:
        return tr("not sent: the interface refused the request");
    case LinkObserver::Outcome::Handed:
        return tr("handed to the interface, outcome not read");
    }
    return QString();
}

QString RdmLogFormat::duration(const RdmLogEntry &entry)
{
    return tr("%1 ms").arg(entry.result.durationMs);
}

QString RdmLogFormat::row(const RdmLogEntry &entry, const QString &device)
{
    return QStringList({time(entry), device, QString::number(entry.request.subdevice),
                        command(entry), parameter(entry), data(entry), outcome(entry),
                        duration(entry)})
        .join(QLatin1Char('\t'));
}

// An empty result means "not decoded" and makes `data` show hex. Cases that read at fixed offsets
// therefore check the length first and give up on a payload that does not fit.
QString RdmLogFormat::decode(quint16 pid, const QByteArray &data)
{
    if (data.isEmpty())
        return QString();
    switch (pid) {
    case RdmPacket::DeviceModeldescription:
    case RdmPacket::ManufacturerLabel:
    case RdmPacket::DeviceLabel:
    case RdmPacket::SoftwareVersionLabel:
    case RdmPacket::BootsoftwareVersionLabel:
        return quoted(data);
    case RdmPacket::DeviceInfo:
        // The last field read is the one byte at offset 18, so 19 bytes are needed.
        if (data.size() < 19)
            return QString();
        // The first `arg` fills %1 in hex; the second fills the six remaining markers in order.
        return tr("model 0x%1, footprint %2, personality %3 of %4, start %5, sub-devices %6, "
                  "sensors %7")
            .arg(ParameterData::number(data, 2, 2), 4, 16, QLatin1Char('0'))
            .arg(number(data, 10, 2), number(data, 12, 1), number(data, 13, 1),
                 number(data, 14, 2), number(data, 16, 2), number(data, 18, 1));
    case RdmPacket::DmxStartAddress:
        return data.size() == 2 ? tr("start %1").arg(number(data, 0, 2)) : QString();
    case RdmPacket::IdentifyDevice:
        return data.size() == 1 ? (data.at(0) ? tr("on") : tr("off")) : QString();
    case RdmPacket::DmxPersonality:
        // Only the two-byte answer fits; a SET carries one byte and so appears in hex.
        return data.size() == 2 ? tr("personality %1 of %2").arg(number(data, 0, 1), number(data, 1, 1))
                                : QString();
    case RdmPacket::DmxPersonalityDescription:
        // Byte 0 is the personality, bytes 1 and 2 the footprint, the rest the text. One `arg`
        // call fills all markers at once, so a percent sign in the device's text is not taken for
        // a marker.
        return data.size() >= 3 ? tr("personality %1, footprint %2: %3")
                                      .arg(number(data, 0, 1), number(data, 1, 2), quoted(data, 3))
                                : QString();
    case RdmPacket::SlotDescription:
        return data.size() >= 2 ? tr("slot %1: %2").arg(number(data, 0, 2), quoted(data, 2))
                                : QString();
    case RdmPacket::SensorDefinition:
        // The text starts at byte 13; of the fields before it only the sensor number is shown.
        return data.size() >= 13 ? tr("sensor %1: %2").arg(number(data, 0, 1), quoted(data, 13))
                                 : QString();
    case RdmPacket::SensorValue:
        // The reading is signed: 0xFFF6 shows as -10 rather than 65526.
        return data.size() >= 3
            ? tr("sensor %1: %2").arg(number(data, 0, 1)).arg(qint16(ParameterData::number(data, 1, 2)))
            : QString();
    case RdmPacket::ParameterDescription:
        // The first two bytes name the PID described; its text starts at byte 20.
        return data.size() >= 20 ? tr("description of %1: %2").arg(pidText(ParameterData::number(data, 0, 2)),
                                                    quoted(data, 20))
                                 : QString();
    case RdmPacket::SupportedParameters: {
        QStringList pids;
        // Two bytes per PID; a single byte left at the end is ignored, so five bytes give two
        // PIDs.
        for (int at = 0; at + 2 <= data.size(); at += 2)
            pids << pidText(ParameterData::number(data, at, 2));
        return pids.join(QLatin1Char(' '));
    }
    case RdmPacket::DeviceHours:
    case RdmPacket::LampHours:
    case RdmPacket::LampStrikes:
    case RdmPacket::DevicePowerCycles:
        return data.size() == 4 ? number(data, 0, 4) : QString();
    default:
        return QString();
    }
}

// Lower-case digits with a space between bytes, as in "02 1f".
QString RdmLogFormat::hex(const QByteArray &data)
{
    return QString::fromLatin1(data.toHex(' '));
}
