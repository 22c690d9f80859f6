// DEVICE_INFO parameter data: exactly 19 bytes make a record, anything else none at all.
#include "fuzzharness.h"

#include "rdm/rdmdeviceinfo.h"

// Checks that the size alone decides validity and that the listed getters return zero for an
// invalid record.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const RdmDeviceInfo info(FuzzHarness::bytes(data, size));
    FUZZ_CHECK(info.isValid() == (size == 19));
    if (!info.isValid()) {
        FUZZ_CHECK(info.dmxFootprint() == 0 && info.subDeviceCount() == 0
                   && info.sensorCount() == 0 && info.personalityCount() == 0
                   && info.dmxStartAddress() == 0 && info.softwareVersionId() == 0);
    } else {
        // The size check above guarantees these bytes exist. The count is big-endian: 01 02 must
        // give 258.
        FUZZ_CHECK(info.subDeviceCount() == (data[16] << 8 | data[17]));
        FUZZ_CHECK(info.sensorCount() == data[18]);
    }
    return 0;
}
