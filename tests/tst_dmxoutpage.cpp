/*
 * Qt Test cases click, drag and type in one application window and compare what a simulated
 * interface received with the levels, selection and timing expected. One window and its simulated
 * rig live through the whole run, so state left by one test reaches the next unless init() or the
 * test itself puts it back. Before a test, init() turns output on, waits for the page to stand
 * still and brings all 512 levels to 0 on the line; tests build their expected frames from that.
 * Channels are indexed from 0 in the code and numbered from 1 on screen. Checks that something
 * arrives poll with a time limit, while checks that nothing was sent first call syncLink().
 */
#include "controller/dmxchannel.h"
#include "controller/kvconverter.h"
#include "link/zt460.h"
#include "support/windowfixture.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

// The DMX OUT page on the real window and controller, with the simulated interface below: what
// the page shows and does must be what the simulated line carries.
class TestDmxOutPage : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds these slots by name: initTestCase() runs once, init() and cleanup() run around
    // each test and each data row, and a slot ending in _data supplies the rows for the test it is
    // named after.
    void initTestCase();
    void init();
    void cleanup();
    void enteringThePageSendsItsLevels();
    void discoveryStopsOutput();
    void allButtonsSetTheLine_data();
    void allButtonsSetTheLine();
    void selectedSliderMovesEverySelectedChannel_data();
    void selectedSliderMovesEverySelectedChannel();
    void selectAllThenDragSetsEveryChannel();
    void handTakesTheSliderFromAGlide();
    void spinBoxSetsItsChannel();
    void timingBoxesReachTheInterface_data();
    void timingBoxesReachTheInterface();
    void defaultsSendsTheTimingOnce();
    void rangeFieldsHideCellsInPlace();
    void channelFieldsHoldOnlyChannels_data();
    void channelFieldsHoldOnlyChannels();
    void keyboardPaging();
    void dialogWithNothingSelectedSetsChannelOne();
    void dialogRangeSelects_data();
    void dialogRangeSelects();
    void dialogEverySecondChannelOnRelease();
    void dialogArrowsStepThroughChannels();
    void dialogChannelActsOnTheWholeNumber();
    void frameColoursShowOccupation();
    // Tests run in the order declared here. This one reloads the window in another language and at
    // another size, so it comes last: earlier tests compare English texts and need the larger
    // window.
    void screenshots_data();
    void screenshots();

private:
    QByteArray levels() const;
    void waitForLevels(const QByteArray &expected) const;
    QQuickItem *cell(int index) const;
    QQuickItem *findCell(int index) const;
    QQuickItem *part(QQuickItem *parent, const char *objectName) const;
    DmxChannel *channel(int index) const;
    // Presses a slider, drags it to `fraction` of its height from the top and, when `release`,
    // lets go there.
    void dragSlider(QQuickItem *slider, qreal fraction, bool release);
    void typeInto(QQuickItem *field, const QString &text);
    // Types `text` into `field` without finishing the edit.
    void typeKeys(QQuickItem *field, const QString &text);
    void resetLevels();
    void openDialog();
    void closeDialog();

    // Shared by all tests. Levels, selection, checkedCount and shareValue are reset in init();
    // other page state, such as the shown channel range, has to be restored by the test that
    // changes it.
    WindowFixture m_window;
};

// The first two bytes of the payload are dropped, so that byte i of the result is the level of
// channel(i) and a full frame compares directly with a 512-byte array.
QByteArray TestDmxOutPage::levels() const
{
    return m_window.rig().sim.lastDmxPayload().mid(2);
}

// Polls for up to 10 seconds, letting a frame time pass before each look at the line. A failure is
// recorded and leaves this helper, not the calling test, which goes on with its next statement.
void TestDmxOutPage::waitForLevels(const QByteArray &expected) const
{
    // The link may send only the newest of a burst of frames, and that one once the line's
    // frame time is up: wait for the final levels.
    const bool arrived = QTest::qWaitFor([&] {
        m_window.rig().passFrameTime();
        return levels() == expected;
    }, 10000);
    QVERIFY2(arrived, "the final levels did not reach the interface");
}

QQuickItem *TestDmxOutPage::cell(int index) const
{
    // The grid makes its cells as they come into view; they hang only in the visual tree.
    QQuickItem *cell = findCell(index);
    // A missing cell ends the whole run here, because callers use the result without a null check.
    // findCell() is for cells that may rightly be absent.
    if (!cell)
        qFatal("no cell %d in the grid", index);
    return cell;
}

QQuickItem *TestDmxOutPage::findCell(int index) const
{
    const QString name = QStringLiteral("channelCell%1").arg(index);
    // The cells are visual children of the grid's content item, so the list comes from
    // childItems() and not from a search of the QObject tree. A cell outside the view may not
    // exist, which gives nullptr.
    auto *content = m_window.item("channelsGrid")->property("contentItem").value<QQuickItem *>();
    const QList<QQuickItem *> cells = content->childItems();
    for (QQuickItem *cell : cells) {
        if (cell->objectName() == name)
            return cell;
    }
    return nullptr;
}

QQuickItem *TestDmxOutPage::part(QQuickItem *parent, const char *objectName) const
{
    // The search starts at the given parent, since the cells use the same object names for their
    // parts: "channelSlider" exists once in each cell.
    auto *found = parent->findChild<QQuickItem *>(QLatin1String(objectName));
    if (!found)
        qFatal("no %s in %s", objectName, qPrintable(parent->objectName()));
    return found;
}

DmxChannel *TestDmxOutPage::channel(int index) const
{
    // The index counts from 0, so channel(199) is the one shown as channel 200. It must lie within
    // the converter's list.
    return qvariant_cast<DmxChannel *>(m_window.converter()->channels().at(index));
}

