/*
 * Exercises a DmxChannel on its own and checks its state together with the signals it sends. List
 * membership is tested with short scripts: one brings the channel into a starting state, then the
 * signal handlers are connected, and a second script performs the operation under test. The
 * highlight test waits on a real timer, so it needs a running event loop and takes more than two
 * seconds.
 */
#include "controller/dmxchannel.h"
#include "model/rdmdevice.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

class TestDmxChannel : public QObject
{
    Q_OBJECT

private slots:
    void levelAndSelectionNotifyOnChangeOnly();
    void membership_data();
    void membership();
    void highlightLastsASecondFromTheLastSet();
};

void TestDmxChannel::levelAndSelectionNotifyOnChangeOnly()
{
    DmxChannel channel;
    QSignalSpy values(&channel, &DmxChannel::valueChanged);
    QSignalSpy selections(&channel, &DmxChannel::selectedChanged);

    // A new channel already has level 0 and is not selected, so these two calls change nothing and
    // must not emit.
    channel.setValue(0);
    channel.setSelected(false);
    channel.setValue(200);
    channel.setValue(200);
    channel.setSelected(true);
    channel.setSelected(true);

    QCOMPARE(values.count(), 1);
    QCOMPARE(values.at(0).at(0).value<uchar>(), uchar(200));
    QCOMPARE(selections.count(), 1);
    QCOMPARE(selections.at(0).at(0).toBool(), true);
    // The value is read through the property system as well, the way a view gets it.
    QCOMPARE(channel.property("value").value<uchar>(), uchar(200));
}

// Each row runs a script of operations on devices A and B and states the resulting list and
// every signal emitted by the last operation alone.
void TestDmxChannel::membership_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("devices");
    QTest::addColumn<QStringList>("signalsOfOperation");

    // On adding, the list signal comes before the flag; on removing, the flag comes before the
    // list. The order within a row is part of what is checked.
    QTest::newRow("first device")
        << "" << "+A" << "A" << QStringList{"list", "occupied:1"};
    QTest::newRow("same device twice")
        << "+A" << "+A" << "A" << QStringList{};
    // The channel was occupied before, so only the multiple flag is announced.
    QTest::newRow("second device")
        << "+A" << "+B" << "AB" << QStringList{"list", "multiple:1"};
    QTest::newRow("remove the second")
        << "+A+B" << "-B" << "A" << QStringList{"multiple:0", "list"};
    QTest::newRow("remove the last")
        << "+A" << "-A" << "" << QStringList{"occupied:0", "list"};
    QTest::newRow("remove one not listed")
        << "+A" << "-B" << "A" << QStringList{};
    QTest::newRow("remove from empty")
        << "" << "-A" << "" << QStringList{};
    // Both flags drop first, then the list is announced once, not once per device.
    QTest::newRow("clear two")
        << "+A+B" << "c" << "" << QStringList{"occupied:0", "multiple:0", "list"};
    // Clearing announces the list even when it was empty, unlike removing from an empty channel.
    QTest::newRow("clear empty")
        << "" << "c" << "" << QStringList{"list"};
    // The channel must notice a device's destruction by itself and drop the entry, or the list
    // would keep a dangling pointer.
    QTest::newRow("listed device deleted")
        << "+A+B" << "xA" << "B" << QStringList{"multiple:0", "list"};
    QTest::newRow("last listed device deleted")
        << "+B" << "xB" << "" << QStringList{"occupied:0", "list"};
    // Once removed, a device has no further effect on the channel, so its deletion stays silent.
    QTest::newRow("device deleted after its removal")
        << "+A+B-A" << "xA" << "B" << QStringList{};
    QTest::newRow("device deleted after a clear")
        << "+A+Bc" << "xA" << "" << QStringList{};
    // The list keeps the order of adding, so B is now the first occupant.
    QTest::newRow("re-add after remove goes last")
        << "+A+B-A" << "+A" << "BA" << QStringList{"list", "multiple:1"};
}

