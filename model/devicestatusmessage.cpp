/*
 * Decodes one status record into fields that stay fixed for the object's life, and tells from the
 * status type whether it is an alert.
 */
#include "model/devicestatusmessage.h"

#include "model/parameterdata.h"
#include "rdm/rdmstandard.h"

// The data values regain their sign through qint16: FF FE reads as 65534 and becomes -2.
DeviceStatusMessage::DeviceStatusMessage(const QByteArray &data, int offset, QObject *parent)
    : QObject(parent)
    , m_subdevice(int(ParameterData::number(data, offset, 2)))
    , m_statustype(int(ParameterData::number(data, offset + 2, 1)))
    , m_messageid(int(ParameterData::number(data, offset + 3, 2)))
    , m_datavalue1(qint16(ParameterData::number(data, offset + 5, 2)))
    , m_datavalue2(qint16(ParameterData::number(data, offset + 7, 2)))
{
}

bool DeviceStatusMessage::alert() const
{
    return m_statustype == RdmStandard::Warning || m_statustype == RdmStandard::Error;
}
