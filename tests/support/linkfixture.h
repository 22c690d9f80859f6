#ifndef LINKFIXTURE_H
#define LINKFIXTURE_H

#include "link/virtuallinkclock.h"
#include "link/zt460.h"
#include "support/linkrecorder.h"
#include "support/scriptedport.h"

#include <QString>

// A link on a scripted port and a virtual clock, living in the test's thread, with a recorder
// on its signals. The interface starts plugged in with serial "000123", device name "ZT460"
// and firmware "1.3.0".
struct LinkFixture
{
    LinkFixture();

    // The 64-byte identity block as the interface stores it (scrambled).
    static QByteArray identityBlock(const QByteArray &name, const QByteArray &firmware);

    // What the watcher does: the link's own deviceAttached signal.
    void attach(bool attached);
    // Moves virtual time on and runs the timers that fell due.
    void advance(int ms);
    // attach(true) and the open attempt 2000 ms later; then forgets transfers and signals.
    void connectLink();

    VirtualLinkClock clock;
    ScriptedPort port;
    Zt460 link;
    LinkRecorder recorder;
};

#endif // LINKFIXTURE_H
