/*
 * Checks how an RDM parameter object turns bytes into values and back, with no link or window
 * involved. Responder data enters through setValue, which decodes it by data type into a list of
 * entries. An edit enters through changeValue, which replaces one entry and hands the re-encoded
 * list to the setParameterValue signal, sized by the parameter data length. Data type and length
 * therefore have to be in place before the calls that depend on them. The remaining tests cover
 * the two ways a parameter gets its properties: the presets looked up by PID and a
 * PARAMETER_DESCRIPTION record.
 */
#include "model/rdmdeviceparameter.h"
#include "rdm/rdmpacket.h"

#include <QtTest>

using Parameter = RdmDeviceParameter;

// Lets the enum travel in a QVariant. The tables below carry the codes as int instead, so a row
// can also hold a bare number such as 9 or 12.
Q_DECLARE_METATYPE(RdmDeviceParameter::ParameterDataType)
Q_DECLARE_METATYPE(RdmDeviceParameter::ParameterCommandClass)

class TestRdmDeviceParameter : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds a table by name: the slot ending in _data feeds the slot with the same name
    // without the ending. Renaming one without the other leaves the test without its rows.
    void setValueDecodes_data();
    void setValueDecodes();
    void setValueNotifiesOnlyOnChange();
    void changeValueEncodes_data();
    void changeValueEncodes();
    void changeValueOfUnencodableTypeSendsNothing_data();
    void changeValueOfUnencodableTypeSendsNothing();
    void asciiAlwaysHasAField();
    void presets_data();
    void presets();
    void factoryDefaultsSetCarriesNoData();
    void descriptionRecordFields();
    void descriptionRecordAppliedInOrder();
    void descriptionCommandClass_data();
    void descriptionCommandClass();
    void shortDescriptionRecord();
};

void TestRdmDeviceParameter::setValueDecodes_data()
{
    QTest::addColumn<int>("datatype");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QVariantList>("expected");
    // QVariant compares numbers by value, so int 1 equals unsigned 1 and the expected list alone
    // would not notice a changed entry type. This column pins the type down.
    QTest::addColumn<int>("entryType");

    const int i = QMetaType::Int;
    const int u = QMetaType::UInt;
    // Types without a decoding give an empty list, whatever bytes arrive. The entry type in such
    // rows is a filler, as there is no entry to check it on.
    QTest::newRow("not defined") << int(RdmStandard::NotDefined) << QByteArray::fromHex("0102")
                                 << QVariantList() << i;
    QTest::newRow("bit field") << int(RdmStandard::BitField) << QByteArray::fromHex("01")
                               << QVariantList() << i;
    QTest::newRow("unknown type code") << 9 << QByteArray::fromHex("01") << QVariantList() << i;
    // The length 7 is needed: without it QByteArray would end at the embedded zero byte, and the
    // row would no longer show that the decoder drops "def".
    QTest::newRow("text up to zero byte") << int(RdmStandard::Ascii) << QByteArray("abc\0def", 7)
                                          << QVariantList{QString("abc")} << int(QMetaType::QString);
    // Empty text still decodes to one empty entry, whereas empty numeric data gives no entries at
    // all.
    QTest::newRow("text empty") << int(RdmStandard::Ascii) << QByteArray()
                                << QVariantList{QString()} << int(QMetaType::QString);
    // The single byte e9 is a complete Latin-1 character but not valid UTF-8, so this row fails if
    // the decoder switches to UTF-8.
    QTest::newRow("text latin-1") << int(RdmStandard::Ascii) << QByteArray::fromHex("e9")
                                  << QVariantList{QString::fromLatin1("\xe9")}
                                  << int(QMetaType::QString);
    QTest::newRow("unsigned bytes") << int(RdmStandard::UnsignedByte) << QByteArray::fromHex("ff01")
                                    << QVariantList{255, 1} << i;
    QTest::newRow("unsigned bytes empty") << int(RdmStandard::UnsignedByte) << QByteArray()
                                          << QVariantList() << i;
    // Bytes are read as two's complement: ff is -1, 80 is -128 and 7f is 127, which covers both
    // ends of the range.
    QTest::newRow("signed bytes") << int(RdmStandard::SignedByte) << QByteArray::fromHex("ff807f")
                                  << QVariantList{-1, -128, 127} << i;
    // The entry count rounds up: 1234 gives 4660, and the lone byte 56 still gets an entry, but as
    // 0 instead of a half-read number.
    QTest::newRow("unsigned words, odd length") << int(RdmStandard::UnsignedWord)
                                                << QByteArray::fromHex("123456")
                                                << QVariantList{4660, 0} << i;
    QTest::newRow("signed words") << int(RdmStandard::SignedWord) << QByteArray::fromHex("fffe8000")
                                  << QVariantList{-2, -32768} << i;
    // 4294967295 does not fit an int, so this type yields unsigned entries while the narrower ones
    // yield int.
    QTest::newRow("unsigned dwords") << int(RdmStandard::UnsignedDword)
                                     << QByteArray::fromHex("ffffffff00000001")
                                     << QVariantList{4294967295u, 1u} << u;
    // The first four bytes give -1. The single byte left over follows the same rule as for words
    // and becomes 0, not 1.
    QTest::newRow("signed dwords, incomplete last") << int(RdmStandard::SignedDword)
                                                    << QByteArray::fromHex("ffffffff01")
                                                    << QVariantList{-1, 0} << i;
}

