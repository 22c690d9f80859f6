// The log's memory and its view model without a window: the ring drops the oldest entries and
// nothing else; the rows shown follow the filters across new batches and drops.
#include "controller/rdmlogformat.h"
#include "controller/rdmlogmodel.h"
#include "controller/rdmlogring.h"
#include "rdm/rdmpacket.h"

#include <QSignalSpy>
#include <QtTest>

using Outcome = LinkObserver::Outcome;

namespace {

// The two UIDs differ only in their fifth byte, 01 against 02, so a comparison that stopped short
// of it would mix the devices up.
const QByteArray uidA = QByteArray::fromHex("7ff000000101");
const QByteArray uidB = QByteArray::fromHex("7ff000000201");

// Leaves the serial unset, since the ring numbers entries as they are appended. The filler values
// return in the expected texts: "Spot" is the 4 bytes of "answered (4 B)", and 21 is the count in
// "no answer, polls: 21".
RdmLogEntry entry(const QByteArray &uid, quint16 pid, Outcome outcome)
{
    RdmLogEntry made;
    made.request.kind = LinkObserver::Kind::Get;
    made.request.uid = uid;
    made.request.commandClass = RdmPacket::GetCmd;
    made.request.pid = pid;
    made.result.outcome = outcome;
    if (outcome == Outcome::Data)
        made.result.data = "Spot";
    if (outcome == Outcome::NoAnswer)
        made.result.polls = 21;
    return made;
}

// `count` entries whose PIDs number them from `first` on, so a test can tell which are left.
RdmLogBatch numbered(int first, int count, Outcome outcome = Outcome::Data)
{
    RdmLogBatch batch;
    for (int i = first; i < first + count; ++i)
        batch << entry(uidA, quint16(i), outcome);
    return batch;
}

// Reads through the model's rows, so it lists what the current filter lets pass, in view order,
// and not what the ring holds.
QList<int> pids(const RdmLogModel &model)
{
    QList<int> list;
    for (int row = 0; row < model.rowCount(); ++row)
        list << model.entryAt(row)->request.pid;
    return list;
}

} // namespace

// Qt Test finds the tests through the private slots. A slot ending in _data fills a table first,
// and its partner then runs once for each row, building its own ring or model, so no row depends
// on another.
class TestRdmLogModel : public QObject
{
    Q_OBJECT

private slots:
    void ringDropsOldest_data();
    void ringDropsOldest();
    void ringStoresEqualBytesOnce();
    void filters_data();
    void filters();
    void filterHoldsAcrossBatchesAndDrops();
    void rowTextAndClear();
    void decode_data();
    void decode();
};

// The expected numbers follow from counting entries from 0 across the batches. With sizes 4, 4, 4
// the PIDs run from 0 to 11; the second batch leaves 3 to 7, the third pushes out 3 to 6, so 4 are
// dropped and 7 is the oldest held.
void TestRdmLogModel::ringDropsOldest_data()
{
    QTest::addColumn<QList<int>>("batches"); // sizes, into a ring of 5
    QTest::addColumn<int>("dropped");        // by the last batch
    QTest::addColumn<int>("firstHeld");      // PID of the oldest entry held
    QTest::addColumn<int>("clearedAfter");   // the ring is cleared after this batch (-1: never)

    QTest::newRow("fits") << QList<int>({2, 3}) << 0 << 0 << -1;
    QTest::newRow("one over") << QList<int>({5, 1}) << 1 << 1 << -1;
    QTest::newRow("wraps twice") << QList<int>({4, 4, 4}) << 4 << 7 << -1;
    // Entries of the batch itself count as dropped when they don't fit: 13 entries in all leave 8
    // to 12, so the last append reports the one held before plus 7 of its own 12.
    QTest::newRow("batch larger than the ring") << QList<int>({1, 12}) << 8 << 8 << -1;
    // Cleared entries are not counted as dropped, and the numbering goes on: after 8 entries and a
    // clear, the next three are 8, 9 and 10.
    QTest::newRow("cleared after a wrap") << QList<int>({4, 4, 3}) << 0 << 8 << 1;
    // Seven entries, 8 to 14, go into an empty ring of 5, so 8 and 9 are dropped and 10 is the
    // oldest.
    QTest::newRow("wraps again after a clear") << QList<int>({4, 4, 7}) << 2 << 10 << 1;
}

