// The link over an interface that answers with fuzz data (AnswerPort's form): it connects,
// reads the identity, runs a discovery with data and reads one device's sensors.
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
    {
        Zt460 link(&port, &clock);
        LinkChecker checker(&link);
        QString name;
        QObject::connect(&link, &Zt460::devicenameChanged, [&name](const QString &n) { name = n; });
        FuzzHarness::connect(&link, &clock);
        FUZZ_CHECK(name.size() <= 16);
        link.searchRDMDevices(2);
        checker.checkIdle();
        link.getDeviceSensorsData(QByteArray::fromHex("7ff000000101"), 0);
        checker.checkIdle();
    }
    FuzzHarness::settle();
    return 0;
}