void TestRdmDeviceParameter::setValueDecodes()
{
    QFETCH(int, datatype);
    QFETCH(QByteArray, data);
    QFETCH(QVariantList, expected);
    QFETCH(int, entryType);

    Parameter parameter(0x8001, nullptr);
    parameter.setDatatype(Parameter::ParameterDataType(datatype));
    parameter.setValue(data);
    const QVariantList value = parameter.value();
    QCOMPARE(value, expected);
    for (const QVariant &entry : value)
        QCOMPARE(entry.userType(), entryType);
}

void TestRdmDeviceParameter::setValueNotifiesOnlyOnChange()
{
    Parameter parameter(0x8001, nullptr);
    parameter.setDatatype(RdmStandard::UnsignedWord);
    QSignalSpy changed(&parameter, &Parameter::valueChanged);
    parameter.setValue(QByteArray::fromHex("0102"));
    // The same bytes decode to the same list, so this second call must stay silent.
    parameter.setValue(QByteArray::fromHex("0102"));
    QCOMPARE(changed.count(), 1);
    // 0102 is still 258, but the extra byte adds an entry of 0. The list has changed, so the
    // signal is due.
    parameter.setValue(QByteArray::fromHex("010203"));
    QCOMPARE(changed.count(), 2);
    QCOMPARE(parameter.value(), (QVariantList{258, 0}));
}

