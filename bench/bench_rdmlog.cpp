// What the RDM log costs, on a discovery with data of 100 responders with 8 sub-devices each
// (the simulated interface on the virtual link clock: no waiting, only work).
//   bench_rdmlog link   the link alone on this thread: its CPU time per transaction without an
//                       observer and with the log's recorder, and the transactions of the
//                       discovery; the heap a ring full of them takes (glibc's count)
//   bench_rdmlog view   the real window and controller: GUI-thread CPU time per recorded
//                       transaction with the log view open, against the same discovery with
//                       the log unhooked from the link
// Prints tab-separated rows; scripts/bench lines them up with the other benchmarks' rows.
#include "app/metatypes.h"
#include "controller/kvconverter.h"
#include "controller/rdmlogmodel.h"
#include "controller/rdmlogrecorder.h"
#include "link/virtuallinkclock.h"
#include "link/zt460.h"
#include "sim/simulatedinterface.h"
#include "support/benchenvironment.h"
#include "support/benchreport.h"
#include "support/benchrigs.h"
#include "support/windowfixture.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QtTest>

#include <cstdio>
#include <ctime>
#include <malloc.h>

namespace {

double threadCpuMs()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1000.0 + now.tv_nsec / 1e6;
}

// The heap an entry would take if none of its bytes were shared with the rest of the program
// (as when the device list has been cleared since): the entry and each array's block.
size_t ownBytes(const RdmLogEntry &entry)
{
    size_t bytes = sizeof(RdmLogEntry);
    for (const QByteArray *array : {&entry.request.uid, &entry.request.parameterData,
                                    &entry.request.message, &entry.result.data}) {
        if (!array->isEmpty())
            bytes += (sizeof(QArrayData) + size_t(array->capacity()) + 1 + 15) / 16 * 16;
    }
    return bytes;
}

QString microseconds(double us)
{
    return QString::number(us, 'f', 2) + QStringLiteral(" us");
}

struct LinkRun
{
    double cpuMs = 0;
    int transactions = 0;
};

int runLink()
{
    VirtualLinkClock clock;
    SimulatedInterface sim(&clock);
    sim.setRig(generatedRig(100, 8));
    Zt460 link(&sim, &clock);
    emit link.deviceAttached(true);
    clock.advanceMs(2000);
    QCoreApplication::processEvents();

    RdmLogRecorder recorder;
    RdmLogModel log;
    QObject::connect(&recorder, &RdmLogRecorder::recorded, &log, &RdmLogModel::add);
    const auto discover = [&](LinkObserver *observer) {
        link.setObserver(observer);
        const double start = threadCpuMs();
        link.searchRDMDevices(2);
        const double cpu = threadCpuMs() - start;
        link.setObserver(nullptr);
        return cpu;
    };
    // One run each way first, so that both measured runs find the heap and caches warm.
    discover(nullptr);
    discover(&recorder);
    QCoreApplication::processEvents();
    log.clear();

    const double without = discover(nullptr);
    const size_t heapBefore = mallinfo2().uordblks;
    const double with = discover(&recorder);
    QCoreApplication::processEvents();
    const size_t heapAfter = mallinfo2().uordblks;
    const int transactions = log.held();
    if (transactions == 0) {
        std::fprintf(stderr, "link: the log recorded nothing\n");
        return 1;
    }
    reportRow(QStringLiteral("RDM log, 100 x 8 discovery with data: transactions"), QStringLiteral("-"),
              QString::number(transactions),
              QStringLiteral("<= %1 (ring)").arg(log.capacity()), transactions <= log.capacity());
    // A transaction takes 50 ms or more on the line; a few microseconds are nothing beside it.
    const double addedUs = 1000.0 * (with - without) / transactions;
    reportRow(QStringLiteral("RDM log: link-thread CPU per transaction (before: no log)"),
              microseconds(1000.0 * without / transactions),
              microseconds(1000.0 * with / transactions),
              QStringLiteral("<= 5 us added"), addedUs <= 5.0);
    const auto mb = [](double bytes) {
        return QString::number(bytes / (1024.0 * 1024.0), 'f', 1) + QStringLiteral(" MB");
    };
    // The ring takes room for all its entries when it is made; the entries fill their part.
    const double heap = double(heapAfter - heapBefore) + double(transactions) * sizeof(RdmLogEntry);
    reportRow(QStringLiteral("RDM log: heap of those transactions in the ring"), QStringLiteral("-"),
              mb(heap) + QStringLiteral(" (%1 B each)").arg(heap / transactions, 0, 'f', 0));
    double own = 0;
    for (int row = 0; row < log.rowCount(); ++row)
        own += double(ownBytes(*log.entryAt(row)));
    reportRow(QStringLiteral("RDM log: full ring, no bytes shared (estimate)"), QStringLiteral("-"),
              mb(own / transactions * log.capacity())
                  + QStringLiteral(" (%1 B each)").arg(own / transactions, 0, 'f', 0));
    return 0;
}

int runView(int argc, char **argv)
{
    BenchEnvironment environment;
    QGuiApplication app(argc, argv);

    WindowFixture fixture;
    QString error;
    if (!fixture.start(&error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    fixture.rig().sim.setRig(generatedRig(100, 8));
    if (!fixture.connect()) {
        std::fprintf(stderr, "the simulated interface did not connect\n");
        return 1;
    }
    RdmLogModel *log = fixture.converter()->rdmlog();
    QObject *dialog = fixture.dialog(QStringLiteral("rdmLogDialog"));
    QMetaObject::invokeMethod(dialog, "open");
    const auto discover = [&] {
        log->clear();
        const double start = threadCpuMs();
        const bool found = fixture.discover(2);
        const double cpu = threadCpuMs() - start;
        if (!found)
            std::fprintf(stderr, "view: the discovery did not find the rig\n");
        return cpu;
    };
    const double with = discover();
    const int transactions = log->held();
    // Unhooked, the log hears nothing; the discovery's own GUI work is what is left.
    Zt460::instance()->setObserver(nullptr);
    const double without = discover();
    if (transactions == 0 || log->held() != 0) {
        std::fprintf(stderr, "view: the log was not recorded as expected\n");
        return 1;
    }
    reportRow(QStringLiteral("RDM log, view open: GUI-thread CPU per recorded transaction"),
              QStringLiteral("-"), microseconds(1000.0 * (with - without) / transactions),
              QStringLiteral("<= 100 us"), (with - without) / transactions <= 0.1);
    reportRow(QStringLiteral("RDM log, view open: GUI-thread CPU of the discovery"),
              QString::number(without, 'f', 0) + QStringLiteral(" ms"),
              QString::number(with, 'f', 0) + QStringLiteral(" ms"));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc > 1 && qstrcmp(argv[1], "view") == 0)
        return runView(argc, argv);
    QCoreApplication app(argc, argv);
    registerMetaTypes();
    return runLink();
}