void TestRdmLogModel::ringDropsOldest()
{
    QFETCH(QList<int>, batches);
    QFETCH(int, dropped);
    QFETCH(int, firstHeld);
    QFETCH(int, clearedAfter);
    RdmLogRing ring(5);
    int total = 0;
    int lastDropped = 0;
    for (int batch = 0; batch < batches.size(); ++batch) {
        // Numbering from the running total makes each PID equal to the serial the ring gives the
        // entry, which the checks below rely on. The total must therefore keep counting through a
        // clear.
        lastDropped = ring.append(numbered(total, batches.at(batch)));
        total += batches.at(batch);
        if (batch == clearedAfter)
            ring.clear();
    }
    QCOMPARE(lastDropped, dropped);
    // What is held is the unbroken run from firstHeld up to total, for example 12 - 7 = 5.
    QCOMPARE(ring.size(), total - firstHeld);
    QCOMPARE(ring.firstSerial(), quint64(firstHeld));
    for (int i = 0; i < ring.size(); ++i) {
        QCOMPARE(int(ring.at(i).request.pid), firstHeld + i);
        QCOMPARE(ring.at(i).serial, quint64(firstHeld + i));
        // Compares addresses: the lookup by serial must point at the very element that the index
        // gives, not at an equal copy.
        QCOMPARE(ring.bySerial(quint64(firstHeld + i)), &ring.at(i));
    }
    // With firstHeld 0 the subtraction wraps round to the largest quint64, and the second operand
    // then lets the check pass whatever the lookup gave. Otherwise the serial just before the
    // oldest must be unknown.
    QVERIFY(!ring.bySerial(quint64(firstHeld) - 1) || firstHeld == 0);
    // This serial is the next to be handed out, so nothing may be found under it yet.
    QVERIFY(!ring.bySerial(quint64(total)));
}

// Entries that carry equal UIDs and data share one copy of them, and every entry keeps its own
// bytes: through a clear, and past the point where the ring lets go of the copies it holds.
void TestRdmLogModel::ringStoresEqualBytesOnce()
{
    // Room for three times the limit, while the batch has twice the limit, so nothing is dropped
    // and index i in the ring matches index i in the batch.
    RdmLogRing ring(RdmLogRing::sharedLimit * 3);
    RdmLogBatch batch;
    for (int i = 0; i < RdmLogRing::sharedLimit * 2; ++i) {
        RdmLogEntry made = entry(i % 2 ? uidA : uidB, quint16(i), Outcome::Data);
        // Every fourth answer is the same; the others are their own, more than the ring keeps.
        made.result.data = i % 4 ? QByteArray::number(i) : QByteArray("Wash");
        made.request.parameterData = QByteArray(1, char(i % 2));
        // Built anew for each entry, as the link does.
        made.request.uid = QByteArray(made.request.uid.constData(), made.request.uid.size());
        // The pointer and size constructor copies the bytes. Had the entries kept uidA or uidB as
        // they were, Qt's implicit sharing alone would make the address checks below pass, with no
        // work by the ring.
        batch << made;
    }
    // The first three entries go in and are cleared before the whole batch follows, so copies
    // shared before the clear must not damage what is stored after it.
    ring.append(batch.mid(0, 3));
    ring.clear();
    ring.append(batch);
    QCOMPARE(ring.size(), batch.size());
    for (int i = 0; i < ring.size(); ++i) {
        const RdmLogEntry &held = ring.at(i);
        QCOMPARE(held.request.pid, batch.at(i).request.pid);
        QCOMPARE(held.request.uid, batch.at(i).request.uid);
        QCOMPARE(held.request.parameterData, batch.at(i).request.parameterData);
        QCOMPARE(held.result.data, batch.at(i).result.data);
    }
    // Equal contents would not prove sharing, so this compares where the bytes lie. constData() is
    // used because data() on a non-const array could detach it and give it a buffer of its own.
    const auto sameBytes = [](const QByteArray &one, const QByteArray &other) {
        return one.constData() == other.constData();
    };
    QVERIFY(sameBytes(ring.at(0).request.uid, ring.at(2).request.uid));
    QVERIFY(sameBytes(ring.at(1).request.uid, ring.at(3).request.uid));
    QVERIFY(!sameBytes(ring.at(0).request.uid, ring.at(1).request.uid));
    // Entries 0 and 4 are the first two whose index divides by four, so both carry "Wash".
    QVERIFY(sameBytes(ring.at(0).result.data, ring.at(4).result.data));
    QVERIFY(sameBytes(ring.at(1).request.parameterData, ring.at(3).request.parameterData));
}

