#ifndef DECODEDSESSION_H
#define DECODEDSESSION_H

#include <QJsonObject>
#include <QMetaObject>
#include <QString>
#include <QVector>

class Zt460;

// What the program made of a session with an interface, as the link reported it: the
// interface's identity and each responder's DEVICE_INFO. A recording's description holds it as
// JSON, so that a replay can be compared with what was decoded when it was made.
class DecodedSession
{
public:
    struct Responder
    {
        QString uid; // hex
        int model = 0;
        int footprint = 0;
        int startAddress = 0;
        int personalities = 0;
        int subDevices = 0;
    };

    DecodedSession() = default;
    // Listens to `link` until destroyed.
    explicit DecodedSession(Zt460 *link);
    ~DecodedSession();
    DecodedSession(const DecodedSession &) = delete;
    DecodedSession &operator=(const DecodedSession &) = delete;

    QJsonObject toJson() const;
    static QJsonObject normalised(const QJsonObject &description);

private:
    QString m_serial;
    QString m_name;
    QString m_firmware;
    QVector<Responder> m_responders;
    QVector<QMetaObject::Connection> m_connections;
};

#endif // DECODEDSESSION_H
