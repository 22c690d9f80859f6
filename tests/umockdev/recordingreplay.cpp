// GLib's headers use "signals" as a name, which Qt defines as a keyword: they come first.
#include "emulatedusbbus.h"

#include "recordingreplay.h"

#include "check/interfacecheck.h"
#include "ioctlreplay.h"
#include "link/libusbport.h"
#include "link/systemlinkclock.h"
#include "link/zt460.h"
#include "support/checkdriver.h"
#include "support/decodedsession.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>

namespace {
const quint16 zt460Vendor = 0x16C0;
const quint16 zt460Product = 0x0786;

bool readFile(const QString &path, QByteArray *contents, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = path + QStringLiteral(": ") + file.errorString();
        return false;
    }
    *contents = file.readAll();
    return true;
}
} // namespace

bool RecordingReplay::readDescription(const QString &folder, QJsonObject *description,
                                      QString *error)
{
    QByteArray text;
    if (!readFile(QDir(folder).filePath(QStringLiteral("description.json")), &text, error))
        return false;
    QJsonParseError parsed;
    const QJsonDocument document = QJsonDocument::fromJson(text, &parsed);
    // One test covers malformed text, for which fromJson() returns a null document, and valid JSON
    // whose top level is not an object.
    if (!document.isObject()) {
        *error = QStringLiteral("description.json: ") + parsed.errorString();
        return false;
    }
    *description = DecodedSession::normalised(document.object());
    return true;
}

// The log is read and parsed before anything is plugged in, so a recording that cannot be read
// leaves the bus untouched and both results unwritten.
bool RecordingReplay::decode(EmulatedUsbBus &bus, const QString &folder, QJsonObject *decoded,
                             int *unmatched, QString *error)
{
    QByteArray log;
    if (!readFile(QDir(folder).filePath(QStringLiteral("session.ioctl")), &log, error))
        return false;
    QVector<IoctlLog::Transfer> transfers;
    if (!IoctlLog::parse(log, &transfers, error))
        return false;
    // The responder holds this object by reference, so it has to outlive the time the device is
    // plugged in.
    IoctlReplay replay(transfers);
    const QString path = bus.plug(zt460Vendor, zt460Product,
                                  [&replay](const EmulatedUsbBus::ControlRequest &request) {
                                      return replay.reply(request);
                                  });
    {
        // The inner block destroys the link and its port before unplug() removes the device they
        // were using.
        SystemLinkClock clock;
        LibusbPort port;
        Zt460 link(&port, &clock);
        const DecodedSession session(&link);
        InterfaceCheck check(&link);
        check.setInterfaceDescription(QStringLiteral("replay of ") + folder);
        // The outcome of the check is not consulted: whatever was decoded is returned, whether the
        // check passed or not.
        CheckDriver::run(check, nullptr);
        *decoded = session.toJson();
    }
    // The device goes first, so the count read next is taken after its node has been detached.
    bus.unplug(path);
    *unmatched = replay.unmatched();
    return true;
}
