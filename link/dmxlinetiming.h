#ifndef DMXLINETIMING_H
#define DMXLINETIMING_H

#include <QtGlobal>

// The line timing the interface transmits with, in microseconds, and what it makes of a
// frame: break, mark after break, the start code and the levels as slots of 11 bits at 4 us
// each with the mark between slots after every one, and the mark between frames.
struct DmxLineTiming
{
    uint breakUs = 176;
    uint markAfterBreakUs = 60;
    uint markBetweenSlotsUs = 0;
    uint markBetweenFramesUs = 0;

    // How long the line takes for one frame of `levels` levels.
    qint64 frameTimeUs(int levels) const;
    // The same in whole milliseconds, rounded up: frames started that far apart never go out
    // faster than the line carries them.
    int frameTimeMs(int levels) const;
};

#endif // DMXLINETIMING_H
