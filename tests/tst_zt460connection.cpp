// Connection, identity and closing of the link, on a scripted interface and virtual time.

#include "app/metatypes.h"
#include "link/zt460.h"
#include "support/linkfixture.h"

#include <QMetaEnum>
#include <QMetaMethod>
#include <QtTest>

#include <memory>

using Reply = ScriptedPort::Reply;

namespace {

// A recorder entry is a short signal name, a space and the value, so the trailing space stands for
// an empty text. Comparing whole lists fixes the order too: clearing starts with the firmware,
// opening with the serial number.
const QStringList emptyIdentity = {"firmware ", "name ", "sn "};
const QStringList opened = {"connected true", "sn 123", "firmware 1.3.0", "name ZT460"};

// Reduces transfers to their setup texts, so one comparison checks the number, order and
// parameters of the requests. Payload and time are left out.
QStringList setups(const QVector<ScriptedPort::Transfer> &transfers)
{
    QStringList lines;
    for (const ScriptedPort::Transfer &t : transfers)
        lines << t.setup();
    return lines;
}

} // namespace

// Each test scripts the port, attaches, moves the virtual clock and compares what the recorder
// took as a whole list, so an extra or misplaced signal fails as well as a missing one. Taking
// empties the recorder, which keeps successive moments apart. After connectLink() the recorder and
// the transfer log are empty, so only later traffic counts.
class TestZt460Connection : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { registerMetaTypes(); }
    void init() { m_f.reset(new LinkFixture); }

    void metaObjectInterface();
    void opensTwoSecondsAfterAttach();
    void serialNumber_data();
    void serialNumber();
    void identityFields_data();
    void identityFields();
    void identityReadFailure_data();
    void identityReadFailure();
    void close_data();
    void close();
    void reattachWhileConnected();
    void interfaceThatCannotBeOpened_data();
    void interfaceThatCannotBeOpened();
    void twoPendingAttempts_data();
    void twoPendingAttempts();
    void pendingAttemptOutlivesDetach();
    void transferErrorsKeepConnection();
    void destructionWhileConnected();

private:
    std::unique_ptr<LinkFixture> m_f;
};

// Peers invoke the link by name and rely on the declared order of its signals and slots.
void TestZt460Connection::metaObjectInterface()
{
    const QMetaObject &mo = Zt460::staticMetaObject;
    QStringList methods;
    // Starting at methodOffset() leaves out what QObject declares. moc lists signals before slots
    // and adds an entry for each shorter call form of a method with default arguments, so a
    // changed default alters this list too.
    for (int i = mo.methodOffset(); i < mo.methodCount(); ++i) {
        const QMetaMethod m = mo.method(i);
        const char *access = m.access() == QMetaMethod::Private ? "private " : "";
        methods << QString::fromLatin1(access) + QString::fromLatin1(m.methodSignature());
    }
    const QStringList expected = {
        "controllerBusy(bool)",
        "deviceAttached(bool)",
        "connectedChanged(bool)",
        "firmwareChanged(QString)",
        "snChanged(QString)",
        "devicenameChanged(QString)",
        "showInfo(QString,int)",
        "showInfo(QString)",
        "rdmDevicesFound(QByteArrayList)",
        "rdmDeviceInfo(QByteArray,int,RdmDeviceInfo)",
        "rdmParameterInfo(QByteArray,int,RdmPacket::ParameterId,QByteArray)",
        "rootdeviceHasFullInfo(QByteArray)",
        "rootdeviceUnanswered(QByteArray)",
        "deviceParametersReady(QByteArray,int)",
        "deviceSensorsReady(QByteArray,int)",
        "discoveryProgress(int,int)",
        "private setConnected(bool)",
        "private connectToDevice(bool)",
        "private disconnectFromDevice()",
        "startDMX(bool)",
        "sendDMXValues(QList<quint8>)",
        "setDMXTimeouts(uint,uint,uint,uint)",
        "searchRDMDevices(int)",
        "sendRdm(RdmPacket)",
        "getRootrdmdeviceCoreInfo(QByteArray)",
        "getDeviceParametersData(QByteArray,int)",
        "getDeviceSensorsData(QByteArray,int)",
        "getSensorValue(QByteArray,int,int)",
        "getSensorValue(QByteArray,int)",
        "getSensorValue(QByteArray)",
        "getParameterDescription(QByteArray,int,ushort)",
        "getParameterDescription(QByteArray,int)",
        "getParameterDescription(QByteArray)",
        "getParameter(QByteArray,int,ushort,QByteArray)",
    };
    QCOMPARE(methods, expected);

    const QMetaEnum requests = QMetaEnum::fromType<Zt460::Zt460Request>();
    QStringList codes;
    for (int i = 0; i < requests.keyCount(); ++i)
        codes << QStringLiteral("%1=%2").arg(requests.key(i)).arg(requests.value(i));
    // The numbers go out as the request byte of a transfer: FINISH_DMX=15 is the 0F in the setup
    // text that destructionWhileConnected() expects.
    QCOMPARE(codes,
             QStringList({"READ_FROM_ADDRESS=1", "WRITE_USB_BUFFER=2", "WRITE_PAGE=3",
                          "RUN_APPLICATION=4", "READ_EXT_FLASH=5", "WRITE_EXT_FLASH=6",
                          "RDM_FULL_DISCOVERY_REQUEST=7", "RDM_ADD_DISCOVERY_REQUEST=8",
                          "RDM_NONDISCOVERY_REQUEST=9", "READ_RESPONSE=10",
                          "SET_RDM_TIMEOUTS=11", "TRANSMIT_DMX=12", "SET_DMX_TIMEOUTS=13",
                          "START_DMX=14", "FINISH_DMX=15", "RDM_DISCOVERY_FINISHED=16",
                          "GET_KV_ID=255"}));
}

