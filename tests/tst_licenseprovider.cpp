/*
 * Checks that LicenseProvider delivers licence text as UTF-8 with bare line feeds, from the
 * built-in resource as well as from disk. One test sends the resource through
 * loadLicenseFileContent into an object's text property; the others compare what readText returns
 * for written bytes and for missing paths.
 */
#include "utils/licenseprovider.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Stands in for the dialog's text item.
class TextItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString text MEMBER text)

public:
    QString text;
};

class TestLicenseProvider : public QObject
{
    Q_OBJECT

private slots:
    void shipsTheLicence();
    void reading_data();
    void reading();
    void missingFileGivesEmptyText();

private:
    // Shared by the tests: reading() rewrites "licence" here for each row, and nothing may create
    // "absent".
    QTemporaryDir m_dir;
};

void TestLicenseProvider::shipsTheLicence()
{
    QFile resource(QStringLiteral(":/license/license_en"));
    QVERIFY(resource.open(QIODevice::ReadOnly));
    const QByteArray raw = resource.readAll();
    QVERIFY(raw.contains("\r\n"));
    // The expected text only swaps terminators, while readText ends even an unterminated last line
    // with a line feed, so the two agree only if the resource ends in CR LF.
    QVERIFY(raw.endsWith("\r\n"));

    TextItem item;
    // A non-empty start value shows that loading replaces the text instead of appending to it.
    item.text = QStringLiteral("previous");
    LicenseProvider provider;
    provider.loadLicenseFileContent(&item);
    const QString expected = QString::fromUtf8(raw).replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QCOMPARE(item.text, expected);
    QVERIFY(!item.text.contains(QLatin1Char('\r')));
    QVERIFY(item.text.contains(QChar(0x201C)) && item.text.contains(QChar(0x201D)));
    QVERIFY(item.text.contains(QLatin1String("LGPL v3")));
    QVERIFY(item.text.contains(QLatin1String("LGPL v2.1")));
    QVERIFY(item.text.contains(QLatin1String("Apache License, Version 2.0")));

    // Opening the dialog again reads the resource again and shows the same text.
    item.text.clear();
    provider.loadLicenseFileContent(&item);
    QCOMPARE(item.text, expected);
}

void TestLicenseProvider::reading_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("expected");

    QTest::newRow("CR LF lines give no blank lines")
        << QByteArray("first\r\nsecond\r\n\r\nfourth\r\n") << "first\nsecond\n\nfourth\n";
    QTest::newRow("last line without terminator still ends with a line feed")
        << QByteArray("one\r\ntwo") << "one\ntwo\n";
    QTest::newRow("LF lines") << QByteArray("a\nb\n") << "a\nb\n";
    // The literal is split before "d" because a hex escape would otherwise take that letter as
    // another digit.
    QTest::newRow("non-ASCII survives")
        << QByteArray("\xe2\x80\x9cquoted\xe2\x80\x9d \xc5\x81\xc3\xb3" "d\xc5\xba\r\n")
        << QString::fromUtf8("\u201Cquoted\u201D \u0141\u00F3d\u017A\n");
    QTest::newRow("empty file") << QByteArray() << "";
}

void TestLicenseProvider::reading()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, expected);

    QVERIFY(m_dir.isValid());
    const QString path = m_dir.filePath(QStringLiteral("licence"));
    QFile file(path);
    // Without QIODevice::Text the bytes reach the disk unchanged, so CR LF and LF rows stay
    // distinct on every platform.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
    // Closing flushes the buffered bytes before readText opens the same path.
    file.close();

    QCOMPARE(LicenseProvider::readText(path), expected);
}

void TestLicenseProvider::missingFileGivesEmptyText()
{
    QVERIFY(m_dir.isValid());
    // A null QString equals an empty one, so either result passes.
    QCOMPARE(LicenseProvider::readText(m_dir.filePath(QStringLiteral("absent"))), QString());
    QCOMPARE(LicenseProvider::readText(QStringLiteral(":/license/absent")), QString());
}

QTEST_MAIN(TestLicenseProvider)
#include "tst_licenseprovider.moc"
