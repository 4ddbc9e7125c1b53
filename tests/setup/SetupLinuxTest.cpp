/*
 * Tests the POSIX and Qt side of the setup launcher. It covers reading setup.dat from the current
 * directory, open failures reported as codes 2, 3 and 5, Windows-1252 decoding and a lone CR shown
 * as a line break. It also checks the message boxes, pressed through a zero-delay timer, and the
 * question and caption with and without a translator. main selects the offscreen platform when
 * none is set, then creates the QApplication that the box tests need.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QTranslator>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>

#include "PosixSetupFile.h"
#include "QtLauncherSystem.h"

namespace {

namespace fs = std::filesystem;

// Runs each test inside a fresh temporary folder made the current directory, since the
// launcher looks for "setup.dat" there and nowhere else.
class InTempDir : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = fs::current_path();
        // A fixed /tmp pattern, unlike TempDir, which honours TMPDIR.
        char pattern[] = "/tmp/setup-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        fs::current_path(dir_);
    }
    // The old directory is restored first, so the process is not left inside the folder being
    // removed.
    void TearDown() override {
        fs::current_path(previous_);
        std::error_code ignored;
        // Gives back the rights that UnreadableFileIsAccessDenied takes away, so remove_all can
        // delete the file; errors are ignored because most tests have no such file.
        fs::permissions(dir_ / "setup.dat", fs::perms::owner_all, ignored);
        fs::remove_all(dir_, ignored);
    }
    // Writes without checking the stream; a failed write shows up as a wrong read result in the
    // test.
    static void Write(const fs::path& path, const std::string& bytes) {
        std::ofstream out(path, std::ios::binary);
        out << bytes;
    }

    fs::path previous_;
    fs::path dir_;
};

TEST_F(InTempDir, ReadsSetupDatFromTheCurrentDirectory) {
    Write("setup.dat", "Beispiel\r\n2.0\r\nbeispiel.inf\r\n");
    fs::create_directory("other");
    // A second setup.dat in a subfolder, which must not be the one read.
    Write("other/setup.dat", "Falsch\r\n");
    setup::PosixSetupFile file;
    const setup::ReadOutcome outcome = setup::ReadSetupFile(file);
    EXPECT_EQ(outcome.code, 0);
    EXPECT_EQ(outcome.lines, (setup::SetupLines{"Beispiel", "2.0", "beispiel.inf"}));
}

TEST_F(InTempDir, MissingFileIsCode2) {
    setup::PosixSetupFile file;
    const setup::ReadOutcome outcome = setup::ReadSetupFile(file);
    EXPECT_EQ(outcome.code, 2);
    EXPECT_EQ(outcome.step, setup::FileStep::Open);
}

TEST_F(InTempDir, FolderIsAccessDenied) {
    // A folder named setup.dat must fail at the open step with 5, not later at reading.
    fs::create_directory("setup.dat");
    setup::PosixSetupFile file;
    const setup::ReadOutcome outcome = setup::ReadSetupFile(file);
    EXPECT_EQ(outcome.code, 5);
    EXPECT_EQ(outcome.step, setup::FileStep::Open);
}

TEST_F(InTempDir, UnreadableFileIsAccessDenied) {
    if (geteuid() == 0) GTEST_SKIP() << "root reads files regardless of their permissions";
    Write("setup.dat", "Beispiel\r\n");
    fs::permissions("setup.dat", fs::perms::none);
    setup::PosixSetupFile file;
    EXPECT_EQ(setup::ReadSetupFile(file).code, 5);
}

TEST_F(InTempDir, PathThroughAFileIsPathNotFound) {
    Write("plain", "x");
    setup::PosixSetupFile file;
    // A path that passes through a plain file gives 3, not 2.
    EXPECT_EQ(file.Open("plain/setup.dat"), 3);
}

TEST(QtTexts, LinesAreWindows1252) {
    // The literal is split after \xF6 because a following "c" would be read as part of the hex
    // escape.
    EXPECT_EQ(setup::FromWindows1252("M\xF6"
                                     "chten \x80 \xC4\xDF"),
              QStringLiteral(u"Möchten € Äß"));
}

TEST(QtTexts, LoneCarriageReturnShowsAsLineBreak) {
    // Only the lone CR becomes a line break; the rest of the text is decoded as Windows-1252.
    EXPECT_EQ(setup::DisplayText("Version 2.0\rM\xF6"
                                 "chten"),
              QStringLiteral(u"Version 2.0\nMöchten"));
}

// Inspects the box that `show` opens, then presses `button` in it as a user would.
void WithOpenBox(const std::function<void()>& show, const std::function<void(QMessageBox&)>& look,
                 QMessageBox::StandardButton button) {
    // The timer is queued before show() because show() blocks in the modal box's event loop; the
    // lambda runs inside that loop, finds the box, checks it and closes it.
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // If no modal box is active, seen stays false and the expectation after show() fails.
        if (box == nullptr) return;
        seen = true;
        look(*box);
        if (QAbstractButton* b = box->button(button)) {
            b->click();
        } else {
            box->done(0);  // do not leave the test hanging on a box without that button
        }
    });
    show();
    EXPECT_TRUE(seen) << "no message box was shown";
}

struct AskCase {
    QMessageBox::StandardButton press;
    bool expected;
};

// Keeps the test names short and readable in CTest's listing.
void PrintTo(const AskCase& c, std::ostream* out) {
    *out << (c.expected ? "Yes" : "No");
}

class QtQuestionBox : public ::testing::TestWithParam<AskCase> {};

TEST_P(QtQuestionBox, ShowsTheQuestionWithYesAndNo) {
    setup::QtLauncherSystem system;
    // answer starts as the opposite of the expected value, so a call that never sets it cannot
    // pass.
    bool answer = !GetParam().expected;
    WithOpenBox(
        [&] {
            answer = system.AskYesNo(
                "Dieses Programm installiert <b>Beispiel</b>, Version 2.0\r"
                "M\xF6"
                "chten Sie fortfahren?",
                "<b>Beispiel</b> - Setup");
        },
        [](QMessageBox& box) {
            EXPECT_EQ(box.windowTitle(), QStringLiteral("<b>Beispiel</b> - Setup"));
            EXPECT_EQ(box.text(), QStringLiteral(u"Dieses Programm installiert <b>Beispiel</b>, "
                                                 u"Version 2.0\nMöchten Sie fortfahren?"));
            // Plain text, so the <b> tags are shown as written, and the CR in the question arrives
            // as \n.
            EXPECT_EQ(box.textFormat(), Qt::PlainText);
            EXPECT_EQ(box.icon(), QMessageBox::Question);
            EXPECT_EQ(box.standardButtons(), QMessageBox::Yes | QMessageBox::No);
        },
        GetParam().press);
    EXPECT_EQ(answer, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Answers, QtQuestionBox,
                         ::testing::Values(AskCase{QMessageBox::Yes, true},
                                           AskCase{QMessageBox::No, false}),
                         [](const ::testing::TestParamInfo<AskCase>& info) {
                             return std::string(info.param.expected ? "Yes" : "No");
                         });

TEST(QtFailureBox, ShowsTheTextWithOkAndNoIcon) {
    setup::QtLauncherSystem system;
    WithOpenBox([&] { system.ReportFailure("Runtime error   2 at 00401010", "Error"); },
                [](QMessageBox& box) {
                    EXPECT_EQ(box.windowTitle(), QStringLiteral("Error"));
                    EXPECT_EQ(box.text(), QStringLiteral("Runtime error   2 at 00401010"));
                    EXPECT_EQ(box.icon(), QMessageBox::NoIcon);
                    EXPECT_EQ(box.standardButtons(), QMessageBox::Ok);
                },
                QMessageBox::Ok);
}

// The question box in the system's language: the logic's German without a translation, the
// names from the file put into the translated wording whatever they hold.
TEST(ShownTexts, GermanWithoutTranslationTranslatedWithOne) {
    // The "%1" in the product name checks that names from the file are put in once and not filled
    // in again as a placeholder; \xE4 is shown as ä.
    const setup::SetupLines lines{"Fr\xE4gen 100%1", "2.0", "q.inf"};
    const std::string question = setup::BuildQuestion(lines);
    const std::string caption = setup::BuildCaption(lines);
    EXPECT_EQ(setup::ShownQuestion(question),
              QString::fromUtf8("Dieses Programm installiert Frägen 100%1, Version 2.0\n"
                                "Möchten Sie fortfahren?"));
    EXPECT_EQ(setup::ShownCaption(caption), QString::fromUtf8("Frägen 100%1 - Setup"));

    QTranslator french;
    // The translation comes from a Qt resource and is installed for the whole application, so it
    // is removed again at the end of the test and later tests see German.
    ASSERT_TRUE(french.load(QStringLiteral(":/i18n/setup_fr")));
    QCoreApplication::installTranslator(&french);
    EXPECT_EQ(setup::ShownQuestion(question),
              QString::fromUtf8("Ce programme installe Frägen 100%1, version 2.0.\n"
                                "Voulez-vous continuer\u00a0?"));
    EXPECT_EQ(setup::ShownCaption(caption), QString::fromUtf8("Installation de Frägen 100%1"));
    // Texts of another kind are shown as they are.
    EXPECT_EQ(setup::ShownQuestion("Etwas anderes\rzweite Zeile"),
              QStringLiteral("Etwas anderes\nzweite Zeile"));
    EXPECT_EQ(setup::ShownCaption("Setup"), QStringLiteral("Setup"));
    EXPECT_EQ(setup::ShownQuestion("Dieses Programm installiert X"),
              QStringLiteral("Dieses Programm installiert X"));
    QCoreApplication::removeTranslator(&french);
}

}  // namespace

int main(int argc, char** argv) {
    // Only an unset or empty QT_QPA_PLATFORM is replaced, so the tests run without a display; this
    // must happen before QApplication is constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
