#include "app/metatypes.h"

#include "rdm/rdmdeviceinfo.h"
#include "rdm/rdmpacket.h"

#include <QByteArrayList>
#include <QList>
#include <QMetaType>

void registerMetaTypes()
{
    qRegisterMetaType<QList<quint8>>("QList<quint8>");
    qRegisterMetaType<RdmPacket>("RdmPacket");
    qRegisterMetaType<RdmDeviceInfo>("RdmDeviceInfo");
    qRegisterMetaType<RdmPacket::ParameterId>("RdmPacket::ParameterId");
    qRegisterMetaType<RdmPacket::ProductCategory>("RdmPacket::ProductCategory");
    qRegisterMetaType<RdmPacket::SensorUnit>("RdmPacket::SensorUnit");
    qRegisterMetaType<QByteArrayList>("QByteArrayList");
}
