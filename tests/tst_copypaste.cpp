#include "controller/kvconverter.h"
#include "rdm/rdmpacket.h"
#include "sim/simulatedinterface.h"
#include "support/rdmpagedriver.h"
#include "support/windowfixture.h"
#include "utils/utils.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

// Copying parameter values from one device in the copy dialog and pasting them into another
// from the device list, end to end: the values must reach the second simulated responder.
class TestCopyPaste : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void nothingToCopyBeforeASelection();
    void discoveryWithDataSelectsTheLastRead();
    void copyFollowsTheCheckBoxes();
    void reopenedDialogStartsEmpty();
    void pasteWritesTheCopiedValues();
    void pasteIntoDeviceWithoutThePidsSendsNothing();
    void cancelEmptiesTheBuffer();
    void dialogInPolish();

private:
    QQuickItem *item(const QString &name) const { return m_window.item(name); }
    QObject *dialog() const { return m_window.dialog(QStringLiteral("copydialog")); }
    // Opens the copy dialog from the device list, for the device announced last.
    void openDialog();
    QQuickItem *check(int parindex) const;
    // Selects root `source`, checks the parameters with `pids` in the dialog and confirms.
    void copyFrom(int source, const QList<quint16> &pids);

    mutable WindowFixture m_window;
    RdmPageDriver m_page{m_window};
};

void TestCopyPaste::openDialog()
{
    m_window.click(QStringLiteral("btnCopy"));
    QTRY_VERIFY(dialog()->property("opened").toBool());
}

QQuickItem *TestCopyPaste::check(int parindex) const
{
    QQuickItem *list = item(QStringLiteral("copyList"));
    QQuickItem *found = m_page.inRow(list, parindex, QStringLiteral("copyCheck_%1").arg(parindex));
    if (!found)
        qFatal("no check box for parameter %d", parindex);
    return found;
}

void TestCopyPaste::copyFrom(int source, const QList<quint16> &pids)
{
    QVERIFY(m_page.selectRoot(source));
    openDialog();
    for (quint16 pid : pids) {
        QQuickItem *box = check(m_page.parameterIndex(source, 0, pid));
        QVERIFY(box->isVisible());
        m_window.click(box);
        QVERIFY(box->property("checked").toBool());
    }
    QQuickItem *copy = item(QStringLiteral("copyButton"));
    QVERIFY(copy->isEnabled());
    m_window.click(copy);
    QTRY_VERIFY(!dialog()->property("visible").toBool());
    QVERIFY(item(QStringLiteral("btnPaste"))->isEnabled());
}

void TestCopyPaste::initTestCase()
{
    QString error;
    QVERIFY2(m_window.start(&error), qPrintable(error));
    // Tall enough for a section to show all the rows of a responder of the rig at once.
    m_window.window()->resize(1050, 1700);
    QVERIFY(m_window.connect());
}

void TestCopyPaste::cleanup()
{
    const QStringList warnings = m_window.takeWarnings();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    if (dialog()->property("visible").toBool())
        QMetaObject::invokeMethod(dialog(), "close");
    QTRY_VERIFY(!dialog()->property("visible").toBool());
}

void TestCopyPaste::nothingToCopyBeforeASelection()
{
    // A plain discovery reads no device in full, so it selects none.
    QVERIFY(m_window.discover(1));
    QVERIFY(!dialog()->property("deviceSelected").toBool());
    openDialog();
    QVERIFY(item(QStringLiteral("copyEmptyText"))->isVisible());
    QVERIFY(!item(QStringLiteral("copyButton"))->isEnabled());
    m_window.shot(QStringLiteral("copy-nothing"));
}

void TestCopyPaste::discoveryWithDataSelectsTheLastRead()
{
    // A window whose dialog has not been made yet: it is made after the selection.
    QString error;
    QVERIFY2(m_window.reload(0, &error), qPrintable(error));
    m_window.window()->resize(1050, 1700);
    QVERIFY(!m_window.window()->findChild<QObject *>(QStringLiteral("copydialog")));
    QVERIFY(m_window.discover(2));
    const int last = m_window.converter()->rdmdevices().size() - 1;
    QObject *list = item(QStringLiteral("devicelist"));
    QTRY_COMPARE(list->property("announcedRoot").toInt(), last);
    QVERIFY(dialog()->property("deviceSelected").toBool());
    QCOMPARE(dialog()->property("rootdeviceindex").toInt(), last);
    QCOMPARE(item(QStringLiteral("lVDevices"))->property("currentIndex").toInt(), last);
}

