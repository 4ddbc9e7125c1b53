/*
 * Test helpers for the file-based tests. TempDir creates a unique folder under TMPDIR or /tmp, and
 * on destruction gives owner rights back to everything in it and removes it. The free functions
 * read and write files byte for byte, check whether a path exists, probe whether permission bits
 * bind this process, and build paths into the source tree. The PrintTo overloads let googletest
 * show code-page text as UTF-8, and ExpectSameContent compares a file read back against the one it
 * was written from.
 */
#pragma once

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "questions/Codepage.h"
#include "questions/Mircls.h"

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempDir {
public:
    TempDir() {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/borvan-test-XXXXXX";
        // mkdtemp writes the unique name into the pattern's own buffer, so path_ is taken from it
        // only after the call; if it fails, the constructor throws and no TempDir exists without a
        // folder.
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    // Every call uses the error_code overload, so the destructor never throws and removal is best
    // effort.
    ~TempDir() {
        namespace fs = std::filesystem;
        std::error_code error;
        // Tests take rights away from files and folders; give them back so all can go.
        fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, error);
        // Each entry gets owner rights before increment descends into it, so a folder whose rights
        // were taken away can still be entered. Symlinks are skipped so that the rights of their
        // targets are not changed. The loop stops at the first error.
        for (auto it = fs::recursive_directory_iterator(path_, error);
             !error && it != fs::recursive_directory_iterator(); it.increment(error))
            if (!it->is_symlink(error))
                fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, error);
        fs::remove_all(path_, error);
    }
    // Copying is deleted so that only one object removes the folder.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    // Joins plain strings and creates nothing: dir / "neu/woerter.txt" gives path_ +
    // "/neu/woerter.txt".
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

    // The names in the folder, without "." and "..".
    std::vector<std::string> Entries() const { return EntriesOf(path_); }

    // Names come in readdir order, unsorted; a folder that cannot be opened gives an empty list
    // rather than an error.
    static std::vector<std::string> EntriesOf(const std::string& folder) {
        std::vector<std::string> names;
        if (DIR* dir = ::opendir(folder.c_str())) {
            while (dirent* entry = ::readdir(dir)) {
                const std::string name = entry->d_name;
                if (name != "." && name != "..") names.push_back(name);
            }
            ::closedir(dir);
        }
        return names;
    }

private:
    std::string path_;
};

// Binary mode keeps CR LF exactly as stored; a file that cannot be opened throws instead of
// reading as empty.
inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// trunc replaces any old content; the single check after write catches a failed open as well,
// because a stream that failed to open stays failed.
inline void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path);
}

// lstat rather than stat, so a symlink whose target is gone still counts as existing.
inline bool Exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// Whether permission bits bind this process (they do not for root): true when a file
// made unreadable really cannot be opened.
inline bool PermissionsBind(const TempDir& dir) {
    const std::string probe = dir / ".probe";
    WriteBytes(probe, "x");
    ::chmod(probe.c_str(), 0);
    // The probe has no permission bits at all, so a successful open means the bits do not bind;
    // the descriptor is closed and the probe removed either way.
    const int fd = ::open(probe.c_str(), O_RDONLY);
    if (fd >= 0) ::close(fd);
    ::unlink(probe.c_str());
    return fd < 0;
}

inline std::string SourcePath(const std::string& relative) {
    // BORVAN_SOURCE_DIR must be defined at compile time, or this does not build.
    return std::string(BORVAN_SOURCE_DIR) + "/" + relative;
}

template <std::size_t N>
void PrintTo(const ShortString<N>& text, std::ostream* out) {
    *out << '"' << Cp437ToUtf8(text) << '"';
}

// Readable records in failure messages.
inline void PrintTo(const TQuestionRecord& r, std::ostream* out) {
    *out << "{" << Cp437ToUtf8(std::string_view(&r.RightAnswer, 1)) << ":"
         << Cp437ToUtf8(std::string_view(&r.Level, 1)) << " #" << r.Number;
    // Prints the three question lines, the comment and the five answers, in that order.
    for (std::string_view text :
         {r.Line1.view(), r.Line2.view(), r.Line3.view(), r.Comment.view(), r.AnswerA.view(),
          r.AnswerB.view(), r.AnswerC.view(), r.AnswerD.view(), r.AnswerE.view()})
        *out << " \"" << Cp437ToUtf8(text) << "\"";
    *out << "}";
}

// A file read back holds the header and records it was written from; Number comes back as
// the record's position.
inline void ExpectSameContent(const TMireloFile& back, const TMireloFile& written) {
    EXPECT_EQ(back.Title, written.Title);
    EXPECT_EQ(back.AuthorInfo, written.AuthorInfo);
    EXPECT_EQ(back.CopyrightInfo, written.CopyrightInfo);
    EXPECT_EQ(back.ExtraText, written.ExtraText);
    // ASSERT stops here on a count mismatch, so the loop below never indexes past the shorter
    // list.
    ASSERT_EQ(back.Count(), written.Count());
    for (std::int32_t i = 0; i < written.Count(); ++i) {
        // A copy of the written record with Number set to its position, since reading back numbers
        // records by position.
        TQuestionRecord expected = written.Records[static_cast<std::size_t>(i)];
        expected.Number = i;
        EXPECT_EQ(back.Records[static_cast<std::size_t>(i)], expected) << i;
    }
}
