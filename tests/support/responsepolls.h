#ifndef RESPONSEPOLLS_H
#define RESPONSEPOLLS_H

#include "support/scriptedport.h"

#include <QStringList>

// The READ_RESPONSE transfers that follow transfer `request` of `transfers`, as "H@t" (a
// 3-byte header read) and "D<length>@t" (a data read from offset 3), t in ms after the
// request; a READ_RESPONSE of any other shape shows its whole setup. Stops at the next
// transfer that is not a READ_RESPONSE.
QStringList responsePolls(const QVector<ScriptedPort::Transfer> &transfers, int request);

// The same for the first RDM GET of `pid`; "no request" if there is none.
QStringList responsePollsOfGet(const QVector<ScriptedPort::Transfer> &transfers, int pid);

// Header reads only, at `from`, `from + 300`, ... up to `to`: a poll that never gets an answer.
QStringList headerPolls(int from, int to);

#endif // RESPONSEPOLLS_H
