/*
 * Checks what Utils offers to the rest of the program: texts for numeric codes, scaling of sensor
 * readings, the running and the stored language, the search for the manual and a buffer of copied
 * parameters. Most cases are rows of data functions, and the last group calls the same functions
 * through a QML engine. The tests share the settings, the Polish translator, the handler for file
 * URLs and an environment variable, so each change to these is undone before the next test.
 * Because part of the texts is fixed when a Utils is built, the order of building it and
 * installing the translator matters throughout.
 */
#include "app/metatypes.h"
#include "app/startuplanguage.h"
#include "support/fakedesktop.h"
#include "support/urlrecorder.h"
#include "utils/utils.h"

#include <QDesktopServices>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>
#include <QUrl>
#include <QtTest>

class TestUtils : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void texts_data();
    void texts();
    void everyCodeHasItsText();
    void specialCharactersInUnits();
    void scaling_data();
    void scaling();
    void currentlanguageNotifiesOnlyOnChange();
    void setLanguageOnlyStoresTheChoice();
    void manualFollowsRunningLanguage_data();
    void manualFollowsRunningLanguage();
    void manualLookup_data();
    void manualLookup();
    void missingManualIsReported();
    void copyBuffer();
    void callableFromQml_data();
    void callableFromQml();

private:
    // Holds the settings of all tests and is deleted with the test object, after the last of them.
    QTemporaryDir m_settingsDir;
    // Loaded once and installed only by tests that need Polish.
    QTranslator m_polish;
};

void TestUtils::initTestCase()
{
    QVERIFY(m_settingsDir.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settingsDir.path());
    // Loading does not install it, so tests start in English unless they install it themselves.
    QVERIFY(m_polish.load(QStringLiteral(":/translations/polish.qm")));
    registerMetaTypes();
}

void TestUtils::init()
{
    // Runs before each test and each data row, so no stored language carries over; the temporary
    // object writes the change when the statement ends.
    QSettings(QStringLiteral("Kovo"), QStringLiteral("ZT460")).clear();
}

void TestUtils::cleanup()
{
    // Qt Test calls this even after a failed check has left the test early, so Polish cannot leak
    // into the next row. Removing a translator that was not installed does nothing.
    QCoreApplication::removeTranslator(&m_polish);
}

// Tells textFor which Utils function a row is meant for; the rows store it as a plain int.
enum TextKind { Category, SensorType, Unit, LampState, LampOnMode, PowerState };

// Casts the code without checking it, so rows can also pass numbers that have no enumerator, such
// as 0x1234 or -1.
static QString textFor(const Utils &utils, int kind, int code)
{
    switch (kind) {
    case Category:
        return utils.productCategoryText(static_cast<RdmPacket::ProductCategory>(code));
    case SensorType:
        return utils.sensorTypeText(static_cast<DeviceSensor::SensorType>(code));
    case Unit:
        return utils.sensorUnitText(static_cast<RdmPacket::SensorUnit>(code));
    case LampState:
        return utils.lampStateDefine(code);
    case LampOnMode:
        return utils.lampOnmodeDefine(code);
    // Reached by PowerState, the one kind without a case of its own.
    default:
        return utils.powerStateDefine(code);
    }
}

