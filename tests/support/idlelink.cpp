#include "support/idlelink.h"

#include "link/libusbport.h"
#include "link/virtuallinkclock.h"
#include "link/zt460.h"

void useIdleLink()
{
    static VirtualLinkClock clock;
    static LibusbPort port;
    Zt460::setBackend(&port, &clock);
}
