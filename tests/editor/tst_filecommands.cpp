// The main window's file commands on real files: New, Open, Save, Save As, Export, Close,
// Quit, the question about unsaved changes, and file information. Dialogs are scripted.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <memory>
#include <optional>

#include "EditorTestSupport.h"
#include "MainWindowFixture.h"
#include "editor/BorvanFrm.h"
#include "editor/commands/FileCommands.h"
#include "editor/document/QuestionDocument.h"
#include "editor/widgets/Ndatdlg.h"
#include "platform/ErrorHandler.h"
#include "platform/Help.h"
#include "platform/testing/ScriptedDialogs.h"
#include "questions/Formats.h"
#include "questions/Mircls.h"

using editortest::AnswerTexts;
using editortest::Bytes;
using editortest::Find;
using editortest::ReadBack;
using editortest::RecordText;
using editortest::Title;
using editortest::WriteQuestionFile;
using platform::ModalResult;
using platform::MsgType;
using platform::testing::FileAnswer;
using platform::testing::FileDialogKind;
using platform::testing::ScriptedDialogs;

namespace {

// Expected text of the box shown when an export target carries no "mir-" prefix. exportPrefix
// compares it verbatim, so the "\r" breaks must match the message exactly.
const QString ExportRefused = QStringLiteral(
    "Der Export wurde abgebrochen:\rMirelo-RAF-Dateien müssen die Vorsilbe \"mir-\"\rim "
    "Dateinamen haben!");

// Builds the expected text of the unsaved-changes question for whatever name the document reports.
// That is a full path for a loaded file and "Unbenannt" for a new one, as closeAndQuit passes it
// through unchanged.
QString SaveQuestion(const QString& fileName) {
    return QStringLiteral("Die Datei \"") + fileName +
           QStringLiteral("\" wurde geändert.\rÄnderungen speichern?");
}

// Expected window caption: the application title set in initTestCase, " - [", the document's name,
// then "]". With "Unbenannt" this must equal the literal caption that authoringSession checks
// right after New.
QString Caption(const QString& fileName) {
    return Title + QStringLiteral(" - [") + fileName + QStringLiteral("]");
}

// Two records: DOS umlauts in the question and the header, three answers in the first.
std::vector<RecordText> TwoRecords() {
    // Right answer 'c' and level 'B' reappear in exportKinds, where the first exported record must
    // begin with "c:B: 001".
    RecordText first;
    first.right = 'c';
    first.level = 'B';
    first.line1 = "Gr\x94\xe1te Stadt am Rhein";  // Größte
    first.comment = "Erdkunde";
    first.answers = {"M\x81nchen", "K\x94ln", "D\x81sseldorf"};
    RecordText second;
    second.right = 'a';
    second.level = 'D';
    second.line1 = "Zweite Frage";
    second.answers = {"ja", "nein"};
    return {first, second};
}

// Copies exactly s.size() bytes, so a zero byte inside the string does not end the copy. A const
// char* conversion would stop at the first zero.
QByteArray ToBytes(const std::string& s) {
    return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}

// Types text key by key, umlauts included (their keys carry the letter as text).
void Type(QWidget* widget, const QString& text) {
    // ASCII characters go through keyClick. Every other character is sent with the key code of its
    // upper-case form and the character itself as text. For example, 'ö' is sent as the key for
    // 'Ö' carrying the text "ö", which is what a line edit inserts.
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(widget, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key(c.toUpper().unicode()), QString(c),
                                Qt::NoModifier);
    }
}

// A modal script that accepts the header dialog after fill has changed it.
std::function<int(QDialog&)> AcceptHeader(std::function<void(TNeueDatDlg&)> fill = {}) {
    // Any dialog that is not a TNeueDatDlg is rejected, so a wrong modal cancels the command
    // instead of accepting it. fill runs before the Accepted result, so its edits are in the
    // fields when the dialog is read.
    return [fill](QDialog& d) {
        auto* dialog = qobject_cast<TNeueDatDlg*>(&d);
        if (!dialog) return int(QDialog::Rejected);
        if (fill) fill(*dialog);
        return int(QDialog::Accepted);
    };
}

}  // namespace

// Every slot builds its own ScriptedDialogs and window. The shared piece is the fixture's
// temporary folder dir_, which lives as long as the test object, so files written by one slot or
// row can still be there in the next. That is why several tests remove their target name first.
class TestFileCommands : public QObject, public editortest::MainWindowFixture {
    Q_OBJECT

    using MainWindowFixture::Write;
    // Most tests start from the two records.
    QString Write(const QString& name) const { return Write(name, TwoRecords()); }
    // Types at the end of the first question line, as a user does.
    static void TypeQuestion(TBorvanFrm& w, const QString& text) {
        // setFocus and end(false) put the cursor behind the existing text with nothing selected,
        // so typing appends. Typing "?" into the first loaded record gives "Größte Stadt am
        // Rhein?".
        QLineEdit* q1 = Edit(w, "Question1");
        q1->setFocus();
        q1->end(false);
        Type(q1, text);
    }

private slots:
    void initTestCase();

    void authoringSession();
    void newCancelled_data();
    void newCancelled();

    void saveNewFile_data();
    void saveNewFile();
    void savesWriteShownRecord_data();
    void savesWriteShownRecord();
    void saveShortcutFollowsFlag();
    void failingSaveKeepsFileOpen_data();
    void failingSaveKeepsFileOpen();
    void failingSaveAsOrExportChangesNothing_data();
    void failingSaveAsOrExportChangesNothing();
    void rafFileIsNotOverwrittenWithText();
    void saveAfterSaveAsToRafName_data();
    void saveAfterSaveAsToRafName();

    void exportKinds_data();
    void exportKinds();
    void exportPrefix_data();
    void exportPrefix();

    void closeAndQuit_data();
    void closeAndQuit();
    void replaceAsksFirst_data();
    void replaceAsksFirst();
    void openRefused_data();
    void openRefused();
    void readsByName_data();
    void readsByName();
    void countLineDiffers_data();
    void countLineDiffers();

    void fileInformation_data();
    void fileInformation();

    void dialogsKeepNameAndFilter();
};

// The temporary folder becomes the current directory, so relative names such as "gezeigt.qfd"
// resolve into it. The application title set here is what Caption and every error-box caption
// check compare against. Because initTestCase runs before the other slots, all windows see these
// settings.
void TestFileCommands::initTestCase() {
    QVERIFY(dir_.isValid());
    QDir::setCurrent(dir_.path());
    platform::SetApplicationTitle(Title);
    platform::SetHelpFile(QStringLiteral("Borvan.hlp"));
}

// ---------------------------------------------------------------------------------------
// New

