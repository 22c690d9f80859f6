#ifndef STATUSTEXTS_H
#define STATUSTEXTS_H

#include <QCoreApplication>
#include <QString>

class DeviceStatusMessage;

// Texts of E1.20 status messages: the status type and the message that an ID and its two data
// values stand for. Looked up at the time of showing, in the language the program runs in.
class StatusTexts
{
    Q_DECLARE_TR_FUNCTIONS(StatusTexts)

public:
    // The name of a status type (RdmStandard::StatusType).
    static QString typeName(quint8 type);
    static QString typeName(const DeviceStatusMessage &message);
    // The message `messageId` with its data values filled in; a message ID that E1.20 does not
    // define is shown by number with both values.
    static QString messageText(quint16 messageId, qint16 value1, qint16 value2);
    static QString messageText(const DeviceStatusMessage &message);
};

#endif // STATUSTEXTS_H
