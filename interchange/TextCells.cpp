#include "interchange/TextCells.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>

#include "questions/Codepage.h"

namespace {

struct Utf8Char {
    char bytes[4];
    std::uint8_t size;
};

std::array<Utf8Char, 256> MakeDosTable() {
    std::array<Utf8Char, 256> table{};
    for (int b = 0; b < 256; ++b) {
        const std::string text = Cp437ToUtf8(std::string(1, static_cast<char>(b)));
        std::memcpy(table[b].bytes, text.data(), text.size());
        table[b].size = static_cast<std::uint8_t>(text.size());
    }
    return table;
}

const std::array<Utf8Char, 256>& DosTable() {
    static const std::array<Utf8Char, 256> table = MakeDosTable();
    return table;
}

}  // namespace

const std::uint8_t* DosBytesOfCharacters() {
    static const std::unique_ptr<std::uint8_t[]> table = [] {
        auto t = std::make_unique<std::uint8_t[]>(0x10000);
        const auto& dos = DosTable();
        for (int b = 0x80; b < 256; ++b) {
            const Utf8Char& c = dos[b];
            char32_t cp = 0;
            if (c.size == 2)
                cp = (static_cast<char32_t>(c.bytes[0] & 0x1F) << 6) | (c.bytes[1] & 0x3F);
            else
                cp = (static_cast<char32_t>(c.bytes[0] & 0x0F) << 12) |
                     (static_cast<char32_t>(c.bytes[1] & 0x3F) << 6) | (c.bytes[2] & 0x3F);
            t[cp] = static_cast<std::uint8_t>(b);
        }
        return t;
    }();
    return table.get();
}

namespace {

// Decodes the sequence at text[i] and advances i past it; 0xFFFFFFFF when malformed
// (overlong forms, surrogates and values past U+10FFFF included).
char32_t Decode(std::string_view text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80) return lead;
    int extra;
    char32_t cp, min;
    if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1, cp = lead & 0x1F, min = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, cp = lead & 0x0F, min = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3, cp = lead & 0x07, min = 0x10000;
    } else {
        return 0xFFFFFFFF;
    }
    for (int k = 0; k < extra; ++k) {
        if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            return 0xFFFFFFFF;
        cp = (cp << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0xFFFFFFFF;
    return cp;
}

// Windows-1252 from 0x80 to 0x9F; the rest of its upper half is Latin-1.
constexpr char16_t kWindows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr int NotInDos = -1;
constexpr int Malformed = -2;

// The DOS byte of the character that starts with a byte of 0x80 or more at text[i], i moved
// past it; NotInDos when code page 437 lacks it, Malformed when it is no UTF-8.
int Utf8CharAsDos(std::string_view text, std::size_t& i, const std::uint8_t* reverse) {
    const auto lead = static_cast<unsigned char>(text[i]);
    char32_t cp;
    // Two bytes (the umlauts and most of the code page) decoded here; the rest as Decode
    // checks them.
    if (lead >= 0xC2 && lead <= 0xDF && i + 1 < text.size() &&
        (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80) {
        cp = (static_cast<char32_t>(lead & 0x1F) << 6) |
             (static_cast<unsigned char>(text[i + 1]) & 0x3F);
        i += 2;
    } else {
        cp = Decode(text, i);
        if (cp == 0xFFFFFFFF) return Malformed;
    }
    return cp < 0x10000 && reverse[cp] != 0 ? reverse[cp] : NotInDos;
}

}  // namespace

bool AllAscii(const char* p, std::size_t n) {
    std::uint64_t bits = 0;
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, p + i, 8);
        bits |= word;
    }
    for (; i < n; ++i) bits |= static_cast<unsigned char>(p[i]);
    return (bits & 0x8080808080808080ULL) == 0;
}

