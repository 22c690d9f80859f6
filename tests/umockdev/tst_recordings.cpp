// GLib's headers use "signals" as a name, which Qt defines as a keyword: they come first.
#include "emulatedusbbus.h"

#include "recordingreplay.h"

#include <QDir>
#include <QJsonDocument>
#include <QtTest>

// Every USB recording in tests/recordings/ replays behind the emulated bus, and what the
// program decodes from it matches the recording's description.
class TestRecordings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void replays_data();
    void replays();

private:
    static QStringList folders();
    EmulatedUsbBus *m_bus = nullptr;
};

QStringList TestRecordings::folders()
{
    const QDir root(QStringLiteral(ZT460_RECORDINGS));
    QStringList found;
    for (const QString &name : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        found << root.filePath(name);
    return found;
}

void TestRecordings::initTestCase()
{
    QVERIFY2(EmulatedUsbBus::isEmulating(), "run this test under umockdev-run");
    QVERIFY2(!folders().isEmpty(), "no recordings in " ZT460_RECORDINGS);
    m_bus = new EmulatedUsbBus;
}

void TestRecordings::replays_data()
{
    QTest::addColumn<QString>("folder");
    for (const QString &folder : folders())
        QTest::newRow(qPrintable(QFileInfo(folder).fileName())) << folder;
}

void TestRecordings::replays()
{
    QFETCH(QString, folder);
    QJsonObject expected;
    QString error;
    QVERIFY2(RecordingReplay::readDescription(folder, &expected, &error), qPrintable(error));
    QJsonObject decoded;
    int unmatched = 0;
    QVERIFY2(RecordingReplay::decode(*m_bus, folder, &decoded, &unmatched, &error),
             qPrintable(error));
    qInfo("%d request(s) the recording could not answer", unmatched);
    QVERIFY(!decoded.value("responders").toArray().isEmpty());
    QCOMPARE(QString::fromUtf8(QJsonDocument(decoded).toJson()),
             QString::fromUtf8(QJsonDocument(expected).toJson()));
}

QTEST_GUILESS_MAIN(TestRecordings)
#include "tst_recordings.moc"
