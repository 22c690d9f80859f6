#ifndef BENCHENVIRONMENT_H
#define BENCHENVIRONMENT_H

#include <QTemporaryDir>

// What a benchmark that shows the window sets before its application object is made: the
// program's one heap for every thread, no display (offscreen, unless `keepPlatform` and a
// platform is already chosen, as under Xvfb), the software renderer the figures are taken
// with, no platform chatter, and empty settings of its own, never the user's. It lives as long
// as the benchmark.
class BenchEnvironment
{
public:
    explicit BenchEnvironment(bool keepPlatform = false);

private:
    QTemporaryDir m_settings;
};

#endif // BENCHENVIRONMENT_H
