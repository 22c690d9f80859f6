/*
 * Runs the stored-language lookup against prepared settings and checks what follows from it: the
 * number returned, the state of the translator, the value Utils holds and the language of a
 * category text. A second group of rows asks the compiled Polish catalogue directly, without
 * installing it. The settings folder is set up before the first test, and each language row clears
 * the settings before writing its own value.
 */
#include "app/startuplanguage.h"
#include "utils/utils.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

// The start-up sequence as the entry point runs it: read the stored language, load the catalogue
// when it is Polish, install the translator in every case, then build Utils and give it the value.
class TestStartupLanguage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void appliesStoredLanguage_data();
    void appliesStoredLanguage();
    void catalogueResolves_data();
    void catalogueResolves();

private:
    // Has to outlive the QSettings objects of the tests, because the folder is deleted together
    // with this member.
    QTemporaryDir m_settingsDir;
};

void TestStartupLanguage::initTestCase()
{
    // A failure in initTestCase makes Qt Test skip the test functions, so none of them runs
    // without a usable folder.
    QVERIFY(m_settingsDir.isValid());
    // Set before the first QSettings object is made, as setPath does not affect objects that
    // already exist.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settingsDir.path());
}

void TestStartupLanguage::appliesStoredLanguage_data()
{
    QTest::addColumn<QVariant>("stored"); // invalid: no key
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("categoryText");

    QTest::newRow("no key means Polish") << QVariant() << 1 << "Niezdefiniowana";
    QTest::newRow("Polish") << QVariant(1) << 1 << "Niezdefiniowana";
    QTest::newRow("English") << QVariant(0) << 0 << "Not declared";
    // A number other than 1 comes back unchanged: 7 stays 7 but loads no catalogue, so the text is
    // English.
    QTest::newRow("other number") << QVariant(7) << 7 << "Not declared";
    // Text that does not convert gives 0, unlike a missing key, which gives 1.
    QTest::newRow("not an integer") << QVariant("polski") << 0 << "Not declared";
    // Reading 1.5 as an integer fails instead of rounding, so the result is 0.
    QTest::newRow("not a whole number") << QVariant("1.5") << 0 << "Not declared";
}

void TestStartupLanguage::appliesStoredLanguage()
{
    QFETCH(QVariant, stored);
    QFETCH(int, language);
    QFETCH(QString, categoryText);

    {
        // The inner block destroys this object before the language is read, and its destructor
        // writes out pending changes.
        QSettings settings(QStringLiteral("Kovo"), QStringLiteral("ZT460"));
        // Drops the key of the previous row, which the row without a key would otherwise read.
        settings.clear();
        if (stored.isValid())
            settings.setValue(QStringLiteral("language"), stored);
    }

    QTranslator translator;
    const int read = loadStartupLanguage(translator);
    QCoreApplication::installTranslator(&translator);
    Utils utils;
    utils.setCurrentlanguage(read);

    QCOMPARE(read, language);
    QCOMPARE(utils.currentlanguage(), language);
    QCOMPARE(translator.isEmpty(), language != 1);
    QCOMPARE(utils.productCategoryText(RdmPacket::NotDeclared), categoryText);
    // Reading must not write: when no key was stored, the value is still an invalid QVariant,
    // although the lookup returned 1.
    QCOMPARE(QSettings(QStringLiteral("Kovo"), QStringLiteral("ZT460")).value("language"), stored);
    QCoreApplication::removeTranslator(&translator);
}

// A few texts from every kind of context, as the compiled catalogue resolves them; an empty
// expectation means the text has no Polish and shows in English.
void TestStartupLanguage::catalogueResolves_data()
{
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("polish");

    QTest::newRow("parameter name") << "QObject" << "Factory defaults" << "Ustawienia domyślne";
    QTest::newRow("parameter name without Polish") << "QObject" << "Pan tilt swap" << "";
    QTest::newRow("link message") << "Zt460" << "No devices found" << "Nie znaleziono urządzeń";
    QTest::newRow("controller message") << "KvConverter" << "Controller busy! Operation not permited"
                                        << "Urządzenie zajęte! Operacja niedozwolona";
    QTest::newRow("sensor type") << "Utils" << "Humidity" << "Wilgotność";
    QTest::newRow("window") << "main" << "PLEASE WAIT" << "PROSZĘ CZEKAĆ";
    QTest::newRow("restart notice") << "KvMainMenu"
                                    << "You have to restart the application so that this change takes effect."
                                    << "Należy zrestartować aplikację aby zastosować zmianę.";
    // The trailing space belongs to the source text; without it the lookup would find nothing.
    QTest::newRow("device list title") << "DevicesList" << "FOUND DEVICES - " << "ZNALEZIONE URZĄDZENIA - ";
    QTest::newRow("form caption") << "RDMForm" << "Personality:" << "Profil:";
    // Differs from the caption above only by the colon, which makes it a separate entry with its
    // own translation.
    QTest::newRow("form tooltip") << "RDMForm" << "Personality" << "Profil";
    QTest::newRow("form editor") << "ResetButtons" << "Cold" << "Zimny";
    QTest::newRow("address menu") << "Address" << "Break channels" << "Rozłącz kanały";
    QTest::newRow("DMX output") << "DMXoutForm" << "Mark between frames" << "Znak pomiędzy ramkami [MBF]";
    QTest::newRow("DMX output layout") << "DMXoutForm" << "TO" << "DO";
    QTest::newRow("set-selected dialog") << "SetSelectedDialog" << "to" << "do";
    QTest::newRow("set-selected close") << "SetSelectedDialog" << "Close" << "Zamknij";
    QTest::newRow("copy dialog") << "CopyDialog" << "NO PARAMETERS TO COPY" << "BRAK PARAMETRÓW DO SKOPIOWANIA";
    QTest::newRow("info dialog") << "InfoDialog" << "Contact:" << "Kontakt:";
    // Context and source text together form the key, so a text unknown to this context gives an
    // empty result.
    QTest::newRow("context matters") << "Utils" << "Copy" << "";
    QTest::newRow("command line") << "CommandLine" << "Displays this help." << "Wyświetla tę pomoc.";
    QTest::newRow("rig file") << "RigLoader" << "unknown key" << "nieznany klucz";
    QTest::newRow("status line without Polish") << "main" << " FW: " << "";
}

void TestStartupLanguage::catalogueResolves()
{
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, polish);

    QTranslator catalogue;
    QVERIFY(catalogue.load(QStringLiteral("polish.qm"), QStringLiteral(":/translations")));
    // QTranslator returns a null string for a missing entry, which compares equal to the empty
    // expectation.
    QCOMPARE(catalogue.translate(context.toUtf8().constData(), source.toUtf8().constData()), polish);
}

QTEST_MAIN(TestStartupLanguage)
#include "tst_startuplanguage.moc"
