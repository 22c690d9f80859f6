// The window's images: PNGs made at build time from the SVG drawings, served by name and size.
// Each comes at a size made for it, and the program runs without an SVG
// renderer: neither QtSvg, its image plugin nor the widgets library it brings is mapped.
#include "app/windowicon.h"
#include "support/rdmpagedriver.h"
#include "support/windowfixture.h"
#include "utils/pngimageprovider.h"

#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QtTest>

class TestImages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyMadeSizeComesAsMade();
    void askedSizes_data();
    void askedSizes();
    void windowDrawsEveryImageUnscaled_data();
    void windowDrawsEveryImageUnscaled();
    void noSvgRendererIsLoaded();

private:
    // The sizes the drawing `name` was made at (resources :/<name>, :/<name>_<w>x<h>).
    static QList<QSize> madeSizes(const QString &name);
    // Every image of the window's visual tree (popups included) whose source is the provider's.
    QList<QQuickItem *> providedImages() const;

    WindowFixture m_window;
};

void TestImages::initTestCase()
{
    QString error;
    QVERIFY2(m_window.start(&error), qPrintable(error));
    QVERIFY(m_window.connect());
    QVERIFY(m_window.discover(2));
    RdmPageDriver rdm(m_window);
    QVERIFY(rdm.selectRoot(1));
}

QList<QSize> TestImages::madeSizes(const QString &name)
{
    QList<QSize> sizes;
    const QImage first = PngImageProvider::readPng(QStringLiteral(":/") + name);
    if (!first.isNull())
        sizes << first.size();
    const QRegularExpression sized(
        QStringLiteral("^%1_(\\d+)x(\\d+)$").arg(QRegularExpression::escape(name)));
    const QStringList entries = QDir(QStringLiteral(":/")).entryList(QDir::Files);
    for (const QString &entry : entries) {
        const QRegularExpressionMatch match = sized.match(entry);
        if (match.hasMatch())
            sizes << QSize(match.captured(1).toInt(), match.captured(2).toInt());
    }
    return sizes;
}

void TestImages::everyMadeSizeComesAsMade()
{
    QStringList drawings;
    const QRegularExpression sized(QStringLiteral("^(.+)_\\d+x\\d+$"));
    const QStringList entries = QDir(QStringLiteral(":/")).entryList(QDir::Files);
    for (const QString &entry : entries) {
        const QRegularExpressionMatch match = sized.match(entry);
        if (match.hasMatch() && !drawings.contains(match.captured(1)))
            drawings << match.captured(1);
    }
    QVERIFY2(drawings.contains(QLatin1String("expand")) && drawings.contains(QLatin1String("icon")),
             qPrintable(drawings.join(QLatin1Char(' '))));

    PngImageProvider provider;
    for (const QString &name : qAsConst(drawings)) {
        const QList<QSize> sizes = madeSizes(name);
        QVERIFY2(sizes.size() >= 2, qPrintable(name));
        QSize size;
        const QImage first = provider.requestImage(name, &size, QSize());
        QVERIFY2(first == PngImageProvider::readPng(QStringLiteral(":/") + name), qPrintable(name));
        QCOMPARE(size, sizes.constFirst());
        for (const QSize &wanted : sizes.mid(1)) {
            const QString entry = QStringLiteral("%1_%2x%3")
                                      .arg(name)
                                      .arg(wanted.width())
                                      .arg(wanted.height());
            QVERIFY2(provider.requestImage(name, &size, wanted)
                         == PngImageProvider::readPng(QStringLiteral(":/") + entry),
                     qPrintable(entry));
            QCOMPARE(size, wanted);
        }
        // Every size a drawing is made at has its double, for screens of two device pixels a
        // point (the window icon's sizes are the .ico's own).
        if (name == QLatin1String("icon"))
            continue;
        for (const QSize &one : sizes) {
            const bool isDouble = one.width() % 2 == 0 && one.height() % 2 == 0
                                  && sizes.contains(one / 2);
            QVERIFY2(sizes.contains(one * 2) || isDouble,
                     qPrintable(QStringLiteral("%1 at %2 x %3 has no double")
                                    .arg(name)
                                    .arg(one.width())
                                    .arg(one.height())));
        }
    }
}

