/*
 * Turns core failures into ToolFileError messages that name the file, adding a note from stat
 * about what the path actually is. ReadForTool passes records through Counter to count the kept
 * ones and refuses a file that has none. Both ReadForTool and OpenForTool warn on standard error
 * when the count line differs from the questions found.
 */
#include "tools/ToolFiles.h"

#include <sys/stat.h>

#include <cerrno>
#include <iostream>
#include <string>

namespace {

// What the file is, where the core's message would leave the user guessing; empty where it
// says enough.
std::string WhatItIs(std::string_view name, const EMireloError& e, bool writing) {
    struct stat st {};
    const std::string path(name);
    // When stat fails, only a missing folder on the way gets a note; any other stat failure leaves
    // the core's message alone.
    if (::stat(path.c_str(), &st) != 0) {
        const int err = errno;
        // The core tells a missing folder on the way (3) from a missing file (2).
        const auto* io = dynamic_cast<const EInOutError*>(&e);
        if (io != nullptr && io->ErrorCode == 3 && (err == ENOENT || err == ENOTDIR))
            return "Ordner nicht gefunden";
        return {};
    }
    if (S_ISDIR(st.st_mode)) return "ist ein Ordner";
    // When writing, an existing path that is neither a folder nor a regular file gets no note.
    if (!S_ISREG(st.st_mode)) return writing ? std::string() : "ist keine gewöhnliche Datei";
    if (writing) return {};
    // For a regular file that was being read, emptiness is checked first; after that, the
    // failure's type picks the note.
    if (st.st_size == 0) return "ist leer";
    if (dynamic_cast<const EConvertError*>(&e) != nullptr) return "ist keine Fragedatei";
    if (dynamic_cast<const EListError*>(&e) != nullptr) return "enthält keine Fragen";
    if (dynamic_cast<const ELimitError*>(&e) != nullptr) return "ist zu lang für eine RAF-Datei";
    if (const auto* io = dynamic_cast<const EInOutError*>(&e);
        io != nullptr && io->ErrorCode == 100)
        return "ist zu kurz für eine RAF-Datei";
    return {};
}

// Forwards every call unchanged to the wrapped visitor and counts the Keep calls, so a read that
// dropped every record can be told apart.
class Counter final : public RecordVisitor {
public:
    explicit Counter(RecordVisitor& records) : records_(records) {}
    void Begin(std::size_t count) override { records_.Begin(count); }
    TQuestionRecord& NewRecord() override { return records_.NewRecord(); }
    void Keep() override {
        ++kept_;
        records_.Keep();
    }
    void Drop() override { records_.Drop(); }
    std::size_t kept() const { return kept_; }

private:
    RecordVisitor& records_;
    std::size_t kept_ = 0;
};

void Warn(std::string_view name, const QuestionCounts& counts) {
    if (counts.Differ())
        std::cerr << "borvan-cli: Warnung: " << QuestionCountsText(name, counts) << "\n";
}

}  // namespace

void ThrowOnFile(std::string_view name, const EMireloError& e, bool writing) {
    std::string message = std::string(name).append(": ").append(e.what());
    const std::string what = WhatItIs(name, e, writing);
    if (!what.empty()) message.append(" (").append(what).append(")");
    throw ToolFileError(message);
}

QuestionCounts ReadForTool(std::string_view name, TMireloFile& header, RecordVisitor& records) {
    return OnFile(name, false, [&] {
        Counter counter(records);
        const QuestionCounts counts = ReadQuestionFile(name, header, counter);
        // Thrown inside OnFile, so this failure is also named with the file and described by
        // WhatItIs.
        if (counter.kept() == 0) throw EListError(0);
        Warn(name, counts);
        return counts;
    });
}

void OpenForTool(std::string_view name, TMireloFile& file) {
    Warn(name, OnFile(name, false, [&] { return file.Open(name); }));
}
