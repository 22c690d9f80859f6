/*
 * Shortens text from a rig file for messages: 40 characters stay whole, while 41 become 40 and an
 * ellipsis.
 */
#include "rig/rigexcerpt.h"

QString RigExcerpt::cut(const QString &text)
{
    if (text.size() <= maxCharacters)
        return text;
    return text.left(maxCharacters) + QChar(0x2026);
}

QString RigExcerpt::key(const QString &key)
{
    return key.size() <= maxCharacters ? key : quoted(key);
}

QString RigExcerpt::quoted(const QString &text)
{
    return QLatin1Char('"') + cut(text) + QLatin1Char('"');
}