void TestRdmLogModel::filters_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("pid");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QList<int>>("rows"); // indices into the fixture below

    // An empty device, PID -1, AllOutcomes and an empty search each switch their filter off, so a
    // row narrows by just the columns it sets.
    const int all = RdmLogModel::AllOutcomes;
    QTest::newRow("none") << QString() << -1 << all << QString() << QList<int>({0, 1, 2, 3, 4});
    QTest::newRow("device") << "7ff000000201" << -1 << all << QString() << QList<int>({2, 3});
    QTest::newRow("parameter") << QString() << int(RdmPacket::DeviceLabel) << all << QString()
                               << QList<int>({1, 3});
    // The three outcome groups split the fixture without overlap: 2 and 4 failed, 0 and 1 were
    // answered, and 3 was merely handed over, which counts as neither.
    QTest::newRow("failed only") << QString() << -1 << int(RdmLogModel::FailedOnly) << QString()
                                 << QList<int>({2, 4});
    QTest::newRow("answered") << QString() << -1 << int(RdmLogModel::AnsweredOnly) << QString()
                              << QList<int>({0, 1});
    QTest::newRow("handed") << QString() << -1 << int(RdmLogModel::HandedOnly) << QString()
                            << QList<int>({3});
    QTest::newRow("search, any case") << QString() << -1 << all << "NOT CONNECTED"
                                      << QList<int>({4});
    // The quotes belong to the search: they come from the decoded label, not from the raw bytes,
    // and the match ignores case.
    QTest::newRow("search in decoded data") << QString() << -1 << all << "\"spot\""
                                            << QList<int>({1});
    // The filters combine with "and": the device leaves 0, 1 and 4, the parameter leaves 0 and 4,
    // and the outcome leaves 4.
    QTest::newRow("all at once") << "7ff000000101" << int(RdmPacket::DeviceInfo)
                                 << int(RdmLogModel::FailedOnly) << QString() << QList<int>({4});
}

void TestRdmLogModel::filters()
{
    QFETCH(QString, device);
    QFETCH(int, pid);
    QFETCH(int, outcome);
    QFETCH(QString, search);
    QFETCH(QList<int>, rows);
    RdmLogModel model(100);
    RdmLogEntry set = entry(uidB, RdmPacket::DeviceLabel, Outcome::Handed);
    set.request.kind = LinkObserver::Kind::Set;
    set.request.parameterData = "Rack";
    // The order here fixes the indices used in the table. The model is new and has room for 100,
    // so serials 0 to 4 equal those indices.
    model.add({entry(uidA, RdmPacket::DeviceInfo, Outcome::Acknowledged),
               entry(uidA, RdmPacket::DeviceLabel, Outcome::Data),
               entry(uidB, RdmPacket::DeviceInfo, Outcome::NoAnswer), set,
               entry(uidA, RdmPacket::DeviceInfo, Outcome::NotConnected)},
              0);
    QSignalSpy changed(&model, &RdmLogModel::filterChanged);

    // The filters are set after the entries came in, so the rows have to be worked out again from
    // what the log already holds.
    model.setDeviceFilter(device);
    model.setParameterFilter(pid);
    model.setOutcomeFilter(outcome);
    model.setSearchText(search);
    QList<int> shown;
    for (int row = 0; row < model.rowCount(); ++row)
        shown << int(model.entryAt(row)->serial);
    QCOMPARE(shown, rows);
    // Filtering only hides rows; the entries stay in the log.
    QCOMPARE(model.held(), 5);
}

// New rows that pass join at the end; rows whose entries leave the ring go from the front;
// the filter itself is never touched.
void TestRdmLogModel::filterHoldsAcrossBatchesAndDrops()
{
    RdmLogModel model(6);
    model.setOutcomeFilter(RdmLogModel::FailedOnly);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

    // Serials 0 to 3 go in, and only 0 and 1 failed, so two rows appear.
    model.add(numbered(0, 2, Outcome::NoAnswer) + numbered(2, 2), 0);
    QCOMPARE(pids(model), QList<int>({0, 1}));
    // Three more make 7 entries for 6 places, so exactly one is dropped while one passing entry
    // arrives.
    model.add(numbered(4, 2) + numbered(6, 1, Outcome::SendFailed), 3);
    // Entry 0 left the ring; entry 6 came in and fails.
    QCOMPARE(pids(model), QList<int>({1, 6}));
    // The size is checked first because a failed QCOMPARE leaves the function, which keeps
    // removed[0] from being read on an empty list. Arguments 1 and 2 of the signal are the first
    // and last row removed.
    QCOMPARE(removed.size(), 1);
    QCOMPARE(removed[0].at(1).toInt(), 0);
    QCOMPARE(removed[0].at(2).toInt(), 0);
    // One insertion for each add so far: rows 0 and 1 came together as a single range.
    QCOMPARE(inserted.size(), 2);
    // A reset would make an attached view lose its selection and current row, so changes must
    // arrive as row insertions and removals.
    QCOMPARE(reset.size(), 0);
    QCOMPARE(model.outcomeFilter(), int(RdmLogModel::FailedOnly));
    QCOMPARE(model.dmxFrames(), 3);

    // Twelve entries overrun the 6 places, leaving 13 to 18. Both failed entries are pushed out
    // and the new ones are answers, so no row is left although the log is full.
    model.add(numbered(7, 12), 0);
    QCOMPARE(pids(model), QList<int>());
    QCOMPARE(model.held(), 6);
}

