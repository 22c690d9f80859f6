/*
 * Gathers what a link's signals report during a session and turns it into JSON with a fixed order
 * of responders. The constructor's lambdas fill the members as signals arrive, and toJson() can be
 * called at any time for the state so far. Descriptions from elsewhere can go through normalised()
 * too, so that both sides of a comparison are sorted alike.
 */
#include "support/decodedsession.h"

#include "link/zt460.h"
#include "rdm/rdmuid.h"

#include <QJsonArray>

#include <algorithm>

DecodedSession::DecodedSession(Zt460 *link)
{
    // Cleared identities (a reconnection) are not what the interface said.
    m_connections << QObject::connect(link, &Zt460::snChanged, [this](const QString &serial) {
        if (!serial.isEmpty())
            m_serial = serial;
    });
    m_connections << QObject::connect(link, &Zt460::devicenameChanged, [this](const QString &name) {
        if (!name.isEmpty())
            m_name = name;
    });
    m_connections << QObject::connect(link, &Zt460::firmwareChanged,
                                      [this](const QString &firmware) {
                                          if (!firmware.isEmpty())
                                              m_firmware = firmware;
                                      });
    m_connections << QObject::connect(
        link, &Zt460::rdmDeviceInfo,
        [this](const QByteArray &uid, int subdevice, const RdmDeviceInfo &info) {
            const QString text = RdmUid::toText(uid);
            const bool known = std::any_of(m_responders.cbegin(), m_responders.cend(),
                                           [&text](const Responder &r) { return r.uid == text; });
            // Keeps root units only, and the first DEVICE_INFO for each UID: if a responder first
            // reports start address 1 and later 101, the session still says 1.
            if (subdevice != 0 || known)
                return;
            // Filled by position, so the values must stay in the order of Responder's fields.
            m_responders << Responder{text, info.deviceModelId(), info.dmxFootprint(),
                                      info.dmxStartAddress(), info.personalityCount(),
                                      info.subDeviceCount()};
        });
}

// The lambdas capture `this`, so they are cut off before the members go. A default-constructed
// session has no connections to undo.
DecodedSession::~DecodedSession()
{
    for (const QMetaObject::Connection &connection : qAsConst(m_connections))
        QObject::disconnect(connection);
}

QJsonObject DecodedSession::toJson() const
{
    QJsonArray responders;
    for (const Responder &r : m_responders) {
        responders << QJsonObject{{"uid", r.uid},
                                  {"model", r.model},
                                  {"footprint", r.footprint},
                                  {"startAddress", r.startAddress},
                                  {"personalities", r.personalities},
                                  {"subDevices", r.subDevices}};
    }
    return normalised(QJsonObject{{"serial", m_serial},
                                  {"name", m_name},
                                  {"firmware", m_firmware},
                                  {"responders", responders}});
}

// Responders in UID order: the order of reads is no part of what was decoded.
QJsonObject DecodedSession::normalised(const QJsonObject &description)
{
    // Works on a copy and replaces just the responders; a description without any gets an empty
    // array.
    QJsonObject result = description;
    QVariantList responders = description.value("responders").toArray().toVariantList();
    std::sort(responders.begin(), responders.end(), [](const QVariant &a, const QVariant &b) {
        return a.toMap().value("uid").toString() < b.toMap().value("uid").toString();
    });
    result.insert("responders", QJsonArray::fromVariantList(responders));
    return result;
}
