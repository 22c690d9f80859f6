// SENSOR_DEFINITION records.
#include "fuzzharness.h"

#include "model/devicesensor.h"

// Applies the whole input as one definition to a sensor without a parent, then reads its
// properties back.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzHarness::start();
    DeviceSensor sensor(nullptr);
    sensor.applyDefinition(FuzzHarness::bytes(data, size));
    FuzzHarness::readProperties(&sensor);
    return 0;
}
