// STATUS_MESSAGES data as the root of a responder reports it, read back as the form shows it.
#include "fuzzharness.h"

#include "model/devicestatusmessage.h"
#include "model/rdmdevice.h"
#include "utils/statustexts.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzHarness::start();
    {
        RdmDevice device;
        device.updateDeviceInfo(RdmDeviceInfo(QByteArray(19, '\0')));
        device.updateParameter(RdmPacket::StatusMessages, FuzzHarness::bytes(data, size));
        FuzzHarness::readProperties(&device);
        // The texts the views show are made by utils, not read as properties.
        for (const QVariant &entry : device.statusmessages()) {
            if (const auto *message = entry.value<DeviceStatusMessage *>()) {
                StatusTexts::typeName(*message);
                StatusTexts::messageText(*message);
            }
        }
    }
    FuzzHarness::settle();
    return 0;
}
