// Saving what the program has read as a rig file and running the program on that file: the
// controller on the simulated interface with the real link thread, twice, once on the rig and
// once on its capture.
#include "app/metatypes.h"
#include "controller/kvconverter.h"
#include "model/rdmdevice.h"
#include "model/rdmrootdevice.h"
#include "rig/rigloader.h"
#include "rig/rigwriter.h"
#include "support/modelsnapshot.h"
#include "support/rigfixture.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <csignal>
#include <sys/fsuid.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// A rig with every parameter data type, sensors keeping every combination of values, a
// personality list with an undescribed entry, sub-devices with their own identity, with the
// root's and with none, and a responder that says nothing of itself.
const char everyTypeRig[] = R"({
  "interface": { "serial": "12345", "name": "Bench ZT460", "firmware": "ZT460 bench 0.9" },
  "responders": [
    {
      "uid": "7ff0000a0001", "modelId": 4097, "category": 1234, "softwareVersionId": 4294967295,
      "model": "  Bench unit  ", "manufacturer": "Bench Works ", "softwareVersion": " 0.9 rc ",
      "label": "  Bench one  ", "startAddress": 1, "personality": 3,
      "personalities": [
        { "description": "Compact", "footprint": 3 },
        { "description": "", "footprint": 0 },
        { "description": "Wide", "footprint": 512 }
      ],
      "sensors": [
        { "description": "Both kept", "type": "PressureSensor", "unit": "Pascal", "prefix": 19,
          "range": [-32768, 32767], "normal": [-100, 100], "recorded": true,
          "lowestHighest": true, "value": { "low": -500, "high": 700, "periodMs": 10000 } },
        { "description": "Nothing kept", "type": 200, "unit": 99, "range": [0, 0], "value": 0 },
        { "description": "Recorded only", "type": "HumiditySensor", "range": [0, 100],
          "normal": [30, 60], "recorded": true, "value": 45 },
        { "description": "Extremes only", "type": "Counter16BitSensor", "range": [0, 1000],
          "lowestHighest": true, "value": { "low": 10, "high": 990, "periodMs": 2 } }
      ],
      "parameters": [
        { "pid": "LANGUAGE", "value": "en" },
        { "pid": "BOOT_SOFTWARE_VERSION_ID", "value": 17 },
        { "pid": "BOOT_SOFTWARE_VERSION_LABEL", "value": "boot 1" },
        { "pid": "LAMP_STATE", "value": 0 },
        { "pid": "LAMP_STRIKES", "value": 4000000000 },
        { "pid": "LAMP_ON_MODE", "value": 2 },
        { "pid": "POWER_STATE", "value": 255 },
        { "pid": "PERFORM_SELFTEST" },
        { "pid": "PAN_TILT_SWAP", "value": 1 },
        { "pid": "0x8000", "description": "Raw block", "dataType": "NotDefined", "pdl": 4,
          "access": "get", "value": "deadbeef" },
        { "pid": "0x8001", "description": "Flags", "dataType": "BitField", "pdl": 2,
          "value": "a5f0" },
        { "pid": "0x8002", "description": "Greeting", "dataType": "Ascii", "pdl": 16,
          "value": "hello" },
        { "pid": "0x8003", "description": "Levels", "dataType": "UnsignedByte", "pdl": 4,
          "value": [0, 1, 254, 255] },
        { "pid": "0x8004", "description": "Trim", "dataType": "SignedByte", "value": -128 },
        { "pid": "0x8005", "description": "Speed", "dataType": "UnsignedWord", "unit": "Herz",
          "prefix": 19, "default": 65535 },
        { "pid": "0x8006", "description": "Angles", "dataType": "SignedWord", "pdl": 6,
          "unit": "Degree", "prefix": 3, "value": [-32768, 0, 32767] },
        { "pid": "0x8007", "description": "Serial", "dataType": "UnsignedDword",
          "value": 4294967295 },
        { "pid": "0x8008", "description": "Offset", "dataType": "SignedDword",
          "value": -2147483648 },
        { "pid": "0x8009", "description": "Calibrate", "dataType": "UnsignedByte",
          "access": "set", "min": 0, "max": 0 },
        { "pid": "0x800a", "description": "Note", "dataType": "Ascii", "access": "get",
          "value": "read only" },
        { "pid": "0xffdf", "description": "Tilt", "dataType": "SignedWord", "min": -5,
          "max": 5, "default": -5, "value": 3 }
      ],
      "subDevices": [
        { "label": "Sub own", "model": "Sub module", "manufacturer": "Other Works",
          "category": "DimmerAcIncandescent", "modelId": 7, "softwareVersion": "3",
          "footprint": 2, "startAddress": 511 },
        { "label": "Sub inherits" },
        { "label": "Sub bare", "model": "", "manufacturer": "", "footprint": 1,
          "startAddress": 512,
          "sensors": [ { "type": "TimeSensor", "unit": "Second", "range": [0, 10], "value": 7 } ] }
      ]
    },
    { "uid": "7ff0000a0002" }
  ]
})";

