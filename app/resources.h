#ifndef RESOURCES_H
#define RESOURCES_H

// Makes the program's embedded resources (user interface documents, images, fonts, licence,
// translations) reachable under ":/". They are compiled into the static core library, whose
// object files the linker would otherwise leave out because nothing refers to them. Call once
// before the first use of a resource; further calls do nothing.
void initResources();

#endif // RESOURCES_H
