/*
 * Turns the collected results of a check into one translated text and writes it to a file. The
 * caller fills in the public fields first, as text() only reads them and measures nothing of the
 * check itself. The text runs from the system and the USB descriptors through the steps to the
 * timings, and the result comes last. Saving is separate and static, so it works on any text and
 * path.
 */
#include "check/checkreport.h"

#include "link/libusbport.h"
#include "zt460version.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QSysInfo>

QString CheckReport::stateName(int state)
{
    switch (state) {
    case CheckOutcome::Passed:
        return tr("PASSED");
    case CheckOutcome::Skipped:
        return tr("SKIPPED");
    // Failed and any unknown value both end here, so a state that is not recognised never reads as
    // a pass.
    default:
        return tr("FAILED");
    }
}

QString CheckReport::text() const
{
    QStringList lines;
    lines << tr("ZT460 interface check");
    lines << tr("Program: zt460 %1").arg(QStringLiteral(ZT460_VERSION));
    lines << tr("System: %1, kernel %2 %3, %4")
                 .arg(QSysInfo::prettyProductName(), QSysInfo::kernelType(),
                      QSysInfo::kernelVersion(), QSysInfo::currentCpuArchitecture());
    // qVersion() gives the Qt version the program is running with, which can differ from the one
    // it was built with.
    lines << tr("Qt: %1, libusb: %2").arg(QString::fromLatin1(qVersion()),
                                          LibusbPort::libusbVersion());
    lines << tr("Started: %1").arg(startedAt);
    lines << tr("Interface: %1").arg(interfaceDescription);
    lines << QString() << tr("USB descriptors:");
    if (descriptors.isEmpty())
        lines << QStringLiteral("  ") + tr("(no device with VID 16c0 PID 0786 on the bus)");
    for (const QString &line : descriptors)
        lines << QStringLiteral("  ") + line;

    lines << QString() << tr("Steps:");
    QStringList failed;
    for (int i = 0; i < steps.size(); ++i) {
        const Step &step = steps.at(i);
        lines << tr("%1. %2: %3 (%4 ms)")
                     .arg(i + 1)
                     .arg(step.name, stateName(step.outcome.state))
                     .arg(step.outcome.durationMs);
        // Empty fields are left out, so a step with nothing to report takes a single line.
        if (!step.outcome.expected.isEmpty())
            lines << QStringLiteral("   ") + tr("expected: %1").arg(step.outcome.expected);
        if (!step.outcome.got.isEmpty())
            lines << QStringLiteral("   ") + tr("got: %1").arg(step.outcome.got);
        for (const QString &detail : step.outcome.details)
            lines << QStringLiteral("   ") + detail;
        // Only failed steps are gathered, so a run of passed and skipped steps still ends with
        // "Result: PASSED".
        if (step.outcome.state == CheckOutcome::Failed)
            failed << step.name;
    }

    lines << QString() << tr("Transactions (initial delay, polls, time):");
    for (const QString &line : transactionTimings)
        lines << QStringLiteral("  ") + line;

    lines << QString() << tr("Control transfers (measured, and modelled for a full-speed bus):");
    for (const QString &line : transferTimings)
        lines << QStringLiteral("  ") + line;

    // Known only now, after the loop over the steps has gathered the names of those that failed.
    lines << QString()
          << (failed.isEmpty() ? tr("Result: PASSED")
                               : tr("Result: FAILED at %1").arg(failed.join(QStringLiteral(", "))));
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString CheckReport::defaultPath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // writableLocation() returns an empty string when the folder cannot be determined; the home
    // folder is used then.
    if (folder.isEmpty())
        folder = QDir::homePath();
    return QDir(folder).filePath(QStringLiteral("zt460-interface-check.txt"));
}

bool CheckReport::save(const QString &path, const QString &text, QString *error)
{
    // The result is not checked, because without the folder the open below fails and reports the
    // error.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    // The three calls run in this order and stop at the first failure. Until commit() succeeds the
    // text is only in a temporary file, so a report already at `path` stays as it was.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text) || file.write(text.toUtf8()) < 0
        || !file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}