// The file system refuses this thread's writes in a folder without write permission also when
// the tests run as root, as it does to any other user.
class UnprivilegedFiles
{
public:
    // Root's file capabilities go with its file system uid, so moving that uid away from 0 is
    // enough to make permission bits count. setfsuid returns the uid it replaces, which the
    // destructor needs. Another user is already bound by the bits and stays as it is.
    UnprivilegedFiles()
        : m_switched(geteuid() == 0)
        , m_previous(m_switched ? setfsuid(nobody) : -1)
    {
    }
    // Linux keeps the file system uid per thread, so the object must be destroyed on the thread
    // that created it.
    ~UnprivilegedFiles()
    {
        // For a user other than root m_previous holds -1, a marker and not an id to go back to.
        if (m_switched)
            setfsuid(m_previous);
    }
    // setfsuid reports no errors. Passing the invalid id -1 changes nothing and returns the uid in
    // force, which is how the switch is checked. Where no switch was needed the answer is true at
    // once.
    bool active() const { return !m_switched || setfsuid(-1) == nobody; }

private:
    // The id must not own the folder under test, so that the permissions for others apply to it.
    static const int nobody = 65534;
    // Must stay declared before m_previous, whose initialiser reads it.
    bool m_switched;
    int m_previous;
};

// Writes beyond `bytes` fail as on a full disk.
class FileSizeLimit
{
public:
    // Lowers the size a file may grow to for the whole process, other threads included, so the
    // object should live just around the write that has to fail.
    explicit FileSizeLimit(rlim_t bytes)
    {
        // A write past the limit raises SIGXFSZ, which by default ends the process. With the
        // signal ignored the write call returns an error instead, and that error is what the
        // saving code has to handle.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_previous);
        // The hard limit stays as it was. A process without privileges may raise its soft limit
        // again up to the hard one, but could not undo a lowered hard limit.
        const rlimit limit{bytes, m_previous.rlim_max};
        m_active = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_previous); }
    bool active() const { return m_active; }

private:
    rlimit m_previous{};
    bool m_active = false;
};

