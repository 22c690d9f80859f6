#ifndef DEVICESTATUSMESSAGE_H
#define DEVICESTATUSMESSAGE_H

#include <QByteArray>
#include <QObject>
#include <QString>

// One status message a responder reported (E1.20 STATUS_MESSAGES): the sub-device it concerns,
// its status type, its message ID and two data values. The texts for them are utils' work
// (StatusTexts), looked up when shown.
class DeviceStatusMessage : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int subdevice READ subdevice CONSTANT)
    Q_PROPERTY(int statustype READ statustype CONSTANT)
    Q_PROPERTY(int messageid READ messageid CONSTANT)
    Q_PROPERTY(int datavalue1 READ datavalue1 CONSTANT)
    Q_PROPERTY(int datavalue2 READ datavalue2 CONSTANT)
    Q_PROPERTY(bool alert READ alert CONSTANT)

public:
    // One message record is this long.
    static const int recordSize = 9;

    // The message of the 9-byte record at `offset` of `data`.
    DeviceStatusMessage(const QByteArray &data, int offset, QObject *parent);

    int subdevice() const { return m_subdevice; }
    int statustype() const { return m_statustype; }
    int messageid() const { return m_messageid; }
    int datavalue1() const { return m_datavalue1; }
    int datavalue2() const { return m_datavalue2; }
    // A warning or an error that has not been cleared.
    bool alert() const;

private:
    int m_subdevice;
    int m_statustype;
    int m_messageid;
    int m_datavalue1;
    int m_datavalue2;
};

#endif // DEVICESTATUSMESSAGE_H
