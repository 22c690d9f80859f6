#include "controller/kvconverter.h"
#include "rdm/rdmpacket.h"
#include "sim/simulatedinterface.h"
#include "support/rdmpagedriver.h"
#include "support/windowfixture.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QtTest>

// The statistics, sensors and parameter editors of the device form, end to end: the real main
// window on the real controller, the built-in rig on the simulated interface. What an editor
// sends must reach the responder, and the page must show what the responder holds.
//
// With ZT460_SHOTS set to a directory, the tests save what the window shows at each state.
class TestRdmParameters : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void statisticsShowCountersAndLampState();
    void sensorsAreReadAndRefreshed();
    void spinStepsSendOneValue();
    void switchAndFixedValueSend();
    void commandIsSentOnceAndFieldEmpties();
    void resetSendsWarmAndCold();
    void factoryDefaultsRestoresAndRereads();
    void subdeviceParameterGoesToItsSubdevice();
    void pagesInPolish();

private:
    QQuickItem *item(const QString &name) const { return m_window.item(name); }
    // Whether row `parindex`, already laid out, shows an editor `kind`: a cell makes only the
    // editor its parameter calls for.
    bool shows(const QString &kind, int parindex) const;
    QString text(QQuickItem *item) const
    {
        return item ? item->property("text").toString() : QStringLiteral("<no such item>");
    }
    // Selects the spot's root and opens one section of the form.
    void showSpot(const QString &arrow);
    int spotParameter(quint16 pid) const { return m_page.parameterIndex(0, 0, pid); }
    void clickSpinUp(QQuickItem *spin, int times);

    mutable WindowFixture m_window;
    RdmPageDriver m_page{m_window};
};

bool TestRdmParameters::shows(const QString &kind, int parindex) const
{
    QQuickItem *found = WindowFixture::findIn(item(QStringLiteral("lVParameters")),
                                              kind + QStringLiteral("_%1_0").arg(parindex));
    return found && found->isVisible();
}

void TestRdmParameters::showSpot(const QString &arrow)
{
    QVERIFY(m_page.selectRoot(0));
    QVERIFY(m_page.openSection(arrow));
}

void TestRdmParameters::clickSpinUp(QQuickItem *spin, int times)
{
    // The "+" indicator is the right end of the box, 40 wide.
    const QPoint up = spin->mapToScene(QPointF(spin->width() - 20, spin->height() / 2)).toPoint();
    for (int i = 0; i < times; ++i)
        QTest::mouseClick(m_window.window(), Qt::LeftButton, Qt::NoModifier, up);
}

void TestRdmParameters::initTestCase()
{
    // A desktop whose locale groups thousands: a counter must still read as one number.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QString error;
    QVERIFY2(m_window.start(&error), qPrintable(error));
    // Tall enough for a section to show all the rows of a responder of the rig at once.
    m_window.window()->resize(1050, 1700);
    QVERIFY(m_window.connect());
    QVERIFY(m_window.discover(2));
}

void TestRdmParameters::cleanup()
{
    const QStringList warnings = m_window.takeWarnings();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
}

