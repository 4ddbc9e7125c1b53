#include "tools/CheckCommand.h"

#include <iostream>
#include <nlohmann/json.hpp>

#include "questions/FileCheck.h"
#include "questions/Mircls.h"

namespace {

constexpr int kHasProblems = 3;

nlohmann::ordered_json CheckJson(const FileStatistics& statistics,
                                 const std::vector<Problem>& problems) {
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
    for (const Problem& p : problems) {
        nlohmann::ordered_json item;
        item["record"] = p.record;
        item["kind"] = ProblemKindName(p.kind);
        item["field"] = ProblemFieldName(FieldOf(p.kind));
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

std::optional<int> RunCheck(const std::vector<std::string>& args) {
    bool json = false;
    std::vector<std::string> names;
    for (const std::string& arg : args) {
        if (arg == "--json" && !json)
            json = true;
        else if (arg.rfind("--", 0) == 0)
            return std::nullopt;
        else
            names.push_back(arg);
    }
    if (names.size() != 1) return std::nullopt;

    TMireloFile file;
    file.Open(names[0]);
    const FileStatistics statistics = CountStatistics(file.Records);
    const std::vector<Problem> problems = FindProblems(file.Records);

    if (json) {
        std::cout << CheckJson(statistics, problems).dump(2) << "\n";
    } else {
        const StatisticsTexts texts = DescribeStatistics(statistics);
        for (const std::string& line :
             {texts.count, texts.levels, texts.rightAnswers, texts.schwarzerPeter})
            std::cout << TrimEnd(line) << "\n";
        for (const Problem& p : problems)
            std::cout << "Datensatz " << p.record << ": " << ProblemKindName(p.kind) << ": "
                      << ProblemText(p) << "\n";
        if (problems.empty()) std::cout << "Keine Probleme gefunden.\n";
    }
    return problems.empty() ? 0 : kHasProblems;
}
