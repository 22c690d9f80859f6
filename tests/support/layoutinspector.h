#ifndef LAYOUTINSPECTOR_H
#define LAYOUTINSPECTOR_H

#include <QRectF>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

class QObject;
class QQuickItem;
class QQuickWindow;

// Looks at what a window shows and names its layout faults: two visible, enabled controls
// (neither inside the other) that overlap; a control or a text of the program that lies,
// wholly or partly, outside what shows it with no way to scroll to it; and a text of the
// program that is elided, runs out of its box or is drawn smaller than 7 pt. Texts of the
// program are those of its translation catalogue, in either language (a message of arguments
// and punctuation alone claims none); what the interface or a responder reports is not judged.
class LayoutInspector
{
public:
    // Reads the messages of a Qt Linguist catalogue (sources and translations).
    bool loadCatalogue(const QString &path, QString *error);

    // The window without its popups, or one open popup alone.
    QStringList inspectWindow(QQuickWindow *window) const;
    QStringList inspectPopup(QQuickWindow *window, QObject *popup) const;
    // One item of the window and what it holds.
    QStringList inspectItem(QQuickWindow *window, QQuickItem *item) const;

    // Waits until what the window shows stands still: no delegate still being made, and every
    // item where it was on the frames before (a view places a new delegate, a layout sizes it,
    // only on a later frame). False when it still moves after `timeoutMs`.
    static bool waitUntilSettled(QQuickWindow *window, int timeoutMs = 5000);

    // Dialogs and menus, not tooltips nor the lists of combo boxes.
    static bool isCheckedPopup(const QObject *object);
    // The QML type or class of `object`, without the engine's suffix.
    static QString typeName(const QObject *object);

    bool isOwnText(const QString &text) const;
    // A translation of the catalogue that differs from its source.
    bool isTranslation(const QString &text) const { return m_translations.contains(text); }

private:
    struct Element
    {
        QQuickItem *item = nullptr;
        QRectF shown; // the part that can be seen, in scene coordinates
    };

    QStringList inspect(const QList<QQuickItem *> &roots, QQuickItem *boundary,
                        const QRectF &area) const;
    void collect(QQuickItem *item, QQuickItem *boundary, const QRectF &area,
                 QVector<Element> *controls, QVector<Element> *texts) const;
    static bool isControl(const QQuickItem *item);
    static bool isText(const QQuickItem *item);
    static const QQuickItem *owner(const QQuickItem *item);
    // One holds the other, or both are parts of the same thing.
    static bool related(const QQuickItem *one, const QQuickItem *other);
    // The part of `item` left by the clipping items above it and `area`.
    static QRectF shownRect(QQuickItem *item, QQuickItem *boundary, const QRectF &area);
    // True when what hides `item` is the edge of a page or of the window, not a folded part
    // or a scrolled view.
    static bool lostOffPage(QQuickItem *item, QQuickItem *boundary, const QRectF &area);
    // Empty when every part of `item` can be seen or scrolled into view; else what is lost.
    static QString unreachable(QQuickItem *item, QQuickItem *boundary, const QRectF &area);
    QString textFault(QQuickItem *text) const;
    static QString describe(const QQuickItem *item);

    QSet<QString> m_texts;
    QSet<QString> m_translations;
    QVector<QRegularExpression> m_patterns;
};

#endif // LAYOUTINSPECTOR_H