void TestRdmLogModel::rowTextAndClear()
{
    RdmLogModel model(10);
    // The source knows a name for uidA only. An empty result must leave the bare UID in the text,
    // with no trailing space, as the second row checks.
    model.setLabelSource([](const QByteArray &uid, int) {
        return uid == uidA ? QStringLiteral("Spot 1") : QString();
    });
    RdmLogEntry answered = entry(uidA, RdmPacket::DeviceLabel, Outcome::Data);
    answered.result.durationMs = 50;
    model.add({answered, entry(uidB, 0x8001, Outcome::NoAnswer)}, 0);

    const QStringList first = model.rowText(0).split('\t');
    QCOMPARE(first.size(), 8);
    // The first column is left out of the comparison; the other seven must match exactly.
    QCOMPARE(first.mid(1), QStringList({"7ff000000101 Spot 1", "0", "GET", "0x0082 Device label",
                                        "\"Spot\"", "answered (4 B)", "50 ms"}));
    const QStringList second = model.rowText(1).split('\t');
    QCOMPARE(second[1], QString("7ff000000201"));
    // This PID has no known name, so the hex number stands alone, and the data column stays empty
    // because no answer came.
    QCOMPARE(second[4], QString("0x8001"));
    QCOMPARE(second[5], QString());
    QCOMPARE(second[6], QString("no answer, polls: 21"));
    // Row 2 is one past the end and gives an empty string.
    QCOMPARE(model.rowText(2), QString());

    model.clear();
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.held(), 0);
    // This entry has PID 0 but gets serial 2, since serials 0 and 1 were used before the clear.
    model.add(numbered(0, 1), 0);
    QCOMPARE(model.entryAt(0)->serial, quint64(2)); // serials go on after a clear
}

void TestRdmLogModel::decode_data()
{
    QTest::addColumn<int>("pid");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("decoded"); // empty: shown in hex

    // Nineteen bytes, big-endian, grouped by field: 0301 is the model, 0008 the footprint, 01 and
    // 02 the personality and their count, 000a start address 10, 0003 the sub-devices and 02 the
    // sensors.
    const QByteArray info = QByteArray::fromHex("0100" "0301" "0101" "00000001" "0008" "0102"
                                                "000a" "0003" "02");
    QTest::newRow("device info") << int(RdmPacket::DeviceInfo) << info
                                 << "model 0x0301, footprint 8, personality 1 of 2, start 10, "
                                    "sub-devices 3, sensors 2";
    // Only the last byte, the sensor count, is missing, yet the whole reading is refused.
    QTest::newRow("device info cut short") << int(RdmPacket::DeviceInfo) << info.left(18) << "";
    QTest::newRow("label") << int(RdmPacket::DeviceLabel) << QByteArray("Wash\0junk") << "\"Wash\"";
    QTest::newRow("start address") << int(RdmPacket::DmxStartAddress) << QByteArray::fromHex("01ff")
                                   << "start 511";
    QTest::newRow("start address too long") << int(RdmPacket::DmxStartAddress)
                                            << QByteArray::fromHex("01ff00") << "";
    QTest::newRow("identify") << int(RdmPacket::IdentifyDevice) << QByteArray(1, 1) << "on";
    // The value is a signed 16-bit number after the sensor's own: 0xff38 is 65336, less 65536
    // gives -200.
    QTest::newRow("negative sensor value") << int(RdmPacket::SensorValue)
                                           << QByteArray::fromHex("02ff38") << "sensor 2: -200";
    // The text starts after 20 fixed bytes, the first two of which give the PID being described.
    QTest::newRow("parameter description")
        << int(RdmPacket::ParameterDescription)
        << QByteArray::fromHex("8101" "02" "03" "03" "00" "00" "00" "00000000" "00000001" "00000000")
               + "Curve"
        << "description of 0x8101: \"Curve\"";
    // PIDs are read in pairs of bytes, and the lone ff at the end is left out instead of spoiling
    // the list.
    QTest::newRow("supported, odd byte left") << int(RdmPacket::SupportedParameters)
                                              << QByteArray::fromHex("00600082ff") << "0x0060 0x0082";
    QTest::newRow("manufacturer PID") << 0x8101 << QByteArray::fromHex("0102") << "";
}

// Known PIDs read as words; data that does not fit its layout falls back to hex, never to a
// wrong reading.
void TestRdmLogModel::decode()
{
    QFETCH(int, pid);
    QFETCH(QByteArray, data);
    QFETCH(QString, decoded);
    QCOMPARE(RdmLogFormat::decode(quint16(pid), data), decoded);
}

// Gives the tests a QCoreApplication without a GUI, so they run with no display. The include below
// it brings in the moc output that a Q_OBJECT class defined in a .cpp file needs.
QTEST_GUILESS_MAIN(TestRdmLogModel)
#include "tst_rdmlogmodel.moc"
