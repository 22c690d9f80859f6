#ifndef LINKRECORDER_H
#define LINKRECORDER_H

#include <QObject>
#include <QStringList>

class Zt460;

// Records the signals a link emits of its own (all but deviceAttached, which others emit), in
// emission order, as short texts that a test compares with the sequence it expects:
//   "busy true", "connected true", "firmware <text>", "sn <text>",
//   "name <text>", "info <text> <ms>", "found <uid> <uid> ...", "deviceinfo <uid>/<sub>",
//   "param <uid>/<sub> <pid, 4 hex digits> <data in hex>", "full <uid>",
//   "parameters <uid>/<sub>", "sensors <uid>/<sub>".
// UIDs are in their 12-digit text form.
class LinkRecorder : public QObject
{
    Q_OBJECT

public:
    explicit LinkRecorder(Zt460 *link);

    QStringList entries;

    // Entries recorded so far, forgotten.
    QStringList take();
};

#endif // LINKRECORDER_H