// Rows with sends set to false expect no signal and an untouched list; their expected bytes are
// not looked at. The last column is the length after the edit, which differs from the one before
// only where text starts with length 0.
void TestRdmDeviceParameter::changeValueEncodes_data()
{
    QTest::addColumn<int>("datatype");
    QTest::addColumn<int>("pdlsize");
    QTest::addColumn<QByteArray>("initial");
    QTest::addColumn<int>("index");
    QTest::addColumn<QVariant>("newValue");
    QTest::addColumn<bool>("sends");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<int>("pdlsizeAfter");

    // 0102 decodes to {1, 2} and the edit makes it {1, 7}. Length 3 asks for one byte more than
    // the list has, so a 0 is added: 01 07 00.
    QTest::newRow("bytes, missing entry gives 0")
        << int(RdmStandard::UnsignedByte) << 3 << QByteArray::fromHex("0102") << 1 << QVariant(7)
        << true << QByteArray::fromHex("010700") << 3;
    // 300 is 0x12c, and only its low byte 2c fits the width.
    QTest::newRow("byte cut to width") << int(RdmStandard::UnsignedByte) << 1
                                       << QByteArray::fromHex("00") << 0 << QVariant(300) << true
                                       << QByteArray::fromHex("2c") << 1;
    QTest::newRow("byte from a switch") << int(RdmStandard::UnsignedByte) << 1
                                        << QByteArray::fromHex("00") << 0 << QVariant(true)
                                        << true << QByteArray::fromHex("01") << 1;
    QTest::newRow("signed byte") << int(RdmStandard::SignedByte) << 1 << QByteArray::fromHex("00")
                                 << 0 << QVariant(-1) << true << QByteArray::fromHex("ff") << 1;
    QTest::newRow("word big-endian") << int(RdmStandard::UnsignedWord) << 2
                                     << QByteArray::fromHex("0000") << 0 << QVariant(4660) << true
                                     << QByteArray::fromHex("1234") << 2;
    // The whole list is encoded again, not just the edited entry: 5 goes out unchanged as 0005,
    // followed by -2 as fffe.
    QTest::newRow("signed word, second entry")
        << int(RdmStandard::SignedWord) << 4 << QByteArray::fromHex("00050000") << 1
        << QVariant(-2) << true << QByteArray::fromHex("0005fffe") << 4;
    // Numbers from QML can arrive as double. 3000000000 is above the largest int, so a conversion
    // by way of a signed 32-bit number would not give b2d05e00.
    QTest::newRow("unsigned dword from a number of the views")
        << int(RdmStandard::UnsignedDword) << 4 << QByteArray::fromHex("00000000") << 0
        << QVariant(3000000000.0) << true << QByteArray::fromHex("b2d05e00") << 4;
    // Length 6 has room for one whole 4-byte value. The two bytes left are not padded, so four
    // bytes go out while the stored length stays 6.
    QTest::newRow("signed dword, whole values only")
        << int(RdmStandard::SignedDword) << 6 << QByteArray::fromHex("00000000") << 0
        << QVariant(-1) << true << QByteArray::fromHex("ffffffff") << 6;
    // Length 0 does not suppress the command: the signal comes with empty data, and the model
    // still takes the 9.
    QTest::newRow("numbers with pdl 0 send empty data")
        << int(RdmStandard::UnsignedByte) << 0 << QByteArray::fromHex("05") << 0 << QVariant(9)
        << true << QByteArray() << 0;
    // Text treats length 0 as not yet known: it is raised to 32 and stays so afterwards. "Hi" is
    // followed by 30 zero bytes.
    QTest::newRow("text with pdl 0 gets 32 bytes")
        << int(RdmStandard::Ascii) << 0 << QByteArray() << 0 << QVariant(QString("Hi")) << true
        << QByteArray("Hi").append(QByteArray(30, '\0')) << 32;
    QTest::newRow("text cut to pdl") << int(RdmStandard::Ascii) << 4 << QByteArray("old") << 0
                                     << QVariant(QString("Longer")) << true << QByteArray("Long")
                                     << 4;
    QTest::newRow("text padded to pdl") << int(RdmStandard::Ascii) << 4 << QByteArray() << 0
                                        << QVariant(QString("ab")) << true
                                        << QByteArray("ab\0\0", 4) << 4;
    QTest::newRow("index past the list") << int(RdmStandard::UnsignedByte) << 1
                                         << QByteArray::fromHex("01") << 5 << QVariant(2) << false
                                         << QByteArray() << 1;
    // A text parameter has one entry even without data, so this row fails on the index itself and
    // not because the list is empty.
    QTest::newRow("negative index") << int(RdmStandard::Ascii) << 0 << QByteArray() << -1
                                    << QVariant(QString("x")) << false << QByteArray() << 0;
}

void TestRdmDeviceParameter::changeValueEncodes()
{
    QFETCH(int, datatype);
    QFETCH(int, pdlsize);
    QFETCH(QByteArray, initial);
    QFETCH(int, index);
    QFETCH(QVariant, newValue);
    QFETCH(bool, sends);
    QFETCH(QByteArray, expected);
    QFETCH(int, pdlsizeAfter);

    Parameter parameter(0x8123, nullptr);
    parameter.setDatatype(Parameter::ParameterDataType(datatype));
    parameter.setPdlsize(uchar(pdlsize));
    parameter.setValue(initial);
    // Kept for the rows that send nothing, where the list must come out exactly as it was.
    const QVariantList before = parameter.value();

    // The spies are created after the setup, so what setValue and the setters emit does not count
    // towards the edit.
    QSignalSpy valueChanged(&parameter, &Parameter::valueChanged);
    QSignalSpy sent(&parameter, &Parameter::setParameterValue);
    parameter.changeValue(index, newValue);

    // An edit is announced only through setParameterValue. Code that waits for valueChanged will
    // not hear of it.
    QCOMPARE(valueChanged.count(), 0);
    QCOMPARE(parameter.pdlsize(), uchar(pdlsizeAfter));
    if (!sends) {
        QCOMPARE(sent.count(), 0);
        QCOMPARE(parameter.value(), before);
        return;
    }
    QCOMPARE(sent.count(), 1);
    QCOMPARE(sent.at(0).at(0).value<ushort>(), ushort(0x8123));
    QCOMPARE(sent.at(0).at(1).toByteArray().toHex(), expected.toHex());
    // The list keeps the value as entered, not as sent: 300 stays 300 although 2c went out, and
    // "Longer" stays whole although "Long" was sent.
    QCOMPARE(parameter.value().at(index), newValue);
}

