#include "benchenvironment.h"

#include "controller/heapsettings.h"

#include <QtGlobal>

BenchEnvironment::BenchEnvironment(bool keepPlatform)
{
    // As the program does first, before any thread is started.
    HeapSettings::shareOneArena();
    if (!keepPlatform || qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QT_LOGGING_RULES", "qt.qpa.*=false");
    qputenv("XDG_CONFIG_HOME", m_settings.path().toLocal8Bit());
}
