#include "questions/FileIo.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <utility>

#include "questions/Errors.h"
#include "questions/Fnv1a.h"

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

// Writes all bytes to fd, as the sinks need it.
void WriteAll(int fd, std::string_view bytes, const std::function<void(int)>& fail) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            fail(errno);
        }
        if (n == 0) fail(ENOSPC);
        p += n;
        left -= static_cast<std::size_t>(n);
    }
}

// The name a dangling link would create: followed link by link to the first name that
// does not exist.
std::string DanglingLinkEnd(std::string path) {
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
        std::string target(PATH_MAX, '\0');
        const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
        if (n < 0) ThrowErrno(errno, path, true);
        target.resize(static_cast<std::size_t>(n));
        path = !target.empty() && target[0] == '/' ? target : ParentFolder(path) + "/" + target;
    }
    ThrowErrno(ELOOP, path, true);
}

SaveSeams& Seams() {
    static SaveSeams seams;
    return seams;
}

void Passed(SaveStep step) {
    if (Seams().passed) Seams().passed(step);
}

// Sets the saved file's permission bits. A file system that keeps no such bits (FAT, and
// some network and FUSE ones) refuses in one of these ways; the bytes are saved all the
// same, as a copy onto such a disk would. Returns 0 or the error.
int CopyPermissions(int fd, mode_t mode) {
    const int result = Seams().chmod ? Seams().chmod(fd, mode) : ::fchmod(fd, mode);
    if (result == 0) return 0;
    const int err = errno;
    return err == ENOTSUP || err == EOPNOTSUPP || err == ENOSYS || err == EPERM ? 0 : err;
}

// ---- who wrote a temporary file

// Up to 4 KiB of a small system file, without its final line end; empty when unreadable.
std::string ReadSmallFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return {};
    std::string text(4096, '\0');
    ssize_t n;
    do n = ::read(fd, text.data(), text.size());
    while (n < 0 && errno == EINTR);
    ::close(fd);
    text.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    while (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
}

// What a temporary file's name says of the process that writes it: the machine (with
// the process namespace its pids belong to), the machine's current boot, the pid and the
// process's start time, so neither a pid used again nor a reboot makes a stale file look
// alive. host 0: not known (no /proc); such files are judged by their age alone.
struct Writer {
    std::uint64_t host = 0;
    std::uint64_t boot = 0;
    std::uint64_t pid = 0;
    std::uint64_t start = 0;
};

enum class Liveness { Running, Gone, Unknown };

