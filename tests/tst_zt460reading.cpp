// Reading responders on the link: core, full, parameter and sensor reads, their order of
// signals, the PIDs they leave alone, and what a responder's bad or missing answers do.

#include "app/metatypes.h"
#include "link/zt460.h"
#include "support/linkfixture.h"
#include "support/respondertable.h"

#include <QSet>
#include <QtEndian>
#include <QtTest>

#include <memory>

using Outcome = ScriptedPort::Outcome;

namespace {

// The expected strings below spell this UID out as 123456789abc, so the two have to change
// together.
const QByteArray uid = QByteArray::fromHex("123456789abc");

// A responder that answers every GET with a text naming what was asked ("e1:02" for PID 0x00E1
// with PD 02), except DEVICE_INFO and SUPPORTED_PARAMETERS, which come from the fields, and the
// PIDs it refuses.
struct EchoResponder
{
    QHash<int, QByteArray> deviceInfo; // by sub-device; a missing one is refused
    QByteArray supported;              // empty: refused
    // Looked at last: a record found in descriptions is sent even if 0x0051 stands in this set.
    QSet<int> refused;
    QHash<int, QByteArray> descriptions; // PARAMETER_DESCRIPTION records by the PID described

    // The PID is written in hex without leading zeros, so 0x0400 without data gives "400" and
    // 0x0051 with the data 8001 gives "51:8001". Each answer thus shows which request it belongs
    // to.
    static QByteArray echo(int pid, const QByteArray &pd)
    {
        return QByteArray::number(pid, 16) + (pd.isEmpty() ? QByteArray() : ':' + pd.toHex());
    }

    // The returned function holds a pointer to this object and reads the fields anew at each
    // request. A test may therefore change the fields after the port has been given the function,
    // but the object must stay at its address while the port can still call it.
    ScriptedPort::RdmResponder responder() const
    {
        return [this](const ScriptedPort::RdmRequest &r) -> std::optional<Outcome> {
            if (r.pid == RdmPacket::DeviceInfo && deviceInfo.contains(r.subdevice))
                return Outcome::ok(deviceInfo.value(r.subdevice));
            if (r.pid == RdmPacket::SupportedParameters && !supported.isEmpty())
                return Outcome::ok(supported);
            if (r.pid == RdmPacket::ParameterDescription && r.parameterData.size() == 2) {
                const int described = qFromBigEndian<quint16>(r.parameterData.constData());
                if (descriptions.contains(described))
                    return Outcome::ok(descriptions.value(described));
            }
            // Both named PIDs get here only if the fields hold nothing for them. An echo would not
            // do as a refusal: the text "50" would read as a list naming PID 0x3530.
            if (r.pid == RdmPacket::DeviceInfo || r.pid == RdmPacket::SupportedParameters
                || refused.contains(r.pid))
                return Outcome::withStatus(RdmPacket::RdmFail);
            return Outcome::ok(echo(r.pid, r.parameterData));
        };
    }
};

// The rdmParameterInfo entry for the echo of PID `pid`.
QString param(int subdevice, int pid, const QByteArray &pd = QByteArray())
{
    return QStringLiteral("param 123456789abc/%1 %2 %3")
        .arg(subdevice)
        .arg(pid, 4, 16, QLatin1Char('0'))
        .arg(QString::fromLatin1(EchoResponder::echo(pid, pd).toHex()));
}

// A PARAMETER_DESCRIPTION record of `pid` with E1.20 command class `commandClass`.
QByteArray descriptionRecord(quint16 pid, quint8 commandClass)
{
    QByteArray record(20, '\0');
    qToBigEndian<quint16>(pid, record.data());
    record[4] = char(commandClass);
    return record + "Command";
}

// Listed in the order in which the core read reports them, which is not the order of the numbers.
// The tests compare whole lists, so the order matters.
QStringList labels(int subdevice)
{
    return {param(subdevice, 0x0082), param(subdevice, 0x00C0), param(subdevice, 0x1000),
            param(subdevice, 0x0081), param(subdevice, 0x0080)};
}

// Personalities count from 1, while sensors count from 0. A count of 0 gives an empty list, which
// stands for descriptions that are not asked for.
QStringList personalities(int subdevice, int count)
{
    QStringList list;
    for (int n = 1; n <= count; ++n)
        list << param(subdevice, 0x00E1, QByteArray(1, char(n)));
    return list;
}

QString unitSignal(const char *name, int subdevice)
{
    return QStringLiteral("%1 123456789abc/%2").arg(QLatin1String(name)).arg(subdevice);
}

} // namespace

