#include "controller/autopatch.h"

#include <QtTest>

Q_DECLARE_METATYPE(QVector<PatchUnit>)

namespace {

PatchUnit unit(int root, int subdevice, int start, int footprint, bool linked = false)
{
    PatchUnit u;
    u.root = root;
    u.subdevice = subdevice;
    u.start = start;
    u.footprint = footprint;
    u.linked = linked;
    u.label = QStringLiteral("R%1").arg(root);
    u.uid = QStringLiteral("7ff00000%1").arg(root, 4, 16, QLatin1Char('0'));
    return u;
}

PatchUnit named(PatchUnit u, const QString &label, const QString &uid)
{
    u.label = label;
    u.uid = uid;
    return u;
}

PatchUnit unchosen(PatchUnit u)
{
    u.chosen = false;
    return u;
}

// A 16-channel spot at 1, a rack (root without channels) of three dimmers at 101 to 103, an
// 8-channel wash at 10 overlapping the spot: discovered in that order.
QVector<PatchUnit> smallRig()
{
    return {named(unit(0, 0, 1, 16), QStringLiteral("Spot"), QStringLiteral("7ff000000301")),
            named(unit(1, 0, 1, 0), QStringLiteral("Rack"), QStringLiteral("7ff000000101")),
            named(unit(1, 1, 101, 1), QStringLiteral("Rack"), QStringLiteral("7ff000000101")),
            named(unit(1, 2, 102, 1), QStringLiteral("Rack"), QStringLiteral("7ff000000101")),
            named(unit(1, 3, 103, 1), QStringLiteral("Rack"), QStringLiteral("7ff000000101")),
            named(unit(2, 0, 10, 8), QStringLiteral("Blinder"), QStringLiteral("7ff000000201"))};
}

} // namespace

// Auto-patch and overlap solving as functions: units in, start addresses out.
class TestAutoPatch : public QObject
{
    Q_OBJECT

private slots:
    void patch_data();
    void patch();
    void solveOverlaps_data();
    void solveOverlaps();
    void overlappingChannels();
};

void TestAutoPatch::patch_data()
{
    QTest::addColumn<QVector<PatchUnit>>("units");
    QTest::addColumn<int>("order");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("gap");
    QTest::addColumn<QVector<int>>("starts");
    QTest::addColumn<int>("missing");

    // The rack's root takes no channels and keeps its (meaningless) start of 1.
    QTest::newRow("discovery order") << smallRig() << int(AutoPatch::DiscoveryOrder) << 1 << 0
                                     << QVector<int>{1, 1, 17, 18, 19, 20} << 0;
    QTest::newRow("start order") << smallRig() << int(AutoPatch::StartOrder) << 1 << 0
                                 << QVector<int>{1, 1, 25, 26, 27, 17} << 0;
    QTest::newRow("label order") << smallRig() << int(AutoPatch::LabelOrder) << 1 << 0
                                 << QVector<int>{12, 1, 9, 10, 11, 1} << 0;
    QTest::newRow("UID order") << smallRig() << int(AutoPatch::UidOrder) << 1 << 0
                               << QVector<int>{12, 1, 1, 2, 3, 4} << 0;
    QTest::newRow("gap between responders, none inside one")
        << smallRig() << int(AutoPatch::DiscoveryOrder) << 50 << 5
        << QVector<int>{50, 1, 71, 72, 73, 79} << 0;
    QTest::newRow("ends on the last channel") << smallRig() << int(AutoPatch::DiscoveryOrder)
                                              << 486 << 0
                                              << QVector<int>{486, 1, 502, 503, 504, 505} << 0;
    QTest::newRow("one channel short: nothing moves")
        << smallRig() << int(AutoPatch::DiscoveryOrder) << 487 << 0
        << QVector<int>{1, 1, 101, 102, 103, 10} << 1;
    QTest::newRow("from 500 with gap") << smallRig() << int(AutoPatch::DiscoveryOrder) << 500 << 1
                                       << QVector<int>{1, 1, 101, 102, 103, 10} << 16;

    // Sub-devices listed out of order still go in sub-device order; unchosen units stay.
    QVector<PatchUnit> shuffled = {unit(0, 2, 300, 2), unit(0, 1, 7, 3), unit(0, 3, 40, 1, true),
                                   unchosen(unit(1, 0, 5, 4))};
    QTest::newRow("sub-devices together in order, unchosen stay")
        << shuffled << int(AutoPatch::DiscoveryOrder) << 200 << 3
        << QVector<int>{203, 200, 205, 5} << 0;
    QTest::newRow("nothing chosen moves nothing")
        << QVector<PatchUnit>{unchosen(unit(0, 0, 9, 4))} << int(AutoPatch::DiscoveryOrder) << 1
        << 0 << QVector<int>{9} << 0;
}