// The press lands on the slider's centre, whatever its value. Since the fraction counts from the
// top, a small one gives a high level: 0.25 ends at about three quarters of 255. Callers read the
// exact level from the slider, as its handle and margins shift it.
void TestDmxOutPage::dragSlider(QQuickItem *slider, qreal fraction, bool release)
{
    QQuickWindow *window = m_window.window();
    const QPoint start = m_window.centre(slider);
    const QPoint end = slider->mapToScene(QPointF(slider->width() / 2, slider->height() * fraction))
                           .toPoint();
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, start);
    // Five moves make the pointer travel like a hand. From y 100 to y 50 they land on 90, 80, 70,
    // 60 and 50, so the last one is exactly on the end point.
    for (int step = 1; step <= 5; ++step)
        QTest::mouseMove(window, start + (end - start) * step / 5);
    // Without the release the button stays down when this returns. The caller then has to release
    // it at the same point, or the level would move once more.
    if (release)
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, end);
}

void TestDmxOutPage::typeInto(QQuickItem *field, const QString &text)
{
    typeKeys(field, text);
    // Return finishes the edit, which is when the fields here pass their number on.
    QTest::keyClick(m_window.window(), Qt::Key_Return);
}

void TestDmxOutPage::typeKeys(QQuickItem *field, const QString &text)
{
    m_window.click(field);
    // Key events go to the item that has the focus, so typing before it arrives would reach
    // something else.
    QTRY_VERIFY(field->hasActiveFocus() || field->property("activeFocus").toBool());
    // Selecting the old text lets the first accepted key replace it. If the field refuses that
    // key, the old text stays.
    QTest::keyClick(m_window.window(), Qt::Key_A, Qt::ControlModifier);
    for (const QChar c : text)
        QTest::keyClick(m_window.window(), c.toLatin1());
}

// Resets the channels first and then the page's own count and shared level, which are separate
// state. The count becomes 1 although no channel is selected; tests that depend on another count
// write it themselves.
void TestDmxOutPage::resetLevels()
{
    m_window.converter()->setAllChannelsValue(0);
    m_window.converter()->setAllChannelsSelected(false);
    m_window.item("dmxout")->setProperty("checkedCount", 1);
    m_window.item("channelsGrid")->setProperty("shareValue", 0);
}

// Waits for the page's flag and then for the slider to be visible, so a caller can click or drag
// in the dialog straight away.
void TestDmxOutPage::openDialog()
{
    m_window.click("btnSetSelected");
    QTRY_VERIFY(m_window.item("dmxout")->property("isDialogOpend").toBool());
    QTRY_VERIFY(m_window.item("levelSlider")->isVisible());
}

void TestDmxOutPage::closeDialog()
{
    m_window.click("btnCloseSetSelected");
    QTRY_VERIFY(!m_window.item("dmxout")->property("isDialogOpend").toBool());
    // Once the dialog is closed its slider may be gone or merely hidden, and both count as closed.
    // That is why it is looked up with find(), whose result is checked for null.
    QTRY_VERIFY(!m_window.find(QStringLiteral("levelSlider"))
                || !m_window.find(QStringLiteral("levelSlider"))->isVisible());
}

void TestDmxOutPage::initTestCase()
{
    // A desktop whose locale groups thousands: a timing must still read as one number.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QString error;
    // A failure in initTestCase() makes Qt Test skip the tests, so none of them runs without a
    // started and connected window.
    QVERIFY2(m_window.start(&error), qPrintable(error));
    QVERIFY(m_window.connect());
    // Enough room for two rows of cells.
    m_window.window()->resize(1300, 900);
    // Entering the page is what turns output on; no test has to start it by hand from here.
    m_window.click("tabDmxOut");
    QTRY_VERIFY(m_window.rig().sim.dmxOutputOn());
}

void TestDmxOutPage::init()
{
    // A test may leave the page shown with the send switch off, as discoveryStopsOutput() does.
    // Output comes back on entering the page, so it has to be left first and then entered again.
    if (!m_window.item("swSendDMX")->property("checked").toBool()) {
        m_window.click("tabRDM");
        m_window.click("tabDmxOut");
    }
    QTRY_VERIFY(m_window.rig().sim.dmxOutputOn());
    // The page makes its cells as it slides in; clicks land once it stands still.
    QQuickItem *page = m_window.item("dmxout");
    QQuickItem *pages = m_window.item("swipeView");
    // The page is in place once its left edge has the same scene position as that of the view
    // holding it.
    QTRY_COMPARE(page->mapToScene(QPointF(0, 0)).x(), pages->mapToScene(QPointF(0, 0)).x());
    resetLevels();
    // The zeros must have reached the line, not only the channels, before a test starts. Otherwise
    // a level from the last test could be taken for the result of this one.
    waitForLevels(QByteArray(512, 0));
}

void TestDmxOutPage::cleanup()
{
    // Taking the collected warnings after each test ties a warning to the test during which it
    // came up, and fails that test even if its own checks passed.
    const QStringList warnings = m_window.takeWarnings();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
}

