#ifndef BENCHWAIT_H
#define BENCHWAIT_H

#include <functional>

// Runs the GUI thread's event loop until `done` holds; false when `timeoutMs` passes first.
bool waitFor(const std::function<bool()> &done, int timeoutMs);

#endif // BENCHWAIT_H