// The English column is compared as it stands, while an empty Polish column means the English text
// is expected again. Beside known codes, the rows take codes next to or between them to show the
// fallback of each function.
void TestUtils::texts_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("polish"); // empty: stays English

    QTest::newRow("category not declared") << int(Category) << 0x0000 << "Not declared" << "Niezdefiniowana";
    QTest::newRow("category fixture") << int(Category) << 0x0100 << "Fixture" << "Urządzenie oświetleniowe";
    QTest::newRow("category fogger") << int(Category) << 0x0401 << "Fogger / Hazer ? flame, etc."
        << "Wytwornica dymu / mgły, płomienie itp.";
    QTest::newRow("category ELV dimmer") << int(Category) << 0x0505 << "Dimmer AC ELV (AC <= 50V)"
        << "Ściemniacz AC niskonapięciowy (AC <= 50 V)";
    // The category, not the sensor type of the same English name.
    QTest::newRow("category power") << int(Category) << 0x0600 << "Power" << "Zasilanie";
    QTest::newRow("category scenic other") << int(Category) << 0x07FF << "Scenic other" << "Scenografia, inne";
    QTest::newRow("category data distribution") << int(Category) << 0x0801
        << "Splitters / repeaters / data patch / ethernet products used to distribute DMX universes"
        << "Rozgałęźniki / wzmacniacze / krosownice / urządzenia sieciowe do rozprowadzania linii DMX";
    QTest::newRow("category control other") << int(Category) << 0x70FF << "Control other" << "Sterowanie, inne";
    QTest::newRow("category test") << int(Category) << 0x7100 << "Text" << "Testowanie";
    QTest::newRow("category no description") << int(Category) << 0x7FFF << "No description" << "Brak opisu";
    QTest::newRow("category unknown") << int(Category) << 0x1234 << "Unknown" << "Nieznana";
    // Lies in the same group as 0x0100, but the lookup is exact and does not fall back to that
    // entry's text.
    QTest::newRow("category between entries") << int(Category) << 0x0104 << "Unknown" << "Nieznana";

    QTest::newRow("sensor temperature") << int(SensorType) << 0 << "Temperature" << "Temperatura";
    // The sensor type, not the product category of the same English name.
    QTest::newRow("sensor power") << int(SensorType) << 5 << "Power" << "Moc";
    QTest::newRow("sensor velocity") << int(SensorType) << 11 << "Velocity" << "Prędkość";
    QTest::newRow("sensor angular velocity") << int(SensorType) << 21 << "Velocity" << "Prędkość";
    // What E1.20 measures, in the words of Polish physics.
    QTest::newRow("sensor volume") << int(SensorType) << 9 << "Volume" << "Objętość";
    QTest::newRow("sensor pressure") << int(SensorType) << 15 << "Pressure" << "Ciśnienie";
    QTest::newRow("sensor illuminance") << int(SensorType) << 24 << "Illuminance" << "Natężenie oświetlenia";
    QTest::newRow("sensor memory") << int(SensorType) << 29 << "Memory" << "Pamięć";
    QTest::newRow("sensor items stays English") << int(SensorType) << 30 << "Items" << "";
    QTest::newRow("sensor counter") << int(SensorType) << 32 << "Counter 16 bit" << "Licznik";
    QTest::newRow("sensor other") << int(SensorType) << 127 << "Other" << "Inna";
    // A code without an entry gives the same text as code 127, so the text alone does not show
    // which of the two was passed.
    QTest::newRow("sensor 33 not in table") << int(SensorType) << 33 << "Other" << "Inna";
    QTest::newRow("sensor negative") << int(SensorType) << -1 << "Other" << "Inna";

    QTest::newRow("unit none") << int(Unit) << 0 << "" << "";
    QTest::newRow("unit volts DC") << int(Unit) << 2 << "V" << "";
    QTest::newRow("unit volts AC peak") << int(Unit) << 3 << "V" << "";
    QTest::newRow("unit volts AC RMS") << int(Unit) << 4 << "V" << "";
    QTest::newRow("unit ampere AC RMS") << int(Unit) << 7 << "A" << "";
    QTest::newRow("unit density") << int(Unit) << 15 << "kg/m^3" << "";
    QTest::newRow("unit byte") << int(Unit) << 28 << "B" << "";
    // An unknown unit gives an empty text, just like code 0, so a value is then shown without a
    // unit.
    QTest::newRow("unit 29 not in table") << int(Unit) << 29 << "" << "";

    QTest::newRow("lamp off") << int(LampState) << 0 << "No demonstrable light output" << "Brak widocznych wyjść świetlnych";
    // The empty English text is the expected result here; the empty Polish one only says that it
    // stays the same.
    QTest::newRow("lamp on is empty") << int(LampState) << 1 << "" << "";
    QTest::newRow("lamp standby") << int(LampState) << 3 << "Arc-Lamp reduced power mode" << "Łuk lampy w trybie zredukowanej mocy";
    QTest::newRow("lamp error") << int(LampState) << 127 << "Lamp error" << "Błąd lampy";
    // This code and 128 lie on either side of 127, and both get the manufacturer text.
    QTest::newRow("lamp 5") << int(LampState) << 5 << "Manufacturer specific" << "Specyficzne dla producenta";
    QTest::newRow("lamp 128") << int(LampState) << 128 << "Manufacturer specific" << "Specyficzne dla producenta";

    QTest::newRow("on mode off") << int(LampOnMode) << 0 << "Lamp stays off until directly instructed to strike"
        << "Lampa pozostaje wyłączona, dopóki nie zostanie bezpośrednio wyzwolona";
    QTest::newRow("on mode after calibration") << int(LampOnMode) << 3 << "Lamp strikes after calibration or homing procedure"
        << "Uruchomienie lampy po kalibracji lub procedurze naprowadzania";
    QTest::newRow("on mode 4") << int(LampOnMode) << 4 << "Manufacturer specific" << "Specyficzne dla producenta";

    QTest::newRow("power shutdown") << int(PowerState) << 0
        << "Completely disengages power to device. Device can no longer respond."
        << "Całkowicie odłącza zasilanie. Urządzenie nie może już odpowiadać.";
    QTest::newRow("power standby") << int(PowerState) << 2
        << "Reduced power mode. Device can return to NORMAL without a reset. Device still responds to messages."
        << "Zmniejszony tryb mocy. Urządzenie może powrócić do normalnego stanu bez restartu. Urządzenie nadal odpowiada na wiadomości.";
    QTest::newRow("power normal") << int(PowerState) << 255 << "Normal operating mode." << "Normalny tryb działania.";
    // Unlike the two lamp functions, an unlisted power state is unknown rather than specific to
    // the manufacturer.
    QTest::newRow("power 3") << int(PowerState) << 3 << "Unknown" << "Nieznana";
}

