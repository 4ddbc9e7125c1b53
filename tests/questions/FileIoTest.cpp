#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <string>

#include "TestFiles.h"
#include "questions/Errors.h"
#include "questions/FileIo.h"
#include "questions/Formats.h"
#include "questions/Mircls.h"

namespace {

// Runs f and returns the input/output error code it raised (0 when none).
template <class F>
int IoCode(F&& f) {
    try {
        f();
    } catch (const EInOutError& e) {
        EXPECT_EQ(std::string(e.what()), InOutErrorMessage(e.ErrorCode));
        return e.ErrorCode;
    }
    return 0;
}

TMireloFile SmallFile() {
    TMireloFile file;
    file.Title = "Neu";
    file.Append();
    file.WorkRecord.Line1 = "Neue Frage";
    file.Append();
    file.WorkRecord.AnswerA = "neu";
    return file;
}

const std::uint8_t kKinds[] = {SaveQuestionTextKind, SaveDosRafKind, SaveWinRafKind};

TEST(FileIoTest, MessagesByCode) {
    const std::pair<int, const char*> cases[] = {
        {2, "Datei nicht gefunden"},
        {3, "Ungültiger Dateiname"},
        {4, "Zu viele geöffnete Dateien"},
        {5, "Dateizugriff verweigert"},
        {100, "Versuch hinter dem Dateiende zu lesen"},
        {101, "Zu wenig Speicherplatz"},
        {106, "Ungültige numerische Eingabe"},
        {32, "E/A-Fehler 32"},
    };
    for (const auto& [code, text] : cases) {
        EXPECT_EQ(InOutErrorMessage(code), text);
        EXPECT_STREQ(EInOutError(code).what(), text);
    }
    EXPECT_STREQ(EOutOfMemory().what(), "Zu wenig Arbeitsspeicher");
}

TEST(FileIoTest, OpenFailuresCarryTheOldCodes) {
    TempDir dir;
    ::mkdir((dir / "ordner.qfd").c_str(), 0755);
    ::mkdir((dir / "ordner.raf").c_str(), 0755);
    WriteBytes(dir / "datei", "x");
    const std::pair<std::string, int> cases[] = {
        {dir / "fehlt.qfd", 2},
        {dir / "fehlt.raf", 2},
        {dir / "kein-ordner/fehlt.qfd", 3},
        {dir / "datei/fehlt.qfd", 3},  // a file where a folder should be
        {dir / "ordner.qfd", 5},
        {dir / "ordner.raf", 5},
        {dir / std::string(300, 'n') + ".qfd", 3},
        {std::string("fehlt\0.qfd", 10), 3},
    };
    for (const auto& [name, code] : cases) {
        TMireloFile file;
        file.WorkRecord.Line1 = "unchanged";
        EXPECT_EQ(IoCode([&] { file.Open(name); }), code) << name;
        EXPECT_TRUE(file.Records.empty());
        EXPECT_EQ(file.WorkRecord.Line1, "unchanged");
    }
}

TEST(FileIoTest, SaveFailuresCarryTheOldCodes) {
    TempDir dir;
    ::mkdir((dir / "ordner").c_str(), 0755);
    const std::pair<std::string, int> cases[] = {
        {dir / "kein-ordner/mir-f.raf", 3},
        {dir / "ordner", 5},
        {dir / std::string(300, 'n'), 3},
    };
    for (const auto& [name, code] : cases) {
        for (auto kind : kKinds) {
            TMireloFile file = SmallFile();
            EXPECT_EQ(IoCode([&] { file.SaveAs(name, kind); }), code) << name;
        }
    }
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"ordner"});
}

// Wraps the real sink and lets the disk fill up after a number of bytes, or fail the
// final step, so the real clean-up runs.
class FullDiskSink : public FileSink {
public:
    FullDiskSink(std::unique_ptr<FileSink> real, std::size_t room, bool failFinish)
        : real_(std::move(real)), room_(room), failFinish_(failFinish) {}
    void Write(std::string_view bytes) override {
        const std::size_t fits = std::min(room_, bytes.size());
        real_->Write(bytes.substr(0, fits));
        room_ -= fits;
        if (fits < bytes.size()) throw EInOutError(101);
    }
    void Finish() override {
        if (failFinish_) throw EInOutError(101);
        real_->Finish();
    }

private:
    std::unique_ptr<FileSink> real_;
    std::size_t room_;
    bool failFinish_;
};

class SinkOverride {
public:
    explicit SinkOverride(FileSinkFactory factory)
        : previous_(SetFileSinkFactory(std::move(factory))) {}
    ~SinkOverride() { SetFileSinkFactory(std::move(previous_)); }

private:
    FileSinkFactory previous_;
};

