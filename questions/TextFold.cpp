/*
 * Folds DOS text byte by byte through one of four tables of 256 entries, built at compile time,
 * one for each mix of case folding and umlaut expansion. MakeTable starts every table as the
 * identity and then overwrites entries. FoldByte and FoldText only look entries up. FoldText also
 * records, for each output byte, the input offset it came from.
 */
#include "questions/TextFold.h"

#include <array>

namespace {

using FoldTable = std::array<FoldedByte, 256>;

struct CasePair {
    unsigned char upper;
    unsigned char lower;
};

constexpr CasePair kDosCasePairs[] = {
    {0x80, 0x87},  // Ç ç
    {0x9A, 0x81},  // Ü ü
    {0x90, 0x82},  // É é
    {0x8E, 0x84},  // Ä ä
    {0x8F, 0x86},  // Å å
    {0x92, 0x91},  // Æ æ
    {0x99, 0x94},  // Ö ö
    {0xA5, 0xA4},  // Ñ ñ
};

struct Umlaut {
    unsigned char byte;
    char base;
};

constexpr Umlaut kUmlauts[] = {
    {0x84, 'a'}, {0x8E, 'A'}, {0x94, 'o'}, {0x99, 'O'}, {0x81, 'u'}, {0x9A, 'U'},
};

constexpr FoldTable MakeTable(FoldOptions options) {
    FoldTable table{};
    // Identity first: every byte without a rule folds to itself, one byte long.
    for (int i = 0; i < 256; ++i) table[i] = {{static_cast<char>(i), 0}, 1};
    if (options.caseFold) {
        for (int c = 'A'; c <= 'Z'; ++c) table[c].bytes[0] = static_cast<char>(c - 'A' + 'a');
        for (const CasePair& pair : kDosCasePairs)
            table[pair.upper].bytes[0] = static_cast<char>(pair.lower);
    }
    // This runs after case folding, so it overrides the umlauts' case pairs. With caseFold on,
    // capital umlauts expand in small letters, 0x8E to "ae".
    if (options.umlauts) {
        for (const Umlaut& umlaut : kUmlauts) {
            char base = umlaut.base;
            if (options.caseFold && base >= 'A' && base <= 'Z')
                base = static_cast<char>(base - 'A' + 'a');
            table[umlaut.byte] = {{base, 'e'}, 2};
        }
        table[0xE1] = {{'s', 's'}, 2};
    }
    return table;
}

constexpr FoldTable kTables[4] = {
    MakeTable({false, false}),
    MakeTable({true, false}),
    MakeTable({false, true}),
    MakeTable({true, true}),
};

const FoldTable& TableFor(FoldOptions options) {
    // Case folding adds 1 and umlauts add 2, which matches the order of kTables.
    return kTables[(options.caseFold ? 1 : 0) + (options.umlauts ? 2 : 0)];
}

}  // namespace

const FoldedByte& FoldByte(unsigned char byte, FoldOptions options) {
    return TableFor(options)[byte];
}

std::string FoldText(std::string_view text, FoldOptions options,
                     std::vector<std::uint32_t>* sourceOffsets) {
    const FoldTable& table = TableFor(options);
    std::string folded;
    // Each byte folds to at most two, so twice the input length is enough with umlauts.
    folded.reserve(text.size() * (options.umlauts ? 2 : 1));
    if (sourceOffsets) sourceOffsets->clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        const FoldedByte& f = table[static_cast<unsigned char>(text[i])];
        folded.append(f.bytes, f.size);
        if (sourceOffsets)
            sourceOffsets->insert(sourceOffsets->end(), f.size, static_cast<std::uint32_t>(i));
    }
    return folded;
}

bool IsWordByte(unsigned char byte) {
    return (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') ||
           (byte >= 'a' && byte <= 'z') || (byte >= 0x80 && byte <= 0xA5) || byte == 0xE1;
}
