#include "controller/autopatcher.h"
#include "controller/dmxchannel.h"
#include "controller/kvconverter.h"
#include "model/devicepersonality.h"
#include "model/rdmdevice.h"
#include "model/rdmrootdevice.h"
#include "rdm/rdmpacket.h"
#include "support/addresspagedriver.h"
#include "support/csvreader.h"
#include "support/rdmpagedriver.h"
#include "support/windowfixture.h"

#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

namespace {
const QString spot = QStringLiteral("7ff000000101");
const QString rack = QStringLiteral("7ff000000201");
const QString wash = QStringLiteral("7ff000000301");

// The built-in rig as it starts: the spot (16 channels) at 1 overlapping the wash (8) at 10,
// the rack's six one-channel dimmers at 101 to 106 under a root without channels.
struct Held
{
    QString uid;
    int subdevice;
    int start;
};
const QList<Held> builtin = {{spot, 0, 1},   {wash, 0, 10},  {rack, 1, 101}, {rack, 2, 102},
                             {rack, 3, 103}, {rack, 4, 104}, {rack, 5, 105}, {rack, 6, 106}};

} // namespace

// Auto-patch, overlap solving, undo and the patch sheet on the built-in rig, through the RDM
// menu, the dialog and the ADDRESS map of the real window, down to the simulated responders.
class TestAutoPatchPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void screens_data();
    void screens();
    void patchesInEachOrder_data();
    void patchesInEachOrder();
    void refusesWhatDoesNotFit();
    void keepsItsOptionsBetweenOpenings();
    void patchesOnlyTheSelectedResponder();
    void formShowsTheRootAddress();
    void undoEndsWithTheNextAddressChange();
    void planOfChangedAddressesIsMadeAgain();
    void patchSheetFailureSaysSo();
    void patchSheetFromTheMenu();
    void patchSheet_data();
    void patchSheet();

private:
    void openDialog(bool solve);
    // The whole rig in `order` from `first` with `gap`.
    void setOptions(int order, int first, int gap);
    void accept();
    void checkBuiltinHeld();
    QString summary() const;
    AutoPatcher *patcher() const { return m_fixture.converter()->autopatch(); }
    DmxChannel *channel(int number) const
    {
        return m_fixture.converter()->channels().at(number - 1).value<DmxChannel *>();
    }

    WindowFixture m_fixture;
    AddressPageDriver m_page{m_fixture};
    RdmPageDriver m_form{m_fixture};
};

void TestAutoPatchPage::initTestCase()
{
    // The file dialog keeps its settings where the program does.
    QCoreApplication::setOrganizationName(QStringLiteral("Kovo"));
    QCoreApplication::setApplicationName(QStringLiteral("ZT460"));
    QString error;
    QVERIFY2(m_fixture.start(&error), qPrintable(error));
    QVERIFY(m_fixture.connect());
    QVERIFY(m_fixture.discover(2));
    QTRY_VERIFY(channel(106)->occupied());
    m_fixture.window()->resize(1050, 1520);
    m_page.show();
}

void TestAutoPatchPage::cleanup()
{
    if (QObject *dialog = m_fixture.window()->findChild<QObject *>(QStringLiteral("autopatchdialog")))
        QMetaObject::invokeMethod(dialog, "close");
    const QStringList warnings = m_fixture.takeWarnings();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
}

void TestAutoPatchPage::openDialog(bool solve)
{
    m_fixture.click(QStringLiteral("btnRDM"));
    QQuickItem *entry = m_fixture.item(solve ? QStringLiteral("menuSolveOverlaps")
                                             : QStringLiteral("menuAutoPatch"));
    QTRY_VERIFY(entry->isVisible());
    QVERIFY(entry->isEnabled());
    m_fixture.click(entry);
    QObject *dialog = m_fixture.window()->findChild<QObject *>(QStringLiteral("autopatchdialog"));
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->property("visible").toBool());
    QCOMPARE(m_fixture.item(QStringLiteral("tabBar"))->property("currentIndex").toInt(), 1);
}

void TestAutoPatchPage::setOptions(int order, int first, int gap)
{
    m_fixture.item(QStringLiteral("autoPatchOrder"))->setProperty("currentIndex", order);
    m_fixture.item(QStringLiteral("autoPatchFirst"))->setProperty("value", first);
    m_fixture.item(QStringLiteral("autoPatchGap"))->setProperty("value", gap);
    m_fixture.item(QStringLiteral("autoPatchOnlySelected"))->setProperty("checked", false);
}