void TestZt460Connection::opensTwoSecondsAfterAttach()
{
    m_f->attach(true);
    m_f->advance(1999);
    QCOMPARE(m_f->port.openCalls(), 0);
    QVERIFY(m_f->recorder.entries.isEmpty());

    m_f->advance(1);
    QCOMPARE(m_f->recorder.take(), opened);
    QCOMPARE(m_f->port.openHandles(), 1);
#ifdef Q_OS_WIN
    QCOMPARE(m_f->port.configurationsSet(), QList<int>({0}));
#else
    QCOMPARE(m_f->port.configurationsSet(), QList<int>({1})); // 0 would unconfigure it here
#endif
    QCOMPARE(m_f->port.interfacesClaimed(), QList<int>({0}));
    // String descriptor 3 (language 0), then the 64-byte block at 0x0801FFC0.
    QCOMPARE(setups(m_f->port.transfers()),
             QStringList({"80 06 0303 0000 256 1000", "C0 01 FFC0 0801 64 5000"}));
}

void TestZt460Connection::serialNumber_data()
{
    QTest::addColumn<QByteArray>("descriptor"); // null: the request stalls
    QTest::addColumn<QString>("shown");

    auto text = [](const QString &s) { return ScriptedPort::stringDescriptor(s); };
    // The text is shown as a number: 000123 loses its zeros, and a text that is no number, an
    // empty one or a failed read shows as 0 rather than as nothing.
    QTest::newRow("leading zeros dropped") << text("000123") << "123";
    QTest::newRow("letters give 0") << text("AB12") << "0";
    QTest::newRow("empty") << text("") << "0";
    QTest::newRow("request fails") << QByteArray() << "0";
    QTest::newRow("ends at a zero unit") << text(QString("12") + QChar(0) + "34") << "12";
    // 0x0131 and 0x0132 have the low bytes 0x31 and 0x32, the characters 1 and 2; the high bytes
    // are dropped.
    QTest::newRow("only the low byte of a unit")
        << text(QString(QChar(0x0131)) + QChar(0x0132)) << "12";
    QByteArray shortLength = text("1234");
    // A string descriptor starts with its total size, two header bytes plus two for each
    // character. Four characters make 10; with 6 written here only (6 - 2) / 2 = 2 of them count.
    shortLength[0] = 6;
    QTest::newRow("bytes past its length ignored") << shortLength << "12";
    QTest::newRow("odd trailing byte ignored") << text("12") + '3' << "12";
    // 4294967296 is 2 to the power of 32, one more than an unsigned 32-bit number holds, so the
    // conversion has to be wider than that.
    QTest::newRow("beyond 32 bits") << text("4294967296") << "4294967296";
}