void TestRdmDeviceParameter::changeValueOfUnencodableTypeSendsNothing_data()
{
    QTest::addColumn<int>("datatype");
    QTest::newRow("not defined") << int(RdmStandard::NotDefined);
    QTest::newRow("bit field") << int(RdmStandard::BitField);
    QTest::newRow("unknown code") << 12;
}

void TestRdmDeviceParameter::changeValueOfUnencodableTypeSendsNothing()
{
    QFETCH(int, datatype);
    // Give the list an entry first; these types alone would decode to nothing.
    Parameter parameter(0x8123, nullptr);
    parameter.setDatatype(RdmStandard::UnsignedByte);
    parameter.setPdlsize(1);
    parameter.setValue(QByteArray::fromHex("01"));
    // Changing the type keeps the decoded entry, so index 0 is valid and the missing encoding is
    // the only thing that can hold back the signal.
    parameter.setDatatype(Parameter::ParameterDataType(datatype));

    QSignalSpy sent(&parameter, &Parameter::setParameterValue);
    parameter.changeValue(0, 5);
    QCOMPARE(sent.count(), 0);
    // Unlike an edit with a bad index, this one does reach the list: the 1 has become 5, though
    // nothing was sent.
    QCOMPARE(parameter.value(), QVariantList{5});
}

void TestRdmDeviceParameter::asciiAlwaysHasAField()
{
    Parameter parameter(0x8001, nullptr);
    QSignalSpy changed(&parameter, &Parameter::valueChanged);
    // Switching an empty parameter to text adds one empty string and signals it once, so there is
    // an entry to edit before any data has been read.
    parameter.setDatatype(RdmStandard::Ascii);
    QCOMPARE(parameter.value(), QVariantList{QString()});
    QCOMPARE(changed.count(), 1);

    Parameter filled(0x8002, nullptr);
    filled.setDatatype(RdmStandard::UnsignedByte);
    filled.setValue(QByteArray::fromHex("07"));
    // The empty string is added only to an empty list. An entry already there stays, even though 7
    // came from another type.
    filled.setDatatype(RdmStandard::Ascii);
    QCOMPARE(filled.value(), QVariantList{7});
}

void TestRdmDeviceParameter::presets_data()
{
    QTest::addColumn<int>("pid");
    QTest::addColumn<QString>("description");
    QTest::addColumn<int>("datatype");
    QTest::addColumn<int>("pdlsize");
    QTest::addColumn<int>("commandclass");
    QTest::addColumn<uint>("minimum");
    QTest::addColumn<uint>("maximum");
    // A list of words separated by spaces, one for each property that must be on; an empty string
    // means all of them are off.
    QTest::addColumn<QString>("flags");
    QTest::addColumn<QVariantList>("value");

    QTest::newRow("model description")
        << 0x0080 << "Device description" << int(RdmStandard::Ascii) << 32 << 0 << 0u << 0u
        << "hide" << QVariantList{QString()};
    QTest::newRow("factory defaults") << 0x0090 << "Factory defaults"
                                      << int(RdmStandard::UnsignedByte) << 0 << 2 << 0u << 1u
                                      << "button" << QVariantList();
    QTest::newRow("boot software id") << 0x00C1 << "Boot software version id"
                                      << int(RdmStandard::UnsignedDword) << 4 << 0 << 0u << 0u << ""
                                      << QVariantList();
    QTest::newRow("lamp hours") << 0x0401 << "Lamp hours" << int(RdmStandard::UnsignedDword) << 4
                                << 0 << 0u << 2147483647u << "statistic" << QVariantList();
    QTest::newRow("lamp state") << 0x0403 << "Lamp state" << int(RdmStandard::UnsignedByte) << 1
                                << 0 << 0u << 0u << "statistic lamp" << QVariantList();
    QTest::newRow("display invert") << 0x0500 << "Display invert" << int(RdmStandard::UnsignedByte)
                                    << 1 << 2 << 0u << 2u << "" << QVariantList();
    QTest::newRow("real time clock") << 0x0603 << "Real time clock" << int(RdmStandard::NotDefined)
                                     << 16 << 2 << 0u << 0u << "" << QVariantList();
    // This preset starts with a numeric entry without any data having been read, so changeValue
    // has an index 0 to work on at once.
    QTest::newRow("reset device") << 0x1001 << "Reset device" << int(RdmStandard::UnsignedByte) << 1
                                  << 2 << 0u << 255u << "reset" << QVariantList{48};
    // Only the description is filled in here; the other columns hold zero, empty or off.
    QTest::newRow("name only") << 0x00A0 << "Language capabilities" << int(RdmStandard::NotDefined)
                               << 0 << 0 << 0u << 0u << "" << QVariantList();
}

