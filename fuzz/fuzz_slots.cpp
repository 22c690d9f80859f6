// SLOT_INFO and the SLOT_DESCRIPTION records after it, for a device whose DEVICE_INFO gave the
// footprint in the first two bytes. Then a length byte and that much SLOT_INFO data; the rest
// is a run of descriptions, each a length byte and its data.
#include "fuzzharness.h"

#include "model/deviceslot.h"
#include "model/rdmdevice.h"
#include "utils/slotnames.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzHarness::start();
    const QByteArray input = FuzzHarness::bytes(data, size);
    {
        QByteArray info(19, '\0');
        info[10] = input.size() > 0 ? input.at(0) : '\0';
        info[11] = input.size() > 1 ? input.at(1) : '\0';
        RdmDevice device;
        device.updateDeviceInfo(RdmDeviceInfo(info));
        int at = 2;
        const int infoSize = at < input.size() ? quint8(input.at(at)) : 0;
        device.updateParameter(RdmPacket::SlotInfo, input.mid(at + 1, infoSize));
        at += 1 + infoSize;
        while (at < input.size()) {
            const int length = quint8(input.at(at));
            device.updateParameter(RdmPacket::SlotDescription, input.mid(at + 1, length));
            at += 1 + length;
        }
        FuzzHarness::readProperties(&device);
        // The names the views show are made by utils, not read as properties.
        for (const QVariant &entry : device.dmxslots()) {
            if (const auto *slot = entry.value<DeviceSlot *>())
                SlotNames::name(*slot);
        }
    }
    FuzzHarness::settle();
    return 0;
}
