/*
 * Turns the objects behind a KvConverter into JSON and finds the first place where two such trees
 * differ. The two snapshotOf() overloads call each other: one walks the properties of an object,
 * the other converts a value and goes back to the first for QObject pointers, also those inside
 * lists. The walk keeps no record of visited objects, so properties must not lead back to an
 * object that holds them. firstDifference() descends both trees in step and stops at the first
 * mismatch.
 */
#include "support/modelsnapshot.h"

#include "controller/kvconverter.h"
#include "model/rdmdevice.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QMetaProperty>

namespace {

QJsonValue snapshotOf(const QVariant &value);

QJsonObject snapshotOf(const QObject *object)
{
    QJsonObject out;
    const QMetaObject *meta = object->metaObject();
    // Property indexes count from the base class up, so starting at QObject's count skips
    // objectName but keeps what classes between QObject and the object's own declare.
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        const QVariant value = property.read(object);
        // Enums go in as their numbers here, because the overload for values has no case for them.
        out.insert(QLatin1String(property.name()),
                   property.isEnumType() ? QJsonValue(value.toInt()) : snapshotOf(value));
    }
    // What a unit's DEVICE_INFO said beyond its properties.
    if (const auto *device = qobject_cast<const RdmDevice *>(object)) {
        const RdmDeviceInfo info = device->deviceInfo();
        // The position in this array is what a difference reports: "deviceInfo[9]" is the DMX
        // start address. The double holds any 32-bit version id exactly. New fields belong at the
        // end, or the known positions shift.
        out.insert(QLatin1String("deviceInfo"),
                   QJsonArray{info.isValid(), info.protocolMajor(), info.protocolMinor(),
                              info.deviceModelId(), info.productCategory(),
                              double(info.softwareVersionId()), info.dmxFootprint(),
                              info.currentPersonality(), info.personalityCount(),
                              info.dmxStartAddress(), info.subDeviceCount(), info.sensorCount()});
    }
    return out;
}

QJsonValue snapshotOf(const QVariant &value)
{
    if (value.userType() == QMetaType::QVariantList) {
        QJsonArray list;
        for (const QVariant &entry : value.toList())
            list.append(snapshotOf(entry));
        return list;
    }
    // Pointer types get their ids at registration and cannot be case labels, so the type flag is
    // tested before the switch.
    if (QMetaType::typeFlags(value.userType()) & QMetaType::PointerToQObject) {
        const QObject *object = value.value<QObject *>();
        // A null pointer becomes JSON null, which differs in type from an object and so shows up
        // in a comparison.
        return object ? QJsonValue(snapshotOf(object)) : QJsonValue();
    }
    switch (value.userType()) {
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::QString:
        return value.toString();
    default:
        // Numbers of all widths end here. A type without a conversion to double would give 0
        // whatever it holds, so a property of such a type needs a case of its own.
        return value.toDouble();
    }
}

QString shown(const QJsonValue &value)
{
    if (value.isObject())
        return QStringLiteral("{...}");
    if (value.isArray())
        return QStringLiteral("[%1 entries]").arg(value.toArray().size());
    // QJsonDocument takes only an array or object at its top, hence the wrapping: the number 5 is
    // shown as [5].
    return QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact));
}

} // namespace

QJsonObject modelSnapshot(const KvConverter *converter)
{
    QJsonObject out{{QStringLiteral("sn"), converter->sn()},
                    {QStringLiteral("devicename"), converter->devicename()},
                    {QStringLiteral("firmware"), converter->firmware()}};
    out.insert(QStringLiteral("rdmdevices"), snapshotOf(QVariant(converter->rdmdevices())));
    return out;
}

QString firstDifference(const QJsonValue &expected, const QJsonValue &actual,
                        const QString &path)
{
    // Once the types are known to match, the branches below can test expected alone and convert
    // both sides.
    if (expected.type() != actual.type())
        return QStringLiteral("%1: %2 against %3").arg(path, shown(expected), shown(actual));
    if (expected.isObject()) {
        const QJsonObject a = expected.toObject();
        const QJsonObject b = actual.toObject();
        // Keys of both sides are walked, so one that only actual has is found too. For such a key
        // value() gives Undefined on the other side, and the type check of the nested call reports
        // it.
        QStringList keys = a.keys() + b.keys();
        keys.removeDuplicates();
        for (const QString &key : keys) {
            const QString difference = firstDifference(a.value(key), b.value(key),
                                                       path + QLatin1Char('.') + key);
            if (!difference.isEmpty())
                return difference;
        }
        return QString();
    }
    if (expected.isArray()) {
        const QJsonArray a = expected.toArray();
        const QJsonArray b = actual.toArray();
        // Sizes are compared first, which keeps b.at(i) in range and reports an extra element as
        // "[3 entries] against [4 entries]".
        if (a.size() != b.size())
            return QStringLiteral("%1: %2 against %3").arg(path, shown(expected), shown(actual));
        for (int i = 0; i < a.size(); ++i) {
            const QString difference =
                firstDifference(a.at(i), b.at(i), QStringLiteral("%1[%2]").arg(path).arg(i));
            if (!difference.isEmpty())
                return difference;
        }
        return QString();
    }
    return expected == actual ? QString()
                              : QStringLiteral("%1: %2 against %3")
                                    .arg(path, shown(expected), shown(actual));
}
