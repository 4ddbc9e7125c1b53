/*
 * Reads the three lines of the setup file through the SetupFile interface and drives the question
 * and the installer start through LauncherSystem. LineReader pulls blocks of up to 4096 bytes from
 * a SetupFile and splits them at CR or the 0x1A end mark. ReadSetupFile opens the file, reads
 * three lines in file order, closes it, and records which step failed. SplitSetupLines runs the
 * same reader over bytes in memory through MemoryFile. RunSetup reports a read failure with the
 * error code and the step's value, or else asks the question and starts the installer on Yes, and
 * then ends the process in both cases.
 */
#include "SetupLogic.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace setup {
namespace {

constexpr char kCR = '\r';
constexpr char kLF = '\n';
constexpr char kEndOfText = '\x1A';

// Hands out the text of the file line by line, reading it through SetupFile in blocks so
// that a line of any length costs one pass and a bounded buffer.
class LineReader {
public:
    explicit LineReader(SetupFile& file) : file_(file) {}

    // Reads one line into `line` and passes on to the next one. Returns 0 or the error code.
    int ReadLine(std::string& line) {
        line.clear();
        for (;;) {
            // Filling first refills an exhausted buffer. A read error returns at once, with the
            // partial line left in `line`.
            if (int error = Fill()) return error;
            // At the end of the text the line so far is returned. A last line without CR keeps its
            // bytes, and every call after the end yields an empty line.
            if (AtEnd()) return 0;
            const char* begin = buffer_.data() + pos_;
            const char* end = buffer_.data() + length_;
            // Only CR and 0x1A stop a line, so an LF that does not follow a CR is copied into the
            // line like any other byte.
            const char* stop =
                std::find_if(begin, end, [](char c) { return c == kCR || c == kEndOfText; });
            line.append(begin, stop);
            pos_ += static_cast<std::size_t>(stop - begin);
            // With no stop in this block, the whole block went into the line, so the loop refills
            // and keeps appending. For example, a 5000-byte line takes the 4096 bytes of one block
            // and 904 of the next.
            if (stop == end) continue;
            // The end mark is not consumed, and ended_ makes every later call return an empty line
            // without reading the file again.
            if (*stop == kEndOfText) {
                ended_ = true;
                return 0;
            }
            ++pos_;  // the CR
            // The LF may sit in the next block when the CR was the block's last byte, so the
            // buffer is refilled before it is looked at. For example, the CR is byte 4095 and the
            // LF is byte 0 of the next read.
            if (int error = Fill()) return error;
            if (!AtEnd() && buffer_[pos_] == kLF) ++pos_;
            return 0;
        }
    }

private:
    bool AtEnd() const { return ended_ || pos_ == length_; }

    // Makes sure a byte is waiting unless the text has ended.
    int Fill() {
        // Nothing is read after the end, and a block with bytes still waiting is kept.
        if (ended_ || pos_ < length_) return 0;
        std::size_t got = 0;
        if (int error = file_.Read(buffer_.data(), buffer_.size(), got)) return error;
        pos_ = 0;
        // The min keeps length_ within the buffer even if Read reports more bytes than the buffer
        // can take.
        length_ = std::min(got, buffer_.size());
        // A read of zero bytes is the end of the file, as SetupFile::Read reports it.
        if (length_ == 0) ended_ = true;
        return 0;
    }

    SetupFile& file_;
    std::array<char, 4096> buffer_{};
    std::size_t pos_ = 0;
    std::size_t length_ = 0;
    bool ended_ = false;
};

// SplitSetupLines runs the same reader over bytes held in memory.
class MemoryFile : public SetupFile {
public:
    explicit MemoryFile(std::string_view bytes) : bytes_(bytes) {}
    int Open(const char*) override { return 0; }
    // Hands out up to capacity bytes and drops them from the view, so once the bytes run out `got`
    // is 0, which LineReader takes as the end.
    int Read(char* buffer, std::size_t capacity, std::size_t& got) override {
        got = std::min(capacity, bytes_.size());
        std::copy_n(bytes_.data(), got, buffer);
        bytes_.remove_prefix(got);
        return 0;
    }
    int Close() override { return 0; }

private:
    std::string_view bytes_;
};

}  // namespace

ReadOutcome ReadSetupFile(SetupFile& file) {
    ReadOutcome outcome;
    if (int error = file.Open(kSetupFileName)) {
        outcome.code = error;
        outcome.step = FileStep::Open;
        return outcome;
    }
    LineReader reader(file);
    // Each target line is paired with the step that is reported if reading it fails, so the three
    // reads share one loop.
    const std::pair<std::string*, FileStep> steps[] = {
        {&outcome.lines.productName, FileStep::ReadLine1},
        {&outcome.lines.version, FileStep::ReadLine2},
        {&outcome.lines.infFile, FileStep::ReadLine3},
    };
    for (const auto& [line, step] : steps) {
        if (int error = reader.ReadLine(*line)) {
            file.Close();  // the read already failed; a close error would add nothing
            outcome.code = error;
            outcome.step = step;
            // Lines already read are dropped, so a caller never sees a partial set.
            outcome.lines = {};
            return outcome;
        }
    }
    // A failing close discards the lines too, even though all three were read.
    if (int error = file.Close()) {
        outcome.code = error;
        outcome.step = FileStep::Close;
        outcome.lines = {};
    }
    return outcome;
}

SetupLines SplitSetupLines(std::string_view bytes) {
    MemoryFile file(bytes);
    // MemoryFile's operations all return 0, so only the lines are kept.
    return ReadSetupFile(file).lines;
}

std::string BuildQuestion(const SetupLines& lines) {
    // The product name and version are inserted as the file's raw bytes, and the CR separates the
    // two sentences.
    return "Dieses Programm installiert " + lines.productName + ", Version " + lines.version +
           "\r" + "M\xF6" + "chten Sie fortfahren?";
}

std::string BuildCaption(const SetupLines& lines) {
    return lines.productName + " - Setup";
}

std::string BuildInstallerParameters(const SetupLines& lines) {
    return "advpack.dll,LaunchINFSection " + lines.infFile + ",DefaultInstall2";
}

std::string FormatRuntimeError(int code, std::uint32_t address) {
    char text[64];
    // %4d pads the code to four characters and %08X writes eight upper-case hex digits. For
    // example, code 2 at step Open gives "Runtime error   2 at 00401010".
    std::snprintf(text, sizeof text, "Runtime error%4d at %08X", code,
                  static_cast<unsigned>(address));
    return text;
}

int RunSetup(SetupFile& file, LauncherSystem& system) {
    const ReadOutcome outcome = ReadSetupFile(file);
    if (outcome.code != 0) {
        // The step's value fills the address place, so the text tells which file step failed.
        system.ReportFailure(
            FormatRuntimeError(outcome.code, static_cast<std::uint32_t>(outcome.step)),
            kFailureCaption);
        // The return after EndProcess matters only when EndProcess comes back.
        system.EndProcess(outcome.code);
        return outcome.code;
    }
    if (system.AskYesNo(BuildQuestion(outcome.lines), BuildCaption(outcome.lines))) {
        system.ShellOpen(kInstallerProgram, BuildInstallerParameters(outcome.lines));
    }
    // The process ends with 0 after both Yes and No, and ShellOpen does not wait for the
    // installer.
    system.EndProcess(0);
    return 0;
}

}  // namespace setup
