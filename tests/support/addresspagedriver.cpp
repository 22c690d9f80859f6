/*
 * Turns channel numbers and UIDs into window clicks and model lookups for tests of the address
 * map. Mouse actions all start from cell(), which scrolls the grid until the channel's cell is
 * visible, and centre() maps a point of that cell to scene coordinates for QTest. The UID lookups
 * read the converter's device list, while heldStart() asks the simulator, so a test can compare
 * what the program shows with what the responder holds. The page has to be showing, usually
 * through show(), before any cell is looked up.
 */
#include "support/addresspagedriver.h"

#include "controller/kvconverter.h"
#include "model/rdmdevice.h"
#include "model/rdmrootdevice.h"
#include "support/windowfixture.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

void AddressPageDriver::show()
{
    m_window.click(QStringLiteral("tabAddress"));
    QQuickItem *drawer = m_window.item(QStringLiteral("drawer"));
    drawer->setProperty("opened", false);
    // The drawer slides away over 200 ms; the map is laid out once it is gone.
    QTRY_VERIFY(drawer->x() + drawer->width() <= 0);
    // The page view slides the page in; cells are where they are drawn once it stands still.
    QQuickItem *view = m_window.item(QStringLiteral("swipeView"));
    QTRY_COMPARE(page()->mapToScene(QPointF(0, 0)).x(), view->mapToScene(QPointF(0, 0)).x());
}

QQuickItem *AddressPageDriver::page() const
{
    return m_window.item(QStringLiteral("address"));
}

QQuickItem *AddressPageDriver::grid() const
{
    return m_window.item(QStringLiteral("grid"));
}

QQuickItem *AddressPageDriver::cell(int channel)
{
    const QString name = QStringLiteral("channel%1").arg(channel);
    QQuickItem *found = nullptr;
    // Searches afresh on each call and clears the earlier result first, because scrolling can make
    // the view create or drop cells and a kept pointer could be stale.
    auto inView = [&] {
        found = nullptr;
        // The view's cells are items of its content, not its QObject children.
        QQuickItem *content = grid()->property("contentItem").value<QQuickItem *>();
        for (QQuickItem *child : content->childItems()) {
            if (child->objectName() == name)
                found = child;
        }
        const QRectF view(QPointF(0, 0), grid()->size());
        // The cell counts as shown once its point (25, 25), the one centre() aims at, lies inside
        // the grid, so a partly cut off cell can pass.
        return found && view.contains(grid()->mapFromItem(found, QPointF(25, 25)));
    };
    if (inView())
        return found;
    // 4 = GridView.Contain: the least scrolling that shows the cell. The view lays its cells
    // out on its next polish.
    QMetaObject::invokeMethod(grid(), "positionViewAtIndex", Q_ARG(int, channel - 1),
                              Q_ARG(int, 4));
    // Runs the event loop while it repeats the search, which lets the view polish; null after 5
    // seconds without success.
    return QTest::qWaitFor(inView, 5000) ? found : nullptr;
}

QQuickItem *AddressPageDriver::part(int channel, const char *name)
{
    QQuickItem *owner = cell(channel);
    return owner ? owner->findChild<QQuickItem *>(QLatin1String(name)) : nullptr;
}

// Aborts the test run if the cell cannot be shown, since callers have no way to tell a made-up
// point from a real one.
QPoint AddressPageDriver::centre(int channel)
{
    QQuickItem *owner = cell(channel);
    if (!owner)
        qFatal("channel %d cannot be shown", channel);
    return owner->mapToScene(QPointF(25, 25)).toPoint();
}

void AddressPageDriver::press(int channel, Qt::MouseButton button)
{
    QTest::mousePress(m_window.window(), button, Qt::NoModifier, centre(channel));
}

void AddressPageDriver::release(int channel, Qt::MouseButton button)
{
    QTest::mouseRelease(m_window.window(), button, Qt::NoModifier, centre(channel));
}

void AddressPageDriver::moveMouse(QPoint from, QPoint to, int steps)
{
    for (int i = 1; i <= steps; ++i) {
        // Multiplies before dividing, so the last move lands exactly on `to`: over 80 pixels in 8
        // steps the offsets are 10, 20 and so on up to 80.
        QTest::mouseMove(m_window.window(), from + (to - from) * i / steps);
        // The drag reaches the drop areas through posted events.
        QCoreApplication::processEvents();
    }
}

void AddressPageDriver::dragOver(int from, int to, int steps)
{
    // Both points are taken before the press and not again, so the two cells have to fit in the
    // view together.
    const QPoint start = centre(from);
    const QPoint end = centre(to);
    QTest::mousePress(m_window.window(), Qt::LeftButton, Qt::NoModifier, start);
    moveMouse(start, end, steps);
}

void AddressPageDriver::drag(int from, int to, int steps)
{
    const QPoint end = centre(to);
    dragOver(from, to, steps);
    QTest::mouseRelease(m_window.window(), Qt::LeftButton, Qt::NoModifier, end);
}

RdmRootDevice *AddressPageDriver::root(const QString &uid) const
{
    const int index = rootIndex(uid);
    return index < 0 ? nullptr
                     : m_window.converter()->rdmdevices().at(index).value<RdmRootDevice *>();
}

int AddressPageDriver::rootIndex(const QString &uid) const
{
    const QVariantList roots = m_window.converter()->rdmdevices();
    for (int i = 0; i < roots.size(); ++i) {
        auto *candidate = roots.at(i).value<RdmRootDevice *>();
        if (candidate && candidate->uid() == uid)
            return i;
    }
    return -1;
}

// The unit number is the index into subdevices(): with three entries, 2 is the last valid unit and
// 3 gives null.
RdmDevice *AddressPageDriver::unit(const QString &uid, int subdevice) const
{
    RdmRootDevice *owner = root(uid);
    if (!owner || subdevice >= owner->subdevices().size())
        return nullptr;
    return owner->subdevices().at(subdevice).value<RdmDevice *>();
}

int AddressPageDriver::heldStart(const QString &uid, int subdevice) const
{
    // Waits first, so that a change still on its way to the responder is counted.
    m_window.waitIdle();
    const SimulatedResponder responder = m_window.rig().sim.responder(QByteArray::fromHex(uid.toLatin1()));
    // The count leaves out the root unit, hence `>`: with two sub-devices, units 0, 1 and 2 exist.
    if (responder.uid().isEmpty() || subdevice > responder.subDeviceCount())
        return -1;
    return responder.unit(subdevice).startAddress;
}