void TestDmxChannel::membership()
{
    QFETCH(QString, setup);
    QFETCH(QString, operation);
    QFETCH(QString, devices);
    QFETCH(QStringList, signalsOfOperation);

    // Operations: +X add, -X remove, xX delete the device, c clear.
    auto a = std::make_unique<RdmDevice>();
    auto b = std::make_unique<RdmDevice>();
    // The address is kept separately because the step xA empties the owning pointer, while the
    // checks at the end still tell A from B by address.
    RdmDevice *const addressOfA = a.get();
    DmxChannel channel;
    auto run = [&](const QString &script) {
        // The index advances inside the loop: c takes one character and the other operations two,
        // so "+A+Bc" is three operations.
        for (int i = 0; i < script.size();) {
            const QChar op = script.at(i++);
            if (op == 'c') {
                channel.clearDevices();
                continue;
            }
            // This is a reference to the owning pointer, so the reset() below really deletes the
            // device.
            std::unique_ptr<RdmDevice> &device = script.at(i++) == 'A' ? a : b;
            if (op == '+')
                channel.addDevice(device.get());
            else if (op == '-')
                channel.removeDevice(device.get());
            else
                device.reset();
        }
    };
    run(setup);

    // One shared list records the signals in the order they arrive, which a separate spy for each
    // signal would not show.
    QStringList seen;
    connect(&channel, &DmxChannel::occupieddevicesChanged, this, [&] { seen << "list"; });
    connect(&channel, &DmxChannel::occupiedChanged, this,
            [&](bool on) { seen << QStringLiteral("occupied:%1").arg(int(on)); });
    connect(&channel, &DmxChannel::multiplyoccupiedChanged, this,
            [&](bool on) { seen << QStringLiteral("multiple:%1").arg(int(on)); });
    run(operation);

    QString listed;
    for (const QVariant &entry : channel.occupieddevices())
        listed += entry.value<RdmDevice *>() == addressOfA ? 'A' : 'B';
    QCOMPARE(listed, devices);
    // The first occupant is the list's first entry, or none.
    QString first;
    if (const QObject *device = channel.firstoccupant())
        first = device == addressOfA ? QStringLiteral("A") : QStringLiteral("B");
    // For "BA" the first occupant must be B, and for an empty list there is none.
    QCOMPARE(first, devices.left(1));
    QCOMPARE(seen, signalsOfOperation);
    QCOMPARE(channel.occupied(), !devices.isEmpty());
    QCOMPARE(channel.multiplyoccupied(), devices.size() > 1);
    QCOMPARE(channel.hasDevice(addressOfA), devices.contains('A'));
}

void TestDmxChannel::highlightLastsASecondFromTheLastSet()
{
    DmxChannel channel;
    QSignalSpy changes(&channel, &DmxChannel::highlightedChanged);
    channel.setHighlighted(true);
    QTest::qWait(600);
    // The second set comes at about 600 ms and moves the end from 1000 to about 1600 ms. The check
    // at about 1150 ms lies between the two.
    channel.setHighlighted(true);
    // Past the first second: only the restart keeps it lit.
    QTest::qWait(550);
    QVERIFY(channel.highlighted());
    QTRY_VERIFY_WITH_TIMEOUT(!channel.highlighted(), 3000);

    // One signal for turning on and one for turning off: the second set found the channel lit
    // already and emitted nothing.
    QCOMPARE(changes.count(), 2);
    QCOMPARE(changes.at(0).at(0).toBool(), true);
    QCOMPARE(changes.at(1).at(0).toBool(), false);
    // Later firings of the timer find the channel dark and stay silent.
    QTest::qWait(1100);
    QCOMPARE(changes.count(), 2);
}

QTEST_GUILESS_MAIN(TestDmxChannel)
#include "tst_dmxchannel.moc"
