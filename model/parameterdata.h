#ifndef PARAMETERDATA_H
#define PARAMETERDATA_H

#include <QByteArray>
#include <QString>

// Readers for the parameter data of responder answers. Responders may send records that are
// shorter than their layout: every reader stays inside the data and yields 0 or an empty text
// for a field that is missing or incomplete.
namespace ParameterData {

// The big-endian unsigned number of `width` bytes (1 to 4) at `offset`; 0 unless all its
// bytes are there.
quint32 number(const QByteArray &data, int offset, int width);

// The bytes from `offset` up to the first zero byte (or the end) as Latin-1; empty when
// `offset` lies at or past the end.
QString text(const QByteArray &data, int offset = 0);

} // namespace ParameterData

#endif // PARAMETERDATA_H
