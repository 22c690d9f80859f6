#ifndef MODELSNAPSHOT_H
#define MODELSNAPSHOT_H

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

class KvConverter;

// Everything the controller's model shows, as JSON: the interface's identity and every root
// device with its units (with their DEVICE_INFO records), personalities, parameters and
// sensors, property by property. Two runs that read the same rig give equal snapshots.
QJsonObject modelSnapshot(const KvConverter *converter);

// The path of the first place where two snapshots differ, with both values; empty when they
// are equal.
QString firstDifference(const QJsonValue &expected, const QJsonValue &actual,
                        const QString &path = QString());

#endif // MODELSNAPSHOT_H
