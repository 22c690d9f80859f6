/*
 * Hands an RdmDevice the raw bytes of a responder's answers and compares the names and texts that
 * come out. A unit is made by unitWith(), which applies a device info first because the footprint
 * decides which slot offsets are accepted. The answers then go in through updateParameter(), slot
 * information before slot descriptions, and are read back from dmxslots() and statusmessages().
 * Small helpers build the records, so the tables can state offsets, types and labels as numbers.
 * One test also follows the old slot objects until their deferred deletion.
 */
#include "model/deviceslot.h"
#include "model/devicestatusmessage.h"
#include "model/rdmdevice.h"
#include "support/deviceinforecord.h"
#include "utils/slotnames.h"
#include "utils/statustexts.h"

#include <QPointer>
#include <QtTest>

// What a unit keeps of SLOT_INFO, SLOT_DESCRIPTION and STATUS_MESSAGES, whatever shape the
// responder's data has, and the names and texts shown for them.
class TestDeviceSlotsAndStatus : public QObject
{
    Q_OBJECT

private slots:
    void slotInfo_data();
    void slotInfo();
    void descriptions_data();
    void descriptions();
    void descriptionRenamesItsSecondaries();
    void statusMessages_data();
    void statusMessages();
    void newDeviceInfoStartsAfresh();
    void statusTexts_data();
    void statusTexts();
};

namespace {

// One SLOT_INFO record: offset, type, label ID (a secondary slot's primary offset).
QByteArray slotRecord(quint16 offset, quint8 type, quint16 label)
{
    // A record is five bytes with the high byte of each word first. The cast to char keeps the low
    // eight bits, so label 0x0102 is written as 01 02.
    QByteArray out;
    out.append(char(offset >> 8)).append(char(offset));
    out.append(char(type));
    out.append(char(label >> 8)).append(char(label));
    return out;
}

QByteArray description(quint16 offset, const QByteArray &text)
{
    // No length or terminator is written: the text simply runs from the third byte to the end of
    // the data.
    return QByteArray(1, char(offset >> 8)).append(char(offset)).append(text);
}

QByteArray statusRecord(quint16 subdevice, quint8 type, quint16 id, qint16 v1, qint16 v2)
{
    // A record is nine bytes: sub-device, type, message ID and two values. The partial-record row
    // below relies on this size.
    QByteArray out;
    for (quint16 word : {subdevice}) out.append(char(word >> 8)).append(char(word));
    out.append(char(type));
    // The conversion to quint16 keeps the two's complement bits of a negative value, so -3 is sent
    // as ff fd.
    for (quint16 word : {id, quint16(v1), quint16(v2)})
        out.append(char(word >> 8)).append(char(word));
    return out;
}

// A unit with `footprint` slots, as after its DEVICE_INFO.
std::unique_ptr<RdmDevice> unitWith(quint16 footprint)
{
    std::unique_ptr<RdmDevice> device(new RdmDevice);
    DeviceInfoRecord record;
    record.footprint = footprint;
    record.startAddress = 1;
    device->updateDeviceInfo(record.decoded());
    return device;
}

// The names the unit shows, slot by slot; "-" for a gap in the list.
QStringList names(const RdmDevice &device)
{
    QStringList out;
    for (const QVariant &entry : device.dmxslots()) {
        const auto *slot = entry.value<DeviceSlot *>();
        // A null entry is a slot the unit was told nothing about. It is kept apart from a slot
        // that exists but has no name, which gives an empty string.
        out << (slot ? SlotNames::name(*slot) : QStringLiteral("-"));
    }
    return out;
}

} // namespace

