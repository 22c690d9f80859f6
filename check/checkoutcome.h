#ifndef CHECKOUTCOME_H
#define CHECKOUTCOME_H

#include <QString>
#include <QStringList>
#include <QtGlobal>

// How one step of the interface check ended: what it expected, what came back, and the
// measurements behind it (one line each) for the report.
struct CheckOutcome
{
    enum State { Passed, Failed, Skipped };

    // "passed", "failed" or "skipped": the state as the window's documents name it.
    static QString stateKey(int state)
    {
        return state == Passed ? QStringLiteral("passed")
            : state == Skipped ? QStringLiteral("skipped") : QStringLiteral("failed");
    }

    State state = Failed;
    QString expected;
    QString got;
    QStringList details;
    qint64 durationMs = 0;
};

#endif // CHECKOUTCOME_H