void TestRdmParameters::statisticsShowCountersAndLampState()
{
    showSpot(QStringLiteral("dropDownStatistics"));
    QQuickItem *list = item(QStringLiteral("lVStatistics"));
    QVERIFY(!m_page.waitFor(list, QStringLiteral("statisticsEmpty"))->isVisible());

    struct Expected { quint16 pid; const char *unit; int value; const char *lamp; };
    qreal valueColumn = 0;
    const Expected expected[] = {
        { RdmPacket::DeviceHours, " [h]", 1520, nullptr },
        { RdmPacket::LampHours, " [h]", 412, nullptr },
        { RdmPacket::LampState, "", 1, "(LAMP_ON)" },
        { RdmPacket::LampStrikes, "", 233, nullptr },
        { RdmPacket::DevicePowerCycles, "", 97, nullptr },
    };
    for (const Expected &e : expected) {
        const int row = spotParameter(e.pid);
        QVERIFY2(row >= 0, qPrintable(QString::number(e.pid, 16)));
        const QString suffix = QStringLiteral("_%1").arg(row);
        QCOMPARE(text(m_page.inRow(list, row, QStringLiteral("statisticUnit") + suffix)),
                 QLatin1String(e.unit));
        QQuickItem *value = m_page.inRow(list, row, QStringLiteral("statisticValue") + suffix);
        // Hour counters run on the link's clock; they show at least what the rig started with.
        QVERIFY(value->property("value").toInt() >= e.value);
        QCOMPARE(value->property("from").toInt(), value->property("value").toInt());
        QCOMPARE(value->property("to").toInt(), value->property("value").toInt());
        // It looks read-only: plain digits, no steps to take, in one column with the others
        // whether or not an hour unit stands before it.
        QCOMPARE(value->property("displayText").toString(),
                 QString::number(value->property("value").toInt()));
        QVERIFY(!value->property("steps").toBool());
        const qreal column = value->mapToScene(QPointF(0, 0)).x();
        if (e.pid != RdmPacket::DeviceHours)
            QCOMPARE(column, valueColumn);
        valueColumn = column;
        QQuickItem *lamp = m_page.inRow(list, row, QStringLiteral("lampState") + suffix);
        QCOMPARE(lamp->isVisible(), e.lamp != nullptr);
        if (e.lamp)
            QCOMPARE(text(lamp), QLatin1String(e.lamp));
    }
    // Settings are not statistics: they have rows that do not show.
    const int setting = spotParameter(RdmPacket::PanInvert);
    QQuickItem *settingValue = m_page.inRow(list, setting, QStringLiteral("statisticValue_%1").arg(setting));
    QVERIFY(!settingValue->isVisible());
    m_window.shot(QStringLiteral("statistics"));

    // A sub-device of the rack has no statistics section at all, the wash's root has two.
    QVERIFY(m_page.selectRoot(2));
    QVERIFY(m_page.openSection(QStringLiteral("dropDownStatistics")));
    const int washHours = m_page.parameterIndex(2, 0, RdmPacket::DeviceHours);
    QCOMPARE(text(m_page.inRow(list, washHours, QStringLiteral("statisticUnit_%1").arg(washHours))),
             QStringLiteral(" [h]"));
}

