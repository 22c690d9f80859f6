#ifndef AUTOPATCH_H
#define AUTOPATCH_H

#include <QString>
#include <QVector>

// One addressable unit (a responder's root unit or one of its sub-devices) as patching sees it.
struct PatchUnit
{
    int root = 0;        // its responder's place in discovery order
    int subdevice = 0;   // 0 = the responder's root unit
    int start = 0;       // 1 to 512
    int footprint = 0;   // 0: the unit takes no channels and is never moved
    bool linked = false; // a sub-device that moves with its responder's other linked ones
    QString label;       // its responder's label
    QString uid;         // its responder's UID
    bool chosen = true;  // auto-patch places it; the others stay where they are
};

// Where every unit would start, in the order of the units given.
struct PatchPlan
{
    bool fits = true;
    // Channels past 512 the placement would need; nothing moves when it is above 0.
    int missing = 0;
    // Units that should move but found no free run of channels, and stay.
    int stuck = 0;
    QVector<int> starts;
};

// Addressing a whole rig at once. Pure functions: units in, start addresses out.
class AutoPatch
{
public:
    enum Order { DiscoveryOrder, StartOrder, LabelOrder, UidOrder };

    static constexpr int universe = 512;

    // The chosen units one after another from `first`, a responder's units together in
    // sub-device order and `gap` free channels between responders, the responders in `order`.
    static PatchPlan patch(const QVector<PatchUnit> &units, Order order, int first, int gap);
    // Of units that share channels, the one starting lowest (then the first discovered) stays,
    // as does every other that shares none with those staying; the rest move to the first free
    // run of channels that fits them. One that finds no run stays, and counts as staying for
    // the others. Units that overlap nothing stay where they are.
    static PatchPlan solveOverlaps(const QVector<PatchUnit> &units);
    // Channels that more than one unit takes with the units at `starts`.
    static int overlappingChannels(const QVector<PatchUnit> &units, const QVector<int> &starts);
    // True when the unit takes channels and so can be patched.
    static bool addressed(const PatchUnit &unit);
};

#endif // AUTOPATCH_H
