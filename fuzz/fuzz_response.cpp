// One GET transaction (a SENSOR_VALUE) against fuzz answers to its request and response polls
// (AnswerPort's form): a result is reported only with the data the last header announced.
#include "answerport.h"
#include "fuzzharness.h"
#include "linkchecker.h"

#include "link/virtuallinkclock.h"
#include "link/zt460.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzHarness::start();
    VirtualLinkClock clock;
    AnswerPort port(FuzzHarness::bytes(data, size));
    port.setIdentityAnswered(false);
    {
        Zt460 link(&port, &clock);
        LinkChecker checker(&link);
        FuzzHarness::connect(&link, &clock);
        int results = 0;
        QObject::connect(&link, &Zt460::rdmParameterInfo,
                         [&results, &port](const QByteArray &, int, RdmPacket::ParameterId pid,
                                           const QByteArray &data) {
                             FUZZ_CHECK(pid == RdmPacket::SensorValue);
                             FUZZ_CHECK(data.size() == port.lastAnnouncedLength());
                             ++results;
                         });
        const qint64 started = clock.elapsedMs();
        link.getSensorValue(QByteArray::fromHex("7ff000000101"), 0, 0);
        FUZZ_CHECK(results <= 1);
        // Time-out 3000 ms after a 50 ms delay, one last pause, and one slow cycle at most.
        FUZZ_CHECK(clock.elapsedMs() - started <= 50 + 3000 + 300 + 2 * 7000);
    }
    FuzzHarness::settle();
    return 0;
}
