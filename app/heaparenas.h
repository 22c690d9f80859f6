#ifndef HEAPARENAS_H
#define HEAPARENAS_H

// Makes every thread allocate from the one heap the GUI thread uses (glibc's malloc, which
// would give the link thread and Qt's own threads heaps of their own: memory freed in one of
// them is never reused by another, some 3 MB more at the peak of a large rig's session). The
// link thread allocates little and mostly waits on the interface, so the shared heap's lock
// costs nothing that shows. Call before any other thread is started; elsewhere it does nothing.
void shareOneHeapArena();

#endif // HEAPARENAS_H
