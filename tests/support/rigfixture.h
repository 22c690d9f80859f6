#ifndef RIGFIXTURE_H
#define RIGFIXTURE_H

#include "link/virtuallinkclock.h"
#include "sim/simulatedinterface.h"
#include "support/faultport.h"
#include "support/recordingport.h"

class KvConverter;

// The whole chain below the controller for end-to-end tests: the built-in rig on a simulated
// interface, behind a port that can spoil its answers (passing them on untouched unless told
// otherwise), seen through a recording port, on a virtual clock, with the process's link on
// them. The link is one per process, so is this; the first call sets the link's backend and
// must come before the first controller is built.
struct RigFixture
{
    static RigFixture &instance();

    // Lets the controller's connect request reach the link and moves virtual time past the
    // link's open delay; true once the controller reports the interface connected.
    bool connect(KvConverter *converter);
    // Returns once everything posted to the link so far has run and what it reported has
    // reached the GUI thread's objects.
    static void syncLink();
    // syncLink(), then virtual time moved on by more than any test's frame time and
    // syncLink() again: a frame the link holds back to keep the line's pace goes out.
    void passFrameTime();

    VirtualLinkClock clock;
    SimulatedInterface sim;
    FaultPort faults;
    RecordingPort port;

private:
    RigFixture();
};

#endif // RIGFIXTURE_H
