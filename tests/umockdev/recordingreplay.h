#ifndef RECORDINGREPLAY_H
#define RECORDINGREPLAY_H

#include <QJsonObject>
#include <QString>

class EmulatedUsbBus;

// A USB recording is a folder: session.ioctl (the interface's control transfers, as
// umockdev-record writes them), device.umockdev (its sysfs description, for reference) and
// description.json (what the program decoded from the session, DecodedSession's JSON).
class RecordingReplay
{
public:
    // Plugs a device into `bus` that answers from the folder's session.ioctl, runs the
    // interface check over it with the real libusb port, and returns what the program decoded
    // and how many requests the recording could not answer. False, with the reason, when the
    // recording cannot be read. The process must run under umockdev-run.
    static bool decode(EmulatedUsbBus &bus, const QString &folder, QJsonObject *decoded,
                       int *unmatched, QString *error);
    static bool readDescription(const QString &folder, QJsonObject *description, QString *error);
};

#endif // RECORDINGREPLAY_H
