/*
 * Plans DMX start addresses for a list of units and returns them by unit index, leaving the units
 * themselves unchanged. patch() packs the chosen units one after another, while solveOverlaps()
 * moves only units that share channels with others, and leaves in place those for which there is
 * no room. Both work on blocks of unit indices that move together. Start addresses count from 1
 * but the channel tables from 0; forChannels() and freeRun() convert between them.
 */
#include "controller/autopatch.h"

#include <QMap>

#include <algorithm>

namespace {

using Block = QVector<int>; // unit indices, in sub-device order

QVector<int> startsOf(const QVector<PatchUnit> &units)
{
    QVector<int> starts;
    starts.reserve(units.size());
    for (const PatchUnit &unit : units)
        starts.append(unit.start);
    return starts;
}

int lowestStart(const QVector<PatchUnit> &units, const Block &block)
{
    // Starts above the highest valid address, so any addressed unit lowers it.
    int lowest = AutoPatch::universe + 1;
    for (int i : block)
        lowest = std::min(lowest, units.at(i).start);
    return lowest;
}

// The length of the run the block needs once its units stand back to back, whatever gaps they have
// now.
int span(const QVector<PatchUnit> &units, const Block &block)
{
    int channels = 0;
    for (int i : block)
        channels += units.at(i).footprint;
    return channels;
}

void sortBySubdevice(const QVector<PatchUnit> &units, Block &block)
{
    std::stable_sort(block.begin(), block.end(), [&](int a, int b) {
        return units.at(a).subdevice < units.at(b).subdevice;
    });
}

// The channels (0-based, within the universe) that unit `i` takes at `start`.
template <typename Visit>
void forChannels(const PatchUnit &unit, int start, Visit visit)
{
    // Clips the unit to the universe, so visitors can index their tables without a check. With 512
    // channels, a unit of 6 at address 510 visits only 509, 510 and 511. A footprint of 0 visits
    // nothing.
    const int last = std::min(start + unit.footprint - 1, AutoPatch::universe);
    for (int channel = std::max(start, 1); channel <= last; ++channel)
        visit(channel - 1);
}

// The first channel (1-based) of the first run of `needed` channels not taken, or 0.
int freeRun(const QVector<bool> &taken, int needed)
{
    int run = 0;
    for (int c = 0; c < taken.size(); ++c) {
        run = taken.at(c) ? 0 : run + 1;
        // With only the first channel taken and 2 needed, the run is complete at c = 2 and the
        // result is 2 - 2 + 2 = 2, the second channel. Callers must ask for at least one channel.
        if (run == needed)
            return c - needed + 2;
    }
    return 0;
}

} // namespace

bool AutoPatch::addressed(const PatchUnit &unit)
{
    // Only the start is checked, so a unit that runs past the end of the universe still counts as
    // addressed.
    return unit.footprint > 0 && unit.start >= 1 && unit.start <= universe;
}

PatchPlan AutoPatch::patch(const QVector<PatchUnit> &units, Order order, int first, int gap)
{
    PatchPlan plan;
    // Units that are not chosen or not addressed keep these present starts.
    plan.starts = startsOf(units);

    QMap<int, Block> byRoot;
    for (int i = 0; i < units.size(); ++i) {
        // Chosen units with the same root form one block, which the sort below moves as a whole.
        if (units.at(i).chosen && addressed(units.at(i)))
            byRoot[units.at(i).root].append(i);
    }
    QVector<Block> blocks;
    for (Block block : byRoot) {
        sortBySubdevice(units, block);
        blocks.append(block);
    }

    // Blocks come in discovery order; a stable sort keeps it among equal keys.
    auto before = [&](const Block &a, const Block &b) {
        // A block holds at least one unit, and after the sort by sub-device its first has the
        // lowest number. That unit gives the block its label and UID.
        const PatchUnit &x = units.at(a.constFirst());
        const PatchUnit &y = units.at(b.constFirst());
        switch (order) {
        case StartOrder:
            return lowestStart(units, a) < lowestStart(units, b);
        case LabelOrder:
            return QString::localeAwareCompare(x.label, y.label) < 0;
        case UidOrder:
            return x.uid.compare(y.uid, Qt::CaseInsensitive) < 0;
        // No block comes before another here, so the stable sort leaves them as they are.
        case DiscoveryOrder:
            break;
        }
        return false;
    };
    std::stable_sort(blocks.begin(), blocks.end(), before);

    int next = std::max(first, 1);
    for (int b = 0; b < blocks.size(); ++b) {
        // The gap goes between blocks only. With first 1, gap 2 and blocks of 4 + 6 and 5
        // channels, the starts are 1, 5 and 13, and the last channel used is 17.
        if (b > 0)
            next += std::max(gap, 0);
        for (int i : blocks.at(b)) {
            plan.starts[i] = next;
            next += units.at(i).footprint;
        }
    }
    const int last = next - 1;
    // A plan that does not fit is dropped whole and the old starts come back. With 512 channels
    // and a last channel of 520, 8 are missing.
    if (!blocks.isEmpty() && last > universe) {
        plan.fits = false;
        plan.missing = last - universe;
        plan.starts = startsOf(units);
    }
    return plan;
}

