#ifndef RIGLOADER_H
#define RIGLOADER_H

#include "sim/simulatedrig.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QMetaEnum>
#include <QString>

#include <initializer_list>

class SimulatedInterface;

// Reads a rig file (JSON, format in docs/rig-format.md) into a SimulatedRig. Every value is checked
// against what an E1.20 responder can report; the first problem ends the load with a message
// that names the file, the place in it and the problem, and the rig is left untouched, so that
// nobody works on half a rig.
class RigLoader
{
    Q_DECLARE_TR_FUNCTIONS(RigLoader)

public:
    // A name a rig file may use for a number.
    struct Name
    {
        const char *name;
        int value;
    };

    static bool load(const QString &path, SimulatedRig *rig, QString *error);
    // Replaces the simulator's rig by the one in `path` (":/sim/builtin.json" is the built-in
    // rig). On failure the simulator keeps its rig and `error` names the file and the problem.
    static bool loadInto(const QString &path, SimulatedInterface *simulator, QString *error);
    // `name` stands for the file in messages.
    static bool parse(const QByteArray &json, const QString &name, SimulatedRig *rig,
                      QString *error);

private:
    bool readRig(const QJsonObject &object, SimulatedRig *rig);
    bool readInterface(const QJsonObject &object, const QString &where, SimulatedRig *rig);
    bool readResponder(const QJsonObject &object, const QString &where,
                       SimulatedResponder *responder);
    bool readUnit(const QJsonObject &object, const QString &where, const SimulatedUnit *root,
                  SimulatedUnit *unit);
    bool readPersonality(const QJsonValue &value, const QString &where,
                         SimulatedPersonality *personality);
    bool readSensor(const QJsonValue &value, const QString &where, SimulatedSensor *sensor);
    bool readSlots(const QJsonObject &object, const QString &where, int footprint,
                   QVector<SimulatedSlot> *dmxSlots);
    bool readSlot(const QJsonValue &value, const QString &where, int footprint,
                  SimulatedSlot *slot);
    bool readStatusMessage(const QJsonValue &value, const QString &where, int subDeviceCount,
                           SimulatedStatusMessage *message);
    bool readParameter(const QJsonValue &value, const QString &where,
                       SimulatedParameter *parameter);
    bool readParameterValue(const QJsonValue &value, const QString &where,
                            SimulatedParameter *parameter);

    bool object(const QJsonValue &value, const QString &where, QJsonObject *out);
    bool array(const QJsonObject &object, const char *key, const QString &where, int maxSize,
               QJsonArray *out);
    bool keys(const QJsonObject &object, const QString &where,
              std::initializer_list<const char *> allowed);
    bool integer(const QJsonValue &value, const QString &where, qint64 minimum, qint64 maximum,
                 qint64 *out);
    bool integer(const QJsonObject &object, const char *key, const QString &where,
                 qint64 minimum, qint64 maximum, qint64 *out);
    bool named(const QJsonObject &object, const char *key, const QString &where,
               const QMetaEnum &names, qint64 maximum, qint64 *out);
    template <int N>
    bool named(const QJsonObject &object, const char *key, const QString &where,
               const Name (&names)[N], qint64 maximum, qint64 *out);
    bool text(const QJsonValue &value, const QString &where, int maxBytes, QByteArray *out);
    bool text(const QJsonObject &object, const char *key, const QString &where, int maxBytes,
              QByteArray *out);
    bool flag(const QJsonObject &object, const char *key, const QString &where, bool *out);
    bool fail(const QString &where, const QString &problem);

    QString m_error;
};

#endif // RIGLOADER_H
