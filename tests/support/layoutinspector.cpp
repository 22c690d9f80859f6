#include "support/layoutinspector.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QtMath>
#include <QJSValue>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QXmlStreamReader>

namespace {

// Rounding and the 1-pixel borders that neighbours share are no fault.
constexpr qreal kSlack = 1.0;
constexpr qreal kSmallestPointSize = 7.0;

bool contains(const QRectF &outer, const QRectF &inner)
{
    return inner.left() >= outer.left() - kSlack && inner.top() >= outer.top() - kSlack
           && inner.right() <= outer.right() + kSlack && inner.bottom() <= outer.bottom() + kSlack;
}

QRectF sceneRect(const QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

bool isFlickable(const QQuickItem *item)
{
    return item->inherits("QQuickFlickable");
}

// Views leave a content size they do not track at -1: their own size then.
qreal extent(const QQuickItem *flickable, const char *name, qreal own)
{
    const qreal size = flickable->property(name).toReal();
    return size < 0 ? own : size;
}

QString rectText(const QRectF &rect)
{
    return QStringLiteral("%1,%2 %3x%4")
        .arg(qRound(rect.x()))
        .arg(qRound(rect.y()))
        .arg(qRound(rect.width()))
        .arg(qRound(rect.height()));
}

// Where every shown item stands, in tree order.
void geometry(const QQuickItem *item, QVector<QRectF> *rects)
{
    if (!item->isVisible())
        return;
    rects->append(sceneRect(item));
    const QList<QQuickItem *> children = item->childItems();
    for (const QQuickItem *child : children)
        geometry(child, rects);
}

} // namespace

bool LayoutInspector::waitUntilSettled(QQuickWindow *window, int timeoutMs)
{
    QQmlEngine *engine = qmlEngine(window);
    QQmlIncubationController *incubation = engine ? engine->incubationController() : nullptr;
    // Still over two frames in a row: one frame may fall between a view's placing and a
    // layout's sizing.
    constexpr int kStillFrames = 2;
    QVector<QRectF> last;
    int still = -1;
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        // Polishing (layouts, views placing their delegates) runs before a frame is drawn.
        QSignalSpy swapped(window, &QQuickWindow::frameSwapped);
        window->update();
        if (!swapped.wait(100))
            continue;
        QVector<QRectF> now;
        geometry(window->contentItem(), &now);
        const bool incubating = incubation && incubation->incubatingObjectCount() > 0;
        still = (!incubating && still >= 0 && now == last) ? still + 1 : 0;
        if (still >= kStillFrames)
            return true;
        last = now;
    }
    return false;
}

bool LayoutInspector::loadCatalogue(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read ") + path;
        return false;
    }
    QXmlStreamReader xml(&file);
    static const QRegularExpression placeholder(QStringLiteral("%L?\\d"));
    static const QRegularExpression letter(QStringLiteral("\\p{L}"));
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() != QLatin1String("source") && xml.name() != QLatin1String("translation"))
            continue;
        const bool isSource = xml.name() == QLatin1String("source");
        const QString text = xml.readElementText();
        if (isSource)
            source = text;
        else if (!text.isEmpty() && text != source)
            m_translations.insert(text);
        if (text.isEmpty())
            continue;
        if (!text.contains(placeholder)) {
            m_texts.insert(text);
            continue;
        }
        // A message of arguments and punctuation alone ("%1: %2") would claim whatever the
        // interface or a responder reports with a colon in it: the status line's serial number
        // and firmware, a device's label. It tells nothing of whose text it is.
        if (!QString(text).remove(placeholder).contains(letter))
            continue;
        // A message with arguments stands for every text made from it.
        QString pattern;
        int from = 0;
        for (auto it = placeholder.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            pattern += QRegularExpression::escape(text.mid(from, match.capturedStart() - from))
                       + QStringLiteral(".*");
            from = match.capturedEnd();
        }
        pattern += QRegularExpression::escape(text.mid(from));
        m_patterns << QRegularExpression(QStringLiteral("\\A") + pattern + QStringLiteral("\\z"),
                                         QRegularExpression::DotMatchesEverythingOption);
    }
    if (xml.hasError()) {
        *error = path + QStringLiteral(": ") + xml.errorString();
        return false;
    }
    return true;
}