void TestDmxOutPage::enteringThePageSendsItsLevels()
{
    QQuickItem *label = m_window.item("lblSendState");
    QCOMPARE(label->property("text").toString(), QStringLiteral("SENDING"));

    m_window.click("tabAddress");
    QTRY_VERIFY(!m_window.rig().sim.dmxOutputOn());
    QCOMPARE(label->property("text").toString(), QStringLiteral("STOPPED"));

    // Levels changed while output is off stay off the line until the page is shown again.
    channel(0)->setValue(11);
    channel(511)->setValue(22);
    // Gives the link the chance to send before the line is read; a check that nothing changed
    // would mean little if made at once.
    RigFixture::syncLink();
    QCOMPARE(levels(), QByteArray(512, 0));

    m_window.click("tabDmxOut");
    QTRY_VERIFY(m_window.rig().sim.dmxOutputOn());
    // The first and the last channel carry different levels, so a frame shifted by one slot or cut
    // short does not match.
    QByteArray expected(512, 0);
    expected[0] = 11;
    expected[511] = 22;
    waitForLevels(expected);
    QCOMPARE(label->property("text").toString(), QStringLiteral("SENDING"));

    // The switch overrides it while the page is shown.
    m_window.click("swSendDMX");
    QTRY_VERIFY(!m_window.rig().sim.dmxOutputOn());
    QCOMPARE(label->property("text").toString(), QStringLiteral("STOPPED"));
    m_window.click("swSendDMX");
    QTRY_VERIFY(m_window.rig().sim.dmxOutputOn());
}

void TestDmxOutPage::discoveryStopsOutput()
{
    // A level seen on the line first proves that output was running when discovery starts.
    channel(4)->setValue(99);
    QByteArray expected(512, 0);
    expected[4] = 99;
    waitForLevels(expected);

    m_window.click("btnRDM");
    QTRY_VERIFY(m_window.item("menuDiscovery")->isVisible());
    QVERIFY(m_window.runBusy([this] { m_window.click("menuDiscovery"); }));
    // The switch has to go off along with the line. init() reads this switch to decide whether the
    // page must be entered again.
    QVERIFY(!m_window.item("swSendDMX")->property("checked").toBool());
    QTRY_VERIFY(!m_window.rig().sim.dmxOutputOn());
    QCOMPARE(m_window.item("lblSendState")->property("text").toString(),
             QStringLiteral("STOPPED"));
}

void TestDmxOutPage::allButtonsSetTheLine_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("level");
    QTest::newRow("ALL TO 100%") << QStringLiteral("btnAllFull") << 255;
    QTest::newRow("ALL TO 0%") << QStringLiteral("btnAllZero") << 0;
}

void TestDmxOutPage::allButtonsSetTheLine()
{
    QFETCH(QString, button);
    QFETCH(int, level);
    // 128 is neither of the two levels in the rows, so in both of them the button has to change
    // the channels' values.
    m_window.converter()->setAllChannelsValue(128);
    m_window.click("btnSelectAll");
    QVERIFY(channel(0)->selected() && channel(511)->selected());
    QCOMPARE(m_window.item("dmxout")->property("checkedCount").toInt(), 512);

    m_window.click(button);
    // The cast keeps the low eight bits: 255 becomes the byte 0xFF whether char is signed or not,
    // and the arrays compare byte by byte.
    waitForLevels(QByteArray(512, char(level)));
    // The button sets the levels and also clears the selection. Going through all 512 channels,
    // with the index as the message, tells which one was left selected.
    for (int i = 0; i < 512; ++i)
        QVERIFY2(!channel(i)->selected(), qPrintable(QString::number(i)));
    QCOMPARE(m_window.item("dmxout")->property("checkedCount").toInt(), 0);
    // The cell follows the channel with a delay, so its parts are polled instead of read once.
    QTRY_COMPARE(part(cell(3), "channelSpinBox")->property("value").toInt(), level);
    QTRY_COMPARE(part(cell(3), "channelCheckBox")->property("checked").toBool(), false);
}

void TestDmxOutPage::selectedSliderMovesEverySelectedChannel_data()
{
    QTest::addColumn<int>("checkedBefore");
    QTest::addColumn<bool>("whileDragging");
    // Two check boxes are used below: 15 selected stream levels, 16 wait for the release.
    QTest::newRow("15 selected") << 13 << true;
    // The threshold lies between the rows: 13 plus two clicks gives 15, 14 plus two clicks gives
    // 16.
    QTest::newRow("16 selected") << 14 << false;
}

void TestDmxOutPage::selectedSliderMovesEverySelectedChannel()
{
    QFETCH(int, checkedBefore);
    QFETCH(bool, whileDragging);
    QQuickItem *page = m_window.item("dmxout");
    // Only the page's count is raised here. The channels really selected below are three, with
    // indexes 0, 2 and 199, and it is the count that decides when levels are sent.
    page->setProperty("checkedCount", checkedBefore);
    // Channel 200 is selected too, far out of view: it follows like the cells shown.
    channel(199)->setSelected(true);
    m_window.click(part(cell(0), "channelCheckBox"));
    m_window.click(part(cell(2), "channelCheckBox"));
    // The two clicks raise the count by two; selecting channel 200 directly on its object left it
    // alone.
    QCOMPARE(page->property("checkedCount").toInt(), checkedBefore + 2);
    // The page remembers the cell clicked last by its index, so 2 means channel 3.
    QCOMPARE(page->property("currentChannel").toInt(), 2);
    QVERIFY(channel(0)->selected() && channel(2)->selected());

    QQuickItem *slider = part(cell(0), "channelSlider");
    dragSlider(slider, 0.25, false);
    const int level = qRound(slider->property("value").toDouble());
    // A quarter from the top is near 191. The wide bounds allow for the slider's geometry and
    // still rule out a handle that stayed at 0 or ran to the end.
    QVERIFY2(level > 100 && level < 255, qPrintable(QString::number(level)));
    QByteArray expected(512, 0);
    expected[0] = char(level);
    expected[2] = char(level);
    expected[199] = char(level);
    if (whileDragging) {
        waitForLevels(expected);
    } else {
        // With 16 counted, the drag alone sends nothing: the line still carries the zeros from
        // init() after the link has had its chance.
        RigFixture::syncLink();
        QCOMPARE(levels(), QByteArray(512, 0));
    }
    // Released where the drag ended, so the level read above is still the one to expect.
    QTest::mouseRelease(m_window.window(), Qt::LeftButton, Qt::NoModifier,
                        slider->mapToScene(QPointF(slider->width() / 2, slider->height() * 0.25))
                            .toPoint());
    waitForLevels(expected);
    QCOMPARE(m_window.item("channelsGrid")->property("shareValue").toInt(), level);
    QTRY_COMPARE(part(cell(2), "channelSpinBox")->property("value").toInt(), level);
    // Channel 2 lies between two selected ones and must not be moved with them.
    QCOMPARE(part(cell(1), "channelSpinBox")->property("value").toInt(), 0);
}

