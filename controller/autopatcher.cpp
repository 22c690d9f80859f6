/*
 * Turns the listed devices into patch units, has AutoPatch compute their start addresses and
 * writes the result back to the devices. A preview runs collect() and then describe(), which keeps
 * the plan for apply(). The units, the devices and the plan's starts are matched by index alone,
 * so they must keep the same order and length. apply() records the old addresses for undo() and
 * watches the start addresses from then on; a change that was not sent from here drops that
 * record.
 */
#include "controller/autopatcher.h"

#include "model/rdmdevice.h"
#include "model/rdmrootdevice.h"

AutoPatcher::AutoPatcher(std::function<QVariantList()> roots, QObject *parent)
    : QObject(parent), m_roots(std::move(roots))
{
}

void AutoPatcher::collect(const QVariantList &chosenRoots)
{
    m_units.clear();
    m_devices.clear();
    const QVariantList roots = m_roots();
    // Null entries are skipped but still counted, so `r` stays the index in the controller's list
    // that `chosenRoots` refers to.
    for (int r = 0; r < roots.size(); ++r) {
        auto *root = roots.at(r).value<RdmRootDevice *>();
        if (!root)
            continue;
        const QVariantList entries = root->subdevices();
        // The root unit's label is the responder's.
        auto *rootUnit = entries.isEmpty() ? nullptr : entries.constFirst().value<RdmDevice *>();
        const QString label = rootUnit ? rootUnit->devicelabel() : QString();
        const bool chosen = chosenRoots.isEmpty() || chosenRoots.contains(r);
        for (int s = 0; s < entries.size(); ++s) {
            auto *device = entries.at(s).value<RdmDevice *>();
            if (!device)
                continue;
            PatchUnit unit;
            unit.root = r;
            unit.subdevice = s;
            unit.start = device->dmxstart();
            unit.footprint = device->dmxfootprint();
            unit.linked = device->subdeviceslinked();
            unit.label = label;
            unit.uid = root->uid();
            unit.chosen = chosen;
            // Appended as a pair: apply() finds the device of unit i at m_devices[i].
            m_units.append(unit);
            m_devices.append(device);
        }
    }
}

QVariantMap AutoPatcher::describe(const PatchPlan &plan)
{
    // A plan that does not fit is kept as well; it is apply() that refuses it.
    m_plan = plan;
    m_planned = true;

    // A channel that no unit covers keeps an empty map, without a count.
    QVector<QVariantMap> cells(AutoPatch::universe);
    int moved = 0;
    for (int i = 0; i < m_units.size(); ++i) {
        const PatchUnit &unit = m_units.at(i);
        const int start = plan.starts.at(i);
        const bool moves = start != unit.start;
        if (moves)
            ++moved;
        if (unit.footprint <= 0)
            continue;
        // Cut to the channels that exist: a unit of 5 channels starting at 510 marks 510, 511 and
        // 512, which are cells 509 to 511. One with start 0 and 3 channels marks 1 and 2.
        for (int c = std::max(start, 1); c < start + unit.footprint && c <= AutoPatch::universe; ++c) {
            QVariantMap &cell = cells[c - 1];
            const int count = cell.value(QStringLiteral("count")).toInt();
            if (count == 0 && m_devices.at(i))
                cell.insert(QStringLiteral("label"), m_devices.at(i)->devicelabel());
            cell.insert(QStringLiteral("count"), count + 1);
            // One moving unit is enough to mark a channel that several units share.
            cell.insert(QStringLiteral("moved"), cell.value(QStringLiteral("moved")).toBool() || moves);
        }
    }
    QVariantList list;
    list.reserve(cells.size());
    for (const QVariantMap &cell : cells)
        list.append(cell);

    QVector<int> now;
    for (const PatchUnit &unit : m_units)
        now.append(unit.start);
    return {
        {QStringLiteral("fits"), plan.fits},
        {QStringLiteral("missing"), plan.missing},
        {QStringLiteral("moved"), moved},
        {QStringLiteral("stuck"), plan.stuck},
        {QStringLiteral("overlapsnow"), AutoPatch::overlappingChannels(m_units, now)},
        {QStringLiteral("overlapsafter"), AutoPatch::overlappingChannels(m_units, plan.starts)},
        {QStringLiteral("cells"), list},
    };
}