// Each case runs in both languages: the tables are translated when Utils is built, the other
// texts when the function runs, so the translator is installed before either.
void TestUtils::texts()
{
    QFETCH(int, kind);
    QFETCH(int, code);
    QFETCH(QString, english);
    QFETCH(QString, polish);

    // Built while no translator is installed, which cleanup ensures for each row.
    const Utils inEnglish;
    QCOMPARE(textFor(inEnglish, kind, code), english);

    QCoreApplication::installTranslator(&m_polish);
    const Utils inPolish;
    // For a row such as sensor 30 the Polish column is empty, so the object built under Polish
    // must still return Items.
    QCOMPARE(textFor(inPolish, kind, code), polish.isEmpty() ? english : polish);
}

// Walks the RDM enumerations rather than the tables, so a missing entry or a source text that
// the catalogue does not know shows up: every category and sensor type has its own English text,
// every category has Polish, and exactly the sensor types without Polish stay English.
void TestUtils::everyCodeHasItsText()
{
    const Utils inEnglish;
    // Installed between the two objects: the tables of the first stay English, those of the second
    // are Polish.
    QCoreApplication::installTranslator(&m_polish);
    const Utils inPolish;

    const QMetaEnum categories = QMetaEnum::fromType<RdmPacket::ProductCategory>();
    // Pins the size of the enumeration: adding or removing an enumerator fails here until the
    // number, and the table with it, is looked at again.
    QCOMPARE(categories.keyCount(), 61);
    for (int i = 0; i < categories.keyCount(); ++i) {
        const auto code = static_cast<RdmPacket::ProductCategory>(categories.value(i));
        const QString english = inEnglish.productCategoryText(code);
        // Unknown is the fallback for a missing entry, so no enumerator may produce it; the key
        // names the one that does.
        QVERIFY2(english != QLatin1String("Unknown"), categories.key(i));
        QVERIFY2(inPolish.productCategoryText(code) != english, categories.key(i));
    }

    const QMetaEnum types = QMetaEnum::fromType<DeviceSensor::SensorType>();
    QCOMPARE(types.keyCount(), 34);
    for (int i = 0; i < types.keyCount(); ++i) {
        const auto code = static_cast<DeviceSensor::SensorType>(types.value(i));
        const QString english = inEnglish.sensorTypeText(code);
        // Other is both the text of one type and the fallback, so only that type may return it.
        QVERIFY2(code == DeviceSensor::Other || english != QLatin1String("Other"), types.key(i));
        const bool translated = code != DeviceSensor::Items;
        // Works in both directions: a type that lost its Polish fails, and so does Items if it
        // gains one.
        QVERIFY2((inPolish.sensorTypeText(code) != english) == translated, types.key(i));
    }
}

// The expected characters are given by code point, so they do not depend on how the source file is
// encoded. The ohm unit is the Greek capital omega, 0x03A9, not the separate ohm sign of Unicode.
void TestUtils::specialCharactersInUnits()
{
    const Utils utils;
    QCOMPARE(utils.sensorUnitText(RdmPacket::Centigrade), QString(QChar(0x00B0)) + QLatin1Char('C'));
    QCOMPARE(utils.sensorUnitText(RdmPacket::Ohm), QString(QChar(0x03A9)));
    QCOMPARE(utils.sensorUnitText(RdmPacket::Degree), QString(QChar(0x00B0)));
}

