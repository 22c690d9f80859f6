#ifndef STATUSTEXTS_H
#define STATUSTEXTS_H

#include <QCoreApplication>
#include <QString>

// Texts of E1.20 status messages: the status type and the message that an ID and its two data
// values stand for. Looked up at the time of showing, in the language the program runs in.
class StatusTexts
{
    Q_DECLARE_TR_FUNCTIONS(StatusTexts)

public:
    // E1.20 status types, as requested and as reported.
    enum StatusType : quint8 {
        None = 0x00,
        GetLastMessage = 0x01,
        Advisory = 0x02,
        Warning = 0x03,
        Error = 0x04,
        AdvisoryCleared = 0x12,
        WarningCleared = 0x13,
        ErrorCleared = 0x14,
    };

    static QString typeName(quint8 type);
    // The message `messageId` with its data values filled in; a message ID that E1.20 does not
    // define is shown by number with both values.
    static QString messageText(quint16 messageId, qint16 value1, qint16 value2);
};

#endif // STATUSTEXTS_H