void TestZt460Connection::serialNumber()
{
    QFETCH(QByteArray, descriptor);
    QFETCH(QString, shown);
    // Null and empty differ: a null array makes request 6, the descriptor read, fail, while a
    // descriptor without characters is a successful read. Firmware and name are expected after
    // either, so a failed serial number does not stop the identity read.
    if (descriptor.isNull())
        m_f->port.script(6, Reply::error(-9));
    else
        m_f->port.setSerialDescriptor(descriptor);

    m_f->attach(true);
    m_f->advance(2000);
    QCOMPARE(m_f->recorder.take(),
             QStringList({"connected true", "sn " + shown, "firmware 1.3.0", "name ZT460"}));
}

void TestZt460Connection::identityFields_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("firmware");

    QTest::newRow("short texts") << QByteArray("ZT460 Lab") << QByteArray("2.1.7 (build 14)");
    // These texts fill their fields of 16 and 36 bytes and leave no terminator. A reader that
    // looked only for a zero byte would run on past the end of the field.
    QTest::newRow("full width, no zero byte")
        << QByteArray("NAME-16-CHARS-XY") << QByteArray("FIRMWARE-TEXT-THAT-IS-36-CHARS-LONG!");
    QTest::newRow("empty") << QByteArray() << QByteArray();
}

void TestZt460Connection::identityFields()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, firmware);
    m_f->port.setMemory(0x0801FFC0, LinkFixture::identityBlock(name, firmware));

    m_f->attach(true);
    m_f->advance(2000);
    QCOMPARE(m_f->recorder.take(),
             QStringList({"connected true", "sn 123", "firmware " + QString::fromLatin1(firmware),
                          "name " + QString::fromLatin1(name)}));
}

void TestZt460Connection::identityReadFailure_data()
{
    QTest::addColumn<Reply>("reply");
    QTest::newRow("error") << Reply::error(-9);
    // One byte short of the 64 asked for: a partial block is dropped whole, even though it holds
    // the start of both texts.
    QTest::newRow("short") << Reply::bytes(LinkFixture::identityBlock("ZT460", "1.3.0").left(63));
    QTest::newRow("stall") << Reply::stall();
}

void TestZt460Connection::identityReadFailure()
{
    QFETCH(Reply, reply);
    m_f->port.script(Zt460::READ_FROM_ADDRESS, reply);

    m_f->attach(true);
    m_f->advance(2000);
    // The link stays connected without an identity. Firmware and name are not reported at all,
    // unlike an empty block, which reports them as empty.
    QCOMPARE(m_f->recorder.take(), QStringList({"connected true", "sn 123"}));
    QCOMPARE(m_f->port.transfers(Zt460::READ_FROM_ADDRESS).size(), 1); // never retried
}

void TestZt460Connection::close_data()
{
    QTest::addColumn<bool>("connected");
    QTest::addColumn<QStringList>("signalsSeen");
    QTest::newRow("while connected") << true << QStringList("connected false") + emptyIdentity;
    // Closing a closed link still reports the empty identity, but no change of connection.
    QTest::newRow("while closed") << false << emptyIdentity;
}

void TestZt460Connection::close()
{
    QFETCH(bool, connected);
    QFETCH(QStringList, signalsSeen);
    if (connected)
        m_f->connectLink();

    m_f->attach(false);
    QCOMPARE(m_f->recorder.take(), signalsSeen);
    QCOMPARE(m_f->port.openHandles(), 0);
    QVERIFY(m_f->port.transfers().isEmpty()); // no FINISH_DMX or release on the way out
}

void TestZt460Connection::reattachWhileConnected()
{
    m_f->connectLink();

    m_f->attach(true);
    // A second attach does not keep the open handle: the link closes at once and the full delay
    // starts again, so the identity is cleared and read afresh.
    QCOMPARE(m_f->recorder.take(), QStringList("connected false") + emptyIdentity);
    QCOMPARE(m_f->port.openHandles(), 0);

    m_f->advance(1999);
    QVERIFY(m_f->recorder.entries.isEmpty());
    m_f->advance(1);
    QCOMPARE(m_f->recorder.take(), opened);
    QCOMPARE(m_f->port.openHandles(), 1);
}

void TestZt460Connection::interfaceThatCannotBeOpened_data()
{
    QTest::addColumn<bool>("present");
    QTest::newRow("no interface") << false;
    QTest::newRow("open refused") << true;
}

