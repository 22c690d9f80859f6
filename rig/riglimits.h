#ifndef RIGLIMITS_H
#define RIGLIMITS_H

// What a rig file may hold: what an E1.20 responder can report and the simulated interface can
// carry. RigLoader refuses more; RigWriter saves no more, so a saved rig always loads.
#include <QtGlobal>

namespace RigLimits {

constexpr int maxText = 32;
constexpr int maxNameText = 16;
constexpr int maxFirmwareText = 36;
constexpr int maxSerialDigits = 32;
// The discovery answer carries 6 bytes per UID behind a 16-bit length.
constexpr int maxResponders = 65535 / 6;
constexpr int maxSubDevices = 512;
// Roots and sub-devices together: as many units as one discovery can list responders. Each list
// alone allows far more (every responder with every sub-device), which no line carries and
// the program could not show in reasonable memory.
constexpr int maxUnits = maxResponders;
constexpr int maxPersonalities = 255;
constexpr int maxSensors = 255;
// SUPPORTED_PARAMETERS must fit in one response with the fixed PIDs a unit lists itself.
constexpr int maxParameters = 100;
constexpr int maxParameterData = 231;
// A STATUS_MESSAGES answer holds at most 25 messages of 9 bytes.
constexpr int maxStatusMessages = 25;
constexpr int maxFootprint = 512;
// The file itself: a hundred responders take some 12 kB, so this leaves room for any real
// line many times over while a wrong path (a disk image, a log) is refused before it fills
// the memory.
constexpr qint64 maxFileBytes = 64 * 1024 * 1024;

} // namespace RigLimits

#endif // RIGLIMITS_H
