// Faults end to end: the real window and controller on the simulated rig, with the interface
// unplugged, responders falling silent or refusing, answers spoiled on their way to the link,
// and a garbled identity. Whatever happens, the run ends idle, the device list is the line's,
// and the views hold nothing that has been deleted.
#include "controller/dmxchannel.h"
#include "controller/kvconverter.h"
#include "link/zt460.h"
#include "model/rdmdevice.h"
#include "model/rdmrootdevice.h"
#include "rdm/rdmuid.h"
#include "support/linkfixture.h"
#include "support/windowfixture.h"

#include <QMetaProperty>
#include <QQuickItem>
#include <QSet>
#include <QtTest>

using Answers = FaultPort::Answers;
using Moment = FaultPort::Moment;

namespace {

// fromHex turns the twelve digits into six raw bytes, the form in which the simulator and the
// fault port's moments carry a uid. The device list holds uids as text, so a comparison with it
// goes through RdmUid::toText.
const QByteArray spotUid = QByteArray::fromHex("7ff000000101");
const QByteArray rackUid = QByteArray::fromHex("7ff000000201");
const QByteArray washUid = QByteArray::fromHex("7ff000000301");

} // namespace

// One window, rig and connection serve every row of both tests. Each test therefore ends by taking
// its fault back and bringing the link up again where the fault or the changed identity calls for
// it; a new test has to do the same, or the next row starts on a spoiled rig.
class TestFaults : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void faultDuringDiscovery_data();
    void faultDuringDiscovery();
    void garbledIdentity_data();
    void garbledIdentity();

private:
    RdmRootDevice *rootOf(const QByteArray &uid) const;
    RdmDevice *unitOf(const QByteArray &uid, int subdevice) const;
    // The list holds the line's responders, once each, and every object the views can reach
    // from the controller is alive; the channels name only units of listed devices.
    void checkListMatchesLine();
    // Adds to checkListMatchesLine sample values that are present only after all three devices
    // have been read to the end.
    void checkFullRead();

    WindowFixture m_window;
    // These four are borrowed from m_window and set in initTestCase; nothing here deletes them.
    RigFixture *m_rig = nullptr;
    SimulatedInterface *m_sim = nullptr;
    FaultPort *m_port = nullptr;
    KvConverter *m_converter = nullptr;
};

void TestFaults::initTestCase()
{
    QString error;
    // A failed QVERIFY2 returns at once and leaves the pointers below null. Qt Test then runs none
    // of the test functions, so they are not used in that state.
    QVERIFY2(m_window.start(&error), qPrintable(error));
    QVERIFY(m_window.connect());
    m_rig = &m_window.rig();
    m_sim = &m_rig->sim;
    m_port = &m_rig->faults;
    m_converter = m_window.converter();
}

void TestFaults::cleanup()
{
    // Runs after every row, so a warning raised after the row's last checkListMatchesLine still
    // fails that row.
    const QStringList warnings = m_window.takeWarnings();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
}

// What the arrival watcher does once the interface is back: the link closes and opens again.
RdmRootDevice *TestFaults::rootOf(const QByteArray &uid) const
{
    // The raw uid is turned into text for the comparison. A uid that is not in the list gives
    // null.
    for (const QVariant &entry : m_converter->rdmdevices()) {
        auto *root = entry.value<RdmRootDevice *>();
        if (root && root->uid() == RdmUid::toText(uid))
            return root;
    }
    return nullptr;
}

RdmDevice *TestFaults::unitOf(const QByteArray &uid, int subdevice) const
{
    // The index is the subdevice number, with the root unit at 0, so unitOf(rackUid, 3) is the
    // unit labelled "Dimmer 3". An index past the end gives an invalid QVariant and so null, as
    // does a uid that is not listed.
    RdmRootDevice *root = rootOf(uid);
    return root ? root->subdevices().value(subdevice).value<RdmDevice *>() : nullptr;
}

