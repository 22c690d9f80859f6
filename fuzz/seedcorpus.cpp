// Writes the fuzz targets' seed corpora from a session with the simulator's built-in rig: the
// link reads the whole rig (discovery with data, then one device's sensors) through a recorder,
// and every answer the rig gave becomes a seed of the target that decodes it.
//
//   zt460-seedcorpus OUTDIR [RIG.json ...]
//
// OUTDIR/<target>/ gets one file per seed; the rig files named are seeds of the rig loader.
#include "answerrecorder.h"

#include "app/metatypes.h"
#include "link/virtuallinkclock.h"
#include "link/zt460.h"
#include "rdm/rdmpacket.h"
#include "rig/rigloader.h"
#include "sim/simulatedinterface.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QtEndian>

#include <cstdio>

namespace {

// Set once in main() before the first write(), which builds each path from it.
QString outDir;

// The file is named after the SHA-1 of its content, so equal seeds of one target share one file
// and a second run adds no duplicates. A seed whose file cannot be opened is skipped.
void write(const QString &target, const QByteArray &seed)
{
    QDir().mkpath(outDir + QLatin1Char('/') + target);
    const QString name =
        QString::fromLatin1(QCryptographicHash::hash(seed, QCryptographicHash::Sha1).toHex());
    QFile file(outDir + QLatin1Char('/') + target + QLatin1Char('/') + name);
    if (file.open(QIODevice::WriteOnly))
        file.write(seed);
}

// Packs one answer as sub-device (1 byte), PID (2 bytes, big-endian), length (1 byte) and data.
// Values too large for their byte are capped: sub-device 300 is stored as 255, and 300 data bytes
// become length 255 with the first 255 bytes.
QByteArray report(quint16 subdevice, quint16 pid, const QByteArray &data)
{
    QByteArray record(4, '\0');
    record[0] = char(qMin<int>(subdevice, 255));
    qToBigEndian<quint16>(pid, record.data() + 1);
    record[3] = char(qMin(data.size(), 255));
    return record + data.left(255);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: zt460-seedcorpus OUTDIR [RIG.json ...]\n");
        return 2;
    }
    outDir = args.at(1);
    registerMetaTypes();

