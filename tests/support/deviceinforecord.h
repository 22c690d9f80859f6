#ifndef DEVICEINFORECORD_H
#define DEVICEINFORECORD_H

#include "rdm/rdmdeviceinfo.h"

// The fields of a DEVICE_INFO answer that the model uses; the rest are fixed.
struct DeviceInfoRecord
{
    quint16 footprint = 0;
    quint8 currentPersonality = 0;
    quint8 personalityCount = 0;
    quint16 startAddress = 0xFFFF;
    quint16 subDeviceCount = 0;
    quint8 sensorCount = 0;
    quint16 productCategory = 0x0101;

    // Decoded from the 19 bytes a responder would send (protocol 1.0).
    RdmDeviceInfo decoded() const;
};

#endif // DEVICEINFORECORD_H
