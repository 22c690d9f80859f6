/*
 * Drives the real window against the simulated rig and has a layout inspector return what it finds
 * wrong as a list of texts. Data rows choose the language, size and drawer; a test sets them in
 * that order, because a new language loads the window again and a new width may move the drawer.
 * The tests share one window, so they close what they opened. Where faults are gathered for a
 * popup, they are judged after it has been closed, so that a faulty row does not leave it standing
 * over the next.
 */
#include "support/layoutinspector.h"
#include "support/windowfixture.h"

#include "controller/interfacechecksession.h"
#include "controller/kvconverter.h"
#include "controller/rdmlogmodel.h"
#include "link/zt460.h"
#include "support/linkfixture.h"

#include <QGuiApplication>
#include <QJSValue>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <limits>

// Every page and every dialog of the real window, at the minimum and a large size, in both
// languages, with the drawer open and closed: no control covers another, none lies where it
// cannot be seen or scrolled to, and none of the program's own texts is cut or shrunk out of
// reading.
class TestLayout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void layout_data();
    void layout();
    void infoDialogSpeaksPolish();
    void saveDialog_data();
    void saveDialog();
    void checkDialog_data();
    void checkDialog();
    void busyMessagesKeepOneSize_data();
    void busyMessagesKeepOneSize();
    void rdmLogStatusStaysWhole_data();
    void rdmLogStatusStaysWhole();
    void bannerMessagesFit_data();
    void bannerMessagesFit();
    // Last: it connects to interfaces that report other identities.
    void statusLineShowsWholeIdentity_data();
    void statusLineShowsWholeIdentity();

private:
    bool useLanguage(int language);
    void showPage(int page);
    void setDrawer(bool open);
    // Unfolds the device form's section `name` alone, as its arrow does; empty folds them all.
    void unfoldSection(const QString &name);
    QObject *popup(const QString &objectName) const;
    QStringList popupNames() const;
    // A picture of the window under `name` (its runs of other characters made one "_"), when
    // ZT460_SHOTS names a folder for them.
    void shoot(const QString &name) const;

    WindowFixture m_window;
    LayoutInspector m_inspector;
    // The language the window is loaded in: 0 for English, 1 for Polish. useLanguage() keeps it in
    // step with the window, which starts in English.
    int m_language = 0;
};

void TestLayout::initTestCase()
{
    // As the program names itself, for what keeps its settings under these names.
    QCoreApplication::setOrganizationName(QStringLiteral("Kovo"));
    QCoreApplication::setApplicationName(QStringLiteral("ZT460"));
    QString error;
    QVERIFY2(m_window.start(&error), qPrintable(error));
    QVERIFY(m_window.connect());
    // Fills the window with the rig's devices, without which there would be no tile to click and
    // no device form to unfold in layout().
    QVERIFY(m_window.discover(2));
    // The catalogue lets the inspector tell the program's own texts and their translations from
    // those that come from devices.
    QVERIFY2(m_inspector.loadCatalogue(QFINDTESTDATA("../resources/translations/polish.ts"), &error),
             qPrintable(error));
}

QStringList TestLayout::popupNames() const
{
    // Every dialog and menu the window declares, those it makes when first opened too;
    // tooltips come and go with the pointer, and a combo box's list belongs to its box.
    m_window.makeDialogs();
    QStringList names;
    const QList<QObject *> objects = m_window.window()->findChildren<QObject *>();
    for (QObject *object : objects) {
        if (!LayoutInspector::isCheckedPopup(object))
            continue;
        // The bracketed text is no object name, so popup() finds nothing under it and the popup's
        // row fails. A dialog without a name is thus reported instead of being passed over.
        names << (object->objectName().isEmpty()
                      ? QStringLiteral("(a %1 without a name)").arg(LayoutInspector::typeName(object))
                      : object->objectName());
    }
    // Sorted for a steady order of rows, and freed of duplicates because a name found twice would
    // give two rows with the same tag.
    names.sort();
    names.removeDuplicates();
    return names;
}

void TestLayout::shoot(const QString &name) const
{
    // A row tagged "English 1050x600 drawer open, page RDM" is stored as
    // English_1050x600_drawer_open_page_RDM; the comma and the space after it become one
    // underscore.
    if (qEnvironmentVariableIsSet("ZT460_SHOTS"))
        m_window.shot(QString(name).replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")),
                                            QStringLiteral("_")));
}

QObject *TestLayout::popup(const QString &objectName) const
{
    // A change of language loads the window again, without the dialogs made so far.
    m_window.makeDialogs();
    const QList<QObject *> objects = m_window.window()->findChildren<QObject *>(objectName);
    for (QObject *object : objects) {
        // An object name need not be unique, so the match also has to be a popup of the kind that
        // is checked.
        if (LayoutInspector::isCheckedPopup(object))
            return object;
    }
    return nullptr;
}

