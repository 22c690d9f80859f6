/*
 * Builds the readable text of an RDM status message from its type, its message ID and two signed
 * data values. The overloads taking a DeviceStatusMessage unpack its fields and forward to those
 * taking plain numbers, where a switch picks the translatable pattern. Depending on the ID, the
 * first value is either a number to print or a slot label ID that is named through SlotNames.
 * Nothing is cached, and a code without a pattern still yields a text that shows its number.
 */
#include "utils/statustexts.h"

#include "model/devicestatusmessage.h"
#include "rdm/rdmstandard.h"
#include "utils/slotnames.h"

namespace {

// "%L" in E1.20's texts: the first data value is a slot label ID.
QString slotLabel(qint16 value)
{
    // Data values are signed, label IDs are not: the cast keeps the bit pattern, so that -1 is
    // looked up as 0xffff and not as a negative number.
    const QString name = SlotNames::labelName(quint16(value));
    return name.isEmpty() ? QStringLiteral("0x%1").arg(quint16(value), 4, 16, QLatin1Char('0'))
                          : name;
}

} // namespace

QString StatusTexts::typeName(quint8 type)
{
    switch (type) {
    case RdmStandard::None: return tr("None");
    case RdmStandard::GetLastMessage: return tr("Last message");
    case RdmStandard::Advisory: return tr("Advisory");
    case RdmStandard::Warning: return tr("Warning");
    case RdmStandard::Error: return tr("Error");
    case RdmStandard::AdvisoryCleared: return tr("Advisory cleared");
    case RdmStandard::WarningCleared: return tr("Warning cleared");
    case RdmStandard::ErrorCleared: return tr("Error cleared");
    // Padded to two hex digits, so an unlisted type 10 reads "Type 0x0a".
    default: return tr("Type 0x%1").arg(type, 2, 16, QLatin1Char('0'));
    }
}

QString StatusTexts::typeName(const DeviceStatusMessage &message)
{
    return typeName(quint8(message.statustype()));
}

QString StatusTexts::messageText(const DeviceStatusMessage &message)
{
    return messageText(quint16(message.messageid()), qint16(message.datavalue1()),
                       qint16(message.datavalue2()));
}

QString StatusTexts::messageText(quint16 messageId, qint16 value1, qint16 value2)
{
    switch (messageId) {
    case 0x0001: return tr("%1 failed calibration").arg(slotLabel(value1));
    case 0x0002: return tr("%1 sensor not found").arg(slotLabel(value1));
    case 0x0003: return tr("%1 sensor always on").arg(slotLabel(value1));
    case 0x0004: return tr("%1 feedback error").arg(slotLabel(value1));
    case 0x0005: return tr("%1 index circuit error").arg(slotLabel(value1));
    case 0x0011: return tr("Lamp doused");
    case 0x0012: return tr("Lamp failed to strike");
    case 0x0013: return tr("Lamp access open");
    case 0x0014: return tr("Lamp on without command");
    // Each arg() fills the lowest-numbered marker left, so value1 must come first; both stay
    // signed, which lets a temperature below zero print as such.
    case 0x0021: return tr("Sensor %1 over temperature at %2 °C").arg(value1).arg(value2);
    case 0x0022: return tr("Sensor %1 under temperature at %2 °C").arg(value1).arg(value2);
    case 0x0023: return tr("Sensor %1 out of range").arg(value1);
    case 0x0031: return tr("Phase %1 over voltage at %2 V").arg(value1).arg(value2);
    case 0x0032: return tr("Phase %1 under voltage at %2 V").arg(value1).arg(value2);
    case 0x0033: return tr("Phase %1 over current at %2 A").arg(value1).arg(value2);
    case 0x0034: return tr("Phase %1 under current at %2 A").arg(value1).arg(value2);
    case 0x0035: return tr("Phase %1 is at %2 degrees").arg(value1).arg(value2);
    case 0x0036: return tr("Phase %1 error").arg(value1);
    case 0x0037: return tr("%1 A").arg(value1);
    case 0x0038: return tr("%1 V").arg(value1);
    case 0x0041: return tr("No dimmer");
    case 0x0042: return tr("Tripped breaker");
    case 0x0043: return tr("%1 W").arg(value1);
    case 0x0044: return tr("Dimmer failure");
    case 0x0045: return tr("Dimmer panic mode");
    case 0x0046: return tr("Lamp or cable failure");
    case 0x0050: return tr("%1 ready").arg(slotLabel(value1));
    case 0x0051: return tr("%1 not ready").arg(slotLabel(value1));
    case 0x0052: return tr("%1 low fluid").arg(slotLabel(value1));
    default:
        // The ID is in hex, the values in signed decimal: ID 0x8001 with 5 and -1 gives "Message
        // 0x8001 (5, -1)".
        return tr("Message 0x%1 (%2, %3)")
            .arg(messageId, 4, 16, QLatin1Char('0'))
            .arg(value1)
            .arg(value2);
    }
}
