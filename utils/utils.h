#ifndef UTILS_H
#define UTILS_H

#include "model/devicesensor.h"
#include "model/devicestatusmessage.h"
#include "model/rdmdeviceparameter.h"
#include "rdm/rdmpacket.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantList>

// Helpers the user interface reaches as `utils`: words for RDM codes, sensor value scaling, the
// interface language (stored for the next start, applied only at start-up), the user manual and
// the buffer through which parameter values are copied from one device to others.
class Utils : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int currentlanguage READ currentlanguage WRITE setCurrentlanguage
                   NOTIFY currentlanguageChanged)
    // Where the save dialog opens: the user's home folder.
    Q_PROPERTY(QUrl homeFolder READ homeFolder CONSTANT)

public:
    explicit Utils(QObject *parent = nullptr);

    int currentlanguage() const { return m_currentlanguage; }
    QUrl homeFolder() const;

    Q_INVOKABLE QString productCategoryText(RdmPacket::ProductCategory code) const;
    Q_INVOKABLE QString sensorTypeText(DeviceSensor::SensorType type) const;
    Q_INVOKABLE QString sensorUnitText(RdmPacket::SensorUnit unit) const;
    Q_INVOKABLE double sensorRealValue(short value,
                                       RdmDeviceParameter::ParameterUnitPrefix prefix) const;
    Q_INVOKABLE int unitPrecision(RdmDeviceParameter::ParameterUnitPrefix prefix) const;
    Q_INVOKABLE QString lampStateDefine(int state) const;
    Q_INVOKABLE QString lampOnmodeDefine(int mode) const;
    Q_INVOKABLE QString powerStateDefine(int state) const;
    // The name of a DMX slot, asked for with what it is made of (the slot's description, label
    // ID and type, and the name of the slot it refines) so that a binding follows each of them.
    Q_INVOKABLE QString slotName(const QString &description, int labelid, int slottype,
                                 const QString &primaryName) const;
    Q_INVOKABLE QString statusTypeText(DeviceStatusMessage *message) const;
    Q_INVOKABLE QString statusText(DeviceStatusMessage *message) const;

    Q_INVOKABLE void setLanguage(int lang);
    // Opens the user manual of the running language with the desktop's PDF viewer. Returns an
    // empty text when the manual was handed over, otherwise what went wrong, for the banner.
    Q_INVOKABLE QString openManual();
    // The manual of a language for a program in programDir, or an empty text when there is
    // none. Looked for beside the program (the build tree, an unpacked copy), then where an
    // installation keeps it: share/zt460/manual under the program's prefix, then the same
    // folder in the system's data directories.
    static QString findManual(const QString &programDir, int language);

    Q_INVOKABLE void setParamToCopy(ushort pid, const QVariantList &values);
    Q_INVOKABLE void deleteParamToCopy(ushort pid);
    Q_INVOKABLE void clearParamToCopy();
    Q_INVOKABLE QVariantList getParamToCopy(ushort pid) const;
    Q_INVOKABLE bool emptyParamToCopy() const;

public slots:
    void setCurrentlanguage(int language);

signals:
    void currentlanguageChanged();

private:
    QMap<int, QString> m_productCategories;
    QMap<int, QString> m_sensorTypes;
    QMap<int, QString> m_sensorUnits;
    QMap<ushort, QVariantList> m_paramsToCopy;
    int m_currentlanguage = 0;
};

#endif // UTILS_H
