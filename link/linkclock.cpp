/*
 * Defines the clock interface's virtual destructor outside the header.
 */
#include "link/linkclock.h"

LinkClock::~LinkClock() = default;