    VirtualLinkClock clock;
    SimulatedInterface sim(&clock);
    QString error;
    if (!RigLoader::loadInto(QStringLiteral(":/sim/builtin.json"), &sim, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    sim.plug();
    AnswerRecorder recorder(&sim);
    {
        // The simulator and the link share one clock, so answers become ready in the time the link
        // waits for them. The inner block ends the link before the recording is read.
        Zt460 link(&recorder, &clock);
        QMetaObject::invokeMethod(&link, "connectToDevice", Qt::DirectConnection, Q_ARG(bool, true));
        // The same steps as FuzzHarness::connect(); a longer open delay in the link would need a
        // larger value in both places.
        clock.advanceMs(2000);
        QCoreApplication::processEvents();
        link.searchRDMDevices(2);
        link.getDeviceSensorsData(QByteArray::fromHex("7ff000000101"), 0);
    }
    write(QStringLiteral("link"), recorder.session());

    QHash<QByteArray, QByteArray> reportsByUid;
    QHash<quint16, QByteArray> descriptions; // manufacturer PID -> its description record
    // A value record can only be decoded with its definition, so the latest definition is kept for
    // the sensor values that follow it.
    QByteArray lastDefinition;
    QByteArray slotSeed; // the footprint, SLOT_INFO and the descriptions after it
    // Writes the slot seed gathered so far and starts afresh. It runs when the next SLOT_INFO
    // arrives and once after the loop, since the last seed has no successor to trigger it.
    const auto flushSlots = [&slotSeed] {
        if (!slotSeed.isEmpty())
            write(QStringLiteral("slots"), slotSeed);
        slotSeed.clear();
    };
    for (const AnswerRecorder::Transaction &t : recorder.transactions()) {
        // Other kinds of request go to the discovery target and never reach the switch on the PID.
        if (t.request != Zt460::RDM_NONDISCOVERY_REQUEST) {
            if (!t.response.isEmpty())
                write(QStringLiteral("discovery"), t.response);
            continue;
        }
        // Placed before the test for an empty response, so that a read that ended without data
        // still leaves its raw answers as a seed.
        if (t.pid == RdmPacket::SensorValue)
            write(QStringLiteral("response"), t.answers);
        if (t.response.isEmpty())
            continue;
        const QByteArray &pd = t.response;
        reportsByUid[t.uid] += report(t.subdevice, t.pid, pd);
        switch (t.pid) {
        case RdmPacket::DeviceInfo:
            write(QStringLiteral("deviceinfo"), pd);
            break;
        case RdmPacket::SupportedParameters:
            write(QStringLiteral("supportedparameters"), pd);
            break;
        case RdmPacket::ParameterDescription:
            write(QStringLiteral("parameterdescription"), pd);
            // The PID used as key takes the first two bytes; a later description of the same PID
            // replaces the earlier one.
            if (pd.size() >= 2)
                descriptions.insert(qFromBigEndian<quint16>(pd.constData()), pd);
            break;
        case RdmPacket::SensorDefinition:
            write(QStringLiteral("sensordefinition"), pd);
            lastDefinition = pd;
            break;
        case RdmPacket::SensorValue:
            // Length byte, definition, value: the form the sensorvalue target splits again. With
            // no definition seen yet the length is 0 and the value follows directly.
            write(QStringLiteral("sensorvalue"),
                  QByteArray(1, char(qMin(lastDefinition.size(), 255))) + lastDefinition + pd);
            break;
        case RdmPacket::DmxPersonalityDescription:
            // The first byte becomes the device's personality count; 255 is the most it can hold,
            // so no description is numbered beyond it.
            write(QStringLiteral("personality"), QByteArray(1, char(0xFF)) + pd);
            break;
        case RdmPacket::SlotInfo: {
            flushSlots();
            // A SLOT_INFO entry takes 5 bytes: 60 bytes of data give footprint 12, so the seed
            // starts 00 0C, then 3C for the length.
            const int footprint = pd.size() / 5;
            slotSeed.append(char(footprint >> 8)).append(char(footprint));
            slotSeed.append(char(qMin(pd.size(), 255))).append(pd.left(255));
            break;
        }
        case RdmPacket::SlotDescription:
            // Without a SLOT_INFO before it a description has no footprint to belong to, and is
            // left out.
            if (!slotSeed.isEmpty())
                slotSeed.append(char(qMin(pd.size(), 255))).append(pd.left(255));
            break;
        case RdmPacket::StatusMessages:
            write(QStringLiteral("statusmessages"), pd);
            break;
        default:
            // A value as its description types it, and under every other data type too.
            if (descriptions.contains(t.pid) && descriptions.value(t.pid).size() >= 4) {
                const QByteArray &d = descriptions.value(t.pid);
                // The description holds the size in byte 2 and the type in byte 3; the seed wants
                // the type first, as in the loop below. The size test above guarantees both bytes.
                write(QStringLiteral("parametervalue"), d.mid(3, 1) + d.mid(2, 1) + pd);
            }
            // Where type and size match the description, the content equals the seed above and
            // lands in the same file.
            for (char type = 1; type <= 8; ++type)
                write(QStringLiteral("parametervalue"),
                      QByteArray(1, type) + QByteArray(1, char(pd.size())) + pd);
            break;
        }
    }
    flushSlots();
    // One seed per UID, holding its reports in the order they were recorded.
    for (const QByteArray &reports : qAsConst(reportsByUid))
        write(QStringLiteral("model"), reports);

    QFile builtin(QStringLiteral(":/sim/builtin.json"));
    if (builtin.open(QIODevice::ReadOnly))
        write(QStringLiteral("rigloader"), builtin.readAll());
    // Arguments 0 and 1 are the program and OUTDIR. A rig file that cannot be read is skipped, and
    // the exit code stays 0.
    for (int i = 2; i < args.size(); ++i) {
        QFile rig(args.at(i));
        if (rig.open(QIODevice::ReadOnly))
            write(QStringLiteral("rigloader"), rig.readAll());
    }
    return 0;
}