void TestAutoPatchPage::accept()
{
    QQuickItem *ok = m_fixture.item(QStringLiteral("autoPatchOk"));
    QVERIFY(ok->isEnabled());
    m_fixture.click(ok);
    QTRY_VERIFY(!m_fixture.window()->findChild<QObject *>(QStringLiteral("autopatchdialog"))
                     ->property("visible").toBool());
    QVERIFY(m_fixture.waitIdle());
}

QString TestAutoPatchPage::summary() const
{
    return m_fixture.item(QStringLiteral("autoPatchSummary"))->property("text").toString();
}

void TestAutoPatchPage::checkBuiltinHeld()
{
    for (const Held &held : builtin) {
        QCOMPARE(m_page.heldStart(held.uid, held.subdevice), held.start);
        QCOMPARE(int(m_page.unit(held.uid, held.subdevice)->dmxstart()), held.start);
    }
}

void TestAutoPatchPage::screens_data()
{
    WindowFixture::screenRows();
}

void TestAutoPatchPage::screens()
{
    QFETCH(int, language);
    QFETCH(QSize, size);
    QString error;
    QVERIFY2(m_fixture.reload(language, &error), qPrintable(error));
    m_fixture.window()->resize(size);
    m_fixture.item(QStringLiteral("drawer"))->setProperty("opened", true);
    const QString lang = language ? QStringLiteral("pl") : QStringLiteral("en");
    // The RDM menu widens to its longest entry.
    m_fixture.click(QStringLiteral("btnRDM"));
    QQuickItem *entry = m_fixture.item(QStringLiteral("menuUndoAutoPatch"));
    QTRY_VERIFY(entry->isVisible());
    QVERIFY(entry->implicitWidth() <= entry->width());
    QVERIFY(m_fixture.shot(QStringLiteral("rdmmenu-%1-%2").arg(lang).arg(size.width())));
    m_fixture.click(QStringLiteral("btnRDM"));
    QTRY_VERIFY(!entry->isVisible());
    openDialog(false);
    setOptions(0, 1, 2);
    // The preview draws the plan over the map: the spot from 1, the rack's dimmers after a gap.
    QQuickItem *preview = m_fixture.item(QStringLiteral("patchPreview"));
    QTRY_VERIFY(preview->isVisible());
    QVERIFY(!summary().isEmpty());
    QTest::qWait(300);
    QVERIFY(m_fixture.shot(QStringLiteral("autopatch-%1-%2").arg(lang).arg(size.width())));
    m_fixture.click(QStringLiteral("autoPatchCancel"));
    QTRY_VERIFY(!preview->isVisible());
    // Asked for the other task while open, the dialog plans that one.
    openDialog(false);
    openDialog(true);
    QTRY_VERIFY(summary().startsWith(QString::fromUtf8(language ? "Przesuwane urządzenia: 1."
                                                                : "Devices that move: 1.")));
    QTest::qWait(300);
    QVERIFY(m_fixture.shot(QStringLiteral("solveoverlaps-%1-%2").arg(lang).arg(size.width())));
    m_fixture.click(QStringLiteral("autoPatchCancel"));
    // Nothing was sent.
    checkBuiltinHeld();

    QVERIFY2(m_fixture.reload(0, &error), qPrintable(error));
    m_fixture.window()->resize(1050, 1520);
    m_page.show();
}

void TestAutoPatchPage::patchesInEachOrder_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<QStringList>("responders");
    // Discovery order is whatever the line gave; the test reads it from the device list.
    QTest::newRow("discovery") << 0 << QStringList();
    QTest::newRow("start address") << 1 << QStringList{spot, wash, rack};
    QTest::newRow("label") << 2 << QStringList{rack, spot, wash};
    QTest::newRow("UID") << 3 << QStringList{spot, rack, wash};
}

