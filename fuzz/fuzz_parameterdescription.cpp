// PARAMETER_DESCRIPTION records applied to a parameter, then a value read under that description.
#include "fuzzharness.h"

#include "model/rdmdeviceparameter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzHarness::start();
    const QByteArray record = FuzzHarness::bytes(data, size);
    RdmDeviceParameter parameter(0x8001, nullptr);
    parameter.applyDescription(record);
    FuzzHarness::readProperties(&parameter);
    parameter.setValue(record.mid(20));
    FuzzHarness::readProperties(&parameter);
    return 0;
}
