#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "interchange/ImportReport.h"
#include "questions/Mircls.h"

// GIFT, the plain-text question format of learning platforms. Each question with right
// answer a to e becomes a multiple-choice question, "Alles richtig" one whose answers all
// weigh the same; the level and the comment go into "//" lines before it. Questions the
// format cannot express are left out and listed in leftOut.
std::string BuildGift(std::span<const TQuestionRecord> records,
                      std::vector<ImportProblem>& leftOut);
ImportResult ParseGift(std::string_view bytes);

// Aiken: the question on one line, "A) ..." to "E) ...", "ANSWER: B". Only right answers a
// to e can be expressed.
std::string BuildAiken(std::span<const TQuestionRecord> records,
                       std::vector<ImportProblem>& leftOut);
ImportResult ParseAiken(std::string_view bytes);

// The problem that lists a question (record from 1) a format had to leave out.
ImportProblem LeftOutProblem(std::int32_t record, char rightAnswer, std::string_view format);

// The question's lines as one text: those up to the last filled one, joined by joiner.
std::string JoinedQuestion(const TQuestionRecord& record, std::string_view joiner);
// The answers a format lists: up to the last filled one, or the right one when that comes
// later, so every letter keeps its place.
int ListedAnswers(const TQuestionRecord& record);
