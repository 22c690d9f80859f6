#pragma once

#include <QIcon>

// The window's icon: every size of it, :/icon and :/icon_<size>x<size>, made PNGs at build time.
// Read with their format named, as the window's images are (utils/pngimageprovider.h): a file
// read by guessing its format loads every image plugin Qt has, the SVG one and the libraries it
// brings among them.
QIcon windowIcon();
