#pragma once

#include <cstdint>

// Eight bytes read as one word, for scans that look at a word at a time.

// Every byte of the word this byte.
constexpr std::uint64_t EveryByte(unsigned char byte) {
    return 0x0101010101010101ULL * byte;
}

// The top bit of each byte of x that is zero, exactly (no borrow between bytes).
constexpr std::uint64_t ZeroBytes(std::uint64_t x) {
    constexpr std::uint64_t low7 = 0x7F7F7F7F7F7F7F7FULL;
    return ~(((x & low7) + low7) | x | low7);
}