// Each test sets up m_rig, makes one or more public calls on the link and compares what the
// recorder saw with a complete list, so an extra, missing or misplaced signal fails it. Functions
// ending in _data supply the rows for the test of the same name.
class TestZt460Reading : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { registerMetaTypes(); }
    // Qt Test runs this before each data row as well. The rig is assigned to, not replaced,
    // because the responder keeps its address. Most tests compare the recording from its first
    // entry on, so connecting must leave nothing in it.
    void init()
    {
        m_rig = EchoResponder();
        m_f.reset(new LinkFixture);
        m_f->port.setRdmResponder(m_rig.responder());
        m_f->connectLink();
    }

    void parameterRead_data();
    void parameterRead();
    void coreReadWithSubdevices();
    void fullReadOrder_data();
    void fullReadOrder();
    void coreReadGoesByTheLastSupportedList();
    void invalidDeviceInfo_data();
    void invalidDeviceInfo();
    void sensorRead_data();
    void sensorRead();
    void notConnected_data();
    void notConnected();
    void subdeviceCountBounded();

private:
    std::unique_ptr<LinkFixture> m_f;
    EchoResponder m_rig;
};

// The supported column is the raw answer to SUPPORTED_PARAMETERS, and values is what must be
// recorded between "busy true" and the closing "parameters" signal.
void TestZt460Reading::parameterRead_data()
{
    QTest::addColumn<QByteArray>("supported");
    QTest::addColumn<QList<int>>("refused");
    QTest::addColumn<bool>("boundToFail");
    QTest::addColumn<QStringList>("values");

    const QByteArray worked = QByteArray::fromHex("006004008001");
    // Of the three PIDs, 0x0060 is passed over, 0x0400 is read directly, and 0x8001 is described
    // first and then read. The echoed description is no full record, yet the value is still asked
    // for.
    QTest::newRow("standard, skipped and manufacturer PIDs")
        << worked << QList<int>() << false
        << QStringList({"param 123456789abc/0 0050 " + worked.toHex(), param(0, 0x0400),
                        param(0, 0x0051, QByteArray::fromHex("8001")), param(0, 0x8001)});

    QByteArray skipped;
    for (int pid : {0x0001, 0x0002, 0x0003, 0x0010, 0x0011, 0x0015, 0x0020, 0x0030, 0x0031,
                    0x0032, 0x0033, 0x0050, 0x0051, 0x0060, 0x0082, 0x00C0, 0x00E0, 0x00E1,
                    0x00F0, 0x0120, 0x0121, 0x0122, 0x0200, 0x0201, 0x0202, 0x1000, 0x1021,
                    0x1030, 0x1031}) {
        // A supported list holds two bytes per PID, high byte first, so 0x0120 becomes 01 20. The
        // ordinary PID 0x0500 is appended in the row below to show that the read goes on after the
        // skipped ones.
        skipped.append(char(pid >> 8)).append(char(pid));
    }
    // None of them is read as a value; slots and status are read after the values, each in
    // its own way (the echo holds no whole slot record, so no description is asked for).
    QTest::newRow("the 29 skipped PIDs")
        << skipped + QByteArray::fromHex("0500") << QList<int>() << false
        << QStringList({"param 123456789abc/0 0050 " + (skipped + QByteArray::fromHex("0500")).toHex(),
                        param(0, 0x0500), param(0, 0x0120),
                        param(0, 0x0030, QByteArray(1, '\3'))});
    // Unnamed PIDs beside standard ones and past the manufacturer range have no description.
    QTest::newRow("unnamed PIDs outside the manufacturer range")
        << QByteArray::fromHex("00610604ffe0") << QList<int>() << false
        << QStringList({"param 123456789abc/0 0050 00610604ffe0", param(0, 0x0061),
                        param(0, 0x0604), param(0, 0xFFE0)});
    // With the policy switched on, the same kind of PID costs one more request: each value is
    // preceded by its description.
    QTest::newRow("unnamed PIDs described as they once were")
        << QByteArray::fromHex("00610604") << QList<int>() << true
        << QStringList({"param 123456789abc/0 0050 00610604",
                        param(0, 0x0051, QByteArray::fromHex("0061")), param(0, 0x0061),
                        param(0, 0x0051, QByteArray::fromHex("0604")), param(0, 0x0604)});
    // Both ends belong to the range: 0x8000 and 0xFFDF are described, while 0xFFE0 in the row
    // above the last one is not.
    QTest::newRow("edges of the manufacturer range")
        << QByteArray::fromHex("8000ffdf") << QList<int>() << false
        << QStringList({"param 123456789abc/0 0050 8000ffdf",
                        param(0, 0x0051, QByteArray::fromHex("8000")), param(0, 0x8000),
                        param(0, 0x0051, QByteArray::fromHex("ffdf")), param(0, 0xFFDF)});
    // RESET_DEVICE is SET only in E1.20; 0x8005 says so of itself, 0x8006 is GET and SET.
    const QString setOnly = "param 123456789abc/0 0051 " + descriptionRecord(0x8005, 2).toHex();
    const QString getSet = "param 123456789abc/0 0051 " + descriptionRecord(0x8006, 3).toHex();
    // 0x1001 leaves no trace at all, not even a description. For 0x8005 the description is still
    // reported, since it is what tells the link to leave the value out.
    QTest::newRow("SET-only PIDs are not read")
        << QByteArray::fromHex("100180058006") << QList<int>() << false
        << QStringList({"param 123456789abc/0 0050 100180058006", setOnly, getSet,
                        param(0, 0x8006)});
    // The policy brings back the two value reads, but 0x1001 still gets no description, as it is
    // outside the manufacturer range and not an unnamed PID.
    QTest::newRow("SET-only PIDs read as they once were")
        << QByteArray::fromHex("100180058006") << QList<int>() << true
        << QStringList({"param 123456789abc/0 0050 100180058006", param(0, 0x1001), setOnly,
                        param(0, 0x8005), getSet, param(0, 0x8006)});
    // Three bytes hold one whole PID, 0x0500. The leftover 80 is not taken for a PID, though the
    // reported raw list still contains it.
    QTest::newRow("odd trailing byte ignored")
        << QByteArray::fromHex("050080") << QList<int>() << false
        << QStringList({"param 123456789abc/0 0050 050080", param(0, 0x0500)});
    // A refusal does not stop the walk through the list: 0x0401 follows the refused 0x0400. A
    // refused description does not count as SET only either, so 0x8002 is read.
    QTest::newRow("refused values and descriptions are missing")
        << QByteArray::fromHex("040004018002") << QList<int>({0x0400, 0x0051}) << false
        << QStringList({"param 123456789abc/0 0050 040004018002", param(0, 0x0401),
                        param(0, 0x8002)});
    // Even without a list the closing "parameters" signal has to come, so that a listener waiting
    // for the end of the read gets it.
    QTest::newRow("supported parameters refused") << QByteArray() << QList<int>() << false
                                                  << QStringList();
}