void TestRdmParameters::sensorsAreReadAndRefreshed()
{
    // A re-read of the responder drops what was loaded; the section reads the sensors again.
    QVERIFY(m_page.selectRoot(0));
    QVERIFY(m_window.runBusy([this] { m_window.click(QStringLiteral("btnRefresh")); }));
    QVERIFY(m_page.selectRoot(0));
    m_window.rig().port.clear();
    QVERIFY(m_page.openSection(QStringLiteral("dropDownSensors")));
    QCOMPARE(m_page.requests(RdmPacket::GetCmd, RdmPacket::SensorDefinition).size(), 3);
    QCOMPARE(m_page.requests(RdmPacket::GetCmd, RdmPacket::SensorValue).size(), 3);

    QQuickItem *list = item(QStringLiteral("lVSensors"));
    QVERIFY(!m_page.waitFor(list, QStringLiteral("sensorsEmpty"))->isVisible());
    struct Expected { const char *description, *kind, *lowest, *recorded; };
    // Head temperature keeps a recorded value only, mains voltage everything, input current
    // nothing.
    const Expected expected[] = {
        { "Head temperature", "Temperature [\u00B0C]", "---", nullptr },
        { "Mains voltage", "Voltage [V]", nullptr, nullptr },
        { "Input current", "Current [A]", "---", "---" },
    };
    const QRegularExpression number(QStringLiteral("^-?\\d+(\\.\\d+)?$"));
    for (int i = 0; i < 3; ++i) {
        const QString suffix = QStringLiteral("_%1").arg(i);
        QCOMPARE(text(m_page.inRow(list, i, QStringLiteral("sensorDescription") + suffix)),
                 QLatin1String(expected[i].description));
        QCOMPARE(text(m_page.inRow(list, i, QStringLiteral("sensorKind") + suffix)),
                 QString::fromUtf8(expected[i].kind));
        const QString lowest = text(m_page.inRow(list, i, QStringLiteral("sensorLowest") + suffix));
        const QString highest = text(m_page.inRow(list, i, QStringLiteral("sensorHighest") + suffix));
        const QString recorded = text(m_page.inRow(list, i, QStringLiteral("sensorRecorded") + suffix));
        if (expected[i].lowest) {
            QCOMPARE(lowest, QLatin1String(expected[i].lowest));
            QCOMPARE(highest, QLatin1String(expected[i].lowest));
        } else {
            QVERIFY2(number.match(lowest).hasMatch(), qPrintable(lowest));
            QVERIFY2(number.match(highest).hasMatch(), qPrintable(highest));
        }
        if (expected[i].recorded)
            QCOMPARE(recorded, QLatin1String(expected[i].recorded));
        else
            QVERIFY2(number.match(recorded).hasMatch(), qPrintable(recorded));
    }
    // The current is kept in milliampere; the gauge stands between the sensor's limits.
    QQuickItem *gauge = m_page.inRow(list, 2, QStringLiteral("sensorGauge_2"));
    QCOMPARE(gauge->property("to").toInt(), 8000);
    QVERIFY(gauge->property("value").toInt() >= 2300 && gauge->property("value").toInt() <= 2600);
    m_window.shot(QStringLiteral("sensors"));

    // REFRESH reads that one sensor again and notes when.
    QQuickItem *time = m_page.inRow(list, 1, QStringLiteral("sensorLastUpdate_1"));
    QVERIFY(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d$"))
                .match(text(time)).hasMatch());
    m_window.rig().port.clear();
    m_window.click(m_page.inRow(list, 1, QStringLiteral("sensorRefresh_1")));
    QTRY_COMPARE(m_page.requests(RdmPacket::GetCmd, RdmPacket::SensorValue).size(), 1);
    QVERIFY(m_window.waitIdle());
    QCOMPARE(m_page.requests(RdmPacket::GetCmd, RdmPacket::SensorValue).first().parameterData,
             QByteArray::fromHex("01"));
    QCOMPARE(m_page.requests(RdmPacket::GetCmd).size(), 1);
    QCOMPARE(text(time), QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm")));

    // A responder without sensors says so.
    QVERIFY(m_page.selectRoot(2));
    QVERIFY(m_page.openSection(QStringLiteral("dropDownSensors")));
    QTRY_VERIFY(m_page.waitFor(list, QStringLiteral("sensorsEmpty"))->isVisible());
}

void TestRdmParameters::spinStepsSendOneValue()
{
    showSpot(QStringLiteral("dropDownParamiters"));
    const int row = spotParameter(0x8001);
    QQuickItem *spin = m_page.editor(QStringLiteral("spinEditor"), row);
    QVERIFY(spin->isVisible());
    QCOMPARE(spin->property("from").toInt(), -270);
    QCOMPARE(spin->property("to").toInt(), 270);
    QCOMPARE(spin->property("value").toInt(), -15);
    // Lamp power limit: a minimum of 300 lets the box start at 0.
    QQuickItem *limit = m_page.editor(QStringLiteral("spinEditor"), spotParameter(0x8002));
    QCOMPARE(limit->property("from").toInt(), 0);
    m_window.shot(QStringLiteral("parameters"));

    m_window.rig().port.clear();
    clickSpinUp(spin, 10);
    QCOMPARE(spin->property("value").toInt(), -5);
    QTRY_COMPARE(m_page.requests(RdmPacket::SetCmd).size(), 1);
    // Nothing more follows the one value.
    QTest::qWait(800);
    const auto sets = m_page.requests(RdmPacket::SetCmd);
    QCOMPARE(sets.size(), 1);
    QCOMPARE(sets.first().pid, quint16(0x8001));
    QCOMPARE(sets.first().parameterData, QByteArray::fromHex("fffb"));
    QTRY_COMPARE(m_page.held(RdmPageDriver::spotUid, 0, 0x8001), QByteArray::fromHex("fffb"));
}

void TestRdmParameters::switchAndFixedValueSend()
{
    showSpot(QStringLiteral("dropDownParamiters"));
    QQuickItem *fan = m_page.editor(QStringLiteral("switchEditor"), spotParameter(0x8003));
    QVERIFY(fan->isVisible());
    QVERIFY(!fan->property("checked").toBool());
    m_window.rig().port.clear();
    m_window.click(fan);
    QVERIFY(fan->property("checked").toBool());
    QTRY_COMPARE(m_page.requests(RdmPacket::SetCmd, 0x8003).size(), 1);
    QCOMPARE(m_page.requests(RdmPacket::SetCmd, 0x8003).first().parameterData,
             QByteArray::fromHex("01"));
    QTRY_COMPARE(m_page.held(RdmPageDriver::spotUid, 0, 0x8003), QByteArray::fromHex("01"));

    // "Recalibrate effects" has a single valid value and is SET-only.
    QQuickItem *apply = m_page.editor(QStringLiteral("fixedApply"), spotParameter(0x8005));
    QVERIFY(apply->isVisible());
    m_window.click(apply);
    QTRY_COMPARE(m_page.requests(RdmPacket::SetCmd, 0x8005).size(), 1);
    QCOMPARE(m_page.requests(RdmPacket::SetCmd, 0x8005).first().parameterData,
             QByteArray::fromHex("00"));
    QCOMPARE(m_page.requests(RdmPacket::SetCmd).size(), 2);
    QCOMPARE(m_window.rig().sim.rejectedRequests(), 0);
}

void TestRdmParameters::commandIsSentOnceAndFieldEmpties()
{
    showSpot(QStringLiteral("dropDownParamiters"));
    const int row = spotParameter(0x8006);
    QQuickItem *field = m_page.editor(QStringLiteral("textEditor"), row);
    // The device reports its last command, but a command line starts empty.
    QCOMPARE(text(field), QString());
    QQuickItem *note = m_page.editor(QStringLiteral("textEditor"), spotParameter(0x8004));
    QCOMPARE(text(note), QStringLiteral("Truss 2, hung upside down"));
    // A text setting the device lets set is edited in place.
    QVERIFY(!note->property("readOnly").toBool());

    m_window.rig().port.clear();
    m_page.typeInto(field, QStringLiteral("lamp on"));
    QQuickItem *apply = m_page.editor(QStringLiteral("commandApply"), row);
    // The command makes the page read the responder again and then reload the form.
    QVERIFY(m_window.runBusy([&] { m_window.click(apply); }));
    const auto sets = m_page.requests(RdmPacket::SetCmd);
    QCOMPARE(sets.size(), 1);
    QCOMPARE(sets.first().pid, quint16(0x8006));
    QByteArray command("lamp on");
    command.append(QByteArray(32 - command.size(), '\0'));
    QCOMPARE(sets.first().parameterData, command);
    QCOMPARE(m_page.held(RdmPageDriver::spotUid, 0, 0x8006).left(7), QByteArray("lamp on"));
    QTRY_VERIFY(!item(QStringLiteral("rdmwidget"))->property("pendingCommandRefresh").toBool());
    QTRY_COMPARE(text(m_page.editor(QStringLiteral("textEditor"), row)), QString());
    m_window.shot(QStringLiteral("command-sent"));
}

void TestRdmParameters::resetSendsWarmAndCold()
{
    showSpot(QStringLiteral("dropDownParamiters"));
    const int row = spotParameter(RdmPacket::ResetDevice);
    QQuickItem *list = item(QStringLiteral("lVParameters"));
    QQuickItem *warm = m_page.inRow(list, row, QStringLiteral("warmButton_%1").arg(row));
    QQuickItem *cold = m_page.inRow(list, row, QStringLiteral("coldButton_%1").arg(row));
    QVERIFY(warm->isVisible() && cold->isVisible());
    QVERIFY(!shows(QStringLiteral("spinEditor"), row));

    const QByteArray cyclesBefore =
        m_page.held(RdmPageDriver::spotUid, 0, RdmPacket::DevicePowerCycles);
    m_window.rig().port.clear();
    m_window.click(warm);
    QTRY_COMPARE(m_page.requests(RdmPacket::SetCmd).size(), 1);
    m_window.click(cold);
    QTRY_COMPARE(m_page.requests(RdmPacket::SetCmd).size(), 2);
    const auto sets = m_page.requests(RdmPacket::SetCmd, RdmPacket::ResetDevice);
    QCOMPARE(sets.size(), 2);
    QCOMPARE(sets.at(0).parameterData, QByteArray::fromHex("01"));
    QCOMPARE(sets.at(1).parameterData, QByteArray::fromHex("ff"));
    // Only the cold reset is a power cycle of the responder.
    const quint32 before = qFromBigEndian<quint32>(cyclesBefore.constData());
    QTRY_COMPARE(qFromBigEndian<quint32>(
                     m_page.held(RdmPageDriver::spotUid, 0, RdmPacket::DevicePowerCycles)
                         .constData()),
                 before + 1);
}

void TestRdmParameters::factoryDefaultsRestoresAndRereads()
{
    showSpot(QStringLiteral("dropDownParamiters"));
    // Earlier tests changed the fan mode and the pan offset; the defaults bring both back.
    QCOMPARE(m_page.held(RdmPageDriver::spotUid, 0, 0x8003), QByteArray::fromHex("01"));
    const int row = spotParameter(RdmPacket::FactoryDefaults);
    QQuickItem *button = m_page.editor(QStringLiteral("buttonApply"), row);
    QVERIFY(button->isVisible());
    QVERIFY(!shows(QStringLiteral("switchEditor"), row));

    m_window.rig().port.clear();
    QVERIFY(m_window.runBusy([&] { m_window.click(button); }));
    const auto sets = m_page.requests(RdmPacket::SetCmd);
    QCOMPARE(sets.size(), 1);
    QCOMPARE(sets.first().pid, quint16(RdmPacket::FactoryDefaults));
    QCOMPARE(sets.first().parameterData, QByteArray());
    // The responder took it: its settings are those of the rig again, and the device was read.
    QCOMPARE(m_page.held(RdmPageDriver::spotUid, 0, 0x8003), QByteArray::fromHex("00"));
    QCOMPARE(m_page.held(RdmPageDriver::spotUid, 0, 0x8001), QByteArray::fromHex("fff1"));
    QVERIFY(!m_page.requests(RdmPacket::GetCmd, RdmPacket::DeviceInfo).isEmpty());
    QVERIFY(!item(QStringLiteral("dropDownParamiters"))->property("checked").toBool());

    // What the page shows now is what the responder holds.
    showSpot(QStringLiteral("dropDownParamiters"));
    QTRY_VERIFY(!m_page.editor(QStringLiteral("switchEditor"), spotParameter(0x8003))
                     ->property("checked").toBool());
    QTRY_COMPARE(m_page.editor(QStringLiteral("spinEditor"), spotParameter(0x8001))
                     ->property("value").toInt(), -15);
}

void TestRdmParameters::subdeviceParameterGoesToItsSubdevice()
{
    QVERIFY(m_page.selectSubdevice(1, 2));
    QObject *form = item(QStringLiteral("rdmwidget"));
    QTRY_VERIFY2(!item(QStringLiteral("dropDownStatistics"))->isVisible(),
                 qPrintable(QStringLiteral("the form shows root %1, entry %2")
                                .arg(form->property("rootdevindex").toInt())
                                .arg(form->property("subdevindex").toInt())));
    QVERIFY(!item(QStringLiteral("dropDownSensors"))->isVisible());
    QVERIFY(m_page.openSection(QStringLiteral("dropDownParamiters")));
    const int row = m_page.parameterIndex(1, 2, 0x8101);
    QVERIFY(row >= 0);
    QQuickItem *spin = m_page.editor(QStringLiteral("spinEditor"), row);
    QTRY_COMPARE(spin->property("value").toInt(), 1);
    QCOMPARE(spin->property("to").toInt(), 3);
    m_window.shot(QStringLiteral("subdevice-parameters"));

    m_window.rig().port.clear();
    clickSpinUp(spin, 1);
    QTRY_COMPARE(m_page.requests(RdmPacket::SetCmd).size(), 1);
    const auto set = m_page.requests(RdmPacket::SetCmd).first();
    QCOMPARE(set.uid, QByteArray::fromHex(RdmPageDriver::rackUid));
    QCOMPARE(set.subdevice, quint16(2));
    QCOMPARE(set.parameterData, QByteArray::fromHex("02"));
    QTRY_COMPARE(m_page.held(RdmPageDriver::rackUid, 2, 0x8101), QByteArray::fromHex("02"));
    QCOMPARE(m_page.held(RdmPageDriver::rackUid, 1, 0x8101), QByteArray::fromHex("01"));
}

void TestRdmParameters::pagesInPolish()
{
    QString error;
    QVERIFY2(m_window.reload(1, &error), qPrintable(error));
    showSpot(QStringLiteral("dropDownParamiters"));
    QQuickItem *list = item(QStringLiteral("lVParameters"));
    const int reset = spotParameter(RdmPacket::ResetDevice);
    QCOMPARE(text(m_page.inRow(list, reset, QStringLiteral("warmButton_%1").arg(reset))),
             QStringLiteral("Ciepły"));
    QCOMPARE(text(m_page.inRow(list, reset, QStringLiteral("coldButton_%1").arg(reset))),
             QStringLiteral("Zimny"));
    QCOMPARE(text(m_page.editor(QStringLiteral("fixedApply"), spotParameter(0x8005))),
             QStringLiteral("Zastosuj"));
    QCOMPARE(text(m_page.editor(QStringLiteral("commandApply"), spotParameter(0x8006))),
             QStringLiteral("Zastosuj"));
    m_window.shot(QStringLiteral("parameters-pl"));

    QVERIFY(m_page.openSection(QStringLiteral("dropDownSensors")));
    QCOMPARE(text(m_page.inRow(item(QStringLiteral("lVSensors")), 0, QStringLiteral("sensorRefresh_0"))),
             QStringLiteral("ODŚWIEŻ"));
    m_window.shot(QStringLiteral("sensors-pl"));
    QVERIFY(m_page.openSection(QStringLiteral("dropDownStatistics")));
    m_window.shot(QStringLiteral("statistics-pl"));

    // The rack's root has neither sensors nor editable parameters beyond its own few.
    QVERIFY(m_page.selectRoot(1));
    QVERIFY(m_page.openSection(QStringLiteral("dropDownSensors")));
    QQuickItem *empty = m_page.waitFor(item(QStringLiteral("lVSensors")), QStringLiteral("sensorsEmpty"));
    QTRY_VERIFY(empty->isVisible());
    QCOMPARE(text(empty), QStringLiteral("BRAK CZUJNIKÓW DO WYŚWIETLENIA"));
    m_window.shot(QStringLiteral("no-sensors-pl"));

    QVERIFY2(m_window.reload(0, &error), qPrintable(error));
}

QTEST_MAIN(TestRdmParameters)
#include "tst_rdmparameters.moc"
