/*
 * Holds a 64-bit Blowfish block as two 32-bit halves that are combined by XOR and compared half by
 * half.
 */
#ifndef BLOWFISHBLOCK_H
#define BLOWFISHBLOCK_H

#include <QtGlobal>

// One 64-bit Blowfish block as two 32-bit halves.
class BlowfishBlock
{
public:
    constexpr BlowfishBlock() = default;
    constexpr BlowfishBlock(quint32 l, quint32 r)
        : left(l)
        , right(r)
    {
    }

    constexpr BlowfishBlock &operator^=(const BlowfishBlock &other)
    {
        left ^= other.left;
        right ^= other.right;
        return *this;
    }
    // a is taken by value, so the copy is changed with ^= and returned.
    friend constexpr BlowfishBlock operator^(BlowfishBlock a, const BlowfishBlock &b) { return a ^= b; }
    friend constexpr bool operator==(const BlowfishBlock &a, const BlowfishBlock &b)
    {
        return a.left == b.left && a.right == b.right;
    }

    quint32 left = 0;
    quint32 right = 0;
};

#endif // BLOWFISHBLOCK_H