void TestFileCommands::authoringSession() {
    // One window runs through New, typing two records, saving under a chosen name, Close and Open.
    // The reloaded contents must match what was typed.
    ScriptedDialogs dialogs;
    TBorvanFrm w;
    ShowActive(w);

    // New with the sample texts.
    QString dialogCaption;
    // The script keeps the dialog's fields as they are and only records the caption. The sample
    // header texts therefore become the new file's header, as the comparisons below require.
    dialogs.modalScripts.push_back([&](QDialog& d) {
        dialogCaption = d.windowTitle();
        return int(QDialog::Accepted);
    });
    W<QToolButton>(w, "NewButton")->click();
    QCOMPARE(dialogs.modals, std::vector<QString>{QStringLiteral("NeueDatDlg")});
    QCOMPARE(dialogCaption, QStringLiteral("Neue Mirelo-Datei"));
    QVERIFY(w.Document().isOpen());
    QCOMPARE(w.Document().file()->Title.str(), std::string("Rumpelstilzchens fiese Fragen"));
    QCOMPARE(w.Document().file()->AuthorInfo.str(), std::string("Rotk\x84ppchen und der Wolf"));
    QCOMPARE(w.Document().file()->CopyrightInfo.str(),
             std::string("(c) 1855 by the Murkel-Brothers"));
    QCOMPARE(w.Document().file()->ExtraText.str(), std::string());
    QCOMPARE(w.Document().fileName(), QStringLiteral("Unbenannt"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Borvan für Mirelo - [Unbenannt]"));
    QVERIFY(w.Document().isModified());
    QVERIFY(W(w, "MainPanel")->isVisible());
    // A new file starts with one empty record, shown as record 1 of 1 with level item 0 checked.
    QCOMPARE(W<QLabel>(w, "NumberOfPanel")->text(), QStringLiteral("Datensätze: 1"));
    QCOMPARE(W<QLabel>(w, "IndexPanel")->text(), QStringLiteral("Datensatz Nr. 1"));
    QVERIFY(Checked(w, "LevelItem0"));
    QVERIFY(Checked(w, "SchwarzerPeterRadioButton"));
    QVERIFY(Edit(w, "Question1")->text().isEmpty());

    // The first question: text, comment, three answers, right answer c, level C.
    TypeQuestion(w, QStringLiteral("Größte Stadt am Rhein?"));
    // keyClicks is enough for plain ASCII. The answers below contain umlauts, so they go through
    // Type.
    QTest::keyClicks(Edit(w, "CommentEdit"), QStringLiteral("Erdkunde"));
    for (const QString& answer :
         {QStringLiteral("München"), QStringLiteral("Köln"), QStringLiteral("Düsseldorf")}) {
        Type(Edit(w, "AnswerEdit"), answer);
        W<QPushButton>(w, "AddAnswerButton")->click();
    }
    W<QRadioButton>(w, "CRadioButton")->click();
    W<QRadioButton>(w, "LevelItem2")->click();

    // A second record.
    W<QToolButton>(w, "AddButton")->click();
    QCOMPARE(W<QLabel>(w, "IndexPanel")->text(), QStringLiteral("Datensatz Nr. 2"));
    TypeQuestion(w, QStringLiteral("Zweite Frage"));
    QTest::keyClicks(Edit(w, "AnswerEdit"), QStringLiteral("ja"));
    W<QPushButton>(w, "AddAnswerButton")->click();
    W<QRadioButton>(w, "ARadioButton")->click();
    W<QRadioButton>(w, "LevelItem3")->click();

    // Ctrl+S on the new file asks for a name.
    const QString path = Path(QStringLiteral("sitzung.qfd"));
    // The file answer is queued before the shortcut because an untitled file has no name, so
    // Ctrl+S must open the Save dialog.
    dialogs.fileAnswers.push_back(FileAnswer{path});
    QTest::keySequence(&w, QKeySequence(QStringLiteral("Ctrl+S")));
    QCOMPARE(dialogs.fileDialogs.size(), 1u);
    QCOMPARE(dialogs.fileDialogs[0].kind, FileDialogKind::Save);
    QCOMPARE(w.Document().fileName(), path);
    QCOMPARE(w.windowTitle(), Caption(path));
    QVERIFY(!w.Document().isModified());
    QVERIFY(QFileInfo::exists(path));

    // Close asks nothing now; Open brings everything back.
    A(w, "Schlieen1")->trigger();
    QVERIFY(!w.Document().isOpen());
    QVERIFY(!W(w, "MainPanel")->isVisible());
    dialogs.fileAnswers.push_back(FileAnswer{path});
    W<QToolButton>(w, "OpenButton")->click();
    QCOMPARE(dialogs.messages.size(), 0u);
    QVERIFY(w.Document().isOpen());
    QCOMPARE(W<QLabel>(w, "NumberOfPanel")->text(), QStringLiteral("Datensätze: 2"));
    QCOMPARE(Edit(w, "Question1")->text(), QStringLiteral("Größte Stadt am Rhein?"));
    QCOMPARE(Edit(w, "CommentEdit")->text(), QStringLiteral("Erdkunde"));
    QCOMPARE(AnswerTexts(W<QListWidget>(w, "Answers")),
             QStringList({"München", "Köln", "Düsseldorf"}));
    QVERIFY(Checked(w, "CRadioButton"));
    QVERIFY(Checked(w, "LevelItem2"));
    W<QToolButton>(w, "NextButton")->click();
    QCOMPARE(Edit(w, "Question1")->text(), QStringLiteral("Zweite Frage"));
    QCOMPARE(AnswerTexts(W<QListWidget>(w, "Answers")), QStringList({"ja"}));
    QVERIFY(Checked(w, "ARadioButton"));
    QVERIFY(Checked(w, "LevelItem3"));

    // The header as written, in DOS bytes.
    const auto back = ReadBack(path);
    QCOMPARE(back->Title.str(), std::string("Rumpelstilzchens fiese Fragen"));
    QCOMPARE(back->AuthorInfo.str(), std::string("Rotk\x84ppchen und der Wolf"));
    QCOMPARE(back->CopyrightInfo.str(), std::string("(c) 1855 by the Murkel-Brothers"));
    QCOMPARE(back->Records.at(0).Line1.str(), std::string("Gr\x94\xe1te Stadt am Rhein?"));
    QCOMPARE(dialogs.messages.size(), 0u);
}

void TestFileCommands::newCancelled_data() {
    QTest::addColumn<bool>("fileOpen");
    // When set, the file is changed before New. The question is then answered No, so nothing is
    // saved and the flag stays set.
    QTest::addColumn<bool>("changed");  // typed into the open file first: asked, answered No
    QTest::newRow("no file") << false << false;
    QTest::newRow("file open") << true << false;
    QTest::newRow("changed file, not saved") << true << true;
}

// A New whose header dialog is cancelled must leave everything as it was: file object, caption,
// name, flag, shown text, panel and the bytes on disk. This holds with no file, an unchanged file,
// or a changed file the user chose not to save.
void TestFileCommands::newCancelled() {
    QFETCH(bool, fileOpen);
    QFETCH(bool, changed);
    const QString path = Write(QStringLiteral("neu_abgebrochen.qfd"));
    const QByteArray before = Bytes(path);
    ScriptedDialogs dialogs;
    // A non-empty list opens that path on construction; an empty list starts with no file.
    TBorvanFrm w(fileOpen ? QStringList{path} : QStringList{});
    if (changed) {
        TypeQuestion(w, QStringLiteral("!"));
        dialogs.answers.push_back(ModalResult::No);
    }
    // The pointer is kept so the test can show that the very same file object is still in use
    // after the cancel.
    const TMireloFile* file = w.Document().file();
    const QString caption = w.windowTitle();
    const QString shown = Edit(w, "Question1")->text();

    // The script changes the title field before rejecting. If the typed title reached the file, or
    // a new file were made, the comparisons below would fail.
    dialogs.modalScripts.push_back([](QDialog& d) {
        // Texts typed and then thrown away with Cancel.
        if (auto* dialog = qobject_cast<TNeueDatDlg*>(&d))
            dialog->findChild<QLineEdit*>("TitleEdit")->setText(QStringLiteral("Verworfen"));
        return int(QDialog::Rejected);
    });
    A(w, "Neu1")->trigger();

    QCOMPARE(dialogs.modals.size(), 1u);
    QCOMPARE(dialogs.messages.size(), changed ? 1u : 0u);
    QCOMPARE(w.Document().file(), file);
    QCOMPARE(w.windowTitle(), caption);
    // With no file open the name still reads "Unbenannt".
    QCOMPARE(w.Document().fileName(), fileOpen ? path : QStringLiteral("Unbenannt"));
    QCOMPARE(w.Document().isModified(), changed);
    QCOMPARE(Edit(w, "Question1")->text(), shown);
    // isVisibleTo is used because this window is never shown.
    QCOMPARE(W(w, "MainPanel")->isVisibleTo(&w), fileOpen);
    // Even with the question answered No, the file on disk must be byte for byte as before.
    QCOMPARE(Bytes(path), before);
}

// ---------------------------------------------------------------------------------------
// Save and Save As

void TestFileCommands::saveNewFile_data() {
    QTest::addColumn<QString>("chosen");  // empty: the dialog is cancelled
    QTest::newRow("cancelled") << QString();
    QTest::newRow("qfd") << QStringLiteral("neu.qfd");
    // The dialog adds ".qfd" to a name typed without extension (tst_settings shows it); a
    // name given without one is saved as it is.
    QTest::newRow("bare name") << QStringLiteral("ohne_endung");
    // Save As writes question text whatever the extension.
    QTest::newRow("raf name") << QStringLiteral("fragen.raf");
}

// Save on a file that has never been named opens the Save dialog. The dialog's title, filter,
// default extension and overwrite prompt are checked first; then each row checks the outcome of
// that row's answer.
void TestFileCommands::saveNewFile() {
    QFETCH(QString, chosen);
    ScriptedDialogs dialogs;
    TBorvanFrm w;
    dialogs.modalScripts.push_back(AcceptHeader());
    A(w, "Neu1")->trigger();
    TypeQuestion(w, QStringLiteral("Eine Frage"));
    const QString path = chosen.isEmpty() ? QString() : Path(chosen);
    // nullopt stands for a cancelled file dialog.
    dialogs.fileAnswers.push_back(chosen.isEmpty() ? std::nullopt
                                                   : std::optional<FileAnswer>(FileAnswer{path}));

    // The folder listing is taken before saving, so the cancelled row can prove that no file
    // appeared.
    const QStringList filesBefore = QDir(dir_.path()).entryList(QDir::Files);
    W<QToolButton>(w, "SaveButton")->click();

    QCOMPARE(dialogs.fileDialogs.size(), 1u);
    const platform::FileDialogState& asked = dialogs.fileDialogs[0].state;
    QCOMPARE(dialogs.fileDialogs[0].kind, FileDialogKind::Save);
    QCOMPARE(asked.title, QStringLiteral("Fragedatei speichern..."));
    QCOMPARE(asked.filter, QStringLiteral("Mirelo Fragedatei (*.qfd)|*.qfd"));
    QVERIFY(asked.overwritePrompt);
    QCOMPARE(asked.defaultExt, QStringLiteral("qfd"));
    QCOMPARE(dialogs.messages.size(), 0u);
    // A cancelled dialog leaves the new file untitled and modified, with Save still enabled.
    if (chosen.isEmpty()) {
        QVERIFY(w.Document().isModified());
        QVERIFY(A(w, "Speichern1")->isEnabled());
        QCOMPARE(w.Document().fileName(), QStringLiteral("Unbenannt"));
        QCOMPARE(w.windowTitle(), Caption(QStringLiteral("Unbenannt")));
        QCOMPARE(QDir(dir_.path()).entryList(QDir::Files), filesBefore);
        return;
    }
    QVERIFY(!w.Document().isModified());
    QVERIFY(!A(w, "Speichern1")->isEnabled());
    QVERIFY(!W(w, "SaveButton")->isEnabled());
    QCOMPARE(w.Document().fileName(), path);
    QCOMPARE(w.windowTitle(), Caption(path));
    QVERIFY(QFileInfo::exists(path));
    // The saved file begins with the title followed by "- MIRELO-Datei", then the count line
    // ":0001" for the single record, each line ended by CRLF.
    QVERIFY(Bytes(path).startsWith("Rumpelstilzchens fiese Fragen- MIRELO-Datei\r\n:0001\r\n"));
    // Question text, read back as such whatever the name says.
    TMireloFile back;
    // LoadQuestionText is called whatever the extension, so the "fragen.raf" row proves that
    // question text, not RAF, was written there.
    back.LoadQuestionText(QFile::encodeName(path).toStdString());
    QCOMPARE(back.Records.at(0).Line1.str(), std::string("Eine Frage"));
}

void TestFileCommands::savesWriteShownRecord_data() {
    QTest::addColumn<QString>("command");
    QTest::newRow("Save") << QStringLiteral("Speichern1");
    QTest::newRow("Save As") << QStringLiteral("Speichernunter1");
    QTest::newRow("Export") << QStringLiteral("Exportieren1");
    QTest::newRow("Close, Yes") << QStringLiteral("Schlieen1");
}

// What is on screen is what gets written, also right after typing.
void TestFileCommands::savesWriteShownRecord() {
    QFETCH(QString, command);
    // Loaded by a name relative to the current folder: Save writes the same file and keeps
    // the name as it was given.
    Write(QStringLiteral("gezeigt.qfd"));
    const QString relative = QStringLiteral("gezeigt.qfd");
    ScriptedDialogs dialogs;
    // Opened by the relative name, so fileName must stay relative while the written path is
    // resolved against the current folder.
    TBorvanFrm w({relative});
    QCOMPARE(w.Document().fileName(), relative);
    // The second record, so that the one shown is not the first one the file held.
    W<QToolButton>(w, "NextButton")->click();
    TypeQuestion(w, QStringLiteral("ü"));
    QTest::keyClicks(Edit(w, "AnswerEdit"), QStringLiteral("vielleicht"));
    W<QPushButton>(w, "AddAnswerButton")->click();
    QVERIFY(w.Document().isModified());

    // Save and Close with Yes write back to the loaded file. Save As and Export redirect the check
    // to the name given in their dialogs.
    QString written = Path(relative);
    if (command == QLatin1String("Speichernunter1")) {
        written = Path(QStringLiteral("gezeigt_neu.qfd"));
        dialogs.fileAnswers.push_back(FileAnswer{written});
    } else if (command == QLatin1String("Exportieren1")) {
        written = Path(QStringLiteral("mir-gezeigt.raf"));
        // The second FileAnswer field is the filter index. Index 1 picks the first export filter
        // entry, which exportKinds checks as the DOS RAF kind.
        dialogs.fileAnswers.push_back(FileAnswer{written, 1});
    } else if (command == QLatin1String("Schlieen1")) {
        // Close on a changed file asks first; Yes makes it save before closing.
        dialogs.answers.push_back(ModalResult::Yes);
    }
    Find<QAction>(&w, command)->trigger();

    const auto back = ReadBack(written);
    QCOMPARE(back->Count(), 2);
    QCOMPARE(back->Records.at(1).Line1.str(), std::string("Zweite Frage\x81"));
    QCOMPARE(back->Records.at(1).AnswerC.str(), std::string("vielleicht"));
    if (command == QLatin1String("Speichern1")) {
        QCOMPARE(w.Document().fileName(), relative);
        QCOMPARE(w.windowTitle(), Caption(relative));
    }
    // Export leaves the flag; the saves clear it.
    QCOMPARE(w.Document().isModified(), command == QLatin1String("Exportieren1"));
}

// Ctrl+S follows the Save action's enabled state. While the file is unchanged, Save and Save As
// are disabled but Export is not, and the shortcut neither writes nor opens any dialog or message.
void TestFileCommands::saveShortcutFollowsFlag() {
    const QString path = Write(QStringLiteral("kurzbefehl.qfd"));
    const QByteArray before = Bytes(path);
    ScriptedDialogs dialogs;
    TBorvanFrm w({path});
    ShowActive(w);
    const QKeySequence save(QStringLiteral("Ctrl+S"));

    QVERIFY(!A(w, "Speichern1")->isEnabled());
    QVERIFY(!A(w, "Speichernunter1")->isEnabled());
    QVERIFY(A(w, "Exportieren1")->isEnabled());
    QTest::keySequence(&w, save);
    // requestCount covers every scripted request, so zero means no box and no dialog of any kind.
    QCOMPARE(dialogs.requestCount(), 0u);
    QCOMPARE(Bytes(path), before);

    TypeQuestion(w, QStringLiteral("?"));
    QVERIFY(A(w, "Speichern1")->isEnabled());
    QTest::keySequence(&w, save);
    // The file has a name, so Save writes directly and clears the flag without a file dialog.
    QVERIFY(!w.Document().isModified());
    QVERIFY(Bytes(path) != before);
    QCOMPARE(ReadBack(path)->Records.at(0).Line1.str(),
             std::string("Gr\x94\xe1te Stadt am Rhein?"));
    // Saved once; the next Ctrl+S does nothing again.
    const QByteArray saved = Bytes(path);
    QTest::keySequence(&w, save);
    QCOMPARE(Bytes(path), saved);
    QCOMPARE(dialogs.requestCount(), 0u);
}

void TestFileCommands::failingSaveKeepsFileOpen_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("asked");  // QuerySave asks first, answered Yes
    QTest::newRow("Save") << QStringLiteral("Speichern1") << false;
    QTest::newRow("Close") << QStringLiteral("Schlieen1") << true;
    QTest::newRow("Quit") << QStringLiteral("Beenden1") << true;
    QTest::newRow("close box") << QString() << true;
    QTest::newRow("Open") << QStringLiteral("ffnen1") << true;
    QTest::newRow("New") << QStringLiteral("Neu1") << true;
}

// A save that fails shows its error once and keeps the file, its flag and the window.
void TestFileCommands::failingSaveKeepsFileOpen() {
    QFETCH(QString, command);
    QFETCH(bool, asked);
    // The file's folder goes away after loading: no user, root included, can write there.
    QDir(dir_.path()).mkdir(QStringLiteral("weg"));
    const QString path = Write(QStringLiteral("weg/datei.qfd"));
    ScriptedDialogs dialogs;
    TBorvanFrm w({path});
    ShowActive(w);
    QSignalSpy closed(&w, &TBorvanFrm::Closed);
    TypeQuestion(w, QStringLiteral("!"));
    // The removal comes after the window has read the file and the record was changed, so the load
    // succeeded and only the save can fail.
    QVERIFY(QDir(Path(QStringLiteral("weg"))).removeRecursively());
    const TMireloFile* file = w.Document().file();

    // Answers are queued in the order the boxes are expected: the question first, then the error
    // box.
    if (asked) dialogs.answers.push_back(ModalResult::Yes);
    dialogs.answers.push_back(ModalResult::OK);  // the error box
    // An empty command stands for the window's close box, reached through close().
    if (command.isEmpty())
        w.close();
    else
        Find<QAction>(&w, command)->trigger();

    // Two messages when the question came first, one for plain Save; the error is always the last.
    QCOMPARE(dialogs.messages.size(), asked ? 2u : 1u);
    const platform::testing::MessageRequest& error = dialogs.messages.back();
    QCOMPARE(error.type, MsgType::Error);
    QCOMPARE(error.buttons, platform::MsgButtons(platform::mbOK));
    QCOMPARE(error.caption, Title);
    // A path through a folder that is not there.
    QCOMPARE(error.text, QStringLiteral("Ungültiger Dateiname."));
    // Neither a file dialog nor the header dialog came after the failure.
    QCOMPARE(dialogs.fileDialogs.size(), 0u);
    QCOMPARE(dialogs.modals.size(), 0u);
    QVERIFY(w.isVisible());
    QCOMPARE(closed.count(), 0);
    QCOMPARE(w.Document().file(), file);
    QVERIFY(w.Document().isModified());
    QCOMPARE(w.Document().fileName(), path);
    QCOMPARE(Edit(w, "Question1")->text(), QStringLiteral("Größte Stadt am Rhein!"));
    // The failed write must not have created the file, and since the folder is gone, neither the
    // folder nor the file exists.
    QVERIFY(!QFileInfo::exists(path));
}

void TestFileCommands::failingSaveAsOrExportChangesNothing_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("filterIndex");
    QTest::addColumn<bool>("typed");  // the shown record was changed first
    QTest::newRow("Save As") << QStringLiteral("Speichernunter1") << 1 << true;
    QTest::newRow("Export DOS RAF") << QStringLiteral("Exportieren1") << 1 << true;
    QTest::newRow("Export Windows RAF") << QStringLiteral("Exportieren1") << 2 << true;
    QTest::newRow("Export, nothing changed") << QStringLiteral("Exportieren1") << 1 << false;
}

