/*
 * Asks Qt which face it really picks for the family names of the user interface and for the
 * application's default font. registerFonts() has to succeed in initTestCase first, as both tests
 * rely on the faces it adds.
 */
#include "app/fonts.h"

#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QtTest>

// The family names the user interface asks for must reach the embedded Roboto faces rather
// than a platform fallback.
class TestFonts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(registerFonts()); }

    void familyResolvesToRoboto_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("weight");
        QTest::newRow("regular") << "robotoregular" << int(QFont::Normal);
        QTest::newRow("light") << "robotolight" << int(QFont::Light);
        QTest::newRow("thin") << "robotothin" << int(QFont::Thin);
    }

    void familyResolvesToRoboto()
    {
        QFETCH(QString, family);
        QFETCH(int, weight);
        // QFont keeps whatever family was asked for, even one that does not exist; QFontInfo
        // reports the face that was matched, so a fallback shows here.
        const QFontInfo info{QFont(family, 12, weight)};
        QCOMPARE(info.family(), QStringLiteral("Roboto"));
        QCOMPARE(info.weight(), weight);
    }

    void defaultFontIsRoboto()
    {
        QCOMPARE(QFontInfo(QGuiApplication::font()).family(), QStringLiteral("Roboto"));
    }
};

QTEST_MAIN(TestFonts)
#include "tst_fonts.moc"