void TestAutoPatchPage::patchesInEachOrder()
{
    QFETCH(int, order);
    QFETCH(QStringList, responders);
    if (responders.isEmpty()) {
        responders = QStringList{spot, rack, wash};
        std::sort(responders.begin(), responders.end(), [&](const QString &a, const QString &b) {
            return m_page.rootIndex(a) < m_page.rootIndex(b);
        });
    }

    openDialog(false);
    setOptions(order, 1, 0);
    QVERIFY(summary().endsWith(QLatin1String("Overlapping channels: 7 now, 0 after.")));
    accept();
    QVERIFY(patcher()->canUndo());

    // The responders hold contiguous addresses in that order, the rack's dimmers as one block.
    int next = 1;
    for (const QString &uid : responders) {
        if (uid == rack) {
            for (int dimmer = 1; dimmer <= 6; ++dimmer)
                QCOMPARE(m_page.heldStart(rack, dimmer), next++);
        } else {
            QCOMPARE(m_page.heldStart(uid, 0), next);
            next += m_page.unit(uid, 0)->dmxfootprint();
        }
    }
    QCOMPARE(next, 31);
    // The map follows: no channel is taken twice, no cell shows the overlap mark.
    for (int number = 1; number <= 512; ++number) {
        QVERIFY2(!channel(number)->multiplyoccupied(), qPrintable(QString::number(number)));
        QCOMPARE(channel(number)->occupied(), number <= 30);
        QQuickItem *name = m_page.part(number, "deviceName");
        QVERIFY(name);
        QVERIFY(name->property("text").toString() != QLatin1String("*"));
    }

    // One undo puts every device back, on the responders too.
    m_fixture.click(QStringLiteral("btnRDM"));
    QQuickItem *undo = m_fixture.item(QStringLiteral("menuUndoAutoPatch"));
    QTRY_VERIFY(undo->isVisible());
    QVERIFY(undo->isEnabled());
    m_fixture.click(undo);
    QVERIFY(m_fixture.waitIdle());
    checkBuiltinHeld();
    QVERIFY(!patcher()->canUndo());
    QTRY_VERIFY(channel(10)->multiplyoccupied());
}

void TestAutoPatchPage::refusesWhatDoesNotFit()
{
    m_fixture.rig().port.clear();
    openDialog(false);
    setOptions(0, 500, 0);
    // 30 channels from 500 end at 529.
    QCOMPARE(summary(), QStringLiteral("The devices do not fit: 17 channels are missing. "
                                       "Nothing will be sent."));
    QVERIFY(!m_fixture.item(QStringLiteral("autoPatchOk"))->isEnabled());
    QVERIFY(!patcher()->apply());
    m_fixture.click(QStringLiteral("autoPatchCancel"));
    RigFixture::syncLink();
    for (const ScriptedPort::RdmRequest &request : m_fixture.rig().port.rdmRequests())
        QVERIFY(request.commandClass != RdmPacket::SetCmd);
    checkBuiltinHeld();
    QVERIFY(!patcher()->canUndo());
}

// The options are the user's until changed: cancelled, and after solving overlaps in between,
// the dialog opens on them again and plans the same.
void TestAutoPatchPage::keepsItsOptionsBetweenOpenings()
{
    openDialog(false);
    setOptions(2, 300, 4);
    const QString planned = summary();
    QVERIFY(planned.startsWith(QLatin1String("Devices that move:")));
    m_fixture.click(QStringLiteral("autoPatchCancel"));
    QObject *dialog = m_fixture.window()->findChild<QObject *>(QStringLiteral("autopatchdialog"));
    QTRY_VERIFY(!dialog->property("visible").toBool());
    openDialog(true);
    m_fixture.click(QStringLiteral("autoPatchCancel"));
    QTRY_VERIFY(!dialog->property("visible").toBool());

    openDialog(false);
    QCOMPARE(m_fixture.item(QStringLiteral("autoPatchOrder"))->property("currentIndex").toInt(), 2);
    QCOMPARE(m_fixture.item(QStringLiteral("autoPatchFirst"))->property("value").toInt(), 300);
    QCOMPARE(m_fixture.item(QStringLiteral("autoPatchGap"))->property("value").toInt(), 4);
    QCOMPARE(summary(), planned);
    m_fixture.click(QStringLiteral("autoPatchCancel"));
    QTRY_VERIFY(!dialog->property("visible").toBool());
    checkBuiltinHeld();
}

