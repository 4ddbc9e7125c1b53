/*
 * Parses find's arguments into SearchOptions and builds a single TextSearch from the needle
 * converted to code page 437. It then streams the file through MatchPrinter, which prints matching
 * fields record by record, so the list is never held whole. The exit code depends only on whether
 * the printer wrote any line.
 */
#include "tools/FindCommand.h"

#include <iostream>
#include <optional>
#include <string_view>

#include "questions/Codepage.h"
#include "questions/Mircls.h"
#include "questions/Search.h"
#include "tools/ToolFiles.h"

namespace {

// Exit code when no field matched, even though the file was read without failure.
constexpr int kNoMatch = 3;

// Prints a line for each field with a match as each record is read.
class MatchPrinter final : public RecordStream {
public:
    explicit MatchPrinter(const TextSearch& search) : search_(search) {}

    void Begin(std::size_t) override {}
    void Keep() override {
        // Every kept record advances the counter, matched or not, so index is the record's
        // position from 0; it is printed as index + 1.
        const std::int32_t index = next_++;
        if (!search_.Matches(record())) return;
        matches_.clear();
        search_.AppendMatches(record(), index, matches_);
        std::optional<RecordField> last;
        // AppendMatches can give several matches in one field; a match whose field equals the
        // previous match's field is skipped. For example, matches in question1, question1, answerA
        // print two lines.
        for (const SearchMatch& m : matches_) {
            if (last == m.field) continue;
            last = m.field;
            found_ = true;
            std::cout << index + 1 << '\t' << FieldName(m.field) << '\t'
                      << Cp437ToUtf8(FieldText(record(), m.field)) << '\n';
        }
    }

    bool found() const { return found_; }

private:
    const TextSearch& search_;
    std::vector<SearchMatch> matches_;  // reused
    std::int32_t next_ = 0;
    bool found_ = false;
};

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
            // --field as the last argument has no value, which is a wrong call.
            if (i + 1 >= args.size()) return kWrongUsage;
            field = args[++i];
        } else if (arg.rfind("--field=", 0) == 0) {
            // 8 is the length of "--field=".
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
            // An unknown scope name, or a second --field in either form, is a wrong call.
            if (!scope || fieldGiven) return kWrongUsage;
            options.scope = *scope;
            fieldGiven = true;
        }
    }
    // Exactly FILE and TEXT must remain once the options are taken out; an empty TEXT is also a
    // wrong call.
    if (operands.size() != 2 || operands[1].empty()) return kWrongUsage;

    // A character that code page 437 lacks cannot stand in the file, so such a text matches
    // nothing (its stand-in "?" must not match question marks); the file is read all the
    // same, for its failures and warnings.
    const std::string needle = Utf8ToCp437(operands[1]);
    // Converting back and comparing with the argument finds any character the conversion could not
    // keep.
    const bool canMatch = Cp437ToUtf8(needle) == operands[1];
    const TextSearch search(canMatch ? needle : std::string(), options);
    MatchPrinter printer(search);
    TMireloFile header;
    ReadForTool(operands[0], header, printer);
    return printer.found() ? 0 : kNoMatch;
}
