#ifndef CSVREADER_H
#define CSVREADER_H

#include <QString>
#include <QStringList>
#include <QVector>

// Reads CSV text as RFC 4180 has it: fields separated by commas, records by CRLF or LF,
// quoted fields with doubled quotes, separators and line breaks inside. Written from the RFC,
// not from the program's writer, so that a test can hold one against the other.
namespace CsvReader {

QVector<QStringList> parse(const QString &text);

} // namespace CsvReader

#endif // CSVREADER_H