void TestAutoPatchPage::patchesOnlyTheSelectedResponder()
{
    // A window whose dialog has not been made yet: the selection is followed before that.
    QString error;
    QVERIFY2(m_fixture.reload(0, &error), qPrintable(error));
    m_fixture.window()->resize(1050, 1520);
    m_page.show();
    QVERIFY(!m_fixture.window()->findChild<QObject *>(QStringLiteral("autopatchdialog")));
    // Pressing a dimmer on the map selects its responder; only its dimmers move, from 300 on.
    m_page.press(103);
    m_page.release(103);
    openDialog(false);
    setOptions(0, 300, 0);
    QQuickItem *only = m_fixture.item(QStringLiteral("autoPatchOnlySelected"));
    QVERIFY(only->isEnabled());
    only->setProperty("checked", true);
    QVERIFY(summary().startsWith(QLatin1String("Devices that move: 6.")));
    // The preview marks where the dimmers land and leaves the others as they are.
    QCOMPARE(m_page.grid()->findChild<QObject *>(QStringLiteral("patchPreview"))
                 ->property("visible").toBool(), true);
    accept();
    for (int dimmer = 1; dimmer <= 6; ++dimmer)
        QCOMPARE(m_page.heldStart(rack, dimmer), 299 + dimmer);
    QCOMPARE(m_page.heldStart(spot, 0), 1);
    QCOMPARE(m_page.heldStart(wash, 0), 10);

    // Linking the dimmers where they now lie changes no address, so the undo stays, and it
    // puts back their link state with their addresses.
    m_page.press(300, Qt::RightButton);
    m_page.release(300, Qt::RightButton);
    QQuickItem *link = m_fixture.item(QStringLiteral("linkChannels"));
    QTRY_VERIFY(link->isVisible());
    m_fixture.click(link);
    QVERIFY(m_page.unit(rack, 1)->subdeviceslinked());
    QVERIFY(patcher()->canUndo());
    patcher()->undo();
    checkBuiltinHeld();
    for (int dimmer = 1; dimmer <= 6; ++dimmer)
        QVERIFY(!m_page.unit(rack, dimmer)->subdeviceslinked());
}

void TestAutoPatchPage::formShowsTheRootAddress()
{
    // The device form shows the rack; its start-address box follows the patch and its undo.
    m_fixture.click(QStringLiteral("tabRDM"));
    QVERIFY(m_form.selectRoot(m_page.rootIndex(rack)));
    QQuickItem *box = m_fixture.item(QStringLiteral("sbStartAddressRoot"));
    QCOMPARE(box->property("value").toInt(), 101);
    m_page.show();
    openDialog(false);
    setOptions(0, 200, 0);
    accept();
    const int first = m_page.unit(rack, 1)->dmxstart();
    QVERIFY(first != 101);
    QCOMPARE(box->property("value").toInt(), first);

    m_fixture.click(QStringLiteral("btnRDM"));
    QQuickItem *undo = m_fixture.item(QStringLiteral("menuUndoAutoPatch"));
    QTRY_VERIFY(undo->isVisible());
    m_fixture.click(undo);
    QVERIFY(m_fixture.waitIdle());
    checkBuiltinHeld();
    QCOMPARE(box->property("value").toInt(), 101);
}

void TestAutoPatchPage::undoEndsWithTheNextAddressChange()
{
    openDialog(false);
    setOptions(0, 200, 0);
    accept();
    QVERIFY(patcher()->canUndo());
    const int spotStart = m_page.unit(spot, 0)->dmxstart();
    // A drag is a change of its own: the auto-patch can no longer be taken back.
    m_page.drag(spotStart, 400);
    QTRY_VERIFY(!patcher()->canUndo());
    m_fixture.click(QStringLiteral("btnRDM"));
    QQuickItem *undo = m_fixture.item(QStringLiteral("menuUndoAutoPatch"));
    QTRY_VERIFY(undo->isVisible());
    QVERIFY(!undo->isEnabled());
    m_fixture.click(QStringLiteral("btnRDM"));

    // So does a new start address typed into the device form.
    openDialog(false);
    setOptions(0, 1, 0);
    accept();
    QVERIFY(patcher()->canUndo());
    m_fixture.click(QStringLiteral("tabRDM"));
    QVERIFY(m_form.selectRoot(m_page.rootIndex(wash)));
    QQuickItem *box = m_fixture.item(QStringLiteral("sbStartAddressRoot"));
    QVERIFY(box && box->isVisible());
    QVERIFY(m_form.typeInto(box->property("contentItem").value<QQuickItem *>(),
                            QStringLiteral("450")));
    QTest::keyClick(m_fixture.window(), Qt::Key_Return);
    QVERIFY(m_fixture.waitIdle());
    QCOMPARE(m_page.heldStart(wash, 0), 450);
    QVERIFY(!patcher()->canUndo());
    m_page.show();

    // A discovery ends it as well.
    openDialog(false);
    setOptions(0, 1, 0);
    accept();
    QVERIFY(patcher()->canUndo());
    QVERIFY(m_fixture.discover(2));
    QVERIFY(!patcher()->canUndo());

    for (const Held &held : builtin)
        m_page.unit(held.uid, held.subdevice)->setDmxstart(ushort(held.start));
    checkBuiltinHeld();
}

