/*
 * Drives a Qt Quick window step by step and measures how long each step takes to reach the screen.
 * Scrolling is one such run, with a step that moves the view's content.
 */
#include "support/framesteps.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

#include <algorithm>
#include <cmath>

std::vector<double> timeFrames(QQuickWindow *window, int steps,
                               const std::function<void(int)> &step)
{
    QSignalSpy frames(window, &QQuickWindow::frameSwapped);
    std::vector<double> times;
    for (int i = 0; i < steps; ++i) {
        const int before = frames.count();
        QElapsedTimer timer;
        timer.start();
        step(i);
        // Carries out pending deleteLater() calls within the measured time; processEvents() alone
        // may leave them waiting.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Asks for a frame even when the step changed nothing, since the loop below ends only when
        // one is swapped.
        window->update();
        while (frames.count() == before)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    return times;
}

std::vector<double> scrollEndToEnd(QQuickWindow *window, QQuickItem *view, double stepPx)
{
    const double end = std::max(0.0, view->property("contentHeight").toDouble() - view->height());
    const int steps = int(std::ceil(end / stepPx));
    return timeFrames(window, 2 * steps, [&](int i) {
        // Counts up and then down: with an end of 250 and steps of 100, the positions are 100,
        // 200, 250, 200, 100, 0. The minimum below stops the last step down at the end.
        const int at = i < steps ? i + 1 : 2 * steps - i - 1;
        view->setProperty("contentY", std::min(at * stepPx, end));
    });
}