namespace {

// Reads every property of the object and of those its lists hold, as the views do; an object
// deleted under the views would be read after its end (and fail the sanitizer build).
void readAll(const QObject *object, QSet<const QObject *> *reached)
{
    // The set only collects what was visited and does not stop the walk, so the lists must not
    // lead back to an object above them or the recursion would not end.
    reached->insert(object);
    const QMetaObject *meta = object->metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QVariant value = meta->property(i).read(object);
        if (value.userType() != QMetaType::QVariantList)
            continue;
        // Lists of values (a parameter's entries) hold no objects.
        for (const QVariant &entry : value.toList()) {
            // An entry that is no object converts to null and is passed over.
            if (const QObject *listed = entry.value<QObject *>())
                readAll(listed, reached);
        }
    }
}

} // namespace

// The order matters: sendPostedEvents with a null receiver carries out every pending deleteLater
// first, and only then are the lists walked. An object still listed after its deletion was
// requested is thus already gone when readAll comes to it, instead of passing because the event
// loop had not run yet.
void TestFaults::checkListMatchesLine()
{
    // Deletions through the event loop have happened by now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!m_converter->busy());

    QStringList listed;
    QSet<const QObject *> reached;
    for (const QVariant &entry : m_converter->rdmdevices()) {
        auto *root = entry.value<RdmRootDevice *>();
        QVERIFY(root);
        listed << root->uid();
        readAll(root, &reached);
    }
    QStringList line;
    for (const QByteArray &uid : m_sim->responderUids())
        line << RdmUid::toText(uid);
    // Sorting takes the order of discovery out of the comparison but keeps duplicates: a device
    // listed twice makes four entries against the line's three and fails.
    std::sort(listed.begin(), listed.end());
    std::sort(line.begin(), line.end());
    QCOMPARE(listed, line);

    for (const QVariant &entry : m_converter->channels()) {
        auto *channel = entry.value<DmxChannel *>();
        QVERIFY(channel);
        // The set was filled from the listed devices alone, so a unit left over from a device that
        // has been replaced is not in it. Null was never inserted and fails too.
        for (const QVariant &device : channel->occupieddevices())
            QVERIFY2(reached.contains(device.value<QObject *>()), "a channel names a unit no list holds");
    }
    const QStringList warnings = m_window.takeWarnings();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
}

void TestFaults::checkFullRead()
{
    checkListMatchesLine();
    QCOMPARE(rootOf(spotUid)->name(), QStringLiteral("Spot stage left"));
    QCOMPARE(unitOf(spotUid, 0)->sensors().size(), 3);
    QCOMPARE(unitOf(spotUid, 0)->personalities().size(), 3);
    // Seven entries are the root unit at 0 and subdevices 1 to 6.
    QCOMPARE(rootOf(rackUid)->subdevices().size(), 7);
    QCOMPARE(unitOf(rackUid, 3)->devicelabel(), QStringLiteral("Dimmer 3"));
    for (const QByteArray &uid : {spotUid, rackUid, washUid})
        QVERIFY(rootOf(uid)->fullinfoavailable());
}

void TestFaults::faultDuringDiscovery_data()
{
    // The key picks the fault before the discovery and the checks after it. "232" and "65535" also
    // serve as the answer length through toInt. A key without a branch of its own ends in the last
    // else and gets empty answers, so a new row needs its branch in both places.
    QTest::addColumn<QString>("fault");
    QTest::newRow("unplugged during the full discovery") << "unplug discovery";
    QTest::newRow("unplugged during a device read") << "unplug read";
    QTest::newRow("responder stops answering halfway") << "silent";
    QTest::newRow("responder refuses everything") << "refuses";
    QTest::newRow("truncated answers") << "truncated";
    QTest::newRow("answers of 232 bytes") << "232";
    QTest::newRow("answers of 65535 bytes") << "65535";
    QTest::newRow("empty answers") << "empty";
}