void TestZt460Reading::parameterRead()
{
    QFETCH(QByteArray, supported);
    QFETCH(QList<int>, refused);
    QFETCH(bool, boundToFail);
    QFETCH(QStringList, values);
    m_rig.supported = supported;
    m_rig.refused = QSet<int>(refused.begin(), refused.end());
    // Set for all rows, but it matters only where the list names 0x8005 or 0x8006; other PIDs get
    // the echo as their description.
    m_rig.descriptions.insert(0x8005, descriptionRecord(0x8005, 2));
    m_rig.descriptions.insert(0x8006, descriptionRecord(0x8006, 3));
    BehaviourPolicy policy;
    policy.sendsRequestsBoundToFail = boundToFail;
    m_f->link.setBehaviourPolicy(policy);

    m_f->link.getDeviceParametersData(uid, 0);
    QCOMPARE(m_f->recorder.take(), QStringList("busy true") + values
                                       + QStringList({unitSignal("parameters", 0), "busy false"}));
}

// A root with 2 sub-devices and 3 personalities; the sub-devices report sub-devices too, which
// only the root's count means.
void TestZt460Reading::coreReadWithSubdevices()
{
    // Each unit also claims one sensor. None shows up in the expected list, because the core read
    // leaves sensors alone.
    for (int sub = 0; sub <= 2; ++sub)
        m_rig.deviceInfo.insert(sub, ResponderTable::deviceInfo(3, 2, 1));

    m_f->link.getRootrdmdeviceCoreInfo(uid);
    QStringList expected("busy true");
    for (int sub = 0; sub <= 2; ++sub)
        expected << unitSignal("deviceinfo", sub) << labels(sub) << personalities(sub, 3);
    // The "full" signal comes once per root, after its last sub-device. With 9 entries for each of
    // the 3 units the whole list has 1 + 27 + 2 = 30 entries.
    expected << "full 123456789abc" << "busy false";
    QCOMPARE(m_f->recorder.take(), expected);
}