bool LayoutInspector::isOwnText(const QString &text) const
{
    if (text.isEmpty())
        return false;
    if (m_texts.contains(text))
        return true;
    for (const QRegularExpression &pattern : m_patterns) {
        if (pattern.match(text).hasMatch())
            return true;
    }
    return false;
}

bool LayoutInspector::isCheckedPopup(const QObject *object)
{
    if (!object->inherits("QQuickPopup") || object->inherits("QQuickToolTip"))
        return false;
    const QObject *owner = object->parent();
    return !(owner && owner->inherits("QQuickComboBox"));
}

QString LayoutInspector::typeName(const QObject *object)
{
    QString name = QString::fromLatin1(object->metaObject()->className());
    const int suffix = name.indexOf(QLatin1String("_QML"));
    if (suffix > 0)
        name.truncate(suffix);
    return name;
}

QString LayoutInspector::describe(const QQuickItem *item)
{
    QString text = typeName(item);
    if (!item->objectName().isEmpty())
        text += QStringLiteral(" '") + item->objectName() + QLatin1Char('\'');
    const QVariant shown = item->property("text");
    if (shown.isValid() && !shown.toString().isEmpty())
        text += QStringLiteral(" \"") + shown.toString().left(40) + QLatin1Char('"');
    for (const QQuickItem *up = item->parentItem(); up; up = up->parentItem()) {
        if (!up->objectName().isEmpty()) {
            text += QStringLiteral(" in '") + up->objectName() + QLatin1Char('\'');
            break;
        }
    }
    return text;
}