void TestCopyPaste::copyFollowsTheCheckBoxes()
{
    QVERIFY(m_page.selectRoot(0));
    openDialog();
    QVERIFY(!item(QStringLiteral("copyEmptyText"))->isVisible());
    QQuickItem *copy = item(QStringLiteral("copyButton"));
    QVERIFY(!copy->isEnabled());

    // Settings are offered; counters, commands, a command line and what cannot be read back
    // (the SET-only "Recalibrate effects") are not: pasting them would be an action.
    for (quint16 pid : {quint16(RdmPacket::DeviceHours), quint16(RdmPacket::LampState),
                        quint16(RdmPacket::ResetDevice), quint16(RdmPacket::FactoryDefaults),
                        quint16(0x8005), quint16(0x8006)}) {
        const int parindex = m_page.parameterIndex(0, 0, pid);
        QVERIFY2(parindex >= 0, qPrintable(QString::number(pid, 16)));
        QVERIFY2(!check(parindex)->isVisible(), qPrintable(QString::number(pid, 16)));
    }
    QVERIFY(check(m_page.parameterIndex(0, 0, 0x8004))->isVisible());
    // What is left out takes no room: the first setting offered stands at the top of the list.
    QQuickItem *list = item(QStringLiteral("copyList"));
    QMetaObject::invokeMethod(list, "positionViewAtBeginning");
    QQuickItem *first = nullptr;
    QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, first),
                              Q_ARG(int, m_page.parameterIndex(0, 0, RdmPacket::PanInvert)));
    QVERIFY(first);
    QCOMPARE(first->y(), list->property("originY").toReal());
    QQuickItem *offset = check(m_page.parameterIndex(0, 0, 0x8001));
    QVERIFY(offset->isVisible());
    QVERIFY(!offset->property("checked").toBool());

    m_window.click(offset);
    QVERIFY(copy->isEnabled());
    QCOMPARE(m_window.utils()->getParamToCopy(0x8001), QVariantList{-15});
    m_window.shot(QStringLiteral("copy-dialog"));
    m_window.click(offset);
    QVERIFY(!copy->isEnabled());
    QVERIFY(m_window.utils()->emptyParamToCopy());
}

void TestCopyPaste::reopenedDialogStartsEmpty()
{
    copyFrom(0, {0x8001});

    // A new choice starts from nothing: the boxes are unchecked, and so is the buffer.
    openDialog();
    QVERIFY(!check(m_page.parameterIndex(0, 0, 0x8001))->property("checked").toBool());
    QVERIFY(!item(QStringLiteral("copyButton"))->isEnabled());
    QVERIFY(m_window.utils()->emptyParamToCopy());
    QVERIFY(!item(QStringLiteral("btnPaste"))->isEnabled());

    // A choice left with Escape is dropped as with Cancel.
    m_window.click(check(m_page.parameterIndex(0, 0, 0x8001)));
    QVERIFY(item(QStringLiteral("copyButton"))->isEnabled());
    QTest::keyClick(m_window.window(), Qt::Key_Escape);
    QTRY_VERIFY(!dialog()->property("visible").toBool());
    QVERIFY(m_window.utils()->emptyParamToCopy());
    QVERIFY(!item(QStringLiteral("btnPaste"))->isEnabled());
}

