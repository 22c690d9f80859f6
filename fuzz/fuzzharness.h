#ifndef FUZZHARNESS_H
#define FUZZHARNESS_H

#include <QByteArray>

#include <cstddef>
#include <cstdint>

class QObject;
class VirtualLinkClock;
class Zt460;

// What every fuzz target shares: one application object for the whole run (the model objects
// and the link post events and deferred deletions), quiet logging, and a check that ends the
// run as a finding.
namespace FuzzHarness {

void start();
QByteArray bytes(const uint8_t *data, size_t size);
// Runs the deferred deletions and the events that have become due.
void settle();
// Asks the link to connect and moves virtual time past its open delay.
void connect(Zt460 *link, VirtualLinkClock *clock);
// Reads every property of `object` and of the objects its lists hold, as the views would.
void readProperties(const QObject *object);
[[noreturn]] void fail(const char *what, const char *file, int line);

} // namespace FuzzHarness

#define FUZZ_CHECK(condition)                                                                  \
    do {                                                                                       \
        if (!(condition))                                                                      \
            FuzzHarness::fail(#condition, __FILE__, __LINE__);                                 \
    } while (false)

#endif // FUZZHARNESS_H
