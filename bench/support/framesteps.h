#ifndef FRAMESTEPS_H
#define FRAMESTEPS_H

#include <functional>
#include <vector>

class QQuickItem;
class QQuickWindow;

// Runs `steps` steps of a page, `step(i)` each, and returns for each the real time until the
// window has drawn the frame that step caused, in milliseconds.
std::vector<double> timeFrames(QQuickWindow *window, int steps,
                               const std::function<void(int)> &step);
// Scrolls `view` (a Flickable) `stepPx` a frame from its top to its end and back.
std::vector<double> scrollEndToEnd(QQuickWindow *window, QQuickItem *view, double stepPx);

#endif // FRAMESTEPS_H