// 0x0400 is in each list so that there is always one value to report. 0x00E1 decides only whether
// personalities are described; it is not read as a value itself.
void TestZt460Reading::fullReadOrder_data()
{
    QTest::addColumn<QByteArray>("supported");
    QTest::addColumn<bool>("boundToFail");
    QTest::addColumn<bool>("describesPersonalities");
    QTest::newRow("personality descriptions listed") << QByteArray::fromHex("00e10400") << false
                                                     << true;
    QTest::newRow("not listed") << QByteArray::fromHex("0400") << false << false;
    QTest::newRow("not listed, asked as they once were") << QByteArray::fromHex("0400") << true
                                                         << true;
}

// The supported list is read before the personalities, yet reported where the parameter read
// reports it: the signals leave in the same order either way.
void TestZt460Reading::fullReadOrder()
{
    QFETCH(QByteArray, supported);
    QFETCH(bool, boundToFail);
    QFETCH(bool, describesPersonalities);
    m_f->port.setCommandOutcome(Zt460::RDM_FULL_DISCOVERY_REQUEST, Outcome::ok(uid));
    // The root announces one sub-device and that one announces none. Both have one personality and
    // one sensor, so each unit passes through all stages of the read once.
    m_rig.deviceInfo.insert(0, ResponderTable::deviceInfo(1, 1, 1));
    m_rig.deviceInfo.insert(1, ResponderTable::deviceInfo(1, 0, 1));
    m_rig.supported = supported;
    BehaviourPolicy policy;
    policy.sendsRequestsBoundToFail = boundToFail;
    m_f->link.setBehaviourPolicy(policy);

    m_f->link.searchRDMDevices(2);
    QStringList expected = {"busy true", "found 123456789abc"};
    for (int sub = 0; sub <= 1; ++sub) {
        // One unit gives 13 entries with its personality description and 12 without, so the whole
        // recording is 2 + 26 + 2 = 30 or 2 + 24 + 2 = 28 entries long.
        expected << unitSignal("deviceinfo", sub) << labels(sub)
                 << personalities(sub, describesPersonalities ? 1 : 0)
                 << "param 123456789abc/" + QString::number(sub) + " 0050 " + supported.toHex()
                 << param(sub, 0x0400) << unitSignal("parameters", sub)
                 << param(sub, 0x0200, QByteArray(1, '\0'))
                 << param(sub, 0x0201, QByteArray(1, '\0')) << unitSignal("sensors", sub);
    }
    expected << "full 123456789abc" << "busy false";
    QCOMPARE(m_f->recorder.take(), expected);
}

