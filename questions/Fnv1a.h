#pragma once

#include <cstdint>
#include <string_view>

// A 64-bit FNV-1a hash: short names for long texts, and a check of a file's bytes
// against plain damage (not against someone who means harm).
inline std::uint64_t Fnv1a(std::string_view bytes) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}
