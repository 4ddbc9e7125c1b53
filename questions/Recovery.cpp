#include "questions/Recovery.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>

#include "questions/FileIo.h"
#include "questions/Fnv1a.h"

namespace {

// The copy: a header of "key value" lines, the path and the text each as a byte count
// followed by the bytes (a path may hold any byte but NUL), and a last line with the
// hash of everything before it, so a cut or changed copy is known.
constexpr std::string_view kMagic = "Borvan-Wiederherstellung 1\n";
constexpr std::string_view kSuffix = ".recovery";

std::string Hex16(std::uint64_t value) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

std::string JoinName(std::string_view folder, std::string_view name) {
    std::string path(folder);
    if (path.empty() || path.back() != '/') path += '/';
    return path.append(name);
}

// The readable part of a copy's name: the file's base name, cut at a character's start,
// without bytes that would trouble a name.
std::string ReadablePart(std::string_view filePath) {
    const auto slash = filePath.find_last_of('/');
    std::string_view base = slash == std::string_view::npos ? filePath : filePath.substr(slash + 1);
    std::string part;
    for (const char c : base) part += static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? '_' : c;
    if (part.size() > 100) {
        std::size_t cut = 100;
        while (cut > 0 && (static_cast<unsigned char>(part[cut]) & 0xC0) == 0x80) --cut;
        part.resize(cut);
    }
    // Never hidden like a temporary.
    if (part.empty() || part[0] == '.') part.insert(part.begin(), '_');
    return part;
}

// Reads "<key> <value>\n" at pos; false when the bytes there are anything else.
bool ReadLine(std::string_view bytes, std::size_t& pos, std::string_view key,
              std::string_view* value) {
    if (bytes.substr(pos, key.size()) != key || pos + key.size() >= bytes.size() ||
        bytes[pos + key.size()] != ' ')
        return false;
    const std::size_t start = pos + key.size() + 1;
    const std::size_t end = bytes.find('\n', start);
    if (end == std::string_view::npos) return false;
    *value = bytes.substr(start, end - start);
    pos = end + 1;
    return true;
}

template <class T>
bool ReadNumber(std::string_view bytes, std::size_t& pos, std::string_view key, T* number,
                int base = 10) {
    std::string_view value;
    if (!ReadLine(bytes, pos, key, &value) || value.empty()) return false;
    const auto [end, ec] =
        std::from_chars(value.data(), value.data() + value.size(), *number, base);
    return ec == std::errc() && end == value.data() + value.size();
}

// Reads "<key> <count>\n<count bytes>\n".
bool ReadCounted(std::string_view bytes, std::size_t& pos, std::string_view key,
                 std::string_view* value) {
    std::size_t count = 0;
    if (!ReadNumber(bytes, pos, key, &count) || count > bytes.size() - pos ||
        bytes.size() - pos - count < 1 || bytes[pos + count] != '\n')
        return false;
    *value = bytes.substr(pos, count);
    pos += count + 1;
    return true;
}

// The copy's fields from its bytes; false when they do not check out.
bool Parse(std::string_view bytes, RecoveryCopy* copy, bool withText) {
    const std::size_t checkAt = bytes.rfind("check ");
    std::uint64_t check = 0;
    std::size_t pos = checkAt;
    if (checkAt == std::string_view::npos || !bytes.starts_with(kMagic) ||
        !ReadNumber(bytes, pos, "check", &check, 16) || pos != bytes.size() ||
        bytes.substr(checkAt + 6).size() != 17 || Fnv1a(bytes.substr(0, checkAt)) != check)
        return false;
    const std::string_view body = bytes.substr(0, checkAt);
    pos = kMagic.size();
    std::string_view filePath, writer, text;
    if (!ReadCounted(body, pos, "path", &filePath) ||
        !ReadNumber(body, pos, "written", &copy->writtenAt) ||
        !ReadLine(body, pos, "writer", &writer) || !ReadCounted(body, pos, "text", &text) ||
        pos != body.size())
        return false;
    copy->filePath = filePath;
    copy->writerEnded = ProcessTagHasEnded(writer);
    if (withText) copy->questionText = text;
    return true;
}

// Makes the folder and its missing parents, the new ones for the user only.
void MakeFolder(const std::string& folder) {
    for (std::size_t slash = 0; slash != std::string::npos;) {
        slash = folder.find('/', slash + 1);
        const std::string part = folder.substr(0, slash);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
            throw EInOutError(InOutCodeFromErrno(errno, part, true));
    }
}

}  // namespace