void TestLayout::layout_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("drawerOpen");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("dialog");

    const QStringList pages{QStringLiteral("RDM"), QStringLiteral("ADDRESS"),
                            QStringLiteral("DMX OUT")};
    // Qt Test calls initTestCase() before this function, so the window is already there to be
    // asked for its dialogs.
    const QStringList dialogs = popupNames();
    const QList<QSize> sizes{QSize(1050, 600), QSize(1600, 1000)};
    // Languages outermost: a change of language loads the window again.
    for (int language : {0, 1}) {
        for (const QSize &size : sizes) {
            // Two languages, two sizes and two drawer states make eight settings. Each of them
            // gets three rows for the pages and one for every dialog, which is opened over page 0.
            for (bool drawer : {true, false}) {
                const QString where = QStringLiteral("%1 %2x%3 drawer %4")
                                          .arg(language ? "Polish" : "English")
                                          .arg(size.width())
                                          .arg(size.height())
                                          .arg(drawer ? "open" : "closed");
                for (int page = 0; page < pages.size(); ++page)
                    QTest::newRow(qPrintable(where + QStringLiteral(", page ") + pages[page]))
                        << language << size << drawer << page << QString();
                for (const QString &dialog : dialogs)
                    QTest::newRow(qPrintable(where + QStringLiteral(", ") + dialog))
                        << language << size << drawer << 0 << dialog;
            }
        }
    }
}

bool TestLayout::useLanguage(int language)
{
    // Loading the window again is slow and discards its items, so it is done only on a real
    // change. Callers fetch items and the window pointer after this call.
    if (language == m_language)
        return true;
    QString error;
    if (!m_window.reload(language, &error)) {
        qWarning("%s", qPrintable(error));
        return false;
    }
    // Set after success alone, so that a failed load is tried again by the next row.
    m_language = language;
    return true;
}

void TestLayout::showPage(int page)
{
    // In the order of the swipe view's pages, which is also the order of the page names in
    // layout_data().
    static const char *const tabs[] = {"tabRDM", "tabAddress", "tabDmxOut"};
    m_window.click(QLatin1String(tabs[page]));
    QQuickItem *view = m_window.item(QStringLiteral("swipeView"));
    // A check that fails inside a helper marks the test as failed but returns from the helper
    // alone; the calling test carries on.
    QTRY_COMPARE(view->property("currentIndex").toInt(), page);
    // The pages slide into place.
    auto *current = view->property("currentItem").value<QQuickItem *>();
    QVERIFY(current);
    // The page counts as arrived when its left edge is within half a pixel of the view's.
    QTRY_VERIFY(qAbs(current->mapToItem(view, QPointF(0, 0)).x()) < 0.5);
}

void TestLayout::setDrawer(bool open)
{
    QQuickItem *drawer = m_window.item(QStringLiteral("drawer"));
    drawer->setProperty("opened", open);
    // Open, the drawer stands 15 pixels from the left edge. Closed, it lies beyond it by its own
    // width and 10 more: a drawer 300 wide goes to -310.
    const qreal target = open ? 15 : -(drawer->width() + 10);
    QTRY_COMPARE(drawer->x(), target);
}

void TestLayout::unfoldSection(const QString &name)
{
    for (const char *section : {"sectionStatistics", "sectionSensors", "sectionParameters",
                                "sectionStatus"}) {
        QQuickItem *item = m_window.item(QLatin1String(section));
        // Writing the property on all four sections folds the others in the same step, so one
        // section's faults are not mixed with another's.
        item->setProperty("open", name == QLatin1String(section));
    }
    // The sections fold and unfold over 200 ms.
    QTest::qWait(260);
    QVERIFY2(LayoutInspector::waitUntilSettled(m_window.window()), "the form does not stand still");
}

