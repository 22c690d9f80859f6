// The RDM log end to end: the real window and controller on the simulated rig. Every request
// the link ran is in the log once, in order, with its outcome; failures say why; the filters
// hold across new rows; the exports read back (the CSV by a parser, the capture by tshark) as
// the view shows them; the device form opens the log on its responder.
#include "controller/kvconverter.h"
#include "controller/rdmlogformat.h"
#include "controller/rdmlogmodel.h"
#include "controller/rdmlogpcapngwriter.h"
#include "link/zt460.h"
#include "model/rdmdevice.h"
#include "model/rdmrootdevice.h"
#include "rdm/rdmpacket.h"
#include "rdm/rdmuid.h"
#include "support/csvreader.h"
#include "support/windowfixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMetaObject>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

using Outcome = LinkObserver::Outcome;

namespace {

const QByteArray rackUid = QByteArray::fromHex("7ff000000201");
const QByteArray washUid = QByteArray::fromHex("7ff000000301");

QString text(const QByteArray &uid)
{
    return RdmUid::toText(uid);
}

} // namespace

class TestRdmLog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void discoveryWithData();
    void failures_data();
    void failures();
    void filtersHoldAcrossNewRows();
    void dmxFramesCounted();
    void csvReadsBack();
    void formulaLabelIsTextInBothExports();
    void captureDecodes();
    void exportFailureSaysSo();
    void deviceFormOpensItsLog();
    void viewControls();
    void exportFromTheView();
    void screenshots_data();
    void screenshots();

private:
    RdmLogModel *log() const { return m_window.converter()->rdmlog(); }
    QObject *dialog() const { return m_window.dialog(QStringLiteral("rdmLogDialog")); }
    QVector<const RdmLogEntry *> rows() const;
    // Runs a core read of the responder, as the device list does when a tile is opened.
    bool readDevice(const QByteArray &uid);
    // The responder's root unit as the model holds it now (a read replaces it).
    RdmDevice *rootUnit(const QByteArray &uid) const;
    QString exportTo(const QString &name, bool capture);

    WindowFixture m_window;
    QTemporaryDir m_dir;
};

void TestRdmLog::initTestCase()
{
    // As the program names itself: the file dialogs keep their settings under these names.
    QCoreApplication::setOrganizationName(QStringLiteral("Kovo"));
    QCoreApplication::setApplicationName(QStringLiteral("ZT460"));
    QString error;
    QVERIFY2(m_window.start(&error), qPrintable(error));
    QVERIFY(m_window.connect());
    QVERIFY(m_dir.isValid());
}

void TestRdmLog::cleanup()
{
    m_window.rig().faults.reset();
    m_window.rig().sim.setResponderAnswering(rackUid, true);
    if (!m_window.converter()->connected())
        QVERIFY(m_window.reconnect());
    log()->clearFilters();
    const QStringList warnings = m_window.takeWarnings();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
}

QVector<const RdmLogEntry *> TestRdmLog::rows() const
{
    QVector<const RdmLogEntry *> shown;
    for (int row = 0; row < log()->rowCount(); ++row)
        shown << log()->entryAt(row);
    return shown;
}

bool TestRdmLog::readDevice(const QByteArray &uid)
{
    return m_window.runBusy([this, uid] { m_window.converter()->getRootdeviceInfo(text(uid)); });
}

RdmDevice *TestRdmLog::rootUnit(const QByteArray &uid) const
{
    for (const QVariant &entry : m_window.converter()->rdmdevices()) {
        auto *root = entry.value<RdmRootDevice *>();
        if (root && root->uid() == text(uid))
            return root->subdevices().value(0).value<RdmDevice *>();
    }
    return nullptr;
}

QString TestRdmLog::exportTo(const QString &name, bool capture)
{
    const QUrl file = QUrl::fromLocalFile(m_dir.filePath(name));
    const QString problem = capture ? log()->exportPcapng(file) : log()->exportCsv(file);
    return problem.isEmpty() ? file.toLocalFile() : QString();
}

