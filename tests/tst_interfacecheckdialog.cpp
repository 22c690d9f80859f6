#include "controller/interfacechecksession.h"
#include "controller/kvconverter.h"
#include "controller/rdmlogmodel.h"
#include "link/zt460.h"
#include "support/windowfixture.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

// The interface check from the window: the menu entry, the dialog showing each step as it
// ends, the line driven only when ticked, the report saved, and the controller's line timing
// and output switch as they were.
class TestInterfaceCheckDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void runsFromTheMenu();
    void failedStepShowsWhatWasExpected();
    void screens_data();
    void screens();

private:
    InterfaceCheckSession *session() const { return m_fixture.converter()->interfacecheck(); }
    // Moves virtual time on until the check is over.
    bool waitForCheck();
    void openDialog();
    // The interface takes no line timing, so that the timing step fails.
    void refuseLineTiming();
    // The texts of what was expected that the dialog shows.
    QStringList shownExpectations() const;

    WindowFixture m_fixture;
    QTemporaryDir m_dir;
};

void TestInterfaceCheckDialog::initTestCase()
{
    QString error;
    QVERIFY2(m_fixture.start(&error), qPrintable(error));
    QVERIFY(m_fixture.connect());
    QVERIFY(m_dir.isValid());
    session()->setReportPath(m_dir.filePath(QStringLiteral("report.txt")));
}

bool TestInterfaceCheckDialog::waitForCheck()
{
    for (int i = 0; i < 5000 && !session()->done(); ++i) {
        QCoreApplication::processEvents();
        m_fixture.rig().clock.advanceMs(100);
        QTest::qWait(1);
    }
    return session()->done() && !session()->running();
}

void TestInterfaceCheckDialog::openDialog()
{
    m_fixture.click(QStringLiteral("btnRDM"));
    QQuickItem *entry = m_fixture.item(QStringLiteral("menuCheckInterface"));
    QTRY_VERIFY(entry->isVisible());
    QVERIFY(entry->isEnabled());
    m_fixture.click(entry);
    QTRY_VERIFY(m_fixture.find(QStringLiteral("checkStart")));
    QTRY_VERIFY(m_fixture.find(QStringLiteral("checkStart"))->isVisible());
}

void TestInterfaceCheckDialog::refuseLineTiming()
{
    m_fixture.rig().faults.setStall(
        [](const FaultPort::Moment &moment) { return moment.request == Zt460::SET_DMX_TIMEOUTS; });
}

QStringList TestInterfaceCheckDialog::shownExpectations() const
{
    QStringList texts;
    const std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
        if (item->objectName() == QLatin1String("checkStepExpected") && item->isVisible())
            texts << item->property("text").toString();
        for (QQuickItem *child : item->childItems())
            walk(child);
    };
    walk(m_fixture.item(QStringLiteral("checkSteps")));
    return texts;
}

