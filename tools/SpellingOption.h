#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "questions/FileCheck.h"
#include "questions/Spelling.h"

// borvan-cli check's --spelling de|en|fr [--words FILE]: the spelling check it asks for.
class SpellingOption {
public:
    SpellingOption();
    ~SpellingOption();
    SpellingOption(const SpellingOption&) = delete;
    SpellingOption& operator=(const SpellingOption&) = delete;

    // Takes the option's arguments out of args; false for a wrong call (an unknown language,
    // a value missing, --words without --spelling).
    bool Take(std::vector<std::string>& args);
    // The check asked for, or null without --spelling. Throws EMireloError when the
    // dictionary is not installed (the message names the package) and EInOutError when the
    // word list cannot be read.
    SpellingCheck* Open();

    // The JSON of a Spelling problem: record, kind, field, word, suggestions.
    nlohmann::ordered_json Json(const Problem& problem);
    // The line a Spelling problem gets after "Datensatz N: ": kind, text and the field.
    std::string Line(const Problem& problem) const;

private:
    std::optional<std::string> language_;
    std::optional<std::string> words_;
    std::unique_ptr<SpellChecker> dictionary_;
    std::unique_ptr<SpellingCheck> check_;
};