// Save As and Export to a place that cannot be written: the error box once, and the window
// keeps its name, caption and flag; nothing is left behind.
void TestFileCommands::failingSaveAsOrExportChangesNothing() {
    QFETCH(QString, command);
    QFETCH(int, filterIndex);
    QFETCH(bool, typed);
    const QString source = Write(QStringLiteral("bleibt.qfd"));
    const QByteArray sourceBytes = Bytes(source);
    ScriptedDialogs dialogs;
    TBorvanFrm w({source});
    if (typed) TypeQuestion(w, QStringLiteral("?"));
    const bool modified = w.Document().isModified();
    const QString caption = w.windowTitle();
    // A folder that was there when the name was chosen and is gone when the file is
    // written: no user, root included, can write there.
    QVERIFY(QDir(dir_.path()).mkdir(QStringLiteral("mir-weg")));
    const QString target = Path(QStringLiteral("mir-weg/mir-fragen.raf"));
    QVERIFY(QDir(Path(QStringLiteral("mir-weg"))).removeRecursively());
    // Hidden entries are listed too, so a temporary or partial file left by the failed write would
    // change the listing.
    const QStringList filesBefore = QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden);

    // For Export the filter index chooses the RAF kind (1 or 2); the Save As row passes 1.
    dialogs.fileAnswers.push_back(FileAnswer{target, filterIndex});
    dialogs.answers.push_back(ModalResult::OK);  // the error box
    Find<QAction>(&w, command)->trigger();

    QCOMPARE(dialogs.fileDialogs.size(), 1u);
    QCOMPARE(dialogs.messages.size(), 1u);
    const platform::testing::MessageRequest& error = dialogs.messages[0];
    QCOMPARE(error.text, QStringLiteral("Ungültiger Dateiname."));
    QCOMPARE(error.type, MsgType::Error);
    QCOMPARE(error.buttons, platform::MsgButtons(platform::mbOK));
    QCOMPARE(error.caption, Title);
    QCOMPARE(w.Document().fileName(), source);
    QCOMPARE(w.windowTitle(), caption);
    QCOMPARE(w.Document().isModified(), modified);
    // Save stays enabled exactly when the flag is still set: true in the typed rows, false in the
    // unchanged export row.
    QCOMPARE(A(w, "Speichern1")->isEnabled(), modified);
    QVERIFY(!QFileInfo::exists(target));
    QCOMPARE(QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden), filesBefore);
    QCOMPARE(Bytes(source), sourceBytes);
    // The window goes on: the record as typed is still there to be saved.
    if (typed) QCOMPARE(Edit(w, "Question1")->text(), QStringLiteral("Größte Stadt am Rhein?"));
}

