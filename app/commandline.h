#ifndef COMMANDLINE_H
#define COMMANDLINE_H

#include <QString>
#include <QStringList>

// The program's options: --help, --version and --simulate [FILE] (also --simulate=FILE).
// Parsed under a plain core application, before any window system is touched, so that --help
// and --version work on a terminal without a display.
class CommandLine
{
public:
    enum Action { Run, ShowHelp, ShowVersion, Fail };

    explicit CommandLine(const QStringList &arguments);

    Action action() const { return m_action; }
    // Whether to run on the simulated interface, and the rig it loads.
    bool simulate() const { return m_simulate; }
    QString rigPath() const { return m_rigPath; }
    // What to print for ShowHelp, ShowVersion and Fail.
    QString text() const { return m_text; }

    static QString builtInRig();

private:
    Action m_action = Run;
    bool m_simulate = false;
    QString m_rigPath;
    QString m_text;
};

#endif // COMMANDLINE_H
