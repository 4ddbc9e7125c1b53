// The default error handler, the command wrapper, and the scripted stand-ins that tests
// answer dialogs with.
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <stdexcept>

#include "ModalDriver.h"
#include "platform/Dialogs.h"
#include "platform/ErrorHandler.h"
#include "platform/Help.h"
#include "platform/Shell.h"
#include "platform/testing/RecordingHelp.h"
#include "platform/testing/RecordingShell.h"
#include "platform/testing/ScriptedDialogs.h"

using namespace platform;
using platform::testing::FileAnswer;
using platform::testing::FileDialogKind;
using platform::testing::HelpRequest;
using platform::testing::ScriptedDialogs;

// Each private slot is a QTest case, run in declaration order; initTestCase runs once first and
// cleanup after every case, so a test that changes the application title must put it back before
// it ends.
class TestErrors : public QObject {
    Q_OBJECT
private slots:
    // The title the application sets when it starts.
    void initTestCase() { SetApplicationTitle(QStringLiteral("Borvan für Mirelo")); }
    // No dialog driver is left running or allocated after a test.
    void cleanup() { QTRY_VERIFY(NoModalDriverLeft()); }

    // The first group drives RunCommand and ExceptionMessageText, the message shown for a thrown
    // error.
    void fullStopRule_data();
    void fullStopRule();
    void runCommandShowsErrorBox();
    void runCommandStopsCommand();
    void unknownThrowIsShownToo();
    void realErrorBox();

    void scriptedAnswersInOrder();
    void scriptedEscapeAndInput();
    void scriptedFileDialogs();
    void scriptedModalForm();
    void scriptedFailsOnUnexpected();
    void recordingHelpAndShell();
};

// The rows encode the full-stop rule: a '.' is appended only when the last character sorts after
// '.' in code order. So "Wirklich?" becomes "Wirklich?." because '?' follows '.', while ')', ',',
// '-', '!', a space and '\r' sort before it and stay as they are; an empty message stays empty.
void TestErrors::fullStopRule_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter") << "Datei nicht gefunden"
                            << "Datei nicht gefunden.";
    QTest::newRow("digit") << "E/A-Fehler 32"
                           << "E/A-Fehler 32.";
    QTest::newRow("closing parenthesis sorts before '.'")
        << "Listenindex überschreitet das Maximum (5)"
        << "Listenindex überschreitet das Maximum (5)";
    QTest::newRow("quote") << "'abc' ist kein gültiger Integerwert"
                           << "'abc' ist kein gültiger Integerwert.";
    QTest::newRow("question mark sorts after '.'") << "Wirklich?"
                                                   << "Wirklich?.";
    QTest::newRow("umlaut") << "Zu groß"
                            << "Zu groß.";
    QTest::newRow("full stop") << "Schon zu Ende."
                               << "Schon zu Ende.";
    QTest::newRow("exclamation mark") << "Halt!"
                                      << "Halt!";
    QTest::newRow("comma sorts before '.'") << "Eins,"
                                            << "Eins,";
    QTest::newRow("hyphen sorts before '.'") << "MIR-"
                                             << "MIR-";
    QTest::newRow("space") << "Ende "
                           << "Ende ";
    QTest::newRow("carriage return") << "Zeile\r"
                                     << "Zeile\r";
    QTest::newRow("empty") << ""
                           << "";
}

// Runs once per row of fullStopRule_data, fetched by the column names given there.
void TestErrors::fullStopRule() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(ExceptionMessageText(message), shown);
}

