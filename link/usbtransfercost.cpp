#include "link/usbtransfercost.h"

#include <algorithm>

// A full-speed device with a 64-byte endpoint 0. The host starts a control transfer in the
// next 1 ms frame and, with the device's turnaround, its status stage lands about a frame
// later: about 1 ms however short the transfer. On the wire, at 12 Mbit/s or about 11 bits a
// microsecond once bit stuffing and gaps are counted, the setup stage costs some 12 us, each
// data packet its token and handshake (some 6 us) and up to 64 bytes, and the status stage
// some 8 us.
qint64 UsbTransferCost::fullSpeedUs(int length)
{
    const qint64 frameUs = 1000;
    const qint64 setupUs = 12;
    const qint64 statusUs = 8;
    const qint64 packetOverheadUs = 6;
    const int packets = std::max(1, (length + 63) / 64);
    const qint64 dataUs = packets * packetOverheadUs + (qint64(length) * 8 + 11) / 11;
    return frameUs + setupUs + dataUs + statusUs;
}
