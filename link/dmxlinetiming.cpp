#include "link/dmxlinetiming.h"

#include <limits>

namespace {
// A DMX512 slot: start bit, 8 data bits and 2 stop bits at 250 kbit/s.
const qint64 slotUs = 44;
} // namespace

qint64 DmxLineTiming::frameTimeUs(int levels) const
{
    const qint64 slots = qint64(qMax(levels, 0)) + 1;
    return qint64(breakUs) + markAfterBreakUs + slots * (slotUs + markBetweenSlotsUs)
        + markBetweenFramesUs;
}

int DmxLineTiming::frameTimeMs(int levels) const
{
    const qint64 ms = (frameTimeUs(levels) + 999) / 1000;
    return int(qMin<qint64>(ms, std::numeric_limits<int>::max()));
}
