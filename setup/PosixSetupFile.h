// Reading "setup.dat" with POSIX calls, reporting failures with the codes a Windows
// program would see, so the failure box reads the same on every system.
#pragma once

#include "SetupLogic.h"

namespace setup {

// Maps an errno value to the matching Windows error code (2, 3, 5, ...).
int WindowsCodeForErrno(int error);

class PosixSetupFile : public SetupFile {
public:
    ~PosixSetupFile() override;
    int Open(const char* name) override;
    int Read(char* buffer, std::size_t capacity, std::size_t& got) override;
    int Close() override;

private:
    int fd_ = -1;
};

}  // namespace setup