QVariantMap AutoPatcher::preview(int order, int first, int gap, const QVariantList &chosenRoots)
{
    collect(chosenRoots);
    // The order arrives as a plain int; a value outside the enum, such as 7, falls back to
    // discovery order.
    const auto patchOrder = order >= AutoPatch::DiscoveryOrder && order <= AutoPatch::UidOrder
                                ? AutoPatch::Order(order)
                                : AutoPatch::DiscoveryOrder;
    return describe(AutoPatch::patch(m_units, patchOrder, first, gap));
}

QVariantMap AutoPatcher::previewSolveOverlaps()
{
    collect({});
    return describe(AutoPatch::solveOverlaps(m_units));
}

void AutoPatcher::discardPreview()
{
    // Only the plan is dropped; what undo() can take back stays.
    m_planned = false;
}

bool AutoPatcher::apply()
{
    if (!m_planned || !m_plan.fits)
        return false;
    // A plan made on other addresses than the devices hold now would place them wrongly.
    for (int i = 0; i < m_units.size(); ++i) {
        // Units that would not move are compared too, since the plan was worked out around their
        // addresses. The whole check runs before the first address is sent, so a refusal leaves
        // the rig as it was.
        if (!m_devices.at(i) || m_devices.at(i)->dmxstart() != m_units.at(i).start)
            return false;
    }
    // A plan is good for one apply(); the next needs a new preview.
    m_planned = false;
    QList<Earlier> earlier;
    // Watches from an earlier apply() may still be connected; the flag makes addressChanged()
    // ignore the changes made by this loop.
    m_sending = true;
    for (int i = 0; i < m_units.size(); ++i) {
        const int start = m_plan.starts.at(i);
        if (start == m_units.at(i).start)
            continue;
        RdmDevice *device = m_devices.at(i);
        // The link state is read before this device's own address is set, so that undo() can
        // restore it.
        earlier.append({device, m_units.at(i).start, device->subdeviceslinked()});
        device->setDmxstart(ushort(start));
    }
    m_sending = false;
    // A plan that moves nothing succeeds and leaves an earlier undo record in place.
    if (earlier.isEmpty())
        return true;
    m_undo = earlier;
    watchAddresses();
    emit canUndoChanged(true);
    return true;
}

void AutoPatcher::undo()
{
    // A copy, so that the loop does not depend on m_undo while the setters run and signal.
    const QList<Earlier> earlier = m_undo;
    m_sending = true;
    for (const Earlier &was : earlier) {
        // The guarded pointer is null once its device has been deleted.
        if (!was.device)
            continue;
        was.device->setSubdeviceslinked(was.linked);
        was.device->setDmxstart(ushort(was.start));
    }
    m_sending = false;
    dropUndo();
}

void AutoPatcher::devicesChanged()
{
    m_planned = false;
    dropUndo();
}

void AutoPatcher::addressChanged()
{
    if (!m_sending)
        dropUndo();
}

void AutoPatcher::dropUndo()
{
    // The watches go even when there is nothing to take back, while the signal is sent only when
    // canUndo() really turns false.
    for (const QMetaObject::Connection &watch : qAsConst(m_watches))
        disconnect(watch);
    m_watches.clear();
    if (m_undo.isEmpty())
        return;
    m_undo.clear();
    emit canUndoChanged(false);
}

void AutoPatcher::watchAddresses()
{
    // Old watches are removed first, or a device would be connected twice after a second apply().
    // Every listed unit is watched, not only the moved ones.
    for (const QMetaObject::Connection &watch : qAsConst(m_watches))
        disconnect(watch);
    m_watches.clear();
    for (const QVariant &entry : m_roots()) {
        auto *root = entry.value<RdmRootDevice *>();
        if (!root)
            continue;
        for (const QVariant &unit : root->subdevices()) {
            if (auto *device = unit.value<RdmDevice *>())
                m_watches.append(connect(device, &RdmDevice::dmxstartChanged, this,
                                         &AutoPatcher::addressChanged));
        }
    }
}
