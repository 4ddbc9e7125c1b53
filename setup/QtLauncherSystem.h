// The launcher's system operations on Linux and other non-Windows systems: Qt message
// boxes with the same texts, captions and buttons, and "rundll32" started from the PATH.
#pragma once

#include <QString>

#include "SetupLogic.h"

namespace setup {

// The lines of "setup.dat" are Windows-1252 bytes; this turns them into text for display
// and for the installer's argument.
QString FromWindows1252(const std::string& bytes);

// The question box shows a CR alone as a line break, as the Windows box does.
QString DisplayText(const std::string& bytes);

// The question and caption the launcher's logic words in German, in the language of the
// translation installed (the system's); any other text as it is.
QString ShownQuestion(const std::string& question);
QString ShownCaption(const std::string& caption);

class QtLauncherSystem : public LauncherSystem {
public:
    bool AskYesNo(const std::string& question, const std::string& caption) override;
    void ShellOpen(const std::string& file, const std::string& parameters) override;
    void ReportFailure(const std::string& text, const std::string& caption) override;
    // Keeps the code for main() to return: leaving main lets Qt tear down its display
    // connection properly, and nothing runs in between.
    void EndProcess(int exitCode) override { exitCode_ = exitCode; }

    int exitCode() const { return exitCode_; }

private:
    int exitCode_ = 0;
};

}  // namespace setup