void TestDmxOutPage::selectAllThenDragSetsEveryChannel()
{
    m_window.click("btnSelectAll");
    QQuickItem *slider = part(cell(5), "channelSlider");
    // All 512 channels are selected, far above the 15 that still send while dragging, so the level
    // needs the release to go out.
    dragSlider(slider, 0.5, true);
    const int level = qRound(slider->property("value").toDouble());
    QVERIFY(level > 50 && level < 200);
    waitForLevels(QByteArray(512, char(level)));

    // With the last page check box cleared the shared level goes back to 0, and a channel
    // selected afterwards takes it.
    m_window.click("btnDeselectAll");
    QCOMPARE(m_window.item("dmxout")->property("checkedCount").toInt(), 0);
    // The first click brings the count from 0 to 1, the second back to 0, and that clearing sets
    // shareValue to 0. The channels keep their level, which is why the line is still compared with
    // the old one below.
    m_window.click(part(cell(1), "channelCheckBox"));
    m_window.click(part(cell(1), "channelCheckBox"));
    QCOMPARE(m_window.item("dmxout")->property("checkedCount").toInt(), 0);
    QCOMPARE(m_window.item("channelsGrid")->property("shareValue").toInt(), 0);
    RigFixture::syncLink();
    QCOMPARE(levels(), QByteArray(512, char(level)));
    // Selected again, the channel takes the shared 0, while the other 511 keep the level from the
    // drag.
    m_window.click(part(cell(1), "channelCheckBox"));
    QByteArray expected(512, char(level));
    expected[1] = 0;
    waitForLevels(expected);
}

void TestDmxOutPage::handTakesTheSliderFromAGlide()
{
    QQuickItem *slider = part(cell(3), "channelSlider");
    // This first round leaves the slider near 191 with that shared level, so the reset that
    // follows gives the cell a long way to glide.
    m_window.click(part(cell(3), "channelCheckBox"));
    dragSlider(slider, 0.25, true);
    QByteArray expected(512, 0);
    expected[3] = char(qRound(slider->property("value").toDouble()));
    waitForLevels(expected);

    // Channels to 0, then the selection cleared: the cell glides from the shared level to 0,
    // and the hand takes the slider while it glides, with so many channels selected that the
    // level goes out only at the release.
    resetLevels();
    // 15 and the click below make 16, the count from which a level waits for the release.
    m_window.item("dmxout")->setProperty("checkedCount", 15);
    m_window.click(part(cell(3), "channelCheckBox"));
    // There is no wait before this drag: it has to start while the glide is still running.
    dragSlider(slider, 0.75, false);
    // Held past the glide's end, the handle stands where the hand holds it.
    QTest::qWait(400);
    const int held = qRound(slider->property("value").toDouble());
    QTest::mouseRelease(m_window.window(), Qt::LeftButton, Qt::NoModifier,
                        slider->mapToScene(QPointF(slider->width() / 2, slider->height() * 0.75))
                            .toPoint());
    const int level = qRound(slider->property("value").toDouble());
    QVERIFY2(level > 0 && level < 128, qPrintable(QString::number(level)));
    // The value read while holding must equal the one after the release. Had the glide kept
    // driving the handle, the held value would have ended at 0 instead of near 64.
    QCOMPARE(held, level);
    expected[3] = char(level);
    waitForLevels(expected);
    QCOMPARE(part(cell(3), "channelSpinBox")->property("value").toInt(), level);
}

void TestDmxOutPage::spinBoxSetsItsChannel()
{
    QQuickItem *box = part(cell(6), "channelSpinBox");
    // No channel is selected here, so the number typed may change this one channel and nothing
    // else on the line.
    typeInto(box, QStringLiteral("77"));
    QByteArray expected(512, 0);
    expected[6] = 77;
    waitForLevels(expected);
    // The slider of the same cell has to follow the number typed into the box.
    QTRY_COMPARE(qRound(part(cell(6), "channelSlider")->property("value").toDouble()), 77);
}

// Each row lists the break, the mark after it, the space between slots and the space between
// packets, in that order. One box is changed per row, and the other three values stay at the
// defaults 176, 60, 0 and 0.
void TestDmxOutPage::timingBoxesReachTheInterface_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("timing");
    QTest::newRow("break") << QStringLiteral("boxBreak") << QStringLiteral("300")
                           << QList<int>{300, 60, 0, 0};
    QTest::newRow("mark after break") << QStringLiteral("boxMarkAfterBreak")
                                      << QStringLiteral("1000") << QList<int>{176, 1000, 0, 0};
    QTest::newRow("between slots") << QStringLiteral("boxSpaceBetweenSlots")
                                   << QStringLiteral("40") << QList<int>{176, 60, 40, 0};
    QTest::newRow("between packets") << QStringLiteral("boxSpaceBetweenPackets")
                                     << QStringLiteral("1820") << QList<int>{176, 60, 0, 1820};
    // Above the box's range: the box keeps to its limit.
    QTest::newRow("break too long") << QStringLiteral("boxBreak") << QStringLiteral("5000")
                                    << QList<int>{1820, 60, 0, 0};
}

