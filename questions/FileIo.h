#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

// File access of the readers and writers. Every failure is an EInOutError carrying the
// code the user knows from the old platform: 2 file missing, 3 bad name or missing
// folder, 4 too many open files, 5 no access, 100 read past the end, 101 disk full.

// A file's bytes, in a buffer that is not cleared first (it is filled at once).
class FileBytes {
public:
    FileBytes() = default;
    FileBytes(std::unique_ptr<char[]> data, std::size_t size)
        : data_(std::move(data)), size_(size) {}
    std::string_view view() const { return {data_.get(), size_}; }
    operator std::string_view() const { return view(); }  // NOLINT

private:
    std::unique_ptr<char[]> data_;
    std::size_t size_ = 0;
};

// A file opened for reading. Anything but a regular file (a folder, a FIFO, a device)
// gives 5 (no access), without waiting; what can be read ends at the size the file had
// when it was opened.
class FileReader {
public:
    explicit FileReader(std::string_view name);
    ~FileReader();
    FileReader(const FileReader&) = delete;
    FileReader& operator=(const FileReader&) = delete;

    std::uint64_t Size() const { return size_; }
    // Reads count bytes, fewer only at the end; returns how many.
    std::size_t Read(char* into, std::size_t count);

private:
    [[noreturn]] void Fail(int err);

    std::string path_;
    int fd_ = -1;
    std::size_t size_ = 0;
    std::size_t left_ = 0;
};

// The whole file's bytes, read through a FileReader.
FileBytes ReadWholeFile(std::string_view name);

// The code for an operating-system error (errno) met on the named file.
int InOutCodeFromErrno(int err, std::string_view name, bool writing);

// Where a writer's bytes go. Nothing appears under the target's name before Finish
// succeeds; a sink destroyed without a successful Finish leaves no trace behind (a device
// or FIFO written in place keeps what it was sent).
class FileSink {
public:
    virtual ~FileSink() = default;
    virtual void Write(std::string_view bytes) = 0;
    virtual void Finish() = 0;
};

// The real sink, by what the name stands for. A regular file or a new name: a temporary
// file in the target's folder (unnamed where the system allows), flushed to disk and then
// given the target's name; the saved file keeps the permission bits of the one it
// replaces, where the file system keeps such bits at all. A named temporary file is
// hidden and its name tells which process on which machine and boot wrote it; each save
// removes those of earlier saves of the same target whose process has ended, so a crash
// leaves nothing behind for long. Where that cannot be known (another machine or process
// namespace) a file untouched for a day is taken as stale. A symbolic link is followed: the file it
// points to is replaced, or created when it does not exist, and the link stays. A character device
// or a FIFO is written in place (a FIFO nobody reads gives 5); a folder, block device or socket
// gives 5.
std::unique_ptr<FileSink> CreateAtomicFileSink(std::string_view name);

// The writers get their sink from this factory. Tests put in one of their own (a disk
// that fills up after N bytes, say); an empty factory restores the real one. Returns the
// factory that was in place.
using FileSinkFactory = std::function<std::unique_ptr<FileSink>(std::string_view name)>;
FileSinkFactory SetFileSinkFactory(FileSinkFactory factory);
std::unique_ptr<FileSink> CreateFileSink(std::string_view name);

// Writes bytes as the whole new content of the named file through the current sink.
void WriteWholeFile(std::string_view name, std::string_view bytes);

// This process as the names of its temporary files tell it: machine, boot, pid and
// start time. Whether the process such a tag names has certainly ended: false where that
// cannot be known (another machine or process namespace) and for what is no such tag.
std::string ThisProcessTag();
bool ProcessTagHasEnded(std::string_view tag);

// Where tests step into the real sink: the points a save passes, and the calls a file
// system may refuse. Returns the seams that were in place.
enum class SaveStep {
    TemporaryMade,  // the temporary file exists (named or not), nothing written
    Written,        // after each piece of bytes
    Flushed,        // the temporary file's bytes are on disk
    Linked,         // an unnamed temporary file got its hidden name
    Closed,         // the temporary file is closed, not yet renamed
    Renamed,        // the target holds the new bytes
};
struct SaveSeams {
    bool noUnnamedTemporaries = false;  // as on file systems without them (network, FUSE)
    std::function<int(int fd, mode_t mode)> chmod;  // in place of fchmod
    std::function<void(SaveStep)> passed;           // called as each step is done
};
SaveSeams SetSaveSeams(SaveSeams seams);
