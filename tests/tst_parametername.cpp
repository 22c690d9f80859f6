/*
 * Checks the text that parameterName() gives for an RDM parameter ID, in English and translated.
 * The English rows and the walk over the ParameterId enum look at the names alone. The translation
 * tests install a translator, ask again and remove it, which shows that the text is looked up at
 * each call and not kept from the first one.
 */
#include "model/parametername.h"
#include "rdm/rdmpacket.h"

#include <QCoreApplication>
#include <QMetaEnum>
#include <QTranslator>
#include <QtTest>

namespace {

// Stands in for the Polish catalogue: knows two names, and only in the context "QObject".
class TwoNameTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *,
                      int) const override
    {
        if (qstrcmp(context, "QObject") != 0)
            return QString();
        if (qstrcmp(sourceText, "Factory defaults") == 0)
            return QStringLiteral("Ustawienia domyślne");
        if (qstrcmp(sourceText, "Device label") == 0)
            return QStringLiteral("Etykieta urządzenia");
        // A null string tells Qt that there is no translation, so it goes on to the next
        // translator and in the end returns the source text.
        return QString();
    }
    // A QTranslator that has loaded no catalogue counts as empty, and installTranslator() does not
    // report success for an empty one.
    bool isEmpty() const override { return false; }
};

} // namespace

class TestParameterName : public QObject
{
    Q_OBJECT

private slots:
    void englishNames_data();
    void englishNames();
    void everyStandardPidIsNamed();
    void translatedAtEveryCall();
    void polishCatalogue_data();
    void polishCatalogue();
};

void TestParameterName::englishNames_data()
{
    QTest::addColumn<int>("pid");
    QTest::addColumn<QString>("name");
    QTest::newRow("first entry") << 0x0001 << "DiscUniqueBranch";
    QTest::newRow("factory defaults") << 0x0090 << "Factory defaults";
    QTest::newRow("model shown as description") << 0x0080 << "Device description";
    QTest::newRow("pan tilt swap") << 0x0602 << "Pan tilt swap";
    QTest::newRow("last entry") << 0x1031 << "Preset playback";
    QTest::newRow("zero") << 0x0000 << "";
    // 0x0091 comes right after the known 0x0090, so a search that settled for the nearest lower
    // entry would fail here.
    QTest::newRow("between entries") << 0x0091 << "";
    QTest::newRow("manufacturer range") << 0x8000 << "";
    QTest::newRow("above the table") << 0xFFFF << "";
}

void TestParameterName::englishNames()
{
    QFETCH(int, pid);
    QFETCH(QString, name);
    QCOMPARE(parameterName(quint16(pid)), name);
}

void TestParameterName::everyStandardPidIsNamed()
{
    // Reads the IDs from the enum's meta-object, so an enumerator added without a name fails at
    // once, with its key as the message.
    const QMetaEnum pids = QMetaEnum::fromType<RdmPacket::ParameterId>();
    for (int i = 0; i < pids.keyCount(); ++i)
        QVERIFY2(!parameterName(quint16(pids.value(i))).isEmpty(), pids.key(i));
}

void TestParameterName::translatedAtEveryCall()
{
    QCOMPARE(parameterName(0x0090), QStringLiteral("Factory defaults"));

    TwoNameTranslator polish;
    QCoreApplication::installTranslator(&polish);
    QCOMPARE(parameterName(0x0090), QStringLiteral("Ustawienia domyślne"));
    QCOMPARE(parameterName(0x0082), QStringLiteral("Etykieta urządzenia"));
    // No translation: the English text shows.
    QCOMPARE(parameterName(0x0602), QStringLiteral("Pan tilt swap"));

    QCoreApplication::removeTranslator(&polish);
    QCOMPARE(parameterName(0x0090), QStringLiteral("Factory defaults"));
}

void TestParameterName::polishCatalogue_data()
{
    QTest::addColumn<int>("pid");
    QTest::addColumn<QString>("name");
    QTest::newRow("factory defaults") << 0x0090 << QStringLiteral("Ustawienia domyślne");
    QTest::newRow("model") << 0x0080 << QStringLiteral("Opis urządzenia");
    QTest::newRow("device hours") << 0x0400 << QStringLiteral("Czas użycia urządzenia");
    // The catalogue has no text for this name, so the English one is expected.
    QTest::newRow("no Polish text") << 0x0602 << QStringLiteral("Pan tilt swap");
}

void TestParameterName::polishCatalogue()
{
    QFETCH(int, pid);
    QFETCH(QString, name);
    QTranslator polish;
    QVERIFY(polish.load(QStringLiteral(":/translations/polish.qm")));
    QCoreApplication::installTranslator(&polish);
    // Kept in a variable so that the translator is already removed when QCOMPARE may leave the
    // function.
    const QString translated = parameterName(quint16(pid));
    QCoreApplication::removeTranslator(&polish);
    QCOMPARE(translated, name);
}

QTEST_GUILESS_MAIN(TestParameterName)
#include "tst_parametername.moc"
