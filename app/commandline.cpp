/*
 * Turns the argument list into one outcome, all within the constructor. A bare `--simulate` is
 * first rewritten to carry a value, then Qt's parser reads the list, and the checks after it run
 * in a fixed order. Each mistake, and each request for help or the version, sets the action and
 * its text and returns at once, so the simulation and check settings keep their defaults. Only
 * when no check returns does the action stay at Run and the settings get filled in.
 */
#include "app/commandline.h"

#include "zt460version.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace {
// The loop in the constructor and the replacement in the help text spell this name out again, so
// all of them have to change together.
const char simulateName[] = "simulate";

// A mistake in the options is named, then the way to the list of them.
QString withHelpHint(const QString &problem)
{
    return problem + QLatin1Char('\n')
            + QCoreApplication::translate("CommandLine",
                                          "Try 'zt460 --help' for the list of options.");
}
} // namespace

CommandLine::CommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine", "Configuration and test tool for the ZT460 DMX512/RDM interface."));
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                  QCoreApplication::translate("CommandLine",
                                                              "Displays this help."));
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")},
                                     QCoreApplication::translate("CommandLine",
                                                                 "Displays the version."));
    // The name the help gives the rig file, in its description too.
    const QString file = QCoreApplication::translate("CommandLine", "FILE", "the rig file");
    const QCommandLineOption simulate(
        QString::fromLatin1(simulateName),
        QCoreApplication::translate("CommandLine",
                                    "Runs on a simulated interface with the rig of responders "
                                    "in %1 (--simulate %1 or --simulate=%1); without %1, on "
                                    "the built-in rig.")
            .arg(file),
        file);
    // Without a value name this is a plain switch: in `--check-interface x` the `x` is left over
    // as a positional argument and is refused below.
    const QCommandLineOption checkInterface(
        QStringLiteral("check-interface"),
        QCoreApplication::translate("CommandLine",
                                    "Checks the connected interface without a window, prints "
                                    "each step and saves the report."));
    const QCommandLineOption driveLine(
        QStringLiteral("drive-line"),
        QCoreApplication::translate("CommandLine",
                                    "Lets --check-interface send its DMX test pattern on the "
                                    "line."));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(simulate);
    parser.addOption(checkInterface);
    parser.addOption(driveLine);

    // The parser wants a value for every option that can take one. "--simulate FILE" takes the
    // next argument as the rig unless it is another option; a bare --simulate means the
    // built-in rig. "--simulate=" with nothing after it is a mistake, not the built-in rig.
    QStringList args = arguments;
    // Starts at 1 because the first entry is the program's own name. `--simulate rig.json` is left
    // as it is, while `--simulate --check-interface` becomes `--simulate=:/sim/builtin.json
    // --check-interface`.
    for (int i = 1; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        const bool bare = arg == QLatin1String("--simulate") || arg == QLatin1String("-simulate");
        const bool emptyValue = arg == QLatin1String("--simulate=")
                || arg == QLatin1String("-simulate=");
        // A rig file whose name begins with a dash is not recognised here; it has to be given as
        // `--simulate=-name`. An empty argument does count as a file, which lets the next test
        // refuse it.
        const bool fileFollows = i + 1 < args.size() && !args.at(i + 1).startsWith(QLatin1Char('-'));
        if ((bare && fileFollows && args.at(i + 1).isEmpty()) || emptyValue) {
            m_action = Fail;
            m_text = QCoreApplication::translate("CommandLine",
                                                 "--simulate: the rig file name is empty; use "
                                                 "--simulate alone for the built-in rig");
            return;
        }
        // The `=` form ties the built-in path to its option, so the parser cannot swallow the
        // following option as the value.
        if (bare && fileFollows)
            ++i;
        else if (bare)
            args[i] = QStringLiteral("--simulate=") + builtInRig();
    }

    // parse() only reports a mistake through its result, whereas process() would print it and end
    // the program itself.
    if (!parser.parse(args)) {
        m_action = Fail;
        m_text = withHelpHint(parser.errorText());
        return;
    }
    // Help comes before the checks below, so `--help stray` still shows the help, but a mistake
    // found above wins over it.
    if (parser.isSet(help)) {
        m_action = ShowHelp;
        // The parser shows every value as required; FILE may be left out.
        m_text = parser.helpText().replace(QStringLiteral("--simulate <%1>").arg(file),
                                           QStringLiteral("--simulate [%1]").arg(file));
        return;
    }
    if (parser.isSet(version)) {
        m_action = ShowVersion;
        // The two literals are joined at compile time, so ZT460_VERSION must be a string literal.
        m_text = QStringLiteral("zt460 " ZT460_VERSION);
        return;
    }
    if (!parser.positionalArguments().isEmpty()) {
        m_action = Fail;
        m_text = withHelpHint(
            QCoreApplication::translate("CommandLine", "Unexpected argument: %1")
                .arg(parser.positionalArguments().constFirst()));
        return;
    }
    if (parser.isSet(driveLine) && !parser.isSet(checkInterface)) {
        m_action = Fail;
        m_text = withHelpHint(QCoreApplication::translate(
            "CommandLine", "--drive-line goes only with --check-interface"));
        return;
    }
    m_checkInterface = parser.isSet(checkInterface);
    m_driveLine = parser.isSet(driveLine);
    // When the option is repeated the last value counts: `--simulate a --simulate b` loads `b`.
    // Without the option the path stays empty.
    if (parser.isSet(simulate)) {
        m_simulate = true;
        m_rigPath = parser.value(simulate);
    }
}

QString CommandLine::builtInRig()
{
    return QStringLiteral(":/sim/builtin.json");
}
