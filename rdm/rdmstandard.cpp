#include "rdm/rdmstandard.h"

#include "rdm/rdmpacket.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace {

// Standard PIDs whose GET names what it asks for in its parameter data (a sensor, a
// personality, a slot, a status type or ID, a PID, a self-test).
const int getTakesData[] = {
    RdmPacket::QueuedMessage, RdmPacket::StatusMessages, RdmPacket::StatusIddescription,
    RdmPacket::ParameterDescription, RdmPacket::DmxPersonalityDescription,
    RdmPacket::SlotDescription, RdmPacket::SensorDefinition, RdmPacket::SensorValue,
    RdmPacket::SelftestDescription,
};

// What the parameter read leaves alone besides those: discovery and status traffic, what the
// other reads fetch themselves, and commands that are not values.
const int skippedByParameterRead[] = {
    RdmPacket::DiscUniqueBranch, RdmPacket::DiscMute, RdmPacket::DiscUnmute,
    RdmPacket::ProxiedDevices, RdmPacket::ProxiedDevicesCount, RdmPacket::CommsStatus,
    RdmPacket::ClearStatusid, RdmPacket::SubdeviceStatusreportThreshold,
    RdmPacket::SupportedParameters, RdmPacket::DeviceInfo, RdmPacket::DeviceLabel,
    RdmPacket::SoftwareVersionLabel, RdmPacket::DmxPersonality, RdmPacket::DmxStartAddress,
    RdmPacket::SlotInfo, RdmPacket::DefaultSlotValue, RdmPacket::RecordSensors,
    RdmPacket::IdentifyDevice, RdmPacket::CapturePreset, RdmPacket::PresetPlayback,
};

template <std::size_t N>
bool listed(const int (&pids)[N], int pid)
{
    return std::find(std::begin(pids), std::end(pids), pid) != std::end(pids);
}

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

bool RdmStandard::getTakesParameterData(int pid)
{
    return listed(getTakesData, pid);
}

bool RdmStandard::isSkippedByParameterRead(int pid)
{
    // The read sends plain GETs: a PID whose GET needs data is left to the read that has it.
    return getTakesParameterData(pid) || listed(skippedByParameterRead, pid);
}
