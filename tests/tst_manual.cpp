#include "utils/utils.h"

#include <QFile>
#include <QImageReader>
#include <QRegularExpression>
#include <QtTest>

// The user manuals the build makes from the Markdown in manual/: real PDF files, in the build
// tree's manual/ folder beside the program, where the program finds them, with their text set
// in the embedded Roboto faces (a letter Roboto lacked would pull in another font), and with
// the pictures of the window the build took for their language.
class TestManual : public QObject
{
    Q_OBJECT

private slots:
    void builtManual_data();
    void builtManual();
};

void TestManual::builtManual_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("shots");

    QTest::newRow("English") << 0 << "ZT460_M_EN_1-3.pdf" << "ZT460 tool - user manual" << "en";
    QTest::newRow("Polish") << 1 << "ZT460_M_PL_1-3.pdf" << "Program ZT460 - instrukcja obsługi"
                            << "pl";
}

void TestManual::builtManual()
{
    QFETCH(int, language);
    QFETCH(QString, file);
    QFETCH(QString, title);
    QFETCH(QString, shots);

    // The tests live one folder below the program in the build tree.
    const QString programDir = QCoreApplication::applicationDirPath() + QStringLiteral("/..");
    const QString manual = Utils::findManual(programDir, language);
    QCOMPARE(QFileInfo(manual).canonicalFilePath(),
             QFileInfo(programDir + QStringLiteral("/manual/") + file).canonicalFilePath());
    QVERIFY(!manual.isEmpty());

    QFile pdf(manual);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    QVERIFY(bytes.startsWith("%PDF-1."));
    QVERIFY(bytes.trimmed().endsWith("%%EOF"));

    // The document title, as the PDF writer stores it: UTF-16 with a byte-order mark.
    QByteArray utf16("\xfe\xff", 2);
    for (const QChar c : title)
        utf16 += char(c.unicode() >> 8), utf16 += char(c.unicode() & 0xff);
    QVERIFY2(bytes.contains("/Title (" + utf16 + ")"), "the PDF carries its title");

    const int pages = bytes.count("/Type /Page\n");
    QVERIFY2(pages >= 3, qPrintable(QStringLiteral("%1 pages").arg(pages)));

    const QRegularExpression fontName(QStringLiteral("/FontName /[A-Z]{6}\\+([A-Za-z-]+)"));
    QStringList fonts;
    const QString text = QString::fromLatin1(bytes.constData(), bytes.size());
    auto it = fontName.globalMatch(text);
    while (it.hasNext())
        fonts << it.next().captured(1);
    QVERIFY2(fonts.contains(QStringLiteral("Roboto-Regular")), qPrintable(fonts.join(", ")));
    for (const QString &font : qAsConst(fonts))
        QVERIFY2(font.startsWith(QStringLiteral("Roboto-")), qPrintable(font));

    // A picture for every page and dialog a chapter is about: the whole window, or the dialog
    // cut out of it; each one is in the PDF at its own size.
    const QString shotDir = programDir + QStringLiteral("/manual/shots/") + shots;
    const QStringList pictures{"window", "discovery", "rdm", "address", "dmxout"};
    const QStringList dialogs{"setselected", "copy", "rdmlog", "interfacecheck"};
    for (const QString &name : pictures + dialogs) {
        const QSize size = QImageReader(shotDir + QLatin1Char('/') + name + ".png").size();
        QVERIFY2(size.isValid(), qPrintable(name));
        if (pictures.contains(name))
            QCOMPARE(size, QSize(1050, 600));
        else
            QVERIFY2(size.width() < 1050 && size.height() <= 600, qPrintable(name));
        const QByteArray dimensions = QByteArray("/Subtype /Image\n/Width ")
                + QByteArray::number(size.width()) + "\n/Height "
                + QByteArray::number(size.height()) + '\n';
        QVERIFY2(bytes.contains(dimensions), qPrintable(name));
    }
    QCOMPARE(int(bytes.count("/Subtype /Image\n")), int(pictures.size() + dialogs.size()));
    // Small enough to send by e-mail.
    QVERIFY2(bytes.size() < 5 * 1024 * 1024, qPrintable(QString::number(bytes.size())));
}

QTEST_GUILESS_MAIN(TestManual)
#include "tst_manual.moc"