void TestRdmDeviceParameter::presets()
{
    QFETCH(int, pid);
    QFETCH(QString, description);
    QFETCH(int, datatype);
    QFETCH(int, pdlsize);
    QFETCH(int, commandclass);
    QFETCH(uint, minimum);
    QFETCH(uint, maximum);
    QFETCH(QString, flags);
    QFETCH(QVariantList, value);

    Parameter parameter(ushort(pid), nullptr);
    setupStandardParameter(&parameter);
    QCOMPARE(parameter.description(), description);
    QCOMPARE(int(parameter.datatype()), datatype);
    QCOMPARE(int(parameter.pdlsize()), pdlsize);
    QCOMPARE(int(parameter.commandclass()), commandclass);
    QCOMPARE(parameter.minvalidvalue(), minimum);
    QCOMPARE(parameter.maxvalidvalue(), maximum);
    // Each property is compared with whether its word is listed, so one that is on without being
    // listed fails as well.
    const QStringList expectedFlags = flags.split(' ', Qt::SkipEmptyParts);
    QCOMPARE(parameter.isParameterToHide(), expectedFlags.contains("hide"));
    QCOMPARE(parameter.isButton(), expectedFlags.contains("button"));
    QCOMPARE(parameter.isStatistic(), expectedFlags.contains("statistic"));
    QCOMPARE(parameter.isLampState(), expectedFlags.contains("lamp"));
    QCOMPARE(parameter.isResetDevice(), expectedFlags.contains("reset"));
    QCOMPARE(parameter.value(), value);
}

// FACTORY_DEFAULTS reads as one byte (whether the defaults are in place) but its SET has no
// parameter data; responders refuse the command with a byte.
void TestRdmDeviceParameter::factoryDefaultsSetCarriesNoData()
{
    Parameter parameter(RdmPacket::FactoryDefaults, nullptr);
    setupStandardParameter(&parameter);
    // The preset has an empty list, and changeValue ignores an index past its end. The byte read
    // here creates the entry that the edit below needs.
    parameter.setValue(QByteArray::fromHex("00"));
    QCOMPARE(parameter.value(), QVariantList{0});

    QSignalSpy sent(&parameter, &Parameter::setParameterValue);
    parameter.changeValue(0, 1);
    QCOMPARE(sent.count(), 1);
    QCOMPARE(sent.at(0).at(0).value<ushort>(), ushort(RdmPacket::FactoryDefaults));
    // The data is empty because the preset keeps length 0, even after a one-byte value has been
    // read.
    QCOMPARE(sent.at(0).at(1).toByteArray(), QByteArray());
}

namespace {

// PARAMETER_DESCRIPTION of PID 0x8001: signed word, GET/SET, unit Centigrade, prefix Milli,
// range -100 to 100, default -1, then the description.
QByteArray descriptionRecord(const QByteArray &description)
{
    // The literals are split by field. Counted from 0, the PID takes bytes 0 and 1, then come
    // length, data type, command class, type, unit and prefix in bytes 2 to 7. Minimum, maximum
    // and default start at 8, 12 and 16, and the description at 20. Tests that patch a byte rely
    // on these positions.
    return QByteArray::fromHex("8001" "02" "06" "03" "00" "01" "03" "ffffff9c" "00000064"
                               "ffffffff")
        + description;
}

} // namespace

void TestRdmDeviceParameter::descriptionRecordFields()
{
    Parameter parameter(0x8001, nullptr);
    // 32 characters without a terminating zero byte: taken whole.
    const QByteArray name("Fan speed curve of the main head");
    parameter.applyDescription(descriptionRecord(name));

    QCOMPARE(parameter.pdlsize(), uchar(2));
    QCOMPARE(parameter.datatype(), RdmStandard::SignedWord);
    QCOMPARE(parameter.commandclass(), Parameter::ParamGetSet);
    QCOMPARE(parameter.type(), uchar(0));
    QCOMPARE(parameter.unit(), Parameter::Centigrade);
    QCOMPARE(parameter.prefix(), Parameter::Milli);
    // Negative limits are kept as their two's complement.
    QCOMPARE(parameter.minvalidvalue(), 0xFFFFFF9Cu);
    // The getter returns an unsigned number, so a reader of a signed type has to cast: 0xFFFFFF9C
    // is 4294967196 unsigned and -100 as qint32.
    QCOMPARE(qint32(parameter.minvalidvalue()), -100);
    QCOMPARE(parameter.maxvalidvalue(), 100u);
    QCOMPARE(parameter.defaultvalue(), 0xFFFFFFFFu);
    QCOMPARE(parameter.description(), QString::fromLatin1(name));
}