// Prefix codes 1 to 10 scale down and 17 to 26 scale up; the rows just outside these ranges, 11,
// 16, 27 and -1, expect the raw value. The digits are the decimals the prefix adds: 3 for milli, 6
// for micro, and 0 where the value is unchanged or grows.
void TestUtils::scaling_data()
{
    QTest::addColumn<int>("raw");
    QTest::addColumn<int>("prefix");
    QTest::addColumn<double>("expected");
    QTest::addColumn<int>("digits");

    QTest::newRow("no prefix") << 1234 << 0 << 1234.0 << 0;
    // Multiplying 3 by the double 0.1 gives 0.30000000000000004, which this row would reject.
    QTest::newRow("deci, no binary rounding error") << 3 << 1 << 0.3 << 1;
    QTest::newRow("centi") << -7 << 2 << -0.07 << 2;
    // The lowest value a short can hold, so the scaling must not pass through a narrower or
    // unsigned type.
    QTest::newRow("milli of the lowest reading") << -32768 << 3 << -32.768 << 3;
    QTest::newRow("milli of the highest reading") << 32767 << 3 << 32.767 << 3;
    // The digits follow the prefix and not the value: 0.0015 would fit in 4 decimals, but 6 are
    // expected.
    QTest::newRow("micro") << 1500 << 4 << 0.0015 << 6;
    QTest::newRow("yocto") << 7 << 10 << 7e-24 << 24;
    QTest::newRow("11 is no prefix") << 250 << 11 << 250.0 << 0;
    QTest::newRow("16 is no prefix") << 250 << 16 << 250.0 << 0;
    QTest::newRow("deca") << 25 << 17 << 250.0 << 0;
    QTest::newRow("kilo adds no decimals") << -12 << 19 << -12000.0 << 0;
    QTest::newRow("tera") << 3 << 22 << 3e12 << 0;
    QTest::newRow("yotta") << 2 << 26 << 2e24 << 0;
    QTest::newRow("27 is no prefix") << -5 << 27 << -5.0 << 0;
    QTest::newRow("negative code") << 9 << -1 << 9.0 << 0;
}

// QCOMPARE treats nearly equal doubles as equal, so the values are compared as strings of 17
// significant digits, which is enough to tell any two doubles apart.
void TestUtils::scaling()
{
    QFETCH(int, raw);
    QFETCH(int, prefix);
    QFETCH(double, expected);
    QFETCH(int, digits);

    // The cast lets rows pass codes outside the enumeration, such as -1 and 27.
    const auto unitPrefix = static_cast<RdmDeviceParameter::ParameterUnitPrefix>(prefix);
    const Utils utils;
    // Exact: the product must be the double nearest to the decimal result.
    QCOMPARE(QString::number(utils.sensorRealValue(short(raw), unitPrefix), 'g', 17),
             QString::number(expected, 'g', 17));
    QCOMPARE(utils.unitPrecision(unitPrefix), digits);
}

void TestUtils::currentlanguageNotifiesOnlyOnChange()
{
    Utils utils;
    QSignalSpy changed(&utils, &Utils::currentlanguageChanged);
    // A new object already holds 0, so setting 0 is no change and sends no signal.
    utils.setCurrentlanguage(0);
    QCOMPARE(changed.count(), 0);
    utils.setCurrentlanguage(1);
    // Repeats the value just set; the count of 1 below covers both calls.
    utils.setCurrentlanguage(1);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(utils.currentlanguage(), 1);
    // Reads through the meta-object, the way a QML binding gets the value.
    QCOMPARE(utils.property("currentlanguage").toInt(), 1);
}

