// SENSOR_VALUE records, read by a sensor that has its definition: the first byte gives the
// definition's length, the definition follows, the rest is the value record.
#include "fuzzharness.h"

#include "model/devicesensor.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzHarness::start();
    const QByteArray input = FuzzHarness::bytes(data, size);
    const int definitionSize = input.isEmpty() ? 0 : quint8(input.at(0));
    DeviceSensor sensor(nullptr);
    sensor.applyDefinition(input.mid(1, definitionSize));
    sensor.applyValue(input.mid(1 + definitionSize));
    FuzzHarness::readProperties(&sensor);
    return 0;
}
