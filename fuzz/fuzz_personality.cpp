// DMX_PERSONALITY_DESCRIPTION records, for a device that has as many personalities as its
// DEVICE_INFO said (the first byte).
#include "fuzzharness.h"

#include "model/rdmdevice.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzHarness::start();
    const QByteArray input = FuzzHarness::bytes(data, size);
    {
        QByteArray info(19, '\0');
        info[13] = input.isEmpty() ? '\0' : input.at(0);
        RdmDevice device;
        device.updateDeviceInfo(RdmDeviceInfo(info));
        device.updateParameter(RdmPacket::DmxPersonalityDescription, input.mid(1));
        FuzzHarness::readProperties(&device);
    }
    FuzzHarness::settle();
    return 0;
}