void TestCopyPaste::pasteWritesTheCopiedValues()
{
    // The spot's display is upright and its pan offset -15; the wash's display is inverted and
    // it has no pan offset.
    QCOMPARE(m_page.held(RdmPageDriver::washUid, 0, RdmPacket::DisplayInvert),
             QByteArray::fromHex("01"));
    copyFrom(0, {RdmPacket::DisplayInvert, 0x8001});

    QVERIFY(m_page.selectRoot(2));
    m_window.rig().port.clear();
    QVERIFY(m_window.runBusy([this] { m_window.click(QStringLiteral("btnPaste")); }));
    const auto sets = m_page.requests(RdmPacket::SetCmd);
    QCOMPARE(sets.size(), 1);
    QCOMPARE(sets.first().uid, QByteArray::fromHex(RdmPageDriver::washUid));
    QCOMPARE(sets.first().pid, quint16(RdmPacket::DisplayInvert));
    QCOMPARE(sets.first().parameterData, QByteArray::fromHex("00"));
    QCOMPARE(m_page.held(RdmPageDriver::washUid, 0, RdmPacket::DisplayInvert),
             QByteArray::fromHex("00"));
    // A paste is used once.
    QVERIFY(m_window.utils()->emptyParamToCopy());
    QVERIFY(!item(QStringLiteral("btnPaste"))->isEnabled());

    // The page shows what the wash now holds.
    QVERIFY(m_page.selectRoot(2));
    QVERIFY(m_page.openSection(QStringLiteral("dropDownParamiters")));
    const int row = m_page.parameterIndex(2, 0, RdmPacket::DisplayInvert);
    QQuickItem *display = m_page.inRow(item(QStringLiteral("lVParameters")), row,
                                       QStringLiteral("spinEditor_%1_0").arg(row));
    QVERIFY(display);
    QTRY_COMPARE(display->property("value").toInt(), 0);
}

void TestCopyPaste::pasteIntoDeviceWithoutThePidsSendsNothing()
{
    copyFrom(0, {0x8001, 0x8003});
    QVERIFY(m_page.selectRoot(1));
    m_window.rig().port.clear();
    QVERIFY(m_window.runBusy([this] { m_window.click(QStringLiteral("btnPaste")); }));
    QVERIFY(m_page.requests(RdmPacket::SetCmd).isEmpty());
    QVERIFY(m_window.utils()->emptyParamToCopy());
    QVERIFY(!item(QStringLiteral("btnPaste"))->isEnabled());
}

void TestCopyPaste::cancelEmptiesTheBuffer()
{
    copyFrom(0, {0x8001});
    openDialog();
    m_window.click(check(m_page.parameterIndex(0, 0, RdmPacket::PanInvert)));
    QVERIFY(!m_window.utils()->emptyParamToCopy());
    m_window.click(QStringLiteral("cancelButton"));
    QTRY_VERIFY(!dialog()->property("visible").toBool());
    QVERIFY(m_window.utils()->emptyParamToCopy());
    QVERIFY(!item(QStringLiteral("btnPaste"))->isEnabled());
}

void TestCopyPaste::dialogInPolish()
{
    QString error;
    QVERIFY2(m_window.reload(1, &error), qPrintable(error));
    // A new window has announced no device yet.
    openDialog();
    QQuickItem *empty = item(QStringLiteral("copyEmptyText"));
    QVERIFY(empty->isVisible());
    QCOMPARE(empty->property("text").toString(), QStringLiteral("BRAK PARAMETRÓW DO SKOPIOWANIA"));
    QCOMPARE(item(QStringLiteral("copyButton"))->property("text").toString(), QStringLiteral("Kopiuj"));
    QCOMPARE(item(QStringLiteral("cancelButton"))->property("text").toString(), QStringLiteral("Anuluj"));
    m_window.shot(QStringLiteral("copy-nothing-pl"));
    m_window.click(QStringLiteral("cancelButton"));
    QTRY_VERIFY(!dialog()->property("visible").toBool());

    QVERIFY(m_page.selectRoot(0));
    openDialog();
    // The dialog makes its contents anew each time it opens.
    QVERIFY(!item(QStringLiteral("copyEmptyText"))->isVisible());
    QVERIFY(check(m_page.parameterIndex(0, 0, RdmPacket::PanInvert))->isVisible());
    m_window.shot(QStringLiteral("copy-dialog-pl"));
    m_window.click(QStringLiteral("cancelButton"));
    QTRY_VERIFY(!dialog()->property("visible").toBool());
    QVERIFY2(m_window.reload(0, &error), qPrintable(error));
}

QTEST_MAIN(TestCopyPaste)
#include "tst_copypaste.moc"
