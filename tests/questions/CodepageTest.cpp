#include <gtest/gtest.h>

#include <string>

#include "questions/Codepage.h"
#include "questions/Formats.h"
#include "questions/ShortString.h"

namespace {

const std::string kDosLetters = "\x84\x94\x81\x8E\x99\x9A\xE1";   // ä ö ü Ä Ö Ü ß
const std::string kAnsiLetters = "\xE4\xF6\xFC\xC4\xD6\xDC\xDF";  // the same in Windows-1252

TEST(CodepageTest, ConvertsTheSevenGermanLettersBothWays) {
    EXPECT_EQ(DosToAnsi(kDosLetters), kAnsiLetters);
    EXPECT_EQ(AnsiToDos(kAnsiLetters), kDosLetters);
    EXPECT_EQ(DosToAnsi("Gr\x94\xE1"
                        "e"),
              "Gr\xF6\xDF"
              "e");
    EXPECT_EQ(DosToAnsi(""), "");
    EXPECT_EQ(AnsiToDos(""), "");
}

// Every byte outside the seven letters passes unchanged, so other accented letters and
// the other side's codes are not touched: an ANSI á (0xE1) stays 0xE1 in AnsiToDos and
// therefore shows as ß after DosToAnsi.
TEST(CodepageTest, LeavesEveryOtherByteAlone) {
    for (int b = 0; b < 256; ++b) {
        const std::string one(1, static_cast<char>(b));
        if (kDosLetters.find(one) == std::string::npos) {
            EXPECT_EQ(DosToAnsi(one), one) << b;
        }
        if (kAnsiLetters.find(one) == std::string::npos) {
            EXPECT_EQ(AnsiToDos(one), one) << b;
        }
    }
    EXPECT_EQ(DosToAnsi(AnsiToDos("\xE1")), "\xDF");
    EXPECT_EQ(DosToAnsi("\x82"), "\x82");  // DOS é is not converted
}

TEST(CodepageTest, ConversionKeepsLengthOfFullText) {
    std::string text(255, '\x84');
    EXPECT_EQ(DosToAnsi(text), std::string(255, '\xE4'));
    EXPECT_EQ(AnsiToDos(DosToAnsi(text)), text);
}

// The conversion passes over runs of plain bytes a block at a time: a letter is found at
// every position among them, and in place as the RAF writer uses it.
TEST(CodepageTest, LetterIsConvertedAtEveryPosition) {
    for (std::size_t at = 0; at < 255; ++at) {
        std::string dos(255, 'a'), ansi(255, 'a');
        dos[at] = '\x9A';
        ansi[at] = '\xDC';
        ASSERT_EQ(DosToAnsi(dos), ansi) << at;
        ASSERT_EQ(AnsiToDos(ansi), dos) << at;
        DosToAnsiInPlace(dos.data() + 1, dos.size() - 1);
        ASSERT_EQ(dos.substr(1), ansi.substr(1)) << at;
    }
}

struct ZeroPadCase {
    int width;
    int number;
    const char* expected;
};

TEST(CodepageTest, ZeroPadKeepsTheLastDigitsOrPadsWithZeros) {
    const ZeroPadCase cases[] = {
        {4, 12, "0012"},  {3, 1, "001"},      {4, 0, "0000"},     {3, 999, "999"}, {3, 1000, "000"},
        {3, 1234, "234"}, {4, 12345, "2345"}, {4, 10000, "0000"}, {3, -5, "0-5"},  {0, 7, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZeroPad(static_cast<std::uint8_t>(c.width), c.number), c.expected)
            << c.width << "," << c.number;
}

// The writers' record numbers are ZeroPad(3, position) without a string of their own.
TEST(CodepageTest, RecordNumbersAreZeroPadToThree) {
    for (std::int32_t position = 1; position <= 10000; ++position) {
        char digits[3];
        PutRecordNumber(digits, position);
        ASSERT_EQ(std::string(digits, 3), ZeroPad(3, position)) << position;
    }
}

TEST(CodepageTest, DropFirstChar) {
    EXPECT_EQ(DropFirstChar(":0012"), "0012");
    EXPECT_EQ(DropFirstChar("-"), "");
    EXPECT_EQ(DropFirstChar(""), "");
    EXPECT_EQ(DropFirstChar("ab"), "b");
}

TEST(CodepageTest, Cp437DecodesToUtf8AndBackWithoutLoss) {
    EXPECT_EQ(Cp437ToUtf8("K\x94ln"), "Köln");
    EXPECT_EQ(Cp437ToUtf8("\xE1\xFA\x9A"), "ß·Ü");
    EXPECT_EQ(Cp437ToUtf8("\xFF"), "\u00A0");
    EXPECT_EQ(Cp437ToUtf8("\xB0"), "░");
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(Utf8ToCp437(Cp437ToUtf8(all)), all);
}

TEST(CodepageTest, Utf8ToCp437MarksWhatCodePage437Lacks) {
    EXPECT_EQ(Utf8ToCp437("Grüße €"),
              "Gr\x81\xE1"
              "e ?");
    EXPECT_EQ(Utf8ToCp437("a\xC3"), "a?");  // cut-off sequence
    EXPECT_EQ(Utf8ToCp437("\xFF"
                          "b"),
              "?b");  // not UTF-8 at all
}

TEST(ShortStringTest, EveryAssignmentCutsToCapacity) {
    ShortString<5> s = "abcdefgh";
    EXPECT_EQ(s.view(), "abcde");
    s = std::string_view("xy");
    EXPECT_EQ(s.size(), 2u);
    s = std::string(300, 'z');
    EXPECT_EQ(s.view(), "zzzzz");
    ShortString<255> full(std::string(300, 'q'));
    EXPECT_EQ(full.size(), 255u);
}

}  // namespace