void TestLayout::layout()
{
    QFETCH(int, language);
    QFETCH(QSize, size);
    QFETCH(bool, drawerOpen);
    QFETCH(int, page);
    QFETCH(QString, dialog);

    QVERIFY(useLanguage(language));
    // Taken after useLanguage(), which may have replaced the window.
    QQuickWindow *window = m_window.window();
    QVERIFY(m_window.resize(size));
    // The window opens or closes the drawer when its width changes; the row sets it after.
    setDrawer(drawerOpen);
    showPage(page);

    QObject *shown = nullptr;
    if (!dialog.isEmpty()) {
        shown = popup(dialog);
        QVERIFY2(shown, qPrintable(QStringLiteral("no popup ") + dialog));
        // Opened by its method rather than through a button, so popups that the user reaches by
        // very different ways can share this one test.
        QVERIFY(QMetaObject::invokeMethod(shown, "open"));
        // A Qt Quick popup reports "opened" once its entry transition is over, so it is not
        // inspected half faded in.
        QTRY_VERIFY(shown->property("opened").toBool());
    }
    // Views make and place their delegates, and layouts size them, over a few frames.
    QVERIFY2(LayoutInspector::waitUntilSettled(window), "the window does not stand still");

    const QString where = QString::fromLatin1(QTest::currentDataTag());
    // Every state the check looks at can be looked at by eye too.
    shoot(where);
    QStringList faults = shown ? m_inspector.inspectPopup(window, shown)
                               : m_inspector.inspectWindow(window);
    // Page 0 without a dialog is the one place where the device form is examined; the other rows
    // leave it folded.
    if (!shown && page == 0) {
        // The form of the first responder, with each of its sections unfolded in turn.
        m_window.click(WindowFixture::findIn(m_window.item(QStringLiteral("rootTile0")),
                                             QStringLiteral("tileArea")));
        for (const QString &section : {QStringLiteral("sectionStatistics"), QStringLiteral("sectionSensors"),
                                       QStringLiteral("sectionParameters"), QStringLiteral("sectionStatus")}) {
            // A section that the form hides for this responder has nothing to unfold.
            if (!m_window.item(section)->isVisible())
                continue;
            unfoldSection(section);
            // The section's name goes ahead of each fault, since all the faults of a row end up in
            // one message.
            for (const QString &fault : m_inspector.inspectWindow(window))
                faults << section + QStringLiteral(" unfolded: ") + fault;
        }
        // Folded again so that the next row starts from the same form.
        unfoldSection(QString());
    }

    // Closed before the verdict, because a failing QVERIFY2 returns at once and would leave the
    // popup open over the rows that follow.
    if (shown) {
        QMetaObject::invokeMethod(shown, "close");
        QTRY_VERIFY(!shown->property("visible").toBool());
    }
    QVERIFY2(faults.isEmpty(),
             qPrintable(where + QStringLiteral(":\n  ") + faults.join(QStringLiteral("\n  "))));
}

void TestLayout::infoDialogSpeaksPolish()
{
    QVERIFY(useLanguage(1));
    QObject *dialog = popup(QStringLiteral("infodialog"));
    QVERIFY(dialog);
    QVERIFY(QMetaObject::invokeMethod(dialog, "open"));
    QTRY_VERIFY(dialog->property("opened").toBool());
    auto *content = dialog->property("contentItem").value<QQuickItem *>();
    QVERIFY(content);
    const QList<QQuickItem *> items = content->findChildren<QQuickItem *>();
    int texts = 0;
    for (QQuickItem *item : items) {
        // The version number reads the same in every language.
        if (!item->inherits("QQuickText") || item->objectName() == QLatin1String("infoVersion"))
            continue;
        // Counted so that the loop cannot pass by finding nothing: fewer than five texts means
        // that the dialog was not really read.
        ++texts;
        const QString text = item->property("text").toString();
        QVERIFY2(m_inspector.isTranslation(text), qPrintable(QStringLiteral("not Polish: ") + text));
    }
    QVERIFY(texts >= 5);
    QMetaObject::invokeMethod(dialog, "close");
    QTRY_VERIFY(!dialog->property("visible").toBool());
}

void TestLayout::saveDialog_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("drawerOpen");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("which");
    // Texts the dialog must show in each language. They include the button captions, which Qt
    // would supply in its own wording if the dialog did not set them.
    const QStringList english{QStringLiteral("Save"), QStringLiteral("Cancel"),
                              QStringLiteral("File name"), QStringLiteral("Up")};
    const QStringList polish{QStringLiteral("Zapisz"), QStringLiteral("Anuluj"),
                             QStringLiteral("Nazwa pliku"), QStringLiteral("W górę")};
    // Two languages, two sizes, two drawer states and three uses make 24 rows.
    for (int language : {0, 1}) {
        for (const QSize &size : {QSize(1050, 600), QSize(1600, 1000)}) {
            for (bool drawer : {true, false}) {
                // The rig's save, the log's export and the patch sheet's save are one dialog, checked
                // in every use.
                for (const QString &which : {QStringLiteral("saveRig"), QStringLiteral("exportLog"),
                                             QStringLiteral("patchSheet")})
                    QTest::newRow(qPrintable(QStringLiteral("%1 %2x%3 drawer %4 %5")
                                                 .arg(language ? "Polish" : "English")
                                                 .arg(size.width())
                                                 .arg(size.height())
                                                 .arg(drawer ? "open" : "closed")
                                                 .arg(which)))
                        << language << size << drawer << (language ? polish : english) << which;
            }
        }
    }
}

