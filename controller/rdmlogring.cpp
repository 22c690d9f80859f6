/*
 * Stores entries in a vector that fills up to its capacity and is then overwritten in place,
 * starting at m_oldest. Lookup by serial number works because the serials held are consecutive.
 */
#include "controller/rdmlogring.h"

#include <algorithm>

RdmLogRing::RdmLogRing(int capacity)
    : m_capacity(std::max(1, capacity))
{
    m_entries.reserve(size_t(m_capacity));
}

const RdmLogEntry &RdmLogRing::at(int index) const
{
    // With capacity 4 and m_oldest 3, index 2 is slot (3 + 2) % 4 = 1.
    return m_entries[size_t((m_oldest + index) % m_capacity)];
}

const RdmLogEntry *RdmLogRing::bySerial(quint64 serial) const
{
    if (serial < firstSerial() || serial >= m_nextSerial)
        return nullptr;
    return &at(int(serial - firstSerial()));
}

int RdmLogRing::append(RdmLogBatch entries)
{
    int dropped = 0;
    for (RdmLogEntry &entry : entries) {
        entry.serial = m_nextSerial++;
        entry.request.uid = shared(entry.request.uid);
        entry.request.parameterData = shared(entry.request.parameterData);
        entry.result.data = shared(entry.result.data);
        if (int(m_entries.size()) < m_capacity) {
            m_entries.push_back(std::move(entry));
            continue;
        }
        m_entries[size_t(m_oldest)] = std::move(entry);
        m_oldest = (m_oldest + 1) % m_capacity;
        // Counts entries of the same batch too: five appended to an empty ring of three report two
        // dropped.
        ++dropped;
    }
    return dropped;
}

void RdmLogRing::clear()
{
    m_entries.clear();
    m_oldest = 0;
    m_shared.clear();
}

QByteArray RdmLogRing::shared(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return bytes;
    const auto held = m_shared.constFind(bytes);
    if (held != m_shared.constEnd())
        return *held;
    // Emptying the set only ends sharing with earlier bytes; QByteArray's reference counting keeps
    // the entries' data alive.
    if (m_shared.size() >= sharedLimit)
        m_shared.clear();
    m_shared.insert(bytes);
    return bytes;
}
