#ifndef PARAMETERNAME_H
#define PARAMETERNAME_H

#include <QString>

// The display name of a standard PID in the current language, or an empty text for a PID that
// is not standard. Translated afresh at every call (context "QObject").
QString parameterName(quint16 pid);

#endif // PARAMETERNAME_H