void TestDmxOutPage::timingBoxesReachTheInterface()
{
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QList<int>, timing);
    // Starts each row from the defaults, so a value typed in the previous row cannot show up in
    // this one.
    m_window.converter()->setDefaultTimeouts();
    typeInto(m_window.item(box), text);
    // Reads the four timings in the order the rows use, converted to int so that the lists can be
    // compared.
    const auto carried = [this] {
        const SimulatedInterface::DmxTimeouts t = m_window.rig().sim.dmxTimeouts();
        return QList<int>{int(t.breakUs), int(t.markAfterBreakUs), int(t.interSlotUs),
                          int(t.interPacketUs)};
    };
    QTRY_COMPARE(carried(), timing);
    const QQuickItem *shown = m_window.item(box);
    // QString::number() does not group digits, so a box showing "1,000" for 1000 under the locale
    // set in initTestCase() would fail here.
    QCOMPARE(shown->property("displayText").toString(),
             QString::number(shown->property("value").toInt()));
    QCOMPARE(m_window.converter()->dmxbreak(), double(timing[0]));
    QCOMPARE(m_window.converter()->markafterbreak(), double(timing[1]));
}

void TestDmxOutPage::defaultsSendsTheTimingOnce()
{
    // All four values are moved away from their defaults first, so the button has something to
    // change in each.
    KvConverter *converter = m_window.converter();
    converter->setDmxbreak(500);
    converter->setMarkafterbreak(100);
    converter->setSpacebetweenslots(10);
    converter->setSpacebetweenpackets(20);
    QTRY_COMPARE(m_window.item("boxBreak")->property("value").toInt(), 500);
    QCOMPARE(m_window.item("boxSpaceBetweenPackets")->property("value").toInt(), 20);
    // The writes caused by the setters above must be finished before they are counted, or a late
    // one would be taken for the button's.
    RigFixture::syncLink();
    const int before = m_window.rig().port.vendorWrites(Zt460::SET_DMX_TIMEOUTS).size();

    m_window.click("btnDefaults");
    RigFixture::syncLink();
    const auto writes = m_window.rig().port.vendorWrites(Zt460::SET_DMX_TIMEOUTS);
    // Four values change, yet one write must carry them all.
    QCOMPARE(writes.size(), before + 1);
    // Four 32-bit numbers, lowest byte first: b0000000 is 176, 3c000000 is 60, and the two spaces
    // are 0.
    QCOMPARE(writes.last().data.toHex(), QByteArray("b00000003c0000000000000000000000"));
    const char *boxes[] = {"boxBreak", "boxMarkAfterBreak", "boxSpaceBetweenSlots",
                           "boxSpaceBetweenPackets"};
    const int defaults[] = {176, 60, 0, 0};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(m_window.item(boxes[i])->property("value").toInt(), defaults[i]);
}

void TestDmxOutPage::rangeFieldsHideCellsInPlace()
{
    QQuickItem *tenth = cell(9);
    // The position is kept from before the range is narrowed. Hidden cells must go on taking up
    // their room, so channel 10 may not move to the top left.
    const QPointF place = tenth->position();
    typeInto(m_window.item("fieldRangeBegin"), QStringLiteral("10"));
    typeInto(m_window.item("fieldRangeEnd"), QStringLiteral("20"));
    QQuickItem *page = m_window.item("dmxout");
    // The fields count from 1 and the page from 0, both ends included: 10 to 20 becomes 9 to 19.
    QCOMPARE(page->property("rangeBegin").toInt(), 9);
    QCOMPARE(page->property("rangeEnd").toInt(), 19);
    QVERIFY(!cell(0)->isVisible());
    QVERIFY(!cell(8)->isVisible());
    QVERIFY(cell(9)->isVisible());
    QVERIFY(cell(19)->isVisible());
    QCOMPARE(cell(9)->position(), place);
    // Cell 20 is the first one past the range. It may not have been made at all, so its absence is
    // accepted and cell() is not used.
    if (QQuickItem *later = findCell(20))
        QVERIFY(!later->isVisible());

    // The full range is put back because init() does not reset it, and later tests need the first
    // cells visible.
    typeInto(m_window.item("fieldRangeBegin"), QStringLiteral("1"));
    typeInto(m_window.item("fieldRangeEnd"), QStringLiteral("512"));
    QVERIFY(cell(0)->isVisible());
    QCOMPARE(page->property("rangeEnd").toInt(), 511);
}

void TestDmxOutPage::channelFieldsHoldOnlyChannels_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    // What the field shows while the edit goes on, and the range it leaves once finished.
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("rangeBegin");
    QTest::addColumn<int>("rangeEnd");

    // A digit that would take the number above 512 is refused and the ones before it stay: 7, then
    // 70, and the second 0 is dropped. Channel 70 is then index 69.
    QTest::newRow("first 700 stops at 70") << "fieldRangeBegin" << "700" << "70" << 69 << 511;
    QTest::newRow("first 513 stops at 51") << "fieldRangeBegin" << "513" << "51" << 50 << 511;
    // The refused key replaces nothing, so the field still shows the 1 it held before, and the
    // range is unchanged.
    QTest::newRow("first 0 is refused") << "fieldRangeBegin" << "0" << "1" << 0 << 511;
    QTest::newRow("last 600 stops at 60") << "fieldRangeEnd" << "600" << "60" << 0 << 59;
    QTest::newRow("last 512 is taken") << "fieldRangeEnd" << "512" << "512" << 0 << 511;
    QTest::newRow("last 5120 stops at 512") << "fieldRangeEnd" << "5120" << "512" << 0 << 511;
    // The numbers on the way, 2 and 20, are valid channels as well, yet the range may not follow
    // them.
    QTest::newRow("last 20 then 0 is 200") << "fieldRangeEnd" << "200" << "200" << 0 << 199;
}

