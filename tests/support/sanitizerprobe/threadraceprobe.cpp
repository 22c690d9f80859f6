// A slot on a worker thread and the main thread both write one plain number, the way a link
// slot and the GUI could. Run as "race", the main thread writes it while the worker's write is
// ordered by nothing ThreadSanitizer can see: it must report the race and end with an error.
// Run as "queued", the main thread writes it, and reads what the worker built, in a slot the
// worker's signal reached through Qt's queue, which orders it all: there is no race and the
// run must end cleanly.
#include "link/threadhandoff.h"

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
        emit touched(frame);
    }

signals:
    void touched(const QByteArray &frame);
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const bool queued = argc > 1 && std::strcmp(argv[1], "queued") == 0;
    ThreadHandoff::install();

    QThread thread;
    Worker worker;
    worker.moveToThread(&thread);
    thread.start();

    if (queued) {
        QObject::connect(&worker, &Worker::touched, &app, [&](const QByteArray &frame) {
            shared = 2 + frame.at(frame.size() - 1);
            app.quit();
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
