// Rig files: any text is either a rig or a message naming the problem, never half a rig.
#include "fuzzharness.h"

#include "rdm/rdmuid.h"
#include "rig/rigloader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzHarness::start();
    SimulatedRig rig;
    rig.responders.append(SimulatedResponder());
    const int before = rig.responders.size();
    QString error;
    const bool loaded = RigLoader::parse(FuzzHarness::bytes(data, size), QStringLiteral("fuzz"),
                                         &rig, &error);
    FUZZ_CHECK(loaded == error.isEmpty());
    if (!loaded)
        FUZZ_CHECK(rig.responders.size() == before);
    for (int i = 0; loaded && i < rig.responders.size(); ++i) {
        const QByteArray uid = rig.responders.at(i).uid();
        FUZZ_CHECK(uid.size() == 6 && !RdmUid::isNull(uid) && !RdmUid::isBroadcast(uid));
    }
    return 0;
}
