/*
 * Requests DEVICE_INFO from the known responders one after the other and passes only when each of
 * them sends data that parses. The link sends the request, and the reply is read back from the
 * check's recorder, which observes the same link. This relies on the exchange being recorded by
 * the time the link call returns. The responder list has to be filled first, by the discovery or
 * by the caller; when it is empty the step ends as skipped.
 */
#include "check/deviceinfostep.h"

#include "check/interfacecheck.h"
#include "link/zt460.h"
#include "rdm/rdmdeviceinfo.h"
#include "rdm/rdmpacket.h"

void DeviceInfoStep::start(InterfaceCheck &check)
{
    CheckOutcome outcome;
    outcome.expected = tr("A valid DEVICE_INFO (19 bytes) from every responder.");
    if (check.skipWithoutResponders(outcome))
        return;
    const QByteArrayList uids = check.responders();
    QStringList missing;
    for (const QByteArray &uid : uids) {
        // The recorder holds the exchanges of the whole run, so the search starts at the count
        // before this request and passes over earlier reads.
        const int from = check.recorder().exchanges().size();
        check.link()->getRootrdmdeviceCoreInfo(uid);
        const CheckRecorder::Exchange *read =
            check.recorder().find(from, LinkObserver::Kind::Get, RdmPacket::DeviceInfo);
        // Empty data stands in when nothing was recorded, so the null pointer is not followed.
        const RdmDeviceInfo info(read ? read->finished.data : QByteArray());
        const QString name = QString::fromLatin1(uid.toHex());
        if (read)
            outcome.details << CheckRecorder::describe(*read);
        // One bad responder is noted and the loop goes on, so the result names each one that
        // failed.
        if (!read || read->finished.outcome != LinkObserver::Outcome::Data || !info.isValid()) {
            missing << name;
            continue;
        }
        // The hexadecimal fields are padded with zeros: a model ID of 0x12 appears as 0x0012.
        outcome.details << QStringLiteral("%1: RDM %2.%3, model 0x%4, category 0x%5, software "
                                          "0x%6, footprint %7, personality %8 of %9, start "
                                          "address %10, %11 sub-device(s), %12 sensor(s)")
                               .arg(name)
                               .arg(info.protocolMajor())
                               .arg(info.protocolMinor())
                               .arg(info.deviceModelId(), 4, 16, QLatin1Char('0'))
                               .arg(info.productCategory(), 4, 16, QLatin1Char('0'))
                               .arg(info.softwareVersionId(), 8, 16, QLatin1Char('0'))
                               .arg(info.dmxFootprint())
                               .arg(info.currentPersonality())
                               .arg(info.personalityCount())
                               .arg(info.dmxStartAddress())
                               .arg(info.subDeviceCount())
                               .arg(info.sensorCount());
    }
    outcome.state = missing.isEmpty() ? CheckOutcome::Passed : CheckOutcome::Failed;
    outcome.got = missing.isEmpty()
        ? tr("%1 responder(s) answered.").arg(uids.size())
        : tr("No valid DEVICE_INFO from %1.").arg(missing.join(QStringLiteral(", ")));
    check.finishStep(outcome);
}
