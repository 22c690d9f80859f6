#ifndef IDENTITYSCRAMBLER_H
#define IDENTITYSCRAMBLER_H

#include <QByteArray>

// The interface keeps its identity block scrambled word by word with a fixed key table. The
// bytes are taken as consecutive 32-bit little-endian words; word i is combined with key word
// i mod 32. A trailing part shorter than a word is left as it is.
class IdentityScrambler
{
public:
    // What the link applies to the block it reads: word = (word - key) XOR key.
    static void unscramble(QByteArray &bytes);
    // The inverse, for whatever stores a block the link is to read: word = (word XOR key) + key.
    static void scramble(QByteArray &bytes);
};

#endif // IDENTITYSCRAMBLER_H