// Whatever step a save fails at, the old file stays byte for byte and no temporary file
// is left behind; the file object changes by nothing but the commit.
TEST(FileIoTest, FailedSaveLeavesTheOldFileIntact) {
    TempDir dir;
    const std::string target = dir / "mir-fragen.dat";
    const std::string old = "alter Inhalt\r\n";
    for (auto kind : kKinds) {
        TMireloFile file = SmallFile();
        file.Commit();
        const TMireloFile before = file;
        const std::size_t size = kind == SaveQuestionTextKind ? BuildQuestionText(file).size()
                                                              : BuildRaf(file, false).size();
        for (std::size_t room = 0; room <= size; ++room) {
            WriteBytes(target, old);
            const bool failFinish = room == size;
            SinkOverride full([room, failFinish](std::string_view name) {
                return std::make_unique<FullDiskSink>(CreateAtomicFileSink(name), room, failFinish);
            });
            ASSERT_EQ(IoCode([&] { file.SaveAs(target, kind); }), 101) << room;
            ASSERT_EQ(ReadBytes(target), old) << int(kind) << " " << room;
            ASSERT_EQ(dir.Entries(), std::vector<std::string>{"mir-fragen.dat"}) << room;
            ASSERT_EQ(file.Records, before.Records);
        }
        // With room to spare the same sink saves.
        SinkOverride roomy([size](std::string_view name) {
            return std::make_unique<FullDiskSink>(CreateAtomicFileSink(name), size, false);
        });
        file.SaveAs(target, kind);
        EXPECT_NE(ReadBytes(target), old);
        EXPECT_EQ(dir.Entries(), std::vector<std::string>{"mir-fragen.dat"});
    }
}

TEST(FileIoTest, SaveKeepsThePermissionsOfTheReplacedFile) {
    TempDir dir;
    for (mode_t mode : {0640, 0604, 0600, 0755}) {
        const std::string target = dir / "f.qfd";
        WriteBytes(target, "alt");
        ::chmod(target.c_str(), mode);
        SmallFile().SaveQuestionText(target);
        struct stat st {};
        ASSERT_EQ(::stat(target.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, mode);
        ::unlink(target.c_str());
    }
}

TEST(FileIoTest, NewFileGetsTheUsualPermissions) {
    TempDir dir;
    const mode_t mask = ::umask(022);
    SmallFile().SaveQuestionText(dir / "neu.qfd");
    ::umask(mask);
    struct stat st {};
    ASSERT_EQ(::stat((dir / "neu.qfd").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
}

TEST(FileIoTest, SaveThroughALinkReplacesTheLinkedFile) {
    TempDir dir;
    WriteBytes(dir / "echt.qfd", "alt");
    ASSERT_EQ(::symlink("echt.qfd", (dir / "link.qfd").c_str()), 0);
    SmallFile().SaveQuestionText(dir / "link.qfd");
    struct stat st {};
    ASSERT_EQ(::lstat((dir / "link.qfd").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(ReadBytes(dir / "echt.qfd"), BuildQuestionText(SmallFile()));
}

TEST(FileIoTest, SavesReplaceTheWholeOldContent) {
    TempDir dir;
    const std::string target = dir / "mir-f.raf";
    WriteBytes(target, std::string(100000, 'x'));
    TMireloFile file = SmallFile();
    file.SaveAs(target, SaveDosRafKind);
    EXPECT_EQ(ReadBytes(target), BuildRaf(file, false));
}

// Permission bits do not bind a privileged user (CI runs as root); these cases then
// cannot be made and are skipped.
TEST(FileIoTest, NoAccessGivesCode5) {
    TempDir dir;
    if (!PermissionsBind(dir)) GTEST_SKIP() << "permission bits do not bind this user (root)";

    WriteBytes(dir / "gesperrt.qfd", "x");
    ::chmod((dir / "gesperrt.qfd").c_str(), 0);
    TMireloFile reader;
    EXPECT_EQ(IoCode([&] { reader.Open(dir / "gesperrt.qfd"); }), 5);

    // A read-only file is not replaced, although its folder would allow it.
    WriteBytes(dir / "schreibgeschuetzt.qfd", "alt");
    ::chmod((dir / "schreibgeschuetzt.qfd").c_str(), 0444);
    TMireloFile file = SmallFile();
    EXPECT_EQ(IoCode([&] { file.SaveAs(dir / "schreibgeschuetzt.qfd", 0); }), 5);
    EXPECT_EQ(ReadBytes(dir / "schreibgeschuetzt.qfd"), "alt");

    // A folder that takes no new files.
    ::mkdir((dir / "zu").c_str(), 0755);
    WriteBytes(dir / "zu/f.qfd", "alt");
    ::chmod((dir / "zu").c_str(), 0555);
    EXPECT_EQ(IoCode([&] { file.SaveAs(dir / "zu/f.qfd", 0); }), 5);
    EXPECT_EQ(ReadBytes(dir / "zu/f.qfd"), "alt");
    EXPECT_EQ(TempDir::EntriesOf(dir / "zu"), std::vector<std::string>{"f.qfd"});
}

TEST(FileIoTest, TooManyRecordsAreNotWritten) {
    TempDir dir;
    TMireloFile file;
    file.Records.resize(MaxRecords + 1);  // only a reader could make such a list
    for (auto kind : kKinds) {
        WriteBytes(dir / "mir-f", "alt");
        try {
            file.SaveAs(dir / "mir-f", kind);
            FAIL() << int(kind);
        } catch (const ELimitError& e) {
            EXPECT_EQ(std::string(e.what()), TooManyRecordsToSaveMessage);
        }
        EXPECT_EQ(ReadBytes(dir / "mir-f"), "alt");
    }
    file.Records.resize(MaxRecords);
    file.SaveAs(dir / "mir-f", SaveQuestionTextKind);
    TMireloFile back;
    back.Open(dir / "mir-f");
    EXPECT_EQ(back.Count(), MaxRecords);
}

}  // namespace