// One OK answer is queued for each box the command is expected to raise; the recorded box must be
// an error with only an OK button, captioned with the current application title.
void TestErrors::runCommandShowsErrorBox() {
    ScriptedDialogs dialogs;
    dialogs.answers.push_back(ModalResult::OK);
    RunCommand([] { throw std::runtime_error("Dateizugriff verweigert"); });
    QCOMPARE(dialogs.messages.size(), std::size_t(1));
    const auto& message = dialogs.messages[0];
    QCOMPARE(message.text, QStringLiteral("Dateizugriff verweigert."));
    QCOMPARE(message.type, MsgType::Error);
    QCOMPARE(message.buttons, MsgButtons(mbOK));
    QCOMPARE(message.caption, QStringLiteral("Borvan für Mirelo"));

    // The caption is the application title of the moment; the text is UTF-8.
    SetApplicationTitle(QStringLiteral("Anderer Titel"));
    // Each queued answer is used up by one message, so the second command needs its own answer.
    dialogs.answers.push_back(ModalResult::OK);
    RunCommand([] { throw std::runtime_error("Ungültiger Dateiname"); });
    // The title is restored before the checks, because a failing QCOMPARE returns at once and
    // would otherwise leave "Anderer Titel" for later tests.
    SetApplicationTitle(QStringLiteral("Borvan für Mirelo"));
    QCOMPARE(dialogs.messages.at(1).caption, QStringLiteral("Anderer Titel"));
    QCOMPARE(dialogs.messages.at(1).text, QStringLiteral("Ungültiger Dateiname."));
}

// No answer is queued for the first command: it does not throw, so it must raise no dialog at all,
// and requestCount stays 0.
void TestErrors::runCommandStopsCommand() {
    ScriptedDialogs dialogs;
    int steps = 0;
    RunCommand([&] { ++steps; });
    QCOMPARE(steps, 1);
    QCOMPARE(dialogs.requestCount(), std::size_t(0));

    // The throw ends the lambda, so steps reaches 2 and not 3; RunCommand catches the
    // std::out_of_range and shows exactly one box.
    dialogs.answers.push_back(ModalResult::OK);
    RunCommand([&] {
        ++steps;
        throw std::out_of_range("Listenindex überschreitet das Maximum (7)");
        ++steps;  // never reached
    });
    QCOMPARE(steps, 2);
    QCOMPARE(dialogs.messages.size(), std::size_t(1));
}

// A thrown value that is no std::exception is still caught, and shown as a fixed text that also
// gets the full stop.
void TestErrors::unknownThrowIsShownToo() {
    ScriptedDialogs dialogs;
    dialogs.answers.push_back(ModalResult::OK);
    RunCommand([] { throw 42; });
    QCOMPARE(dialogs.messages.size(), std::size_t(1));
    QCOMPARE(dialogs.messages[0].type, MsgType::Error);
    QCOMPARE(dialogs.messages[0].caption, ApplicationTitle());
    QCOMPARE(dialogs.messages[0].text, QStringLiteral("Unbekannter Fehler."));
}

// No ScriptedDialogs here, so a real QMessageBox appears; the handler is set up before RunCommand,
// whose box is modal and only closes once the handler clicks a button.
void TestErrors::realErrorBox() {
    QString title, text;
    int icon = -1;
    QStringList buttons;
    WhenModal<QMessageBox>([&](QMessageBox& box) {
        title = box.windowTitle();
        text = box.text();
        icon = box.icon();
        for (QAbstractButton* b : box.buttons()) buttons << b->text();
        // The box has a single button, OK, so clicking the first one is clicking OK.
        box.buttons().first()->click();
    });
    RunCommand([] { throw std::runtime_error("Versuch hinter dem Dateiende zu lesen"); });
    QCOMPARE(title, QStringLiteral("Borvan für Mirelo"));
    QCOMPARE(text, QStringLiteral("Versuch hinter dem Dateiende zu lesen."));
    QCOMPARE(icon, int(QMessageBox::Critical));
    QCOMPARE(buttons, QStringList{"OK"});
}

