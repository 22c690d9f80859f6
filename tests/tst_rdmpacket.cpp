/*
 * Checks the RDM byte formats in both directions, with no device attached. Packets are built from
 * a destination, command class, PID and sub-device, given their parameter data, and compared byte
 * for byte with literals. In the other direction, a device info block is read back field by field,
 * and blocks of the wrong length must be refused. The remaining tests hold the text form of UIDs
 * and the contents of the enums steady. The tests share no state, so they can run in any order.
 */
#include "rdm/rdmdeviceinfo.h"
#include "rdm/rdmpacket.h"
#include "rdm/rdmuid.h"

#include <QtTest>

class TestRdmPacket : public QObject
{
    Q_OBJECT

private slots:
    void encodes_data();
    void encodes();
    void defaultPacketHasNoDestination();
    void sixteenBitParameterDataIsBigEndian();
    void deviceInfo_data();
    void deviceInfo();
    void deviceInfoDecodesExample();
    void uidForms();
    void standardParameters();
};

void TestRdmPacket::encodes_data()
{
    QTest::addColumn<int>("commandClass");
    QTest::addColumn<int>("pid");
    QTest::addColumn<int>("subdevice");
    QTest::addColumn<QByteArray>("pd");
    QTest::addColumn<QByteArray>("expected");

    // The third byte is the message length, 0x18 or 24, which leaves out the two checksum bytes at
    // the end. fromHex skips the spaces, which only set the data length and checksum apart.
    QTest::newRow("GET DEVICE_INFO")
        << int(RdmPacket::GetCmd) << 0x0060 << 0 << QByteArray()
        << QByteArray::fromHex("cc0118123456789abc0102030101010001000000200060 00 00d9");
    // Two bytes of data raise the length byte to 0x1a, and the data's own length, 02, stands just
    // before it.
    QTest::newRow("SET DMX_START_ADDRESS 1")
        << int(RdmPacket::SetCmd) << 0x00F0 << 0 << QByteArray::fromHex("0001")
        << QByteArray::fromHex("cc011a123456789abc01020301010100010000003000f0020001 007e");
    // 300 is 0x012c and goes out high byte first, as 01 2c.
    QTest::newRow("sub-device 300")
        << int(RdmPacket::GetCmd) << 0x0060 << 300 << QByteArray()
        << QByteArray::fromHex("cc0118123456789abc010203010101000100012c200060 00 0106");
    // A PID without an enumerator must reach the wire unchanged.
    QTest::newRow("manufacturer PID")
        << int(RdmPacket::GetCmd) << 0x8001 << 0 << QByteArray()
        << QByteArray::fromHex("cc0118123456789abc0102030101010001000000208001 00 fffa");
}

void TestRdmPacket::encodes()
{
    QFETCH(int, commandClass);
    QFETCH(int, pid);
    QFETCH(int, subdevice);
    QFETCH(QByteArray, pd);
    QFETCH(QByteArray, expected);

    // The table holds plain ints, so they are cast back to the enum types here; 0x8001 passes
    // through ParameterId without being one of its names.
    RdmPacket packet(QByteArray::fromHex("123456789abc"), RdmPacket::CommandClass(commandClass),
                     RdmPacket::ParameterId(pid), quint16(subdevice));
    packet.setParameterData(pd);
    const QByteArray bytes = packet.toByteArray();
    // The checksum of each row is recomputed here the slow way, so a wrong literal shows up too.
    quint16 sum = 0;
    // Stops two bytes short, because those hold the checksum itself, high byte first.
    for (int i = 0; i < bytes.size() - 2; ++i)
        sum = quint16(sum + qint8(bytes.at(i)));
    QCOMPARE(quint8(bytes.at(bytes.size() - 2)), quint8(sum >> 8));
    QCOMPARE(quint8(bytes.at(bytes.size() - 1)), quint8(sum & 0xFF));
    QCOMPARE(bytes.toHex(' '), expected.toHex(' '));
    // 24 bytes are fixed and the data adds to them, so the SET row gives 26.
    QCOMPARE(packet.messageLength(), 24 + pd.size());
}

void TestRdmPacket::defaultPacketHasNoDestination()
{
    RdmPacket packet;
    QCOMPARE(packet.startCode(), quint8(0xCC));
    QCOMPARE(packet.subStartCode(), quint8(0x01));
    QCOMPARE(packet.sourceUid(), QByteArray::fromHex("010203010101"));
    QCOMPARE(packet.portId(), quint8(1));
    QCOMPARE(packet.commandClass(), RdmPacket::GetCmd);
    QCOMPARE(int(packet.parameterId()), 1);
    const QByteArray bytes = packet.toByteArray();
    // A packet with a destination and no data has 26 bytes; without the six of the UID 20 remain.
    QCOMPARE(bytes.size(), 20);
    // Without a destination every later field moves up by six bytes.
    QCOMPARE(bytes.mid(3, 6), QByteArray::fromHex("010203010101"));
    // Offset 14 is the command class, 20 in a full packet, followed by the default PID 1 in two
    // bytes.
    QCOMPARE(bytes.mid(14, 3), QByteArray::fromHex("200001"));
}

