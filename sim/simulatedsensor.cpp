/*
 * Computes a sensor's readings from the link clock alone and packs them into parameter data.
 * Nothing is sampled in between: the lowest and highest values are worked out from the shape of
 * the wave between m_sinceMs and now. start() has to run before the first request to bring in the
 * captured history; reset() drops that history and moves m_sinceMs forward.
 */
#include "sim/simulatedsensor.h"

#include <algorithm>

namespace {

void appendWord(QByteArray &out, qint16 value)
{
    // The unsigned cast gives the two's complement bytes, high byte first: -2 goes out as FF FE.
    out.append(char(quint16(value) >> 8));
    out.append(char(quint16(value) & 0xFF));
}

} // namespace

qint16 SimulatedSensor::present(qint64 nowMs) const
{
    if (periodMs <= 0 || low == high)
        return low;
    const qint64 span = qint64(high) - low;
    const qint64 half = periodMs / 2;
    const qint64 at = nowMs % periodMs;
    if (half == 0)
        return low;
    // With low 20, high 30 and a period of 1000, 250 ms gives 20 + 10 * 250 / 500 = 25.
    if (at < half)
        return qint16(low + span * at / half);
    return qint16(low + span * (periodMs - at) / (periodMs - half));
}

// The wave is piecewise linear with its troughs at whole periods and its peaks half a period
// later, so the extremes over an interval are at its ends or at a turning point inside it.
qint16 SimulatedSensor::lowestSince(qint64 nowMs) const
{
    qint16 lowest = low;
    if (periodMs > 0) {
        // Rounds up to the first whole period at or after m_sinceMs: with a period of 1000, 1200
        // gives 2000 and 1000 stays 1000.
        const qint64 nextTrough = (m_sinceMs + periodMs - 1) / periodMs * periodMs;
        lowest = nextTrough <= nowMs ? std::min(low, high)
                                     : std::min(present(m_sinceMs), present(nowMs));
    }
    return m_detectedKept ? std::min(lowest, lowestDetected) : lowest;
}

qint16 SimulatedSensor::highestSince(qint64 nowMs) const
{
    qint16 highest = low;
    if (periodMs > 0) {
        const qint64 half = periodMs / 2;
        // The same rounding, shifted by half a period: 1200 gives 1500, 1600 gives 2500.
        const qint64 nextPeak = (m_sinceMs - half + periodMs - 1) / periodMs * periodMs + half;
        highest = nextPeak <= nowMs ? std::max(low, high)
                                    : std::max(present(m_sinceMs), present(nowMs));
    }
    return m_detectedKept ? std::max(highest, highestDetected) : highest;
}

QByteArray SimulatedSensor::definitionData(quint8 number) const
{
    QByteArray out;
    out.append(char(number));
    out.append(char(type));
    out.append(char(unit));
    out.append(char(prefix));
    appendWord(out, rangeMinimum);
    appendWord(out, rangeMaximum);
    appendWord(out, normalMinimum);
    appendWord(out, normalMaximum);
    out.append(char((recordedSupported ? 1 : 0) | (lowestHighestSupported ? 2 : 0)));
    out.append(description);
    return out;
}

QByteArray SimulatedSensor::valueData(quint8 number, qint64 nowMs) const
{
    QByteArray out;
    out.append(char(number));
    appendWord(out, present(nowMs));
    appendWord(out, lowestHighestSupported ? lowestSince(nowMs) : 0);
    appendWord(out, lowestHighestSupported ? highestSince(nowMs) : 0);
    // Until a value is recorded, the reading at the last start or reset takes its place.
    const qint16 recorded = m_recordedSet ? m_recorded : present(m_sinceMs);
    appendWord(out, recordedSupported ? recorded : 0);
    return out;
}

void SimulatedSensor::start(qint64 nowMs)
{
    m_sinceMs = nowMs;
    m_detectedKept = hasDetected;
    m_recorded = recordedValue;
    m_recordedSet = hasRecordedValue;
}

void SimulatedSensor::reset(qint64 nowMs)
{
    m_sinceMs = nowMs;
    m_detectedKept = false;
    m_recordedSet = false;
}

void SimulatedSensor::record(qint64 nowMs)
{
    m_recorded = present(nowMs);
    m_recordedSet = true;
}
