#include "questions/FileIo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <utility>

#include "questions/Errors.h"

namespace {

// Codes the old platform used for a device fault while writing or reading.
constexpr int kWriteFault = 29;
constexpr int kReadFault = 30;

// Paths with an embedded NUL would name a different file than the one asked for.
std::string CheckedPath(std::string_view name) {
    if (name.find('\0') != std::string_view::npos) throw EInOutError(3);
    return std::string(name);
}

std::string ParentFolder(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string BaseName(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool IsFolder(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

[[noreturn]] void ThrowErrno(int err, std::string_view name, bool writing) {
    throw EInOutError(InOutCodeFromErrno(err, name, writing));
}

mode_t CurrentUmask() {
    // umask() can only be read by setting it; put it straight back.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

class AtomicFileSink final : public FileSink {
public:
    explicit AtomicFileSink(std::string_view name) {
        target_ = CheckedPath(name);
        ResolveLink();

        struct stat st {};
        mode_t mode = 0666 & ~CurrentUmask();
        if (::stat(target_.c_str(), &st) == 0) {
            if (S_ISDIR(st.st_mode)) throw EInOutError(5);
            // A file the user may not write stays protected, even though its folder
            // would let us replace it.
            if (::faccessat(AT_FDCWD, target_.c_str(), W_OK, AT_EACCESS) != 0)
                ThrowErrno(errno, target_, true);
            mode = st.st_mode & 07777;
        } else if (errno != ENOENT) {
            ThrowErrno(errno, target_, true);
        }

        const std::string folder = ParentFolder(target_);
        std::random_device seed;
        std::mt19937 random(seed());
        for (int attempt = 0; fd_ < 0; ++attempt) {
            // Cut the base so a target name near the length limit still leaves room.
            temp_ = folder + "/." + BaseName(target_).substr(0, 200) + ".tmp" +
                    std::to_string(random() % 1000000);
            fd_ = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
            if (fd_ < 0 && (errno != EEXIST || attempt > 100)) {
                const int err = errno;
                temp_.clear();
                ThrowErrno(err, target_, true);
            }
        }
        if (::fchmod(fd_, mode) != 0) Fail(errno);
    }

    ~AtomicFileSink() override { Discard(); }

    void Write(std::string_view bytes) override {
        const char* p = bytes.data();
        std::size_t left = bytes.size();
        while (left > 0) {
            const ssize_t n = ::write(fd_, p, left);
            if (n < 0) {
                if (errno == EINTR) continue;
                Fail(errno);
            }
            if (n == 0) Fail(ENOSPC);
            p += n;
            left -= static_cast<std::size_t>(n);
        }
    }

    void Finish() override {
        if (::fsync(fd_) != 0) Fail(errno);
        const int fd = std::exchange(fd_, -1);
        if (::close(fd) != 0) Fail(errno);
        if (::rename(temp_.c_str(), target_.c_str()) != 0) Fail(errno);
        temp_.clear();
        // Make the rename itself durable; a failure here loses nothing already written.
        const int dir = ::open(ParentFolder(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
    }

private:
    void ResolveLink() {
        struct stat st {};
        if (::lstat(target_.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return;
        char* resolved = ::realpath(target_.c_str(), nullptr);
        if (resolved == nullptr) return;  // a dangling link is replaced like a file
        target_ = resolved;
        std::free(resolved);
    }

    [[noreturn]] void Fail(int err) {
        Discard();
        ThrowErrno(err, target_, true);
    }

    void Discard() {
        if (fd_ >= 0) ::close(std::exchange(fd_, -1));
        if (!temp_.empty()) ::unlink(std::exchange(temp_, std::string()).c_str());
    }

    std::string target_;
    std::string temp_;
    int fd_ = -1;
};

FileSinkFactory& CurrentFactory() {
    static FileSinkFactory factory;
    return factory;
}

}  // namespace

int InOutCodeFromErrno(int err, std::string_view name, bool writing) {
    switch (err) {
        case ENOENT:
            // A missing file is 2; a path through a folder that is not there is 3.
            return IsFolder(ParentFolder(std::string(name))) ? 2 : 3;
        case ENOTDIR:
        case ENAMETOOLONG:
        case EINVAL:
        case ELOOP:
            return 3;
        case EMFILE:
        case ENFILE:
            return 4;
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR:
        case ETXTBSY:
            return 5;
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return 101;
        case EIO:
            return writing ? kWriteFault : kReadFault;
        default:
            return err;
    }
}

FileBytes ReadWholeFile(std::string_view name) {
    const std::string path = CheckedPath(name);
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) ThrowErrno(errno, path, false);
    std::unique_ptr<char[]> bytes;
    std::size_t have = 0;
    try {
        struct stat st {};
        if (::fstat(fd, &st) != 0) ThrowErrno(errno, path, false);
        if (S_ISDIR(st.st_mode)) throw EInOutError(5);
        // One byte more than the size, so the read that finds the end needs no growth.
        std::size_t capacity = S_ISREG(st.st_mode) && st.st_size > 0
                                   ? static_cast<std::size_t>(st.st_size) + 1
                                   : 65536;
        bytes = std::make_unique_for_overwrite<char[]>(capacity);
        for (;;) {
            if (have == capacity) {
                auto larger = std::make_unique_for_overwrite<char[]>(capacity * 2);
                std::memcpy(larger.get(), bytes.get(), have);
                bytes = std::move(larger);
                capacity *= 2;
            }
            const ssize_t n = ::read(fd, bytes.get() + have, capacity - have);
            if (n < 0) {
                if (errno == EINTR) continue;
                ThrowErrno(errno, path, false);
            }
            if (n == 0) break;
            have += static_cast<std::size_t>(n);
        }
    } catch (...) {
        ::close(fd);
        throw;
    }
    ::close(fd);
    return FileBytes(std::move(bytes), have);
}

std::unique_ptr<FileSink> CreateAtomicFileSink(std::string_view name) {
    return std::make_unique<AtomicFileSink>(name);
}

FileSinkFactory SetFileSinkFactory(FileSinkFactory factory) {
    return std::exchange(CurrentFactory(), std::move(factory));
}

std::unique_ptr<FileSink> CreateFileSink(std::string_view name) {
    if (CurrentFactory()) return CurrentFactory()(name);
    return CreateAtomicFileSink(name);
}

void WriteWholeFile(std::string_view name, std::string_view bytes) {
    auto sink = CreateFileSink(name);
    sink->Write(bytes);
    sink->Finish();
}
