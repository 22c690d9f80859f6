#ifndef RDMLOGRING_H
#define RDMLOGRING_H

#include "controller/rdmlogentry.h"

#include <QByteArray>
#include <QSet>

#include <vector>

// The log's bounded memory: the newest `capacity` entries, oldest first. Appending to a full
// ring drops the oldest entries and nothing else. Entries keep the serial numbers they were
// given when they came in, counting on across drops and clears.
class RdmLogRing
{
public:
    // Enough for a whole discovery with data of 100 responders with 8 sub-devices each.
    static const int defaultCapacity = 16384;

    explicit RdmLogRing(int capacity = defaultCapacity);

    // Distinct UIDs and data the ring keeps at hand for new entries to share.
    static const int sharedLimit = 1024;

    int capacity() const { return m_capacity; }
    int size() const { return int(m_entries.size()); }
    // Serial number of the oldest entry held (of the next one when empty).
    quint64 firstSerial() const { return m_nextSerial - quint64(m_entries.size()); }
    quint64 nextSerial() const { return m_nextSerial; }
    // The entry `index` places after the oldest one, 0 <= index < size().
    const RdmLogEntry &at(int index) const;
    // The entry with this serial number, or null when it is not (or no longer) held.
    const RdmLogEntry *bySerial(quint64 serial) const;

    // Numbers and keeps the entries; returns how many old entries were dropped to make room.
    int append(RdmLogBatch entries);
    void clear();

private:
    // The copy of `bytes` the ring already holds, so that equal bytes are stored once.
    QByteArray shared(const QByteArray &bytes);

    int m_capacity;
    // Room for the whole ring is taken at once, so the entries neither copy themselves to grow
    // nor lie in blocks scattered among the rest of the heap, pinning it as they come and go;
    // its pages become resident only as entries fill them. Once full, the newest entry takes
    // the place of the oldest, at m_oldest, and the oldest is the one after it.
    std::vector<RdmLogEntry> m_entries;
    int m_oldest = 0;
    quint64 m_nextSerial = 0;
    // The UIDs and data seen lately: the units of a rig are few beside their transactions, and
    // units of one kind answer many requests alike. Emptied when full; the entries keep theirs.
    QSet<QByteArray> m_shared;
};

#endif // RDMLOGRING_H
