// STATUS_MESSAGES data as the root of a responder reports it, read back as the form shows it.
#include "fuzzharness.h"

#include "model/rdmdevice.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzHarness::start();
    {
        RdmDevice device;
        device.updateDeviceInfo(RdmDeviceInfo(QByteArray(19, '\0')));
        device.updateParameter(RdmPacket::StatusMessages, FuzzHarness::bytes(data, size));
        FuzzHarness::readProperties(&device);
    }
    FuzzHarness::settle();
    return 0;
}