void TestRdmDeviceParameter::descriptionRecordAppliedInOrder()
{
    Parameter parameter(0x8001, nullptr);
    // The slots run directly inside applyDescription, as everything is on one thread, so the list
    // records the order in which the signals were emitted.
    QStringList order;
    connect(&parameter, &Parameter::datatypeChanged, this, [&] { order << "datatype"; });
    connect(&parameter, &Parameter::valueChanged, this, [&] { order << "value"; });
    connect(&parameter, &Parameter::typeChanged, this, [&] { order << "type"; });
    connect(&parameter, &Parameter::unitChanged, this, [&] { order << "unit"; });
    connect(&parameter, &Parameter::prefixChanged, this, [&] { order << "prefix"; });
    connect(&parameter, &Parameter::minvalidvalueChanged, this, [&] { order << "min"; });
    connect(&parameter, &Parameter::maxvalidvalueChanged, this, [&] { order << "max"; });
    connect(&parameter, &Parameter::defaultvalueChanged, this, [&] { order << "default"; });
    connect(&parameter, &Parameter::descriptionChanged, this, [&] { order << "description"; });

    // A text parameter: its data type gives it an empty field before the remaining fields.
    parameter.applyDescription(QByteArray::fromHex("8001" "10" "02" "03" "05" "01" "13"
                                                   "00000001" "00000002" "00000003")
                               + QByteArray("Mode\0junk", 9));
    QCOMPARE(order, (QStringList{"datatype", "value", "type", "unit", "prefix", "min", "max",
                                 "default", "description"}));
    // Text shorter than the field ends at the zero byte, so "junk" must not show up.
    QCOMPARE(parameter.description(), QStringLiteral("Mode"));
    QCOMPARE(parameter.value(), QVariantList{QString()});
}

void TestRdmDeviceParameter::descriptionCommandClass_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("stored");
    QTest::newRow("get") << 0x01 << int(Parameter::ParamGet);
    QTest::newRow("set") << 0x02 << int(Parameter::ParamSet);
    QTest::newRow("get/set") << 0x03 << int(Parameter::ParamGetSet);
    QTest::newRow("zero, unchanged") << 0x00 << 0;
    // A code outside GET, SET and GET/SET is stored as the number it came with, so code that
    // switches on the command class can meet values without an enumerator.
    QTest::newRow("unknown, unchanged") << 0x07 << 7;
}

void TestRdmDeviceParameter::descriptionCommandClass()
{
    QFETCH(int, code);
    QFETCH(int, stored);
    QByteArray record = descriptionRecord("x");
    // Byte 4 is the command class; the rest of the record stays valid.
    record[4] = char(code);
    Parameter parameter(0x8001, nullptr);
    parameter.applyDescription(record);
    QCOMPARE(int(parameter.commandclass()), stored);
}

void TestRdmDeviceParameter::shortDescriptionRecord()
{
    Parameter parameter(0x8001, nullptr);
    // Fills the fields with other values first. The zeros and the empty text below then prove that
    // missing fields are reset: the maximum goes from 100 to 0 and "Old" disappears.
    parameter.applyDescription(descriptionRecord("Old"));
    // Ends inside the maximum: the maximum, the default and the description are missing.
    parameter.applyDescription(QByteArray::fromHex("8001" "01" "03" "02" "00" "00" "00"
                                                   "00000005" "0000"));
    QCOMPARE(parameter.pdlsize(), uchar(1));
    QCOMPARE(parameter.datatype(), RdmStandard::UnsignedByte);
    // The minimum is complete in the short record, so it is still taken; only the fields from the
    // cut onwards fall back.
    QCOMPARE(parameter.minvalidvalue(), 5u);
    QCOMPARE(parameter.maxvalidvalue(), 0u);
    QCOMPARE(parameter.defaultvalue(), 0u);
    QCOMPARE(parameter.description(), QString());
}

// Runs on a QCoreApplication, so the test needs no display. The moc include after it is required
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestRdmDeviceParameter)
#include "tst_rdmdeviceparameter.moc"
