#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "questions/Errors.h"
#include "questions/Formats.h"
#include "questions/Mircls.h"

// How borvan-cli reads its files and names them in what it says.

// A failure on a named file; the message names it: "NAME: message", the core's message
// followed by what the file is where that message alone would mislead ("(ist ein Ordner)").
class ToolFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The core's failure e on the named file as a ToolFileError. writing: the file was to be
// written.
[[noreturn]] void ThrowOnFile(std::string_view name, const EMireloError& e, bool writing);

// Runs step on the named file; a core failure leaves as a ToolFileError naming the file.
template <typename Step>
decltype(auto) OnFile(std::string_view name, bool writing, Step&& step) {
    try {
        return step();
    } catch (const EMireloError& e) {
        ThrowOnFile(name, e, writing);
    }
}

// A visitor that fills one record again and again: the tool's commands handle each record
// as it is read and keep what they need of it.
class RecordStream : public RecordVisitor {
public:
    TQuestionRecord& NewRecord() override { return record_; }
    void Drop() override {}

protected:
    ~RecordStream() = default;
    const TQuestionRecord& record() const { return record_; }

private:
    TQuestionRecord record_{uninitialized};  // every field is set by the reader
};

// Reads the named question file into header and records as ReadQuestionFile does. A count
// line that differs from the questions in the file is told on standard error as a warning;
// a file without questions fails as Open does; failures name the file.
QuestionCounts ReadForTool(std::string_view name, TMireloFile& header, RecordVisitor& records);

// TMireloFile::Open for the tool: with the warning and the named failures of ReadForTool.
void OpenForTool(std::string_view name, TMireloFile& file);
