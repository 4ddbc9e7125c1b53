#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <set>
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

// Runs f in a child process that is stopped after a few seconds, so a call that would
// wait for ever fails the test instead of hanging it. Returns f's result, or -1 when the
// child had to be stopped.
int InChild(const std::function<int()>& f) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::alarm(10);
        ::_exit(f());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Makes a device node in the test's folder (needs root). Returns false when it cannot.
bool MakeDevice(const std::string& path, mode_t kind, unsigned major, unsigned minor) {
    return ::mknod(path.c_str(), kind | 0666, makedev(major, minor)) == 0;
}

void MakeSocket(const std::string& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(path.size(), sizeof address.sun_path);
    std::strcpy(address.sun_path, path.c_str());
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
}

mode_t KindOf(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 ? (st.st_mode & S_IFMT) : 0;
}

// A save never puts a regular file where something else stands: a FIFO or a character
// device is written in place, a block device or a socket is refused, and a link that
// points nowhere gets the file it points to while it stays a link.
TEST(FileIoTest, SaveNeverReplacesWhatIsNotARegularFile) {
    TempDir dir;
    const TMireloFile file = SmallFile();
    const std::string bytes = BuildQuestionText(file);

    // A FIFO somebody reads gets the bytes.
    ASSERT_EQ(::mkfifo((dir / "fifo.qfd").c_str(), 0644), 0);
    const int reader = ::open((dir / "fifo.qfd").c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    file.SaveQuestionText(dir / "fifo.qfd");
    std::string got(bytes.size() + 1, '\0');
    got.resize(
        static_cast<std::size_t>(std::max<ssize_t>(0, ::read(reader, got.data(), got.size()))));
    ::close(reader);
    EXPECT_EQ(got, bytes);
    EXPECT_EQ(KindOf(dir / "fifo.qfd"), S_IFIFO);

    // One nobody reads is refused at once rather than waited on.
    EXPECT_EQ(InChild([&] { return IoCode([&] { file.SaveQuestionText(dir / "fifo.qfd"); }); }), 5);
    EXPECT_EQ(KindOf(dir / "fifo.qfd"), S_IFIFO);
    ASSERT_EQ(::symlink("fifo.qfd", (dir / "zur-fifo.qfd").c_str()), 0);
    EXPECT_EQ(InChild([&] { return IoCode([&] { file.SaveQuestionText(dir / "zur-fifo.qfd"); }); }),
              5);
    EXPECT_EQ(KindOf(dir / "zur-fifo.qfd"), S_IFLNK);
    EXPECT_EQ(KindOf(dir / "fifo.qfd"), S_IFIFO);

    MakeSocket(dir / "sock.qfd");
    EXPECT_EQ(IoCode([&] { file.SaveQuestionText(dir / "sock.qfd"); }), 5);
    EXPECT_EQ(KindOf(dir / "sock.qfd"), S_IFSOCK);

    // A dangling link: the file it points to is created, the link stays.
    ::mkdir((dir / "ziel").c_str(), 0755);
    ASSERT_EQ(::symlink("ziel/neu.qfd", (dir / "link.qfd").c_str()), 0);
    file.SaveQuestionText(dir / "link.qfd");
    EXPECT_EQ(KindOf(dir / "link.qfd"), S_IFLNK);
    EXPECT_EQ(ReadBytes(dir / "ziel/neu.qfd"), bytes);
    EXPECT_EQ(TempDir::EntriesOf(dir / "ziel"), std::vector<std::string>{"neu.qfd"});

    // Device nodes of our own, never the system's: the null and full devices, and a block
    // device with no driver behind it.
    if (!MakeDevice(dir / "null.qfd", S_IFCHR, 1, 3)) {
        std::printf("device cases skipped: making a device node needs root\n");
        return;
    }
    ASSERT_TRUE(MakeDevice(dir / "full.qfd", S_IFCHR, 1, 7));
    ASSERT_TRUE(MakeDevice(dir / "block.qfd", S_IFBLK, 0, 0));
    file.SaveQuestionText(dir / "null.qfd");
    EXPECT_EQ(KindOf(dir / "null.qfd"), S_IFCHR);
    EXPECT_EQ(IoCode([&] { file.SaveQuestionText(dir / "full.qfd"); }), 101);
    EXPECT_EQ(KindOf(dir / "full.qfd"), S_IFCHR);
    EXPECT_EQ(IoCode([&] { file.SaveQuestionText(dir / "block.qfd"); }), 5);
    EXPECT_EQ(KindOf(dir / "block.qfd"), S_IFBLK);
}

// Only a regular file is read: a FIFO without a writer would make the reader wait for
// ever, a device never end. Both readers refuse them with 5, without waiting.
TEST(FileIoTest, OpenRefusesWhatIsNotARegularFile) {
    TempDir dir;
    ASSERT_EQ(::mkfifo((dir / "fifo.qfd").c_str(), 0644), 0);
    ASSERT_EQ(::mkfifo((dir / "fifo.raf").c_str(), 0644), 0);
    MakeSocket(dir / "sock.qfd");
    std::vector<std::string> names = {dir / "fifo.qfd", dir / "fifo.raf", dir / "sock.qfd"};
    if (MakeDevice(dir / "null.qfd", S_IFCHR, 1, 3) &&
        MakeDevice(dir / "null.raf", S_IFCHR, 1, 3)) {
        names.push_back(dir / "null.qfd");
        names.push_back(dir / "null.raf");
    } else {
        std::printf("device cases skipped: making a device node needs root\n");
    }
    for (const std::string& name : names) {
        EXPECT_EQ(InChild([&] {
                      TMireloFile file;
                      return IoCode([&] { file.Open(name); });
                  }),
                  5)
            << name;
    }
}

// A crash (kill -9) at any moment before a save is complete leaves the folder as it was:
// the new content has no name until it takes the target's.
TEST(FileIoTest, CrashDuringSaveLeavesNothingBehind) {
    TempDir dir;
    WriteBytes(dir / "alt.qfd", "alt");
    for (const char* target : {"alt.qfd", "neu.qfd"}) {
        const pid_t child = ::fork();
        if (child == 0) {
            auto sink = CreateAtomicFileSink(dir / target);
            sink->Write("halb geschrieben");
            ::raise(SIGKILL);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        EXPECT_EQ(dir.Entries(), std::vector<std::string>{"alt.qfd"}) << target;
        EXPECT_EQ(ReadBytes(dir / "alt.qfd"), "alt");
    }
}

// A folder that takes new files but refuses renames and deletions (append-only): an old
// file there cannot be replaced, so the save is refused before anything is made; a new
// file is created whole. Either way nothing else is left in the folder.
TEST(FileIoTest, AppendOnlyFolderLeavesNothingBehind) {
    TempDir dir;
    const std::string folder = dir / "nur-anfuegen";
    ::mkdir(folder.c_str(), 0755);
    WriteBytes(folder + "/alt.qfd", "alt");
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(fd, 0);
    int flags = 0;
    if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) != 0 ||
        (flags |= FS_APPEND_FL, ::ioctl(fd, FS_IOC_SETFLAGS, &flags)) != 0) {
        ::close(fd);
        GTEST_SKIP() << "cannot make an append-only folder here (needs root and a file "
                        "system with file attributes): "
                     << std::strerror(errno);
    }
    const TMireloFile file = SmallFile();
    const int oldCode = IoCode([&] { file.SaveQuestionText(folder + "/alt.qfd"); });
    const int newCode = IoCode([&] { file.SaveQuestionText(folder + "/neu.qfd"); });
    std::vector<std::string> entries = TempDir::EntriesOf(folder);
    flags &= ~FS_APPEND_FL;
    ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
    ::close(fd);

    EXPECT_EQ(oldCode, 5);
    EXPECT_EQ(newCode, 0);
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(entries, (std::vector<std::string>{"alt.qfd", "neu.qfd"}));
    EXPECT_EQ(ReadBytes(folder + "/alt.qfd"), "alt");
    EXPECT_EQ(ReadBytes(folder + "/neu.qfd"), BuildQuestionText(file));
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

// A RAF file longer than 9999 records is refused by its size, before anything is read or
// set, with a message that says it cannot be read; one record less is read.
TEST(FileIoTest, TooManyRecordsAreNotRead) {
    TempDir dir;
    const std::string name = dir / "gross.raf";
    const auto tooLong = static_cast<off_t>(RafRecordSize * (MaxRecords + 2));
    WriteBytes(name, "");
    ASSERT_EQ(::truncate(name.c_str(), tooLong), 0);  // sparse: no disk needed
    TMireloFile file;
    try {
        file.Open(name);
        FAIL();
    } catch (const ELimitError& e) {
        EXPECT_EQ(std::string(e.what()), TooManyRecordsToReadMessage);
    }
    EXPECT_TRUE(file.Records.empty());

    ASSERT_EQ(::truncate(name.c_str(), tooLong - 1), 0);
    file.Open(name);
    EXPECT_EQ(file.Count(), MaxRecords);

    // The same for bytes already in memory.
    TMireloFile parsed;
    EXPECT_THROW(ParseRaf(parsed, std::string(static_cast<std::size_t>(tooLong), '\0')),
                 ELimitError);
    EXPECT_TRUE(parsed.Records.empty());
}

// ---- temporary files of killed saves, and disks without permission bits

class SeamsOverride {
public:
    explicit SeamsOverride(SaveSeams seams) : previous_(SetSaveSeams(std::move(seams))) {}
    ~SeamsOverride() { SetSaveSeams(std::move(previous_)); }

private:
    SaveSeams previous_;
};

// Runs a save in a process of its own; its exit code: 0 saved, 1 the save failed.
pid_t SaveInChild(const TMireloFile& file, const std::string& target, SaveSeams seams) {
    const pid_t child = ::fork();
    if (child == 0) {
        SetSaveSeams(std::move(seams));
        try {
            file.SaveQuestionText(target);
        } catch (...) {
            ::_exit(1);
        }
        ::_exit(0);
    }
    return child;
}

// How a child ended: its exit code, or 1000 + the signal that ended it.
int WaitFor(pid_t child) {
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1000 + WTERMSIG(status);
}

// Closes the test's ends of its pipes and ends a child that a failed assertion left
// waiting; one already reaped is left alone.
struct ChildGuard {
    pid_t pid;
    std::vector<int> fds;
    ~ChildGuard() {
        for (const int fd : fds) ::close(fd);
        if (::waitpid(pid, nullptr, WNOHANG) == 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    }
};

std::set<std::string> EntrySet(const TempDir& dir) {
    const std::vector<std::string> names = dir.Entries();
    return {names.begin(), names.end()};
}

TMireloFile FileOf(int records, const char* text) {
    TMireloFile file;
    file.Title = text;
    for (int i = 0; i < records; ++i) {
        file.Append();
        file.WorkRecord.Line1 = text;
        file.WorkRecord.AnswerA = std::to_string(i);
        file.Commit();
    }
    return file;
}

// A save killed (kill -9) right after any of its steps leaves the target as it was or
// wholly new; whatever hidden file it left behind, the next save removes. With unnamed
// temporary files and without them (network and FUSE file systems), over an old file
// and onto a new name.
TEST(FileIoTest, SaveKilledAfterAnyStepLeavesNothingAfterTheNextSave) {
    const TMireloFile file = FileOf(3, "neu");
    const std::string fresh = BuildQuestionText(file);
    for (const bool named : {false, true}) {
        for (const bool exists : {true, false}) {
            TempDir dir;
            const std::string target = dir / "f.qfd";
            const SeamsOverride mode({named, {}, {}});
            int kills = 0;
            int leftBehind = 0;
            for (int stop = 0; stop < 100; ++stop) {
                if (exists) WriteBytes(target, "alt");
                const pid_t child = SaveInChild(file, target, {named, {}, [stop](SaveStep) {
                                                                   static int step = 0;
                                                                   if (step++ == stop)
                                                                       ::raise(SIGKILL);
                                                               }});
                const int end = WaitFor(child);
                if (Exists(target))
                    EXPECT_TRUE(ReadBytes(target) == fresh ||
                                (exists && ReadBytes(target) == "alt"))
                        << stop;
                else
                    EXPECT_FALSE(exists) << stop;
                if (end == 0) break;  // passed every step
                ASSERT_EQ(end, 1000 + SIGKILL) << stop;
                ++kills;
                leftBehind += dir.Entries().size() > (Exists(target) ? 1u : 0u);
                file.SaveQuestionText(target);
                EXPECT_EQ(dir.Entries(), std::vector<std::string>{"f.qfd"})
                    << "named " << named << ", exists " << exists << ", killed after step " << stop;
                EXPECT_EQ(ReadBytes(target), fresh);
            }
            EXPECT_GE(kills, 4);
            // Only a new file saved through an unnamed one has no name before its own.
            if (named || exists) {
                EXPECT_GT(leftBehind, 0) << named << exists;
            }
        }
    }
}

// Killed at any moment, not only between steps: a process saves over and over and is
// killed after a random while (in a write, a flush, another save's clean-up). The target
// is always whole, and the next save leaves nothing else in the folder.
TEST(FileIoTest, SavesKilledAtRandomMomentsLeaveNothingAfterTheNextSave) {
    const TMireloFile file = FileOf(200, "neu");
    const std::string fresh = BuildQuestionText(file);
    std::mt19937 random(21);
    for (const bool named : {false, true}) {
        TempDir dir;
        const std::string target = dir / "f.qfd";
        const SeamsOverride mode({named, {}, {}});
        for (int kill = 0; kill < 40; ++kill) {
            WriteBytes(target, "alt");
            const pid_t child = ::fork();
            if (child == 0) {
                for (;;) file.SaveQuestionText(target);
            }
            ::usleep(std::uniform_int_distribution<useconds_t>(0, 20000)(random));
            ::kill(child, SIGKILL);
            ASSERT_EQ(WaitFor(child), 1000 + SIGKILL);
            const std::string bytes = ReadBytes(target);
            EXPECT_TRUE(bytes == "alt" || bytes == fresh) << kill;
            file.SaveQuestionText(target);
            ASSERT_EQ(dir.Entries(), std::vector<std::string>{"f.qfd"}) << named << " " << kill;
        }
    }
}

// The fields of a temporary file's name after the target's: machine, boot, pid, start
// time, number.
std::vector<std::string> TagFields(const std::string& name, const std::string& prefix) {
    std::vector<std::string> fields;
    std::string rest = name.substr(prefix.size(), name.size() - prefix.size() - 4);
    for (std::size_t dash; (dash = rest.find('-')) != std::string::npos; rest.erase(0, dash + 1))
        fields.push_back(rest.substr(0, dash));
    fields.push_back(rest);
    return fields;
}

std::string TagName(const std::string& prefix, const std::vector<std::string>& f) {
    return prefix + f[0] + "-" + f[1] + "-" + f[2] + "-" + f[3] + "-" + f[4] + ".tmp";
}

std::string OtherHex(std::string hex) {
    hex[0] = hex[0] == '0' ? '1' : '0';
    return hex;
}

// While one process is in the middle of a save (stopped there), another saves the same
// target: the running save's temporary file stays, and that save completes afterwards.
// Of the other hidden files, those whose writer has certainly ended go: a pid since
// used by another process, an earlier boot, a process that ended, a file from another
// machine untouched for two days. A fresh one from another machine, other targets'
// files and names not made by a save stay.
TEST(FileIoTest, ASaveBeingWrittenKeepsItsTemporaryFileWhileStaleOnesGo) {
    const TMireloFile mine = FileOf(2, "hier");
    const TMireloFile theirs = FileOf(3, "dort");
    for (const auto& [named, pauseAt] :
         {std::pair{true, SaveStep::Written}, std::pair{false, SaveStep::Linked}}) {
        TempDir dir;
        const std::string target = dir / "f.qfd";
        WriteBytes(target, "alt");
        const SeamsOverride mode({named, {}, {}});
        int ready[2];
        int go[2];
        ASSERT_EQ(::pipe(ready), 0);
        ASSERT_EQ(::pipe(go), 0);
        const pid_t writer =
            SaveInChild(theirs, target, {named, {}, [&, pauseAt = pauseAt](SaveStep step) {
                                             static bool paused = false;
                                             if (step != pauseAt || paused) return;
                                             paused = true;
                                             ::close(go[1]);  // so a test that ends early ends it
                                             char c = 'x';
                                             (void)!::write(ready[1], &c, 1);
                                             (void)!::read(go[0], &c, 1);
                                         }});
        ::close(ready[1]);
        ::close(go[0]);
        const ChildGuard guard{writer, {ready[0], go[1]}};
        char c = 0;
        ASSERT_EQ(::read(ready[0], &c, 1), 1);

        std::set<std::string> hidden = EntrySet(dir);
        hidden.erase("f.qfd");
        ASSERT_EQ(hidden.size(), 1u);
        const std::string running = *hidden.begin();
        const std::vector<std::string> f = TagFields(running, ".f.qfd.");
        ASSERT_EQ(f.size(), 5u) << running;
        ASSERT_EQ(f[2], std::to_string(writer));

        const pid_t ended = ::fork();
        if (ended == 0) ::_exit(0);
        WaitFor(ended);
        const std::string later = std::to_string(std::stoull(f[3]) + 1);
        const std::string reusedPid = TagName(".f.qfd.", {f[0], f[1], f[2], later, f[4]});
        const std::string earlierBoot = TagName(".f.qfd.", {f[0], OtherHex(f[1]), f[2], f[3], "7"});
        const std::string endedPid =
            TagName(".f.qfd.", {f[0], f[1], std::to_string(ended), f[3], "7"});
        const std::string elsewhere = TagName(".f.qfd.", {OtherHex(f[0]), f[1], "1", "5", "7"});
        const std::string elsewhereOld = TagName(".f.qfd.", {OtherHex(f[0]), f[1], "1", "5", "8"});
        const std::string otherTarget = TagName(".g.qfd.", {f[0], f[1], f[2], later, f[4]});
        const std::vector<std::string> notMade = {".f.qfd.tmp123456", ".f.qfd.kopie",
                                                  ".f.qfd." + f[0] + "-x-1-2-3.tmp"};
        for (const std::string& name : {reusedPid, earlierBoot, endedPid, elsewhere, elsewhereOld,
                                        otherTarget, notMade[0], notMade[1], notMade[2]})
            WriteBytes(dir / name, "x");
        const timespec twoDaysAgo[2] = {{::time(nullptr) - 2 * 86400, 0},
                                        {::time(nullptr) - 2 * 86400, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, (dir / elsewhereOld).c_str(), twoDaysAgo, 0), 0);

        mine.SaveQuestionText(target);
        EXPECT_EQ(ReadBytes(target), BuildQuestionText(mine));
        EXPECT_EQ(EntrySet(dir), (std::set<std::string>{"f.qfd", running, elsewhere, otherTarget,
                                                        notMade[0], notMade[1], notMade[2]}))
            << "named " << named;

        ASSERT_EQ(::write(go[1], &c, 1), 1);
        EXPECT_EQ(WaitFor(writer), 0);
        EXPECT_EQ(ReadBytes(target), BuildQuestionText(theirs));
        EXPECT_FALSE(Exists(dir / running));
    }
}

// Two processes save the same target at once, over and over: neither takes the other's
// temporary file for a stale one (every save succeeds), the target is always one of
// them whole, and nothing is left behind.
TEST(FileIoTest, TwoProcessesSavingOneTargetAtOnce) {
    const TMireloFile one = FileOf(50, "eins");
    const TMireloFile two = FileOf(60, "zwei");
    const std::set<std::string> whole = {"alt", BuildQuestionText(one), BuildQuestionText(two)};
    for (const bool named : {false, true}) {
        TempDir dir;
        const std::string target = dir / "f.qfd";
        WriteBytes(target, "alt");
        pid_t savers[2];
        for (int i = 0; i < 2; ++i) {
            savers[i] = ::fork();
            if (savers[i] == 0) {
                SetSaveSeams({named, {}, {}});
                try {
                    for (int n = 0; n < 100; ++n) (i == 0 ? one : two).SaveQuestionText(target);
                } catch (...) {
                    ::_exit(1);
                }
                ::_exit(0);
            }
        }
        for (int read = 0; read < 200; ++read) EXPECT_EQ(whole.count(ReadBytes(target)), 1u);
        EXPECT_EQ(WaitFor(savers[0]), 0) << named;
        EXPECT_EQ(WaitFor(savers[1]), 0) << named;
        EXPECT_EQ(dir.Entries(), std::vector<std::string>{"f.qfd"}) << named;
        EXPECT_EQ(whole.count(ReadBytes(target)), 1u);
    }
}

// A disk whose file system keeps no permission bits (FAT through FUSE gives ENOSYS,
// others ENOTSUP or EPERM) refuses to set them; the save works all the same. Any other
// failure there fails the save with its code and leaves the old file.
TEST(FileIoTest, PermissionsTheDiskCannotKeepAreNoError) {
    const TMireloFile file = SmallFile();
    const std::pair<int, int> cases[] = {
        {ENOTSUP, 0}, {ENOSYS, 0}, {EPERM, 0}, {EIO, 29}, {EROFS, 5}};
    for (const bool named : {false, true}) {
        for (const auto& [err, code] : cases) {
            for (const bool exists : {true, false}) {
                TempDir dir;
                const std::string target = dir / "f.qfd";
                if (exists) WriteBytes(target, "alt");
                int calls = 0;
                const SeamsOverride refusing({named,
                                              [&calls, err = err](int, mode_t) {
                                                  ++calls;
                                                  errno = err;
                                                  return -1;
                                              },
                                              {}});
                EXPECT_EQ(IoCode([&] { file.SaveQuestionText(target); }), code)
                    << std::strerror(err);
                EXPECT_EQ(calls, 1);
                if (code == 0) {
                    EXPECT_EQ(ReadBytes(target), BuildQuestionText(file));
                } else if (exists) {
                    EXPECT_EQ(ReadBytes(target), "alt");
                }
                EXPECT_EQ(dir.Entries().size(), code == 0 || exists ? 1u : 0u)
                    << std::strerror(err);
            }
        }
    }
}

}  // namespace
