/*
 * Take strips --spelling and --words out of the arguments and checks them. Open loads the
 * dictionary and the personal word list on first use and keeps the check. Json and Line format a
 * spelling problem. Take must run before Open. Json calls Open for suggestions, so Open's failures
 * can also arise there.
 */
#include "tools/SpellingOption.h"

#include "questions/Codepage.h"
#include "questions/RecordFields.h"
#include "spelling/Dictionary.h"
#include "tools/ToolFiles.h"

SpellingOption::SpellingOption() = default;
SpellingOption::~SpellingOption() = default;

bool SpellingOption::Take(std::vector<std::string>& args) {
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Each option is accepted as "--name VALUE" or "--name=VALUE"; target stays null for any
        // other argument.
        std::optional<std::string>* target = nullptr;
        std::string value;
        for (const auto& [name, option] :
             {std::pair{std::string("--spelling"), &language_}, {"--words", &words_}}) {
            if (arg == name) {
                if (i + 1 >= args.size()) return false;
                target = option;
                value = args[++i];
            } else if (arg.rfind(name + "=", 0) == 0) {
                target = option;
                value = arg.substr(name.size() + 1);
            }
        }
        if (!target) {
            rest.push_back(arg);
            continue;
        }
        // Giving an option twice, or giving it an empty value, is a wrong call.
        if (target->has_value() || value.empty()) return false;
        *target = value;
    }
    if (words_ && !language_) return false;
    // The language code must be one that LanguageOfCode knows.
    if (language_ && !LanguageOfCode(*language_)) return false;
    args = std::move(rest);
    return true;
}

SpellingCheck* SpellingOption::Open() {
    if (!language_) return nullptr;
    // The check is built on the first call only; later calls return the same object.
    if (!check_) {
        PersonalWords personal;
        // The word list is read through OnFile, so a read failure names the list's file.
        if (words_) personal = OnFile(*words_, false, [&] { return PersonalWords::Read(*words_); });
        dictionary_ = OpenDictionary(*LanguageOfCode(*language_));
        check_ = std::make_unique<SpellingCheck>(*dictionary_, std::move(personal));
    }
    return check_.get();
}

nlohmann::ordered_json SpellingOption::Json(const Problem& p) {
    nlohmann::ordered_json item;
    item["record"] = p.record;
    item["kind"] = ProblemKindName(p.kind);
    item["field"] = ProblemTextName(p.text);
    item["word"] = Cp437ToUtf8(p.word);
    auto suggestions = nlohmann::ordered_json::array();
    // Relies on --spelling having been taken, because Open gives null without it.
    for (const std::string& s : Open()->Suggestions(p.word)) suggestions.push_back(Cp437ToUtf8(s));
    item["suggestions"] = std::move(suggestions);
    return item;
}

std::string SpellingOption::Line(const Problem& p) const {
    return std::string(ProblemKindName(p.kind)) + ": " + ProblemText(p) + " (" +
           std::string(FieldName(p.text)) + ")";
}
