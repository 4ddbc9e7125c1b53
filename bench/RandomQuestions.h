#pragma once

// Questions of made-up German words for the benchmarks: lines, answers and comments of
// varied length with the umlauts in the DOS code page, as a real file holds them.
#include <cstddef>
#include <random>
#include <string>

#include "questions/Codepage.h"
#include "questions/Mircls.h"

namespace bench_questions {

inline const char* const kWords[] = {
    "Welcher",   "Fluss",      "fließt",      "durch",     "München",   "die",       "größte",
    "Stadt",     "Bayern",     "wie",         "viele",     "Einwohner", "hat",       "Österreich",
    "wann",      "wurde",      "gegründet",   "Jahr",      "Schloss",   "König",     "Ludwig",
    "Märchen",   "Brüder",     "Grimm",       "schrieb",   "über",      "Zwerge",    "Rotkäppchen",
    "Wolf",      "Großmutter", "Hänsel",      "Gretel",    "Hexe",      "Lebkuchen", "Straße",
    "Weißwurst", "Brezel",     "Oktoberfest", "Zugspitze", "Gipfel",    "Höhe",      "Meter",
    "Alpen",
};

inline std::string Sentence(std::mt19937& random, std::size_t maxLength) {
    std::string text;
    std::uniform_int_distribution<std::size_t> pick(0, std::size(kWords) - 1);
    std::uniform_int_distribution<std::size_t> length(maxLength / 3, maxLength);
    const std::size_t want = length(random);
    for (;;) {
        const std::string word = Utf8ToCp437(kWords[pick(random)]);
        if (text.size() + 1 + word.size() > want) break;
        if (!text.empty()) text += ' ';
        text += word;
    }
    return text;
}

}  // namespace bench_questions

// Fills the record's texts, right answer and level (its number stays).
inline void FillRandomQuestion(TQuestionRecord& r, std::mt19937& random) {
    using bench_questions::Sentence;
    static constexpr char kCodes[] = "abcderfx";
    r.RightAnswer = kCodes[random() % 8];
    r.Level = static_cast<char>('A' + random() % 4);
    r.Line1 = Sentence(random, 50);
    r.Line2 = Sentence(random, 50);
    if (random() % 2) r.Line3 = Sentence(random, 40);
    if (random() % 3 == 0) r.Comment = Sentence(random, 35);
    r.AnswerA = Sentence(random, 34);
    r.AnswerB = Sentence(random, 34);
    r.AnswerC = Sentence(random, 30);
    if (random() % 2) r.AnswerD = Sentence(random, 30);
    if (random() % 4 == 0) r.AnswerE = Sentence(random, 25);
}
