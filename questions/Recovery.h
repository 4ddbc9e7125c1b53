#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "questions/Errors.h"

// Recovery copies: while a file has unsaved changes, the editor keeps a copy of its
// question text in a folder of its own (the user's state folder, never beside the file),
// so a crash loses no work. One copy per open file, named from the file's full path; an
// unnamed file's copy is named from the process that writes it and a number the editor
// gives the file. A copy is written like every save (whole or not at all) and carries
// the file's path, when and by which process it was written, and a check of its bytes,
// so a damaged copy is known and never loaded half.

// Where the copy of the file with this full path goes in folder.
std::string RecoveryCopyPath(std::string_view folder, std::string_view filePath);
// Where the copy of this process's unnamed file number n goes in folder.
std::string UnnamedRecoveryCopyPath(std::string_view folder, unsigned n);

// Writes the copy (creating folder, readable by the user only, when missing). filePath
// empty: an unnamed file. writtenAt: seconds since 1970. Failures are EInOutErrors.
void WriteRecoveryCopy(const std::string& copyPath, std::string_view filePath,
                       std::string_view questionText, std::int64_t writtenAt);

struct RecoveryCopy {
    std::string path;      // the copy itself
    bool damaged = false;  // nothing below is known then
    std::string filePath;  // the file it recovers; empty for an unnamed file
    std::int64_t writtenAt = 0;
    bool writerEnded = false;  // the process that wrote it has certainly ended
    std::string questionText;  // filled by ReadRecoveryCopy only
};

// A copy whose bytes do not check out: "Die Wiederherstellungskopie „%1“ ist beschädigt."
class ERecoveryCopyDamaged : public EMireloError {
public:
    explicit ERecoveryCopyDamaged(const std::string& path);
    std::string Path;
};

// The whole copy; a damaged one throws ERecoveryCopyDamaged, one that cannot be read an
// EInOutError. Either way the copy stays.
RecoveryCopy ReadRecoveryCopy(const std::string& copyPath);

// Every copy in folder (none when it does not exist), the damaged ones marked, oldest
// first; without their question text.
std::vector<RecoveryCopy> ListRecoveryCopies(const std::string& folder);

// Removes a copy; one that is not there is no error.
void RemoveRecoveryCopy(const std::string& copyPath);