// One entry per request the interface received, in the order it received them, after the
// discovery itself; each with the UID, sub-device, PID and data that went out.
void TestRdmLog::discoveryWithData()
{
    log()->clear();
    m_window.rig().port.clear();
    QVERIFY(m_window.discover(2));

    const QVector<ScriptedPort::RdmRequest> sent = m_window.rig().port.rdmRequests();
    const QVector<const RdmLogEntry *> entries = rows();
    QVERIFY(sent.size() > 50);
    QCOMPARE(entries.size(), sent.size() + 1);
    QCOMPARE(entries[0]->request.kind, LinkObserver::Kind::Discovery);
    QCOMPARE(entries[0]->result.outcome, Outcome::Data);
    QCOMPARE(RdmUid::fromDiscovery(entries[0]->result.data).size(),
             m_window.rig().sim.responderUids().size());
    int answered = 0;
    for (int i = 0; i < sent.size(); ++i) {
        const RdmLogEntry &entry = *entries[i + 1];
        QCOMPARE(entry.request.kind, LinkObserver::Kind::Get);
        QCOMPARE(entry.request.uid, sent[i].uid);
        QCOMPARE(entry.request.subdevice, sent[i].subdevice);
        QCOMPARE(entry.request.pid, sent[i].pid);
        QCOMPARE(entry.request.parameterData, sent[i].parameterData);
        QVERIFY(entry.serial > entries[i]->serial);
        QVERIFY(entry.result.outcome != Outcome::NotConnected);
        QVERIFY(entry.result.outcome != Outcome::SendFailed);
        if (entry.result.outcome == Outcome::Data)
            ++answered;
    }
    QVERIFY(answered > sent.size() / 2);
}

void TestRdmLog::failures_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("pid");
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<int>("timeoutMs"); // 0: never sent

    QTest::newRow("refused") << "refused" << int(RdmPacket::SensorValue)
                             << "refused (NACK), polls: " << 3000;
    QTest::newRow("silent") << "silent" << int(RdmPacket::DeviceInfo) << "no answer, polls: "
                            << 6000;
    QTest::newRow("interface unplugged") << "unplugged" << int(RdmPacket::DeviceInfo)
                                         << "not sent: not connected" << 0;
}

// The request that got no answer is the last entry, failed, with its polls and why.
void TestRdmLog::failures()
{
    QFETCH(QString, fault);
    QFETCH(int, pid);
    QFETCH(QString, outcome);
    QFETCH(int, timeoutMs);
    log()->clear();
    if (fault == "refused") {
        // The rack has no sensor 99: its responder refuses with a NACK.
        QMetaObject::invokeMethod(Zt460::instance(), "getSensorValue", Qt::QueuedConnection,
                                  Q_ARG(QByteArray, rackUid), Q_ARG(int, 0), Q_ARG(int, 99));
        RigFixture::syncLink();
    } else {
        if (fault == "silent") {
            m_window.rig().sim.setResponderAnswering(rackUid, false);
        } else {
            m_window.rig().sim.unplug();
            emit Zt460::instance()->deviceAttached(false);
            QTRY_VERIFY(!m_window.converter()->connected());
        }
        QVERIFY(readDevice(rackUid));
    }

    QTRY_COMPARE(log()->rowCount(), 1);
    const RdmLogEntry &entry = *log()->entryAt(0);
    QCOMPARE(entry.request.uid, rackUid);
    QCOMPARE(int(entry.request.pid), pid);
    QVERIFY(entry.failed());
    QCOMPARE(entry.result.polls > 1, timeoutMs > 0);
    const QString shown = log()->data(log()->index(0), RdmLogModel::OutcomeRole).toString();
    QVERIFY2(shown.contains(outcome), qPrintable(shown));
    if (timeoutMs > 0) {
        QVERIFY2(shown.endsWith(QString::number(entry.result.polls)), qPrintable(shown));
        QVERIFY(entry.result.durationMs >= timeoutMs);
    }
}

