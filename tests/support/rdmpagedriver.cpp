#include "support/rdmpagedriver.h"

#include "controller/kvconverter.h"
#include "model/rdmdevice.h"
#include "model/rdmdeviceparameter.h"
#include "model/rdmrootdevice.h"
#include "sim/simulatedinterface.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtTest>

QQuickItem *RdmPageDriver::waitFor(QQuickItem *parent, const QString &name) const
{
    // A view lays its delegates out before it draws, not at once when its model changes.
    QQuickItem *found = nullptr;
    // Null when it does not come: the caller's check says which item was missing.
    (void)QTest::qWaitFor([&] { return (found = WindowFixture::findIn(parent, name)) != nullptr; }, 5000);
    return found;
}

QQuickItem *RdmPageDriver::waitFor(const QString &name) const
{
    return waitFor(m_window.window()->contentItem()->parentItem(), name);
}

QQuickItem *RdmPageDriver::inRow(QQuickItem *list, int index, const QString &name) const
{
    // positionViewAtIndex places rows of different heights by estimate until they exist; it
    // makes the row, which then gives the exact place to scroll to.
    const int beginning = 1; // ListView.Beginning
    QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, beginning));
    QQuickItem *row = nullptr;
    QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, row), Q_ARG(int, index));
    if (row) {
        const qreal top = list->property("originY").toReal();
        const qreal bottom = top + list->property("contentHeight").toReal() - list->height();
        list->setProperty("contentY", qBound(top, row->y(), qMax(top, bottom)));
    }
    return waitFor(list, name);
}

QQuickItem *RdmPageDriver::child(QQuickItem *parent, const QString &name) const
{
    QQuickItem *found = waitFor(parent, name);
    if (!found)
        qFatal("no item %s in %s", qPrintable(name), qPrintable(parent->objectName()));
    return found;
}

QQuickItem *RdmPageDriver::tile(int index) const
{
    QQuickItem *list = m_window.item(QStringLiteral("lVDevices"));
    const QString name = QStringLiteral("rootTile%1").arg(index);
    QQuickItem *found = nullptr;
    const bool arrived = QTest::qWaitFor([&] {
        found = WindowFixture::findIn(list, name);
        return found && found->opacity() == 1.0 && found->scale() == 1.0;
    }, 5000);
    if (!arrived)
        qFatal("no tile %d in the device list", index);
    return found;
}
QQuickItem *RdmPageDriver::editor(const QString &kind, int parindex) const
{
    QQuickItem *found = inRow(m_window.item(QStringLiteral("lVParameters")), parindex,
                              kind + QStringLiteral("_%1_0").arg(parindex));
    if (!found)
        qFatal("no %s for parameter row %d", qPrintable(kind), parindex);
    return found;
}

bool RdmPageDriver::clickAndSettle(QQuickItem *target) const
{
    if (!target)
        return false;
    QSignalSpy busy(m_window.converter(), &KvConverter::busyChanged);
    m_window.click(target);
    RigFixture::syncLink();
    if (busy.count() > 0 || m_window.converter()->busy())
        return m_window.waitIdle();
    return true;
}

bool RdmPageDriver::showDrawer() const
{
    QQuickItem *drawer = m_window.item(QStringLiteral("drawer"));
    if (!drawer->property("opened").toBool())
        m_window.click(QStringLiteral("drawerArrow"));
    // The drawer slides in; its tiles take clicks once it stands still.
    return QTest::qWaitFor([drawer] { return drawer->property("opened").toBool() && drawer->x() == 15; },
                           5000);
}

bool RdmPageDriver::releaseTile(int index) const
{
    return clickAndSettle(tilePart(index, QStringLiteral("tileArea")));
}

bool RdmPageDriver::selectRoot(int index) const
{
    if (!showDrawer())
        return false;
    QObject *form = m_window.item(QStringLiteral("rdmwidget"));
    auto shown = [form, index] {
        return form->property("rootdevindex").toInt() == index
            && form->property("subdevindex").toInt() == 0;
    };
    // After a re-read the list builds its tiles again; a click on a tile that is going is
    // lost, so look the tile up again until the form shows the device.
    QQuickItem *list = m_window.item(QStringLiteral("lVDevices"));
    const QString name = QStringLiteral("rootTile%1").arg(index);
    for (int attempt = 0; attempt < 3; ++attempt) {
        // The list makes only the tiles in view and stands at the last device read: one out of
        // view is scrolled to, as a technician would.
        QQuickItem *tile = WindowFixture::findIn(list, name);
        if (!tile)
            tile = inRow(list, index, name);
        if (!tile || !clickAndSettle(waitFor(tile, QStringLiteral("tileArea"))))
            return false;
        if (QTest::qWaitFor(shown, 1000))
            return true;
    }
    return false;
}

