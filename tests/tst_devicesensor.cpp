/*
 * Feeds raw definition and value records into a DeviceSensor and compares what it decodes from
 * them. The records are applied to a sensor that already holds other data, so fields that a short
 * record lacks must fall back to 0, false or empty instead of keeping their old content. The
 * support codes go through one setter that drives two flags, watched by signal spies. Qt Test
 * pairs a test with the slot of the same name ending in _data and runs it once for each row that
 * slot adds.
 */
#include "model/devicesensor.h"

#include <QtTest>

class TestDeviceSensor : public QObject
{
    Q_OBJECT

private slots:
    void blankSensor();
    void definitionRecords_data();
    void definitionRecords();
    void valueRecords_data();
    void valueRecords();
    void supportCodes_data();
    void supportCodes();
};

void TestDeviceSensor::blankSensor()
{
    DeviceSensor sensor(nullptr);
    // Type code 0 decodes to Temperature in the "full" row below, so a blank sensor must be given
    // Other explicitly rather than start at zero.
    QCOMPARE(sensor.type(), DeviceSensor::Other);
    QCOMPARE(sensor.unit(), RdmDeviceParameter::UnitNone);
    QCOMPARE(sensor.unitprefix(), RdmDeviceParameter::PrefixNone);
    QCOMPARE(sensor.rangeminimum(), short(0));
    QCOMPARE(sensor.rangemaximum(), short(0));
    QCOMPARE(sensor.present(), short(0));
    QCOMPARE(sensor.recorded(), short(0));
    QVERIFY(!sensor.recordedsupport());
    QVERIFY(!sensor.lowesthighestsupport());
    QVERIFY(sensor.description().isEmpty());
}

void TestDeviceSensor::definitionRecords_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("prefix");
    QTest::addColumn<QList<short>>("limits"); // range min, max, normal min, max
    QTest::addColumn<bool>("recorded");
    QTest::addColumn<bool>("lowestHighest");
    QTest::addColumn<QString>("description");

    // Sensor number, type, unit and prefix take a byte apiece, then come four signed words, high
    // byte first: ffd8 is -40, 0096 is 150 and 0050 is 80. That makes 12 bytes, so the support
    // byte has index 12 and the description starts at 13.
    const QByteArray head = QByteArray::fromHex("02" "00" "01" "00" "ffd8" "0096" "0000" "0050");
    // Support byte 03 has both bits set: bit 0 for the recorded value, bit 1 for lowest and
    // highest. The length 10 includes the zero byte, which must not reach the description.
    QTest::newRow("full") << head + QByteArray::fromHex("03") + QByteArray("Head temp\0", 10)
                          << int(DeviceSensor::Temperature) << int(RdmDeviceParameter::Centigrade)
                          << 0 << QList<short>{-40, 150, 0, 80} << true << true << "Head temp";
    // With no zero byte to stop at, the description runs to the end of the record. Support byte 01
    // sets the recorded flag alone.
    QTest::newRow("description without terminator")
        << head + QByteArray::fromHex("01") + QByteArray(32, 'd') << 0 << 1 << 0
        << QList<short>{-40, 150, 0, 80} << true << false << QString(32, 'd');
    // The codes 0x64, 0x1c and 0x13 come back as 100, 28 and 19. The record stops after the
    // prefix, so the limits, flags and description are blank.
    QTest::newRow("unnamed type code kept") << QByteArray::fromHex("00" "64" "1c" "13")
                                            << 100 << 28 << 19 << QList<short>{0, 0, 0, 0}
                                            << false << false << "";
    // The range minimum ff9c is complete and gives -100. One byte is left for the maximum, which
    // is half a word, so it and the later limits are 0.
    QTest::newRow("ends inside the range maximum")
        << QByteArray::fromHex("00" "01" "02" "03" "ff9c" "00") << 1 << 2 << 3
        << QList<short>{-100, 0, 0, 0} << false << false << "";
}

