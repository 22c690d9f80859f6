// A discovery with data leaves requests out that the responders must refuse, and asks no unit
// the same thing twice. What the user sees afterwards must not change: the built-in rig is read
// both ways and every object of the model, every unit, parameter, value, sensor and channel, is
// compared.
#include "app/metatypes.h"
#include "controller/dmxchannel.h"
#include "controller/kvconverter.h"
#include "link/zt460.h"
#include "rig/rigloader.h"
#include "support/rigfixture.h"

#include <QMetaProperty>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Every readable property of `object` and, through lists of objects, of everything below it,
// one line each. An object met again is named by the path where it was first seen.
class ModelDump
{
public:
    QStringList lines;

    void addValue(const QString &path, const QVariant &value)
    {
        if (value.userType() == QMetaType::QVariantList) {
            const QVariantList list = value.toList();
            lines << path + QStringLiteral(" [%1]").arg(list.size());
            for (int i = 0; i < list.size(); ++i)
                addValue(path + QStringLiteral("[%1]").arg(i), list.at(i));
            return;
        }
        if (QMetaType::typeFlags(value.userType()).testFlag(QMetaType::PointerToQObject)) {
            addObject(path, value.value<QObject *>());
            return;
        }
        const bool byte = value.userType() == QMetaType::UChar;
        lines << path + " = " + (byte ? QString::number(value.toUInt()) : value.toString()) + " ("
                + value.typeName() + ')';
    }

private:
    void addObject(const QString &path, const QObject *object)
    {
        if (!object) {
            lines << path + " = null";
            return;
        }
        if (m_paths.contains(object)) {
            lines << path + " -> " + m_paths.value(object);
            return;
        }
        m_paths.insert(object, path);
        const QMetaObject *mo = object->metaObject();
        lines << path + " : " + QString::fromLatin1(mo->className());
        for (int i = QObject::staticMetaObject.propertyCount(); i < mo->propertyCount(); ++i) {
            const QMetaProperty property = mo->property(i);
            addValue(path + '.' + QString::fromLatin1(property.name()), property.read(object));
        }
    }

    QHash<const QObject *, QString> m_paths;
};

} // namespace

class TestDiscoveryTrim : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void sameModelWithFewerRequests();

private:
    // Runs a discovery with data, the old way or the program's; the dump of the model after
    // it, the RDM requests sent and how many of them repeated one sent before.
    QStringList discover(bool asBefore, int *requests, int *repeats);

    RigFixture *m_rig = nullptr;
    std::unique_ptr<KvConverter> m_converter;
};

void TestDiscoveryTrim::initTestCase()
{
    registerMetaTypes();
    m_rig = &RigFixture::instance();
    // Sensor readings follow the clock; the two reads take different times, so they hold still.
    SimulatedRig builtin;
    QString error;
    QVERIFY2(RigLoader::load(QStringLiteral(":/sim/builtin.json"), &builtin, &error),
             qPrintable(error));
    for (SimulatedResponder &responder : builtin.responders) {
        for (int sub = 0; sub <= responder.subDeviceCount(); ++sub) {
            for (SimulatedSensor &sensor : responder.unit(sub).sensors)
                sensor.periodMs = 0;
        }
    }
    m_rig->sim.setRig(builtin);
    m_converter = std::make_unique<KvConverter>();
    QVERIFY(m_rig->connect(m_converter.get()));
}

void TestDiscoveryTrim::cleanupTestCase()
{
    Zt460::instance()->setBehaviourPolicy(BehaviourPolicy());
    m_converter.reset();
}

QStringList TestDiscoveryTrim::discover(bool asBefore, int *requests, int *repeats)
{
    RigFixture::syncLink();
    BehaviourPolicy policy;
    policy.sendsRequestsBoundToFail = asBefore;
    policy.asksAgainWithinRead = asBefore;
    Zt460::instance()->setBehaviourPolicy(policy);
    m_rig->port.clear();
    QSignalSpy busy(m_converter.get(), &KvConverter::busyChanged);
    m_converter->discoverDevices(2);
    RigFixture::syncLink();
    if (!QTest::qWaitFor([&] { return busy.count() >= 2 && !m_converter->busy(); }, 60000))
        return {"discovery did not end"};
    // Results still on their way to the model, and the deletions of the last run's objects.
    RigFixture::syncLink();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QVector<ScriptedPort::RdmRequest> sent = m_rig->port.rdmRequests();
    *requests = sent.size();
    QSet<QByteArray> asked;
    *repeats = 0;
    for (const ScriptedPort::RdmRequest &request : sent) {
        QByteArray key = request.uid;
        key.append(char(request.subdevice >> 8)).append(char(request.subdevice));
        key.append(char(request.commandClass)).append(char(request.pid >> 8));
        key.append(char(request.pid)).append(request.parameterData);
        if (asked.contains(key))
            ++*repeats;
        asked.insert(key);
    }

    ModelDump dump;
    dump.addValue(QStringLiteral("rdmdevices"), m_converter->property("rdmdevices"));
    dump.addValue(QStringLiteral("channels"), m_converter->property("channels"));
    return dump.lines;
}

void TestDiscoveryTrim::sameModelWithFewerRequests()
{
    int allRequests = 0;
    int trimmedRequests = 0;
    int allRepeats = 0;
    int trimmedRepeats = 0;
    const QStringList asSent = discover(true, &allRequests, &allRepeats);
    const QStringList trimmed = discover(false, &trimmedRequests, &trimmedRepeats);

    // The model is the whole rig: three responders, nine units, their parameters and sensors.
    QVERIFY(asSent.contains("rdmdevices [3]"));
    QVERIFY(asSent.contains("rdmdevices[1].subdevices [7]"));
    QCOMPARE(asSent.filter(QRegularExpression(R"(^rdmdevices\[0\].subdevices\[0\].sensors\[2\] :)"))
                 .size(),
             1);
    QCOMPARE(asSent.filter(QRegularExpression(R"(parameters\[\d+\].description = Pan offset)"))
                 .size(),
             1);
    QCOMPARE(trimmed, asSent);

    // Ten requests of the built-in rig are bound to fail: seven personality descriptions of
    // units without personalities, two GETs of RESET_DEVICE and one of a SET-only command.
    // Within one read a unit's answers are used again, never asked for again: the old way
    // asked each of the nine units for its DEVICE_INFO twice, and some for their labels.
    QVERIFY(allRepeats >= 9);
    QCOMPARE(trimmedRepeats, 0);
    QCOMPARE(allRequests - trimmedRequests, 10 + allRepeats);
}

QTEST_GUILESS_MAIN(TestDiscoveryTrim)
#include "tst_discoverytrim.moc"