void TestDeviceSlotsAndStatus::slotInfo_data()
{
    QTest::addColumn<int>("footprint");
    QTest::addColumn<QByteArray>("info");
    QTest::addColumn<QStringList>("shown");

    // Type 0 marks a primary slot, whose last word is its label. For other types that word is the
    // offset of the primary: slot 3 has type 3 and points to slot 2, so it becomes "Tilt speed".
    QTest::newRow("primary and secondary slots")
        << 4
        << slotRecord(0, 0, 0x0101) + slotRecord(1, 1, 0) + slotRecord(2, 0, 0x0102)
               + slotRecord(3, 3, 2)
        << QStringList({"Pan", "Pan fine", "Tilt", "Tilt speed"});
    // The list follows the slot offsets, not the order of arrival.
    QTest::newRow("records out of order") << 2 << slotRecord(1, 0, 0x0001) + slotRecord(0, 0, 0x0404)
                                          << QStringList({"Strobe", "Intensity"});
    // The three bytes left over would announce slot 1, but a record needs five. They are dropped
    // without leaving a gap entry.
    QTest::newRow("trailing partial record") << 2 << slotRecord(0, 0, 0x0201) + QByteArray("\0\1\0", 3)
                                             << QStringList({"Colour wheel"});
    // A footprint of 1 admits offset 0 alone. The record for offset 5 is dropped and does not
    // lengthen the list.
    QTest::newRow("offset beyond the footprint")
        << 1 << slotRecord(0, 0, 0x0001) + slotRecord(5, 0, 0x0101) << QStringList({"Intensity"});
    QTest::newRow("repeated offset keeps the first")
        << 1 << slotRecord(0, 0, 0x0001) + slotRecord(0, 0, 0x0101) << QStringList({"Intensity"});
    // An entry's index is its slot offset, so the missing slot 1 holds a place and Strobe stays at
    // index 2.
    QTest::newRow("gap between slots") << 3 << slotRecord(0, 0, 0x0001) + slotRecord(2, 0, 0x0404)
                                       << QStringList({"Intensity", "-", "Strobe"});
    // Neither E1.20 nor the device names these: they stay unnamed.
    QTest::newRow("undefined and manufacturer labels")
        << 2 << slotRecord(0, 0, 0xFFFF) + slotRecord(1, 0, 0x8001) << QStringList({"", ""});
    // Slot 1 points to offset 9, which does not exist, slot 2 to slot 1, itself a secondary, and
    // slot 3 to itself. None of them reaches a primary, so they are named by their type alone.
    QTest::newRow("secondary of a missing, a secondary or its own slot")
        << 4
        << slotRecord(0, 0, 0x0101) + slotRecord(1, 1, 9) + slotRecord(2, 1, 1)
               + slotRecord(3, 2, 3)
        << QStringList({"Pan", "Fine", "Fine", "Timing"});
    QTest::newRow("no slots at all") << 0 << slotRecord(0, 0, 0x0001) << QStringList();
    // The footprint by itself creates no slots: the list is empty, not four gaps.
    QTest::newRow("empty answer") << 4 << QByteArray() << QStringList();
}

void TestDeviceSlotsAndStatus::slotInfo()
{
    QFETCH(int, footprint);
    QFETCH(QByteArray, info);
    QFETCH(QStringList, shown);
    auto device = unitWith(quint16(footprint));
    device->updateParameter(RdmPacket::SlotInfo, info);
    QCOMPARE(names(*device), shown);
}

void TestDeviceSlotsAndStatus::descriptions_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QStringList>("shown");

    QTest::newRow("described") << description(1, "Tilt motor") << QStringList({"Pan", "Tilt motor"});
    // The length is passed explicitly because the text contains a zero byte, where a plain string
    // conversion would stop. The byte E9 is read as Latin-1.
    QTest::newRow("trimmed, up to the first zero byte")
        << description(0, QByteArray("  Pan\xE9 \0junk", 11)) << QStringList({"Pan\u00e9", "Tilt"});
    QTest::newRow("empty text keeps the label's name") << description(0, "") << QStringList({"Pan", "Tilt"});
    QTest::newRow("offset of no slot") << description(7, "Nothing") << QStringList({"Pan", "Tilt"});
    // One byte cannot hold the two-byte offset, so nothing is renamed.
    QTest::newRow("too short") << QByteArray(1, '\0') << QStringList({"Pan", "Tilt"});
}

