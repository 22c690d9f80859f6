#ifndef IDLELINK_H
#define IDLELINK_H

// Gives the process's link a clock that nobody moves on, so its open attempt never comes due
// and it never touches a bus: for tests of the controller's own logic, which only need the link
// thread to exist. Call once per process, before the first controller is built.
void useIdleLink();

#endif // IDLELINK_H
