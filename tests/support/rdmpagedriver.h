#ifndef RDMPAGEDRIVER_H
#define RDMPAGEDRIVER_H

#include "support/windowfixture.h"

#include <QByteArray>
#include <QString>
#include <QVector>

class QQuickItem;
class RdmDevice;
class SimulatedUnit;

// Drives the RDM page of the real window (WindowFixture) the way a technician does: tiles of
// the device list, the sections of the form, the rows of its lists.
class RdmPageDriver
{
public:
    static constexpr const char *spotUid = "7ff000000101";
    static constexpr const char *rackUid = "7ff000000201";
    static constexpr const char *washUid = "7ff000000301";

    explicit RdmPageDriver(WindowFixture &window) : m_window(window) { }

    // The item called `name` below `parent`, waiting up to 5 s for views to lay it out; null
    // when it does not come.
    QQuickItem *waitFor(QQuickItem *parent, const QString &name) const;
    QQuickItem *waitFor(const QString &name) const;
    // The item called `name` in row `index` of the list view `list`, which is scrolled to show
    // that row first (a view makes only the rows it shows).
    QQuickItem *inRow(QQuickItem *list, int index, const QString &name) const;
    // The item called `name` below `parent`, as waitFor; fatal when it does not come.
    QQuickItem *child(QQuickItem *parent, const QString &name) const;
    // Root tile `index` of the device list once it has fully arrived (tiles come in growing
    // and go out fading); fatal when it does not come.
    QQuickItem *tile(int index) const;
    QQuickItem *tilePart(int index, const QString &name) const { return child(tile(index), name); }
    // The editor of kind `kind` ("spinEditor", "textEditor", ...) in row `parindex` of the
    // ADVANCED list, scrolled into view; fatal when it does not come.
    QQuickItem *editor(const QString &kind, int parindex) const;

    // Releases the top part of root tile `index` once the tile has arrived, and waits for
    // whatever device work that starts.
    bool releaseTile(int index) const;
    // Releases the top part of root tile `index`, or row `entry` of its sub-devices, and waits
    // for whatever device work that starts and for the form to show that device.
    bool selectRoot(int index) const;
    bool selectSubdevice(int index, int entry) const;
    // Opens a section of the form by its arrow ("dropDownStatistics", "dropDownSensors",
    // "dropDownParamiters"), closing it first when it is open, and waits for what it reads.
    bool openSection(const QString &arrow) const;

    // Clicks into a text input, selects what it holds and types `text`; false when the input
    // did not take the focus.
    bool typeInto(QQuickItem *input, const QString &text) const;

    // Requests the link sent since the recording port was last cleared, of one command class
    // (RdmPacket::GetCmd, RdmPacket::SetCmd) and, when given, one PID.
    QVector<ScriptedPort::RdmRequest> requests(quint8 commandClass, int pid = -1) const;
    const SimulatedUnit unit(const char *uid, int subdevice) const;
    // The value the simulated responder `uid` holds now for `pid` of entry `subdevice`; empty
    // when it has no such parameter.
    QByteArray held(const char *uid, int subdevice, quint16 pid) const;
    // Entry `subdevice` (0: the root itself) of root `root` in the controller's list; null when
    // there is none.
    RdmDevice *entry(int root, int subdevice) const;
    // Position of the parameter with `pid` in entry `subdevice` of root `root`, -1 when none.
    int parameterIndex(int root, int subdevice, quint16 pid) const;

private:
    // Opens the window's drawer with the device list when it is closed.
    bool showDrawer() const;
    bool clickAndSettle(QQuickItem *target) const;

    WindowFixture &m_window;
};

#endif // RDMPAGEDRIVER_H