// A RAF file opened in the hidden mode is not overwritten with question text by Save:
// Save asks for a new name instead.
void TestFileCommands::rafFileIsNotOverwrittenWithText() {
    TMireloFile source;
    source.Append();
    source.WorkRecord.Line1 = "Frage aus dem Spiel";
    source.Commit();
    const QString path = Path(QStringLiteral("mir-spiel.raf"));
    source.SaveDosRaf(QFile::encodeName(path).toStdString());
    const QByteArray before = Bytes(path);

    ScriptedDialogs dialogs;
    TBorvanFrm w({QStringLiteral("-blip"), path});
    QCOMPARE(w.Document().fileName(), path);
    TypeQuestion(w, QStringLiteral("?"));
    // The first Save is answered with a cancelled dialog. The RAF bytes must be unchanged and the
    // document still modified.
    dialogs.fileAnswers.push_back(std::nullopt);
    A(w, "Speichern1")->trigger();
    QCOMPARE(dialogs.fileDialogs.size(), 1u);
    QCOMPARE(dialogs.fileDialogs[0].state.title, QStringLiteral("Fragedatei speichern..."));
    QCOMPARE(Bytes(path), before);
    QVERIFY(w.Document().isModified());

    const QString text = Path(QStringLiteral("aus_raf.qfd"));
    // The second Save gets a name. The question text goes there, and the document takes that name
    // and clears its flag.
    dialogs.fileAnswers.push_back(FileAnswer{text});
    A(w, "Speichern1")->trigger();
    QCOMPARE(Bytes(path), before);
    QCOMPARE(ReadBack(text)->Records.at(0).Line1.str(), std::string("Frage aus dem Spiel?"));
    QCOMPARE(w.Document().fileName(), text);
    QVERIFY(!w.Document().isModified());

    // From now on the file under its name is question text: Save writes it without asking.
    TypeQuestion(w, QStringLiteral("!"));
    A(w, "Speichern1")->trigger();
    // Still two dialogs in total, so the third Save wrote to the text name without asking again.
    QCOMPARE(dialogs.fileDialogs.size(), 2u);
    QCOMPARE(ReadBack(text)->Records.at(0).Line1.str(), std::string("Frage aus dem Spiel?!"));
    QCOMPARE(Bytes(path), before);
    QVERIFY(!w.Document().isModified());
}

void TestFileCommands::saveAfterSaveAsToRafName_data() {
    QTest::addColumn<QString>("source");  // "": a new file; else a file loaded in hidden mode
    QTest::newRow("new file") << QString();
    QTest::newRow("question text file") << QStringLiteral("quelle.qfd");
    QTest::newRow("RAF file") << QStringLiteral("mir-quelle.raf");
}

// Save As to a name ending in ".raf" writes question text there, as chosen; a later Save
// writes to that name again without asking for another.
void TestFileCommands::saveAfterSaveAsToRafName() {
    QFETCH(QString, source);
    ScriptedDialogs dialogs;
    std::unique_ptr<TBorvanFrm> w;
    QByteArray sourceBytes;
    if (source.isEmpty()) {
        w = std::make_unique<TBorvanFrm>();
        dialogs.modalScripts.push_back(AcceptHeader());
        A(*w, "Neu1")->trigger();
    } else {
        // The source is written through the core: SaveDosRaf for a ".raf" name, SaveQuestionText
        // otherwise. Both are loaded in the hidden mode.
        TMireloFile file;
        file.Append();
        file.WorkRecord.Line1 = "Frage";
        file.Commit();
        const std::string encoded = QFile::encodeName(Path(source)).toStdString();
        if (source.endsWith(QLatin1String(".raf")))
            file.SaveDosRaf(encoded);
        else
            file.SaveQuestionText(encoded);
        sourceBytes = Bytes(Path(source));
        w = std::make_unique<TBorvanFrm>(QStringList{QStringLiteral("-blip"), Path(source)});
        QCOMPARE(w->Document().fileName(), Path(source));
    }
    const QString target = Path(QStringLiteral("als_text.raf"));
    // The target may remain from an earlier row in the shared folder, so it is removed before Save
    // As writes it afresh.
    QFile::remove(target);
    // For a new file the first line was empty and becomes "1"; for a loaded file it becomes
    // "Frage1". ends_with covers both.
    TypeQuestion(*w, QStringLiteral("1"));
    dialogs.fileAnswers.push_back(FileAnswer{target});
    A(*w, "Speichernunter1")->trigger();
    QCOMPARE(dialogs.fileDialogs.size(), 1u);
    QCOMPARE(w->Document().fileName(), target);
    QVERIFY(!w->Document().isModified());
    // Read as question text, whatever the name says.
    auto firstLine = [&target] {
        TMireloFile text;
        text.LoadQuestionText(QFile::encodeName(target).toStdString());
        return text.Records.at(0).Line1.str();
    };
    const std::string first = firstLine();
    QVERIFY(first.ends_with("1"));

    TypeQuestion(*w, QStringLiteral("2"));
    A(*w, "Speichern1")->trigger();
    QCOMPARE(dialogs.fileDialogs.size(), 1u);
    QCOMPARE(dialogs.messages.size(), 0u);
    QVERIFY(!w->Document().isModified());
    QCOMPARE(w->Document().fileName(), target);
    // After typing "2" and saving, the first line must be the earlier one plus "2", for example
    // "Frage12".
    QCOMPARE(firstLine(), first + "2");
    if (!source.isEmpty()) QCOMPARE(Bytes(Path(source)), sourceBytes);
}

// ---------------------------------------------------------------------------------------
// Export

void TestFileCommands::exportKinds_data() {
    QTest::addColumn<int>("filterIndex");
    QTest::addColumn<bool>("changed");
    QTest::newRow("DOS RAF") << 1 << false;
    QTest::newRow("Windows RAF") << 2 << false;
    QTest::newRow("DOS RAF, typed") << 1 << true;
    QTest::newRow("Windows RAF, typed") << 2 << true;
}