void TestImages::askedSizes_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QSize>("asked");
    QTest::addColumn<QSize>("served");
    QTest::addColumn<QString>("madeAs");

    // As Qt Quick asks: a side left out (sourceSize.height alone) is -1, twice that at 2x.
    QTest::newRow("height alone") << "logo" << QSize(-1, 110) << QSize(440, 110) << "logo";
    QTest::newRow("height alone, 2x")
        << "logo" << QSize(-2, 220) << QSize(880, 220) << "logo_880x220";
    QTest::newRow("width alone") << "logo" << QSize(440, 0) << QSize(440, 110) << "logo";
    QTest::newRow("a second size") << "expand" << QSize(15, 15) << QSize(15, 15) << "expand_15x15";
    QTest::newRow("a second size, 2x")
        << "expand" << QSize(30, 30) << QSize(30, 30) << "expand_30x30";
    // A screen scale nothing was made for still shows the image, scaled from its first size.
    QTest::newRow("an odd scale") << "expand" << QSize(36, 36) << QSize(36, 36) << "";
    QTest::newRow("an odd scale, height alone")
        << "logo" << QSize(-1, 165) << QSize(660, 165) << "";
    QTest::newRow("no such image") << "nothing" << QSize(24, 24) << QSize(0, 0) << "";
    QTest::newRow("a resource that is no PNG") << "gui/main.qml" << QSize() << QSize(0, 0) << "";
}

void TestImages::askedSizes()
{
    QFETCH(QString, id);
    QFETCH(QSize, asked);
    QFETCH(QSize, served);
    QFETCH(QString, madeAs);

    PngImageProvider provider;
    QSize size(1, 1);
    const QImage image = provider.requestImage(id, &size, asked);
    QCOMPARE(image.size(), served);
    QCOMPARE(size, served);
    if (!madeAs.isEmpty())
        QVERIFY(image == PngImageProvider::readPng(QStringLiteral(":/") + madeAs));
}

QList<QQuickItem *> TestImages::providedImages() const
{
    QList<QQuickItem *> images;
    QList<QQuickItem *> pending{m_window.window()->contentItem()};
    while (!pending.isEmpty()) {
        QQuickItem *item = pending.takeLast();
        pending << item->childItems();
        if (item->inherits("QQuickImage")
            && item->property("source").toUrl().scheme() == QLatin1String("image"))
            images << item;
    }
    return images;
}

void TestImages::windowDrawsEveryImageUnscaled_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QStringList>("expected");

    // The RDM page with a device's form open: the tool bar, the tiles' arrows and marks, the
    // form's section arrows, the drawer's arrow; then the dialogs that show images.
    QTest::newRow("RDM page") << QString()
                              << QStringList{"search_add", "search", "search_data", "refresh",
                                             "copy",       "paste",  "expand",      "edit"};
    QTest::newRow("About") << "infodialog" << QStringList{"logo"};
    QTest::newRow("set selected") << "setselected" << QStringList{"back", "forward"};
    QTest::newRow("copy") << "copydialog" << QStringList{"accept"};
}

void TestImages::windowDrawsEveryImageUnscaled()
{
    QFETCH(QString, dialog);
    QFETCH(QStringList, expected);

    QObject *popup = nullptr;
    if (!dialog.isEmpty()) {
        popup = m_window.dialog(dialog);
        QVERIFY2(popup, qPrintable(dialog));
        QVERIFY(QMetaObject::invokeMethod(popup, "open"));
        QTRY_VERIFY(popup->property("opened").toBool());
    }

    QStringList seen;
    const QList<QQuickItem *> images = providedImages();
    for (QQuickItem *image : images) {
        const QString name = image->property("source").toUrl().path().mid(1);
        QTRY_COMPARE_WITH_TIMEOUT(image->property("status").toInt(), 1, 2000);
        // The image it got is one made at build time for that size, not a size scaled from
        // another: every size the window asks for has its row in the table of images.
        const QSize got(qRound(image->implicitWidth()), qRound(image->implicitHeight()));
        QVERIFY2(madeSizes(name).contains(got),
                 qPrintable(QStringLiteral("%1 asked for at %2 x %3, which is not made")
                                .arg(name)
                                .arg(got.width())
                                .arg(got.height())));
        seen << name;
    }
    for (const QString &name : qAsConst(expected))
        QVERIFY2(seen.contains(name), qPrintable(name + QStringLiteral(" not shown; shown: ")
                                                 + seen.join(QLatin1Char(' '))));

    if (popup) {
        QMetaObject::invokeMethod(popup, "close");
        QTRY_VERIFY(!popup->property("visible").toBool());
    }
}

void TestImages::noSvgRendererIsLoaded()
{
    // After the window has shown every image, and with the window icon made: every size of it.
    const QList<QSize> iconSizes = windowIcon().availableSizes();
    for (int side : {16, 24, 32, 48, 64, 128, 256})
        QVERIFY2(iconSizes.contains(QSize(side, side)), qPrintable(QString::number(side)));
    QFile maps(QStringLiteral("/proc/self/maps"));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    const QString mapped = QString::fromLatin1(maps.readAll());
    QVERIFY(mapped.contains(QLatin1String("libQt5Quick")));
    for (const char *library : {"libQt5Svg", "libQt5Widgets", "imageformats/"})
        QVERIFY2(!mapped.contains(QLatin1String(library)), library);
}

QTEST_MAIN(TestImages)

#include "tst_images.moc"
