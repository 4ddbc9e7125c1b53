// Underline ranges of a shown line, over the small dictionary.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "TestFiles.h"
#include "questions/Codepage.h"
#include "spelling/Dictionary.h"
#include "spelling/LineSpelling.h"

namespace {

// Knows what it was given; enough for where the ranges fall.
class Words : public SpellChecker {
public:
    bool Knows(std::string_view word) override {
        return word == "Die" || word == "ist" || word == Utf8ToCp437("Größe");
    }
    std::vector<std::string> Suggestions(std::string_view) override { return {}; }
};

// The shown text and the stored bytes of a UTF-8 line: the character outside the basic
// plane is two code units shown and one '?' stored, as the edit stores it.
struct Line {
    std::u16string shown;
    std::string stored;
};

Line Make(const std::u16string& shown) {
    Line line{shown, {}};
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const char16_t u = shown[i];
        if (u >= 0xD800 && u <= 0xDBFF) {
            line.stored += '?';
            ++i;
        } else if (u == u'ö') {
            line.stored += '\x94';
        } else if (u == u'ß') {
            line.stored += '\xE1';
        } else {
            line.stored += static_cast<char>(u);
        }
    }
    return line;
}

TEST(LineSpelling, RangesAreInTheShownTextsUnits) {
    Words words;
    SpellingCheck check(words);
    struct Case {
        std::u16string shown;
        std::size_t cursor;
        std::vector<ShownRange> ranges;
    } cases[] = {
        {u"Die Hauptstat ist", kNoCursor, {{4, 9}}},
        // Behind a character of two units the places move on by one.
        {u"Größe \U0001F600 Flus", kNoCursor, {{9, 4}}},
        {u"\U0001F600Flus", kNoCursor, {{2, 4}}},
        // The word being typed (the cursor in it or at its end) is not underlined yet.
        {u"Die Hauptstat ist Flus", 22, {{4, 9}}},
        {u"Die Hauptstat ist Flus", 13, {{18, 4}}},
        {u"Die Hauptstat ist Flus", 4, {{18, 4}}},
        {u"Die Hauptstat ist Flus", 3, {{4, 9}, {18, 4}}},
        {u"", kNoCursor, {}},
    };
    for (const Case& c : cases) {
        const Line line = Make(c.shown);
        EXPECT_EQ(MisspeltRanges(check, line.shown, line.stored, c.cursor), c.ranges)
            << line.stored << " " << c.cursor;
    }
    EXPECT_THROW(MisspeltRanges(check, u"Flus", "Flu"), std::invalid_argument);
}

}  // namespace