// Built only when first asked for, so the window does not declare it: opened from its menu.
void TestLayout::saveDialog()
{
    QFETCH(int, language);
    QFETCH(QSize, size);
    QFETCH(bool, drawerOpen);
    QFETCH(QStringList, texts);
    QFETCH(QString, which);
    const bool rig = which == QLatin1String("saveRig");

    QVERIFY(useLanguage(language));
    QQuickWindow *window = m_window.window();
    QVERIFY(m_window.resize(size));
    setDrawer(drawerOpen);
    m_window.click(QStringLiteral("btnRDM"));
    // The log's export has no menu entry of its own: its way leads through the log dialog, opened
    // here and followed up below.
    QQuickItem *entry = m_window.item(rig ? QStringLiteral("menuSaveRig")
                                          : which == QLatin1String("exportLog") ? QStringLiteral("menuRdmLog")
                                                                                : QStringLiteral("menuSavePatchSheet"));
    // The menu needs a moment to open, and a click on an entry that is not yet visible would miss
    // it.
    QTRY_VERIFY(entry->isVisible() && entry->isEnabled());
    m_window.click(entry);
    QObject *log = nullptr;
    if (which == QLatin1String("exportLog")) {
        // The assignment stands inside the condition on purpose. The dialog is built on demand, so
        // the lookup is repeated until it succeeds, and the result is kept.
        QTRY_VERIFY((log = popup(QStringLiteral("rdmLogDialog"))));
        QTRY_VERIFY(log->property("opened").toBool());
        m_window.click(QStringLiteral("logExportPcapng"));
    }
    QObject *dialog = nullptr;
    // Names are built from the row's value: "saveRig" leads to "saveRigDialog", and further down
    // to "saveRigReplace" for the question.
    QTRY_VERIFY((dialog = popup(which + QStringLiteral("Dialog"))));
    QTRY_VERIFY(dialog->property("opened").toBool());
    QTest::qWait(50);

    const QString where = QString::fromLatin1(QTest::currentDataTag());
    shoot(where + QStringLiteral(" save"));
    QStringList faults = m_inspector.inspectPopup(window, dialog);

    // The dialog speaks the window's language, none of Qt's own English.
    QStringList shown;
    // Starts at the parent of the content item, the popup's own item, so that header and buttons
    // beside the content are gathered too.
    auto *popupItem = dialog->property("contentItem").value<QQuickItem *>()->parentItem();
    // A std::function, because a lambda held by auto could not call itself by name. It follows the
    // visual children, since items that Qt Quick Controls create need not be QObject children of
    // the item they appear in.
    const std::function<void(QQuickItem *)> collect = [&](QQuickItem *item) {
        // Leaves out the whole branch below a hidden item, so texts that the user cannot see do
        // not count as shown.
        if (!item->isVisible())
            return;
        if (item->inherits("QQuickText"))
            shown << item->property("text").toString();
        for (QQuickItem *child : item->childItems())
            collect(child);
    };
    collect(popupItem);
    for (const QString &text : texts)
        QVERIFY2(shown.contains(text), qPrintable(shown.join(QLatin1String(", "))));
    // The Polish row must show its own caption and also be free of the English one; both could be
    // there if a standard button had slipped in.
    if (language)
        QVERIFY2(!shown.contains(QStringLiteral("Cancel")), qPrintable(shown.join(QLatin1String(", "))));

    // The question before a file is replaced, with a long name.
    QObject *replace = popup(which + QStringLiteral("Replace"));
    QVERIFY(replace);
    // Set directly, so the question can be looked at without a file of that name existing. The
    // name has no space to wrap at.
    replace->setProperty("fileName", QStringLiteral("rig-of-the-whole-theatre-after-the-autumn-refit.json"));
    QVERIFY(QMetaObject::invokeMethod(replace, "open"));
    QTRY_VERIFY(replace->property("opened").toBool());
    QTest::qWait(50);
    shoot(where + QStringLiteral(" replace"));
    for (const QString &fault : m_inspector.inspectPopup(window, replace))
        faults << QStringLiteral("replace: ") + fault;
    // Answered with no, so nothing is written, and the save dialog below it stays open to be
    // rejected in its turn.
    QVERIFY(QMetaObject::invokeMethod(replace, "reject"));
    QTRY_VERIFY(!replace->property("visible").toBool());

    QVERIFY(QMetaObject::invokeMethod(dialog, "reject"));
    QTRY_VERIFY(!dialog->property("visible").toBool());
    // Set for the log's export alone. The log dialog lies under the save dialog and so is closed
    // last.
    if (log) {
        QVERIFY(QMetaObject::invokeMethod(log, "close"));
        QTRY_VERIFY(!log->property("visible").toBool());
    }
    QVERIFY2(faults.isEmpty(),
             qPrintable(where + QStringLiteral(":\n  ") + faults.join(QStringLiteral("\n  "))));
}