// "Failed only" stays on while new rows come in: the failures join, the answers do not.
void TestRdmLog::filtersHoldAcrossNewRows()
{
    log()->clear();
    log()->setOutcomeFilter(RdmLogModel::FailedOnly);
    QVERIFY(readDevice(washUid));
    QCOMPARE(log()->rowCount(), 0);
    QVERIFY(log()->held() > 1);

    m_window.rig().sim.setResponderAnswering(rackUid, false);
    QVERIFY(readDevice(rackUid));
    QCOMPARE(log()->rowCount(), 1);
    QCOMPARE(log()->entryAt(0)->request.uid, rackUid);
    QCOMPARE(log()->outcomeFilter(), int(RdmLogModel::FailedOnly));

    log()->setOutcomeFilter(RdmLogModel::AllOutcomes);
    log()->setDeviceFilter(text(washUid));
    QVERIFY(readDevice(rackUid));
    QVERIFY(log()->rowCount() > 1);
    for (const RdmLogEntry *entry : rows())
        QCOMPARE(entry->request.uid, washUid);
}

// DMX frames are counted, not listed: the rows stay the RDM transactions.
void TestRdmLog::dmxFramesCounted()
{
    log()->clear();
    KvConverter *converter = m_window.converter();
    converter->setSenddmx(true);
    for (int level : {10, 20, 30}) {
        converter->setAllChannelsValue(level);
        // Each frame goes out once the line's frame time since the last one is up.
        QVERIFY(QTest::qWaitFor([&] {
            m_window.rig().passFrameTime();
            return m_window.rig().sim.lastDmxPayload().mid(2) == QByteArray(512, char(level));
        }));
    }
    converter->setSenddmx(false);
    RigFixture::syncLink();
    QTRY_VERIFY(log()->dmxFrames() >= 3);
    QCOMPARE(log()->held(), 0);
}

// Every row of the file is the view's row, column by column, with the date added to the time.
void TestRdmLog::csvReadsBack()
{
    log()->clear();
    QVERIFY(m_window.discover(2));
    m_window.rig().sim.setResponderAnswering(rackUid, false);
    QVERIFY(readDevice(rackUid));
    const QString path = exportTo("log.csv", false);
    QVERIFY(!path.isEmpty());

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QVector<QStringList> records = CsvReader::parse(QString::fromUtf8(file.readAll()));
    QCOMPARE(records.size(), log()->rowCount() + 1);
    QCOMPARE(records[0].size(), 11);
    for (int row = 0; row < log()->rowCount(); ++row) {
        const QStringList &fields = records[row + 1];
        const QModelIndex index = log()->index(row);
        const auto shown = [&index](int role) { return index.data(role).toString(); };
        QCOMPARE(fields.size(), 11);
        QVERIFY(fields[0].endsWith(QLatin1Char(' ') + shown(RdmLogModel::TimeRole)));
        QVERIFY(shown(RdmLogModel::DeviceRole).endsWith(fields[1]));
        QCOMPARE(fields[2], shown(RdmLogModel::UidRole));
        QCOMPARE(fields[3], shown(RdmLogModel::SubdeviceRole));
        QCOMPARE(fields[4], shown(RdmLogModel::CommandRole));
        QCOMPARE(fields[6], shown(RdmLogModel::ParameterRole));
        QCOMPARE(fields[7], shown(RdmLogModel::DataRole));
        QCOMPARE(fields[8], shown(RdmLogModel::OutcomeRole));
        QCOMPARE(fields[10] + " ms", shown(RdmLogModel::DurationRole));
    }
    QVERIFY(records.last()[8].startsWith("no answer"));
}