void TestFaults::faultDuringDiscovery()
{
    QFETCH(QString, fault);
    SimulatedInterface *sim = m_sim;
    if (fault == "unplug discovery") {
        m_port->setHook([sim](const Moment &m) {
            // The hook sees many moments; isPlugged keeps it from unplugging an interface that is
            // already out.
            if (m.discovery && m.headerPolls == 1 && sim->isPlugged())
                sim->unplug();
        });
    } else if (fault == "unplug read") {
        m_port->setHook([sim](const Moment &m) {
            // The cut falls inside the rack, at subdevice 2, so one run leaves a device read in
            // full, one read in part and one not reached.
            if (m.uid == rackUid && m.pid == RdmPacket::DeviceInfo && m.subdevice == 2
                && sim->isPlugged())
                sim->unplug();
        });
    } else if (fault == "silent") {
        m_port->setHook([sim](const Moment &m) {
            // Only the rack falls silent and the interface stays, so the run has to get past the
            // remaining units and go on to the next device.
            if (m.uid == rackUid && m.pid == RdmPacket::DeviceInfo && m.subdevice == 3)
                sim->setResponderAnswering(rackUid, false);
        });
    } else if (fault == "refuses") {
        m_port->setAnswers(Answers::Refused, washUid, true);
    } else if (fault == "truncated") {
        m_port->setAnswers(Answers::Truncated);
    } else if (fault == "232" || fault == "65535") {
        m_port->setAnswers(Answers::OverLong, QByteArray(), false, fault.toInt());
    } else {
        m_port->setAnswers(Answers::Empty);
    }

    QVERIFY(m_window.runBusy([this] { m_converter->discoverDevices(2); }));

    if (fault == "unplug discovery") {
        // The answer never came: nothing found, and so nothing listed.
        QVERIFY(m_converter->rdmdevices().isEmpty());
        QCOMPARE(m_converter->currentinfo(), QStringLiteral("No devices found"));
    } else {
        // Not used for the unplugged discovery, where the list is empty while the rig's line still
        // has its responders.
        checkListMatchesLine();
    }
    if (fault == "unplug read") {
        // The devices are read in the order spot, rack, wash. The spot is complete, the rack
        // already has its seven units but no label from subdevice 2 on, and the wash is listed
        // without units.
        QCOMPARE(rootOf(spotUid)->name(), QStringLiteral("Spot stage left"));
        QCOMPARE(rootOf(rackUid)->subdevices().size(), 7);
        QVERIFY(unitOf(rackUid, 2)->devicelabel().isEmpty());
        QVERIFY(rootOf(washUid)->subdevices().isEmpty());
        QVERIFY(!rootOf(washUid)->fullinfoavailable());
    } else if (fault == "silent") {
        // Subdevice 2 was read before the silence began at 3, so its label is there and those of 3
        // and 6 are empty. The single unit of the wash shows that the reading went on after the
        // rack.
        QCOMPARE(unitOf(rackUid, 2)->devicelabel(), QStringLiteral("Dimmer 2"));
        QVERIFY(unitOf(rackUid, 3)->devicelabel().isEmpty());
        QVERIFY(unitOf(rackUid, 6)->devicelabel().isEmpty());
        QCOMPARE(rootOf(washUid)->subdevices().size(), 1);
    } else if (fault == "refuses") {
        // Discovery still finds the refusing responder, so it stays in the list, but without units
        // or full information.
        QVERIFY(rootOf(washUid)->subdevices().isEmpty());
        QVERIFY(!rootOf(washUid)->fullinfoavailable());
        QCOMPARE(rootOf(spotUid)->name(), QStringLiteral("Spot stage left"));
    } else if (fault == "truncated") {
        const QString name = rootOf(spotUid)->name();
        // The full name has 15 characters, so a cut one has 1 to 14 and must be its beginning;
        // "Spot st" would pass. The test for empty is needed because every string starts with the
        // empty one.
        QVERIFY2(!name.isEmpty() && name.size() < 15
                     && QStringLiteral("Spot stage left").startsWith(name),
                 qPrintable(name));
        QCOMPARE(unitOf(spotUid, 0)->sensors().size(), 3);
    } else if (fault == "232" || fault == "65535") {
        // Only the beginning is compared, since an answer that is too long may add characters
        // after the real name.
        QVERIFY(rootOf(spotUid)->name().startsWith(QStringLiteral("Spot stage left")));
        QCOMPARE(unitOf(spotUid, 0)->personalities().size(), 3);
    } else if (fault == "empty") {
        QVERIFY(rootOf(spotUid)->name().isEmpty());
        QVERIFY(unitOf(spotUid, 0)->parameters().isEmpty());
        QCOMPARE(rootOf(rackUid)->subdevices().size(), 7);
    }

    // Once the fault is gone, the next discovery shows the line in full.
    m_port->reset();
    // Silence was set on the simulator and not on the port, so it is undone here, apart from the
    // port's reset.
    for (const QByteArray &uid : m_sim->responderUids())
        m_sim->setResponderAnswering(uid, true);
    if (fault.startsWith("unplug"))
        QVERIFY(m_window.reconnect());
    QVERIFY(m_window.runBusy([this] { m_converter->discoverDevices(2); }));
    checkFullRead();
}