// Export writes a RAF of the kind given by the filter index. The output must equal what the core's
// BuildRaf makes from the same content. The exported RAF is then checked at known offsets, and the
// window's name, caption and flag must not change.
void TestFileCommands::exportKinds() {
    QFETCH(int, filterIndex);
    QFETCH(bool, changed);
    const bool windows = filterIndex == 2;
    // A DOS ü in the title stays DOS in both kinds; the question texts are ANSI in the
    // Windows kind.
    const QString source = Write(QStringLiteral("export.qfd"), TwoRecords(), "Fr\x81hst\x81\x63k");
    ScriptedDialogs dialogs;
    TBorvanFrm w({source});
    if (changed) TypeQuestion(w, QStringLiteral("ö"));
    const QString caption = w.windowTitle();

    // The name is "mir-export1.raf" or "mir-export2.raf". It carries the "mir-" prefix that
    // exportPrefix shows Export requires.
    const QString target = Path(QStringLiteral("mir-export%1.raf").arg(filterIndex));
    dialogs.fileAnswers.push_back(FileAnswer{target, filterIndex});
    A(w, "Exportieren1")->trigger();
    QCOMPARE(dialogs.messages.size(), 0u);

    // The same content through the core's writer.
    const auto expected = ReadBack(source);
    // A typed "ö" is added to the expected file as DOS byte 0x94, the form in which the document
    // holds it.
    if (changed) expected->Records[0].Line1 = expected->Records[0].Line1.str() + "\x94";
    const QByteArray raf = Bytes(target);
    QCOMPARE(raf, ToBytes(BuildRaf(*expected, windows)));

    // Known bytes: a header and two question records of 435 bytes.
    QCOMPARE(raf.size(), qsizetype(3 * 435));
    // In each field checked here, the first byte equals the length of the text that follows. It is
    // 14 for "- MIRELO-Datei" at the start, 9 for the title at header offset 51, and 8 for "c:B:
    // 001" at the start of the first record (offset 435).
    QCOMPARE(raf.mid(0, 15), QByteArray("\x0e- MIRELO-Datei"));
    QCOMPARE(raf.mid(51, 10), QByteArray("\x09"
                                         "Fr\x81hst\x81"
                                         "ck"));
    QCOMPARE(raf.mid(435, 9), QByteArray("\x08"
                                         "c:B: 001"));
    // "Größte": ö and ß as DOS bytes, or as Windows-1252.
    QCOMPARE(raf.mid(435 + 52, 6),
             windows ? QByteArray("Gr\xf6\xdfte") : QByteArray("Gr\x94\xe1te"));
    if (changed) {
        // 435 + 52 + 21 = 508: the byte right after the 21 characters of "Größte Stadt am Rhein".
        // The length byte just before the text (record offset 51) grows from 21 to 22.
        const int end = 435 + 52 + 21;  // behind "Größte Stadt am Rhein"
        QCOMPARE(raf.at(435 + 51), char(22));
        QCOMPARE(quint8(raf.at(end)), quint8(windows ? 0xf6 : 0x94));
    }

    // Export changes neither the name, nor the caption, nor the flag.
    QCOMPARE(w.Document().fileName(), source);
    QCOMPARE(w.windowTitle(), caption);
    QCOMPARE(w.Document().isModified(), changed);
}

void TestFileCommands::exportPrefix_data() {
    QTest::addColumn<QString>("folder");  // made inside the temporary folder; may be empty
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("written");
    QTest::newRow("prefix in the name") << QString() << "mir-fragen.raf" << true;
    QTest::newRow("upper case") << QString() << "MIR-FRAGEN.RAF" << true;
    QTest::newRow("mixed case, inside the name") << QString() << "meine_Mir-fragen.raf" << true;
    QTest::newRow("prefix in a folder") << "MIR-Spiele"
                                        << "fragen.raf" << true;
    QTest::newRow("no prefix") << QString() << "fragen.raf" << false;
    QTest::newRow("underscore") << QString() << "mir_fragen.raf" << false;
    QTest::newRow("prefix without dash") << "mirspiele"
                                         << "fragen.raf" << false;
    // An empty name stands for the cancelled dialog: no message, nothing written.
    QTest::newRow("cancelled") << QString() << QString() << false;
}

// The prefix test ignores case and looks at the whole path, folder names included. An underscore,
// or a prefix without the dash, does not count. A refused export shows one error box and writes
// nothing.
void TestFileCommands::exportPrefix() {
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QFETCH(bool, written);
    // The temporary folder's own path must not carry the prefix by chance.
    QVERIFY(!dir_.path().toUpper().contains(QLatin1String("MIR-")));
    if (!folder.isEmpty()) QVERIFY(QDir(dir_.path()).mkpath(folder));
    const QString target = Path(folder.isEmpty() ? name : folder + QLatin1Char('/') + name);
    // The target may remain from an earlier row, so it is removed before the export.
    QFile::remove(target);

    ScriptedDialogs dialogs;
    TBorvanFrm w({Write(QStringLiteral("vorsilbe.qfd"))});
    if (name.isEmpty()) {
        const QStringList filesBefore = QDir(dir_.path()).entryList(QDir::Files);
        dialogs.fileAnswers.push_back(std::nullopt);
        A(w, "Exportieren1")->trigger();
        QCOMPARE(dialogs.fileDialogs.size(), 1u);
        QCOMPARE(dialogs.messages.size(), 0u);
        QCOMPARE(QDir(dir_.path()).entryList(QDir::Files), filesBefore);
        return;
    }
    // Filter index 2 is used for every row that reaches the export.
    dialogs.fileAnswers.push_back(FileAnswer{target, 2});
    // The refusal box offers only Yes, so Yes is the scripted answer.
    if (!written) dialogs.answers.push_back(ModalResult::Yes);
    A(w, "Exportieren1")->trigger();

    QCOMPARE(QFileInfo::exists(target), written);
    if (written) {
        QCOMPARE(dialogs.messages.size(), 0u);
        // A written export of the two records is 1305 bytes, the same size exportKinds checks.
        QCOMPARE(Bytes(target).size(), qsizetype(3 * 435));
        return;
    }
    QCOMPARE(dialogs.messages.size(), 1u);
    QCOMPARE(dialogs.messages[0].text, ExportRefused);
    QCOMPARE(dialogs.messages[0].type, MsgType::Error);
    QCOMPARE(dialogs.messages[0].buttons, platform::MsgButtons(platform::mbYes));
    QCOMPARE(dialogs.messages[0].helpContext, 0);
}

// ---------------------------------------------------------------------------------------
// Close and Quit

namespace {
// The three ways a window can end: the two menu actions, and close() as used for the close box.
enum class Ending { Close, Quit, CloseBox };
}

// Each ending gets the same eight cases, 24 rows in all. The last five columns give the expected
// outcome for one answer to the question.
void TestFileCommands::closeAndQuit_data() {
    QTest::addColumn<int>("ending");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<bool>("untitled");         // a new file that has no name yet
    QTest::addColumn<int>("answer");            // to QuerySave
    QTest::addColumn<bool>("saveAsCancelled");  // when Yes leads to Save As
    QTest::addColumn<bool>("goesOn");           // the file or the window closes
    QTest::addColumn<bool>("saved");

    const std::pair<Ending, const char*> endings[] = {
        {Ending::Close, "Close"}, {Ending::Quit, "Quit"}, {Ending::CloseBox, "close box"}};
    for (const auto& [ending, how] : endings) {
        // The row name joins the ending and the case, so rows stay unique across endings. The
        // returned QTestData& lets the remaining columns be streamed in declaration order.
        auto row = [&](const char* what) -> QTestData& {
            return QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(how, what)))
                   << int(ending);
        };
        // None means the box was dismissed without a button, as in the Esc rows. In the unchanged
        // rows it is never queued, because nothing is asked.
        const int none = int(ModalResult::None);
        row("unchanged") << false << false << none << false << true << false;
        row("Yes") << true << false << int(ModalResult::Yes) << false << true << true;
        row("No") << true << false << int(ModalResult::No) << false << true << false;
        row("Cancel") << true << false << int(ModalResult::Cancel) << false << false << false;
        row("Esc") << true << false << none << false << false << false;
        row("new file, Yes, named")
            << true << true << int(ModalResult::Yes) << false << true << true;
        // Nothing was saved, so nothing may be lost.
        row("new file, Yes, Save As cancelled")
            << true << true << int(ModalResult::Yes) << true << false << false;
        row("new file, No") << true << true << int(ModalResult::No) << false << true << false;
    }
}

