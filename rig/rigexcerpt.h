#ifndef RIGEXCERPT_H
#define RIGEXCERPT_H

#include <QString>

// What a rig message quotes of the file: a key, a name or a text a file may make as long as it
// likes. A message names the place and the problem; it quotes at most a short excerpt.
class RigExcerpt
{
public:
    static constexpr int maxCharacters = 40;

    // The text, cut to maxCharacters with an ellipsis.
    static QString cut(const QString &text);
    // A key as a path shows it: cut, and quoted when it is cut.
    static QString key(const QString &key);
    // The text cut and in double quotes, as messages quote names.
    static QString quoted(const QString &text);
};

#endif // RIGEXCERPT_H