void TestLayout::checkDialog_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("drawerOpen");
    for (int language : {0, 1}) {
        for (const QSize &size : {QSize(1050, 600), QSize(1600, 1000)}) {
            for (bool drawer : {true, false})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2x%3 drawer %4")
                                             .arg(language ? "Polish" : "English")
                                             .arg(size.width())
                                             .arg(size.height())
                                             .arg(drawer ? "open" : "closed")))
                    << language << size << drawer;
        }
    }
}

// Built only when first asked for, so the window does not declare it: opened from its menu,
// looked at before a check and after one where a step failed, which has the most to say.
void TestLayout::checkDialog()
{
    QFETCH(int, language);
    QFETCH(QSize, size);
    QFETCH(bool, drawerOpen);

    QVERIFY(useLanguage(language));
    QQuickWindow *window = m_window.window();
    QVERIFY(m_window.resize(size));
    setDrawer(drawerOpen);
    m_window.click(QStringLiteral("btnRDM"));
    QQuickItem *entry = m_window.item(QStringLiteral("menuCheckInterface"));
    QTRY_VERIFY(entry->isVisible() && entry->isEnabled());
    m_window.click(entry);
    QObject *dialog = nullptr;
    QTRY_VERIFY((dialog = popup(QStringLiteral("interfaceCheckDialog"))));
    QTRY_VERIFY(dialog->property("opened").toBool());
    QVERIFY2(LayoutInspector::waitUntilSettled(window), "the window does not stand still");

    const QString where = QString::fromLatin1(QTest::currentDataTag());
    // Takes a picture and inspects the dialog for one state. The text passed in begins with a
    // space because it is joined to the row's tag, and it also heads each fault, so the state
    // before the check can be told from the failed one.
    const auto look = [&](const QString &what) {
        shoot(QStringLiteral("check ") + where + what);
        QStringList faults;
        for (const QString &fault : m_inspector.inspectPopup(window, dialog))
            faults << what + QStringLiteral(": ") + fault;
        return faults;
    };
    QStringList faults = look(QStringLiteral(" before"));

    InterfaceCheckSession *session = m_window.converter()->interfacecheck();
    QTemporaryDir reports;
    QVERIFY(reports.isValid());
    // Keeps the report in a temporary folder, which is removed with its contents when this
    // function returns.
    session->setReportPath(reports.filePath(QStringLiteral("report.txt")));
    // Stalls the requests that set the DMX timeouts and lets the others through, so the check gets
    // under way and then has a failed step to show.
    m_window.rig().faults.setStall(
        [](const FaultPort::Moment &moment) { return moment.request == Zt460::SET_DMX_TIMEOUTS; });
    m_window.click(QStringLiteral("checkStart"));
    QTRY_VERIFY(session->running());
    // The rig's clock stands still unless it is moved, so each round advances it by 100 ms and
    // then lets the event loop run. The limit of 5000 rounds allows 500 seconds of rig time and
    // ends the loop if the check hangs.
    for (int i = 0; i < 5000 && !session->done(); ++i) {
        m_window.rig().clock.advanceMs(100);
        QTest::qWait(1);
    }
    // Lifted before the verdict below, so a failure there does not leave the stall in place for
    // later tests.
    m_window.rig().faults.reset();
    // A passed check would also be done, but it would not have shown the texts of a failed step,
    // which are what the second look is for.
    QVERIFY(session->done() && !session->passed());
    QVERIFY(m_window.waitIdle());
    QVERIFY2(LayoutInspector::waitUntilSettled(window), "the window does not stand still");
    faults << look(QStringLiteral(" failed"));

    m_window.click(QStringLiteral("checkClose"));
    QTRY_VERIFY(!dialog->property("visible").toBool());
    QVERIFY2(faults.isEmpty(),
             qPrintable(where + QStringLiteral(":\n  ") + faults.join(QStringLiteral("\n  "))));
}

void TestLayout::busyMessagesKeepOneSize_data()
{
    WindowFixture::languageRows();
}