void TestDeviceSensor::definitionRecords()
{
    QFETCH(QByteArray, record);
    QFETCH(int, type);
    QFETCH(int, unit);
    QFETCH(int, prefix);
    QFETCH(QList<short>, limits);
    QFETCH(bool, recorded);
    QFETCH(bool, lowestHighest);
    QFETCH(QString, description);

    DeviceSensor sensor(nullptr);
    // Start from a filled sensor so that missing fields visibly become 0 and empty.
    sensor.applyDefinition(QByteArray::fromHex("00" "05" "0a" "01" "0001" "0002" "0003" "0004"
                                               "00")
                           + "Old");
    sensor.applyDefinition(record);
    // The comparison is made on integers so that a code without a name, such as 100, can be
    // checked too.
    QCOMPARE(int(sensor.type()), type);
    QCOMPARE(int(sensor.unit()), unit);
    QCOMPARE(int(sensor.unitprefix()), prefix);
    // The extra parentheses keep the commas of the list from splitting the macro's arguments.
    QCOMPARE((QList<short>{sensor.rangeminimum(), sensor.rangemaximum(), sensor.normalminimum(),
                           sensor.normalmaximum()}),
             limits);
    QCOMPARE(sensor.recordedsupport(), recorded);
    QCOMPARE(sensor.lowesthighestsupport(), lowestHighest);
    QCOMPARE(sensor.description(), description);
}

void TestDeviceSensor::valueRecords_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QList<short>>("values"); // present, lowest, highest, recorded

    // After the sensor number come four signed words. 7fff and 8000 are the two ends of the range,
    // 32767 and -32768.
    QTest::newRow("full") << QByteArray::fromHex("00" "fff6" "0001" "7fff" "8000")
                          << QList<short>{-10, 1, 32767, -32768};
    QTest::newRow("five bytes") << QByteArray::fromHex("00" "0010" "0020")
                                << QList<short>{16, 32, 0, 0};
    // A lone byte 12 must not be taken for either half of a value: the result is 0, not 18 or
    // 4608.
    QTest::newRow("ends inside the present value") << QByteArray::fromHex("00" "12")
                                                   << QList<short>{0, 0, 0, 0};
    // The bytes after the fourth word are ignored.
    QTest::newRow("longer than its layout")
        << QByteArray::fromHex("00" "0001" "0002" "0003" "0004" "ffff")
        << QList<short>{1, 2, 3, 4};
}

void TestDeviceSensor::valueRecords()
{
    QFETCH(QByteArray, record);
    QFETCH(QList<short>, values);

    DeviceSensor sensor(nullptr);
    // The old values differ from one another and from 0, so a field that a short record fails to
    // reset shows up as 257, 514, 771 or 1028.
    sensor.applyValue(QByteArray::fromHex("00" "0101" "0202" "0303" "0404"));
    sensor.applyValue(record);
    QCOMPARE((QList<short>{sensor.present(), sensor.lowestdetected(), sensor.highestdetected(),
                           sensor.recorded()}),
             values);
}

void TestDeviceSensor::supportCodes_data()
{
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<bool>("recorded");
    QTest::addColumn<bool>("lowestHighest");

    QTest::newRow("0") << QList<int>{0} << false << false;
    QTest::newRow("1") << QList<int>{1} << true << false;
    QTest::newRow("2") << QList<int>{2} << false << true;
    // Read as a plain bit mask, 5 would turn lowest/highest off, as its bit 1 is clear. Both flags
    // are expected to stay as code 3 left them.
    QTest::newRow("3 then 5 keeps both") << QList<int>{3, 5} << true << true;
    QTest::newRow("2 then 2 again") << QList<int>{2, 2} << false << true;
    QTest::newRow("3 then 0") << QList<int>{3, 0} << false << false;
}

void TestDeviceSensor::supportCodes()
{
    QFETCH(QList<int>, codes);
    QFETCH(bool, recorded);
    QFETCH(bool, lowestHighest);

    DeviceSensor sensor(nullptr);
    // The spies are attached before the first code is set, so their counts can be compared with
    // the number of codes.
    QSignalSpy recordedSpy(&sensor, &DeviceSensor::recordedsupportChanged);
    QSignalSpy lowestHighestSpy(&sensor, &DeviceSensor::lowesthighestsupportChanged);
    for (int code : codes)
        sensor.setRecordedsupport(uchar(code));

    QCOMPARE(sensor.recordedsupport(), recorded);
    QCOMPARE(sensor.lowesthighestsupport(), lowestHighest);
    // Both flags are announced on every call, changed or not, carrying the current state.
    QCOMPARE(recordedSpy.count(), codes.size());
    QCOMPARE(lowestHighestSpy.count(), codes.size());
    QCOMPARE(recordedSpy.last().at(0).toBool(), recorded);
    QCOMPARE(lowestHighestSpy.last().at(0).toBool(), lowestHighest);
}

QTEST_GUILESS_MAIN(TestDeviceSensor)
#include "tst_devicesensor.moc"