void TestAutoPatch::patch()
{
    QFETCH(QVector<PatchUnit>, units);
    QFETCH(int, order);
    QFETCH(int, first);
    QFETCH(int, gap);
    QFETCH(QVector<int>, starts);
    QFETCH(int, missing);

    const PatchPlan plan = AutoPatch::patch(units, AutoPatch::Order(order), first, gap);
    QCOMPARE(plan.starts, starts);
    QCOMPARE(plan.missing, missing);
    QCOMPARE(plan.fits, missing == 0);
}

void TestAutoPatch::solveOverlaps_data()
{
    QTest::addColumn<QVector<PatchUnit>>("units");
    QTest::addColumn<QVector<int>>("starts");
    QTest::addColumn<int>("stuck");

    QTest::newRow("no overlap, nothing moves")
        << QVector<PatchUnit>{unit(0, 0, 1, 10), unit(1, 0, 11, 10)} << QVector<int>{1, 11} << 0;
    // Each overlaps the next: the first stays, the second moves, the third overlaps nothing
    // that stays and keeps its place; the second goes to the first free run of 18.
    QTest::newRow("chain of overlaps")
        << QVector<PatchUnit>{unit(0, 0, 1, 18), unit(1, 0, 18, 18), unit(2, 0, 35, 18),
                              unit(3, 0, 200, 4)}
        << QVector<int>{1, 53, 35, 200} << 0;
    QTest::newRow("same start: the first discovered stays")
        << QVector<PatchUnit>{unit(0, 0, 20, 4), unit(1, 0, 20, 4)} << QVector<int>{20, 1} << 0;
    QTest::newRow("lowest start stays though discovered later")
        << QVector<PatchUnit>{unit(0, 0, 22, 4), unit(1, 0, 20, 4)} << QVector<int>{1, 20} << 0;
    // The rack's linked dimmers move as one contiguous block into the gap after the spot.
    QTest::newRow("linked block moves whole")
        << QVector<PatchUnit>{unit(0, 0, 1, 10), unit(1, 0, 1, 0), unit(1, 1, 5, 2, true),
                              unit(1, 2, 7, 2, true), unit(2, 0, 20, 4)}
        << QVector<int>{1, 1, 11, 13, 20} << 0;
    QTest::newRow("footprint 0 never counts as an overlap")
        << QVector<PatchUnit>{unit(0, 0, 5, 0), unit(1, 0, 5, 3)} << QVector<int>{5, 5} << 0;
    QTest::newRow("no free run: it stays")
        << QVector<PatchUnit>{unit(0, 0, 1, 500), unit(1, 0, 490, 20)} << QVector<int>{1, 490}
        << 1;
    // The last channels are free only once the big one has gone; it cannot go, so the small
    // one must not land on them, and finds no room either.
    QTest::newRow("no landing on one that stays")
        << QVector<PatchUnit>{unit(0, 0, 1, 500), unit(1, 0, 2, 5), unit(2, 0, 495, 18)}
        << QVector<int>{1, 2, 495} << 2;
    // The middle one cannot leave the big one, so the small one it overlaps has to go instead,
    // to the channels left after it.
    QTest::newRow("what overlaps one that cannot go moves")
        << QVector<PatchUnit>{unit(0, 0, 1, 500), unit(1, 0, 490, 20), unit(2, 0, 505, 2)}
        << QVector<int>{1, 490, 510} << 1;
}

void TestAutoPatch::solveOverlaps()
{
    QFETCH(QVector<PatchUnit>, units);
    QFETCH(QVector<int>, starts);
    QFETCH(int, stuck);

    const PatchPlan plan = AutoPatch::solveOverlaps(units);
    QCOMPARE(plan.starts, starts);
    QCOMPARE(plan.stuck, stuck);
    if (stuck == 0)
        QCOMPARE(AutoPatch::overlappingChannels(units, plan.starts), 0);
}

void TestAutoPatch::overlappingChannels()
{
    const QVector<PatchUnit> rig = smallRig();
    QVector<int> starts;
    for (const PatchUnit &u : rig)
        starts.append(u.start);
    // The wash at 10 to 17 shares 10 to 16 with the spot.
    QCOMPARE(AutoPatch::overlappingChannels(rig, starts), 7);
    // A device running past 512 counts only up to the last channel.
    QCOMPARE(AutoPatch::overlappingChannels({unit(0, 0, 510, 8), unit(1, 0, 511, 8)}, {510, 511}),
             2);
}

QTEST_APPLESS_MAIN(TestAutoPatch)
#include "tst_autopatch.moc"
