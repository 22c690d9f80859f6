#ifndef LINKFENCE_H
#define LINKFENCE_H

#include <QObject>

// A marker that the controller queues among its requests to the link. It lives on the link's
// thread, whose calls run in posting order, and its answer comes back queued behind everything
// the link reported meanwhile: once `passed` arrives, the link has run every request posted
// before the marker and the controller has received all it said about them.
class LinkFence : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    void passed(int kind);

public slots:
    void pass(int kind) { emit passed(kind); }
};

#endif // LINKFENCE_H