ERecoveryCopyDamaged::ERecoveryCopyDamaged(const std::string& path)
    : EMireloError("Die Wiederherstellungskopie „" + path + "“ ist beschädigt."), Path(path) {}

std::string RecoveryCopyPath(std::string_view folder, std::string_view filePath) {
    std::string name = ReadablePart(filePath);
    (name += '-') += Hex16(Fnv1a(filePath));
    name += kSuffix;
    return JoinName(folder, name);
}

std::string UnnamedRecoveryCopyPath(std::string_view folder, unsigned n) {
    return JoinName(
        folder, "Unbenannt-" + ThisProcessTag() + "-" + std::to_string(n) + std::string(kSuffix));
}

void WriteRecoveryCopy(const std::string& copyPath, std::string_view filePath,
                       std::string_view questionText, std::int64_t writtenAt) {
    const auto slash = copyPath.find_last_of('/');
    if (slash != std::string::npos && slash > 0) MakeFolder(copyPath.substr(0, slash));
    std::string bytes(kMagic);
    bytes.reserve(questionText.size() + filePath.size() + 200);
    bytes.append("path ").append(std::to_string(filePath.size())).append("\n");
    bytes.append(filePath).append("\n");
    bytes.append("written ").append(std::to_string(writtenAt)).append("\n");
    bytes.append("writer ").append(ThisProcessTag()).append("\n");
    bytes.append("text ").append(std::to_string(questionText.size())).append("\n");
    bytes.append(questionText).append("\n");
    const std::string check = Hex16(Fnv1a(bytes));
    bytes.append("check ").append(check).append("\n");
    // Straight to the real sink: a recovery copy is no save of the user's file.
    auto sink = CreateAtomicFileSink(copyPath);
    sink->Write(bytes);
    sink->Finish();
}

RecoveryCopy ReadRecoveryCopy(const std::string& copyPath) {
    const FileBytes bytes = ReadWholeFile(copyPath);
    RecoveryCopy copy;
    copy.path = copyPath;
    if (!Parse(bytes.view(), &copy, true)) throw ERecoveryCopyDamaged(copyPath);
    return copy;
}

std::vector<RecoveryCopy> ListRecoveryCopies(const std::string& folder) {
    std::vector<RecoveryCopy> copies;
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) {
        if (errno == ENOENT) return copies;
        throw EInOutError(InOutCodeFromErrno(errno, folder, false));
    }
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        // Hidden names are the temporary files of copies being written.
        if (name.ends_with(kSuffix) && !name.starts_with('.')) names.emplace_back(name);
    }
    ::closedir(dir);
    for (const std::string& name : names) {
        RecoveryCopy copy;
        copy.path = JoinName(folder, name);
        try {
            const FileBytes bytes = ReadWholeFile(copy.path);
            copy.damaged = !Parse(bytes.view(), &copy, false);
        } catch (const EInOutError& e) {
            if (e.ErrorCode == 2) continue;  // removed meanwhile
            copy.damaged = true;             // unreadable: reported like a damaged one
        }
        if (copy.damaged) copy = RecoveryCopy{copy.path, true, {}, 0, false, {}};
        copies.push_back(std::move(copy));
    }
    std::stable_sort(copies.begin(), copies.end(), [](const auto& a, const auto& b) {
        return a.writtenAt != b.writtenAt ? a.writtenAt < b.writtenAt : a.path < b.path;
    });
    return copies;
}

void RemoveRecoveryCopy(const std::string& copyPath) {
    if (::unlink(copyPath.c_str()) != 0 && errno != ENOENT)
        throw EInOutError(InOutCodeFromErrno(errno, copyPath, true));
}
