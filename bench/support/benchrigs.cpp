/*
 * Builds simulated rigs by copying units out of the built-in rig and changing their addresses,
 * UIDs or reports. The larger rigs build on each other: the overlapped one starts from the
 * generated one, which starts from the built-in one. Each function returns a rig of its own, so
 * changing one leaves the others alone.
 */
#include "support/benchrigs.h"

#include "rig/rigloader.h"

#include <QtEndian>

#include <cstdio>

SimulatedRig builtinRig()
{
    SimulatedRig rig;
    QString error;
    // A failed load is only printed; generatedRig() still needs at least two responders in what
    // comes back.
    if (!RigLoader::load(QStringLiteral(":/sim/builtin.json"), &rig, &error))
        std::fprintf(stderr, "built-in rig: %s\n", qPrintable(error));
    return rig;
}

SimulatedRig generatedRig(int responders, int subdevices)
{
    const SimulatedRig builtin = builtinRig();
    SimulatedRig rig = builtin;
    rig.responders.clear();
    const SimulatedResponder &rack = builtin.responders.at(1);
    for (int i = 0; i < responders; ++i) {
        QVector<SimulatedUnit> units;
        units << builtin.responders.at(i % builtin.responders.size()).unit(0);
        for (int sub = 0; sub < subdevices; ++sub) {
            // Unit 0 is the root, so copies start at unit 1 and wrap round: with 6 sub-devices in
            // the rack, sub 6 takes unit 1 again. The rack must have at least one.
            SimulatedUnit dimmer = rack.unit(1 + sub % rack.subDeviceCount());
            // Addresses run on from one responder to the next and stay within 1 to 512: with 100
            // sub-devices each, responder 5's sub 12 is number 512 and gets address 1.
            dimmer.startAddress = quint16((i * subdevices + sub) % 512 + 1);
            units << dimmer;
        }
        QByteArray uid = QByteArray::fromHex("7ff000000000");
        // Overwrites the last four of the six bytes, so responder 0 is 7ff000010000 and each UID
        // differs.
        qToBigEndian<quint32>(quint32(0x10000 + i), uid.data() + 2);
        rig.responders << SimulatedResponder(uid, units);
    }
    return rig;
}

SimulatedRig overlappedRig(int responders, int subdevices)
{
    SimulatedRig rig = generatedRig(responders, subdevices);
    const int universe = 512;
    int next = 0;
    for (SimulatedResponder &responder : rig.responders) {
        SimulatedUnit &root = responder.unit(0);
        const int footprint = root.dmxFootprint();
        if (footprint == 0)
            continue;
        // A root never runs past the universe's end: footprints of 200 start at 1 and 201, and the
        // third, which would end at 600, starts at 1 again.
        if (next + footprint > universe)
            next = 0;
        root.startAddress = quint16(next + 1);
        next += footprint;
    }
    return rig;
}

SimulatedRig withoutSlotsAndStatus(SimulatedRig rig)
{
    for (SimulatedResponder &responder : rig.responders) {
        // Runs up to and including the count, because index 0 is the root and the sub-devices
        // follow from 1.
        for (int sub = 0; sub <= responder.subDeviceCount(); ++sub) {
            SimulatedUnit &unit = responder.unit(sub);
            unit.dmxSlots.clear();
            for (SimulatedPersonality &personality : unit.personalities)
                personality.dmxSlots.clear();
            unit.reportsStatus = false;
            unit.statusMessages.clear();
        }
    }
    return rig;
}
