/*
 * Changes a byte array in place, word by word, with one shared loop and a different combining step
 * for each direction.
 */
#include "link/identityscrambler.h"

#include <QtEndian>

namespace {

// Both directions index this table by word position, so the order of the entries matters as much
// as their values.
const quint32 keyTable[32] = {
    0x4C589997, 0xB9115BE5, 0xC1A93388, 0x7B46C9CE,
    0xBF225BBC, 0x0414AC91, 0x65D9DF81, 0x9F222C8C,
    0xC06038E6, 0x539178C3, 0x011BA9BA, 0xF6AEF248,
    0xE3560134, 0x6B669F86, 0xA982B14C, 0xDBF3DE81,
    0x9B2C843C, 0xF89C7F3A, 0x8B3CA0F7, 0x74032204,
    0xE2D452B8, 0x7A2153A9, 0x51347C99, 0xA666A28C,
    0xDBAB1E15, 0xB5D5C368, 0x09B76756, 0xD5029C0B,
    0x2CA78251, 0x0E2A2A06, 0xE465E3A1, 0x1EF954F9,
};

template<typename Combine>
void eachWord(QByteArray &bytes, Combine combine)
{
    uchar *data = reinterpret_cast<uchar *>(bytes.data());
    const int words = bytes.size() / 4;
    for (int i = 0; i < words; ++i) {
        uchar *at = data + 4 * i;
        // The explicit little-endian reads and writes give the same bytes on every host and need
        // no alignment.
        qToLittleEndian<quint32>(combine(qFromLittleEndian<quint32>(at), keyTable[i % 32]), at);
    }
}

} // namespace

void IdentityScrambler::unscramble(QByteArray &bytes)
{
    // quint32 arithmetic wraps, so the subtraction exactly undoes the addition in scramble(). With
    // key 3, word 1 scrambles to (1 XOR 3) + 3 = 5, and (5 - 3) XOR 3 gives 1 again.
    eachWord(bytes, [](quint32 word, quint32 key) { return (word - key) ^ key; });
}

void IdentityScrambler::scramble(QByteArray &bytes)
{
    eachWord(bytes, [](quint32 word, quint32 key) { return (word ^ key) + key; });
}
