/*
 * Gives the fuzz targets one Qt application per process, their input as a byte array, event
 * processing and a failure exit. start() comes first, because the objects under test need the
 * application and the registered types; settle() comes after those objects are gone and carries
 * out what they left posted. Failed checks and fatal Qt messages both end in abort(), which a
 * fuzzer sees as a crash.
 */
#include "fuzzharness.h"

#include "app/metatypes.h"
#include "link/virtuallinkclock.h"
#include "link/zt460.h"

#include <QCoreApplication>
#include <QMetaProperty>
#include <QVariantList>

#include <cstdio>
#include <cstdlib>

namespace FuzzHarness {

void start()
{
    // QCoreApplication keeps referring to argc and argv, so both must live as long as it does.
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    static QCoreApplication *application = nullptr;
    if (application)
        return;
    qputenv("QT_LOGGING_RULES", "*=false");
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        if (type == QtFatalMsg) {
            std::fprintf(stderr, "fatal: %s\n", qPrintable(text));
            std::abort();
        }
    });
    application = new QCoreApplication(argc, argv);
    registerMetaTypes();
}

QByteArray bytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), int(size));
}

void settle()
{
    // processEvents() leaves deferred deletions pending when no event loop runs, so they are sent
    // explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void connect(Zt460 *link, VirtualLinkClock *clock)
{
    QMetaObject::invokeMethod(link, "connectToDevice", Qt::DirectConnection, Q_ARG(bool, true));
    clock->advanceMs(2000);
    QCoreApplication::processEvents();
}

void readProperties(const QObject *object)
{
    if (!object)
        return;
    const QMetaObject *meta = object->metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QVariant value = meta->property(i).read(object);
        // The read above already ran the getter; only lists lead further down, and an entry
        // without a QObject gives null, where the recursion ends.
        if (value.userType() != QMetaType::QVariantList)
            continue;
        for (const QVariant &entry : value.toList())
            readProperties(entry.value<QObject *>());
    }
}

void fail(const char *what, const char *file, int line)
{
    std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, what);
    std::abort();
}

} // namespace FuzzHarness