// The core read does not fetch SUPPORTED_PARAMETERS; it goes by what the unit listed last.
void TestZt460Reading::coreReadGoesByTheLastSupportedList()
{
    m_rig.deviceInfo.insert(0, ResponderTable::deviceInfo(2, 0, 0));
    // Returns how many personality descriptions one core read reports. The first take() drops what
    // earlier calls recorded. The blanks around 00e1 tie the match to the PID column, as the hex
    // data contains none.
    const auto coreRead = [&] {
        m_f->recorder.take();
        m_f->link.getRootrdmdeviceCoreInfo(uid);
        return m_f->recorder.take().filter(" 00e1 ").size();
    };
    // Gives the unit a new list and lets the link learn it through a parameter read. An empty
    // string makes the responder refuse the request.
    const auto listing = [&](const char *supported) {
        m_rig.supported = QByteArray::fromHex(supported);
        m_f->link.getDeviceParametersData(uid, 0);
    };

    QCOMPARE(coreRead(), 2); // nothing known yet
    listing("0400");
    QCOMPARE(coreRead(), 0);
    BehaviourPolicy policy;
    policy.sendsRequestsBoundToFail = true;
    m_f->link.setBehaviourPolicy(policy);
    // The policy outweighs the known list, and no new listing is needed for it to take effect.
    QCOMPARE(coreRead(), 2);
    m_f->link.setBehaviourPolicy(BehaviourPolicy());
    listing("00e10400");
    QCOMPARE(coreRead(), 2);
    // A refused list says nothing new.
    listing("");
    // If the refusal counted as an empty list, 0x00E1 would no longer be listed and this would be
    // 0.
    QCOMPARE(coreRead(), 2);
}

void TestZt460Reading::invalidDeviceInfo_data()
{
    // A DEVICE_INFO is 19 bytes long, so the rows lie one byte below and one byte above the only
    // size accepted.
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("18 bytes") << ResponderTable::deviceInfo(3, 2, 1).left(18);
    QTest::newRow("20 bytes") << ResponderTable::deviceInfo(3, 2, 1) + 'x';
}

// A DEVICE_INFO of the wrong size ends the core read at once, with nothing to show.
void TestZt460Reading::invalidDeviceInfo()
{
    QFETCH(QByteArray, data);
    m_rig.deviceInfo.insert(0, data);

    m_f->link.getRootrdmdeviceCoreInfo(uid);
    QCOMPARE(m_f->recorder.take(), QStringList({"busy true", "busy false"}));
    // Just the DEVICE_INFO request went out: no label was asked for after the bad answer, and the
    // request was not repeated.
    QCOMPARE(m_f->port.rdmRequests().size(), 1);
}

void TestZt460Reading::sensorRead_data()
{
    QTest::addColumn<QByteArray>("deviceInfo");
    QTest::addColumn<QList<int>>("refused");
    QTest::addColumn<QStringList>("values");

    // Sensors are addressed by one byte counting from 0, so a unit with two sensors is asked for 0
    // and 1. Definition and value of one sensor come before those of the next.
    const QByteArray s0(1, '\0'), s1(1, '\1');
    QTest::newRow("two sensors")
        << ResponderTable::deviceInfo(0, 0, 2) << QList<int>()
        << QStringList({param(4, 0x0200, s0), param(4, 0x0201, s0), param(4, 0x0200, s1),
                        param(4, 0x0201, s1)});
    QTest::newRow("definition refused, value still read")
        << ResponderTable::deviceInfo(0, 0, 2) << QList<int>({0x0200})
        << QStringList({param(4, 0x0201, s0), param(4, 0x0201, s1)});
    QTest::newRow("no sensors") << ResponderTable::deviceInfo(0, 0, 0) << QList<int>()
                                << QStringList();
    // The byte cut off is the sensor count. Unlike the core read, this read still ends with its
    // own signal.
    QTest::newRow("invalid device info") << ResponderTable::deviceInfo(0, 0, 2).left(18)
                                         << QList<int>() << QStringList();
}

