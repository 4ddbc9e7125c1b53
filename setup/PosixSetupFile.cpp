#include "PosixSetupFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace setup {

int WindowsCodeForErrno(int error) {
    switch (error) {
        case 0:
            return 0;
        case ENOENT:
            return 2;  // file not found
        case ENOTDIR:
        case ENAMETOOLONG:
        case ELOOP:
            return 3;  // path not found
        case EMFILE:
        case ENFILE:
            return 4;  // too many open files
        case EACCES:
        case EPERM:
        case EISDIR:
            return 5;  // access denied
        case EIO:
            return 30;  // read fault
        case ENOMEM:
            return 8;  // not enough memory
        default:
            return 31;  // general failure
    }
}

PosixSetupFile::~PosixSetupFile() {
    if (fd_ >= 0) ::close(fd_);
}

int PosixSetupFile::Open(const char* name) {
    int fd;
    do {
        fd = ::open(name, O_RDONLY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return WindowsCodeForErrno(errno);
    // A folder opens fine for reading here; on Windows opening one is refused outright.
    struct stat info {};
    if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
        const int error = S_ISDIR(info.st_mode) ? EISDIR : errno;
        ::close(fd);
        return WindowsCodeForErrno(error);
    }
    fd_ = fd;
    return 0;
}

int PosixSetupFile::Read(char* buffer, std::size_t capacity, std::size_t& got) {
    got = 0;
    ssize_t n;
    do {
        n = ::read(fd_, buffer, capacity);
    } while (n < 0 && errno == EINTR);
    if (n < 0) return WindowsCodeForErrno(errno);
    got = static_cast<std::size_t>(n);
    return 0;
}

int PosixSetupFile::Close() {
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 && errno != EINTR) return WindowsCodeForErrno(errno);
    return 0;
}

}  // namespace setup