bool LayoutInspector::isControl(const QQuickItem *item)
{
    if (!item->isEnabled())
        return false;
    // A mouse area has an `enabled` of its own that hides the item's.
    if (item->inherits("QQuickMouseArea"))
        return item->property("enabled").toBool()
               && item->property("acceptedButtons").toInt() != Qt::NoButton;
    if (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit"))
        return true;
    if (!item->inherits("QQuickControl"))
        return false;
    // Panes, containers and scroll indicators hold or follow controls; they take no input of
    // their own.
    return !item->inherits("QQuickPane") && !item->inherits("QQuickContainer")
           && !item->inherits("QQuickPopupItem") && !item->inherits("QQuickScrollIndicator");
}

bool LayoutInspector::isText(const QQuickItem *item)
{
    return item->inherits("QQuickText");
}

const QQuickItem *LayoutInspector::owner(const QQuickItem *item)
{
    // A mouse area over the whole of its parent is that parent's own click surface: the
    // controls on top of it belong to the same thing (a tile, a map cell with its overlays).
    // A parent that in turn fills its own (a dialog's background) passes it on.
    if (!item->inherits("QQuickMouseArea"))
        return item;
    const QQuickItem *owner = item;
    while (const QQuickItem *parent = owner->parentItem()) {
        if (!(qFuzzyCompare(owner->x() + 1, 1.0) && qFuzzyCompare(owner->y() + 1, 1.0)
              && qFuzzyCompare(owner->width(), parent->width())
              && qFuzzyCompare(owner->height(), parent->height())))
            break;
        owner = parent;
    }
    return owner;
}

bool LayoutInspector::related(const QQuickItem *one, const QQuickItem *other)
{
    const QQuickItem *a = owner(one);
    const QQuickItem *b = owner(other);
    return a == b || a->isAncestorOf(b) || b->isAncestorOf(a);
}

QRectF LayoutInspector::shownRect(QQuickItem *item, QQuickItem *boundary, const QRectF &area)
{
    QRectF rect = sceneRect(item) & area;
    for (QQuickItem *up = item->parentItem(); up && up != boundary && !rect.isEmpty();
         up = up->parentItem()) {
        if (up->clip())
            rect &= sceneRect(up);
    }
    return rect;
}

bool LayoutInspector::lostOffPage(QQuickItem *item, QQuickItem *boundary, const QRectF &area)
{
    QRectF rect = sceneRect(item);
    for (QQuickItem *up = item->parentItem(); up && up != boundary; up = up->parentItem()) {
        if (!up->clip())
            continue;
        rect &= sceneRect(up);
        if (rect.isEmpty())
            return up->inherits("QQuickContainer");
    }
    return (rect & area).isEmpty();
}

QString LayoutInspector::unreachable(QQuickItem *item, QQuickItem *boundary, const QRectF &area)
{
    QRectF rect = sceneRect(item);
    for (QQuickItem *up = item->parentItem(); up && up != boundary; up = up->parentItem()) {
        if (!up->clip())
            continue;
        const QRectF viewport = sceneRect(up);
        if (contains(viewport, rect))
            continue;
        if (isFlickable(up)) {
            // A view scrolls what lies within its content into sight.
            auto *content = up->property("contentItem").value<QQuickItem *>();
            const QRectF bounds(up->property("originX").toReal(), up->property("originY").toReal(),
                                extent(up, "contentWidth", up->width()),
                                extent(up, "contentHeight", up->height()));
            // Only up and down: a wheel does not scroll sideways and a row is read at a glance,
            // so a control cut at a side edge counts as lost.
            const bool sideways = rect.left() < viewport.left() - kSlack
                                  || rect.right() > viewport.right() + kSlack;
            const bool scrolls = up->property("interactive").toBool()
                                 || (up->parentItem() && up->parentItem()->inherits("QQuickContainer"));
            const QRectF inContent = item->mapRectToItem(content, QRectF(0, 0, item->width(), item->height()));
            if (content && scrolls && !sideways && contains(bounds, inContent)) {
                rect &= viewport;
                continue;
            }
        }
        return QStringLiteral("lies outside %1 (%2 of %3)")
            .arg(describe(up), rectText(rect), rectText(viewport));
    }
    if (!contains(area, rect))
        return QStringLiteral("lies outside the %1 (%2 of %3)")
            .arg(boundary ? QStringLiteral("dialog") : QStringLiteral("window"), rectText(rect),
                 rectText(area));
    return QString();
}

QString LayoutInspector::textFault(QQuickItem *text) const
{
    if (text->property("truncated").toBool())
        return QStringLiteral("is cut");
    const QJSValue drawn = text->property("fontInfo").value<QJSValue>();
    const qreal drawnSize = drawn.property(QStringLiteral("pointSize")).toNumber();
    const QFont font = text->property("font").value<QFont>();
    const bool fitted = text->property("fontSizeMode").toInt() != 0;
    // Whole pixels: a 7 pt text is drawn at 6.75 pt on a 96 dpi screen.
    if (fitted && drawn.property(QStringLiteral("pixelSize")).toInt() < QFontInfo(font).pixelSize()
        && drawnSize < kSmallestPointSize - 0.05)
        return QStringLiteral("shrinks to %1 pt").arg(drawnSize, 0, 'f', 1);
    if (!fitted && font.pointSizeF() > 0 && font.pointSizeF() < kSmallestPointSize)
        return QStringLiteral("is set in %1 pt").arg(font.pointSizeF());
    const qreal room = text->width() - text->property("leftPadding").toReal()
                       - text->property("rightPadding").toReal();
    const qreal height = text->height() - text->property("topPadding").toReal()
                         - text->property("bottomPadding").toReal();
    // A line that only just fits here is cut where the fonts are hinted a little wider.
    if (text->property("contentWidth").toReal() > room + kSlack)
        return QStringLiteral("runs %1 px past its width")
            .arg(qRound(text->property("contentWidth").toReal() - room));
    if (text->property("contentHeight").toReal() > height + kSlack)
        return QStringLiteral("runs %1 px past its height")
            .arg(qRound(text->property("contentHeight").toReal() - height));
    return QString();
}

void LayoutInspector::collect(QQuickItem *item, QQuickItem *boundary, const QRectF &area,
                              QVector<Element> *controls, QVector<Element> *texts) const
{
    if (!item->isVisible() || qFuzzyIsNull(item->opacity()))
        return;
    // A panel slid out of the window (the device drawer) is away, not lost.
    const QVariant opened = item->property("opened");
    if (opened.isValid() && !item->inherits("QQuickPopup") && !opened.toBool())
        return;
    // A page view keeps its other pages in place but does not draw them.
    const QQuickItem *holder = item->parentItem() ? item->parentItem()->parentItem() : nullptr;
    if (holder && holder->parentItem() && holder->parentItem()->inherits("QQuickSwipeView")
        && holder->parentItem()->property("currentItem").value<QQuickItem *>() != item)
        return;
    const QRectF shown = shownRect(item, boundary, area);
    // Out of sight in a folded part or a scrolled view is hidden; pushed off the page or the
    // window is lost, and only the bounds check can tell.
    const bool judged = !shown.isEmpty() || lostOffPage(item, boundary, area);
    if (isControl(item) && judged)
        controls->append({item, shown});
    else if (isText(item) && judged && isOwnText(item->property("text").toString()))
        texts->append({item, shown});
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children)
        collect(child, boundary, area, controls, texts);
}