// Answers are used from the front: Yes goes to the first box and Cancel to the second, which
// leaves the queue empty. The caption comes from the message type, for example Confirmation gives
// "Bestätigung".
void TestErrors::scriptedAnswersInOrder() {
    ScriptedDialogs dialogs;
    dialogs.answers = {ModalResult::Yes, ModalResult::Cancel};
    QCOMPARE(
        MessageDlg(QStringLiteral("eins\rzwei"), MsgType::Confirmation, mbYes | mbNo | mbCancel, 0),
        ModalResult::Yes);
    QCOMPARE(MessageDlg(QStringLiteral("drei"), MsgType::Error, mbCancel, 0), ModalResult::Cancel);
    QCOMPARE(dialogs.messages.size(), std::size_t(2));
    QCOMPARE(dialogs.messages[0].text, QStringLiteral("eins\rzwei"));  // kept as written
    QCOMPARE(dialogs.messages[0].caption, QStringLiteral("Bestätigung"));
    QCOMPARE(dialogs.messages[0].buttons, MsgButtons(mbYes | mbNo | mbCancel));
    QCOMPARE(dialogs.messages[1].type, MsgType::Error);
    QCOMPARE(dialogs.messages[1].caption, QStringLiteral("Fehler"));
    QVERIFY(dialogs.answers.empty());
}

// ModalResult::None stands for Escape: with Yes and No offered the box returns No, and with only
// Yes it returns Yes.
void TestErrors::scriptedEscapeAndInput() {
    ScriptedDialogs dialogs;
    dialogs.answers = {ModalResult::None, ModalResult::None};
    QCOMPARE(MessageDlg(QStringLiteral("a"), MsgType::Confirmation, mbYes | mbNo, 0),
             ModalResult::No);
    QCOMPARE(MessageDlg(QStringLiteral("b"), MsgType::Warning, mbYes, 0), ModalResult::Yes);

    // A string is what the user typed; std::nullopt is a cancel, and InputBox then returns the
    // default text, "4" here.
    dialogs.inputAnswers = {QStringLiteral("12"), std::nullopt};
    QCOMPARE(InputBox(QStringLiteral("C"), QStringLiteral("P"), QStringLiteral("3")),
             QStringLiteral("12"));
    QCOMPARE(InputBox(QStringLiteral("C2"), QStringLiteral("P2"), QStringLiteral("4")),
             QStringLiteral("4"));
    QCOMPARE(dialogs.inputs.size(), std::size_t(2));
    QCOMPARE(dialogs.inputs[1].caption, QStringLiteral("C2"));
    QCOMPARE(dialogs.inputs[1].prompt, QStringLiteral("P2"));
    QCOMPARE(dialogs.inputs[1].defaultText, QStringLiteral("4"));
}

// A FileAnswer overwrites the state's file name, and its filter index too unless that is 0. A
// std::nullopt answer is a cancel: the call returns false and leaves the state as it was. Each
// request is recorded with the state as it was handed in.
void TestErrors::scriptedFileDialogs() {
    ScriptedDialogs dialogs;
    FileDialogState state;
    state.title = QStringLiteral("Fragedatei exportieren...");
    state.filterIndex = 1;
    state.fileName = QStringLiteral("alt.raf");
    dialogs.fileAnswers = {FileAnswer{QStringLiteral("/x/mir-a.raf"), 2}, std::nullopt,
                           FileAnswer{QStringLiteral("/x/b.raf")}};
    QVERIFY(ExecuteSaveDialog(nullptr, state));
    QCOMPARE(state.fileName, QStringLiteral("/x/mir-a.raf"));
    QCOMPARE(state.filterIndex, 2);
    QVERIFY(!ExecuteOpenDialog(nullptr, state));  // cancelled: state unchanged
    QCOMPARE(state.fileName, QStringLiteral("/x/mir-a.raf"));
    QVERIFY(ExecuteSaveDialog(nullptr, state));
    QCOMPARE(state.fileName, QStringLiteral("/x/b.raf"));
    QCOMPARE(state.filterIndex, 2);  // 0 in the answer keeps the entry

    QCOMPARE(dialogs.fileDialogs.size(), std::size_t(3));
    QCOMPARE(dialogs.fileDialogs[0].kind, FileDialogKind::Save);
    QCOMPARE(dialogs.fileDialogs[0].state.fileName, QStringLiteral("alt.raf"));  // as handed in
    QCOMPARE(dialogs.fileDialogs[0].state.title, QStringLiteral("Fragedatei exportieren..."));
    QCOMPARE(dialogs.fileDialogs[1].kind, FileDialogKind::Open);
}

