#ifndef LINKCHECKER_H
#define LINKCHECKER_H

class Zt460;

// Watches what a link reports while a fuzz target drives it and ends the run on anything the
// controller could not take: unbalanced busy signals, a UID that is no device's, an invalid
// DEVICE_INFO record, an empty result, a sub-device beyond RDM's 512.
class LinkChecker
{
public:
    explicit LinkChecker(Zt460 *link);
    // The last operation has ended: busy was reported as often true as false.
    void checkIdle() const;

private:
    int m_busy = 0;
};

#endif // LINKCHECKER_H
