// A slot on a worker thread and the main thread both write one plain number, the way a link
// slot and the GUI could. Run as "race", the main thread writes it while the worker's write is
// ordered by nothing ThreadSanitizer can see: it must report the race and end with an error.
// Run as "queued", the main thread writes it, and reads what the worker built, in a slot the
// worker's signal reached through Qt's queue, which orders it all: there is no race and the
// run must end cleanly. The signal also carries a request, a type of the program's own whose
// copy into Qt's queued event is made in the program's code after the signal began, and the
// worker does nothing more after it, so only the order Qt's queue gives covers that copy.
#include "link/threadhandoff.h"
#include "rdm/rdmpacket.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <cstdio>
#include <cstring>

namespace {

int shared = 0;
// Relaxed on purpose: it lets the main thread wait for the worker without ordering anything.
std::atomic<bool> written{false};

class Worker : public QObject
{
    Q_OBJECT

public slots:
    void touch()
    {
        shared = 1;
        QByteArray frame(64, '\0');
        for (int i = 0; i < frame.size(); ++i)
            frame[i] = char(i);
        written.store(true, std::memory_order_relaxed);
        emit touched(frame, RdmPacket(frame.left(6), RdmPacket::GetCmd, RdmPacket::DeviceInfo, 1));
    }

signals:
    void touched(const QByteArray &frame, const RdmPacket &request);
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const bool queued = argc > 1 && std::strcmp(argv[1], "queued") == 0;
    ThreadHandoff::install();
    qRegisterMetaType<RdmPacket>();

    QThread thread;
    Worker worker;
    worker.moveToThread(&thread);
    thread.start();

    if (queued) {
        bool received = false;
        QObject::connect(&worker, &Worker::touched, &app,
                         [&](const QByteArray &frame, const RdmPacket &request) {
            shared = 2 + frame.at(frame.size() - 1) + request.subdevice();
            received = true;
            app.quit();
        });
        // A busy GUI thread takes a posted call from its queue without being woken for it, the
        // one way in which the wake-up (a file descriptor ThreadSanitizer does see) orders nothing.
        QTimer::singleShot(0, &app, [&] {
            while (!received)
                QCoreApplication::sendPostedEvents();
        });
    } else {
        QTimer::singleShot(0, &app, [&] {
            while (!written.load(std::memory_order_relaxed))
                QThread::yieldCurrentThread();
            shared = 2;
            app.quit();
        });
    }
    QMetaObject::invokeMethod(&worker, &Worker::touch, Qt::QueuedConnection);
    app.exec();
    thread.quit();
    thread.wait();
    std::printf("%d\n", shared);
    return 0;
}

#include "threadraceprobe.moc"