void TestRdmPacket::sixteenBitParameterDataIsBigEndian()
{
    RdmPacket packet(QByteArray(6, '\1'), RdmPacket::SetCmd, RdmPacket::DmxStartAddress, 0);
    // The argument's type picks the width: a quint16 is stored as two bytes, a quint8 as one. Each
    // call replaces the earlier data instead of adding to it.
    packet.setParameterData(quint16(0x0102));
    QCOMPARE(packet.parameterData(), QByteArray::fromHex("0102"));
    packet.setParameterData(quint8(7));
    QCOMPARE(packet.parameterData(), QByteArray::fromHex("07"));
    packet.clearParameterData();
    QCOMPARE(packet.messageLength(), 24);
}

void TestRdmPacket::deviceInfo_data()
{
    QTest::addColumn<QByteArray>("pd");
    QTest::addColumn<bool>("valid");
    // A complete block has exactly 19 bytes; one byte fewer or more makes it invalid.
    const QByteArray example = QByteArray::fromHex("01001234050100000102001001030001000204");
    QTest::newRow("19 bytes") << example << true;
    QTest::newRow("18 bytes") << example.left(18) << false;
    QTest::newRow("20 bytes") << example + QByteArray(1, '\0') << false;
    QTest::newRow("empty") << QByteArray() << false;
}

void TestRdmPacket::deviceInfo()
{
    QFETCH(QByteArray, pd);
    QFETCH(bool, valid);
    const RdmDeviceInfo info(pd);
    QCOMPARE(info.isValid(), valid);
    // A refused block reads as zeros, with no partial values: the 18-byte row still contains the
    // footprint 0x0010, yet 0 must come back.
    if (!valid) {
        QCOMPARE(info.protocolMajor(), quint8(0));
        QCOMPARE(info.dmxFootprint(), quint16(0));
        QCOMPARE(info.subDeviceCount(), quint16(0));
        QCOMPARE(info.sensorCount(), quint8(0));
    }
}

void TestRdmPacket::deviceInfoDecodesExample()
{
    // Read in order, 0100 is the protocol version 1.0, 0501 the category, 00000102 the software
    // version, 0010 the footprint of 16, 01 and 03 the personality and their count, 0001 the start
    // address, 0002 the sub-devices and 04 the sensors.
    const RdmDeviceInfo info(QByteArray::fromHex("01001234050100000102001001030001000204"));
    QVERIFY(info.isValid());
    QCOMPARE(info.protocolMajor(), quint8(1));
    QCOMPARE(info.protocolMinor(), quint8(0));
    QCOMPARE(info.productCategory(), quint16(RdmPacket::DimmerAcIncandescent));
    QCOMPARE(info.softwareVersionId(), quint32(0x102));
    QCOMPARE(info.dmxFootprint(), quint16(16));
    QCOMPARE(info.currentPersonality(), quint8(1));
    QCOMPARE(info.personalityCount(), quint8(3));
    QCOMPARE(info.dmxStartAddress(), quint16(1));
    QCOMPARE(info.subDeviceCount(), quint16(2));
    QCOMPARE(info.sensorCount(), quint8(4));
}

void TestRdmPacket::uidForms()
{
    const QByteArray bytes = QByteArray::fromHex("123456789abc");
    // Text comes out as twelve lowercase digits without a separator, while reading accepts either
    // case.
    QCOMPARE(RdmUid::toText(bytes), QStringLiteral("123456789abc"));
    QCOMPARE(RdmUid::fromText(QStringLiteral("123456789abc")), bytes);
    QCOMPARE(RdmUid::fromText(QStringLiteral("123456789ABC")), bytes);
    QVERIFY(RdmUid::isNull(QByteArray(6, '\0')));
    QVERIFY(!RdmUid::isNull(bytes));
}

void TestRdmPacket::standardParameters()
{
    QCOMPARE(int(RdmPacket::ControlOther), 0x70FF);
    QVERIFY(int(RdmPacket::ControlOther) != int(RdmPacket::ScenicOther));
    // keyCount() counts the declared names, so adding or removing an enumerator means changing the
    // number here too.
    QCOMPARE(QMetaEnum::fromType<RdmPacket::ParameterId>().keyCount(), 52);
    QVERIFY(RdmPacket::isStandardParameter(0x0400));
    QVERIFY(!RdmPacket::isStandardParameter(0x8001));
    QCOMPARE(QMetaEnum::fromType<RdmPacket::SensorUnit>().keyCount(), 29);
    QCOMPARE(QMetaEnum::fromType<RdmPacket::SensorType>().keyCount(), 34);
    QCOMPARE(QMetaEnum::fromType<RdmPacket::ProductCategory>().keyCount(), 61);
}

// No application object is created, so a test added here can't rely on an event loop.
QTEST_APPLESS_MAIN(TestRdmPacket)
#include "tst_rdmpacket.moc"
