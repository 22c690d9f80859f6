#ifndef UNSHAREDCOPY_H
#define UNSHAREDCOPY_H

// A copy of a Qt container that shares no storage with the original. A plain copy made under a
// lock still shares it, and whichever side changes its container first (the link thread
// appending to a recording, a range-for over the copy) copies or writes that storage after the
// lock is gone: a race between the two threads. The elements are copied as they are; those the
// recorders keep are never changed in place.
template <typename Container>
Container unsharedCopy(const Container &original)
{
    Container copy;
    copy.reserve(original.size());
    for (const auto &element : original)
        copy.append(element);
    return copy;
}

#endif // UNSHAREDCOPY_H