// The choice is for the next start: the running language, its texts and its manual stay.
void TestUtils::setLanguageOnlyStoresTheChoice()
{
    Utils utils;
    utils.setCurrentlanguage(0);
    // Created after setCurrentlanguage, so it records only what setLanguage causes.
    QSignalSpy changed(&utils, &Utils::currentlanguageChanged);

    utils.setLanguage(1);
    QCOMPARE(QSettings(QStringLiteral("Kovo"), QStringLiteral("ZT460")).value("language").toInt(), 1);
    QCOMPARE(utils.currentlanguage(), 0);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(utils.lampStateDefine(127), QStringLiteral("Lamp error"));

    // Acts out the next start with a new translator: the stored 1 is returned and the catalogue is
    // loaded.
    QTranslator nextStart;
    QCOMPARE(loadStartupLanguage(nextStart), 1);
    QVERIFY(!nextStart.isEmpty());

    utils.setLanguage(0);
    // A second translator is needed because the first is already filled, and this one has to be
    // empty after reading 0.
    QTranslator following;
    QCOMPARE(loadStartupLanguage(following), 0);
    QVERIFY(following.isEmpty());
}

// Puts empty files at the given paths under root.
static void createFiles(const QString &root, const QStringList &paths)
{
    // Files may share a folder, as mkpath also succeeds when the path exists. A failed check
    // leaves only this helper; the test is marked as failed but its own function goes on.
    for (const QString &path : paths) {
        const QString file = root + QLatin1Char('/') + path;
        QVERIFY(QDir().mkpath(QFileInfo(file).path()));
        QFile created(file);
        QVERIFY(created.open(QIODevice::WriteOnly));
    }
}

// The system's data directories point at one folder for the length of a test.
class DataDirs
{
public:
    // The old value is saved in the initialiser, before the body overwrites the variable.
    explicit DataDirs(const QString &dir) : m_old(qgetenv("XDG_DATA_DIRS"))
    {
        qputenv("XDG_DATA_DIRS", dir.toLocal8Bit());
    }
    // Restores the variable even when a failed check leaves the test early. If it was unset
    // before, it ends up empty, which the XDG rules treat the same way.
    ~DataDirs() { qputenv("XDG_DATA_DIRS", m_old); }

private:
    QByteArray m_old;
};

// The running number goes to setCurrentlanguage and the chosen one to setLanguage. In the two rows
// where they differ, the manual follows the running one.
void TestUtils::manualFollowsRunningLanguage_data()
{
    QTest::addColumn<int>("running");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QString>("manual");

    QTest::newRow("English") << 0 << 0 << "ZT460_M_EN_1-3.pdf";
    QTest::newRow("Polish") << 1 << 1 << "ZT460_M_PL_1-3.pdf";
    QTest::newRow("Polish chosen while English runs") << 0 << 1 << "ZT460_M_EN_1-3.pdf";
    QTest::newRow("English chosen while Polish runs") << 1 << 0 << "ZT460_M_PL_1-3.pdf";
    // Here 7 opens the Polish file, so the choice of manual is not limited to the numbers 0 and 1.
    QTest::newRow("any other language opens Polish") << 7 << 7 << "ZT460_M_PL_1-3.pdf";
}

void TestUtils::manualFollowsRunningLanguage()
{
    QFETCH(int, running);
    QFETCH(int, chosen);
    QFETCH(QString, manual);

    // A desktop with a program for PDF files, without which the manual is not handed over.
    const FakeDesktop fakeDesktop;
    QVERIFY(fakeDesktop.addPdfViewer());
    const QString data = fakeDesktop.dataDir();
    // Both manuals are present, so only the language decides which one is opened.
    createFiles(data, {"zt460/manual/ZT460_M_EN_1-3.pdf", "zt460/manual/ZT460_M_PL_1-3.pdf"});
    UrlRecorder desktop;
    // Sends file URLs to the recorder's open slot, so no real viewer starts and the URL can be
    // checked.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &desktop, "open");
    Utils utils;
    utils.setCurrentlanguage(running);
    utils.setLanguage(chosen);
    const QString problem = utils.openManual();
    // Removed before the checks, since a failing one returns at once and would skip this line.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));

    // An empty string means the manual was handed over; otherwise openManual returns the message
    // to show.
    QCOMPARE(problem, QString());
    // Comparing the whole list also proves that the file was opened exactly once.
    QCOMPARE(desktop.urls,
             QList<QUrl>{QUrl::fromLocalFile(data + "/zt460/manual/" + manual)});
}