// Reads the rig compiled in as a Qt resource. If the resource cannot be opened the result is an
// empty array, with no error of its own.
QByteArray builtInRig()
{
    QFile file(QStringLiteral(":/sim/builtin.json"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The placeholder keeps a missing or unreadable file apart from an empty one, and it shows up in
// the output of a failed comparison.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// What a rig file does not fix: FACTORY_DEFAULTS answers whether a unit still has the
// settings its rig started with (a rig captured after changes starts with the changed ones),
// and sensor readings move on between two reads.
QJsonValue withoutLiveState(const QJsonValue &value)
{
    // Qt's JSON values are copied by value, so the cleaned entries go into a new array and the
    // caller's snapshot stays untouched. The order of the entries is kept.
    if (value.isArray()) {
        QJsonArray list;
        for (const QJsonValue &entry : value.toArray())
            list.append(withoutLiveState(entry));
        return list;
    }
    if (!value.isObject())
        return value;
    QJsonObject object = value.toObject();
    // An object without a numeric pid gives -1, which matches no parameter, so its value survives.
    if (object.value(QLatin1String("pid")).toInt(-1) == RdmPacket::FactoryDefaults)
        object.remove(QLatin1String("value"));
    // Sensor objects are recognised by this key. The four readings go, while the definition of the
    // sensor, its support flags included, still takes part in the comparison.
    if (object.contains(QLatin1String("lowesthighestsupport"))) {
        for (const char *reading : {"present", "lowestdetected", "highestdetected", "recorded"})
            object.remove(QLatin1String(reading));
    }
    // Runs after the removals, so dropped members are not visited. Assigning through the iterator
    // replaces values without adding or removing keys, which keeps the iterator valid.
    for (auto it = object.begin(); it != object.end(); ++it)
        it.value() = withoutLiveState(it.value());
    return object;
}

} // namespace

// Checks that a rig saved from the controller can stand in for the rig it was read from. The
// controller tests put a rig on the shared simulator, start a controller on it, discover and save;
// several then load the saved file into the same simulator and repeat the start and discovery to
// compare. The simulator outlives the single tests, so each controller test sets its rig first,
// while the controller is replaced by start() and dropped by cleanup(). The last two tests work on
// the writer and the loader directly, without a controller.
class TestRigCapture : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void roundTripKeepsTheWholeModel_data();
    void roundTripKeepsTheWholeModel();
    void capturedChangesAreReplayed();
    void devicesNeverOpenedKeepOnlyWhatWasRead();
    void failedSaveKeepsTheOldFile_data();
    void failedSaveKeepsTheOldFile();
    void captureIsRefusedWhileBusy();
    void aResponderOutsideTheRulesStillGivesARig();
    void capturedSensorHistory_data();
    void capturedSensorHistory();

private:
    // A fresh controller on the rig the simulated interface now carries, as at a new start.
    bool start();
    bool setRig(const QByteArray &json);
    bool discoverWithData();
    // Saves through the controller and returns the banner's text.
    QString save(const QString &path);
    // Null when either index is out of range. Look the unit up again after start(), which replaces
    // the controller it came from.
    RdmDevice *unit(int rootindex, int subdevice) const;

    // Points to the shared fixture instance and is not owned here.
    RigFixture *m_rig = nullptr;
    std::unique_ptr<KvConverter> m_converter;
    // Removed with its contents when the test object goes. The rows of one test share a file name,
    // so the second round trip saves over the capture of the first.
    QTemporaryDir m_dir;
};

void TestRigCapture::initTestCase()
{
    registerMetaTypes();
    m_rig = &RigFixture::instance();
    QVERIFY(m_dir.isValid());
}

// Qt Test calls this after each test function and data row, also after a failed one. A failed
// QVERIFY returns from the test early, so the controller has to be dropped here and not at the end
// of the tests.
void TestRigCapture::cleanup()
{
    m_converter.reset();
}

bool TestRigCapture::start()
{
    // Destroys the old controller before the new one is built. With the assignment alone both
    // would exist for a moment on the same simulated interface.
    m_converter.reset();
    m_converter = std::make_unique<KvConverter>();
    // A failed connect skips the wait. qWaitFor runs the event loop meanwhile, which lets signals
    // queued by the link thread reach the controller; the device name turning non-empty is the
    // sign that the interface has answered.
    return m_rig->connect(m_converter.get())
        && QTest::qWaitFor([this] { return !m_converter->devicename().isEmpty(); }, 5000);
}

// On a parse error the message goes to the test log and the simulator keeps the rig it had,
// because the result is handed over only after a successful parse.
bool TestRigCapture::setRig(const QByteArray &json)
{
    SimulatedRig loaded;
    QString error;
    if (!RigLoader::parse(json, QStringLiteral("test rig"), &loaded, &error)) {
        qWarning("%s", qPrintable(error));
        return false;
    }
    m_rig->sim.setRig(loaded);
    return true;
}

bool TestRigCapture::discoverWithData()
{
    // The spy has to exist before the discovery is asked for, or the first change of the busy
    // state could be missed.
    QSignalSpy busy(m_converter.get(), &KvConverter::busyChanged);
    m_converter->discoverDevices(2);
    RigFixture::syncLink();
    // Two changes are expected, to busy and back. Testing busy() alone could end the wait before
    // the work has begun, as the controller is idle then too.
    return QTest::qWaitFor([&] { return busy.count() >= 2 && !m_converter->busy(); }, 20000);
}

// The banner is read straight after the call without running the event loop, so this relies on
// saveRig setting it before it returns.
QString TestRigCapture::save(const QString &path)
{
    m_converter->saveRig(QUrl::fromLocalFile(path));
    return m_converter->currentinfo();
}

RdmDevice *TestRigCapture::unit(int rootindex, int subdevice) const
{
    // value() gives an invalid QVariant for an index out of range, and the cast turns that into a
    // null pointer. Subdevice 0 is the root unit itself, the others follow it.
    auto *root = m_converter->rdmdevices().value(rootindex).value<RdmRootDevice *>();
    return root ? root->subdevices().value(subdevice).value<RdmDevice *>() : nullptr;
}

void TestRigCapture::roundTripKeepsTheWholeModel_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::newRow("built-in rig") << builtInRig();
    QTest::newRow("every data type") << QByteArray(everyTypeRig);
}

