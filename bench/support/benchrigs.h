#ifndef BENCHRIGS_H
#define BENCHRIGS_H

#include "sim/simulatedrig.h"

// The rigs the benchmarks read: the built-in one, and a large one made from its units.
SimulatedRig builtinRig();
// `responders` responders with `subdevices` sub-devices each: the roots take turns being the
// built-in rig's moving head, dimmer rack and LED wash, the sub-devices are its dimmers.
SimulatedRig generatedRig(int responders, int subdevices);
// generatedRig() with the roots laid end to end over the universe, again and again, on top of
// the sub-devices: every channel has more than one occupant.
SimulatedRig overlappedRig(int responders, int subdevices);
// The same rig with its responders no longer describing their slots or reporting status, as
// the rigs were before those reads existed.
SimulatedRig withoutSlotsAndStatus(SimulatedRig rig);

#endif // BENCHRIGS_H
