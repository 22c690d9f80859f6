#ifndef ADDRESSPAGEDRIVER_H
#define ADDRESSPAGEDRIVER_H

#include <QPoint>
#include <QString>

class QQuickItem;
class RdmDevice;
class RdmRootDevice;
class WindowFixture;

// Works the ADDRESS page of the fixture's window as a user does: shows the page, finds the
// map's cells (scrolling them into view), presses them and drags their blocks with the mouse.
class AddressPageDriver
{
public:
    explicit AddressPageDriver(WindowFixture &window) : m_window(window) {}

    // The ADDRESS tab with the drawer closed, so that the map is as wide as the window allows.
    void show();
    QQuickItem *page() const;
    QQuickItem *grid() const;
    // The cell of channel `channel` (1-based), scrolled into view; null when it cannot be shown.
    QQuickItem *cell(int channel);
    // A part of a cell by objectName (deviceBar, deviceName, overlapMarker...).
    QQuickItem *part(int channel, const char *name);
    QPoint centre(int channel);

    void press(int channel, Qt::MouseButton button = Qt::LeftButton);
    void release(int channel, Qt::MouseButton button = Qt::LeftButton);
    // Presses `from`, moves the mouse in `steps` moves to `to` and keeps the button down.
    void dragOver(int from, int to, int steps = 8);
    // dragOver, then releases over `to`.
    void drag(int from, int to, int steps = 8);
    // Moves the mouse in `steps` moves from `from` to `to` with the left button down.
    void moveMouse(QPoint from, QPoint to, int steps);

    // The responder with the UID in text form and its unit `subdevice` (0 = root unit).
    RdmRootDevice *root(const QString &uid) const;
    int rootIndex(const QString &uid) const;
    RdmDevice *unit(const QString &uid, int subdevice) const;
    // The start address the simulated responder holds for that unit, once the link is idle.
    int heldStart(const QString &uid, int subdevice) const;

private:
    WindowFixture &m_window;
};

#endif // ADDRESSPAGEDRIVER_H
