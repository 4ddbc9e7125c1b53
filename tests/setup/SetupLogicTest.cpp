/*
 * Tests the platform-independent setup logic through two fakes. ScriptedFile serves fixed bytes in
 * blocks of a chosen size and fails a chosen step, and RecordingSystem logs every call as
 * "kind|arguments". The tests cover how setup.dat is split into three lines: CR ends a line, one
 * LF after it is skipped, 0x1A ends the data and later lines are ignored. They also check the
 * built texts and the runtime-error format, and that RunSetup asks, then opens the installer, then
 * ends; a failed file step reports only the failure and ends with its code.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "SetupLogic.h"

namespace {

using setup::FileStep;
using setup::SetupLines;

// Serves fixed bytes in blocks of a chosen size and fails where told to, so the line rules
// are checked across block boundaries and every file step can be made to fail.
class ScriptedFile : public setup::SetupFile {
public:
    // 4096 serves a short file in one read; the line tests also use sizes 1 and 2.
    explicit ScriptedFile(std::string bytes, std::size_t blockSize = 4096)
        : bytes_(std::move(bytes)), blockSize_(blockSize) {}

    // The codes each step returns, where 0 means success.
    int openError = 0;
    int closeError = 0;
    int readError = 0;
    std::size_t failReadAtOffset = std::string::npos;  // the read that would deliver this byte
    std::string openedName;
    bool closed = false;

    int Open(const char* name) override {
        openedName = name;
        return openError;
    }
    int Read(char* buffer, std::size_t capacity, std::size_t& got) override {
        got = 0;
        // The smallest of the caller's room, the block size and what is left; at the end of the
        // data this is 0.
        const std::size_t count = std::min({capacity, blockSize_, bytes_.size() - offset_});
        if (failReadAtOffset >= offset_ &&
            failReadAtOffset < offset_ + std::max<std::size_t>(count, 1)) {
            return readError;
        }
        bytes_.copy(buffer, count, offset_);
        offset_ += count;
        got = count;
        return 0;
    }
    int Close() override {
        // Set even when the close fails, so the tests can see that the close was tried.
        closed = true;
        return closeError;
    }

private:
    std::string bytes_;
    std::size_t blockSize_;
    std::size_t offset_ = 0;
};

// Records every system operation in order, and answers the question as scripted.
class RecordingSystem : public setup::LauncherSystem {
public:
    // Answers yes unless told otherwise.
    explicit RecordingSystem(bool answerYes = true) : answerYes_(answerYes) {}
    std::vector<std::string> calls;

    bool AskYesNo(const std::string& question, const std::string& caption) override {
        calls.push_back("ask|" + question + "|" + caption);
        return answerYes_;
    }
    void ShellOpen(const std::string& file, const std::string& parameters) override {
        calls.push_back("shell|" + file + "|" + parameters);
    }
    void ReportFailure(const std::string& text, const std::string& caption) override {
        calls.push_back("failure|" + text + "|" + caption);
    }
    void EndProcess(int exitCode) override { calls.push_back("end|" + std::to_string(exitCode)); }

private:
    bool answerYes_;
};

// The second half of the question, after its lone CR; split after \xF6 because a following "c"
// would be taken into the hex escape.
const std::string kQuestionEnd =
    "\rM\xF6"
    "chten Sie fortfahren?";

struct LineCase {
    const char* name;
    std::string bytes;
    SetupLines expected;
};

// Cases print by name, so CTest's listing stays readable.
void PrintTo(const LineCase& c, std::ostream* out) {
    *out << c.name;
}

std::vector<LineCase> LineCases() {
    using namespace std::string_literals;
    return {
        {"CrLf", "Beispiel\r\n2.0\r\nbeispiel.inf\r\n", {"Beispiel", "2.0", "beispiel.inf"}},
        {"CrOnly", "Beispiel\r2.0\rbeispiel.inf", {"Beispiel", "2.0", "beispiel.inf"}},
        {"LfOnlyIsOneLine",
         "Beispiel\n2.0\nbeispiel.inf\n",
         {"Beispiel\n2.0\nbeispiel.inf\n", "", ""}},
        {"EndMarkInLine2",
         "Beispiel\r\n2.\x1A"
         "0\r\nbeispiel.inf\r\n",
         {"Beispiel", "2.", ""}},
        {"EndMarkFirst",
         "\x1A"
         "Beispiel\r\n2.0\r\n",
         {"", "", ""}},
        {"EndMarkBetweenCrAndLf", "Beispiel\r\x1A\n2.0\r\n", {"Beispiel", "", ""}},
        {"Empty", "", {"", "", ""}},
        {"OneLineNoEnd", "Beispiel", {"Beispiel", "", ""}},
        {"TwoLines", "Beispiel\r\n2.0", {"Beispiel", "2.0", ""}},
        {"FourthLineIgnored", "A\r\nB\r\nC\r\nD\r\nE\x1A", {"A", "B", "C"}},
        {"LfBeforeCrBelongsToText", "A\n\rB\r\nC", {"A\n", "B", "C"}},
        {"OnlyOneLfSkipped", "A\r\n\nB\r\nC", {"A", "\nB", "C"}},
        {"CrCrLfGivesEmptyLine", "A\r\r\nC\r\n", {"A", "", "C"}},
        {"NoTrimming", "  Bei spiel \t\r\n 2.0 \r\n", {"  Bei spiel \t", " 2.0 ", ""}},
        {"OddBytesKept",
         "\x00\xFF\xE4\x80\r\n\x81\x8D\r\n\x7F"s,
         {"\x00\xFF\xE4\x80"s, "\x81\x8D", "\x7F"}},
    };
}

// Each line case runs once with each block size.
class LineRules : public ::testing::TestWithParam<std::tuple<LineCase, std::size_t>> {};

TEST_P(LineRules, ReadsTheFirstThreeLines) {
    const auto& [lineCase, blockSize] = GetParam();
    ScriptedFile file(lineCase.bytes, blockSize);
    const setup::ReadOutcome outcome = setup::ReadSetupFile(file);
    EXPECT_EQ(outcome.code, 0);
    EXPECT_EQ(file.openedName, "setup.dat");
    EXPECT_TRUE(file.closed);
    EXPECT_EQ(outcome.lines.productName, lineCase.expected.productName);
    EXPECT_EQ(outcome.lines.version, lineCase.expected.version);
    EXPECT_EQ(outcome.lines.infFile, lineCase.expected.infFile);
}

// Block size 1 and 2 put every CR, LF and 0x1A at a block boundary at least once.
INSTANTIATE_TEST_SUITE_P(Cases, LineRules,
                         ::testing::Combine(::testing::ValuesIn(LineCases()),
                                            ::testing::Values(1, 2, 4096)),
                         [](const auto& info) {
                             // Names such as CrLf_Block2, which are unique because the case names
                             // are.
                             return std::string(std::get<0>(info.param).name) + "_Block" +
                                    std::to_string(std::get<1>(info.param));
                         });

TEST(LineRules, LinesOfAnyLengthAreKeptWhole) {
    // 3,000,000 bytes with an LF inside: the lines are kept whole at any length, and the lone LF
    // stays part of the text.
    std::string longLine(3'000'000, 'x');
    longLine[1'234'567] = '\n';
    const SetupLines lines = setup::SplitSetupLines(longLine + "\r\n2.0\r\n" + longLine);
    EXPECT_EQ(lines.productName, longLine);
    EXPECT_EQ(lines.version, "2.0");
    EXPECT_EQ(lines.infFile, longLine);
}

TEST(Texts, WorkedExample) {
    const SetupLines lines{"Beispiel", "2.0", "beispiel.inf"};
    // Worked: with "Beispiel", "2.0" and "beispiel.inf", each line is put into its fixed text.
    EXPECT_EQ(setup::BuildCaption(lines), "Beispiel - Setup");
    EXPECT_EQ(setup::BuildQuestion(lines),
              "Dieses Programm installiert Beispiel, Version 2.0\rM\xF6"
              "chten Sie fortfahren?");
    EXPECT_EQ(setup::BuildInstallerParameters(lines),
              "advpack.dll,LaunchINFSection beispiel.inf,DefaultInstall2");
}

TEST(Texts, MissingLinesLeaveGaps) {
    // Empty lines give fixed texts with empty gaps, not an error.
    const SetupLines lines{};
    EXPECT_EQ(setup::BuildCaption(lines), " - Setup");
    EXPECT_EQ(setup::BuildQuestion(lines), "Dieses Programm installiert , Version " + kQuestionEnd);
    EXPECT_EQ(setup::BuildInstallerParameters(lines),
              "advpack.dll,LaunchINFSection ,DefaultInstall2");
}

TEST(Texts, RuntimeErrorText) {
    // The code is right-aligned in four characters and the address is eight uppercase hex digits;
    // 1117 fills all four, so no space is left before it.
    EXPECT_EQ(setup::FormatRuntimeError(2, 0x00401010), "Runtime error   2 at 00401010");
    EXPECT_EQ(setup::FormatRuntimeError(5, 0x0040ABCD), "Runtime error   5 at 0040ABCD");
    EXPECT_EQ(setup::FormatRuntimeError(123, 0xFFFFFFFF), "Runtime error 123 at FFFFFFFF");
    // A code wider than four characters widens the field instead of being cut.
    EXPECT_EQ(setup::FormatRuntimeError(12345, 0x1), "Runtime error12345 at 00000001");
}

TEST(Texts, EveryFileStepHasItsOwnPlace) {
    const std::set<std::uint32_t> places{static_cast<std::uint32_t>(FileStep::Open),
                                         static_cast<std::uint32_t>(FileStep::ReadLine1),
                                         static_cast<std::uint32_t>(FileStep::ReadLine2),
                                         static_cast<std::uint32_t>(FileStep::ReadLine3),
                                         static_cast<std::uint32_t>(FileStep::Close)};
    // If two steps had the same value, the set would hold fewer than five.
    EXPECT_EQ(places.size(), 5u);
}

TEST(RunSetup, YesStartsTheInstallerAndEndsWithZero) {
    ScriptedFile file("Beispiel\r\n2.0\r\nbeispiel.inf\r\n");
    RecordingSystem system(true);
    EXPECT_EQ(setup::RunSetup(file, system), 0);
    const std::vector<std::string> expected{
        "ask|Dieses Programm installiert Beispiel, Version 2.0" + kQuestionEnd +
            "|Beispiel - Setup",
        "shell|rundll32|advpack.dll,LaunchINFSection beispiel.inf,DefaultInstall2",
        "end|0",
    };
    // Exactly three calls, in order: the question, the installer start and the end with 0.
    EXPECT_EQ(system.calls, expected);
}

TEST(RunSetup, NoStartsNothing) {
    ScriptedFile file("Beispiel\r\n2.0\r\nbeispiel.inf\r\n");
    RecordingSystem system(false);
    EXPECT_EQ(setup::RunSetup(file, system), 0);
    // Answering no skips the shell call but still ends with 0.
    ASSERT_EQ(system.calls.size(), 2u);
    EXPECT_EQ(system.calls[0].rfind("ask|", 0), 0u);
    EXPECT_EQ(system.calls[1], "end|0");
}

TEST(RunSetup, EmptyFileAsksWithEmptyTexts) {
    ScriptedFile file("");
    RecordingSystem system(true);
    EXPECT_EQ(setup::RunSetup(file, system), 0);
    // An empty file is not a failure: the question is asked with gaps and the installer still
    // starts.
    const std::vector<std::string> expected{
        "ask|Dieses Programm installiert , Version " + kQuestionEnd + "| - Setup",
        "shell|rundll32|advpack.dll,LaunchINFSection ,DefaultInstall2",
        "end|0",
    };
    EXPECT_EQ(system.calls, expected);
}

struct FailureCase {
    const char* name;
    int openError;
    std::size_t failReadAtOffset;
    int readError;
    int closeError;
    std::string expectedText;
    int expectedCode;
};

void PrintTo(const FailureCase& c, std::ostream* out) {
    *out << c.name;
}

class FileFailures : public ::testing::TestWithParam<FailureCase> {};

// Any failed file step shows only the "Error" box, starts nothing and ends with its code.
TEST_P(FileFailures, ReportOnlyTheFailure) {
    const FailureCase& c = GetParam();
    // One byte per read, so the failing read is known byte by byte: "A\r\nB\r\nC\r\n".
    ScriptedFile file("A\r\nB\r\nC\r\nD", 1);
    file.openError = c.openError;
    file.failReadAtOffset = c.failReadAtOffset;
    file.readError = c.readError;
    file.closeError = c.closeError;
    RecordingSystem system(true);
    EXPECT_EQ(setup::RunSetup(file, system), c.expectedCode);
    const std::vector<std::string> expected{"failure|" + c.expectedText + "|Error",
                                            "end|" + std::to_string(c.expectedCode)};
    EXPECT_EQ(system.calls, expected);
    // The close is checked only when the open succeeded.
    if (c.openError == 0) {
        EXPECT_TRUE(file.closed);
    }
}

// npos is never reached as an offset, so no read fails.
constexpr std::size_t kNoFail = std::string::npos;

INSTANTIATE_TEST_SUITE_P(
    Steps, FileFailures,
    ::testing::Values(
        FailureCase{"MissingFile", 2, kNoFail, 0, 0, "Runtime error   2 at 00401010", 2},
        FailureCase{"PathNotFound", 3, kNoFail, 0, 0, "Runtime error   3 at 00401010", 3},
        FailureCase{"AccessDenied", 5, kNoFail, 0, 0, "Runtime error   5 at 00401010", 5},
        FailureCase{"ReadLine1", 0, 0, 30, 0, "Runtime error  30 at 00401020", 30},
        // Passing over the LF after line 1 still belongs to reading line 1.
        FailureCase{"SkipLfAfterLine1", 0, 2, 23, 0, "Runtime error  23 at 00401020", 23},
        FailureCase{"ReadLine2", 0, 3, 30, 0, "Runtime error  30 at 00401030", 30},
        FailureCase{"ReadLine3", 0, 6, 1117, 0, "Runtime error1117 at 00401040", 1117},
        FailureCase{"SkipLfAfterLine3", 0, 8, 30, 0, "Runtime error  30 at 00401040", 30},
        FailureCase{"Close", 0, kNoFail, 0, 6, "Runtime error   6 at 00401050", 6}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