// A label a spreadsheet would run as a formula, set through the program and read back from the
// responder, is a text cell in the log's device column and in the patch sheet's label column.
void TestRdmLog::formulaLabelIsTextInBothExports()
{
    const QString formula = QStringLiteral("=HYPERLINK(\"http://x\",\"y\")");
    QVERIFY(m_window.discover(2));
    RdmDevice *wash = rootUnit(washUid);
    QVERIFY(wash);
    const QString label = wash->devicelabel();
    wash->setDevicelabel(formula);
    RigFixture::syncLink();
    QCOMPARE(m_window.rig().sim.responder(washUid).unit(0).label, formula.toUtf8());
    const auto restore = qScopeGuard([&] {
        if (RdmDevice *unit = rootUnit(washUid))
            unit->setDevicelabel(label);
        RigFixture::syncLink();
    });
    log()->clear();
    QVERIFY(readDevice(washUid));

    const QString logPath = exportTo("formula.csv", false);
    QVERIFY(!logPath.isEmpty());
    QFile logFile(logPath);
    QVERIFY(logFile.open(QIODevice::ReadOnly));
    int washRows = 0;
    int labelReads = 0;
    for (const QStringList &fields :
         CsvReader::parse(QString::fromUtf8(logFile.readAll())).mid(1)) {
        QCOMPARE(fields.size(), 11);
        if (fields[2] != text(washUid))
            continue;
        ++washRows;
        QCOMPARE(fields[1], QLatin1Char('\'') + formula);
        // The decoded label stands in quotes, as the view shows it: a text already.
        if (fields[5] == QLatin1String("0x0082") && fields[4] == QLatin1String("GET")) {
            ++labelReads;
            QCOMPARE(fields[7], QLatin1Char('"') + formula + QLatin1Char('"'));
        }
    }
    QVERIFY(washRows > 1);
    QVERIFY(labelReads > 0);

    const QString sheetPath = m_dir.filePath("formula-patch.csv");
    m_window.converter()->savePatchSheet(QUrl::fromLocalFile(sheetPath));
    QFile sheet(sheetPath);
    QVERIFY(sheet.open(QIODevice::ReadOnly));
    const QVector<QStringList> records = CsvReader::parse(QString::fromUtf8(sheet.readAll()));
    const auto row = std::find_if(records.begin(), records.end(), [](const QStringList &fields) {
        return fields.value(8) == text(washUid);
    });
    QVERIFY(row != records.end());
    QCOMPARE(row->size(), 11);
    QCOMPARE(row->at(3), QLatin1Char('\'') + formula);
}