// Loads "ende.qfd", optionally replaces it with a new untitled file, optionally types, then ends
// the window or file one of three ways. It checks the question, any Save As dialog, what was
// written, and the state of the window and the file afterwards.
void TestFileCommands::closeAndQuit() {
    QFETCH(int, ending);
    QFETCH(bool, changed);
    QFETCH(bool, untitled);
    QFETCH(int, answer);
    QFETCH(bool, saveAsCancelled);
    QFETCH(bool, goesOn);
    QFETCH(bool, saved);

    const QString path = Write(QStringLiteral("ende.qfd"));
    const QByteArray before = Bytes(path);
    const QString newPath = Path(QStringLiteral("ende_neu.qfd"));
    QFile::remove(newPath);

    ScriptedDialogs dialogs;
    TBorvanFrm w({path});
    // New runs over the unchanged loaded file, so it asks nothing; only the header dialog is
    // scripted.
    if (untitled) {
        dialogs.modalScripts.push_back(AcceptHeader());
        A(w, "Neu1")->trigger();
    }
    ShowActive(w);
    QSignalSpy closed(&w, &TBorvanFrm::Closed);
    // For an untitled file the first line was empty, so the saved line must be just "!".
    if (changed) TypeQuestion(w, QStringLiteral("!"));
    QCOMPARE(w.Document().isModified(), changed);
    const TMireloFile* file = w.Document().file();
    const QString fileName = w.Document().fileName();

    // The question is asked only when the document is modified, whichever ending is used.
    const bool asks = changed;
    if (asks) dialogs.answers.push_back(ModalResult(answer));
    // Only an untitled file answered Yes needs a name, so only then is a file dialog expected.
    const bool saveAs = untitled && ModalResult(answer) == ModalResult::Yes;
    if (saveAs)
        dialogs.fileAnswers.push_back(
            saveAsCancelled ? std::nullopt : std::optional<FileAnswer>(FileAnswer{newPath}));

    switch (Ending(ending)) {
        case Ending::Close:
            A(w, "Schlieen1")->trigger();
            break;
        case Ending::Quit:
            A(w, "Beenden1")->trigger();
            break;
        case Ending::CloseBox:
            w.close();
            break;
    }

    QCOMPARE(dialogs.messages.size(), asks ? 1u : 0u);
    if (asks) {
        QCOMPARE(dialogs.messages[0].text, SaveQuestion(fileName));
        QCOMPARE(dialogs.messages[0].type, MsgType::Confirmation);
        QCOMPARE(dialogs.messages[0].buttons,
                 platform::MsgButtons(platform::mbYes | platform::mbNo | platform::mbCancel));
    }
    QCOMPARE(dialogs.fileDialogs.size(), saveAs ? 1u : 0u);

    // What was saved, and where.
    const QString savedTo = untitled ? newPath : path;
    if (saved) {
        QCOMPARE(ReadBack(savedTo)->Records.at(0).Line1.str(),
                 untitled ? std::string("!") : std::string("Gr\x94\xe1te Stadt am Rhein!"));
    } else {
        QCOMPARE(Bytes(path), before);
        QVERIFY(!QFileInfo::exists(newPath));
    }

    // Close shuts the file but keeps the window: no Closed signal, and the main panel is hidden
    // only when the file really closed.
    if (Ending(ending) == Ending::Close) {
        QVERIFY(w.isVisible());
        QCOMPARE(closed.count(), 0);
        QCOMPARE(w.Document().isOpen(), !goesOn);
        QCOMPARE(W(w, "MainPanel")->isVisible(), !goesOn);
        // The caption keeps naming the file, also after closing it.
        QCOMPARE(w.windowTitle(), Caption(saved ? savedTo : fileName));
    } else {
        // Quit and the close box hide the window and emit Closed once when ending goes on, and do
        // neither when it is stopped.
        QCOMPARE(w.isVisible(), !goesOn);
        QCOMPARE(closed.count(), goesOn ? 1 : 0);
    }
    // When ending is stopped by Cancel, Esc or a cancelled Save As, the same file object, name and
    // flag remain, with Save enabled.
    if (!goesOn) {
        QCOMPARE(w.Document().file(), file);
        QVERIFY(w.Document().isModified());
        QVERIFY(A(w, "Speichern1")->isEnabled());
        QCOMPARE(w.Document().fileName(), fileName);
        return;
    }
    // Closing the file, or saving it, clears the flag; a window closed with its changes
    // given up keeps it.
    QCOMPARE(w.Document().isModified(), Ending(ending) != Ending::Close && !saved && changed);
    if (Ending(ending) == Ending::Close) {
        // Quitting after Close asks nothing more.
        A(w, "Beenden1")->trigger();
        QVERIFY(!w.isVisible());
        QCOMPARE(dialogs.messages.size(), asks ? 1u : 0u);
    }
}

// ---------------------------------------------------------------------------------------
// Open and New replacing a file

void TestFileCommands::replaceAsksFirst_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("replaced");
    QTest::addColumn<bool>("saved");
    for (const char* command : {"ffnen1", "Neu1"}) {
        auto row = [&](const char* what) -> QTestData& {
            return QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(command, what)))
                   << QString::fromLatin1(command);
        };
        row("unchanged") << false << int(ModalResult::None) << true << false;
        row("Yes") << true << int(ModalResult::Yes) << true << true;
        row("No") << true << int(ModalResult::No) << true << false;
        row("Cancel") << true << int(ModalResult::Cancel) << false << false;
        row("Esc") << true << int(ModalResult::None) << false << false;
    }
}

// A changed file is asked about before Open or New shows its own dialog. Yes saves and replaces,
// No replaces without saving, and Cancel or Esc keep the old file untouched.
void TestFileCommands::replaceAsksFirst() {
    QFETCH(QString, command);
    QFETCH(bool, changed);
    QFETCH(int, answer);
    QFETCH(bool, replaced);
    QFETCH(bool, saved);
    const bool open = command == QLatin1String("ffnen1");
    const QString path = Write(QStringLiteral("alt.qfd"));
    // The other file holds one empty record and the title "Andere", so a successful Open is
    // recognised by its title.
    const QString other = Write(QStringLiteral("andere.qfd"), {RecordText{}}, "Andere");
    const QByteArray before = Bytes(path);

    ScriptedDialogs dialogs;
    TBorvanFrm w({path});
    if (changed) TypeQuestion(w, QStringLiteral("!"));
    const TMireloFile* file = w.Document().file();
    if (changed) dialogs.answers.push_back(ModalResult(answer));
    // A file answer or header script is queued only when the replacement is expected to go ahead.
    if (replaced) {
        if (open)
            dialogs.fileAnswers.push_back(FileAnswer{other});
        else
            dialogs.modalScripts.push_back(AcceptHeader());
    }

    Find<QAction>(&w, command)->trigger();

    QCOMPARE(dialogs.messages.size(), changed ? 1u : 0u);
    if (changed) QCOMPARE(dialogs.messages[0].text, SaveQuestion(path));
    // Asked before any dialog: a cancelled question shows none.
    QCOMPARE(dialogs.fileDialogs.size() + dialogs.modals.size(), replaced ? 1u : 0u);
    if (saved)
        QCOMPARE(ReadBack(path)->Records.at(0).Line1.str(),
                 std::string("Gr\x94\xe1te Stadt am Rhein!"));
    else
        QCOMPARE(Bytes(path), before);

    if (!replaced) {
        QCOMPARE(w.Document().file(), file);
        QVERIFY(w.Document().isModified());
        QCOMPARE(w.Document().fileName(), path);
        QCOMPARE(w.windowTitle(), Caption(path));
        QCOMPARE(Edit(w, "Question1")->text(), QStringLiteral("Größte Stadt am Rhein!"));
        return;
    }
    QVERIFY(w.Document().file() != file);
    QCOMPARE(w.Document().fileName(), open ? other : QStringLiteral("Unbenannt"));
    // New leaves its document modified; a freshly opened file is not.
    QCOMPARE(w.Document().isModified(), !open);  // New sets the flag, a loaded file has none
    QCOMPARE(w.Document().file()->Title.str(),
             open ? std::string("Andere") : std::string("Rumpelstilzchens fiese Fragen"));
}

// Five refusals, each with its own text, box type, single button and caption. A "%1" in the text
// is replaced by the full path before comparing.
void TestFileCommands::openRefused_data() {
    QTest::addColumn<QString>("name");  // in the temporary folder
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("buttons");
    QTest::addColumn<QString>("caption");
    const QString warning = QStringLiteral("Warnung");
    const QString error = QStringLiteral("Fehler");
    QTest::newRow("text file") << "notiz.txt"
                               << "Dies ist aber kein Texteditor, gell?!" << int(MsgType::Warning)
                               << int(platform::mbYes) << warning;
    QTest::newRow("unknown kind") << "brief.doc"
                                  << "Unbekanntes Dateiformat.\rKann Datei \"%1\" nicht öffnen."
                                  << int(MsgType::Error) << int(platform::mbCancel) << error;
    QTest::newRow("RAF outside the hidden mode")
        << "mir-spiel.raf"
        << "RAF-Daten können momentan nicht gelesen werden!" << int(MsgType::Error)
        << int(platform::mbCancel) << error;
    QTest::newRow("missing file") << "fehlt.qfd"
                                  << "Datei nicht gefunden." << int(MsgType::Error)
                                  << int(platform::mbOK) << Title;
    QTest::newRow("no questions") << "leer.qfd"
                                  << "Listenindex überschreitet das Maximum (0)"
                                  << int(MsgType::Error) << int(platform::mbOK) << Title;
}