void TestZt460Reading::sensorRead()
{
    QFETCH(QByteArray, deviceInfo);
    QFETCH(QList<int>, refused);
    QFETCH(QStringList, values);
    // Only sub-device 4 has a DEVICE_INFO here, so the sensor count must come from the unit itself
    // and not from the root.
    m_rig.deviceInfo.insert(4, deviceInfo);
    m_rig.refused = QSet<int>(refused.begin(), refused.end());

    m_f->link.getDeviceSensorsData(uid, 4);
    QCOMPARE(m_f->recorder.take(), QStringList("busy true") + values
                                       + QStringList({unitSignal("sensors", 4), "busy false"}));
}

void TestZt460Reading::notConnected_data()
{
    // The three reads that cover a whole unit keep their busy pair when there is no connection,
    // and two of them their closing signal too. The single requests stay silent.
    QTest::addColumn<QString>("call");
    QTest::addColumn<QStringList>("signalsSeen");
    QTest::newRow("core") << "core" << QStringList({"busy true", "busy false"});
    QTest::newRow("parameters")
        << "parameters" << QStringList({"busy true", unitSignal("parameters", 3), "busy false"});
    QTest::newRow("sensors") << "sensors"
                             << QStringList({"busy true", unitSignal("sensors", 3), "busy false"});
    QTest::newRow("sensor value") << "value" << QStringList();
    QTest::newRow("description") << "description" << QStringList();
}

void TestZt460Reading::notConnected()
{
    QFETCH(QString, call);
    QFETCH(QStringList, signalsSeen);
    // Valid answers are in place for both units used, so an empty result can only come from the
    // lost connection.
    m_rig.deviceInfo.insert(0, ResponderTable::deviceInfo(1, 1, 1));
    m_rig.deviceInfo.insert(3, ResponderTable::deviceInfo(1, 1, 1));
    m_f->attach(false);
    // Detaching may itself signal and transfer something. Both records are emptied so that only
    // the call below is judged.
    m_f->recorder.take();
    m_f->port.clearTransfers();

    if (call == "core")
        m_f->link.getRootrdmdeviceCoreInfo(uid);
    else if (call == "parameters")
        m_f->link.getDeviceParametersData(uid, 3);
    else if (call == "sensors")
        m_f->link.getDeviceSensorsData(uid, 3);
    else if (call == "value")
        m_f->link.getSensorValue(uid, 3, 1);
    else
        m_f->link.getParameterDescription(uid, 3, 0x8001);
    QCOMPARE(m_f->recorder.take(), signalsSeen);
    QVERIFY(m_f->port.transfers().isEmpty());
}

// E1.20 numbers sub-devices 1 to 512; a responder that claims more is read up to 512.
void TestZt460Reading::subdeviceCountBounded()
{
    m_rig.deviceInfo.insert(0, ResponderTable::deviceInfo(0, 0xFFFF, 0));
    // Sub-device 513 would answer as well, so nothing but the link's own limit can end the read at
    // 512.
    for (int sub = 1; sub <= 513; ++sub)
        m_rig.deviceInfo.insert(sub, ResponderTable::deviceInfo(0, 0, 0));
    // With the labels refused and no personalities, each unit leaves only its "deviceinfo" entry,
    // which puts 511 and 512 next to each other at the end.
    m_rig.refused = {0x0082, 0x00C0, 0x1000, 0x0081, 0x0080};

    m_f->link.getRootrdmdeviceCoreInfo(uid);
    const QStringList seen = m_f->recorder.take();
    QCOMPARE(seen.mid(seen.size() - 4),
             QStringList({unitSignal("deviceinfo", 511), unitSignal("deviceinfo", 512),
                          "full 123456789abc", "busy false"}));
    // The signals alone would not show a request that went unreported, so the requests are checked
    // too: 0 to 512 in order, each once, 513 in all.
    QList<int> asked;
    for (const ScriptedPort::RdmRequest &r : m_f->port.rdmRequests()) {
        if (r.pid == RdmPacket::DeviceInfo)
            asked << r.subdevice;
    }
    QList<int> expected;
    for (int sub = 0; sub <= 512; ++sub)
        expected << sub;
    QCOMPARE(asked, expected);
}

// The tests need an event loop but no GUI. The moc file is included below because the Q_OBJECT
// class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestZt460Reading)
#include "tst_zt460reading.moc"
