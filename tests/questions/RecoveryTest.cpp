#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <set>
#include <string>

#include "TestFiles.h"
#include "questions/FileIo.h"
#include "questions/Recovery.h"

namespace {

// Every byte value, line ends of both kinds and a NUL: a copy gives back exactly this.
std::string AwkwardText() {
    std::string text = "Titel\r\nAutor\r\n\0\r\n";
    for (int c = 0; c < 256; ++c) text += static_cast<char>(c);
    return text + "check 0000000000000000\n";
}

// One copy per file: the same full path gives the same copy, any other path (the same
// name in another folder, a path with odd bytes) another, always a plain name in the
// folder; unnamed files get copies of their own.
TEST(RecoveryTest, CopyNames) {
    const std::string folder = "/state/borvan";
    const std::string paths[] = {
        "/home/a/fragen.qfd", "/home/b/fragen.qfd",
        "/home/a/Fragen.qfd", "/home/a/neu\nzeile.qfd",
        "/home/a/.versteckt", "/home/a/" + std::string(300, 'x') + "\xc3\xa4.qfd"};
    std::set<std::string> names;
    for (const std::string& path : paths) {
        const std::string copy = RecoveryCopyPath(folder, path);
        EXPECT_EQ(copy, RecoveryCopyPath(folder + "/", path));
        ASSERT_EQ(copy.rfind(folder + "/", 0), 0u) << copy;
        const std::string name = copy.substr(folder.size() + 1);
        EXPECT_EQ(name.find('/'), std::string::npos) << name;
        EXPECT_EQ(name.find('\n'), std::string::npos) << name;
        EXPECT_NE(name[0], '.') << name;
        EXPECT_LE(name.size(), 255u);
        names.insert(name);
    }
    names.insert(UnnamedRecoveryCopyPath(folder, 1));
    names.insert(UnnamedRecoveryCopyPath(folder, 2));
    EXPECT_EQ(names.size(), std::size(paths) + 2);
}

// Written, listed, read back byte for byte, replaced by a newer one, removed; the folder
// is made when missing, for the user only.
TEST(RecoveryTest, WriteListReadRemove) {
    TempDir dir;
    const std::string folder = dir / "state/borvan";
    EXPECT_TRUE(ListRecoveryCopies(folder).empty());
    const std::string named = RecoveryCopyPath(folder, "/home/a/fragen.qfd");
    const std::string unnamed = UnnamedRecoveryCopyPath(folder, 1);
    WriteRecoveryCopy(named, "/home/a/fragen.qfd", "erste Fassung", 1000);
    WriteRecoveryCopy(named, "/home/a/fragen.qfd", AwkwardText(), 3000);
    WriteRecoveryCopy(unnamed, "", "unbenannt", 2000);
    struct stat st {};
    ASSERT_EQ(::stat(folder.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    const std::vector<RecoveryCopy> copies = ListRecoveryCopies(folder);
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(copies[0].path, unnamed);
    EXPECT_EQ(copies[0].filePath, "");
    EXPECT_EQ(copies[0].writtenAt, 2000);
    EXPECT_EQ(copies[1].path, named);
    EXPECT_EQ(copies[1].filePath, "/home/a/fragen.qfd");
    EXPECT_EQ(copies[1].writtenAt, 3000);
    for (const RecoveryCopy& copy : copies) {
        EXPECT_FALSE(copy.damaged);
        EXPECT_FALSE(copy.writerEnded);  // this process
        EXPECT_TRUE(copy.questionText.empty());
    }
    EXPECT_EQ(ReadRecoveryCopy(named).questionText, AwkwardText());
    EXPECT_EQ(ReadRecoveryCopy(unnamed).questionText, "unbenannt");

    RemoveRecoveryCopy(named);
    RemoveRecoveryCopy(named);  // gone already: no error
    ASSERT_EQ(ListRecoveryCopies(folder).size(), 1u);
    EXPECT_EQ(TempDir::EntriesOf(folder).size(), 1u);  // no temporary file left either
}

// A copy written by an editor that has ended (a crash) says so; the editor offers those.
TEST(RecoveryTest, CopyOfAnEndedProcess) {
    TempDir dir;
    const pid_t child = ::fork();
    if (child == 0) {
        WriteRecoveryCopy(UnnamedRecoveryCopyPath(dir.path(), 1), "", "verloren", 5);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const std::vector<RecoveryCopy> copies = ListRecoveryCopies(dir.path());
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_TRUE(copies[0].writerEnded);
    EXPECT_EQ(ReadRecoveryCopy(copies[0].path).questionText, "verloren");
}

// A copy cut short, with any byte changed, with bytes added or of another kind is
// reported damaged, never read half, and stays where it is.
TEST(RecoveryTest, DamagedCopiesAreReportedAndKept) {
    TempDir dir;
    const std::string copy = RecoveryCopyPath(dir.path(), "/home/a/f.qfd");
    WriteRecoveryCopy(copy, "/home/a/f.qfd", "Frage\r\nAntwort\r\n", 7);
    const std::string good = ReadBytes(copy);
    std::vector<std::pair<std::string, std::string>> bad = {
        {"empty", ""}, {"other file", "Titel\r\nAutor\r\n"}, {"added", good + "x"}};
    for (std::size_t length = 1; length < good.size(); ++length)
        bad.emplace_back("cut at " + std::to_string(length), good.substr(0, length));
    for (std::size_t at = 0; at < good.size(); ++at) {
        std::string changed = good;
        changed[at] ^= 0x01;
        bad.emplace_back("byte changed at " + std::to_string(at), changed);
    }
    for (const auto& [what, bytes] : bad) {
        WriteBytes(copy, bytes);
        const std::vector<RecoveryCopy> copies = ListRecoveryCopies(dir.path());
        ASSERT_EQ(copies.size(), 1u) << what;
        EXPECT_TRUE(copies[0].damaged) << what;
        EXPECT_EQ(copies[0].filePath, "") << what;
        try {
            ReadRecoveryCopy(copy);
            ADD_FAILURE() << what;
        } catch (const ERecoveryCopyDamaged& e) {
            EXPECT_EQ(e.Path, copy);
            EXPECT_EQ(std::string(e.what()),
                      "Die Wiederherstellungskopie „" + copy + "“ ist beschädigt.");
        }
        EXPECT_EQ(ReadBytes(copy), bytes) << what;
    }
    WriteBytes(copy, good);
    EXPECT_FALSE(ListRecoveryCopies(dir.path())[0].damaged);
}

}  // namespace
