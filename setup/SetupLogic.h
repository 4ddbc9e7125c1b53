// The launcher's logic: read the three lines of "setup.dat", ask whether to install and
// hand the INF file to the system's INF installer. Everything that touches the operating
// system sits behind the two interfaces below, so this file and its .cpp build for every
// target (the Qt program, the Windows program, the tests) without a single system call.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace setup {

// The file the launcher reads, looked for in the current working directory only.
inline constexpr const char* kSetupFileName = "setup.dat";

// Each file step reports its own place in the failure text, so a report tells which step
// failed. The values are ours to choose; they only have to stay distinct and fixed.
enum class FileStep : std::uint32_t {
    Open = 0x00401010,
    ReadLine1 = 0x00401020,
    ReadLine2 = 0x00401030,
    ReadLine3 = 0x00401040,
    Close = 0x00401050,
};

// The three lines of "setup.dat", as raw Windows-1252 bytes.
struct SetupLines {
    std::string productName;
    std::string version;
    std::string infFile;

    friend bool operator==(const SetupLines&, const SetupLines&) = default;
};

// Reading "setup.dat". Every operation returns 0 on success or the operating system's
// error code (2 file not found, 3 path not found, 5 access denied, ...).
class SetupFile {
public:
    virtual ~SetupFile() = default;
    virtual int Open(const char* name) = 0;
    // Reads up to `capacity` bytes into `buffer`; `got` is 0 at the end of the file.
    virtual int Read(char* buffer, std::size_t capacity, std::size_t& got) = 0;
    virtual int Close() = 0;
};

// The four operations the launcher needs of the operating system; none has an owner window.
class LauncherSystem {
public:
    virtual ~LauncherSystem() = default;
    // Yes/No buttons with the question-mark icon; true only when the answer is Yes.
    virtual bool AskYesNo(const std::string& question, const std::string& caption) = 0;
    // Starts `file` through the shell with `parameters`; neither waits nor looks at the result.
    virtual void ShellOpen(const std::string& file, const std::string& parameters) = 0;
    // A box with an OK button and no icon; returns once it has been closed.
    virtual void ReportFailure(const std::string& text, const std::string& caption) = 0;
    // Ends the process with `exitCode`. A stand-in may return; the launcher does nothing after.
    virtual void EndProcess(int exitCode) = 0;
};

// Outcome of reading "setup.dat": `code` is 0 or the failed step's error code.
struct ReadOutcome {
    int code = 0;
    FileStep step = FileStep::Open;
    SetupLines lines;
};

// Reads the first three lines through `file`: a line ends at CR, an LF right after the CR is
// skipped, a lone LF belongs to the text, 0x1A or the end of the file ends the text, and
// missing lines are empty. Lines may be of any length; bytes are kept as they are.
ReadOutcome ReadSetupFile(SetupFile& file);

// The same line rules applied to bytes already in memory (used by the tests and tools).
SetupLines SplitSetupLines(std::string_view bytes);

std::string BuildQuestion(const SetupLines& lines);
std::string BuildCaption(const SetupLines& lines);
std::string BuildInstallerParameters(const SetupLines& lines);
// "Runtime error", the code right-aligned in four characters, " at ", eight upper-case hex digits.
std::string FormatRuntimeError(int code, std::uint32_t address);

inline constexpr const char* kInstallerProgram = "rundll32";
inline constexpr const char* kFailureCaption = "Error";

// The whole launcher: read, ask, start the installer on Yes, end the process. Returns the
// exit code it handed to EndProcess.
int RunSetup(SetupFile& file, LauncherSystem& system);

}  // namespace setup