// Whether a process of this namespace runs, and since when (clock ticks after boot).
Liveness ProcessState(std::uint64_t pid, std::uint64_t* start) {
    const std::string stat = ReadSmallFile("/proc/" + std::to_string(pid) + "/stat");
    const auto nameEnd = stat.rfind(')');
    if (nameEnd == std::string::npos) {
        // /proc may hide other users' processes; the signal test still tells if one runs.
        if (pid > 0 && pid <= INT_MAX && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
            return Liveness::Gone;
        return Liveness::Unknown;
    }
    // After the name (which may hold anything up to its last ')'): the state, then 18
    // fields, then the start time.
    std::size_t at = nameEnd + 2;
    if (at >= stat.size()) return Liveness::Unknown;
    if (stat[at] == 'Z' || stat[at] == 'X') return Liveness::Gone;  // ended, not yet reaped
    for (int field = 0; field < 19; ++field) {
        at = stat.find(' ', at);
        if (at == std::string::npos) return Liveness::Unknown;
        ++at;
    }
    const char* end = stat.data() + stat.size();
    if (std::from_chars(stat.data() + at, end, *start).ec != std::errc()) return Liveness::Unknown;
    return Liveness::Running;
}

Writer ThisProcess() {
    static const Writer machine = [] {
        Writer w;
        const std::string boot = ReadSmallFile("/proc/sys/kernel/random/boot_id");
        char ns[64];
        const ssize_t n = ::readlink("/proc/self/ns/pid", ns, sizeof ns);
        if (boot.empty() || n <= 0) return w;
        char host[256] = {};
        ::gethostname(host, sizeof host - 1);
        w.host = Fnv1a(ReadSmallFile("/etc/machine-id") + '\n' + host + '\n' +
                       std::string(ns, static_cast<std::size_t>(n))) |
                 1;
        w.boot = Fnv1a(boot) | 1;
        return w;
    }();
    // A forked child is another process: its own pid and start time.
    static std::mutex lock;
    static std::uint64_t cachedPid = 0;
    static std::uint64_t cachedStart = 0;
    const std::lock_guard<std::mutex> guard(lock);
    const auto pid = static_cast<std::uint64_t>(::getpid());
    if (pid != cachedPid) {
        cachedPid = pid;
        if (ProcessState(pid, &cachedStart) != Liveness::Running) cachedStart = 0;
    }
    if (machine.host == 0 || cachedStart == 0) return Writer{0, 0, pid, 0};
    return Writer{machine.host, machine.boot, pid, cachedStart};
}

// A temporary file of the target is named ".<target's name>.<writer>-<n>.tmp".
constexpr std::size_t kKeptBase = 160;  // leaves room for the rest within 255 bytes

std::string TemporaryPrefix(const std::string& target) {
    std::string base = BaseName(target);
    if (base.size() > kKeptBase) {
        std::size_t cut = kKeptBase;
        // Not inside a UTF-8 character: some file systems refuse broken names.
        while (cut > 0 && (static_cast<unsigned char>(base[cut]) & 0xC0) == 0x80) --cut;
        base.resize(cut);
    }
    return "." + base + ".";
}

// "<machine>-<boot>-<pid>-<start>"; a temporary file adds "-<n>.tmp".
std::string WriterTag(const Writer& w) {
    char tag[96];
    std::snprintf(tag, sizeof tag, "%016llx-%016llx-%llu-%llu",
                  static_cast<unsigned long long>(w.host), static_cast<unsigned long long>(w.boot),
                  static_cast<unsigned long long>(w.pid), static_cast<unsigned long long>(w.start));
    return tag;
}

// Reads fields separated by '-' (the first two hexadecimal, 16 digits, the rest decimal)
// until the text ends; false for anything else.
bool ParseTagFields(std::string_view tag, std::uint64_t* const* fields, int count) {
    for (int i = 0; i < count; ++i) {
        const std::size_t dash = i + 1 < count ? tag.find('-') : tag.size();
        if (dash == std::string_view::npos || dash == 0) return false;
        const std::string_view field = tag.substr(0, dash);
        const int base = i < 2 ? 16 : 10;
        if (base == 16 && field.size() != 16) return false;
        const auto [end, ec] =
            std::from_chars(field.data(), field.data() + field.size(), *fields[i], base);
        if (ec != std::errc() || end != field.data() + field.size()) return false;
        tag.remove_prefix(i + 1 < count ? dash + 1 : dash);
    }
    return true;
}

bool ParseWriterTag(std::string_view tag, Writer* w) {
    std::uint64_t* const fields[] = {&w->host, &w->boot, &w->pid, &w->start};
    return ParseTagFields(tag, fields, 4);
}

// Reads a temporary file's name after the target's part; false for any other name.
bool ParseTemporaryTag(std::string_view tag, Writer* w) {
    if (!tag.ends_with(".tmp")) return false;
    tag.remove_suffix(4);
    std::uint64_t n = 0;
    std::uint64_t* const fields[] = {&w->host, &w->boot, &w->pid, &w->start, &n};
    return ParseTagFields(tag, fields, 5);
}

enum class Ended { Yes, No, Unknown };

// Whether a writer has certainly ended, as far as this machine can see.
Ended WriterEnded(const Writer& theirs, const Writer& ours) {
    if (ours.host == 0 || theirs.host != ours.host) return Ended::Unknown;
    if (theirs.boot != ours.boot) return Ended::Yes;  // written before this machine last started
    std::uint64_t start = 0;
    switch (ProcessState(theirs.pid, &start)) {
        case Liveness::Gone:
            return Ended::Yes;
        case Liveness::Running:
            // Another process may have the pid since.
            return start == theirs.start ? Ended::No : Ended::Yes;
        case Liveness::Unknown:
            break;
    }
    return Ended::Unknown;
}

// A writer on another machine may stall, but not for this long in a save.
constexpr time_t kForeignStaleAfter = 24 * 60 * 60;

// Whether the writer of a temporary file certainly no longer writes it.
bool IsStale(const Writer& theirs, const Writer& ours, const struct stat& st, timespec now) {
    const Ended ended = WriterEnded(theirs, ours);
    if (ended != Ended::Unknown) return ended == Ended::Yes;
    return now.tv_sec - st.st_mtim.tv_sec > kForeignStaleAfter;
}

// Removes the temporary files of the target that earlier saves left behind: killed
// before their rename, their names would pile up. One scan of the target's folder.
void RemoveStaleTemporaries(const std::string& target, timespec now) {
    const int fd = ::open(ParentFolder(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    DIR* dir = ::fdopendir(fd);
    if (dir == nullptr) {
        ::close(fd);
        return;
    }
    const std::string prefix = TemporaryPrefix(target);
    const Writer ours = ThisProcess();
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        Writer theirs;
        if (!name.starts_with(prefix) || !ParseTemporaryTag(name.substr(prefix.size()), &theirs))
            continue;
        struct stat st {};
        if (::fstatat(fd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode))
            continue;
        // Another save may just have removed it, or the folder refuse it: either is fine.
        if (IsStale(theirs, ours, st, now)) ::unlinkat(fd, entry->d_name, 0);
    }
    ::closedir(dir);
}

// Whether the folder refuses renames and deletions (append-only or immutable), so an
// existing file in it cannot be replaced and a temporary file could not be removed again.
bool FolderRefusesReplacing(const std::string& folder) {
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return false;  // the save itself then reports what is wrong
    int flags = 0;
    const bool known = ::ioctl(dir, FS_IOC_GETFLAGS, &flags) == 0;
    ::close(dir);
    return known && (flags & (FS_APPEND_FL | FS_IMMUTABLE_FL)) != 0;
}

// Saves over a regular file, or a new one: the bytes go to a temporary file in the
// target's folder, flushed to disk, and only then take the target's name. Where the
// system has unnamed temporary files the file has no name until it is complete, so a
// crash leaves nothing behind; elsewhere a hidden named one is used.
class ReplacingSink final : public FileSink {
public:
    ReplacingSink(std::string target, bool exists, mode_t mode)
        : target_(std::move(target)), folder_(ParentFolder(target_)), replacing_(exists) {
        const bool locked = FolderRefusesReplacing(folder_);
        if (replacing_ && locked) throw EInOutError(5);
        if (!Seams().noUnnamedTemporaries)
            fd_ = ::open(folder_.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
        else
            errno = EOPNOTSUPP;
        if (fd_ < 0) {
            const int err = errno;
            // Systems and file systems without unnamed files refuse the flag in these ways.
            if (err != EOPNOTSUPP && err != EISDIR && err != EINVAL) ThrowErrno(err, target_, true);
        } else if (::access("/proc/self/fd", X_OK) != 0) {
            ::close(std::exchange(fd_, -1));  // linking it needs /proc
        }
        if (fd_ < 0) {
            // A named file could be neither renamed nor removed in such a folder.
            if (locked) throw EInOutError(5);
            fd_ = CreateNamedTemporary();
        }
        Passed(SaveStep::TemporaryMade);
        if (const int err = CopyPermissions(fd_, mode)) Fail(err);
        struct stat made {};
        if (::fstat(fd_, &made) == 0) RemoveStaleTemporaries(target_, made.st_mtim);
    }

    ~ReplacingSink() override { Discard(); }

    void Write(std::string_view bytes) override {
        WriteAll(fd_, bytes, [this](int err) { Fail(err); });
        Passed(SaveStep::Written);
    }

    void Finish() override {
        if (::fsync(fd_) != 0) Fail(errno);
        Passed(SaveStep::Flushed);
        if (temp_.empty()) {
            // A new file takes its name in one step; an old one is replaced by a rename,
            // so the unnamed file first gets a hidden name next to it.
            if (!replacing_ && LinkTo(target_) == 0) {
                Passed(SaveStep::Renamed);
                return Done();
            }
            if (!replacing_ && errno != EEXIST) Fail(errno);
            for (int attempt = 0; temp_.empty(); ++attempt) {
                const std::string name = TemporaryName();
                if (LinkTo(name) == 0)
                    temp_ = name;
                else if (errno != EEXIST || attempt > 100)
                    Fail(errno);
            }
            Passed(SaveStep::Linked);
        }
        const int fd = std::exchange(fd_, -1);
        if (::close(fd) != 0) Fail(errno);
        Passed(SaveStep::Closed);
        if (::rename(temp_.c_str(), target_.c_str()) != 0) Fail(errno);
        temp_.clear();
        Passed(SaveStep::Renamed);
        Done();
    }

private:
    // Hidden, and telling who writes it, so a later save can tell whether it is stale.
    std::string TemporaryName() {
        static std::atomic<unsigned> counter{0};
        return folder_ + "/" + TemporaryPrefix(target_) + WriterTag(ThisProcess()) + "-" +
               std::to_string(++counter) + ".tmp";
    }

    int CreateNamedTemporary() {
        for (int attempt = 0;; ++attempt) {
            std::string name = TemporaryName();
            const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
            if (fd >= 0) {
                temp_ = std::move(name);
                return fd;
            }
            if (errno != EEXIST || attempt > 100) ThrowErrno(errno, target_, true);
        }
    }

    int LinkTo(const std::string& name) {
        const std::string self = "/proc/self/fd/" + std::to_string(fd_);
        return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW);
    }

    void Done() {
        if (fd_ >= 0) {
            const int fd = std::exchange(fd_, -1);
            if (::close(fd) != 0) Fail(errno);
        }
        // Make the new name durable; a failure here loses nothing already written.
        const int dir = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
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
    std::string folder_;
    bool replacing_;
    std::string temp_;  // the temporary file's name, while it has one
    int fd_ = -1;
};

// Writes straight into a character device or a FIFO, as a plain write would: such a
// target is a stream, not a file that a rename could or should replace.
class InPlaceSink final : public FileSink {
public:
    explicit InPlaceSink(std::string target) : target_(std::move(target)) {
        // Not blocking on open: a FIFO nobody reads is refused instead of waiting for ever.
        fd_ = ::open(target_.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (fd_ < 0) ThrowErrno(errno == ENXIO ? EACCES : errno, target_, true);
        struct stat st {};
        if (::fstat(fd_, &st) != 0) Fail(errno);
        if (!S_ISCHR(st.st_mode) && !S_ISFIFO(st.st_mode)) Fail(EACCES);  // changed meanwhile
        const int flags = ::fcntl(fd_, F_GETFL);
        if (flags < 0 || ::fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK) != 0) Fail(errno);
    }

    ~InPlaceSink() override {
        if (fd_ >= 0) ::close(fd_);
    }

    void Write(std::string_view bytes) override {
        WriteAll(fd_, bytes, [this](int err) { Fail(err); });
    }

    void Finish() override {
        if (::close(std::exchange(fd_, -1)) != 0) ThrowErrno(errno, target_, true);
    }

private:
    [[noreturn]] void Fail(int err) {
        if (fd_ >= 0) ::close(std::exchange(fd_, -1));
        ThrowErrno(err, target_, true);
    }

    std::string target_;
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

FileReader::FileReader(std::string_view name) : path_(CheckedPath(name)) {
    // Only a regular file has an end that is known in advance; a FIFO without a writer
    // or a device would make the read wait or grow for ever. Refused before it is opened,
    // and the open does not wait either, should it have changed in between.
    struct stat st {};
    if (::stat(path_.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) throw EInOutError(5);
    fd_ = ::open(path_.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0) ThrowErrno(errno, path_, false);
    if (::fstat(fd_, &st) != 0) Fail(errno);
    if (!S_ISREG(st.st_mode)) Fail(EACCES);
    // No more than the size it had when opened: a file that grows meanwhile cannot make
    // the read endless.
    size_ = static_cast<std::size_t>(st.st_size);
    left_ = size_;
}

FileReader::~FileReader() {
    if (fd_ >= 0) ::close(fd_);
}

std::size_t FileReader::Read(char* into, std::size_t count) {
    count = std::min(count, left_);
    std::size_t have = 0;
    while (have < count) {
        const ssize_t n = ::read(fd_, into + have, count - have);
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail(errno);
        }
        if (n == 0) {
            left_ = 0;  // shorter than it was: its end is here
            return have;
        }
        have += static_cast<std::size_t>(n);
    }
    left_ -= have;
    return have;
}

void FileReader::Fail(int err) {
    ::close(std::exchange(fd_, -1));
    ThrowErrno(err, path_, false);
}

FileBytes ReadWholeFile(std::string_view name) {
    FileReader file(name);
    const auto size = static_cast<std::size_t>(file.Size());
    auto bytes = std::make_unique_for_overwrite<char[]>(size == 0 ? 1 : size);
    const std::size_t have = file.Read(bytes.get(), size);
    return FileBytes(std::move(bytes), have);
}

std::unique_ptr<FileSink> CreateAtomicFileSink(std::string_view name) {
    std::string path = CheckedPath(name);
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        if (errno != ENOENT) ThrowErrno(errno, path, true);
        // Nothing there, or a dangling link: create the file it points to, keep the link.
        path = DanglingLinkEnd(std::move(path));
        return std::make_unique<ReplacingSink>(std::move(path), false, 0666 & ~CurrentUmask());
    }
    if (S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode)) return std::make_unique<InPlaceSink>(path);
    // A folder, a block device (a whole disk) or a socket is neither written nor replaced.
    if (!S_ISREG(st.st_mode)) throw EInOutError(5);
    // A file the user may not write stays protected, even though its folder would let us
    // replace it.
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) ThrowErrno(errno, path, true);
    // Through a link, the file it points to is replaced and the link stays.
    struct stat link {};
    if (::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        char* resolved = ::realpath(path.c_str(), nullptr);
        if (resolved == nullptr) ThrowErrno(errno, path, true);
        path = resolved;
        std::free(resolved);
    }
    return std::make_unique<ReplacingSink>(std::move(path), true, st.st_mode & 07777);
}

FileSinkFactory SetFileSinkFactory(FileSinkFactory factory) {
    return std::exchange(CurrentFactory(), std::move(factory));
}

std::unique_ptr<FileSink> CreateFileSink(std::string_view name) {
    if (CurrentFactory()) return CurrentFactory()(name);
    return CreateAtomicFileSink(name);
}

std::string ThisProcessTag() {
    return WriterTag(ThisProcess());
}

bool ProcessTagHasEnded(std::string_view tag) {
    Writer theirs;
    return ParseWriterTag(tag, &theirs) && WriterEnded(theirs, ThisProcess()) == Ended::Yes;
}

SaveSeams SetSaveSeams(SaveSeams seams) {
    return std::exchange(Seams(), std::move(seams));
}

void WriteWholeFile(std::string_view name, std::string_view bytes) {
    auto sink = CreateFileSink(name);
    sink->Write(bytes);
    sink->Finish();
}