void TestDmxOutPage::channelFieldsHoldOnlyChannels()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, rangeBegin);
    QFETCH(int, rangeEnd);

    QQuickItem *page = m_window.item("dmxout");
    QQuickItem *input = m_window.item(field);
    // The edit is left open, so the text can be compared before Return puts the range in force.
    typeKeys(input, typed);
    QCOMPARE(input->property("text").toString(), shown);
    // Nothing acts on the digits on the way.
    QCOMPARE(page->property("rangeBegin").toInt(), 0);
    QCOMPARE(page->property("rangeEnd").toInt(), 511);

    QTest::keyClick(m_window.window(), Qt::Key_Return);
    QCOMPARE(page->property("rangeBegin").toInt(), rangeBegin);
    QCOMPARE(page->property("rangeEnd").toInt(), rangeEnd);
    // The field shows the number in force.
    const int number = (field == QLatin1String("fieldRangeBegin") ? rangeBegin : rangeEnd) + 1;
    QCOMPARE(input->property("text").toString(), QString::number(number));

    // Both ends go back to 1 and 512, since the next row expects the range 0 to 511 while it
    // types.
    typeInto(m_window.item("fieldRangeBegin"), QStringLiteral("1"));
    typeInto(m_window.item("fieldRangeEnd"), QStringLiteral("512"));
    QCOMPARE(page->property("rangeBegin").toInt(), 0);
    QCOMPARE(page->property("rangeEnd").toInt(), 511);
}

void TestDmxOutPage::keyboardPaging()
{
    QQuickItem *grid = m_window.item("channelsGrid");
    // The keys go to the page, not to a field that has the focus.
    m_window.click("tabDmxOut");
    // Asks the grid which cell lies 10 pixels in from the top left corner of the view. The point
    // is in content coordinates, hence contentY is added. The result is -1 if no cell is there.
    const auto topIndex = [grid] {
        int index = -1;
        QMetaObject::invokeMethod(grid, "indexAt", Q_RETURN_ARG(int, index),
                                  Q_ARG(qreal, 10),
                                  Q_ARG(qreal, grid->property("contentY").toReal() + 10));
        return index;
    };
    // Whole columns that fit at 118 pixels each; the division drops the rest, so a grid 1290 wide
    // has 10.
    const int columns = int(grid->width()) / 118;

    QTest::keyClick(m_window.window(), Qt::Key_PageDown);
    QTest::keyClick(m_window.window(), Qt::Key_PageDown);
    // One press moves the index by 20, so two give 40.
    QCOMPARE(grid->property("currentScrollIdx").toInt(), 40);
    // The view starts at the row that holds the index. With 11 columns, 40 % 11 is 7, so the top
    // left cell is 33.
    QTRY_COMPARE(topIndex(), 40 - 40 % columns);

    QTest::keyClick(m_window.window(), Qt::Key_End);
    // End goes to 512, one past the last index. PageUp then gives 512 - 20 = 492, and a further
    // PageDown leaves it at 512.
    QCOMPARE(grid->property("currentScrollIdx").toInt(), 512);
    QTRY_VERIFY(grid->property("atYEnd").toBool());

    QTest::keyClick(m_window.window(), Qt::Key_PageDown);
    QCOMPARE(grid->property("currentScrollIdx").toInt(), 512);

    QTest::keyClick(m_window.window(), Qt::Key_PageUp);
    QCOMPARE(grid->property("currentScrollIdx").toInt(), 492);
    QTRY_COMPARE(topIndex(), 492 - 492 % columns);

    QTest::keyClick(m_window.window(), Qt::Key_Home);
    QCOMPARE(grid->property("currentScrollIdx").toInt(), 0);
    QTRY_COMPARE(topIndex(), 0);

    // At the top the index stays at 0 and does not go negative.
    QTest::keyClick(m_window.window(), Qt::Key_PageUp);
    QCOMPARE(grid->property("currentScrollIdx").toInt(), 0);

    // Not while another page is shown.
    m_window.click("tabAddress");
    QTest::keyClick(m_window.window(), Qt::Key_PageDown);
    QCOMPARE(grid->property("currentScrollIdx").toInt(), 0);
    m_window.click("tabDmxOut");
}

void TestDmxOutPage::dialogWithNothingSelectedSetsChannelOne()
{
    QQuickItem *page = m_window.item("dmxout");
    // Replaces the count of 1 set by init(), because the dialog is to open with nothing counted.
    page->setProperty("checkedCount", 0);
    openDialog();
    QByteArray expected(512, 0);
    expected[0] = char(255);
    // Opening alone already puts the dialog's level, 255, on channel 1, selects it and counts it.
    waitForLevels(expected);
    QVERIFY(channel(0)->selected());
    QCOMPARE(page->property("checkedCount").toInt(), 1);
    QCOMPARE(m_window.item("currentChannelField")->property("text").toString(),
             QStringLiteral("1"));
    // Behind the dialog the selected cell shows its own level.
    QTRY_COMPARE(part(cell(0), "channelSpinBox")->property("value").toInt(), 255);
    closeDialog();
    // Closing keeps the level; it does not give channel 1 its earlier 0 back.
    QTRY_COMPARE(part(cell(0), "channelSpinBox")->property("value").toInt(), 255);
    RigFixture::syncLink();
    QCOMPARE(levels(), expected);
}