void TestRigCapture::roundTripKeepsTheWholeModel()
{
    QFETCH(QByteArray, json);
    QVERIFY(setRig(json));
    QVERIFY(start());
    QVERIFY(discoverWithData());
    const QJsonObject first = modelSnapshot(m_converter.get());
    // Two empty models would compare equal, so the first one must hold at least one device for the
    // comparison to mean anything.
    QVERIFY(!first.value(QLatin1String("rdmdevices")).toArray().isEmpty());

    const QString path = m_dir.filePath(QStringLiteral("capture.json"));
    QCOMPARE(save(path), QStringLiteral("Rig saved as capture.json"));

    QString error;
    // The capture replaces the original rig in the simulator, so the second controller can get its
    // data from nowhere else.
    QVERIFY2(RigLoader::loadInto(path, &m_rig->sim, &error), qPrintable(error));
    QVERIFY(start());
    QVERIFY(discoverWithData());
    const QJsonObject second = modelSnapshot(m_converter.get());
    const QString difference = firstDifference(first, second);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    // Equal snapshots would not reveal requests the simulator turned down, so their count is
    // checked as well.
    QCOMPARE(m_rig->sim.rejectedRequests(), 0);
}

void TestRigCapture::capturedChangesAreReplayed()
{
    QVERIFY(setRig(builtInRig()));
    QVERIFY(start());
    QVERIFY(discoverWithData());

    // The wash gets a new label and address, a dimmer a label Latin-1 cannot carry whole, the
    // spot its third personality.
    unit(2, 0)->setDevicelabel(QStringLiteral("Wash downstage"));
    unit(2, 0)->setDmxstart(300);
    // U+0141 lies outside Latin-1. The label comes back from the replayed rig with a question mark
    // in its place, as checked below.
    unit(1, 4)->setDevicelabel(QStringLiteral("Dimmer \u0141"));
    auto *spot = m_converter->rdmdevices().value(0).value<RdmRootDevice *>();
    // Created before the personality is changed, so that the signal cannot slip by between the
    // change and the wait.
    QSignalSpy downloads(spot, &RdmRootDevice::downloadInfo);
    // The index counts from 0 here, so 2 is the third personality; the personality number in a rig
    // file counts from 1.
    unit(0, 0)->setCurrentpersonality(2);
    QVERIFY(downloads.wait(3000));
    // Both conditions are needed: the root must have its full information again and the link must
    // have finished, or the requests that follow would meet a busy controller.
    QVERIFY(QTest::qWaitFor([&] { return spot->fullinfoavailable() && !m_converter->busy(); },
                            10000));
    // The re-read brings the core data; the form asks for the rest when it is opened.
    m_converter->requestDeviceParameters(0, 0);
    m_converter->requestDeviceSensors(0, 0);
    RigFixture::syncLink();
    QVERIFY(QTest::qWaitFor([&] { return !m_converter->busy(); }, 10000));
    // The footprint belongs to the personality, so 8 shows that the device information was read
    // again after the change.
    QCOMPARE(int(unit(0, 0)->dmxfootprint()), 8);

    // What the program shows is saved, and it is what the responders now hold.
    const QString path = m_dir.filePath(QStringLiteral("changed.json"));
    QCOMPARE(save(path), QStringLiteral("Rig saved as changed.json"));
    QVERIFY(discoverWithData());
    // Taken after a new discovery and not from the model that was saved, so it holds what the
    // responders answer. The save came before it and had to rely on the values shown at that time.
    const QJsonValue held = withoutLiveState(modelSnapshot(m_converter.get()));

    QString error;
    QVERIFY2(RigLoader::loadInto(path, &m_rig->sim, &error), qPrintable(error));
    QVERIFY(start());
    QVERIFY(discoverWithData());
    QCOMPARE(unit(2, 0)->devicelabel(), QStringLiteral("Wash downstage"));
    QCOMPARE(int(unit(2, 0)->dmxstart()), 300);
    QCOMPARE(unit(1, 4)->devicelabel(), QStringLiteral("Dimmer ?"));
    QCOMPARE(unit(0, 0)->currentpersonality(), 2);
    QCOMPARE(int(unit(0, 0)->dmxfootprint()), 8);
    // Both sides are stripped of live state. The replayed rig starts with the changed settings, so
    // its answer on factory defaults may differ from that of the rig that was changed.
    const QString difference =
        firstDifference(held, withoutLiveState(modelSnapshot(m_converter.get())));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestRigCapture::devicesNeverOpenedKeepOnlyWhatWasRead()
{
    QVERIFY(setRig(builtInRig()));
    QVERIFY(start());
    // A plain discovery reads each responder's label and model only.
    QSignalSpy busy(m_converter.get(), &KvConverter::busyChanged);
    m_converter->discoverDevices(1);
    RigFixture::syncLink();
    QVERIFY(QTest::qWaitFor([&] { return busy.count() >= 2 && !m_converter->busy(); }, 20000));
    QCOMPARE(m_converter->rdmdevices().size(), 3);

    const QString path = m_dir.filePath(QStringLiteral("plain.json"));
    QCOMPARE(save(path), QStringLiteral("Rig saved as plain.json"));
    // Text that is not JSON gives an empty object here, and the comparisons below then fail.
    const QJsonObject saved = QJsonDocument::fromJson(contents(path)).object();
    const QJsonObject interface = saved.value(QLatin1String("interface")).toObject();
    QCOMPARE(interface.value(QLatin1String("serial")).toString(), m_converter->sn());
    QCOMPARE(interface.value(QLatin1String("name")).toString(), QStringLiteral("ZT460"));
    QCOMPARE(interface.value(QLatin1String("firmware")).toString(),
             QStringLiteral("ZT460 simulated firmware 1.3"));
    const QJsonArray responders = saved.value(QLatin1String("responders")).toArray();
    QCOMPARE(responders.size(), 3);
    // The whole object is compared, so a guessed default, such as a start address nobody read,
    // would fail the test just as a missing label would.
    QCOMPARE(responders.at(0).toObject(),
             (QJsonObject{{QStringLiteral("uid"), QStringLiteral("7ff000000101")},
                          {QStringLiteral("label"), QStringLiteral("Spot stage left")},
                          {QStringLiteral("model"), QStringLiteral("Spot 575 moving head")}}));
    // keys() returns the names in sorted order, which is why the expected list is alphabetical.
    for (const QJsonValue &responder : responders)
        QCOMPARE(responder.toObject().keys(),
                 (QStringList{QStringLiteral("label"), QStringLiteral("model"),
                              QStringLiteral("uid")}));

    // The program starts on it; what was not saved takes the rig's defaults.
    QString error;
    QVERIFY2(RigLoader::loadInto(path, &m_rig->sim, &error), qPrintable(error));
    QVERIFY(start());
    QVERIFY(discoverWithData());
    QCOMPARE(m_converter->rdmdevices().size(), 3);
    QCOMPARE(unit(0, 0)->devicelabel(), QStringLiteral("Spot stage left"));
    QCOMPARE(unit(1, 0)->devicemodel(), QStringLiteral("Dimmer rack 6 x 2.3 kW"));
    // No sensor was read before the save, so the capture names none and the replayed unit has
    // none.
    QVERIFY(unit(0, 0)->sensors().isEmpty());
}

void TestRigCapture::failedSaveKeepsTheOldFile_data()
{
    QTest::addColumn<bool>("readOnlyFolder");
    QTest::newRow("read-only folder") << true;
    QTest::newRow("disk full") << false;
}

void TestRigCapture::failedSaveKeepsTheOldFile()
{
    QFETCH(bool, readOnlyFolder);
    QVERIFY(setRig(builtInRig()));
    QVERIFY(start());
    QVERIFY(discoverWithData());

    QTemporaryDir outer;
    // QTemporaryDir creates its folder for the owner alone. Others need the right to pass through
    // it, or the switched uid would fail on the way to the inner folder and the read-only case
    // would not be tested.
    QVERIFY(QFile::setPermissions(outer.path(), QFile::ReadOwner | QFile::WriteOwner
                                                    | QFile::ExeOwner | QFile::ReadOther
                                                    | QFile::ExeOther));
    const QString folder = outer.filePath(QStringLiteral("rigs"));
    QVERIFY(QDir().mkdir(folder));
    const QString path = folder + QStringLiteral("/rig.json");
    // Valid but different from what the save would write, so a replaced or cut file shows. At 21
    // bytes it also stays well below the size limit used further down.
    const QByteArray old = "{ \"responders\": [] }\n";
    {
        // The block closes the file, which flushes the old content to disk before the save starts.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(old);
    }

    QString banner;
    if (readOnlyFolder) {
        // Without write permission on the folder no file can be created, renamed or removed in it,
        // although the old file itself is still there to be read.
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner
                                                  | QFile::ReadOther | QFile::ExeOther));
        // Lives to the end of this branch, so the former uid is back before the folder's
        // permissions are changed again. The switch covers this thread alone, so the save has to
        // write on it.
        const UnprivilegedFiles unprivileged;
        QVERIFY(unprivileged.active());
        banner = save(path);
    } else {
        // The capture of the built-in rig is longer than 100 bytes, so writing it breaks off part
        // way. The limit is lifted at the end of the branch, before the results are checked.
        const FileSizeLimit limit(100);
        QVERIFY(limit.active());
        banner = save(path);
    }
    // Gives the owner write permission again, without which the temporary folder could not be
    // emptied and removed.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QVERIFY2(banner.startsWith(QLatin1String("Cannot save the rig as rig.json: ")),
             qPrintable(banner));
    // Something must follow the prefix: the user is told the reason and not just that the save
    // failed.
    QVERIFY(banner.size() > QStringLiteral("Cannot save the rig as rig.json: ").size());
    QVERIFY(m_converter->showinfo());
    QCOMPARE(contents(path), old);
    // Nothing is left beside it.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"rig.json"});
}