void TestDeviceSlotsAndStatus::descriptions()
{
    QFETCH(QByteArray, data);
    QFETCH(QStringList, shown);
    auto device = unitWith(2);
    // The slots must exist before a description arrives, since one for an unknown offset is
    // dropped. The labels supply the names Pan and Tilt that the rows start from.
    device->updateParameter(RdmPacket::SlotInfo, slotRecord(0, 0, 0x0101) + slotRecord(1, 0, 0x0102));
    device->updateParameter(RdmPacket::SlotDescription, data);
    QCOMPARE(names(*device), shown);
}

// The descriptions arrive after SLOT_INFO, a primary's possibly after its fine slot's turn.
void TestDeviceSlotsAndStatus::descriptionRenamesItsSecondaries()
{
    auto device = unitWith(2);
    device->updateParameter(RdmPacket::SlotInfo, slotRecord(0, 0, 0xFFFF) + slotRecord(1, 1, 0));
    // Until its primary has a name, the fine slot goes by its type.
    QCOMPARE(names(*device), QStringList({"", "Fine"}));
    // A view names the fine slot from its primary's description, so it follows that one.
    auto *focus = device->dmxslots().at(0).value<DeviceSlot *>();
    auto *fine = device->dmxslots().at(1).value<DeviceSlot *>();
    QCOMPARE(fine->primary(), focus);
    // The spy sits on the primary, whose signal a view needs in order to refresh the fine slot's
    // name as well.
    QSignalSpy renamed(focus, &DeviceSlot::descriptionChanged);
    device->updateParameter(RdmPacket::SlotDescription, description(0, "Focus"));
    QCOMPARE(renamed.count(), 1);
    QCOMPARE(names(*device), QStringList({"Focus", "Focus fine"}));
    // A description of the fine slot's own takes precedence over the name derived from its
    // primary.
    device->updateParameter(RdmPacket::SlotDescription, description(1, "Focus 16 bit"));
    QCOMPARE(names(*device), QStringList({"Focus", "Focus 16 bit"}));
}

void TestDeviceSlotsAndStatus::statusMessages_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<bool>("alert");

    // For this message the first value is the sensor number and the second the temperature. A
    // warning raises the alert.
    QTest::newRow("a warning of a sub-device")
        << statusRecord(3, 0x03, 0x0021, 1, 91)
        << QStringList({"3 Warning Sensor 1 over temperature at 91 °C"}) << true;
    // Neither an advisory nor a cleared error raises the alert. The first value of message 0x0050
    // is a slot label, so 0x0101 is shown as Pan.
    QTest::newRow("an advisory and a cleared error")
        << statusRecord(0, 0x02, 0x0050, 0x0101, 0) + statusRecord(0, 0x14, 0x0042, 0, 0)
        << QStringList({"0 Advisory Pan ready", "0 Error cleared Tripped breaker"}) << false;
    QTest::newRow("an error among others, negative values")
        << statusRecord(0, 0x02, 0x0037, -3, 0) + statusRecord(1, 0x04, 0x0022, 0, -12)
        << QStringList({"0 Advisory -3 A", "1 Error Sensor 0 under temperature at -12 °C"})
        << true;
    // Eight bytes are one short of a record. The complete warning before them is still kept and
    // raises the alert.
    QTest::newRow("trailing partial record ignored")
        << statusRecord(0, 0x03, 0x0011, 0, 0) + QByteArray(8, '\1')
        << QStringList({"0 Warning Lamp doused"}) << true;
    // Unknown codes are shown as numbers along with both values, so nothing received is lost. An
    // unknown type raises no alert.
    QTest::newRow("unknown type and message")
        << statusRecord(0, 0x09, 0x8123, 7, 8)
        << QStringList({"0 Type 0x09 Message 0x8123 (7, 8)"}) << false;
    QTest::newRow("nothing") << QByteArray() << QStringList() << false;
}