// hidden passes the hidden-mode flag. Upper-case extensions are accepted, a RAF name only in
// hidden mode, and ".txt" and ".doc" are refused either way.
void TestFileCommands::readsByName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<bool>("reads");
    QTest::newRow("question text") << "fragen.qfd" << false << true;
    QTest::newRow("old question text, upper case") << "FRAGEN.DAT" << false << true;
    QTest::newRow("RAF") << "mir-spiel.raf" << false << false;
    QTest::newRow("RAF in the hidden mode") << "mir-spiel.RAF" << true << true;
    QTest::newRow("text file, hidden mode") << "notiz.txt" << true << false;
    QTest::newRow("unknown kind") << "brief.doc" << false << false;
}

// What the command line's file is read ahead for is what loading it reads: the names that
// are refused are not read at all.
void TestFileCommands::readsByName() {
    QFETCH(QString, name);
    QFETCH(bool, hidden);
    QFETCH(bool, reads);
    QCOMPARE(FileCommands::Reads(name, hidden), reads);
}

// With a file open, a name that is refused or a file that cannot be read leaves the window
// as it was.
void TestFileCommands::openRefused() {
    QFETCH(QString, name);
    QFETCH(QString, message);
    QFETCH(int, type);
    QFETCH(int, buttons);
    QFETCH(QString, caption);
    const QString path = Path(name);
    // "leer.qfd" is written with no records, which gives the list-index message. The ".txt" and
    // ".doc" files get valid question text, so only their names refuse them. "fehlt.qfd" is
    // written by no test.
    if (name == QLatin1String("leer.qfd")) WriteQuestionFile(path, {});
    if (name == QLatin1String("notiz.txt") || name == QLatin1String("brief.doc"))
        WriteQuestionFile(path, TwoRecords());
    if (message.contains(QLatin1String("%1"))) message = message.arg(path);

    ScriptedDialogs dialogs;
    const QString open = Write(QStringLiteral("offen.qfd"));
    TBorvanFrm w({open});
    W<QToolButton>(w, "NextButton")->click();
    const TMireloFile* file = w.Document().file();
    const QString caption0 = w.windowTitle();
    dialogs.fileAnswers.push_back(FileAnswer{path});
    // Each refusal box offers one button: Yes for the warning, OK where mbOK is expected, Cancel
    // otherwise.
    dialogs.answers.push_back(type == int(MsgType::Warning) ? ModalResult::Yes
                              : buttons == platform::mbOK   ? ModalResult::OK
                                                            : ModalResult::Cancel);
    A(w, "ffnen1")->trigger();

    QCOMPARE(dialogs.messages.size(), 1u);
    QCOMPARE(dialogs.messages[0].text, message);
    QCOMPARE(int(dialogs.messages[0].type), type);
    QCOMPARE(dialogs.messages[0].buttons, buttons);
    QCOMPARE(dialogs.messages[0].caption, caption);
    QCOMPARE(w.Document().file(), file);
    // Current stays 1, the record reached by the one Next click, and "Zweite Frage" is still
    // shown.
    QCOMPARE(w.Document().file()->Current, 1);
    QCOMPARE(w.Document().fileName(), open);
    QCOMPARE(w.windowTitle(), caption0);
    QVERIFY(!w.Document().isModified());
    QCOMPARE(Edit(w, "Question1")->text(), QStringLiteral("Zweite Frage"));
}

// A count line that announces fewer questions than the file holds: asked, and all of them
// loaded and saved with the right count, or only the announced ones as the game reads them;
// one that announces more: the blank ones made up are said.
void TestFileCommands::countLineDiffers_data() {
    QTest::addColumn<QByteArray>("countLine");
    QTest::addColumn<ModalResult>("answer");  // None: no question expected
    QTest::addColumn<int>("loaded");
    QTest::addColumn<QString>("message");
    const QString more = QStringLiteral("„zahl.qfd“ kündigt 2 Fragen an, enthält aber 5.");
    QTest::newRow("more, all") << QByteArray(":0002") << ModalResult::Yes << 5 << more;
    QTest::newRow("more, announced") << QByteArray(":0002") << ModalResult::No << 2 << more;
    QTest::newRow("more, Esc") << QByteArray(":0002") << ModalResult::None << 2 << more;
    QTest::newRow("fewer")
        << QByteArray(":0008") << ModalResult::OK << 8
        << QStringLiteral(
               "„zahl.qfd“ endet nach 5 der 8 angekündigten Fragen; die übrigen sind leer "
               "angelegt.");
    QTest::newRow("as announced") << QByteArray(":0005") << ModalResult::Cancel << 5 << QString();
}

// Writes five records "Frage 1" to "Frage 5", swaps in the row's count line, and loads the file
// through Files().LoadFile without a dialog. It checks the loaded count and the message, then
// saves and checks the count line and records written.
void TestFileCommands::countLineDiffers() {
    QFETCH(QByteArray, countLine);
    QFETCH(ModalResult, answer);
    QFETCH(int, loaded);
    QFETCH(QString, message);
    std::vector<RecordText> records(5);
    for (std::size_t i = 0; i < records.size(); ++i) {
        records[i].line1 = "Frage " + std::to_string(i + 1);
        records[i].answers = {"ja", "nein"};
    }
    const QString path = Write(QStringLiteral("zahl.qfd"), records);
    QByteArray bytes = Bytes(path);
    // Write produced ":0005" for five records; only that line is replaced before the file is
    // rewritten.
    bytes.replace(":0005", countLine);
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    ScriptedDialogs dialogs;
    // An answer is queued only for rows that expect a message.
    if (!message.isEmpty()) dialogs.answers.push_back(answer);
    TBorvanFrm w;
    QVERIFY(w.Files().LoadFile(path));
    QCOMPARE(w.Document().file()->Count(), loaded);
    QCOMPARE(dialogs.messages.size(), message.isEmpty() ? 0u : 1u);
    if (message.isEmpty()) return;
    QCOMPARE(dialogs.messages[0].text, message);
    if (countLine == ":0002") {
        QCOMPARE(dialogs.messages[0].buttons, platform::mbYes | platform::mbNo);
        QCOMPARE(dialogs.messages[0].labels.size(), 2u);
        QCOMPARE(dialogs.messages[0].labels[0].text, QStringLiteral("Alle 5 laden"));
        QCOMPARE(dialogs.messages[0].labels[1].text, QStringLiteral("Nur 2 laden"));
    } else {
        QCOMPARE(dialogs.messages[0].buttons, platform::mbOK);
    }
    // A save writes what was loaded, with a count line that says so.
    Edit(w, "Question1")->setText(QStringLiteral("Erste Frage"));
    QVERIFY(w.Files().Save());
    const QByteArray saved = Bytes(path);
    // The count is written with four zero-padded digits: 2 gives ":0002", 8 gives ":0008".
    QVERIFY(saved.contains(QStringLiteral(":%1").arg(loaded, 4, 10, QLatin1Char('0')).toLatin1()));
    // "Frage 5" is written only when at least five records were loaded; in the ":0002" rows
    // answered No or Esc it is dropped. "Frage 2" is always kept.
    QCOMPARE(saved.contains("Frage 5"), loaded >= 5);
    QCOMPARE(saved.contains("Frage 2"), true);
}

// ---------------------------------------------------------------------------------------
// File information

void TestFileCommands::fileInformation_data() {
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("title");  // typed into the dialog; empty: left as shown
    QTest::addColumn<QString>("author");
    QTest::addColumn<QByteArray>("heldTitle");  // afterwards, DOS bytes
    QTest::addColumn<QByteArray>("heldAuthor");

    const QByteArray title = "Sch\x94ne Fragen";  // Schöne
    // This author, read from the file, is longer than 36 characters, yet the unchanged and
    // cancelled rows expect it to come back whole.
    const QByteArray author = "Ein Autor mit einem sehr langen Namen, l\x84nger als 36";
    QTest::newRow("confirmed unchanged") << true << QString() << QString() << title << author;
    QTest::newRow("confirmed, changed")
        << true << QStringLiteral("Öde Fragen") << QStringLiteral("Jemand Äußerst Neues")
        << QByteArray(
               "\x99"
               "de Fragen")
        << QByteArray(
               "Jemand \x8e"
               "u\xe1"
               "erst Neues");
    // The title is held at 36 characters, the author whole.
    QTest::newRow("confirmed, long texts")
        << true << QStringLiteral("Ein Titel, der länger ist als sechsunddreißig Zeichen")
        << QStringLiteral("Ein Autor, der länger ist als sechsunddreißig Zeichen")
        << QByteArray("Ein Titel, der l\x84nger ist als sechsu")
        << QByteArray("Ein Autor, der l\x84nger ist als sechsunddrei\xe1ig Zeichen");
    // The cancelled row types new texts but expects the original header.
    QTest::newRow("cancelled") << false << QStringLiteral("Verworfen") << QStringLiteral("Weg")
                               << title << author;
}

