#include "controller/rdmlogring.h"

#include <algorithm>

RdmLogRing::RdmLogRing(int capacity)
    : m_capacity(std::max(1, capacity))
{
}

const RdmLogEntry &RdmLogRing::at(int index) const
{
    return m_entries.at((m_oldest + index) % m_capacity);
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
        if (m_entries.size() < m_capacity) {
            m_entries.append(std::move(entry));
            ++m_size;
            continue;
        }
        // Full: the oldest entry's place takes the new one.
        m_entries[m_oldest] = std::move(entry);
        m_oldest = (m_oldest + 1) % m_capacity;
        ++dropped;
    }
    return dropped;
}

void RdmLogRing::clear()
{
    m_entries.clear();
    m_oldest = 0;
    m_size = 0;
}