PatchPlan AutoPatch::solveOverlaps(const QVector<PatchUnit> &units)
{
    PatchPlan plan;
    plan.starts = startsOf(units);

    // A responder's linked sub-devices move as one block; every other unit alone.
    QVector<Block> items;
    QMap<int, Block> linked;
    for (int i = 0; i < units.size(); ++i) {
        const PatchUnit &unit = units.at(i);
        if (!addressed(unit))
            continue;
        if (unit.linked && unit.subdevice > 0)
            linked[unit.root].append(i);
        else
            items.append(Block{i});
    }
    for (Block block : linked) {
        sortBySubdevice(units, block);
        items.append(block);
    }

    // How many items take each channel.
    QVector<int> takers(universe, 0);
    for (const Block &item : items) {
        // Each item marks its own channels first and so counts once for each channel. Units of one
        // linked block that overlap each other are therefore not seen as a conflict.
        QVector<bool> mine(universe, false);
        for (int i : item)
            forChannels(units.at(i), units.at(i).start, [&](int c) { mine[c] = true; });
        for (int c = 0; c < universe; ++c)
            takers[c] += mine.at(c) ? 1 : 0;
    }
    auto overlaps = [&](const Block &item) {
        bool shared = false;
        for (int i : item)
            forChannels(units.at(i), units.at(i).start, [&](int c) { shared |= takers.at(c) > 1; });
        return shared;
    };

    QVector<bool> taken(universe, false);
    auto take = [&](const Block &item, const QVector<int> &starts) {
        for (int i : item)
            forChannels(units.at(i), starts.at(i), [&](int c) { taken[c] = true; });
    };
    // Tests an item at its present address, whereas take() marks it at the starts it is given.
    auto free = [&](const Block &item) {
        bool clear = true;
        for (int i : item)
            forChannels(units.at(i), units.at(i).start, [&](int c) { clear &= !taken.at(c); });
        return clear;
    };

    QVector<Block> crowded;
    // Items without a conflict are settled first, so no mover can be placed on their channels.
    for (const Block &item : items) {
        if (overlaps(item))
            crowded.append(item);
        else
            take(item, plan.starts);
    }
    // The order decides who keeps an address: the lowest start is tried first, and ties go by root
    // and then sub-device, so the result does not hang on the order of the items.
    std::stable_sort(crowded.begin(), crowded.end(), [&](const Block &a, const Block &b) {
        const int lowA = lowestStart(units, a);
        const int lowB = lowestStart(units, b);
        if (lowA != lowB)
            return lowA < lowB;
        const PatchUnit &x = units.at(a.constFirst());
        const PatchUnit &y = units.at(b.constFirst());
        return x.root != y.root ? x.root < y.root : x.subdevice < y.subdevice;
    });

    // A crowded unit that finds no free run stays where it is, so it keeps its channels like
    // the others that stay, and what overlaps it must move in turn: decide again with it kept
    // until no further unit is left without room.
    const QVector<bool> settled = taken;
    QVector<bool> stays(crowded.size(), false);
    // Each further pass follows a new mark in `stays`, and marks are not taken back, so the loop
    // ends after at most one pass more than there are crowded items.
    for (bool again = true; again;) {
        again = false;
        taken = settled;
        plan.starts = startsOf(units);
        QVector<int> movers;
        for (int k = 0; k < crowded.size(); ++k) {
            // Of two units of 10 channels at 1 and 5, the first keeps 1 to 10 and the second has
            // to move, to 11 if that run is free.
            if (stays.at(k) || free(crowded.at(k)))
                take(crowded.at(k), plan.starts);
            else
                movers.append(k);
        }
        // Movers are placed only after the items that keep their address are marked, or they could
        // land on channels still to be claimed.
        for (int k : qAsConst(movers)) {
            const Block &item = crowded.at(k);
            const int found = freeRun(taken, span(units, item));
            if (!found) {
                stays[k] = true;
                again = true;
                // The moves made so far in this pass are thrown away, since the next pass starts
                // again from the settled channels and present starts.
                break;
            }
            int next = found;
            for (int i : item) {
                plan.starts[i] = next;
                next += units.at(i).footprint;
            }
            take(item, plan.starts);
        }
    }
    // Counts items, so a linked block without room adds one, however many units it has.
    plan.stuck = int(std::count(stays.cbegin(), stays.cend(), true));
    return plan;
}

int AutoPatch::overlappingChannels(const QVector<PatchUnit> &units, const QVector<int> &starts)
{
    QVector<int> takers(universe, 0);
    // Extra entries in the longer of the two lists are ignored. Units count singly here, so
    // overlaps inside a linked block do show.
    for (int i = 0; i < units.size() && i < starts.size(); ++i) {
        if (units.at(i).footprint > 0)
            forChannels(units.at(i), starts.at(i), [&](int c) { ++takers[c]; });
    }
    // Counts channels and not pairs of units: three units on the same channel add one.
    return int(std::count_if(takers.cbegin(), takers.cend(), [](int n) { return n > 1; }));
}