void TestAutoPatchPage::planOfChangedAddressesIsMadeAgain()
{
    openDialog(false);
    setOptions(0, 1, 0);
    QVERIFY2(summary().endsWith(QLatin1String("7 now, 0 after.")), qPrintable(summary()));
    // The wash is moved off the spot (as the device form does) while the plan is shown.
    m_page.unit(wash, 0)->setDmxstart(300);
    QVERIFY(m_fixture.waitIdle());
    m_fixture.click(QStringLiteral("autoPatchOk"));
    // The old plan is not sent; the dialog shows the one for the addresses as they are now.
    QVERIFY(m_fixture.waitIdle());
    QCOMPARE(m_page.heldStart(wash, 0), 300);
    QCOMPARE(m_page.heldStart(rack, 1), 101);
    QVERIFY(!patcher()->canUndo());
    QVERIFY(summary().endsWith(QLatin1String("0 now, 0 after.")));
    accept();
    QVERIFY(patcher()->canUndo());
    patcher()->undo();
    QCOMPARE(m_page.heldStart(wash, 0), 300);
    m_page.unit(wash, 0)->setDmxstart(10);
    checkBuiltinHeld();
}

void TestAutoPatchPage::patchSheet_data()
{
    WindowFixture::languageRows();
}

void TestAutoPatchPage::patchSheet()
{
    QFETCH(int, language);
    QString error;
    QVERIFY2(m_fixture.reload(language, &error), qPrintable(error));
    // A label as a responder may report it, with the CSV's quote and separator in it.
    RdmDevice *washUnit = m_page.unit(wash, 0);
    const QString washLabel = washUnit->devicelabel();
    washUnit->updateDevicelabel(QStringLiteral("Wash \"A\", centre"));
    const auto restoreLabel = qScopeGuard([&] { washUnit->updateDevicelabel(washLabel); });
    QTemporaryDir folder;
    const QString csv = folder.filePath(QStringLiteral("patch.csv"));
    const QString pdf = folder.filePath(QStringLiteral("patch.pdf"));
    m_fixture.converter()->savePatchSheet(QUrl::fromLocalFile(csv));
    m_fixture.converter()->savePatchSheet(QUrl::fromLocalFile(pdf));

    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.endsWith("\r\n"));
    QVector<QStringList> records = CsvReader::parse(QString::fromUtf8(bytes));
    QVERIFY(!records.isEmpty());
    QCOMPARE(records.takeFirst().size(), 11);
    // One row per addressed device (the rack's root takes no channels), by start address.
    QCOMPARE(records.size(), builtin.size());
    int previous = 0;
    for (const QStringList &fields : qAsConst(records)) {
        QCOMPARE(fields.size(), 11);
        RdmDevice *device = m_page.unit(fields.at(8), fields.at(9).toInt());
        QVERIFY2(device, qPrintable(fields.join(QLatin1Char(','))));
        QCOMPARE(fields.at(0).toInt(), int(device->dmxstart()));
        QVERIFY(fields.at(0).toInt() >= previous);
        previous = fields.at(0).toInt();
        QCOMPARE(fields.at(1).toInt(), device->dmxstart() + device->dmxfootprint() - 1);
        QCOMPARE(fields.at(2).toInt(), int(device->dmxfootprint()));
        QCOMPARE(fields.at(3), device->devicelabel());
        QCOMPARE(fields.at(4), device->manufacturer());
        QCOMPARE(fields.at(5), device->devicemodel());
        if (!device->personalities().isEmpty()) {
            QCOMPARE(fields.at(6).toInt(), device->currentpersonality() + 1);
            QCOMPARE(fields.at(7), device->personalities()
                                       .at(device->currentpersonality())
                                       .value<DevicePersonality *>()
                                       ->description());
        }
        // The spot and the wash share channels 10 to 16; the dimmers share none.
        QCOMPARE(fields.at(10), fields.at(8) == rack ? QString() : QStringLiteral("*"));
    }

    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    QVERIFY2(!pdftotext.isEmpty(), "pdftotext is missing: scripts/setup installs poppler-utils");
    QProcess text;
    text.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QVERIFY(text.waitForFinished(30000));
    const QStringList pdfLines = QString::fromUtf8(text.readAllStandardOutput()).split('\n');
    QVERIFY(pdfLines.size() > 2);
    QCOMPARE(pdfLines.at(0).simplified(),
             language ? QStringLiteral("Plan adresów") : QStringLiteral("Patch sheet"));
    // The title names the day, the interface and how many rows follow.
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    const QString serial = m_fixture.converter()->sn();
    QVERIFY(!serial.isEmpty());
    QCOMPARE(pdfLines.at(1).simplified(),
             (language ? QStringLiteral("%1, interfejs %2, urządzenia: %3")
                       : QStringLiteral("%1, interface %2, devices: %3"))
                 .arg(today, serial)
                 .arg(builtin.size()));
    // Every CSV row is a line of the PDF's table, with the same values, in the same order.
    int at = 2;
    for (QStringList fields : qAsConst(records)) {
        fields.removeAll(QString());
        const QString row = fields.join(QLatin1Char(' '));
        while (at < pdfLines.size() && pdfLines.at(at).simplified() != row)
            ++at;
        QVERIFY2(at < pdfLines.size(), qPrintable(row));
        ++at;
    }

    // Printed in the program's own face, embedded, so Polish letters print anywhere.
    QProcess fonts;
    fonts.start(QStandardPaths::findExecutable(QStringLiteral("pdffonts")), {pdf});
    QVERIFY(fonts.waitForFinished(30000));
    const QStringList fontLines = QString::fromUtf8(fonts.readAllStandardOutput()).split('\n');
    QVERIFY(fontLines.size() > 2);
    for (const QString &line : fontLines.mid(2)) {
        if (line.isEmpty())
            continue;
        QVERIFY2(line.contains(QLatin1String("Roboto")), qPrintable(line));
        QVERIFY2(line.contains(QLatin1String(" yes ")), qPrintable(line));
    }

    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (!pdftoppm.isEmpty()) {
        QString dir = qEnvironmentVariable("ZT460_SHOTS");
        if (dir.isEmpty())
            dir = QStringLiteral("screens");
        QDir().mkpath(dir);
        const QString page = dir + QStringLiteral("/patchsheet-") + (language ? "pl" : "en");
        QCOMPARE(QProcess::execute(pdftoppm, {QStringLiteral("-png"), QStringLiteral("-r"),
                                              QStringLiteral("80"), QStringLiteral("-singlefile"),
                                              pdf, page}),
                 0);
    }
    QVERIFY2(m_fixture.reload(0, &error), qPrintable(error));
    m_fixture.window()->resize(1050, 1520);
    m_page.show();
}

