.pragma library

// The name a view shows for a DMX slot (a DeviceSlot), made by utils from what the slot is made
// of. Every property the name depends on is read here, so that a binding that calls this
// follows each of them: a description that arrives later renames the slot and the slots that
// refine it.
function of(utils, slot) {
    if (!slot)
        return ""
    var primary = slot.primary
    var primaryName = primary ? utils.slotName(primary.description, primary.labelid,
                                               primary.slottype, "")
                              : ""
    return utils.slotName(slot.description, slot.labelid, slot.slottype, primaryName)
}
