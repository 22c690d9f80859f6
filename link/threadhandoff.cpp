#include "link/threadhandoff.h"

#if defined(__SANITIZE_THREAD__)

#include <QObject>

#include <sanitizer/tsan_interface.h>

// Qt's own hook into signal emission, as its test library uses it; exported by Qt Core.
struct QSignalSpyCallbackSet
{
    typedef void (*BeginCallback)(QObject *caller, int signal_or_method_index, void **argv);
    typedef void (*EndCallback)(QObject *caller, int signal_or_method_index);
    BeginCallback signal_begin_callback, slot_begin_callback;
    EndCallback signal_end_callback, slot_end_callback;
};
void qt_register_signal_spy_callbacks(QSignalSpyCallbackSet *callback_set);

namespace {

// One point of order for every queue: an emission or a post releases it, every delivered event
// acquires it. That is what Qt gives (a post locks the receiving thread's queue, a delivery
// locks its own), a little stronger only where a thread posts to itself.
char queueOrder;

void signalBegins(QObject *, int, void **)
{
    __tsan_release(&queueOrder);
}

bool eventDelivered(void **)
{
    __tsan_acquire(&queueOrder);
    return false; // deliver the event as usual
}

} // namespace

void ThreadHandoff::install()
{
    static const bool installed = [] {
        static QSignalSpyCallbackSet callbacks = {signalBegins, nullptr, nullptr, nullptr};
        qt_register_signal_spy_callbacks(&callbacks);
        return QInternal::registerCallback(QInternal::EventNotifyCallback, eventDelivered);
    }();
    Q_UNUSED(installed)
}

void ThreadHandoff::posting()
{
    __tsan_release(&queueOrder);
}

void ThreadHandoff::ending()
{
    __tsan_release(&queueOrder);
}

void ThreadHandoff::joined()
{
    __tsan_acquire(&queueOrder);
}

#else

void ThreadHandoff::install() {}

void ThreadHandoff::posting() {}

void ThreadHandoff::ending() {}

void ThreadHandoff::joined() {}

#endif