// File information opens the header dialog on a loaded file. The test records the caption and the
// three texts shown, then applies the row's texts. Accepting changes only the header and sets the
// flag; cancelling changes nothing. Both records must be equal before and after, and an accepted
// header is then saved and checked as bytes.
void TestFileCommands::fileInformation() {
    QFETCH(bool, accept);
    QFETCH(QString, title);
    QFETCH(QString, author);
    QFETCH(QByteArray, heldTitle);
    QFETCH(QByteArray, heldAuthor);
    // The file is written with the title, then read back and saved again with an over-long author
    // that the dialog itself would not let one type.
    const QString path = Write(QStringLiteral("kopf.qfd"), TwoRecords(), "Sch\x94ne Fragen");
    {
        // An author longer than the dialog lets one type, as a file may hold it.
        std::unique_ptr<TMireloFile> file = ReadBack(path);
        file->AuthorInfo = "Ein Autor mit einem sehr langen Namen, l\x84nger als 36";
        file->SaveAs(QFile::encodeName(path).toStdString(), SaveQuestionTextKind);
    }
    ScriptedDialogs dialogs;
    TBorvanFrm w({path});
    // Copies of both records, to show the dialog leaves the records alone.
    const TQuestionRecord records[] = {w.Document().file()->Records[0],
                                       w.Document().file()->Records[1]};
    const QString caption = w.windowTitle();

    QString dialogCaption;
    QStringList shown;
    dialogs.modalScripts.push_back([&](QDialog& d) {
        auto* dialog = qobject_cast<TNeueDatDlg*>(&d);
        if (!dialog) return int(QDialog::Rejected);
        dialogCaption = dialog->windowTitle();
        shown << dialog->findChild<QLineEdit*>("TitleEdit")->text()
              << dialog->findChild<QLineEdit*>("AutorInfoEdit")->text()
              << dialog->findChild<QLineEdit*>("CopyrightInfoEdit")->text();
        // Only non-empty row texts are set, so the unchanged row accepts the fields exactly as
        // shown.
        if (!title.isEmpty()) dialog->findChild<QLineEdit*>("TitleEdit")->setText(title);
        if (!author.isEmpty()) dialog->findChild<QLineEdit*>("AutorInfoEdit")->setText(author);
        return int(accept ? QDialog::Accepted : QDialog::Rejected);
    });
    W<QToolButton>(w, "FilePropButton")->click();

    QCOMPARE(dialogCaption, QStringLiteral("Dateiinformationen"));
    QCOMPARE(shown,
             QStringList({"Schöne Fragen", "Ein Autor mit einem sehr langen Namen, länger als 36",
                          "(c) Tester"}));
    QCOMPARE(QByteArray::fromStdString(w.Document().file()->Title.str()), heldTitle);
    QCOMPARE(QByteArray::fromStdString(w.Document().file()->AuthorInfo.str()), heldAuthor);
    QCOMPARE(w.Document().file()->CopyrightInfo.str(), std::string("(c) Tester"));
    QCOMPARE(w.Document().isModified(), accept);
    QCOMPARE(A(w, "Speichern1")->isEnabled(), accept);
    QCOMPARE(w.Document().fileName(), path);
    QCOMPARE(w.windowTitle(), caption);
    QCOMPARE(w.Document().file()->Records[0], records[0]);
    QCOMPARE(w.Document().file()->Records[1], records[1]);
    if (!accept) return;

    // Saved, the header lines hold the DOS bytes.
    A(w, "Speichern1")->trigger();
    const QByteArray text = Bytes(path);
    QVERIFY2(text.startsWith(heldTitle + "- MIRELO-Datei\r\n:0002\r\nAutor    : " + heldAuthor +
                             "\r\nCopyright: (c) Tester\r\n"),
             text.left(200).constData());
}

// ---------------------------------------------------------------------------------------
// The dialogs between uses

void TestFileCommands::dialogsKeepNameAndFilter() {
    const QString first = Write(QStringLiteral("erste.qfd"));
    const QString second = Write(QStringLiteral("zweite.dat"));
    ScriptedDialogs dialogs;
    TBorvanFrm w;

    // Open: the last name and filter entry come back; a cancelled dialog keeps them.
    dialogs.fileAnswers.push_back(FileAnswer{first, 2});
    dialogs.fileAnswers.push_back(std::nullopt);
    dialogs.fileAnswers.push_back(FileAnswer{second, 1});
    for (int i = 0; i < 3; ++i) A(w, "ffnen1")->trigger();
    QCOMPARE(w.Document().fileName(), second);
    QCOMPARE(dialogs.fileDialogs.size(), 3u);
    const platform::FileDialogState& open0 = dialogs.fileDialogs[0].state;
    QCOMPARE(dialogs.fileDialogs[0].kind, FileDialogKind::Open);
    QCOMPARE(open0.title, QStringLiteral("Mirelo-Datei öffnen..."));
    QCOMPARE(open0.filter,
             QStringLiteral("Mirelo Fragetexte (*.qfd)|*.qfd;*.dat|Alle Dateien (*.*)|*.*"));
    // The first Open offers filter entry 1 and no name.
    QCOMPARE(open0.filterIndex, 1);
    QVERIFY(open0.fileName.isEmpty());
    // The second and third dialogs both offer the first file and entry 2, so the cancelled dialog
    // changed nothing.
    for (int i : {1, 2}) {
        QCOMPARE(dialogs.fileDialogs[i].state.fileName, first);
        QCOMPARE(dialogs.fileDialogs[i].state.filterIndex, 2);
    }
    // After the third Open, the kept state holds the second file and entry 1.
    QCOMPARE(w.Files().OpenDialog1.fileName, second);
    QCOMPARE(w.Files().OpenDialog1.filterIndex, 1);

    // Export: title, both entries, the default extension, no overwrite question; the
    // entry chosen last is offered next time.
    dialogs.fileDialogs.clear();
    const QString raf = Path(QStringLiteral("mir-zweimal.raf"));
    dialogs.fileAnswers.push_back(FileAnswer{raf, 2});
    // The second export's answer gives filter index 0, yet its bytes must equal the first export
    // made through entry 2.
    dialogs.fileAnswers.push_back(FileAnswer{raf, 0});
    A(w, "Exportieren1")->trigger();
    const QByteArray windowsRaf = Bytes(raf);
    A(w, "Exportieren1")->trigger();
    QCOMPARE(dialogs.fileDialogs.size(), 2u);
    const platform::FileDialogState& export0 = dialogs.fileDialogs[0].state;
    QCOMPARE(dialogs.fileDialogs[0].kind, FileDialogKind::Save);
    QCOMPARE(export0.title, QStringLiteral("Fragedatei exportieren..."));
    QCOMPARE(export0.filter, QStringLiteral("Mirelo Classic DOS-RAF (*.raf)|*.raf|"
                                            "Mirelo 2 Windows-RAF (*.raf)|*.raf"));
    QCOMPARE(export0.defaultExt, QStringLiteral("raf"));
    QVERIFY(!export0.overwritePrompt);
    QCOMPARE(export0.filterIndex, 1);
    QCOMPARE(dialogs.fileDialogs[1].state.fileName, raf);
    QCOMPARE(dialogs.fileDialogs[1].state.filterIndex, 2);
    // The second export, through the kept entry, is the Windows kind again.
    QCOMPARE(Bytes(raf), windowsRaf);
    // The document is the second file as opened, so the expected RAF is built from it in the
    // Windows kind.
    QCOMPARE(Bytes(raf), ToBytes(BuildRaf(*ReadBack(second), true)));

    // Save As: the name chosen last is offered again.
    dialogs.fileDialogs.clear();
    // Save As is disabled on an unchanged document, so text is typed first; the same is done
    // before the second Save As.
    TypeQuestion(w, QStringLiteral("!"));
    const QString saved = Path(QStringLiteral("gesichert.qfd"));
    dialogs.fileAnswers.push_back(FileAnswer{saved});
    A(w, "Speichernunter1")->trigger();
    TypeQuestion(w, QStringLiteral("!"));
    dialogs.fileAnswers.push_back(std::nullopt);
    A(w, "Speichernunter1")->trigger();
    QCOMPARE(dialogs.fileDialogs.size(), 2u);
    // The first Save As offers no name even though Open and Export have used names.
    QVERIFY(dialogs.fileDialogs[0].state.fileName.isEmpty());
    QCOMPARE(dialogs.fileDialogs[1].state.fileName, saved);
    QCOMPARE(dialogs.fileDialogs[1].state.title, QStringLiteral("Fragedatei speichern..."));
    // The second Save As is cancelled, so the flag from the last typing stays set.
    QVERIFY(w.Document().isModified());
}

int main(int argc, char** argv) {
    // QApplication must exist before any widget is made. qExec then runs the private slots in
    // declaration order, with initTestCase first.
    QApplication app(argc, argv);
    TestFileCommands test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_filecommands.moc"
