#ifndef AUTOPATCHER_H
#define AUTOPATCHER_H

#include "controller/autopatch.h"

#include <QList>
#include <functional>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QVariantMap>
#include <QVector>

class RdmDevice;

// The ADDRESS page's way to address a whole rig (published as `converter.autopatch`): it turns
// the devices the controller lists into patch units, plans where they would go, and applies a
// plan through the devices' start addresses as a drag does. The last plan applied can be taken
// back until any start address changes otherwise.
class AutoPatcher : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool canundo READ canUndo NOTIFY canUndoChanged)

public:
    // `roots` gives the controller's current list of root devices.
    explicit AutoPatcher(std::function<QVariantList()> roots, QObject *parent = nullptr);

    bool canUndo() const { return !m_undo.isEmpty(); }

    // Plans an auto-patch of every device, or only of the responders whose root indices are in
    // `chosenRoots` when it is not empty, and keeps the plan for apply(). The map says what it
    // would do: fits, missing (channels past 512), moved (devices), overlapsnow and
    // overlapsafter (channels taken more than once), stuck, and cells (one per channel:
    // label, count of devices, moved).
    Q_INVOKABLE QVariantMap preview(int order, int first, int gap, const QVariantList &chosenRoots);
    // The same for solving the overlaps.
    Q_INVOKABLE QVariantMap previewSolveOverlaps();
    // Sends the start addresses of the last plan to the devices it moves; false (and nothing
    // sent) when there is no plan, it does not fit, or the devices have changed since.
    Q_INVOKABLE bool apply();
    // Puts every device the last applied plan moved back where it was, with its link state.
    Q_INVOKABLE void undo();
    // Forgets the last plan, applied or not.
    Q_INVOKABLE void discardPreview();

public slots:
    // Any change of the device list ends what can be taken back.
    void devicesChanged();

signals:
    void canUndoChanged(bool canundo);

private:
    struct Earlier
    {
        QPointer<RdmDevice> device;
        int start;
        bool linked;
    };

    void collect(const QVariantList &chosenRoots);
    QVariantMap describe(const PatchPlan &plan);
    void addressChanged();
    void dropUndo();
    void watchAddresses();

    std::function<QVariantList()> m_roots;
    QVector<PatchUnit> m_units;
    QList<QPointer<RdmDevice>> m_devices; // beside m_units
    PatchPlan m_plan;
    bool m_planned = false;
    bool m_sending = false;
    QList<Earlier> m_undo;
    QList<QMetaObject::Connection> m_watches;
};

#endif // AUTOPATCHER_H