void TestZt460Connection::interfaceThatCannotBeOpened()
{
    QFETCH(bool, present);
    m_f->port.setPresent(present);
    // One column drives both settings: false is an absent interface, true a present one that
    // refuses to open.
    m_f->port.setOpenFails(present);

    m_f->attach(true);
    m_f->advance(2000);
    QVERIFY(m_f->recorder.entries.isEmpty());
    QCOMPARE(m_f->port.openCalls(), 1);
    QCOMPARE(m_f->clock.pendingTimers(), 0); // no retry of its own

    // Still closed: DMX output is not sent.
    m_f->link.startDMX(true);
    QVERIFY(m_f->port.transfers().isEmpty());
}

void TestZt460Connection::twoPendingAttempts_data()
{
    QTest::addColumn<bool>("presentAtFirst");
    QTest::addColumn<int>("connectsAt");
    QTest::newRow("first attempt opens") << true << 2000;
    QTest::newRow("only the second finds it") << false << 3000;
}

// Attempts scheduled at 0 and 1000 ms: one handle, one connection, whichever attempt gets it.
void TestZt460Connection::twoPendingAttempts()
{
    QFETCH(bool, presentAtFirst);
    QFETCH(int, connectsAt);
    m_f->port.setPresent(presentAtFirst);

    m_f->attach(true);
    m_f->advance(1000);
    m_f->attach(true);
    // Time is 1000 here, with attempts due at 2000 and 3000. In the first row the attempt at 3000
    // finds the link connected and changes nothing; in the second the one at 2000 fails in
    // silence.
    QStringList seenAt2000, seenAt3000;
    m_f->advance(1000);
    seenAt2000 = m_f->recorder.take();
    m_f->port.setPresent(true);
    m_f->advance(1000);
    seenAt3000 = m_f->recorder.take();

    QCOMPARE(connectsAt == 2000 ? seenAt2000 : seenAt3000, opened);
    QVERIFY((connectsAt == 2000 ? seenAt3000 : seenAt2000).isEmpty());
    QCOMPARE(m_f->port.openHandles(), 1);

    // The requests made on opening are cleared, so the one transfer left is the start command. It
    // has to run on the handle that is still open.
    m_f->port.clearTransfers();
    m_f->link.startDMX(true);
    const auto sent = m_f->port.transfers();
    QCOMPARE(sent.size(), 1);
    QVERIFY(sent.first().onOpenHandle);
}

void TestZt460Connection::pendingAttemptOutlivesDetach()
{
    m_f->attach(true);
    m_f->advance(500);
    // Detaching does not cancel the attempt scheduled at time 0. It comes due at 500 + 1500 = 2000
    // and opens, because the scripted interface is still there.
    m_f->attach(false);
    QCOMPARE(m_f->recorder.take(), emptyIdentity);

    m_f->advance(1500);
    QCOMPARE(m_f->recorder.take(), opened);
    QCOMPARE(m_f->port.openHandles(), 1);
}

void TestZt460Connection::transferErrorsKeepConnection()
{
    m_f->connectLink();
    m_f->port.setPresent(false); // unplugged; the watcher has not told the link yet

    m_f->link.startDMX(true);
    m_f->link.startDMX(false);
    const auto attempts = m_f->port.transfers();
    QCOMPARE(attempts.size(), 6); // three failing attempts each, the link still connected
    // Failed transfers neither close the link nor emit a signal; the connection ends with the
    // detach below.
    QVERIFY(m_f->recorder.entries.isEmpty());

    m_f->attach(false);
    QCOMPARE(m_f->recorder.take(), QStringList("connected false") + emptyIdentity);
}

void TestZt460Connection::destructionWhileConnected()
{
    // A second link on the fixture's port and clock, so the test decides when it is destroyed. The
    // fixture's own link is not attached here, so the one open handle belongs to this one.
    auto link = std::make_unique<Zt460>(&m_f->port, &m_f->clock);
    emit link->deviceAttached(true);
    m_f->advance(2000);
    QCOMPARE(m_f->port.openHandles(), 1);
    m_f->port.clearTransfers();

    link.reset();
    // Destruction sends FINISH_DMX before the handle closes, unlike a detach, which sends nothing.
    QCOMPARE(setups(m_f->port.transfers()), QStringList("40 0F 0000 0000 0 7000"));
    QCOMPARE(m_f->port.openHandles(), 0);
}

QTEST_GUILESS_MAIN(TestZt460Connection)
#include "tst_zt460connection.moc"
