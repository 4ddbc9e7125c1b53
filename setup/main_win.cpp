// The setup launcher as a 32-bit Windows GUI program: "setup.dat" through the Win32 file
// calls, the question and the failure in MessageBoxA, the installer through ShellExecuteA.
// Built by setup/build-windows.sh with mingw-w64; it imports only system DLLs.
#include <windows.h>
// shellapi.h needs windows.h first.
#include <shellapi.h>

#include "SetupLogic.h"

namespace {

class WinSetupFile : public setup::SetupFile {
public:
    int Open(const char* name) override {
        handle_ = CreateFileA(name, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle_ == INVALID_HANDLE_VALUE) return static_cast<int>(GetLastError());
        return 0;
    }
    int Read(char* buffer, std::size_t capacity, std::size_t& got) override {
        DWORD read = 0;
        got = 0;
        if (!ReadFile(handle_, buffer, static_cast<DWORD>(capacity), &read, nullptr)) {
            return static_cast<int>(GetLastError());
        }
        got = read;
        return 0;
    }
    int Close() override {
        HANDLE handle = handle_;
        handle_ = INVALID_HANDLE_VALUE;
        if (!CloseHandle(handle)) return static_cast<int>(GetLastError());
        return 0;
    }

private:
    HANDLE handle_ = INVALID_HANDLE_VALUE;
};

class WinLauncherSystem : public setup::LauncherSystem {
public:
    bool AskYesNo(const std::string& question, const std::string& caption) override {
        return MessageBoxA(nullptr, question.c_str(), caption.c_str(),
                           MB_YESNO | MB_ICONQUESTION) == IDYES;
    }
    void ShellOpen(const std::string& file, const std::string& parameters) override {
        // An empty directory lets the installer inherit our current directory.
        ShellExecuteA(nullptr, "open", file.c_str(), parameters.c_str(), "", SW_SHOW);
    }
    void ReportFailure(const std::string& text, const std::string& caption) override {
        MessageBoxA(nullptr, text.c_str(), caption.c_str(), 0);
    }
    void EndProcess(int exitCode) override { ExitProcess(static_cast<UINT>(exitCode)); }
};

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    WinSetupFile file;
    WinLauncherSystem system;
    return setup::RunSetup(file, system);
}