void TestLayout::busyMessagesKeepOneSize()
{
    QFETCH(int, language);
    QVERIFY(useLanguage(language));
    m_window.window()->resize(1050, 600);
    KvConverter *converter = m_window.converter();
    QQuickItem *overlay = m_window.item(QStringLiteral("recIndicatorBusy"));
    QQuickItem *label = m_window.item(QStringLiteral("busyLabel"));
    // Sets the busy state by hand, so the overlay stays up for as long as the messages are
    // examined and no real discovery changes its text.
    QVERIFY(QMetaObject::invokeMethod(converter, "setBusy", Q_ARG(bool, true)));
    QTRY_COMPARE(overlay->opacity(), 1.0);

    // What the overlay says while a discovery with data runs on a large rig, then on a small
    // one: "PLEASE WAIT", the search, and devices counted to the largest numbers.
    const QList<QPair<int, int>> steps{{-1, 0}, {0, 0},     {9, 100},   {22, 100},
                                       {100, 100}, {1, 3}, {512, 512}, {999, 999}};
    // Zero means not yet measured: the first message sets the size and the later ones are held to
    // it.
    qreal size = 0;
    for (const auto &step : steps) {
        if (step.first >= 0)
            QVERIFY(QMetaObject::invokeMethod(converter, "showDiscoveryProgress",
                                              Q_ARG(int, step.first), Q_ARG(int, step.second)));
        const QString text = label->property("text").toString();
        QVERIFY2(m_inspector.isOwnText(text), qPrintable(text));
        const QStringList faults = m_inspector.inspectItem(m_window.window(), overlay);
        QVERIFY2(faults.isEmpty(), qPrintable(text + QStringLiteral(": ") + faults.join(QLatin1Char('\n'))));
        // fontInfo gives the font as it is really drawn, after a long text has been shrunk to fit,
        // whereas the font property keeps the size that was asked for.
        const qreal shown = label->property("fontInfo").value<QJSValue>()
                                .property(QStringLiteral("pointSize")).toNumber();
        if (size == 0)
            size = shown;
        QVERIFY2(qFuzzyCompare(shown, size),
                 qPrintable(QStringLiteral("\"%1\" is drawn at %2 pt, the first message at %3 pt")
                                .arg(text).arg(shown).arg(size)));
        // The label stays inside the box, under the busy indicator.
        QVERIFY(label->y() + label->height() <= overlay->height());
    }
    // The overlay covers the window, so the test ends only when it has faded out and the next one
    // can click again.
    QVERIFY(QMetaObject::invokeMethod(converter, "setBusy", Q_ARG(bool, false)));
    QTRY_VERIFY(!overlay->isVisible());
}

void TestLayout::rdmLogStatusStaysWhole_data()
{
    WindowFixture::screenRows();
}