void TestRigCapture::captureIsRefusedWhileBusy()
{
    QVERIFY(setRig(builtInRig()));
    QVERIFY(start());
    const QString path = m_dir.filePath(QStringLiteral("busy.json"));
    QString banner;
    // The save comes while the link reads the rig.
    auto whileBusy = connect(m_converter.get(), &KvConverter::busyChanged, this, [&](bool busy) {
        // The empty banner serves as a flag for the first busy signal. save() fills it, so later
        // signals do not start another save.
        if (busy && banner.isEmpty())
            banner = save(path);
    });
    QVERIFY(discoverWithData());
    // The lambda holds references to local variables, while the controller lives on until
    // cleanup(). The connection must therefore end before this function does.
    disconnect(whileBusy);
    QCOMPARE(banner, QStringLiteral("Controller busy! Operation not permited"));
    // This file name is used by no other test here, so finding the file would mean the refused
    // save had written it.
    QVERIFY(!QFile::exists(path));
}

// A responder that reports more than a rig can hold: a footprint beyond the line, no start
// address, personalities it never describes, a parameter whose range is upside down and
// which its own value leaves, too long texts, PIDs the simulator does not answer, a sensor
// reading outside its range.
void TestRigCapture::aResponderOutsideTheRulesStillGivesARig()
{
    RdmRootDevice root;
    root.setUid(QStringLiteral("7ff000000009"));
    // Footprint 600, current personality 2 of 3, start address 0, one sensor.
    root.updateDeviceInfo(
        0, RdmDeviceInfo(QByteArray::fromHex("01000001010000000007025802030000000001")));
    // Feeds bytes to the root unit as if a responder had answered, without a link or controller.
    const auto data = [&](RdmPacket::ParameterId pid, const QByteArray &bytes) {
        root.updateDeviceParameter(0, pid, bytes);
    };
    // 40 characters, of which the capture keeps the first 32.
    data(RdmPacket::DeviceLabel, QByteArray(40, 'L'));
    data(RdmPacket::SupportedParameters, QByteArray::fromHex("800106030123"));
    data(RdmPacket::ParameterDescription,
         QByteArray::fromHex("8001030603001600" "00000064" "ffffff9c" "000001f4")
             + QByteArray(40, 'd'));
    // Three bytes for a parameter of 16-bit values, so the last value is incomplete. The capture
    // gives it a whole number of words: a length of 4 and the values 32767 and 0.
    data(RdmPacket::ParameterId(0x8001), QByteArray::fromHex("7fff00"));
    data(RdmPacket::SensorDefinition, QByteArray::fromHex("000001000064000000000032" "03") + "T");
    data(RdmPacket::SensorValue, QByteArray::fromHex("0000c8ffff00100005"));

    // The list holds a pointer to the local root, which must outlive the call. The empty second
    // argument leaves the capture without an interface entry.
    const QJsonObject captured = RigWriter::rig({QVariant::fromValue(&root)}, {});
    SimulatedRig loaded;
    QString error;
    // The main check: whatever the responder reported, the loader has to accept the capture under
    // its own rules.
    QVERIFY2(RigLoader::parse(QJsonDocument(captured).toJson(), QStringLiteral("capture"),
                              &loaded, &error),
             qPrintable(error));

    const QJsonObject unit = captured.value(QLatin1String("responders")).toArray().at(0).toObject();
    QCOMPARE(unit.value(QLatin1String("label")).toString(), QString(32, QLatin1Char('L')));
    // Start address 0 means the unit reported none, and the key is left out instead of carrying a
    // value.
    QVERIFY(!unit.contains(QLatin1String("startAddress")));
    QVERIFY(!captured.contains(QLatin1String("interface")));
    // Of the undescribed personalities, the current one takes what the line can give.
    const QJsonArray personalities = unit.value(QLatin1String("personalities")).toArray();
    QCOMPARE(personalities.size(), 3);
    // The reported footprint of 600 is cut to the 512 slots of a DMX line. Personality 2 is the
    // entry at index 1, since the file counts from 1.
    QCOMPARE(personalities.at(1).toObject().value(QLatin1String("footprint")).toInt(), 512);
    QCOMPARE(personalities.at(0).toObject().value(QLatin1String("footprint")).toInt(), 0);
    QCOMPARE(unit.value(QLatin1String("personality")).toInt(), 2);

    const QJsonArray parameters = unit.value(QLatin1String("parameters")).toArray();
    QCOMPARE(parameters.size(), 1);
    const QJsonObject parameter = parameters.at(0).toObject();
    QCOMPARE(parameter.value(QLatin1String("description")).toString(),
             QString(32, QLatin1Char('d')));
    QCOMPARE(parameter.value(QLatin1String("pdl")).toInt(), 4);
    // The limits arrive upside down and are put in order, which gives -100 as the minimum. The
    // maximum then grows to 32767 to take in the parameter's own value.
    QCOMPARE(parameter.value(QLatin1String("min")).toInt(), -100);
    QCOMPARE(parameter.value(QLatin1String("max")).toInt(), 32767);
    QCOMPARE(parameter.value(QLatin1String("default")).toInt(), 500);
    QCOMPARE(parameter.value(QLatin1String("value")).toArray(), (QJsonArray{32767, 0}));

    const QJsonObject sensor = unit.value(QLatin1String("sensors")).toArray().at(0).toObject();
    QCOMPARE(sensor.value(QLatin1String("range")).toArray(), (QJsonArray{0, 100}));
    // The reading of 200 is pulled down to the upper limit of 100, and the lowest value of -1 up
    // to 0. The highest value 16 and the recorded 5 lie within the range and stay.
    QCOMPARE(sensor.value(QLatin1String("value")).toInt(), 100);
    QCOMPARE(sensor.value(QLatin1String("detected")).toArray(), (QJsonArray{0, 16}));
    QCOMPARE(sensor.value(QLatin1String("recordedValue")).toInt(), 5);
    const SimulatedUnit &held = loaded.responders.at(0).unit(0);
    QCOMPARE(held.dmxFootprint(), quint16(512));
    // Loaded back, the value is four bytes long: the three that were reported, filled up with a
    // zero byte.
    QCOMPARE(held.parameter(0x8001)->value(0), QByteArray::fromHex("7fff0000"));
}