// Paths are relative to a temporary root, and an empty result means nothing is found. Together the
// rows fix the order of the search: a manual folder beside the program, then share/zt460/manual
// under the program's prefix, then the system data directories.
void TestUtils::manualLookup_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("programDir");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("found");

    const QString installedEn = "usr/share/zt460/manual/ZT460_M_EN_1-3.pdf";
    QTest::newRow("beside the program, as in the build tree")
        << QStringList{"build/manual/ZT460_M_EN_1-3.pdf"} << "build" << 0
        << "build/manual/ZT460_M_EN_1-3.pdf";
    // From usr/bin the search goes up to usr and down into share/zt460/manual.
    QTest::newRow("installed under the program's prefix")
        << QStringList{installedEn} << "usr/bin" << 0 << installedEn;
    QTest::newRow("installed, Polish")
        << QStringList{installedEn, "usr/share/zt460/manual/ZT460_M_PL_1-3.pdf"} << "usr/bin" << 1
        << "usr/share/zt460/manual/ZT460_M_PL_1-3.pdf";
    // Both places hold the English manual, so this row alone shows which of them wins.
    QTest::newRow("beside the program comes first")
        << QStringList{installedEn, "usr/bin/manual/ZT460_M_EN_1-3.pdf"} << "usr/bin" << 0
        << "usr/bin/manual/ZT460_M_EN_1-3.pdf";
    // The folder named data is the one manualLookup puts into XDG_DATA_DIRS; nothing lies near the
    // program itself.
    QTest::newRow("in a system data directory")
        << QStringList{"data/zt460/manual/ZT460_M_EN_1-3.pdf"} << "opt/zt460/bin" << 0
        << "data/zt460/manual/ZT460_M_EN_1-3.pdf";
    // There is no fall back to the other language: with only the English file, language 1 finds
    // nothing.
    QTest::newRow("only the other language") << QStringList{installedEn} << "usr/bin" << 1
                                             << QString();
    QTest::newRow("nowhere") << QStringList{} << "usr/bin" << 0 << QString();
}

void TestUtils::manualLookup()
{
    QFETCH(QStringList, files);
    QFETCH(QString, programDir);
    QFETCH(int, language);
    QFETCH(QString, found);

    QTemporaryDir root;
    createFiles(root.path(), files);
    // Some rows put no file in the program's folder, so it has to be created separately.
    QVERIFY(QDir().mkpath(root.path() + QLatin1Char('/') + programDir));
    // Needs a name to last until the end of the function; an unnamed object would restore the
    // variable at once.
    const DataDirs dataDirs(root.path() + "/data");
    const QString manual = Utils::findManual(root.path() + QLatin1Char('/') + programDir, language);
    // Compared as text, so the path must come back without steps such as usr/bin/../share.
    QCOMPARE(manual, found.isEmpty() ? QString() : root.path() + QLatin1Char('/') + found);
}

// Nothing installed: no viewer is started and the banner gets a message in the running language.
void TestUtils::missingManualIsReported()
{
    QTemporaryDir empty;
    // Points the data directories at an empty folder, so a manual installed on the machine is not
    // found there.
    const DataDirs dataDirs(empty.path());
    UrlRecorder desktop;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &desktop, "open");
    Utils english;
    english.setCurrentlanguage(0);
    // Called before the translator is installed, because the message is translated when the
    // function runs.
    const QString inEnglish = english.openManual();
    QCoreApplication::installTranslator(&m_polish);
    Utils polish;
    polish.setCurrentlanguage(1);
    const QString inPolish = polish.openManual();
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));

    // Covers both calls: neither may hand over a URL.
    QVERIFY(desktop.urls.isEmpty());
    QCOMPARE(inEnglish, QStringLiteral("The user manual is not installed."));
    QCOMPARE(inPolish, QStringLiteral("Instrukcja obsługi nie jest zainstalowana."));
}

