/*
 * Registers the program's own types with Qt's meta-type system by name, so that queued calls can
 * copy their arguments and QML can handle the values.
 */
#include "app/metatypes.h"

#include "controller/autopatcher.h"
#include "controller/dmxchannel.h"
#include "controller/kvconverter.h"
#include "model/devicepersonality.h"
#include "model/devicesensor.h"
#include "model/deviceslot.h"
#include "model/devicestatusmessage.h"
#include "model/rdmdevice.h"
#include "model/rdmdeviceparameter.h"
#include "model/rdmrootdevice.h"
#include "rdm/rdmdeviceinfo.h"
#include "rdm/rdmpacket.h"

#include <QByteArrayList>
#include <QList>
#include <QMetaType>

// Repeating the call is harmless, since a type already registered keeps its id. A new type passed
// through a queued connection needs its line here, or Qt drops the call with a warning at run
// time.
void registerMetaTypes()
{
    // The string has to match the spelling in the signal or slot signature: quint8 is an alias,
    // and Qt looks types up by the written name.
    qRegisterMetaType<QList<quint8>>("QList<quint8>");
    qRegisterMetaType<RdmPacket>("RdmPacket");
    qRegisterMetaType<RdmDeviceInfo>("RdmDeviceInfo");
    // Nested types are registered with their class name in front, so signatures must qualify them
    // the same way.
    qRegisterMetaType<RdmPacket::ParameterId>("RdmPacket::ParameterId");
    qRegisterMetaType<RdmPacket::ProductCategory>("RdmPacket::ProductCategory");
    qRegisterMetaType<RdmPacket::SensorUnit>("RdmPacket::SensorUnit");
    qRegisterMetaType<QByteArrayList>("QByteArrayList");

    // The model's lists hold these pointers; the views read the enumerations from them.
    qRegisterMetaType<RdmRootDevice *>("RdmRootDevice*");
    qRegisterMetaType<DmxChannel *>("DmxChannel*");
    qRegisterMetaType<KvConverter *>("KvConverter*");
    qRegisterMetaType<AutoPatcher *>("AutoPatcher*");
    qRegisterMetaType<RdmDevice *>("RdmDevice*");
    qRegisterMetaType<RdmDeviceParameter *>("RdmDeviceParameter*");
    qRegisterMetaType<DeviceSensor *>("DeviceSensor*");
    qRegisterMetaType<DevicePersonality *>("DevicePersonality*");
    qRegisterMetaType<DeviceSlot *>("DeviceSlot*");
    qRegisterMetaType<DeviceStatusMessage *>("DeviceStatusMessage*");
    qRegisterMetaType<DeviceSensor::SensorType>("DeviceSensor::SensorType");
    qRegisterMetaType<RdmDeviceParameter::ParameterUnit>("RdmDeviceParameter::ParameterUnit");
    qRegisterMetaType<RdmDeviceParameter::ParameterUnitPrefix>(
        "RdmDeviceParameter::ParameterUnitPrefix");
}
