#pragma once

#include <cstddef>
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

// The whole file's bytes. A folder gives 5 (no access).
FileBytes ReadWholeFile(std::string_view name);

// The code for an operating-system error (errno) met on the named file.
int InOutCodeFromErrno(int err, std::string_view name, bool writing);

// Where a writer's bytes go. Nothing appears under the target's name before Finish
// succeeds; a sink destroyed without a successful Finish leaves no trace behind.
class FileSink {
public:
    virtual ~FileSink() = default;
    virtual void Write(std::string_view bytes) = 0;
    virtual void Finish() = 0;
};

// The real sink: a temporary file in the target's folder, flushed to disk, closed and
// renamed over the target. The saved file keeps the permission bits of the one it
// replaces; a symbolic link is followed, so the file it points to is replaced.
std::unique_ptr<FileSink> CreateAtomicFileSink(std::string_view name);

// The writers get their sink from this factory. Tests put in one of their own (a disk
// that fills up after N bytes, say); an empty factory restores the real one. Returns the
// factory that was in place.
using FileSinkFactory = std::function<std::unique_ptr<FileSink>(std::string_view name)>;
FileSinkFactory SetFileSinkFactory(FileSinkFactory factory);
std::unique_ptr<FileSink> CreateFileSink(std::string_view name);

// Writes bytes as the whole new content of the named file through the current sink.
void WriteWholeFile(std::string_view name, std::string_view bytes);
