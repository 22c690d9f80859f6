#ifndef USBTRANSFERCOST_H
#define USBTRANSFERCOST_H

#include <QtGlobal>

// What one control transfer costs on a full-speed bus, as modelled for the simulated interface
// and the benchmarks: the yardstick that measured transfer times are compared with.
class UsbTransferCost
{
public:
    // Microseconds for a control transfer with `length` bytes in its data stage.
    static qint64 fullSpeedUs(int length);
};

#endif // USBTRANSFERCOST_H
