#include "utils/csv.h"

#include <QRegularExpression>

namespace {

// Spreadsheets start a formula with these; a tab or a carriage return first can hide one.
bool leadsFormula(const QString &text)
{
    if (text.isEmpty())
        return false;
    switch (text.at(0).unicode()) {
    case '=':
    case '+':
    case '-':
    case '@':
    case '\t':
    case '\r':
        return true;
    default:
        return false;
    }
}

// A negative sensor value or a signed number stays a number in the spreadsheet.
bool isNumber(const QString &text)
{
    static const QRegularExpression number(
        QRegularExpression::anchoredPattern(QStringLiteral("[+-]?[0-9]+(\\.[0-9]+)?")));
    return number.match(text).hasMatch();
}

} // namespace

QString Csv::field(const QString &text)
{
    QString inner = leadsFormula(text) && !isNumber(text) ? QLatin1Char('\'') + text : text;
    if (!inner.contains(QLatin1Char(',')) && !inner.contains(QLatin1Char('"'))
        && !inner.contains(QLatin1Char('\n')) && !inner.contains(QLatin1Char('\r')))
        return inner;
    inner.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

QString Csv::record(const QStringList &fields)
{
    QStringList quoted;
    quoted.reserve(fields.size());
    for (const QString &text : fields)
        quoted << field(text);
    return quoted.join(QLatin1Char(',')) + QStringLiteral("\r\n");
}
