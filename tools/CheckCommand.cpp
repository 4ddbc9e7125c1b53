/*
 * Runs the check command. Arguments are parsed, then ReadForTool streams the file through a
 * Checker that adds each kept record to the statistics and to a ProblemFinder. The results are
 * printed as text or as JSON. Keep relies on Begin having run first, since Begin creates the
 * finder from the announced count. A count line that disagrees with the questions comes back from
 * ReadForTool and becomes a file-level problem at record 0, listed before the per-record ones.
 * Spelling problems are formatted by SpellingOption rather than here.
 */
#include "tools/CheckCommand.h"

#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>

#include "questions/FileCheck.h"
#include "questions/Mircls.h"
#include "tools/SpellingOption.h"
#include "tools/ToolFiles.h"

namespace {

// Exit code when any problem is found, the count mismatch included.
constexpr int kHasProblems = 3;

// Counts and checks each record as it is read; keeps the problems.
class Checker final : public RecordStream {
public:
    explicit Checker(SpellingCheck* spelling) : spelling_(spelling) {}
    void Begin(std::size_t count) override {
        // Created here rather than in the constructor because the record count is known only when
        // reading begins.
        finder_ = std::make_unique<ProblemFinder>(count, spelling_);
    }
    void Keep() override {
        statistics_.Add(record());
        // The finder appends whatever it finds for this record to problems_.
        finder_->Add(record(), problems_);
    }

    const FileStatistics& statistics() const { return statistics_; }
    const std::vector<Problem>& problems() const { return problems_; }

private:
    // Comes from SpellingOption::Open in RunCheck and is passed on to each ProblemFinder.
    SpellingCheck* spelling_;
    FileStatistics statistics_;
    std::unique_ptr<ProblemFinder> finder_;
    std::vector<Problem> problems_;
};

// The problem of the file as a whole: record 0, and no field.
constexpr std::string_view kCountMismatch = "count-mismatch";

// ordered_json keeps insertion order, so keys print as records, levels, rightAnswers and problems,
// with each code's count followed by "other".
nlohmann::ordered_json CheckJson(const FileStatistics& statistics,
                                 const std::vector<Problem>& problems,
                                 const std::string& countProblem, SpellingOption& spelling) {
    nlohmann::ordered_json doc;
    doc["records"] = statistics.records;
    nlohmann::ordered_json levels;
    for (std::size_t i = 0; i < LevelCodes.size(); ++i)
        levels[std::string(1, LevelCodes[i])] = statistics.levels[i];
    levels["other"] = statistics.otherLevels;
    doc["levels"] = std::move(levels);
    nlohmann::ordered_json answers;
    for (std::size_t i = 0; i < RightAnswerCodes.size(); ++i)
        answers[std::string(1, RightAnswerCodes[i])] = statistics.rightAnswers[i];
    answers["other"] = statistics.otherRightAnswers;
    doc["rightAnswers"] = std::move(answers);
    auto list = nlohmann::ordered_json::array();
    // The count mismatch goes first, at record 0 with null field and other.
    if (!countProblem.empty()) {
        nlohmann::ordered_json item;
        item["record"] = 0;
        item["kind"] = kCountMismatch;
        item["field"] = nullptr;
        item["other"] = nullptr;
        list.push_back(std::move(item));
    }
    for (const Problem& p : problems) {
        // Spelling problems take SpellingOption's own JSON shape.
        if (p.kind == ProblemKind::Spelling) {
            list.push_back(spelling.Json(p));
            continue;
        }
        nlohmann::ordered_json item;
        item["record"] = p.record;
        item["kind"] = ProblemKindName(p.kind);
        item["field"] = ProblemFieldName(FieldOf(p.kind));
        // "other" is written only when positive, e.g. 5 stays 5, while 0 becomes null.
        item["other"] = p.other > 0 ? nlohmann::ordered_json(p.other) : nullptr;
        list.push_back(std::move(item));
    }
    doc["problems"] = std::move(list);
    return doc;
}

// The level line ends in a blank to match the dialog's label; a terminal needs none.
std::string_view TrimEnd(std::string_view text) {
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

}  // namespace

std::optional<int> RunCheck(std::vector<std::string> args) {
    SpellingOption spelling;
    // Take handles the spelling options first; the loop below rejects every other option except
    // --json, so anything Take leaves would fail the call.
    if (!spelling.Take(args)) return std::nullopt;
    bool json = false;
    std::vector<std::string> names;
    for (const std::string& arg : args) {
        // --json is accepted once; a second one falls through and is rejected like any other
        // option.
        if (arg == "--json" && !json)
            json = true;
        else if (arg.rfind("--", 0) == 0)
            return std::nullopt;
        else
            names.push_back(arg);
    }
    // Exactly one file name.
    if (names.size() != 1) return std::nullopt;

    SpellingCheck* spellingCheck = spelling.Open();
    Checker checker(spellingCheck);
    TMireloFile header;
    // Records go only to checker. The returned counts tell whether the count line agreed with the
    // questions read.
    const QuestionCounts counts = ReadForTool(names[0], header, checker);
    const FileStatistics& statistics = checker.statistics();
    const std::vector<Problem>& problems = checker.problems();
    // A count line that differs from the file's questions is a problem of the file.
    const std::string countProblem = QuestionCountsText(names[0], counts);

    if (json) {
        std::cout << CheckJson(statistics, problems, countProblem, spelling).dump(2) << "\n";
    } else {
        const StatisticsTexts texts = DescribeStatistics(statistics);
        for (const std::string& line :
             {texts.count, texts.levels, texts.rightAnswers, texts.schwarzerPeter})
            std::cout << TrimEnd(line) << "\n";
        if (!countProblem.empty())
            std::cout << "Datensatz 0: " << kCountMismatch << ": " << countProblem << "\n";
        for (const Problem& p : problems) {
            std::cout << "Datensatz " << p.record << ": ";
            if (p.kind == ProblemKind::Spelling)
                std::cout << spelling.Line(p) << "\n";
            else
                std::cout << ProblemKindName(p.kind) << ": " << ProblemText(p) << "\n";
        }
        // Printed only when there is neither a record problem nor a count problem.
        if (problems.empty() && countProblem.empty()) std::cout << "Keine Probleme gefunden.\n";
    }
    return problems.empty() && countProblem.empty() ? 0 : kHasProblems;
}