void TestDeviceSlotsAndStatus::statusMessages()
{
    QFETCH(QByteArray, data);
    QFETCH(QStringList, shown);
    QFETCH(bool, alert);
    auto device = unitWith(0);
    // An error is stored first, so the row's data must replace the list instead of adding to it,
    // and the alert must be able to drop again.
    device->updateParameter(RdmPacket::StatusMessages, statusRecord(0, 0x04, 0x0044, 0, 0));
    QVERIFY(device->statusalert());
    device->updateParameter(RdmPacket::StatusMessages, data);
    QStringList got;
    for (const QVariant &entry : device->statusmessages()) {
        const auto *message = entry.value<DeviceStatusMessage *>();
        // Both texts go in with a single arg() call, which fills its markers in one pass, so a
        // percent sign and digit inside the first text cannot be mistaken for a marker.
        got << QStringLiteral("%1 %2 %3")
                   .arg(message->subdevice())
                   .arg(StatusTexts::typeName(*message), StatusTexts::messageText(*message));
    }
    QCOMPARE(got, shown);
    QCOMPARE(device->statusalert(), alert);
}

// DEVICE_INFO begins every read of a unit: what the last read left must not stay for a
// personality or a state that no longer holds.
void TestDeviceSlotsAndStatus::newDeviceInfoStartsAfresh()
{
    auto device = unitWith(1);
    device->updateParameter(RdmPacket::SlotInfo, slotRecord(0, 0, 0x0001));
    device->updateParameter(RdmPacket::StatusMessages, statusRecord(0, 0x03, 0x0011, 0, 0));
    // A QPointer turns null when its object is destroyed, which lets the test see the moment of
    // deletion without touching freed memory.
    QPointer<QObject> slot = device->dmxslots().at(0).value<QObject *>();
    // The spies are attached after the unit is filled, so they count just what the new device info
    // causes.
    QSignalSpy slotsChanged(device.get(), &RdmDevice::dmxslotsChanged);
    QSignalSpy statusChanged(device.get(), &RdmDevice::statusmessagesChanged);

    DeviceInfoRecord record;
    record.footprint = 8;
    record.startAddress = 1;
    device->updateDeviceInfo(record.decoded());
    QVERIFY(device->dmxslots().isEmpty());
    QVERIFY(device->statusmessages().isEmpty());
    QVERIFY(!device->statusalert());
    QCOMPARE(slotsChanged.count(), 1);
    QCOMPARE(statusChanged.count(), 1);
    // The views may still hold the old objects until the event loop runs.
    QVERIFY(slot);
    // Deferred deletions wait for an event loop, which does not run here, so they are delivered by
    // hand. The null receiver means those of all objects.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!slot);

    // Nothing to clear: nothing to announce.
    device->updateDeviceInfo(record.decoded());
    QCOMPARE(slotsChanged.count(), 1);
    QCOMPARE(statusChanged.count(), 1);
}

void TestDeviceSlotsAndStatus::statusTexts_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("value1");
    QTest::addColumn<int>("value2");
    QTest::addColumn<QString>("text");

    QTest::newRow("slot label") << 0x0001 << 0x0102 << 0 << "Tilt failed calibration";
    // A label without a name is written as four hex digits. 0x8001 is negative as a qint16, so it
    // has to be turned back to unsigned for the text.
    QTest::newRow("slot label E1.20 does not name") << 0x0051 << 0x8001 << 0 << "0x8001 not ready";
    // The first value fills in the phase and the second the voltage.
    QTest::newRow("two values") << 0x0031 << 2 << 253 << "Phase 2 over voltage at 253 V";
    // The text of this message has no place for values, so 5 and 6 do not appear.
    QTest::newRow("no values") << 0x0046 << 5 << 6 << "Lamp or cable failure";
}

void TestDeviceSlotsAndStatus::statusTexts()
{
    QFETCH(int, id);
    QFETCH(int, value1);
    QFETCH(int, value2);
    QFETCH(QString, text);
    QCOMPARE(StatusTexts::messageText(quint16(id), qint16(value1), qint16(value2)), text);
}

QTEST_GUILESS_MAIN(TestDeviceSlotsAndStatus)
#include "tst_deviceslotsandstatus.moc"
