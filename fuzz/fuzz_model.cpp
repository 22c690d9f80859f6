// The model's update paths as a whole: a root device fed what the link reports, in any order.
// The input is a list of reports: sub-device (1 byte), PID (2 bytes, big-endian), data length
// (1 byte) and data. DEVICE_INFO data goes in as a decoded record, PID FFFF starts a re-read
// (the units are forgotten), anything else is parameter data.
#include "fuzzharness.h"

#include "model/rdmdevice.h"
#include "model/rdmrootdevice.h"

#include <QtEndian>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzHarness::start();
    {
        RdmRootDevice root;
        root.setUid(QStringLiteral("7ff000000101"));
        size_t at = 0;
        while (at + 4 <= size) {
            const int subdevice = data[at];
            const quint16 pid = qFromBigEndian<quint16>(data + at + 1);
            const size_t length = std::min<size_t>(data[at + 3], size - at - 4);
            const QByteArray payload = FuzzHarness::bytes(data + at + 4, length);
            at += 4 + length;
            if (pid == RdmPacket::DeviceInfo)
                root.updateDeviceInfo(subdevice, RdmDeviceInfo(payload));
            else if (pid == 0xFFFF)
                root.updateFullInfo();
            else
                root.updateDeviceParameter(subdevice, RdmPacket::ParameterId(pid), payload);
            FuzzHarness::settle();
        }
        FUZZ_CHECK(root.subdevices().size() <= 513);
        FuzzHarness::readProperties(&root);
    }
    FuzzHarness::settle();
    return 0;
}
