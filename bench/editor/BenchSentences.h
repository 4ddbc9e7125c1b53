#pragma once

// Question texts for the editor's benchmarks: German words, umlauts and ß among them, put
// together at random up to a length, as DOS text.
#include <cstddef>
#include <iterator>
#include <random>
#include <string>

#include "questions/Codepage.h"

namespace benchtext {

inline const char* const kWords[] = {
    "Welcher", "Fluss",   "fließt", "durch", "München",    "die",    "größte", "Stadt",
    "Bayern",  "wie",     "viele",  "hat",   "Österreich", "wann",   "wurde",  "Schloss",
    "König",   "Märchen", "Brüder", "Grimm", "über",       "Zwerge", "Wolf",   "Hexe",
};

inline std::string Sentence(std::mt19937& random, std::size_t maxLength) {
    std::string text;
    std::uniform_int_distribution<std::size_t> pick(0, std::size(kWords) - 1);
    for (;;) {
        const std::string word = Utf8ToCp437(kWords[pick(random)]);
        if (text.size() + 1 + word.size() > maxLength) break;
        if (!text.empty()) text += ' ';
        text += word;
    }
    return text;
}

}  // namespace benchtext
