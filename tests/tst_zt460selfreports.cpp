// The link's reads of what a unit reports about itself: the slots of its current personality
// (SLOT_INFO, then SLOT_DESCRIPTION slot by slot) and the root's status messages, as far as the
// unit's supported parameters list them, in the parameter read and in the core read.

#include "app/metatypes.h"
#include "link/zt460.h"
#include "support/linkfixture.h"
#include "support/respondertable.h"

#include <QtTest>

#include <memory>

using Outcome = ScriptedPort::Outcome;

namespace {

const QByteArray uid = QByteArray::fromHex("123456789abc");

QByteArray pids(std::initializer_list<int> list)
{
    QByteArray data;
    for (int pid : list)
        data.append(char(pid >> 8)).append(char(pid));
    return data;
}

// A root with one sub-device, no personalities and no sensors, that answers SLOT_INFO with
// three slots, describes slots 0 and 2 only and has one status message; everything else it
// refuses.
struct SelfReportingResponder
{
    QHash<int, QByteArray> supported; // by sub-device; a missing one is refused
    QByteArray slotInfo = QByteArray::fromHex("0000000101" "0001010000" "0002000001");

    ScriptedPort::RdmResponder responder() const
    {
        return [this](const ScriptedPort::RdmRequest &r) -> std::optional<Outcome> {
            switch (r.pid) {
            case RdmPacket::DeviceInfo:
                return Outcome::ok(ResponderTable::deviceInfo(0, r.subdevice == 0 ? 1 : 0, 0));
            case RdmPacket::SupportedParameters:
                if (supported.contains(r.subdevice))
                    return Outcome::ok(supported.value(r.subdevice));
                break;
            case RdmPacket::SlotInfo:
                return Outcome::ok(slotInfo);
            case RdmPacket::SlotDescription:
                if (r.parameterData != QByteArray::fromHex("0001"))
                    return Outcome::ok(r.parameterData + "slot");
                break;
            case RdmPacket::StatusMessages:
                if (r.parameterData == QByteArray(1, '\3'))
                    return Outcome::ok(QByteArray::fromHex("000103002100010050"));
                break;
            default:
                break;
            }
            return Outcome::withStatus(RdmPacket::RdmFail);
        };
    }
};

} // namespace

class TestZt460SelfReports : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { registerMetaTypes(); }
    void init()
    {
        m_rig = SelfReportingResponder();
        m_f.reset(new LinkFixture);
        m_f->port.setRdmResponder(m_rig.responder());
        m_f->connectLink();
    }

    void parameterRead_data();
    void parameterRead();
    void coreReadGoesByTheLastList();
    void slotDescriptionsBounded();
    void slotDescriptionsOncePerSlotOfTheFootprint();

private:
    // The slot and status requests sent since the last look, as "sub pid pd".
    QStringList selfReportRequests();

    std::unique_ptr<LinkFixture> m_f;
    SelfReportingResponder m_rig;
};

QStringList TestZt460SelfReports::selfReportRequests()
{
    QStringList out;
    for (const ScriptedPort::RdmRequest &r : m_f->port.rdmRequests()) {
        if (r.pid == RdmPacket::SlotInfo || r.pid == RdmPacket::SlotDescription
            || r.pid == RdmPacket::StatusMessages) {
            out << QStringLiteral("%1 %2 %3")
                       .arg(r.subdevice)
                       .arg(r.pid, 4, 16, QLatin1Char('0'))
                       .arg(QString::fromLatin1(r.parameterData.toHex()));
        }
    }
    m_f->port.clearTransfers();
    return out;
}

void TestZt460SelfReports::parameterRead_data()
{
    QTest::addColumn<int>("subdevice");
    QTest::addColumn<QByteArray>("supported");
    QTest::addColumn<QStringList>("requests");
    QTest::addColumn<QStringList>("reported");

    const QStringList slotReads = {"0120 ", "0121 0000", "0121 0001", "0121 0002"};
    const auto at = [](int sub, const QStringList &list) {
        QStringList out;
        for (const QString &entry : list)
            out << QString::number(sub) + QLatin1Char(' ') + entry;
        return out;
    };
    QTest::newRow("root with slots and status")
        << 0 << pids({0x0120, 0x0121, 0x0030})
        << at(0, slotReads) + QStringList("0 0030 03")
        << QStringList({"param 123456789abc/0 0120 000000010100010100000002000001",
                        "param 123456789abc/0 0121 0000736c6f74",
                        "param 123456789abc/0 0121 0002736c6f74",
                        "param 123456789abc/0 0030 000103002100010050"});
    // Sub-devices report their state through the root.
    QTest::newRow("sub-device with slots and status")
        << 1 << pids({0x0030, 0x0121, 0x0120}) << at(1, slotReads)
        << QStringList({"param 123456789abc/1 0120 000000010100010100000002000001",
                        "param 123456789abc/1 0121 0000736c6f74",
                        "param 123456789abc/1 0121 0002736c6f74"});
    // Slot types and label IDs name the slots without descriptions.
    QTest::newRow("SLOT_INFO without SLOT_DESCRIPTION")
        << 0 << pids({0x0120, 0x0030}) << QStringList({"0 0120 ", "0 0030 03"})
        << QStringList({"param 123456789abc/0 0120 000000010100010100000002000001",
                        "param 123456789abc/0 0030 000103002100010050"});
    QTest::newRow("neither") << 0 << pids({0x0122}) << QStringList() << QStringList();
}