void TestInterfaceCheckDialog::runsFromTheMenu()
{
    QVERIFY(m_fixture.discover(1));
    m_fixture.converter()->setDmxbreak(300);
    QVERIFY(m_fixture.waitIdle());
    openDialog();

    const int logged = m_fixture.converter()->rdmlog()->rowCount();
    m_fixture.click(QStringLiteral("checkDriveLine"));
    QVERIFY(m_fixture.item(QStringLiteral("checkDriveLine"))->property("checked").toBool());
    m_fixture.click(QStringLiteral("checkStart"));
    QTRY_VERIFY(session()->running());
    QVERIFY(!m_fixture.item(QStringLiteral("checkClose"))->isEnabled());
    QVERIFY(waitForCheck());

    QVERIFY2(session()->passed(), qPrintable(session()->reporterror()));
    // The RDM log saw the check's transactions too.
    QTRY_VERIFY(m_fixture.converter()->rdmlog()->rowCount() > logged + 20);
    const QVariantList steps = session()->steps();
    QCOMPARE(steps.size(), 7);
    for (const QVariant &step : steps)
        QCOMPARE(step.toMap().value(QStringLiteral("state")).toString(), QStringLiteral("passed"));
    // The device list's responders are read although the add discovery finds them muted.
    QVERIFY(steps.at(5).toMap().value(QStringLiteral("got")).toString().contains(
        QStringLiteral("3 responder(s) answered")));

    QFile report(session()->reportpath());
    QVERIFY(report.open(QIODevice::ReadOnly));
    QVERIFY(report.readAll().contains("Result: PASSED"));
    QTRY_VERIFY(m_fixture.item(QStringLiteral("checkResult"))->property("text").toString()
                    .contains(session()->reportpath()));

    // Output off, and the page's timing back on the line.
    QVERIFY(m_fixture.waitIdle());
    QVERIFY(!m_fixture.rig().sim.dmxOutputOn());
    QCOMPARE(m_fixture.rig().sim.dmxTimeouts().breakUs, 300u);
    QVERIFY(m_fixture.item(QStringLiteral("checkClose"))->isEnabled());
    QCOMPARE(m_fixture.takeWarnings(), QStringList());
    m_fixture.click(QStringLiteral("checkClose"));
}

// A failed step says what was expected beside what came back; the steps that passed do not.
void TestInterfaceCheckDialog::failedStepShowsWhatWasExpected()
{
    openDialog();
    refuseLineTiming();
    m_fixture.click(QStringLiteral("checkStart"));
    QVERIFY(waitForCheck());
    m_fixture.rig().faults.reset();
    QVERIFY(!session()->passed());

    const QVariantMap timing = session()->steps().at(2).toMap();
    QCOMPARE(timing.value(QStringLiteral("state")).toString(), QStringLiteral("failed"));
    const QString expected = timing.value(QStringLiteral("expected")).toString();
    QVERIFY(expected.contains(QStringLiteral("SET_DMX_TIMEOUTS")));
    QTRY_COMPARE(shownExpectations().size(), 1);
    QVERIFY2(shownExpectations().first().contains(expected),
             qPrintable(shownExpectations().first()));
    QVERIFY(m_fixture.waitIdle());
    QCOMPARE(m_fixture.takeWarnings(), QStringList());
    m_fixture.click(QStringLiteral("checkClose"));
}

void TestInterfaceCheckDialog::screens_data()
{
    WindowFixture::screenRows();
}

void TestInterfaceCheckDialog::screens()
{
    QFETCH(int, language);
    QFETCH(QSize, size);
    QString error;
    QVERIFY2(m_fixture.reload(language, &error), qPrintable(error));
    m_fixture.window()->resize(size);
    // With the device list beside it, as after a discovery.
    m_fixture.item(QStringLiteral("drawer"))->setProperty("opened", true);
    openDialog();
    const QString name = QStringLiteral("interfacecheck-%1-%2x%3")
                             .arg(language ? QStringLiteral("pl") : QStringLiteral("en"))
                             .arg(size.width())
                             .arg(size.height());
    QVERIFY(m_fixture.shot(name + QStringLiteral("-before")));
    m_fixture.click(QStringLiteral("checkStart"));
    QVERIFY(waitForCheck());
    QVERIFY(session()->passed());
    QVERIFY(m_fixture.shot(name));
    // A failed step has the most to say.
    refuseLineTiming();
    m_fixture.click(QStringLiteral("checkStart"));
    QVERIFY(waitForCheck());
    m_fixture.rig().faults.reset();
    QVERIFY(!session()->passed());
    QVERIFY(m_fixture.shot(name + QStringLiteral("-failed")));
    QVERIFY(m_fixture.waitIdle());
    QCOMPARE(m_fixture.takeWarnings(), QStringList());
    m_fixture.click(QStringLiteral("checkClose"));
}

QTEST_MAIN(TestInterfaceCheckDialog)
#include "tst_interfacecheckdialog.moc"