void TestDmxOutPage::dialogRangeSelects_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QList<int>>("selected");
    // The range includes both ends and starts with its first channel: 10, 15 and 20 are the
    // indexes 9, 14 and 19. With a step of 0, or an end before the start, the selection is empty.
    QTest::newRow("every 5th of 10 to 20") << "5" << "10" << "20" << QList<int>{9, 14, 19};
    QTest::newRow("one channel") << "1" << "7" << "7" << QList<int>{6};
    QTest::newRow("step 0") << "0" << "1" << "512" << QList<int>{};
    QTest::newRow("end before start") << "1" << "20" << "10" << QList<int>{};
}

void TestDmxOutPage::dialogRangeSelects()
{
    QFETCH(QString, step);
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QList<int>, selected);
    openDialog();
    typeInto(m_window.item("endField"), end);
    typeInto(m_window.item("startField"), start);
    typeInto(m_window.item("stepField"), step);
    QObject *dialog = m_window.window()->findChild<QObject *>(QStringLiteral("setselected"));
    QCOMPARE(dialog->property("setChannelsCount").toInt(), selected.size());
    QList<int> actual;
    // All channels are examined, not just those expected. Channel 1 was selected when the dialog
    // opened, so this also shows that the range took its selection away.
    for (int i = 0; i < 512; ++i) {
        if (channel(i)->selected())
            actual << i;
    }
    QCOMPARE(actual, selected);

    // The spin box sets the range's channels at once; channel 1, which the dialog showed its
    // level on when it opened, keeps that level.
    typeInto(m_window.item("levelSpinBox"), QStringLiteral("33"));
    QByteArray expected(512, 0);
    expected[0] = char(255);
    // In the rows with an empty selection this adds nothing, and the line goes on carrying 255 on
    // channel 1 alone.
    for (int i : selected)
        expected[i] = 33;
    waitForLevels(expected);
    closeDialog();
}

void TestDmxOutPage::dialogEverySecondChannelOnRelease()
{
    m_window.item("dmxout")->setProperty("checkedCount", 0);
    openDialog();
    QByteArray expected(512, 0);
    expected[0] = char(255);
    waitForLevels(expected);

    typeInto(m_window.item("stepField"), QStringLiteral("2"));
    typeInto(m_window.item("startField"), QStringLiteral("1"));
    typeInto(m_window.item("endField"), QStringLiteral("512"));
    QObject *dialog = m_window.window()->findChild<QObject *>(QStringLiteral("setselected"));
    QVERIFY(dialog);
    // Every second channel from 1 ends at 511: half of the 512, with the even indexes 0 to 510.
    QCOMPARE(dialog->property("setChannelsCount").toInt(), 256);
    QVERIFY(channel(510)->selected());
    QVERIFY(!channel(511)->selected());

    QQuickItem *slider = m_window.item("levelSlider");
    dragSlider(slider, 0.75, false);
    const int level = qRound(slider->property("value").toDouble());
    QVERIFY2(level > 20 && level < 128, qPrintable(QString::number(level)));
    // 256 channels are too many to follow the drag, so the line still shows what it carried
    // before: 255 on channel 1 and 0 elsewhere.
    RigFixture::syncLink();
    QCOMPARE(levels(), expected);

    QTest::mouseRelease(m_window.window(), Qt::LeftButton, Qt::NoModifier,
                        slider->mapToScene(QPointF(slider->width() / 2, slider->height() * 0.75))
                            .toPoint());
    // Even indexes get the level, channel 1 among them, which gives up its 255 now that it belongs
    // to the range.
    for (int i = 0; i < 512; ++i)
        expected[i] = i % 2 == 0 ? char(level) : char(0);
    waitForLevels(expected);
    QCOMPARE(m_window.item("levelSpinBox")->property("value").toInt(), level);

    // Closing keeps what the dialog left, and the selected cells show it.
    closeDialog();
    // The page takes over the dialog's level as its shared one, and the selected cells display it.
    QCOMPARE(m_window.item("channelsGrid")->property("shareValue").toInt(), level);
    QTRY_COMPARE(part(cell(2), "channelSpinBox")->property("value").toInt(), level);
    QCOMPARE(part(cell(1), "channelSpinBox")->property("value").toInt(), 0);
    RigFixture::syncLink();
    QCOMPARE(levels(), expected);
}

void TestDmxOutPage::dialogArrowsStepThroughChannels()
{
    // A level of its own on channel 2 shows whether stepping away restores what was there or just
    // writes 0.
    channel(1)->setValue(40);
    openDialog();
    QQuickItem *field = m_window.item("currentChannelField");
    QCOMPARE(field->property("text").toString(), QStringLiteral("1"));
    // Channel 1 is the lowest, so there is no step back from it. The forward button is disabled in
    // the same way at 512.
    QVERIFY(!m_window.item("btnBack")->isEnabled());

    // Each step shows the dialog's level on one channel and gives the last one its level back.
    m_window.click("btnForward");
    QCOMPARE(field->property("text").toString(), QStringLiteral("2"));
    QByteArray expected(512, 0);
    expected[1] = char(255);
    waitForLevels(expected);
    QVERIFY(channel(1)->selected());
    QVERIFY(!channel(0)->selected());

    m_window.click("btnForward");
    // Channel 2 gets its 40 back as channel 3 takes over the 255.
    expected[1] = 40;
    expected[2] = char(255);
    waitForLevels(expected);

    m_window.click("btnBack");
    QCOMPARE(field->property("text").toString(), QStringLiteral("2"));
    expected[1] = char(255);
    // Going back restores channel 3 as well, to the 0 it had before the visit.
    expected[2] = 0;
    waitForLevels(expected);

    typeInto(field, QStringLiteral("512"));
    QVERIFY(!m_window.item("btnForward")->isEnabled());
    QVERIFY(m_window.item("btnBack")->isEnabled());
    // A typed channel counts as one step: channel 2 is restored and channel 512 gets the level,
    // with nothing touched between them.
    expected[1] = 40;
    expected[511] = char(255);
    waitForLevels(expected);
    closeDialog();
}

