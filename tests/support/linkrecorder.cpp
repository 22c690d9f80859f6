/*
 * Turns the signals of a Zt460 link into one list of short texts. The constructor connects one
 * lambda per signal, with the recorder as context, so a connection ends when either object goes.
 * The lambdas all append to the same list, and take() hands that list over and leaves it empty.
 * Connections have the default type: when the emitting thread is not the recorder's, the entry is
 * added only once the recorder's thread runs its event loop.
 */
#include "support/linkrecorder.h"

#include "link/zt460.h"
#include "rdm/rdmuid.h"

namespace {

QString onOff(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString unit(const QByteArray &uid, int subdevice)
{
    return RdmUid::toText(uid) + QLatin1Char('/') + QString::number(subdevice);
}

} // namespace

LinkRecorder::LinkRecorder(Zt460 *link)
{
    connect(link, &Zt460::controllerBusy, this,
            [this](bool busy) { entries << "busy " + onOff(busy); });
    connect(link, &Zt460::connectedChanged, this,
            [this](bool connected) { entries << "connected " + onOff(connected); });
    connect(link, &Zt460::firmwareChanged, this,
            [this](const QString &text) { entries << "firmware " + text; });
    connect(link, &Zt460::snChanged, this,
            [this](const QString &text) { entries << "sn " + text; });
    connect(link, &Zt460::devicenameChanged, this,
            [this](const QString &text) { entries << "name " + text; });
    connect(link, &Zt460::showInfo, this, [this](const QString &text, int ms) {
        entries << QStringLiteral("info %1 %2").arg(text).arg(ms);
    });
    connect(link, &Zt460::rdmDevicesFound, this, [this](const QByteArrayList &uids) {
        QStringList texts;
        for (const QByteArray &uid : uids)
            texts << RdmUid::toText(uid);
        // The join puts blanks only between the parts, so an empty UID list gives "found" with
        // nothing after it.
        entries << (QStringList(QStringLiteral("found")) + texts).join(QLatin1Char(' '));
    });
    connect(link, &Zt460::rdmDeviceInfo, this,
            [this](const QByteArray &uid, int subdevice, const RdmDeviceInfo &) {
                entries << "deviceinfo " + unit(uid, subdevice);
            });
    connect(link, &Zt460::rdmParameterInfo, this,
            [this](const QByteArray &uid, int subdevice, RdmPacket::ParameterId pid,
                   const QByteArray &data) {
                // The PID is padded to four digits, so 0x60 reads "0060". Empty data leaves a
                // blank at the end of the entry, which an expected text must have too.
                entries << QStringLiteral("param %1 %2 %3")
                               .arg(unit(uid, subdevice))
                               .arg(int(pid), 4, 16, QLatin1Char('0'))
                               .arg(QString::fromLatin1(data.toHex()));
            });
    connect(link, &Zt460::rootdeviceHasFullInfo, this,
            [this](const QByteArray &uid) { entries << "full " + RdmUid::toText(uid); });
    connect(link, &Zt460::deviceParametersReady, this, [this](const QByteArray &uid, int sub) {
        entries << "parameters " + unit(uid, sub);
    });
    connect(link, &Zt460::deviceSensorsReady, this, [this](const QByteArray &uid, int sub) {
        entries << "sensors " + unit(uid, sub);
    });
}

QStringList LinkRecorder::take()
{
    QStringList taken;
    // The swap leaves entries empty, so the next take() returns only what came after this one.
    taken.swap(entries);
    return taken;
}