// Follows one buffer through setting, replacing, deleting and clearing, so each step relies on the
// entries left by the previous ones.
void TestUtils::copyBuffer()
{
    Utils utils;
    // What reading gives for a parameter without values; it is a list holding -1, not an empty
    // list.
    const QVariantList none{-1};
    QVERIFY(utils.emptyParamToCopy());
    QCOMPARE(utils.getParamToCopy(0x8001), none);

    utils.setParamToCopy(0x8001, {1, 2});
    QVERIFY(!utils.emptyParamToCopy());
    // Setting the same parameter again replaces its values: {1, 2} becomes {7}, not {1, 2, 7}.
    utils.setParamToCopy(0x8001, {7});
    QCOMPARE(utils.getParamToCopy(0x8001), QVariantList{7});

    // An empty list reads back like a missing entry, but it is still stored, as the check after
    // the deletions shows.
    utils.setParamToCopy(0x0600, {});
    QCOMPARE(utils.getParamToCopy(0x0600), none);
    QVERIFY(!utils.emptyParamToCopy());

    // Deleting a parameter that was never set leaves the others alone.
    utils.deleteParamToCopy(0x0601);
    QCOMPARE(utils.getParamToCopy(0x8001), QVariantList{7});
    utils.deleteParamToCopy(0x8001);
    QCOMPARE(utils.getParamToCopy(0x8001), none);
    // Only 0x0600 with its empty list is left, and it still counts, so the buffer is not empty
    // even though reading that entry gives -1.
    QVERIFY(!utils.emptyParamToCopy());

    // Uses the largest 16-bit number and a string, so neither the key nor the value type is
    // narrowed.
    utils.setParamToCopy(0xFFFF, {QStringLiteral("text")});
    QCOMPARE(utils.getParamToCopy(0xFFFF), QVariantList{QStringLiteral("text")});
    utils.clearParamToCopy();
    QVERIFY(utils.emptyParamToCopy());
    QCOMPARE(utils.getParamToCopy(0xFFFF), none);
}

// The expressions are JavaScript and pass plain numbers where the C++ functions take enumerations.
// They run without a translator, so the expected texts are English.
void TestUtils::callableFromQml_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("category") << "utils.productCategoryText(0x07FF)" << QVariant("Scenic other");
    QTest::newRow("category unknown") << "utils.productCategoryText(0x1234)" << QVariant("Unknown");
    QTest::newRow("sensor type") << "utils.sensorTypeText(21)" << QVariant("Velocity");
    QTest::newRow("unit") << "utils.sensorUnitText(9)" << QVariant(QString(QChar(0x03A9)));
    QTest::newRow("scaled value") << "utils.sensorRealValue(-32768, 3)" << QVariant(-32.768);
    // Joins the two functions as a display would: 1234 with prefix 2 is 12.34, and the precision
    // of 2 keeps both decimals.
    QTest::newRow("formatted value") << "utils.sensorRealValue(1234, 2).toFixed(utils.unitPrecision(2))"
                                     << QVariant("12.34");
    QTest::newRow("precision") << "utils.unitPrecision(19)" << QVariant(0);
    QTest::newRow("lamp state") << "utils.lampStateDefine(128)" << QVariant("Manufacturer specific");
    QTest::newRow("lamp on mode") << "utils.lampOnmodeDefine(1)"
                                  << QVariant("Lamp strikes upon receiving a DMX signal");
    QTest::newRow("power state") << "utils.powerStateDefine(255)" << QVariant("Normal operating mode.");
    QTest::newRow("language") << "utils.currentlanguage" << QVariant(0);
    QTest::newRow("empty buffer") << "utils.emptyParamToCopy()" << QVariant(true);
    // The comma operator runs the calls in order and yields the last one, so index 1 of [3, 250]
    // gives 250.
    QTest::newRow("copy and read back")
        << "(utils.setParamToCopy(0x8001, [3, 250]), utils.getParamToCopy(0x8001)[1])" << QVariant(250);
    // Shows that the marker for a missing entry reaches QML as an array whose first element is -1.
    QTest::newRow("read missing") << "utils.getParamToCopy(0x8002)[0]" << QVariant(-1);
    QTest::newRow("delete")
        << "(utils.setParamToCopy(0x8001, [3]), utils.deleteParamToCopy(0x8001), utils.emptyParamToCopy())"
        << QVariant(true);
    QTest::newRow("clear")
        << "(utils.setParamToCopy(0x8001, [3]), utils.clearParamToCopy(), utils.emptyParamToCopy())"
        << QVariant(true);
}

void TestUtils::callableFromQml()
{
    QFETCH(QString, expression);
    QFETCH(QVariant, expected);

    // Declared before the engine and so destroyed after it, because the context keeps only a
    // pointer and does not own the object.
    Utils utils;
    QQmlEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("utils"), &utils);
    QQmlExpression qml(engine.rootContext(), nullptr, expression);
    const QVariant result = qml.evaluate();
    // A failed evaluation returns an invalid value, so the error is checked first to report the
    // real cause.
    QVERIFY2(!qml.hasError(), qPrintable(qml.error().toString()));
    // Compared as text because a JavaScript number may arrive as an int or a double; 250 reads the
    // same either way.
    QCOMPARE(result.toString(), expected.toString());
}

QTEST_MAIN(TestUtils)
#include "tst_utils.moc"
