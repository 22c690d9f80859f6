// SUPPORTED_PARAMETERS: one parameter object per listed PID that has no place of its own.
#include "fuzzharness.h"

#include "model/rdmdevice.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzHarness::start();
    {
        RdmDevice device;
        device.updateParameter(RdmPacket::SupportedParameters, FuzzHarness::bytes(data, size));
        FUZZ_CHECK(size_t(device.parameters().size()) <= size / 2);
        FuzzHarness::readProperties(&device);
        // A second list replaces the first once the device is read again.
        device.clearParameters();
        device.updateParameter(RdmPacket::SupportedParameters, FuzzHarness::bytes(data, size / 2));
        FuzzHarness::readProperties(&device);
    }
    FuzzHarness::settle();
    return 0;
}
