#include "utils/pdfviewer.h"

#include <QProcess>

namespace {
// xdg-mime reads a few small files; more than this means something is wrong with it, and the
// window must not stay frozen waiting.
const int answerMs = 3000;
} // namespace

PdfViewer::Availability PdfViewer::availability()
{
    // A fixed program and fixed arguments, found on PATH, no shell in between.
    QProcess query;
    query.setStandardInputFile(QProcess::nullDevice());
    query.setStandardErrorFile(QProcess::nullDevice());
    query.start(QStringLiteral("xdg-mime"),
                {QStringLiteral("query"), QStringLiteral("default"),
                 QStringLiteral("application/pdf")},
                QIODevice::ReadOnly);
    if (!query.waitForStarted(answerMs))
        return Unknown;
    if (!query.waitForFinished(answerMs)) {
        query.kill();
        query.waitForFinished(answerMs);
        return Unknown;
    }
    if (query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0)
        return Unknown;
    // The answer is the handler's desktop entry, or nothing when there is none.
    return query.readAllStandardOutput().trimmed().isEmpty() ? Absent : Present;
}
