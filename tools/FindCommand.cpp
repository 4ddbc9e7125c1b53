#include "tools/FindCommand.h"

#include <iostream>
#include <optional>
#include <string_view>

#include "questions/Codepage.h"
#include "questions/Mircls.h"
#include "questions/Search.h"

namespace {

constexpr int kNoMatch = 3;

std::optional<SearchScope> ScopeNamed(std::string_view name) {
    if (name == "all") return SearchScope::All;
    if (name == "question") return SearchScope::Question;
    if (name == "answers") return SearchScope::Answers;
    if (name == "comment") return SearchScope::Comment;
    return std::nullopt;
}

}  // namespace

int FindCommand(const std::vector<std::string>& args) {
    SearchOptions options;
    std::vector<std::string> operands;
    bool fieldGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        std::optional<std::string> field;
        if (arg == "--field") {
            if (i + 1 >= args.size()) return kWrongUsage;
            field = args[++i];
        } else if (arg.rfind("--field=", 0) == 0) {
            field = arg.substr(8);
        } else if (arg == "--case") {
            options.matchCase = true;
        } else if (arg == "--word") {
            options.wholeWord = true;
        } else if (arg == "--umlauts") {
            options.umlauts = true;
        } else if (arg.rfind("--", 0) == 0) {
            return kWrongUsage;
        } else {
            operands.push_back(arg);
        }
        if (field) {
            const auto scope = ScopeNamed(*field);
            if (!scope || fieldGiven) return kWrongUsage;
            options.scope = *scope;
            fieldGiven = true;
        }
    }
    if (operands.size() != 2 || operands[1].empty()) return kWrongUsage;

    TMireloFile file;
    file.Open(operands[0]);
    // A character that code page 437 lacks cannot stand in the file, so such a text matches
    // nothing (its stand-in "?" must not match question marks).
    const std::string needle = Utf8ToCp437(operands[1]);
    if (Cp437ToUtf8(needle) != operands[1]) return kNoMatch;

    const TextSearch search(needle, options);
    bool found = false;
    std::optional<std::pair<std::int32_t, RecordField>> last;
    for (const SearchMatch& m : search.FindAll(file.Records)) {
        if (last && last->first == m.record && last->second == m.field) continue;
        last = {m.record, m.field};
        found = true;
        std::cout << m.record + 1 << '\t' << FieldName(m.field) << '\t'
                  << Cp437ToUtf8(FieldText(file.Records[m.record], m.field)) << '\n';
    }
    return found ? 0 : kNoMatch;
}