void TestDmxOutPage::dialogChannelActsOnTheWholeNumber()
{
    openDialog();
    QQuickItem *field = m_window.item("currentChannelField");
    QCOMPARE(field->property("text").toString(), QStringLiteral("1"));
    typeKeys(field, QStringLiteral("700"));
    QCOMPARE(field->property("text").toString(), QStringLiteral("70"));
    // Channel 7 was never visited on the way to 70; channel 1 still has the level.
    QVERIFY(!channel(6)->selected());
    QVERIFY(channel(0)->selected());
    QTest::keyClick(m_window.window(), Qt::Key_Return);
    QByteArray expected(512, 0);
    // Channel 70 is index 69. Channel 1 falls back to 0, the level it had before the dialog
    // opened.
    expected[69] = char(255);
    waitForLevels(expected);
    QVERIFY(channel(69)->selected());
    QVERIFY(!channel(0)->selected());
    QCOMPARE(field->property("text").toString(), QStringLiteral("70"));

    // The range fields take no step above 512 and no channel 0.
    QQuickItem *step = m_window.item("stepField");
    typeInto(step, QStringLiteral("600"));
    QCOMPARE(step->property("text").toString(), QStringLiteral("60"));
    QQuickItem *start = m_window.item("startField");
    // The number in the field is read first, as the refused 0 must leave whatever stood there.
    const QString before = start->property("text").toString();
    typeInto(start, QStringLiteral("0"));
    QCOMPARE(start->property("text").toString(), before);
    closeDialog();
    resetLevels();
}

void TestDmxOutPage::frameColoursShowOccupation()
{
    QVERIFY(m_window.discover(2));
    m_window.click("tabRDM");
    m_window.click("tabDmxOut");
    QTRY_VERIFY(m_window.rig().sim.dmxOutputOn());
    // The built-in rig: a fixture on 1 to 16, another on 10 to 17.
    QVERIFY(channel(0)->occupied() && !channel(0)->multiplyoccupied());
    QVERIFY(channel(9)->multiplyoccupied());
    QVERIFY(!channel(17)->occupied());
    // The border is an object of its own held by the frame, so its colour is reached in two steps.
    const auto frame = [this](int index) {
        return part(cell(index), "channelFrame")->property("border").value<QObject *>()
            ->property("color").value<QColor>();
    };
    QTRY_COMPARE(frame(0), QColor("#79a842"));
    QTRY_COMPARE(frame(9), QColor("#d5854b"));
    QTRY_COMPARE(frame(17), QColor("#484848"));
    // The device picked in the device list shows above any occupation, for a second.
    channel(9)->setHighlighted(true);
    QTRY_COMPARE(frame(9), QColor("#d5c94b"));
    // Polled again after the highlight was seen: the colour has to fall back to that of double
    // occupation without anyone clearing it.
    QTRY_COMPARE(frame(9), QColor("#d5854b"));
}

void TestDmxOutPage::screenshots_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("defaults");
    QTest::addColumn<QString>("sending");
    QTest::newRow("English") << 0 << QStringLiteral("DEFAULTS") << QStringLiteral("SENDING");
    QTest::newRow("Polish") << 1 << QStringLiteral("DOMYŚLNE") << QStringLiteral("WYSYŁANIE");
}

// Each row reloads the window in its language and checks two translated texts before taking a
// picture of the page and one of the dialog.
void TestDmxOutPage::screenshots()
{
    QFETCH(int, language);
    QFETCH(QString, defaults);
    QFETCH(QString, sending);
    QString error;
    QVERIFY2(m_window.reload(language, &error), qPrintable(error));
    // The window as it first opens.
    m_window.window()->resize(1050, 600);
    m_window.click("tabDmxOut");
    QTRY_VERIFY(m_window.rig().sim.dmxOutputOn());
    // The page slides in.
    QQuickItem *page = m_window.item("dmxout");
    QQuickItem *pages = m_window.item("swipeView");
    QTRY_COMPARE(page->mapToScene(QPointF(0, 0)).x(), pages->mapToScene(QPointF(0, 0)).x());
    QCOMPARE(m_window.item("btnDefaults")->property("text").toString(), defaults);
    QCOMPARE(m_window.item("lblSendState")->property("text").toString(), sending);
    channel(3)->setValue(200);
    // The slider must have reached 200 before the picture is taken, or it would show it on the
    // way.
    QTRY_COMPARE(qRound(part(cell(3), "channelSlider")->property("value").toDouble()), 200);
    QVERIFY(m_window.shot(QStringLiteral("dmxout-%1").arg(language)));
    m_window.item("dmxout")->setProperty("checkedCount", 1);
    openDialog();
    QVERIFY(m_window.shot(QStringLiteral("setselected-%1").arg(language)));
    closeDialog();
}

// Supplies main() with an application object that runs the slots of the class. The moc file is
// included below because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestDmxOutPage)
#include "tst_dmxoutpage.moc"
