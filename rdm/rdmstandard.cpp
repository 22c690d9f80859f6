#include "rdm/rdmstandard.h"

#include "rdm/rdmpacket.h"

#include <algorithm>
#include <iterator>

namespace {

const int skippedByParameterRead[] = {
    RdmPacket::DiscUniqueBranch, RdmPacket::DiscMute, RdmPacket::DiscUnmute,
    RdmPacket::ProxiedDevices, RdmPacket::ProxiedDevicesCount, RdmPacket::CommsStatus,
    RdmPacket::QueuedMessage, RdmPacket::StatusMessages, RdmPacket::StatusIddescription,
    RdmPacket::ClearStatusid, RdmPacket::SubdeviceStatusreportThreshold,
    RdmPacket::SupportedParameters, RdmPacket::ParameterDescription, RdmPacket::DeviceInfo,
    RdmPacket::DeviceLabel, RdmPacket::SoftwareVersionLabel, RdmPacket::DmxPersonality,
    RdmPacket::DmxPersonalityDescription, RdmPacket::DmxStartAddress, RdmPacket::SlotInfo,
    RdmPacket::SlotDescription, RdmPacket::DefaultSlotValue, RdmPacket::SensorDefinition,
    RdmPacket::SensorValue, RdmPacket::RecordSensors, RdmPacket::IdentifyDevice,
    RdmPacket::SelftestDescription, RdmPacket::CapturePreset, RdmPacket::PresetPlayback,
};

// Byte 4 of a PARAMETER_DESCRIPTION record.
const int describedCommandClassAt = 4;

} // namespace

bool RdmStandard::isSetOnly(int pid)
{
    return pid == RdmPacket::ClearStatusid || pid == RdmPacket::RecordSensors
        || pid == RdmPacket::ResetDevice || pid == RdmPacket::CapturePreset;
}

bool RdmStandard::describesSetOnly(const QByteArray &description)
{
    return description.size() > describedCommandClassAt
        && quint8(description.at(describedCommandClassAt)) == DescribedSet;
}

bool RdmStandard::isSkippedByParameterRead(int pid)
{
    return std::find(std::begin(skippedByParameterRead), std::end(skippedByParameterRead), pid)
        != std::end(skippedByParameterRead);
}