void TestAutoPatchPage::patchSheetFailureSaysSo()
{
    QTemporaryDir folder;
    // A file where the folder should be: nothing can be written below it.
    const QString blocker = folder.filePath(QStringLiteral("plain"));
    QFile plain(blocker);
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.write("old");
    plain.close();
    m_fixture.converter()->savePatchSheet(QUrl::fromLocalFile(blocker + QStringLiteral("/patch.csv")));
    QTRY_VERIFY(m_fixture.converter()->currentinfo().startsWith(
        QLatin1String("Cannot save the patch sheet as patch.csv: ")));
    QVERIFY(plain.open(QIODevice::ReadOnly));
    QCOMPARE(plain.readAll(), QByteArray("old"));
}

void TestAutoPatchPage::patchSheetFromTheMenu()
{
    m_fixture.click(QStringLiteral("btnRDM"));
    QQuickItem *entry = m_fixture.item(QStringLiteral("menuSavePatchSheet"));
    QTRY_VERIFY(entry->isVisible());
    m_fixture.click(entry);
    QObject *dialog = nullptr;
    QTRY_VERIFY((dialog = m_fixture.window()->findChild<QObject *>(QStringLiteral("patchSheetDialog"))));
    QTRY_VERIFY(dialog->property("opened").toBool());
    // It asks for a new file's name, a PDF unless the other type is picked.
    QQuickItem *name = m_fixture.item(QStringLiteral("patchSheetName"));
    QVERIFY(name->isVisible());
    QCOMPARE(dialog->property("suffix").toString(), QStringLiteral("pdf"));

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("desk.pdf"));
    QVERIFY(dialog->setProperty("folder", QUrl::fromLocalFile(folder.path())));
    name->setProperty("text", QStringLiteral("desk"));
    m_fixture.click(QStringLiteral("patchSheetSave"));
    QTRY_VERIFY(QFile::exists(path));
    QFile pdf(path);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.read(5) == "%PDF-");
}

QTEST_MAIN(TestAutoPatchPage)
#include "tst_autopatchpage.moc"
