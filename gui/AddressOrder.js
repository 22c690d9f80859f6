.pragma library

// What the device list, the device form and the addressing view read from a root device's
// entries (`subdevices`: entry 0 is the responder's root, entry n its sub-device n).

// True while the sub-devices follow each other without gaps or overlaps: each entry starts
// where the one before it ends. A root without DMX slots of its own (footprint 0) is left out
// of the chain; with too few entries to compare the order holds.
function inOrder(entries) {
    var n = entries ? entries.length : 0
    if (n === 0)
        return true
    var r = entries[0].dmxfootprint !== 0 ? 1 : 0
    if (n <= 2 - r)
        return true
    for (var i = 1 - r; i <= n - 2; ++i) {
        if (entries[i + 1].dmxstart !== entries[i].dmxstart + entries[i].dmxfootprint)
            return false
    }
    return true
}

// The entry whose start address stands for the whole root device: entry 1 when the root takes
// no slots itself and has sub-devices, else entry 0. Null for a root without entries.
function firstAddressed(entries) {
    var n = entries ? entries.length : 0
    if (n === 0)
        return null
    return entries[0].dmxfootprint === 0 && n > 1 ? entries[1] : entries[0]
}

// The start address of the whole root device as text; "---" when it has none: no entries, no
// slots (footprint 0), or no address within the universe (a unit without slots reports 65535,
// a unit not read yet 0).
function startText(entries) {
    var first = firstAddressed(entries)
    if (!first || first.dmxfootprint === 0 || first.dmxstart < 1 || first.dmxstart > 512)
        return "---"
    return String(first.dmxstart)
}
