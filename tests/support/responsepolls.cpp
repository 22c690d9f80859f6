/*
 * Turns a recorded transfer log into short strings, so that a test can compare the times at which
 * the link polled for a response with an expected list. headerPolls() builds such a list in the
 * same notation.
 */
#include "support/responsepolls.h"

#include "link/zt460.h"

QStringList responsePolls(const QVector<ScriptedPort::Transfer> &transfers, int request)
{
    const qint64 start = transfers.at(request).atMs;
    QStringList polls;
    for (int at = request + 1; at < transfers.size(); ++at) {
        const ScriptedPort::Transfer &t = transfers[at];
        if (t.request != Zt460::READ_RESPONSE)
            break;
        const qint64 when = t.atMs - start;
        // The time-out is part of the match, so a header read with another one shows its whole
        // setup.
        if (t.setup() == QLatin1String("C0 0A 0000 0000 3 7000"))
            polls << QStringLiteral("H@%1").arg(when);
        else if (t.setup() == QStringLiteral("C0 0A 0000 0003 %1 7000").arg(t.length))
            polls << QStringLiteral("D%1@%2").arg(t.length).arg(when);
        else
            polls << t.setup();
    }
    return polls;
}

QStringList responsePollsOfGet(const QVector<ScriptedPort::Transfer> &transfers, int pid)
{
    for (int at = 0; at < transfers.size(); ++at) {
        if (transfers[at].request == Zt460::RDM_NONDISCOVERY_REQUEST
            && ScriptedPort::decodeRdmRequest(transfers[at].data).pid == pid)
            return responsePolls(transfers, at);
    }
    return {QStringLiteral("no request")};
}

QStringList headerPolls(int from, int to)
{
    QStringList polls;
    // From 0 to 700 this gives H@0, H@300 and H@600.
    for (int at = from; at <= to; at += 300)
        polls << QStringLiteral("H@%1").arg(at);
    return polls;
}
