#ifndef JSONDUPLICATEKEYS_H
#define JSONDUPLICATEKEYS_H

#include <QByteArray>
#include <QString>

// Qt's JSON reader keeps the last of two equal keys in one object and says nothing; a rig file
// that names a value twice is ambiguous, so it is refused instead. This reads the text of a
// document that Qt has already found valid and names the first key given twice.
class JsonDuplicateKeys
{
public:
    // The path of the first repeated key ("responders[1].label"), or an empty text when every
    // object names each key once. Keys in the path are quoted as rig messages quote them.
    static QString first(const QByteArray &json);
};

#endif // JSONDUPLICATEKEYS_H