void TestRigCapture::capturedSensorHistory_data()
{
    QTest::addColumn<QByteArray>("sensor");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QByteArray>("valueData");
    // The inside of a sensor object without its braces, so that a row can append further keys. The
    // range, both support flags and the present value of 20 are common to the rows built on it.
    const QByteArray kept = R"("type": 0, "range": [-10, 100], "recorded": true,
        "lowestHighest": true, "value": 20)";
    // Sensor 0: present, lowest, highest and recorded value.
    QTest::newRow("history kept") << kept + R"(, "detected": [-5, 80], "recordedValue": 7)"
                                  << QString() << QByteArray::fromHex("000014fffb00500007");
    // The present value 20 lies below the given history of 30 to 80, so the lowest becomes 20
    // (0x14) and the highest stays 80 (0x50). No recorded value is given, so it starts at 20 too.
    QTest::newRow("a reading below the history")
        << kept + R"(, "detected": [30, 80])" << QString()
        << QByteArray::fromHex("000014001400500014");
    QTest::newRow("detected outside the range")
        << kept + R"(, "detected": [-20, 80])" << "detected: must lie within the range"
        << QByteArray();
    // Both values lie within the range, so their order is the one thing left to object to.
    QTest::newRow("detected upside down")
        << kept + R"(, "detected": [80, -5])" << "detected: the lowest value is above"
        << QByteArray();
    QTest::newRow("recorded value outside the range")
        << kept + R"(, "recordedValue": 101)" << "recordedValue: 101 is outside -10 to 100"
        << QByteArray();
    // Neither support flag is set here, so a history contradicts the sensor's own definition even
    // though its values fit the range.
    QTest::newRow("history the sensor does not keep")
        << QByteArray(R"("type": 0, "range": [0, 100], "value": 20, "detected": [1, 2])")
        << "detected: the sensor keeps no lowest and highest values" << QByteArray();
    QTest::newRow("recorded value the sensor does not keep")
        << QByteArray(R"("type": 0, "range": [0, 100], "value": 20, "recordedValue": 2)")
        << "recordedValue: the sensor keeps no recorded value" << QByteArray();
}

