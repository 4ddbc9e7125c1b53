#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "questions/AsciiText.h"

// Go to and the count line of a question text file read numbers through this one rule.
TEST(AsciiTextTest, ParseIntegerFollowsThePlatformsRule) {
    struct Case {
        const char* text;
        std::optional<std::int32_t> value;
    };
    const Case cases[] = {
        {"0", 0},
        {"0042", 42},
        {"  7", 7},
        {"+4", 4},
        {"-7", -7},
        {"$1F", 31},
        {"$ff", 255},
        {"-$10", -16},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999", std::nullopt},
        {"$80000000", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"-", std::nullopt},
        {"$", std::nullopt},
        {"2 ", std::nullopt},
        {"2x", std::nullopt},
        {"1F", std::nullopt},
        {"\t3", std::nullopt},
        {"--3", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseInteger(c.text), c.value) << '"' << c.text << '"';
}

TEST(AsciiTextTest, CaseRulesChangeOnlyAsciiLetters) {
    // "Größe" in UTF-8 and "ä" as the DOS byte 0x84 keep their bytes.
    EXPECT_EQ(UpperAscii("Gr\xc3\xb6\xc3\x9f"
                         "e mir-1.raf \x84"),
              "GR\xc3\xb6\xc3\x9f"
              "E MIR-1.RAF \x84");
    EXPECT_EQ(LowerAscii("MIR-Spiele/\x8E.RAF"), "mir-spiele/\x8E.raf");
    EXPECT_TRUE(EqualsIgnoringAsciiCase("- Mirelo-Datei", "- MIRELO-datei"));
    EXPECT_FALSE(EqualsIgnoringAsciiCase("\x84", "\x8E"));
    EXPECT_FALSE(EqualsIgnoringAsciiCase("abc", "abcd"));
}

TEST(AsciiTextTest, ExportPrefixAnywhereInThePathInAnyCase) {
    struct Case {
        const char* path;
        bool accepted;
    };
    const Case cases[] = {
        {"mir-fragen.raf", true},
        {"/spiele/MIR-Spiele/fragen.raf", true},
        {"/tmp/Mir-x", true},
        {"fragen-mir-.raf", true},
        {"fragen.raf", false},
        {"/spiele/mir_fragen.raf", false},
        {"mir.raf", false},
        // Dotless i (U+0131) upper-cases to I in Unicode, but not in the ASCII rule.
        {"m\xc4\xb1r-fragen.raf", false},
    };
    for (const Case& c : cases) EXPECT_EQ(HasExportPrefix(c.path), c.accepted) << c.path;
}