// The log's status line counts what the session did: with the log full and after a long day of
// output its figures are far longer than after one discovery, and the line still shows them
// whole.
void TestLayout::rdmLogStatusStaysWhole()
{
    QFETCH(int, language);
    QFETCH(QSize, size);
    QVERIFY(useLanguage(language));
    QVERIFY(m_window.resize(size));
    setDrawer(true);
    RdmLogModel *log = m_window.converter()->rdmlog();
    // Empties the log again even if a check returns early, so that its rows do not burden the
    // tests that follow.
    const auto restore = qScopeGuard([log] { log->clear(); });
    log->clear();
    // Fills the log to its capacity in one go and passes the largest int, 2147483647, as the count
    // that goes with it: the longest figures the line can be given here.
    log->add(RdmLogBatch(log->capacity()), std::numeric_limits<int>::max());

    QObject *dialog = popup(QStringLiteral("rdmLogDialog"));
    QVERIFY(dialog);
    QVERIFY(QMetaObject::invokeMethod(dialog, "open"));
    QTRY_VERIFY(dialog->property("opened").toBool());
    QVERIFY2(LayoutInspector::waitUntilSettled(m_window.window()),
             "the window does not stand still");
    const QString status = m_window.item(QStringLiteral("logStatus"))->property("text").toString();
    // Makes sure that the long figures are really on the line before its layout is judged: the
    // large count, and the capacity three times over. Short figures would fit and prove nothing.
    QVERIFY2(status.contains(QString::number(std::numeric_limits<int>::max()))
                 && status.count(QString::number(log->capacity())) == 3,
             qPrintable(status));
    shoot(QStringLiteral("rdmlog status ") + QString::fromLatin1(QTest::currentDataTag()));
    const QStringList faults = m_inspector.inspectPopup(m_window.window(), dialog);
    QVERIFY(QMetaObject::invokeMethod(dialog, "close"));
    QTRY_VERIFY(!dialog->property("visible").toBool());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestLayout::bannerMessagesFit_data()
{
    WindowFixture::languageRows();
}

// The banner is a small box of its own size: every message the program shows in it fits whole,
// one naming a long file name too, which has no space to wrap at.
void TestLayout::bannerMessagesFit()
{
    QFETCH(int, language);
    QVERIFY(useLanguage(language));
    QVERIFY(m_window.resize(QSize(1050, 600)));
    const QString name = QStringLiteral("rig_of_the_whole_theatre_after_the_refit.json");
    // Looks the text up under the controller's context in the language now loaded. The key has to
    // match the program's source text letter for letter; otherwise the lookup falls back to the
    // English it was given.
    const auto converter = [](const char *text) {
        return QCoreApplication::translate("KvConverter", text);
    };
    // Built after useLanguage(), since translate() answers in the language loaded at the time of
    // the call.
    const QStringList messages{
        QCoreApplication::translate("Zt460", "No devices found"),
        QCoreApplication::translate("KvMainMenu",
                                    "You have to restart the application so that this change "
                                    "takes effect."),
        QCoreApplication::translate("Utils", "The user manual is not installed."),
        QCoreApplication::translate("Utils", "No program to open the user manual (PDF) was found."),
        converter("Controller busy! Operation not permited"),
        converter("Rig saved as %1").arg(name),
        converter("Cannot save the rig as %1: %2").arg(name, QStringLiteral("Permission denied")),
        converter("Patch sheet saved as %1").arg(name),
        converter("Cannot save the patch sheet as %1: %2")
            .arg(name, QStringLiteral("No space left on device")),
    };
    KvConverter *shown = m_window.converter();
    QQuickItem *banner = m_window.item(QStringLiteral("infowindow"));
    QQuickItem *text = m_window.item(QStringLiteral("infoText"));
    QStringList faults;
    for (const QString &message : messages) {
        QVERIFY2(m_inspector.isOwnText(message), qPrintable(message));
        // A message with the file name filled in no longer equals its catalogue entry, which still
        // has %1 in that place, so it is let through by the name.
        if (language)
            QVERIFY2(m_inspector.isTranslation(message) || message.contains(name),
                     qPrintable(message));
        // One message at a time: the banner queues them.
        QTRY_VERIFY(!shown->showinfo());
        shown->showInfo(message, 300);
        QTRY_VERIFY(banner->isVisible());
        QCOMPARE(text->property("text").toString(), message);
        shoot(QStringLiteral("banner %1 %2")
                  .arg(QLatin1String(QTest::currentDataTag()))
                  .arg(messages.indexOf(message)));
        for (const QString &fault : m_inspector.inspectItem(m_window.window(), banner))
            faults << fault;
        // Compares the size of the drawn text with that of the box, both in scene units so that
        // any scaling counts. The text item's own width would not do, since drawn text can be
        // larger than its item.
        const QRectF box = banner->mapRectToScene(QRectF(0, 0, banner->width(), banner->height()));
        const QRectF drawn = text->mapRectToScene(QRectF(0, 0,
                                                         text->property("contentWidth").toReal(),
                                                         text->property("contentHeight").toReal()));
        if (drawn.width() > box.width() || drawn.height() > box.height())
            faults << QStringLiteral("\"%1\" runs out of the banner").arg(message);
    }
    // Lets the last message go before the next test begins, so that the banner does not lie over
    // what that one inspects.
    QTRY_VERIFY(!banner->isVisible());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestLayout::statusLineShowsWholeIdentity_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("firmware");
    QTest::addColumn<QByteArray>("serial");
    // The long name has 16 characters and the long firmware text 36, counting the space at its
    // end; the test checks both lengths, so that space has to stay. 4294967295 is the largest
    // 32-bit number.
    const struct
    {
        const char *tag;
        QByteArray name;
        QByteArray firmware;
        QByteArray serial;
    } identities[] = {
        // Empty: the simulated interface's own, as --simulate shows it.
        {"simulated interface", {}, {}, {}},
        // Both identity fields filled to their width, and a serial number of ten digits.
        {"longest identity", "ZT460-ABCDEFGHIJ", "ZT460 firmware 1.3.0 build 20261218 ",
         "4294967295"},
    };
    for (int language : {0, 1}) {
        for (const QSize &size : {QSize(1050, 600), QSize(1600, 1000)}) {
            for (const auto &identity : identities)
                QTest::newRow(qPrintable(QStringLiteral("%1 %2x%3 %4")
                                             .arg(language ? "Polish" : "English")
                                             .arg(size.width())
                                             .arg(size.height())
                                             .arg(QLatin1String(identity.tag))))
                    << language << size << identity.name << identity.firmware << identity.serial;
        }
    }
}

// The status line is the interface's texts, which the layout check does not judge: with the
// drawer open, what the interface reports is shown whole beside the tabs, and the tabs keep
// their captions whole.
void TestLayout::statusLineShowsWholeIdentity()
{
    QFETCH(int, language);
    QFETCH(QSize, size);
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, firmware);
    QFETCH(QByteArray, serial);

    QVERIFY(useLanguage(language));
    FaultPort &port = m_window.rig().faults;
    // Starts from the simulated interface's own identity, so a row without texts does not inherit
    // those of an earlier one.
    port.reset();
    if (!name.isEmpty()) {
        QVERIFY(name.size() == 16 && firmware.size() == 36);
        port.setIdentityBlock(LinkFixture::identityBlock(name, firmware));
        QByteArray descriptor;
        // A USB string descriptor: its whole length, the type 3 for a string, then the text as
        // UTF-16 with the low byte first. Ten digits give 2 + 2 * 10 = 22 bytes, each digit
        // followed by a zero byte.
        descriptor.append(char(2 + 2 * serial.size())).append('\x03');
        for (char digit : serial)
            descriptor.append(digit).append('\0');
        port.setSerialDescriptor(descriptor);
    }
    // Gives the interface its own identity back and connects again, however the test ends, since
    // the window would otherwise go on showing the long texts.
    const auto restore = qScopeGuard([&port, this] {
        port.reset();
        m_window.reconnect();
    });
    // The identity is read when the interface is opened, so the changed blocks take effect only
    // with a new connection.
    QVERIFY(m_window.reconnect());
    KvConverter *converter = m_window.converter();
    if (!name.isEmpty()) {
        // Waits for the name and then compares the other two directly. This also rules out that
        // the layout is judged with the former, shorter texts.
        QTRY_COMPARE(converter->devicename(), QString::fromLatin1(name));
        QCOMPARE(converter->firmware(), QString::fromLatin1(firmware));
        QCOMPARE(converter->sn(), QString::fromLatin1(serial));
    }

    QQuickWindow *window = m_window.window();
    QVERIFY(m_window.resize(size));
    setDrawer(true);
    QVERIFY2(LayoutInspector::waitUntilSettled(window), "the window does not stand still");
    shoot(QStringLiteral("status ") + QString::fromLatin1(QTest::currentDataTag()));

    QQuickItem *status = m_window.item(QStringLiteral("inforectangle"));
    const QRectF area = status->mapRectToScene(QRectF(0, 0, status->width(), status->height()));
    // The half pixel here and below allows for rounding where items lie at fractional positions.
    QVERIFY(area.right() <= window->width() + 0.5);
    for (const char *label : {"lbldevicename", "labelsn", "labelfw"}) {
        QQuickItem *item = m_window.item(QLatin1String(label));
        const QString text = item->property("text").toString();
        QVERIFY2(item->isVisible(), label);
        QVERIFY2(!item->property("truncated").toBool(),
                 qPrintable(text + QStringLiteral(" is cut")));
        const QRectF shown = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        // Side by side; the second line may hang a little below the strip, over the page's margin.
        QVERIFY2(shown.left() >= area.left() - 0.5 && shown.right() <= area.right() + 0.5,
                 qPrintable(text + QStringLiteral(" runs out of the status area")));
        // A text without eliding is not marked as truncated when it runs over, so its drawn width
        // is checked as well.
        QVERIFY2(item->property("contentWidth").toReal() <= item->width() + 0.5,
                 qPrintable(text + QStringLiteral(" runs past its width")));
    }
    // The label may put a caption ahead of the firmware, so only its end is compared, and that in
    // full.
    QVERIFY(m_window.item(QStringLiteral("labelfw"))
                ->property("text")
                .toString()
                .endsWith(converter->firmware()));
    QQuickItem *tabs = m_window.item(QStringLiteral("tabBar"));
    // The tabs must end where the status area begins, so a long identity cannot claim its room by
    // sliding over them.
    QVERIFY(tabs->mapRectToScene(QRectF(0, 0, tabs->width(), tabs->height())).right()
            <= area.left() + 0.5);
    for (const char *tab : {"tabRDM", "tabAddress", "tabDmxOut"}) {
        // The caption is drawn by the tab button's content item, and that is where the truncated
        // flag lives.
        auto *caption = m_window.item(QLatin1String(tab))
                            ->property("contentItem")
                            .value<QQuickItem *>();
        QVERIFY(caption);
        QVERIFY2(!caption->property("truncated").toBool(),
                 qPrintable(caption->property("text").toString() + QStringLiteral(" is cut")));
    }
}

// Creates an application with GUI support, which a real window needs. The moc file is included
// because the class is declared in this source file.
QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
