#include "questions/Codepage.h"

#include <algorithm>
#include <array>
#include <bit>
#include <iterator>
#include <optional>
#include <string>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

struct LetterPair {
    unsigned char dos;
    unsigned char ansi;
};

// ä ö ü Ä Ö Ü ß: the only letters the game's texts need converted.
constexpr LetterPair kGermanLetters[] = {
    {0x84, 0xE4}, {0x94, 0xF6}, {0x81, 0xFC}, {0x8E, 0xC4},
    {0x99, 0xD6}, {0x9A, 0xDC}, {0xE1, 0xDF},
};

using ByteTable = std::array<unsigned char, 256>;

constexpr ByteTable MakeTable(bool dosToAnsi) {
    ByteTable table{};
    for (int i = 0; i < 256; ++i) table[i] = static_cast<unsigned char>(i);
    for (const auto& pair : kGermanLetters) {
        if (dosToAnsi)
            table[pair.dos] = pair.ansi;
        else
            table[pair.ansi] = pair.dos;
    }
    return table;
}

constexpr ByteTable kDosToAnsi = MakeTable(true);
constexpr ByteTable kAnsiToDos = MakeTable(false);

constexpr bool KeepsAscii(const ByteTable& table) {
    for (int i = 0; i < 0x80; ++i)
        if (table[i] != i) return false;
    return true;
}
static_assert(KeepsAscii(kDosToAnsi) && KeepsAscii(kAnsiToDos), "the block skip relies on it");

// Most of the work of a Windows RAF save: sixteen bytes at a time, passed over when none
// of them is from 0x80 up (both tables change no other byte), else only those bytes looked
// up in the table: a text has few of them.
template <bool ToAnsi>
void TranslateInPlace(char* text, std::size_t length) {
    const ByteTable& table = ToAnsi ? kDosToAnsi : kAnsiToDos;
    std::size_t i = 0;
#ifdef __SSE2__
    for (; i + 16 <= length; i += 16) {
        const __m128i in = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i));
        for (auto high = static_cast<unsigned>(_mm_movemask_epi8(in)); high != 0;
             high &= high - 1) {
            char& c = text[i + static_cast<std::size_t>(std::countr_zero(high))];
            c = static_cast<char>(table[static_cast<unsigned char>(c)]);
        }
    }
#endif
    for (; i < length; ++i) text[i] = static_cast<char>(table[static_cast<unsigned char>(text[i])]);
}

template <bool ToAnsi>
std::string Translate(std::string_view text) {
    std::string out(text);
    TranslateInPlace<ToAnsi>(out.data(), out.size());
    return out;
}

// Unicode code points of the upper half of code page 437; the lower half is ASCII.
constexpr char16_t kCp437High[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557,
    0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559,
    0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4,
    0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

char32_t Cp437CodePoint(unsigned char byte) {
    return byte < 0x80 ? byte : kCp437High[byte - 0x80];
}

// Decodes one UTF-8 sequence at text[i]; advances i. Returns 0xFFFFFFFF for malformed input.
char32_t NextCodePoint(std::string_view text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80) return lead;
    int extra;
    char32_t cp;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        cp = lead & 0x07;
    } else {
        return 0xFFFFFFFF;
    }
    for (int k = 0; k < extra; ++k) {
        if (i >= text.size()) return 0xFFFFFFFF;
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80) return 0xFFFFFFFF;
        cp = (cp << 6) | (next & 0x3F);
        ++i;
    }
    return cp;
}

}  // namespace

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string DosToAnsi(std::string_view text) {
    return Translate<true>(text);
}

std::string AnsiToDos(std::string_view text) {
    return Translate<false>(text);
}

std::string ZeroPad(std::uint8_t width, std::int32_t number) {
    std::string digits = std::to_string(number);
    if (digits.size() > width) return digits.substr(digits.size() - width);
    return std::string(width - digits.size(), '0') + digits;
}

std::string DropFirstChar(std::string_view text) {
    if (text.size() < 2) return {};
    return std::string(text.substr(1));
}

std::string Cp437ToUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size() * 2);
    for (char c : text) AppendUtf8(out, Cp437CodePoint(static_cast<unsigned char>(c)));
    return out;
}

int Cp437Byte(char32_t cp) {
    if (cp < 0x80) return static_cast<int>(cp);
    for (int k = 0; k < 128; ++k)
        if (kCp437High[k] == cp) return 0x80 + k;
    return -1;
}

std::string Utf8ToCp437(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const int byte = Cp437Byte(NextCodePoint(text, i));
        out += byte < 0 ? '?' : static_cast<char>(byte);
    }
    return out;
}

std::optional<std::string> Utf8ToCp437Exact(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const int byte = Cp437Byte(NextCodePoint(text, i));
        if (byte < 0) return std::nullopt;
        out += static_cast<char>(byte);
    }
    return out;
}

void DosToAnsiInPlace(char* text, std::size_t length) {
    TranslateInPlace<true>(text, length);
}

namespace {

// Per letter, its DOS byte and what turns it into the ANSI byte by an exclusive or, each in
// all sixteen places of a vector.
struct LetterVectors {
    alignas(16) unsigned char dos[std::size(kGermanLetters)][16];
    alignas(16) unsigned char flip[std::size(kGermanLetters)][16];
};

constexpr LetterVectors MakeLetterVectors() {
    LetterVectors v{};
    for (std::size_t k = 0; k < std::size(kGermanLetters); ++k)
        for (int i = 0; i < 16; ++i) {
            v.dos[k][i] = kGermanLetters[k].dos;
            v.flip[k][i] = kGermanLetters[k].dos ^ kGermanLetters[k].ansi;
        }
    return v;
}

constexpr LetterVectors kLetterVectors = MakeLetterVectors();

// Sixteen bytes in place of sixteen at to, of which the first keep come converted from
// from, the rest zero.
[[gnu::always_inline]] inline void DosToAnsiSixteen(char* to, const char* from, std::size_t keep) {
#ifdef __SSE2__
    // Each letter's bytes found by one comparison and flipped to the other code page's by
    // one exclusive or: the same work however many letters the bytes hold, so no branch.
    alignas(16) static constexpr unsigned char kKeep[32] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                                            0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                                            0xFF, 0xFF, 0xFF, 0xFF};
    const auto vector = [](const unsigned char* bytes) {
        return _mm_load_si128(reinterpret_cast<const __m128i*>(bytes));
    };
    const __m128i keepMask = _mm_loadu_si128(reinterpret_cast<const __m128i*>(kKeep + 16 - keep));
    const __m128i in =
        _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(from)), keepMask);
    __m128i flips = _mm_setzero_si128();
#pragma GCC unroll 8
    for (std::size_t k = 0; k < std::size(kGermanLetters); ++k) {
        const __m128i hit = _mm_cmpeq_epi8(in, vector(kLetterVectors.dos[k]));
        flips = _mm_or_si128(flips, _mm_and_si128(hit, vector(kLetterVectors.flip[k])));
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to), _mm_xor_si128(in, flips));
#else
    for (std::size_t k = 0; k < 16; ++k)
        to[k] = k < keep ? static_cast<char>(kDosToAnsi[static_cast<unsigned char>(from[k])]) : 0;
#endif
}

}  // namespace

void DosToAnsiPadded(char* to, const char* from, std::size_t length, std::size_t width) {
    // The last step may start before the one ahead of it ends, so none reaches past width.
    for (std::size_t i = 0; i < length; i += 16) {
        const std::size_t at = std::min(i, width - 16);
        DosToAnsiSixteen(to + at, from + at, std::min<std::size_t>(length - at, 16));
    }
}
