#ifndef BEHAVIOURPOLICY_H
#define BEHAVIOURPOLICY_H

// Ways the program once worked and has since given up, kept so that the benchmarks and the
// comparison tests can set the old way beside the current one. A default-constructed policy is
// the program's behaviour, and the only one the program itself builds. Each old way is one
// flag, off by default; the link and the controller each read the flags that concern them.
struct BehaviourPolicy
{
    // The link's reads also send the requests that E1.20 and what the device reported say it
    // must refuse (GETs of SET-only PIDs, PARAMETER_DESCRIPTION of non-manufacturer PIDs,
    // personality descriptions of a unit that does not list them), and a discovery reads every
    // device's supported parameters afresh.
    bool sendsRequestsBoundToFail = false;
    // The controller builds a whole frame from the channels at every level change, and the
    // link sends every frame instead of only the newest.
    bool frameEveryLevelChange = false;
    // Within one read of a unit the link asks again for what that read was already told: the
    // DEVICE_INFO for the sensors, the labels read first again as listed parameters.
    bool asksAgainWithinRead = false;
    // The link sends a waiting frame as soon as it is free, however soon after the last one,
    // instead of at most one per frame time of the line timing.
    bool framesAsFastAsTheLinkIsFree = false;
};

#endif // BEHAVIOURPOLICY_H
