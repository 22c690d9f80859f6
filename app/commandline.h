#ifndef COMMANDLINE_H
#define COMMANDLINE_H

#include <QString>
#include <QStringList>

// The program's options: --help, --version, --simulate [FILE] (also --simulate=FILE), and
// --check-interface (with --drive-line), which checks the interface without a window.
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
    // Whether to run the interface check on standard output instead of the window, and
    // whether it may drive the DMX line with its test pattern.
    bool checkInterface() const { return m_checkInterface; }
    bool driveLine() const { return m_driveLine; }
    // What to print for ShowHelp, ShowVersion and Fail.
    QString text() const { return m_text; }

    static QString builtInRig();

private:
    Action m_action = Run;
    bool m_simulate = false;
    QString m_rigPath;
    bool m_checkInterface = false;
    bool m_driveLine = false;
    QString m_text;
};

#endif // COMMANDLINE_H
