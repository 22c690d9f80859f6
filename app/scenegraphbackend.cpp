/*
 * Tries OpenGL once and falls back to Qt Quick's software renderer when the trial fails.
 */
#include "app/scenegraphbackend.h"

#include <QCoreApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <cstdio>

namespace {

// Creating a context is not proof enough, so it is also made current on an offscreen surface,
// which needs no window.
bool openGlWorks()
{
    QOpenGLContext context;
    if (!context.create())
        return false;
    // Some drivers hand out a context that cannot be made current; that fails the same way.
    QOffscreenSurface surface;
    // The surface takes the format the context really got, since the two must be compatible for
    // makeCurrent() to succeed.
    surface.setFormat(context.format());
    surface.create();
    const bool current = surface.isValid() && context.makeCurrent(&surface);
    if (current)
        context.doneCurrent();
    return current;
}

} // namespace

bool chooseSceneGraphBackend()
{
    // Checked first, so a renderer set in the environment also skips the OpenGL trial.
    if (!qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")
        || !qEnvironmentVariableIsEmpty("QMLSCENE_DEVICE"))
        return false;
    if (openGlWorks())
        return false;
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    const QString notice = QCoreApplication::translate(
        "SceneGraphBackend",
        "OpenGL is not available here; drawing with Qt Quick's software renderer.");
    std::fputs(qPrintable(QStringLiteral("zt460: ") + notice + QLatin1Char('\n')), stderr);
    return true;
}
