/*
 * Defines the step's virtual destructor, so that deleting through a CheckStep pointer destroys the
 * derived step.
 */
#include "check/checkstep.h"

CheckStep::~CheckStep() = default;
