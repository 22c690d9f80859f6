#ifndef RIGWRITER_H
#define RIGWRITER_H

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QVariantList>

class DevicePersonality;
class DeviceSensor;
class RdmDevice;
class RdmDeviceParameter;
class RdmRootDevice;

// Captures what the program has read of a rig as a rig file (the format RigLoader reads), so
// that `--simulate=FILE` brings the same responders back without the interface. Only what was
// read goes in: a responder found but never opened keeps its UID, label and model; the rest
// the loader fills with its defaults. Where a responder reported something a rig cannot hold
// (a value outside its range, a text too long), the file holds the nearest thing that loads.
class RigWriter
{
    Q_DECLARE_TR_FUNCTIONS(RigWriter)

public:
    struct Interface
    {
        QString serial;
        QString name;
        QString firmware;
    };

    // The rig of the root devices (RdmRootDevice pointers, as the controller lists them) on
    // an interface with this identity.
    static QJsonObject rig(const QVariantList &rootDevices, const Interface &interface);
    // Writes the rig to `path` in one piece: on failure an existing file stays as it was and
    // `error` says why.
    static bool save(const QString &path, const QJsonObject &rig, QString *error);

private:
    static QJsonObject interfaceEntry(const Interface &interface);
    static QJsonObject responder(const RdmRootDevice *root);
    static QJsonObject unit(const RdmDevice *device);
    static void addDmxKeys(const RdmDevice *device, QJsonObject *unit);
    static QJsonArray slotList(const RdmDevice *device, int footprint);
    static QJsonArray statusMessages(const RdmDevice *device);
    static QJsonObject sensor(const DeviceSensor *sensor);
    static void addParameter(const RdmDeviceParameter *parameter, QJsonArray *parameters);
    static QJsonObject standardParameter(const RdmDeviceParameter *parameter);
    static QJsonObject manufacturerParameter(const RdmDeviceParameter *parameter);
};

#endif // RIGWRITER_H
