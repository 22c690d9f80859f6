#ifndef CSV_H
#define CSV_H

#include <QString>
#include <QStringList>

// The one way this program writes CSV (RFC 4180; the log export, the patch sheet). Texts come
// from responders and may hold anything: a separator, a quote, a line break, or what a
// spreadsheet would run as a formula.
class Csv
{
public:
    // `text` as one field: a text a spreadsheet would take for a formula gets a leading "'"
    // (a plain number keeps its sign), then a field with a separator, a quote or a line
    // break is quoted.
    static QString field(const QString &text);
    // `fields` as one record, ended by CRLF.
    static QString record(const QStringList &fields);
};

#endif // CSV_H
