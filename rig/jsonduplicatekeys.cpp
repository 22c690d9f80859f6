#include "rig/jsonduplicatekeys.h"

#include "rig/rigexcerpt.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QVector>

namespace {

// One open object or list on the way down to the current value.
struct Level
{
    bool object = false;
    QSet<QString> keys;
    QString name; // the path of this object or list
    int index = -1; // in a list, the current element
};

// The decoded text of the string that starts at json[at] (a quote); at moves past it.
QString readString(const QByteArray &json, int *at)
{
    const int start = *at;
    int end = start + 1;
    while (json.at(end) != '"')
        end += json.at(end) == '\\' ? 2 : 1;
    *at = end + 1;
    const QByteArray literal = json.mid(start, end + 1 - start);
    if (!literal.contains('\\'))
        return QString::fromUtf8(literal.constData() + 1, literal.size() - 2);
    // Qt decodes the escapes, so that an escaped letter and the letter make one key.
    return QJsonDocument::fromJson("[" + literal + "]").array().at(0).toString();
}

QString childPath(const Level &level, const QString &key)
{
    if (level.object)
        return level.name.isEmpty() ? RigExcerpt::key(key)
                                    : level.name + QLatin1Char('.') + RigExcerpt::key(key);
    return level.name + QLatin1Char('[') + QString::number(level.index) + QLatin1Char(']');
}

} // namespace

QString JsonDuplicateKeys::first(const QByteArray &json)
{
    QVector<Level> levels;
    QString pendingKey; // the key whose value comes next, in an object
    int at = 0;
    while (at < json.size()) {
        const char c = json.at(at);
        if (c == '"') {
            const QString text = readString(json, &at);
            // A string in an object directly before a colon is a key.
            int next = at;
            while (next < json.size() && QByteArray(" \t\r\n").contains(json.at(next)))
                ++next;
            if (!levels.isEmpty() && !levels.last().object) {
                ++levels.last().index;
            } else if (!levels.isEmpty() && next < json.size() && json.at(next) == ':') {
                Level &level = levels.last();
                if (level.keys.contains(text))
                    return childPath(level, text);
                level.keys.insert(text);
                pendingKey = text;
            }
            continue;
        }
        if (c == '{' || c == '[') {
            QString name;
            if (!levels.isEmpty()) {
                Level &parent = levels.last();
                if (!parent.object)
                    ++parent.index;
                name = childPath(parent, pendingKey);
            }
            Level level;
            level.object = c == '{';
            level.name = name;
            levels.append(level);
        } else if (c == '}' || c == ']') {
            levels.removeLast();
        } else if (!levels.isEmpty() && !levels.last().object && c != ',' && c != ' '
                   && c != '\t' && c != '\r' && c != '\n') {
            // A number, true, false or null in a list: one more element.
            ++levels.last().index;
            while (at + 1 < json.size() && !QByteArray(",]} \t\r\n").contains(json.at(at + 1)))
                ++at;
        }
        ++at;
    }
    return QString();
}
