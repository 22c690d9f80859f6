/*
 * Feeds argument lists to CommandLine and checks what the constructor made of them: the action,
 * the simulation and interface flags, the rig path and the text to print. Two tests are driven by
 * tables: Qt Test runs the function ending in _data first, then its partner once for each row. The
 * help test stands alone with a single argument list.
 */
#include "app/commandline.h"
#include "zt460version.h"

#include <QtTest>

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void parses_data();
    void parses();
    void helpNamesTheOptions();
    void checkInterface_data();
    void checkInterface();
};

// A rig path is expected only in rows where simulate is true. Rows ending in help, version or
// failure expect false and an empty path, even when --simulate was among the arguments.
void TestCommandLine::parses_data()
{
    QTest::addColumn<QStringList>("args");
    // The action travels as an int, so the enum need not be registered as a meta type; parses()
    // casts its side to match.
    QTest::addColumn<int>("action");
    QTest::addColumn<bool>("simulate");
    QTest::addColumn<QString>("rig");

    // Asked from the class rather than written out, so the row follows a change of the built-in
    // path.
    const QString builtIn = CommandLine::builtInRig();
    // The first element is the program's own name and must not be taken for a stray argument.
    QTest::newRow("nothing") << QStringList{"zt460"} << int(CommandLine::Run) << false << QString();
    QTest::newRow("bare simulate") << QStringList{"zt460", "--simulate"} << int(CommandLine::Run)
                                   << true << builtIn;
    QTest::newRow("simulate with file")
        << QStringList{"zt460", "--simulate=/tmp/rig.json"} << int(CommandLine::Run) << true
        << QStringLiteral("/tmp/rig.json");
    QTest::newRow("simulate, file as the next argument")
        << QStringList{"zt460", "--simulate", "rig.json"} << int(CommandLine::Run) << true
        << QStringLiteral("rig.json");
    // The next argument is an option, so it is not swallowed as a rig file, and the version
    // request wins over the simulation.
    QTest::newRow("bare simulate before another option")
        << QStringList{"zt460", "--simulate", "--version"} << int(CommandLine::ShowVersion)
        << false << QString();
    // --simulate takes at most one following argument: "rig.json" is used up and "extra" is left
    // over, which fails the whole line.
    QTest::newRow("simulate as the last of two")
        << QStringList{"zt460", "--simulate", "rig.json", "extra"} << int(CommandLine::Fail)
        << false << QString();
    QTest::newRow("simulate with empty file")
        << QStringList{"zt460", "--simulate="} << int(CommandLine::Fail) << false << QString();
    // An empty argument still counts as given, so this must differ from the bare option. parses()
    // recognises the row by its empty element, as a null QString equals an empty one.
    QTest::newRow("simulate with an empty next argument")
        << QStringList{"zt460", "--simulate", ""} << int(CommandLine::Fail) << false << QString();
    QTest::newRow("version") << QStringList{"zt460", "--version"} << int(CommandLine::ShowVersion)
                             << false << QString();
    QTest::newRow("help") << QStringList{"zt460", "--help"} << int(CommandLine::ShowHelp) << false
                          << QString();
    QTest::newRow("unknown option") << QStringList{"zt460", "--frobnicate"}
                                    << int(CommandLine::Fail) << false << QString();
    QTest::newRow("stray argument") << QStringList{"zt460", "extra"} << int(CommandLine::Fail)
                                    << false << QString();
}

void TestCommandLine::parses()
{
    // Names and types here must match the columns added in parses_data().
    QFETCH(QStringList, args);
    QFETCH(int, action);
    QFETCH(bool, simulate);
    QFETCH(QString, rig);

    const CommandLine line(args);
    QCOMPARE(int(line.action()), action);
    QCOMPARE(line.simulate(), simulate);
    QCOMPARE(line.rigPath(), rig);
    // The version text is compared in full, so it may have no trailing line break.
    if (line.action() == CommandLine::ShowVersion)
        QCOMPARE(line.text(), QStringLiteral("zt460 " ZT460_VERSION));
    // A failure must always explain itself. Messages containing "empty" are spared the check for
    // the closing hint and, in the rows with an empty file name, are checked for their own
    // wording.
    if (line.action() == CommandLine::Fail)
        QVERIFY(!line.text().isEmpty());
    // A mistaken or unknown option leads to the list of options.
    if (line.action() == CommandLine::Fail && !line.text().contains(QStringLiteral("empty")))
        QVERIFY2(line.text().endsWith(
                     QStringLiteral("\nTry 'zt460 --help' for the list of options.")),
                 qPrintable(line.text()));
    // An empty rig name is named as the problem, not taken for the built-in rig.
    if (args.contains(QString()) || args.contains(QStringLiteral("--simulate=")))
        QVERIFY2(line.text().contains(QStringLiteral("rig file name is empty")),
                 qPrintable(line.text()));
}

void TestCommandLine::helpNamesTheOptions()
{
    // Uses the short form, as the table in parses_data() covers only --help.
    const CommandLine line(QStringList{"zt460", "-h"});
    QCOMPARE(line.action(), CommandLine::ShowHelp);
    // FILE may be left out, and the help says so.
    QVERIFY2(line.text().contains("--simulate [FILE]"), qPrintable(line.text()));
    // Angle brackets would present the file as required.
    QVERIFY(!line.text().contains("<FILE>"));
    QVERIFY(line.text().contains("--version"));
    QVERIFY(line.text().contains("--check-interface"));
    QVERIFY(line.text().contains("--drive-line"));
}

// The two functions below may follow the main macro and the moc include, since both need only the
// class declaration above.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"

void TestCommandLine::checkInterface_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("action");
    QTest::addColumn<bool>("check");
    QTest::addColumn<bool>("drive");

    // Checking the interface is still the Run action; only the flag sets it apart from a normal
    // start.
    QTest::newRow("check") << QStringList{"zt460", "--check-interface"} << int(CommandLine::Run)
                           << true << false;
    QTest::newRow("check on the simulator, line driven")
        << QStringList{"zt460", "--simulate", "--check-interface", "--drive-line"}
        << int(CommandLine::Run) << true << true;
    // --drive-line is valid only together with --check-interface. Alone it fails, and driveLine()
    // reports false although the option was given.
    QTest::newRow("drive line alone") << QStringList{"zt460", "--drive-line"}
                                      << int(CommandLine::Fail) << false << false;
    QTest::newRow("window") << QStringList{"zt460", "--simulate"} << int(CommandLine::Run)
                            << false << false;
}

// On failure the text must name --check-interface, so the user learns which option was lacking.
void TestCommandLine::checkInterface()
{
    QFETCH(QStringList, args);
    QFETCH(int, action);
    QFETCH(bool, check);
    QFETCH(bool, drive);

    const CommandLine line(args);
    QCOMPARE(int(line.action()), action);
    QCOMPARE(line.checkInterface(), check);
    QCOMPARE(line.driveLine(), drive);
    if (line.action() == CommandLine::Fail)
        QVERIFY(line.text().contains(QStringLiteral("--check-interface")));
}
