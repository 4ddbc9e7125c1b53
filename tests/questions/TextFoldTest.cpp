/*
 * Tests FoldText, which can lower the case and spell out umlauts in DOS code-page text, through a
 * table of switch combinations, and checks the map from folded bytes back to source offsets. It
 * also tests the letter-and-digit rule of IsWordByte and the record field accessors with their
 * capacities.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "questions/Codepage.h"
#include "questions/RecordFields.h"
#include "questions/TextFold.h"

namespace {

struct FoldCase {
    // The switches passed to FoldText are caseFold and umlauts, in that order.
    const char* text;  // UTF-8, turned into DOS text
    bool caseFold;
    bool umlauts;
    const char* folded;  // UTF-8 of the expected DOS text
};

// A failing row shows its texts and switches.
void PrintTo(const FoldCase& c, std::ostream* out) {
    *out << '"' << c.text << "\" case " << (c.caseFold ? "folded" : "kept") << ", umlauts "
         << (c.umlauts ? "spelled out" : "kept") << " -> \"" << c.folded << '"';
}

class TextFoldTest : public testing::TestWithParam<FoldCase> {};

TEST_P(TextFoldTest, FoldsAsAPersonReads) {
    const FoldCase& c = GetParam();
    // Both sides are converted from UTF-8, so the table stays readable while the comparison is
    // done on DOS bytes.
    EXPECT_EQ(FoldText(Utf8ToCp437(c.text), {c.caseFold, c.umlauts}), Utf8ToCp437(c.folded));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextFoldTest,
    testing::Values(FoldCase{"Größe ÄÖÜ Ça", false, false, "Größe ÄÖÜ Ça"},
                    FoldCase{"Größe ÄÖÜ Ça É Ñ Å Æ", true, false, "größe äöü ça é ñ å æ"},
                    FoldCase{"Größe Äpfel Übel Öl", false, true, "Groesse Aepfel Uebel Oel"},
                    FoldCase{"Größe Äpfel Übel Öl", true, true, "groesse aepfel uebel oel"},
                    FoldCase{"", true, true, ""}),
    [](const testing::TestParamInfo<FoldCase>& info) {
        const FoldCase& c = info.param;
        // Names must be unique: the four text rows differ in their switches, and only the empty
        // row is called "Empty".
        return std::string(*c.text ? "Text" : "Empty") + (c.caseFold ? "CaseFolded" : "CaseKept") +
               (c.umlauts ? "UmlautsSpelledOut" : "UmlautsKept");
    });

TEST(TextFold, OffsetsMapEveryFoldedByteBackToItsSource) {
    std::vector<std::uint32_t> offsets;
    // Worked: a at 0 gives "a"→0, ß at 1 gives "ss"→1,1, Ö at 2 is lowered and spelled out as
    // "oe"→2,2, and b at 3 gives "b"→3.
    const std::string folded = FoldText(Utf8ToCp437("aßÖb"), {true, true}, &offsets);
    EXPECT_EQ(folded, "assoeb");
    EXPECT_EQ(offsets, (std::vector<std::uint32_t>{0, 1, 1, 2, 2, 3}));
}

TEST(TextFold, WordBytesAreLettersAndDigits) {
    for (unsigned char c : Utf8ToCp437("aZ09äÖüßéÑ")) EXPECT_TRUE(IsWordByte(c)) << int(c);
    // The length 12 is given explicitly so that the bytes listed are exactly the bytes tested.
    for (unsigned char c : std::string(" -.,?!'\"()\xB0\xFF", 12))
        EXPECT_FALSE(IsWordByte(c)) << int(c);
}

TEST(RecordFields, EveryFieldReadsAndCutsItsOwnText) {
    TQuestionRecord record;
    for (RecordField field : AllRecordFields) {
        // Each field gets 300 copies of its own letter, so a write that spilled into another field
        // would show up there as the wrong letter.
        const std::string text(300, static_cast<char>('a' + static_cast<int>(field)));
        SetFieldText(record, field, text);
    }
    for (RecordField field : AllRecordFields) {
        const std::size_t capacity = FieldCapacity(field);
        EXPECT_EQ(FieldText(record, field),
                  std::string(capacity, static_cast<char>('a' + static_cast<int>(field))));
    }
    EXPECT_EQ(FieldCapacity(RecordField::Line2), 50u);
    EXPECT_EQ(FieldCapacity(RecordField::AnswerE), 34u);
    EXPECT_EQ(FieldCapacity(RecordField::Comment), 35u);
    // AnswerField counts from zero, so 2 is AnswerC; AnswerIndex goes the other way, so AnswerD
    // gives 3.
    EXPECT_EQ(record.AnswerC.view(), FieldText(record, AnswerField(2)));
    EXPECT_EQ(AnswerIndex(RecordField::AnswerD), 3);
}

}  // namespace