void TestFaults::garbledIdentity_data()
{
    // A name or firmware starting with '*' stands for a length, not a text: "*16" expects 16
    // characters, whatever they are.
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QByteArray>("descriptor");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<QString>("sn");

    // The bytes run from 0x80 to 0xFE, for example 0x80 for i = 0, 0xA5 for i = 1 and 0x95 for i =
    // 4 (148 % 127 = 21), so none is zero or plain ASCII.
    QByteArray noise(64, '\0');
    for (int i = 0; i < noise.size(); ++i)
        noise[i] = char(0x80 + (i * 37) % 0x7F);
    // Unscrambled, the noise has no zero byte in either field: both are filled to their width.
    QTest::newRow("garbage block, descriptor with letters")
        << noise << QByteArray::fromHex("0a034100420031003200") << "*16" << "*36" << "0";
    QTest::newRow("descriptor longer than what arrives")
        << LinkFixture::identityBlock("ZT460", "1.3.0") << QByteArray::fromHex("ff033100")
        << "ZT460" << "1.3.0" << "1";
    QTest::newRow("descriptor of an odd length")
        << LinkFixture::identityBlock("ZT460", "1.3.0") << QByteArray::fromHex("0503310032")
        << "ZT460" << "1.3.0" << "1";
    QTest::newRow("short identity block, empty descriptor")
        << QByteArray(40, '\x11') << QByteArray() << "" << "" << "0";
    QTest::newRow("markup in name and firmware")
        << LinkFixture::identityBlock("<b>ZT</b>&amp;", "<img src=x><i>1.3</i><br/>")
        << QByteArray::fromHex("060331003200") << "<b>ZT</b>&amp;" << "<img src=x><i>1.3</i><br/>"
        << "12";
}

// The status line shows the interface's texts as they came, as plain text, whatever they hold.
void TestFaults::garbledIdentity()
{
    QFETCH(QByteArray, block);
    QFETCH(QByteArray, descriptor);
    QFETCH(QString, name);
    QFETCH(QString, firmware);
    QFETCH(QString, sn);
    // Set before the reconnect, because the new identity is read when the link opens again.
    m_port->setIdentityBlock(block);
    m_port->setSerialDescriptor(descriptor);

    QVERIFY(m_window.reconnect());
    QTRY_COMPARE(m_converter->sn(), sn);
    if (name.startsWith('*')) {
        QCOMPARE(m_converter->devicename().size(), name.mid(1).toInt());
        QCOMPARE(m_converter->firmware().size(), firmware.mid(1).toInt());
    } else {
        QCOMPARE(m_converter->devicename(), name);
        QCOMPARE(m_converter->firmware(), firmware);
    }
    QQuickItem *nameLabel = m_window.item(QStringLiteral("lbldevicename"));
    QQuickItem *firmwareLabel = m_window.item(QStringLiteral("labelfw"));
    // The label follows the converter through a binding, so its text is waited for.
    QTRY_COMPARE(nameLabel->property("text").toString(),
                 m_converter->devicename() + QStringLiteral(" CONNECTED"));
    QCOMPARE(firmwareLabel->property("text").toString(), " FW: " + m_converter->firmware());
    // The text property returns the same string in either format, so the comparisons above would
    // not notice "<b>ZT</b>" being drawn as bold. Only the format shows that.
    for (QQuickItem *label : {nameLabel, firmwareLabel, m_window.item(QStringLiteral("labelsn"))})
        QCOMPARE(label->property("textFormat").toInt(), int(Qt::PlainText));

    // The devices on the line are read as ever.
    QVERIFY(m_window.runBusy([this] { m_converter->discoverDevices(2); }));
    checkFullRead();

    m_port->reset();
    QVERIFY(m_window.reconnect());
    // Waiting for the usual name makes sure that the next row starts from the rig's own identity.
    QTRY_COMPARE(m_converter->devicename(), QStringLiteral("ZT460"));
}

QTEST_MAIN(TestFaults)
#include "tst_faults.moc"