void TestRigCapture::capturedSensorHistory()
{
    QFETCH(QByteArray, sensor);
    QFETCH(QString, problem);
    QFETCH(QByteArray, valueData);
    SimulatedRig loaded;
    QString error;
    const bool ok = RigLoader::parse(
        R"({ "responders": [ { "uid": "7ff000000001", "sensors": [ {)" + sensor + "} ] } ] }",
        QStringLiteral("rig"), &loaded, &error);
    // An empty problem marks a rig that must load. For the other rows the message has to name the
    // exact place in the file along with the reason.
    if (!problem.isEmpty()) {
        QVERIFY(!ok);
        QVERIFY2(error.contains(QLatin1String("responders[0].sensors[0].") + problem),
                 qPrintable(error));
        return;
    }
    QVERIFY2(ok, qPrintable(error));
    // A copy, because starting the unit and handling requests change its state.
    SimulatedUnit unit = loaded.responders.at(0).unit(0);
    unit.start(1000);
    // The one data byte is the sensor number 0. The time is passed in, so the test needs no real
    // waiting; the calls use rising times after the start at 1000.
    const auto value = [&](qint64 nowMs) {
        return unit.handle(RdmPacket::GetCmd, RdmPacket::SensorValue, QByteArray(1, 0), nowMs, 0)
            .data();
    };
    // Compared as hex text so that a failure prints readable bytes.
    QCOMPARE(value(5000).toHex(), valueData.toHex());
    // A reset forgets the history: everything starts again from the present reading.
    unit.handle(RdmPacket::SetCmd, RdmPacket::SensorValue, QByteArray(1, 0), 6000, 0);
    // After the reset the lowest, highest and recorded values all equal the present 20 (0x14),
    // whichever history the row had loaded.
    QCOMPARE(value(7000).toHex(), QByteArray("000014001400140014"));
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestRigCapture)
#include "tst_rigcapture.moc"