// The script gets the dialog itself, so it can fill it in; the int it returns becomes both
// ShowModal's result and the dialog's result(). The dialog's object name is what gets recorded.
void TestErrors::scriptedModalForm() {
    ScriptedDialogs dialogs;
    QDialog form;
    form.setObjectName(QStringLiteral("NeueDatDlg"));
    dialogs.modalScripts.push_back([](QDialog& d) {
        d.setWindowTitle(QStringLiteral("ausgefüllt"));
        return int(QDialog::Accepted);
    });
    QCOMPARE(ShowModal(form), int(QDialog::Accepted));
    QCOMPARE(form.windowTitle(), QStringLiteral("ausgefüllt"));
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QCOMPARE(dialogs.modals, std::vector<QString>{QStringLiteral("NeueDatDlg")});
}

// Each QEXPECT_FAIL with Continue marks the failure the next request raises as expected and lets
// the test run on. All five requests end up in unexpected, and the first entry names its message
// type.
void TestErrors::scriptedFailsOnUnexpected() {
    // Each of these is a failure of the test that makes the request; expected here.
    ScriptedDialogs dialogs;
    QEXPECT_FAIL("", "a message nobody answers fails the test", Continue);
    QCOMPARE(MessageDlg(QStringLiteral("?"), MsgType::Confirmation, mbYes | mbNo | mbCancel, 0),
             ModalResult::Cancel);
    dialogs.answers.push_back(ModalResult::OK);
    // OK is not among the buttons of a box that offers only mbYes.
    QEXPECT_FAIL("", "an answer that is no button of the box fails the test", Continue);
    QCOMPARE(MessageDlg(QStringLiteral("!"), MsgType::Warning, mbYes, 0), ModalResult::Yes);
    QEXPECT_FAIL("", "an input box nobody answers fails the test", Continue);
    QCOMPARE(InputBox(QStringLiteral("c"), QStringLiteral("p"), QStringLiteral("d")),
             QStringLiteral("d"));
    FileDialogState state;
    QEXPECT_FAIL("", "a file dialog nobody answers fails the test", Continue);
    QVERIFY(!ExecuteOpenDialog(nullptr, state));
    QDialog form;
    QEXPECT_FAIL("", "a form nobody fills in fails the test", Continue);
    QCOMPARE(ShowModal(form), int(QDialog::Rejected));
    QCOMPARE(dialogs.unexpected.size(), std::size_t(5));
    QVERIFY(dialogs.unexpected[0].contains(QStringLiteral("Confirmation")));
}

// The help file is set before the recorder exists, and each request is recorded with it. Each
// recorder lives only for its own block.
void TestErrors::recordingHelpAndShell() {
    SetHelpFile(QStringLiteral("Borvan.hlp"));
    {
        platform::testing::RecordingHelp help;
        HelpCommand(HELP_CONTENTS);
        // An empty key string is recorded as given, and matched by an equally empty one in
        // expected.
        HelpCommand(HELP_KEY, QString());
        HelpContext(1);
        HelpJump(QStringLiteral("NeueMireloDatei"));
        const std::vector<HelpRequest> expected = {
            HelpRequest::command("Borvan.hlp", HELP_CONTENTS),
            HelpRequest::command("Borvan.hlp", HELP_KEY, QString()),
            HelpRequest::context("Borvan.hlp", 1),
            HelpRequest::jump("Borvan.hlp", "NeueMireloDatei")};
        QCOMPARE(help.requests, expected);
    }
    {
        platform::testing::RecordingShell shell;
        QWidget owner;
        ShellOpen(&owner, QStringLiteral("https://www.borvan.example/"));
        QCOMPARE(shell.opened.size(), std::size_t(1));
        QCOMPARE(shell.opened[0].owner.data(), &owner);
        QCOMPARE(shell.opened[0].address, QStringLiteral("https://www.borvan.example/"));
    }
}

// QTEST_MAIN supplies main, and the .moc include is needed because the Q_OBJECT class is declared
// in this .cpp file.
QTEST_MAIN(TestErrors)
#include "tst_platform_errors.moc"
