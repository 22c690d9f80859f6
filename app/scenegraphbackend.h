#ifndef SCENEGRAPHBACKEND_H
#define SCENEGRAPHBACKEND_H

// Chooses how Qt Quick draws the window. With a working OpenGL the default renderer is kept;
// where no OpenGL context can be made (a virtual machine without 3D, a remote desktop, the
// offscreen platform) Qt Quick would abort the program, so it is switched to the software
// renderer and one line on standard error says so, in the program's language. A renderer the
// user chose through QT_QUICK_BACKEND (or the older QMLSCENE_DEVICE) is left alone. Call after
// the QGuiApplication exists and its translator is installed, and before the first window is
// created. Returns whether it switched.
bool chooseSceneGraphBackend();

#endif // SCENEGRAPHBACKEND_H