bool HasLineBreak(std::string_view text) {
    // Two scans of the whole text: find_first_of would look up each byte in the set with a
    // call of its own.
    return std::memchr(text.data(), '\n', text.size()) != nullptr ||
           std::memchr(text.data(), '\r', text.size()) != nullptr;
}

void AppendDosAsUtf8(std::string& out, std::string_view dos) {
    if (AllAscii(dos.data(), dos.size())) {
        out.append(dos);
        return;
    }
    const auto& table = DosTable();
    const std::size_t start = out.size();
    out.resize(start + dos.size() * 3);
    char* w = out.data() + start;
    for (const char c : dos) {
        const Utf8Char& u = table[static_cast<unsigned char>(c)];
        std::memcpy(w, u.bytes, 4);
        w += u.size;
    }
    out.resize(static_cast<std::size_t>(w - out.data()));
}

char* PutDosAsUtf8(char* w, std::string_view dos) {
    static const std::array<Utf8Char, 256>& table = DosTable();
    std::size_t i = 0;
    // Plain text eight bytes at a time; a word with an umlaut byte by byte.
    for (; i + 8 <= dos.size(); i += 8) {
        if (AllAscii(dos.data() + i, 8)) {
            std::memcpy(w, dos.data() + i, 8);
            w += 8;
            continue;
        }
        for (std::size_t k = i; k < i + 8; ++k) {
            const Utf8Char& u = table[static_cast<unsigned char>(dos[k])];
            std::memcpy(w, u.bytes, 4);
            w += u.size;
        }
    }
    for (; i < dos.size(); ++i) {
        const Utf8Char& u = table[static_cast<unsigned char>(dos[i])];
        std::memcpy(w, u.bytes, 4);
        w += u.size;
    }
    return w;
}

bool AppendUtf8AsDos(std::string& out, std::string_view utf8, std::string& bad) {
    if (AllAscii(utf8.data(), utf8.size())) {
        out.append(utf8);
        return true;
    }
    const std::uint8_t* reverse = DosBytesOfCharacters();
    // A DOS byte per character: never more bytes than the UTF-8 has, so the text is written
    // into room made once.
    const std::size_t start = out.size();
    out.resize(start + utf8.size());
    char* w = out.data() + start;
    const auto* const text = reinterpret_cast<const unsigned char*>(utf8.data());
    for (std::size_t i = 0; i < utf8.size();) {
        // Runs of ASCII eight bytes at a time.
        if (i + 8 <= utf8.size() && AllAscii(utf8.data() + i, 8)) {
            std::memcpy(w, utf8.data() + i, 8);
            w += 8;
            i += 8;
            continue;
        }
        const unsigned char lead = text[i];
        if (lead < 0x80) {
            *w++ = static_cast<char>(lead);
            ++i;
            continue;
        }
        const std::size_t begin = i;
        const int dos = Utf8CharAsDos(utf8, i, reverse);
        if (dos >= 0) {
            *w++ = static_cast<char>(dos);
            continue;
        }
        out.resize(static_cast<std::size_t>(w - out.data()));
        bad = dos == Malformed ? std::string("\xEF\xBF\xBD")
                               : std::string(utf8.substr(begin, i - begin));
        return false;
    }
    out.resize(static_cast<std::size_t>(w - out.data()));
    return true;
}

bool IsValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        // Long runs of ASCII pass eight bytes at a time.
        if (i + 8 <= text.size() && AllAscii(text.data() + i, 8)) {
            i += 8;
            continue;
        }
        // Two bytes as the umlauts take them, checked here; the rest by Decode.
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead >= 0xC2 && lead <= 0xDF && i + 1 < text.size() &&
            (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80) {
            i += 2;
            continue;
        }
        if (Decode(text, i) == 0xFFFFFFFF) return false;
    }
    return true;
}

std::string Windows1252ToUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 4);
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80)
            out += c;
        else if (b < 0xA0)
            AppendUtf8(out, kWindows1252High[b - 0x80]);
        else
            AppendUtf8(out, b);
    }
    return out;
}
