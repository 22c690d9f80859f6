// The UID list of a discovery answer: whole 6-byte groups in order, never the zero UID nor a
// broadcast one.
#include "fuzzharness.h"

#include "rdm/rdmuid.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray answer = FuzzHarness::bytes(data, size);
    const QByteArrayList uids = RdmUid::fromDiscovery(answer);
    FUZZ_CHECK(size_t(uids.size()) <= size / 6);
    int from = 0;
    for (const QByteArray &uid : uids) {
        FUZZ_CHECK(uid.size() == 6);
        FUZZ_CHECK(!RdmUid::isNull(uid) && !RdmUid::isBroadcast(uid));
        // Each one a group of the answer, later than the one before.
        int at = from;
        while (at + 6 <= answer.size() && answer.mid(at, 6) != uid)
            at += 6;
        FUZZ_CHECK(at + 6 <= answer.size());
        FUZZ_CHECK(RdmUid::fromText(RdmUid::toText(uid)) == uid);
        from = at + 6;
    }
    return 0;
}
