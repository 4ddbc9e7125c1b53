/*
 * Changes ASCII letter case and compares texts byte by byte, parses integers the platform's way,
 * and tests export paths. Each case operation goes through the one-byte helpers, so every byte
 * that is not an ASCII letter passes unchanged.
 */
#include "questions/AsciiText.h"

namespace {

int DigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // 99 is above every base used, so any non-digit fails ParseInteger's digit >= base test.
    return 99;
}

}  // namespace

std::string UpperAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = UpperAsciiChar(c);
    return out;
}

std::string LowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = LowerAsciiChar(c);
    return out;
}

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (UpperAsciiChar(a[i]) != UpperAsciiChar(b[i])) return false;
    return true;
}

std::optional<std::int32_t> ParseInteger(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    int base = 10;
    if (i < text.size() && text[i] == '$') {
        base = 16;
        ++i;
    }
    // This is reached with no digits left: an empty text, blanks only, or a lone sign or '$'.
    if (i == text.size()) return std::nullopt;
    // The magnitude may reach 2^31 for the smallest value; more is out of range.
    constexpr std::int64_t limit = std::int64_t{1} << 31;
    std::int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const int digit = DigitValue(text[i]);
        if (digit >= base) return std::nullopt;
        magnitude = magnitude * base + digit;
        // The check runs after every digit, so a long run of digits stops before the 64-bit value
        // could overflow.
        if (magnitude > limit) return std::nullopt;
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    // Only the positive side rejects 2^31. "-2147483648" gives magnitude 2^31 and value -2^31,
    // which passes, while "$80000000" fails.
    if (value >= limit) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

bool HasExportPrefix(std::string_view path) {
    return UpperAscii(path).find("MIR-") != std::string::npos;
}
