/*
 * Installs an absent scripted port and a static clock as Zt460's backend; both outlive the call.
 */
#include "support/idlelink.h"

#include "link/virtuallinkclock.h"
#include "link/zt460.h"
#include "support/scriptedport.h"

void useIdleLink()
{
    static VirtualLinkClock clock;
    static ScriptedPort port(&clock);
    port.setPresent(false);
    Zt460::setBackend(&port, &clock);
}
