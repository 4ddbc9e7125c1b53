#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Folding of DOS text (code page 437) for comparing texts the way a person reads them.
// Search and the file checks share it, so "Groesse" finds "Größe" in both.
struct FoldOptions {
    // Letters compare without regard to case: ASCII and the code page's accented letters
    // (Ä/ä 0x8E/0x84, Ö/ö 0x99/0x94, Ü/ü 0x9A/0x81, É/é, Ç/ç, Å/å, Æ/æ, Ñ/ñ).
    bool caseFold = true;
    // ä/Ä, ö/Ö, ü/Ü fold to their base letter plus "e" and ß (0xE1) to "ss".
    bool umlauts = false;
};

// What one byte folds to: one or two bytes.
struct FoldedByte {
    char bytes[2];
    std::uint8_t size;
    std::string_view view() const { return {bytes, size}; }
};

const FoldedByte& FoldByte(unsigned char byte, FoldOptions options);

// The folded text. With sourceOffsets, also the offset in text of the byte that each
// folded byte came from, so that a match in the folded text maps back to the original.
std::string FoldText(std::string_view text, FoldOptions options,
                     std::vector<std::uint32_t>* sourceOffsets = nullptr);

// A byte that belongs to a word: ASCII letters and digits and the code page's letters
// (0x80-0xA5 and ß 0xE1).
bool IsWordByte(unsigned char byte);