namespace {

// tshark's fields of every packet in `path`, one list per packet.
QVector<QStringList> tsharkFields(const QString &path, const QStringList &fields)
{
    QStringList arguments = {"-r", path, "-T", "fields", "-E", "separator=/t", "-E", "occurrence=f"};
    for (const QString &field : fields)
        arguments << "-e" << field;
    QProcess tshark;
    tshark.start("tshark", arguments);
    if (!tshark.waitForFinished(60000) || tshark.exitCode() != 0)
        return {};
    QVector<QStringList> packets;
    for (const QString &line : QString::fromUtf8(tshark.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
        packets << line.split('\t');
    return packets;
}

} // namespace

// tshark decodes every request as RDM with the UID, sub-device, command class and PID that
// went out, and every rebuilt response with the fields the model read from its data.
void TestRdmLog::captureDecodes()
{
    if (QStandardPaths::findExecutable("tshark").isEmpty())
        QFAIL("tshark is missing: scripts/setup installs it");
    log()->clear();
    QVERIFY(m_window.discover(2));
    const QString path = exportTo("log.pcapng", true);
    QVERIFY(!path.isEmpty());

    const QVector<QStringList> packets = tsharkFields(
        path, {"frame.protocols", "rdm.dst", "rdm.src", "rdm.sd", "rdm.cc", "rdm.pid",
               "rdm.pdl", "rdm.pd.device_label", "rdm.pd.device_model_description",
               "rdm.pd.dmx_footprint", "rdm.pd.sensor_count", "rdm.pd.sub_device_count",
               "frame.comment", "rdm.checksum.status"});
    QVector<const RdmLogEntry *> requests;
    int responses = 0;
    for (const RdmLogEntry *entry : rows()) {
        if (entry->request.kind == LinkObserver::Kind::Discovery)
            continue;
        requests << entry;
        responses += !RdmLogPcapngWriter::rebuiltResponse(*entry).isEmpty();
    }
    QVERIFY(requests.size() > 50);
    QCOMPARE(packets.size(), requests.size() + responses);

    int at = 0;
    int labels = 0;
    for (const RdmLogEntry *entry : requests) {
        const QStringList &request = packets[at++];
        QCOMPARE(request.size(), 14);
        QVERIFY2(request[0].endsWith("rdm"), qPrintable(request[0]));
        QCOMPARE(request[1], text(entry->request.uid));
        QCOMPARE(request[3].toInt(), int(entry->request.subdevice));
        QCOMPARE(request[4].toInt(nullptr, 0), int(RdmPacket::GetCmd));
        QCOMPARE(request[5].toInt(nullptr, 0), int(entry->request.pid));
        QVERIFY(request[12].contains("interface"));
        if (RdmLogPcapngWriter::rebuiltResponse(*entry).isEmpty())
            continue;
        const QStringList &response = packets[at++];
        QCOMPARE(response[2], text(entry->request.uid));
        QCOMPARE(response[4].toInt(nullptr, 0), int(RdmPacket::GetCmdResponse));
        QCOMPARE(response[5].toInt(nullptr, 0), int(entry->request.pid));
        QCOMPARE(response[6].toInt(), entry->result.data.size());
        QVERIFY(response[12].contains("rebuilt"));
        QCOMPARE(response[13], QString("1")); // Wireshark finds the E1.20 checksum good
        const QString decoded = RdmLogFormat::decode(entry->request.pid, entry->result.data);
        switch (entry->request.pid) {
        case RdmPacket::DeviceLabel:
        case RdmPacket::DeviceModeldescription:
            QCOMPARE('"' + response[entry->request.pid == RdmPacket::DeviceLabel ? 7 : 8] + '"',
                     decoded);
            ++labels;
            break;
        case RdmPacket::DeviceInfo:
            QVERIFY2(decoded.contains(QStringLiteral("footprint %1,").arg(response[9])),
                     qPrintable(decoded));
            QVERIFY2(decoded.contains(QStringLiteral("sensors %1").arg(response[10])),
                     qPrintable(decoded));
            QVERIFY2(decoded.contains(QStringLiteral("sub-devices %1,").arg(response[11])),
                     qPrintable(decoded));
            ++labels;
            break;
        default:
            break;
        }
    }
    QVERIFY(labels > 3);
}

// A file that cannot be written is reported with its name; nothing is claimed saved.
void TestRdmLog::exportFailureSaysSo()
{
    QVERIFY(readDevice(washUid));
    const QString missing = m_dir.filePath("no/such/folder/log.csv");
    const QString problem = log()->exportCsv(QUrl::fromLocalFile(missing));
    QVERIFY2(problem.contains(missing), qPrintable(problem));
    QVERIFY(!QFile::exists(missing));
    QVERIFY(!log()->exportPcapng(QUrl::fromLocalFile(m_dir.path())).isEmpty());
    QVERIFY(QFileInfo(m_dir.path()).isDir());
}

void TestRdmLog::deviceFormOpensItsLog()
{
    log()->clear();
    QVERIFY(readDevice(washUid));
    QVERIFY(readDevice(rackUid));
    int root = -1;
    const QVariantList roots = m_window.converter()->rdmdevices();
    for (int i = 0; i < roots.size(); ++i) {
        if (roots[i].value<QObject *>()->property("uid").toString() == text(rackUid))
            root = i;
    }
    QVERIFY(root >= 0);
    QMetaObject::invokeMethod(m_window.item("rdmwidget"), "setCurrentDevice", Q_ARG(QVariant, root),
                              Q_ARG(QVariant, 0));
    QQuickItem *button = m_window.item("formLogButton");
    QTRY_VERIFY(button->isVisible());
    m_window.click(button);

    QTRY_VERIFY(dialog()->property("visible").toBool());
    QCOMPARE(log()->deviceFilter(), text(rackUid));
    QVERIFY(log()->rowCount() > 1);
    for (const RdmLogEntry *entry : rows())
        QCOMPARE(entry->request.uid, rackUid);
    QTRY_VERIFY(m_window.item("logDeviceFilter")->property("displayText").toString().startsWith(text(rackUid)));
    m_window.shot("rdmlog-device");
    QMetaObject::invokeMethod(dialog(), "close");
}

// The view's own controls reach the log: the outcome list and the search filter it, a click
// selects a row (none is selected on opening) and Copy row puts that row's text on the
// clipboard; new rows scroll into view while the list is at its end.
void TestRdmLog::viewControls()
{
    log()->clear();
    QVERIFY(readDevice(washUid));
    m_window.rig().sim.setResponderAnswering(rackUid, false);
    QVERIFY(readDevice(rackUid));
    QMetaObject::invokeMethod(dialog(), "open");
    QQuickItem *list = m_window.item("rdmLogList");
    QTRY_VERIFY(list->isVisible());
    QTRY_VERIFY(list->property("atYEnd").toBool());
    // No row is taken as chosen before the user clicks one, nor copied.
    QCOMPARE(list->property("currentIndex").toInt(), -1);
    QVERIFY(!m_window.item("logCopy")->isEnabled());

    QMetaObject::invokeMethod(m_window.item("logOutcomeFilter"), "activated", Q_ARG(int, 1));
    QCOMPARE(log()->outcomeFilter(), int(RdmLogModel::FailedOnly));
    QTRY_COMPARE(list->property("count").toInt(), 1);

    QMetaObject::invokeMethod(m_window.item("logOutcomeFilter"), "activated", Q_ARG(int, 0));
    QQuickItem *search = m_window.item("logSearch");
    search->setProperty("text", "0x0082");
    QMetaObject::invokeMethod(search, "textEdited");
    QCOMPARE(log()->searchText(), QString("0x0082"));
    QTRY_VERIFY(list->property("count").toInt() >= 1);
    for (const RdmLogEntry *entry : rows())
        QCOMPARE(entry->request.pid, quint16(RdmPacket::DeviceLabel));

    QQuickItem *row = m_window.item("rdmLogList")->property("contentItem").value<QQuickItem *>()->childItems().value(0);
    QVERIFY(row);
    m_window.click(row);
    QTRY_COMPARE(list->property("currentIndex").toInt(), 0);
    m_window.click("logCopy");
    QCOMPARE(QGuiApplication::clipboard()->text(), log()->rowText(0));

    log()->clearFilters();
    QTRY_VERIFY(list->property("count").toInt() > 1);
    QTRY_VERIFY(list->property("atYEnd").toBool());
    QVERIFY(readDevice(washUid));
    QTRY_COMPARE(list->property("count").toInt(), log()->rowCount());
    QTRY_VERIFY(list->property("atYEnd").toBool());

    // Scrolled back by the user, the view stays where it is while rows come in.
    QMetaObject::invokeMethod(list, "positionViewAtBeginning");
    QMetaObject::invokeMethod(list, "movementEnded");
    QVERIFY(!list->property("following").toBool());
    QVERIFY(readDevice(washUid));
    QTRY_COMPARE(list->property("count").toInt(), log()->rowCount());
    QTest::qWait(100);
    QCOMPARE(list->property("contentY").toReal(), list->property("originY").toReal());
    QMetaObject::invokeMethod(dialog(), "close");
}

// The menu opens the log; the export buttons ask for a file and the view says where the log
// went, or why it did not.
void TestRdmLog::exportFromTheView()
{
    log()->clear();
    QVERIFY(readDevice(washUid));
    m_window.click("btnRDM");
    QQuickItem *entry = m_window.item("menuRdmLog");
    QTRY_VERIFY(entry->isVisible());
    m_window.click(entry);
    QTRY_VERIFY(dialog()->property("visible").toBool());

    // The dialog opens on the button's type, in the file's folder; the name is typed and saved.
    const auto exportTo = [this](const char *button, const QString &path, const char *suffix) {
        m_window.click(button);
        QObject *files = nullptr;
        if (!QTest::qWaitFor([&] {
                return (files = m_window.window()->findChild<QObject *>("exportLogDialog"))
                    && files->property("opened").toBool();
            }, 5000))
            return false;
        const QFileInfo file(path);
        files->setProperty("folder", QUrl::fromLocalFile(file.absolutePath()));
        QQuickItem *name = m_window.item("exportLogName");
        name->setProperty("text", file.fileName());
        QQuickItem *save = m_window.item("exportLogSave");
        if (files->property("suffix").toString() != QLatin1String(suffix) || !save->isEnabled())
            return false;
        m_window.click(save);
        return QTest::qWaitFor([&] { return !files->property("visible").toBool(); }, 5000);
    };
    QQuickItem *status = m_window.item("logStatus");
    const QString path = m_dir.filePath("view.pcapng");
    QVERIFY(exportTo("logExportPcapng", path, "pcapng"));
    QTRY_VERIFY(QFile::exists(path));
    QTRY_COMPARE(status->property("text").toString(), "Saved: " + path);
    QFile capture(path);
    QVERIFY(capture.open(QIODevice::ReadOnly));
    QCOMPARE(capture.read(4), QByteArray::fromHex("0a0d0d0a"));

    const QString nowhere = m_dir.filePath("gone/view.csv");
    QVERIFY(exportTo("logExportCsv", nowhere, "csv"));
    QTRY_VERIFY(status->property("text").toString().startsWith("The log could not be saved to " + nowhere));
    QVERIFY(!QFile::exists(nowhere));

    // The other type may be picked in the dialog: a name typed with the old suffix follows it.
    m_window.click("logExportCsv");
    QObject *files = m_window.window()->findChild<QObject *>("exportLogDialog");
    QTRY_VERIFY(files->property("opened").toBool());
    QQuickItem *type = m_window.item("exportLogType");
    QVERIFY(type->isVisible());
    QQuickItem *name = m_window.item("exportLogName");
    name->setProperty("text", QStringLiteral("view.csv"));
    QVERIFY(QMetaObject::invokeMethod(type, "activated", Q_ARG(int, 1)));
    QCOMPARE(files->property("suffix").toString(), QStringLiteral("pcapng"));
    QCOMPARE(name->property("text").toString(), QStringLiteral("view.pcapng"));
    QCOMPARE(type->property("currentIndex").toInt(), 1);
    name->setProperty("text", QStringLiteral("plain"));
    QCOMPARE(files->property("chosenName").toString(), QStringLiteral("plain.pcapng"));
    QVERIFY(QMetaObject::invokeMethod(files, "reject"));
    QTRY_VERIFY(!files->property("visible").toBool());
    QMetaObject::invokeMethod(dialog(), "close");
}

void TestRdmLog::screenshots_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QSize>("size");

    QTest::newRow("en-1050") << 0 << QSize(1050, 600);
    QTest::newRow("en-1600") << 0 << QSize(1600, 1000);
    QTest::newRow("pl-1050") << 1 << QSize(1050, 600);
    QTest::newRow("pl-1600") << 1 << QSize(1600, 1000);
}

// The view unfiltered and on the failures, in both languages, at the smallest window and a
// large one; every row's cells stay inside the dialog.
void TestRdmLog::screenshots()
{
    QFETCH(int, language);
    QFETCH(QSize, size);
    QString error;
    QVERIFY2(m_window.reload(language, &error), qPrintable(error));
    m_window.window()->resize(size);
    log()->clear();
    QVERIFY(m_window.discover(2));
    m_window.rig().sim.setResponderAnswering(rackUid, false);
    QVERIFY(readDevice(rackUid));

    QMetaObject::invokeMethod(dialog(), "open");
    QQuickItem *dialogList = m_window.item("rdmLogList");
    QTRY_VERIFY(dialogList->isVisible());
    QTest::qWait(300);
    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    m_window.shot("rdmlog-" + tag);
    QTRY_VERIFY(dialogList->property("atYEnd").toBool());

    log()->setOutcomeFilter(RdmLogModel::FailedOnly);
    QTest::qWait(300);
    m_window.shot("rdmlog-failed-" + tag);
    QCOMPARE(dialogList->property("count").toInt(), log()->rowCount());
    QMetaObject::invokeMethod(dialog(), "close");
}

QTEST_MAIN(TestRdmLog)
#include "tst_rdmlog.moc"