bool RdmPageDriver::selectSubdevice(int index, int entry) const
{
    if (!showDrawer())
        return false;
    QQuickItem *list = m_window.item(QStringLiteral("lVDevices"));
    // Tiles of a list built again go away under the driver's hands.
    QPointer<QQuickItem> tile;
    // The rows show while the tile is unfolded by its arrow. After a re-read the list builds
    // its tiles again and a click on a tile that is going is lost: look the tile up again
    // until it is unfolded.
    for (int attempt = 0; attempt < 3; ++attempt) {
        tile = waitFor(list, QStringLiteral("rootTile%1").arg(index));
        if (!tile)
            return false;
        if (tile->property("expanded").toBool())
            break;
        // The arrow shrinks away and grows back when it changes its picture (a tile read in
        // full); a click on it while it is small falls on the tile and selects the root.
        QQuickItem *arrow = waitFor(tile, QStringLiteral("tileArrow"));
        if (!arrow || !QTest::qWaitFor([arrow] { return qFuzzyCompare(arrow->scale(), 1.0); }, 5000))
            return false;
        m_window.click(arrow);
        if (QTest::qWaitFor([tile] { return tile && tile->property("expanded").toBool(); }, 1000))
            break;
    }
    if (!tile || !tile->property("expanded").toBool())
        return false;
    const QPointer<QQuickItem> row = waitFor(tile, QStringLiteral("subdeviceRow%1").arg(entry));
    // The tile grows to its unfolded height in an animation and the list moves the tiles below
    // it on a later frame; until both are done, the next tile lies over the row and takes the
    // click.
    auto *tiles = list->property("contentItem").value<QQuickItem *>();
    const auto clear = [tile, row, tiles] {
        if (!tile || !row)
            return false;
        // Less a pixel all round: tiles touch, and the drawer scales them by fractions.
        const QRectF rowRect = row->mapRectToScene(QRectF(0, 0, row->width(), row->height()))
                                   .adjusted(1, 1, -1, -1);
        if (!tile->mapRectToScene(QRectF(0, 0, tile->width(), tile->height())).contains(rowRect))
            return false;
        const QList<QQuickItem *> others = tiles ? tiles->childItems() : QList<QQuickItem *>();
        for (const QQuickItem *other : others) {
            // Other tiles only: the list's highlight stands behind the current one.
            if (other != tile && other->objectName().startsWith(QLatin1String("rootTile"))
                && other->isVisible()
                && other->mapRectToScene(QRectF(0, 0, other->width(), other->height())).intersects(rowRect))
                return false;
        }
        return true;
    };
    if (!row || !QTest::qWaitFor([&] { return row && row->isVisible() && row->height() > 0 && clear(); }, 5000))
        return false;
    return clickAndSettle(row);
}

bool RdmPageDriver::openSection(const QString &arrow) const
{
    QQuickItem *item = m_window.item(arrow);
    if (item->property("checked").toBool() && !clickAndSettle(item))
        return false;
    if (!clickAndSettle(item) || !item->property("checked").toBool())
        return false;
    // The section unfolds in an animation; its list has its final size once that is over.
    QQuickItem *section = item;
    while (section && !section->property("unfoldedHeight").isValid())
        section = section->parentItem();
    return section && QTest::qWaitFor([section] {
        return qFuzzyCompare(section->height(), section->property("unfoldedHeight").toReal());
    }, 5000);
}

bool RdmPageDriver::typeInto(QQuickItem *input, const QString &text) const
{
    m_window.click(input);
    const bool focused = QTest::qWaitFor([&] { return input->hasActiveFocus(); }, 5000);
    if (!focused)
        qWarning("%s did not take the focus", qPrintable(input->objectName()));
    QTest::keyClick(m_window.window(), Qt::Key_A, Qt::ControlModifier);
    for (const QChar c : text)
        QTest::keyClick(m_window.window(), c.toLatin1());
    return focused;
}

QVector<ScriptedPort::RdmRequest> RdmPageDriver::requests(quint8 commandClass, int pid) const
{
    QVector<ScriptedPort::RdmRequest> found;
    for (const ScriptedPort::RdmRequest &request : m_window.rig().port.rdmRequests()) {
        if (request.commandClass == commandClass && (pid < 0 || request.pid == pid))
            found.append(request);
    }
    return found;
}

const SimulatedUnit RdmPageDriver::unit(const char *uid, int subdevice) const
{
    return m_window.rig().sim.responder(QByteArray::fromHex(uid)).unit(subdevice);
}

QByteArray RdmPageDriver::held(const char *uid, int subdevice, quint16 pid) const
{
    const SimulatedUnit simulated = unit(uid, subdevice);
    const SimulatedParameter *parameter = simulated.parameter(pid);
    return parameter ? parameter->value(m_window.rig().clock.elapsedMs()) : QByteArray();
}

RdmDevice *RdmPageDriver::entry(int root, int subdevice) const
{
    auto *device = m_window.converter()->rdmdevices().value(root).value<RdmRootDevice *>();
    return device ? device->subdevices().value(subdevice).value<RdmDevice *>() : nullptr;
}

int RdmPageDriver::parameterIndex(int root, int subdevice, quint16 pid) const
{
    RdmDevice *device = entry(root, subdevice);
    if (!device)
        return -1;
    const QVariantList parameters = device->parameters();
    for (int i = 0; i < parameters.size(); ++i) {
        if (parameters.at(i).value<RdmDeviceParameter *>()->pid() == pid)
            return i;
    }
    return -1;
}