void TestZt460SelfReports::parameterRead()
{
    QFETCH(int, subdevice);
    QFETCH(QByteArray, supported);
    QFETCH(QStringList, requests);
    QFETCH(QStringList, reported);
    m_rig.supported.insert(subdevice, supported);

    m_f->link.getDeviceParametersData(uid, subdevice);
    QCOMPARE(selfReportRequests(), requests);
    const QString unit = QStringLiteral("123456789abc/%1").arg(subdevice);
    QStringList seen = m_f->recorder.take();
    // After the values, before the end of the parameter read.
    QCOMPARE(seen.takeLast(), QStringLiteral("busy false"));
    QCOMPARE(seen.takeLast(), QStringLiteral("parameters ") + unit);
    QCOMPARE(seen.mid(seen.size() - reported.size()), reported);
}

// A core read (a device read again, or after a personality change) reads no supported list:
// a unit whose last list named the PIDs has them read again, one never listed has none.
void TestZt460SelfReports::coreReadGoesByTheLastList()
{
    m_f->link.getRootrdmdeviceCoreInfo(uid);
    QCOMPARE(selfReportRequests(), QStringList());

    m_rig.supported.insert(0, pids({0x0030, 0x0120, 0x0121}));
    m_f->link.getDeviceParametersData(uid, 0);
    selfReportRequests();
    m_f->recorder.take();

    m_f->link.getRootrdmdeviceCoreInfo(uid);
    QCOMPARE(selfReportRequests(),
             QStringList({"0 0120 ", "0 0121 0000", "0 0121 0001", "0 0121 0002", "0 0030 03"}));
    const QStringList seen = m_f->recorder.take();
    // The unit's own data first, its sub-device after it.
    const int status = seen.indexOf(QStringLiteral("param 123456789abc/0 0030 000103002100010050"));
    QVERIFY(status > 0);
    QVERIFY(status < seen.indexOf(QStringLiteral("deviceinfo 123456789abc/1")));

    // The next list the unit gives is the one that counts.
    m_rig.supported.insert(0, pids({0x0050}));
    m_f->link.getDeviceParametersData(uid, 0);
    selfReportRequests();
    m_f->link.getRootrdmdeviceCoreInfo(uid);
    QCOMPARE(selfReportRequests(), QStringList());
}

// No footprint has more than 512 slots: a longer SLOT_INFO does not make the read go on for
// minutes.
void TestZt460SelfReports::slotDescriptionsBounded()
{
    m_rig.slotInfo.clear();
    for (int offset = 0; offset < 600; ++offset)
        m_rig.slotInfo.append(char(offset >> 8)).append(char(offset)).append("\0\0\1", 3);
    m_rig.supported.insert(0, pids({0x0120, 0x0121}));
    m_f->link.getDeviceParametersData(uid, 0);
    const QStringList requests = selfReportRequests();
    QCOMPARE(requests.size(), 1 + 512);
    QCOMPARE(requests.last(), QStringLiteral("0 0121 01ff"));
}

// A unit's SLOT_INFO may list an offset twice, or offsets past its footprint (8 slots here):
// each slot of the footprint is asked for once, and no other.
void TestZt460SelfReports::slotDescriptionsOncePerSlotOfTheFootprint()
{
    m_rig.slotInfo.clear();
    for (int offset : {0, 1, 0, 7, 8, 300, 1})
        m_rig.slotInfo.append(char(offset >> 8)).append(char(offset)).append("\0\0\1", 3);
    m_f->link.getRootrdmdeviceCoreInfo(uid);
    selfReportRequests();
    m_rig.supported.insert(0, pids({0x0120, 0x0121}));
    m_f->link.getDeviceParametersData(uid, 0);
    QCOMPARE(selfReportRequests(),
             QStringList({"0 0120 ", "0 0121 0000", "0 0121 0001", "0 0121 0007"}));
}

QTEST_GUILESS_MAIN(TestZt460SelfReports)
#include "tst_zt460selfreports.moc"
