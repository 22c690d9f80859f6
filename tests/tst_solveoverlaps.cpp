#include "controller/autopatcher.h"
#include "controller/dmxchannel.h"
#include "controller/kvconverter.h"
#include "model/rdmdevice.h"
#include "model/rdmrootdevice.h"
#include "rdm/rdmpacket.h"
#include "rig/rigloader.h"
#include "support/addresspagedriver.h"
#include "support/windowfixture.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

// Solving the overlaps of crowded rigs through the real window: fixtures of 18 channels, each
// overlapping the next, a 12-way dimmer rack at 200 under them and a hazer on 512. With 16 of
// them (tests/rigs/crowded.json) every overlap goes; with 30 (tests/rigs/overlaps.json) they
// need 540 channels, more than a universe has, and those that find no room stay.
class TestSolveOverlaps : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void solvesACrowdedRig();
    void leavesWhatCannotBeSolved();

private:
    struct Unit
    {
        RdmDevice *device;
        QString uid;
        int subdevice;
        int start;
        int footprint;
    };
    QList<Unit> units() const;
    static bool overlap(const Unit &a, int startA, const Unit &b, int startB)
    {
        return startA < startB + b.footprint && startB < startA + a.footprint;
    }
    bool load(const QString &name);
    // Opens the dialog and returns what it says the plan does.
    QString plan();
    // Only devices that overlapped moved, each to channels nobody else takes, and the
    // responders hold what the model shows; the number of devices that moved.
    int checkMoves(const QList<Unit> &before);

    WindowFixture m_fixture;
    AddressPageDriver m_page{m_fixture};
};

QList<TestSolveOverlaps::Unit> TestSolveOverlaps::units() const
{
    QList<Unit> found;
    for (const QVariant &entry : m_fixture.converter()->rdmdevices()) {
        auto *root = entry.value<RdmRootDevice *>();
        const QVariantList subdevices = root->subdevices();
        for (int s = 0; s < subdevices.size(); ++s) {
            auto *device = subdevices.at(s).value<RdmDevice *>();
            if (device->dmxfootprint() > 0)
                found.append({device, root->uid(), s, device->dmxstart(), device->dmxfootprint()});
        }
    }
    return found;
}

bool TestSolveOverlaps::load(const QString &name)
{
    QString error;
    if (!RigLoader::loadInto(QFINDTESTDATA("rigs/" + name), &m_fixture.rig().sim, &error)) {
        qWarning("%s", qPrintable(error));
        return false;
    }
    return m_fixture.discover(2);
}

void TestSolveOverlaps::initTestCase()
{
    QString error;
    QVERIFY2(m_fixture.start(&error), qPrintable(error));
    QVERIFY(m_fixture.connect());
    m_fixture.window()->resize(1050, 1520);
    m_page.show();
}

QString TestSolveOverlaps::plan()
{
    m_fixture.click(QStringLiteral("btnRDM"));
    QQuickItem *entry = m_fixture.item(QStringLiteral("menuSolveOverlaps"));
    if (!QTest::qWaitFor([&] { return entry->isVisible(); }))
        return QString();
    m_fixture.click(entry);
    QQuickItem *summary = m_fixture.item(QStringLiteral("autoPatchSummary"));
    if (!QTest::qWaitFor([&] { return summary->isVisible(); }))
        return QString();
    return summary->property("text").toString();
}

int TestSolveOverlaps::checkMoves(const QList<Unit> &before)
{
    const QList<Unit> after = units();
    if (after.size() != before.size())
        return -1;
    int moved = 0;
    for (int i = 0; i < after.size(); ++i) {
        const Unit &unit = after.at(i);
        if (m_page.heldStart(unit.uid, unit.subdevice) != unit.start)
            return -1;
        bool overlappedBefore = false;
        bool overlapsNow = false;
        for (int j = 0; j < after.size(); ++j) {
            if (j == i)
                continue;
            overlappedBefore |= overlap(before.at(i), before.at(i).start, before.at(j),
                                        before.at(j).start);
            overlapsNow |= overlap(unit, unit.start, after.at(j), after.at(j).start);
        }
        if (unit.start != before.at(i).start) {
            ++moved;
            if (!overlappedBefore || overlapsNow || unit.start + unit.footprint - 1 > 512) {
                qWarning("%s/%d moved wrongly to %d", qPrintable(unit.uid), unit.subdevice,
                         unit.start);
                return -1;
            }
        } else if (!overlappedBefore && overlapsNow) {
            qWarning("%s/%d is overlapped now", qPrintable(unit.uid), unit.subdevice);
            return -1;
        }
    }
    return moved;
}

void TestSolveOverlaps::solvesACrowdedRig()
{
    QVERIFY(load(QStringLiteral("crowded.json")));
    const QList<Unit> before = units();
    QCOMPARE(before.size(), 16 + 12 + 1);

    const QString text = plan();
    QVERIFY2(text.endsWith(QLatin1String(" after.")) && text.contains(QLatin1String(", 0 after")),
             qPrintable(text));
    m_fixture.click(QStringLiteral("autoPatchOk"));
    QVERIFY(m_fixture.waitIdle());
    QVERIFY(m_fixture.converter()->autopatch()->canUndo());

    const int moved = checkMoves(before);
    QVERIFY(moved > 0);
    QVERIFY2(text.startsWith(QStringLiteral("Devices that move: %1.").arg(moved)), qPrintable(text));
    for (const QVariant &entry : m_fixture.converter()->channels())
        QVERIFY(!entry.value<DmxChannel *>()->multiplyoccupied());
    QCOMPARE(m_page.heldStart(QStringLiteral("7ff000002101"), 0), 512);

    // One undo puts back the crowded rig as it was.
    m_fixture.converter()->autopatch()->undo();
    for (const Unit &unit : before)
        QCOMPARE(m_page.heldStart(unit.uid, unit.subdevice), unit.start);
    const QStringList warnings = m_fixture.takeWarnings();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
}

void TestSolveOverlaps::leavesWhatCannotBeSolved()
{
    QVERIFY(load(QStringLiteral("overlaps.json")));
    const QList<Unit> before = units();
    QCOMPARE(before.size(), 30 + 12 + 1);

    // The fixtures cover channels 1 to 511 end to end and the hazer takes 512: not one channel
    // is free. Every fixture but the first overlaps one that stays, as does every dimmer, and
    // none of them finds room, so nothing can be sent.
    m_fixture.rig().port.clear();
    const QString text = plan();
    QVERIFY2(text.startsWith(QLatin1String("Devices that move: 0.")), qPrintable(text));
    QVERIFY2(text.endsWith(QLatin1String("Devices that find no free channels and stay: 41.")),
             qPrintable(text));
    QVERIFY(!m_fixture.item(QStringLiteral("autoPatchOk"))->isEnabled());
    m_fixture.click(QStringLiteral("autoPatchCancel"));
    RigFixture::syncLink();
    for (const ScriptedPort::RdmRequest &request : m_fixture.rig().port.rdmRequests())
        QVERIFY(request.commandClass != RdmPacket::SetCmd);
    QCOMPARE(checkMoves(before), 0);
    QVERIFY(!m_fixture.converter()->autopatch()->canUndo());
    const QStringList warnings = m_fixture.takeWarnings();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestSolveOverlaps)
#include "tst_solveoverlaps.moc"
