/*
 * Checks that the model's pointer and enum types can be found by name in Qt's meta-type system,
 * and that the lists and properties given to the views carry the same names. Registration runs
 * once, ahead of the other tests, because Qt Test calls initTestCase() first. One test looks the
 * names up as plain strings, the other follows QVariants from a root device down to a sensor's
 * property.
 */
#include "app/metatypes.h"
#include "model/devicepersonality.h"
#include "model/devicesensor.h"
#include "model/rdmdevice.h"
#include "model/rdmdeviceparameter.h"
#include "model/rdmrootdevice.h"
#include "support/deviceinforecord.h"

#include <QtTest>

// The names under which the model's types cross queued connections and reach the views.
class TestModelMetaTypes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { registerMetaTypes(); }
    void namesResolve_data();
    void namesResolve();
    void listsHoldRegisteredPointers();
};

void TestModelMetaTypes::namesResolve_data()
{
    QTest::addColumn<QByteArray>("name");
    for (const char *name : {"RdmRootDevice*", "RdmDevice*", "RdmDeviceParameter*", "DeviceSensor*",
                             "DevicePersonality*", "DeviceSlot*", "DeviceStatusMessage*",
                             "DeviceSensor::SensorType",
                             "RdmDeviceParameter::ParameterUnit",
                             "RdmDeviceParameter::ParameterUnitPrefix"})
        QTest::newRow(name) << QByteArray(name);
}

void TestModelMetaTypes::namesResolve()
{
    // Looked up by name before anything else has used the type.
    QFETCH(QByteArray, name);
    // An unregistered name gives UnknownType. Going back through typeName() also catches a name
    // that is only an alias of another type.
    const int type = QMetaType::type(name.constData());
    QVERIFY(type != QMetaType::UnknownType);
    QCOMPARE(QByteArray(QMetaType::typeName(type)), name);
}

void TestModelMetaTypes::listsHoldRegisteredPointers()
{
    RdmRootDevice root;
    DeviceInfoRecord record;
    record.sensorCount = 1;
    root.updateDeviceInfo(0, record.decoded());
    const QVariant device = root.subdevices().value(0);
    QCOMPARE(QByteArray(device.typeName()), QByteArray("RdmDevice*"));
    // QCOMPARE leaves the test on a mismatch, so the pointer is taken only from a variant already
    // known to hold an RdmDevice*.
    const QVariant sensor = device.value<RdmDevice *>()->sensors().value(0);
    QCOMPARE(QByteArray(sensor.typeName()), QByteArray("DeviceSensor*"));
    const QVariant prefix = sensor.value<DeviceSensor *>()->property("unitprefix");
    QCOMPARE(QByteArray(prefix.typeName()), QByteArray("RdmDeviceParameter::ParameterUnitPrefix"));
}

QTEST_GUILESS_MAIN(TestModelMetaTypes)
#include "tst_modelmetatypes.moc"
