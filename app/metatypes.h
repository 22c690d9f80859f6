#ifndef METATYPES_H
#define METATYPES_H

// Declares to the meta-type system, under the names used by queued connections and by methods
// invoked by name, every value type and enumeration that crosses the link thread or reaches the
// user interface. Start-up calls it once; tests call it too.
void registerMetaTypes();

#endif // METATYPES_H
