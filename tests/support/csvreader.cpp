/*
 * Splits CSV text into records in one pass, character by character, with `quoted` deciding whether
 * separators count as text.
 */
#include "support/csvreader.h"

QVector<QStringList> CsvReader::parse(const QString &text)
{
    QVector<QStringList> records;
    QStringList record;
    QString field;
    bool quoted = false;
    bool started = false; // something of the current record has been read
    for (int at = 0; at < text.size(); ++at) {
        const QChar c = text.at(at);
        if (quoted) {
            // A doubled quote inside quotes stands for one: "a""b" in the text gives a"b, and the
            // second quote is skipped.
            if (c == QLatin1Char('"') && at + 1 < text.size() && text.at(at + 1) == QLatin1Char('"')) {
                field += c;
                ++at;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                field += c;
            }
            continue;
        }
        if (c == QLatin1Char('"')) {
            quoted = true;
            started = true;
        } else if (c == QLatin1Char(',')) {
            record << field;
            field.clear();
            started = true;
        } else if (c == QLatin1Char('\r')) {
            continue;
        } else if (c == QLatin1Char('\n')) {
            record << field;
            records << record;
            record.clear();
            field.clear();
            started = false;
        } else {
            field += c;
            started = true;
        }
    }
    // Keeps a last record that has no line break; after a final line break `started` is false, so
    // no empty record is added.
    if (started) {
        record << field;
        records << record;
    }
    return records;
}
