// Writes and describes USB recordings (see RecordingReplay):
//   recordingtool simulate FOLDER RIG   a session with the simulated interface carrying RIG,
//                                       written as umockdev-record writes one from hardware,
//                                       with what the program decoded live
//   recordingtool describe FOLDER       (under umockdev-run) replays FOLDER's session.ioctl and
//                                       writes what the program decodes from it
// The session is the interface check, with the line driven for the simulated one.
#include "emulatedusbbus.h"

#include "app/metatypes.h"
#include "check/interfacecheck.h"
#include "link/virtuallinkclock.h"
#include "link/zt460.h"
#include "recordingreplay.h"
#include "rig/rigloader.h"
#include "sim/simulatedinterface.h"
#include "support/checkdriver.h"
#include "support/decodedsession.h"
#include "support/ioctllog.h"
#include "support/ioctlrecordingport.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonDocument>
#include <QSaveFile>

#include <cstdio>

namespace {

// QSaveFile writes to a temporary file and puts it in place on commit(), so a failed write leaves
// an existing file as it was.
bool write(const QString &path, const QByteArray &contents)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size() && file.commit())
        return true;
    std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(file.errorString()));
    return false;
}

QByteArray json(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

int simulate(const QString &folder, const QString &rigPath)
{
    VirtualLinkClock clock;
    SimulatedInterface sim(&clock);
    QString error;
    if (!RigLoader::loadInto(rigPath, &sim, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    // Sits between the link and the simulated interface, so the transfers it collects are the ones
    // the link made while the session was being decoded.
    IoctlRecordingPort port(&sim);
    Zt460 link(&port, &clock);
    const DecodedSession session(&link);
    InterfaceCheck check(&link);
    check.setDriveLine(true);
    const CheckDriver result = CheckDriver::run(check, &clock);
    // A failed check ends here, before the folder is created, so no recording is made from it.
    if (!result.passed) {
        std::fputs(qPrintable(result.report), stderr);
        return 1;
    }
    QDir().mkpath(folder);
    const QDir dir(folder);
    // The chain stops at the first failure, so description.json is written only after the other
    // two files. Address 2 matches the 002 in the log's node name, and is also the first address
    // EmulatedUsbBus gives out.
    const bool written =
        write(dir.filePath("device.umockdev"),
              EmulatedUsbBus::deviceDescription(2, SimulatedInterface::vendorId,
                                                SimulatedInterface::productId))
        && write(dir.filePath("session.ioctl"),
                 IoctlLog::format(QStringLiteral("/dev/bus/usb/001/002"), port.transfers()))
        && write(dir.filePath("description.json"), json(session.toJson()));
    return written ? 0 : 1;
}

int describe(const QString &folder)
{
    // Tested before the bus is created, since the testbed needs the preload library. The exit code
    // is 2, as for wrong usage; a replay or write that fails gives 1.
    if (!EmulatedUsbBus::isEmulating()) {
        std::fputs("describe runs under umockdev-run\n", stderr);
        return 2;
    }
    EmulatedUsbBus bus;
    QJsonObject decoded;
    int unmatched = 0;
    QString error;
    if (!RecordingReplay::decode(bus, folder, &decoded, &unmatched, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    // Unanswered requests are reported but are not an error: the description is still written, and
    // the exit code depends only on that write.
    std::printf("%d request(s) the recording could not answer\n", unmatched);
    // Replaces any description.json already in the folder, including the one simulate() wrote from
    // the live session.
    return write(QDir(folder).filePath("description.json"), json(decoded)) ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    registerMetaTypes();
    // The program name counts as an argument, so "simulate FOLDER RIG" makes 4 and "describe
    // FOLDER" makes 3. Any other count or command falls through to the usage text.
    const QStringList args = app.arguments();
    if (args.size() == 4 && args.at(1) == QLatin1String("simulate"))
        return simulate(args.at(2), args.at(3));
    if (args.size() == 3 && args.at(1) == QLatin1String("describe"))
        return describe(args.at(2));
    std::fputs("usage: recordingtool simulate FOLDER RIG | describe FOLDER\n", stderr);
    return 2;
}
