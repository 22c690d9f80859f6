/*
 * Builds the bytes of a DEVICE_INFO answer from the record's fields and has RdmDeviceInfo parse
 * them, so tests go through the real decoder. The append order is the wire layout.
 */
#include "deviceinforecord.h"

#include <QByteArray>

namespace {

// High byte first: 0x1234 becomes 0x12, 0x34.
void appendWord(QByteArray &data, quint16 word)
{
    data.append(char(word >> 8));
    data.append(char(word & 0xFF));
}

} // namespace

RdmDeviceInfo DeviceInfoRecord::decoded() const
{
    QByteArray data;
    data.append(char(1));
    data.append(char(0));
    appendWord(data, 0x1234); // model
    appendWord(data, productCategory);
    data.append(QByteArray::fromHex("00000102")); // software version
    appendWord(data, footprint);
    data.append(char(currentPersonality));
    data.append(char(personalityCount));
    appendWord(data, startAddress);
    appendWord(data, subDeviceCount);
    data.append(char(sensorCount));
    return RdmDeviceInfo(data);
}
