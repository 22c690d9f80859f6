#include "support/rdmpagedriver.h"

#include "controller/kvconverter.h"
#include "model/rdmdevice.h"
#include "model/rdmdeviceparameter.h"
#include "model/rdmrootdevice.h"
#include "sim/simulatedinterface.h"

#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtTest>

QQuickItem *RdmPageDriver::findInTree(QQuickItem *parent, const QString &name)
{
    const QList<QQuickItem *> children = parent->childItems();
    for (QQuickItem *child : children) {
        if (child->objectName() == name)
            return child;
        if (QQuickItem *found = findInTree(child, name))
            return found;
    }
    return nullptr;
}

QQuickItem *RdmPageDriver::waitFor(QQuickItem *parent, const QString &name) const
{
    // A view lays its delegates out before it draws, not at once when its model changes.
    QQuickItem *found = nullptr;
    QTest::qWaitFor([&] { return (found = findInTree(parent, name)) != nullptr; }, 5000);
    return found;
}

QQuickItem *RdmPageDriver::waitFor(const QString &name) const
{
    return waitFor(m_window.window()->contentItem()->parentItem(), name);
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

bool RdmPageDriver::selectRoot(int index) const
{
    QQuickItem *tile = waitFor(m_window.item(QStringLiteral("lVDevices")),
                               QStringLiteral("rootTile%1").arg(index));
    return tile && clickAndSettle(waitFor(tile, QStringLiteral("tileArea")));
}

bool RdmPageDriver::selectSubdevice(int index, int entry) const
{
    QQuickItem *tile = waitFor(m_window.item(QStringLiteral("lVDevices")),
                               QStringLiteral("rootTile%1").arg(index));
    return tile && clickAndSettle(waitFor(tile, QStringLiteral("subdeviceRow%1").arg(entry)));
}

bool RdmPageDriver::openSection(const QString &arrow) const
{
    QQuickItem *item = m_window.item(arrow);
    if (item->property("checked").toBool())
        return true;
    return clickAndSettle(item) && item->property("checked").toBool();
}

void RdmPageDriver::typeInto(QQuickItem *input, const QString &text) const
{
    m_window.click(input);
    QTest::qWaitFor([&] { return input->hasActiveFocus(); }, 5000);
    QTest::keyClick(m_window.window(), Qt::Key_A, Qt::ControlModifier);
    for (const QChar c : text)
        QTest::keyClick(m_window.window(), c.toLatin1());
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

int RdmPageDriver::parameterIndex(int root, int subdevice, quint16 pid) const
{
    const QVariantList roots = m_window.converter()->rdmdevices();
    if (root < 0 || root >= roots.size())
        return -1;
    const QVariantList units = roots.at(root).value<RdmRootDevice *>()->subdevices();
    if (subdevice < 0 || subdevice >= units.size())
        return -1;
    const QVariantList parameters = units.at(subdevice).value<RdmDevice *>()->parameters();
    for (int i = 0; i < parameters.size(); ++i) {
        if (parameters.at(i).value<RdmDeviceParameter *>()->pid() == pid)
            return i;
    }
    return -1;
}

void RdmPageDriver::shot(const QString &name) const
{
    const QString dir = qEnvironmentVariable("ZT460_SHOTS");
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    m_window.grab(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}