QStringList LayoutInspector::inspect(const QList<QQuickItem *> &roots, QQuickItem *boundary,
                                     const QRectF &area) const
{
    QVector<Element> controls;
    QVector<Element> texts;
    for (QQuickItem *root : roots)
        collect(root, boundary, area, &controls, &texts);

    QStringList faults;
    for (int i = 0; i < controls.size(); ++i) {
        const Element &one = controls[i];
        for (int j = i + 1; j < controls.size(); ++j) {
            const Element &other = controls[j];
            if (related(one.item, other.item))
                continue;
            const QRectF common = one.shown & other.shown;
            if (common.width() > kSlack && common.height() > kSlack)
                faults << QStringLiteral("%1 overlaps %2 (%3)")
                              .arg(describe(one.item), describe(other.item), rectText(common));
        }
    }
    for (const QVector<Element> *list : {&controls, &texts}) {
        for (const Element &element : *list) {
            const QString lost = unreachable(element.item, boundary, area);
            if (!lost.isEmpty())
                faults << describe(element.item) + QLatin1Char(' ') + lost;
        }
    }
    for (const Element &text : texts) {
        const QString fault = textFault(text.item);
        if (!fault.isEmpty())
            faults << describe(text.item) + QLatin1Char(' ') + fault;
    }
    return faults;
}

QStringList LayoutInspector::inspectWindow(QQuickWindow *window) const
{
    QList<QQuickItem *> roots;
    const QList<QQuickItem *> children = window->contentItem()->childItems();
    for (QQuickItem *child : children) {
        if (!child->inherits("QQuickOverlay"))
            roots << child;
    }
    return inspect(roots, nullptr, QRectF(0, 0, window->width(), window->height()));
}

QStringList LayoutInspector::inspectItem(QQuickWindow *window, QQuickItem *item) const
{
    return inspect({item}, nullptr, QRectF(0, 0, window->width(), window->height()));
}

QStringList LayoutInspector::inspectPopup(QQuickWindow *window, QObject *popup) const
{
    auto *content = popup->property("contentItem").value<QQuickItem *>();
    QQuickItem *frame = content ? content->parentItem() : nullptr;
    if (!frame)
        return {QStringLiteral("%1 shows nothing").arg(typeName(popup))};
    const QRectF area = sceneRect(frame) & QRectF(0, 0, window->width(), window->height());
    QStringList faults = inspect({frame}, frame, area);
    if (!contains(QRectF(0, 0, window->width(), window->height()), sceneRect(frame)))
        faults << QStringLiteral("%1 '%2' lies outside the window (%3)")
                      .arg(typeName(popup), popup->objectName(), rectText(sceneRect(frame)));
    return faults;
}
