#pragma once

#include <QString>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "platform/Dialogs.h"

namespace platform::testing {

// One message box as it was asked for.
struct MessageRequest {
    QString text;  // exactly as passed, '\r' included
    MsgType type = MsgType::Information;
    MsgButtons buttons = 0;
    int helpContext = 0;
    QString caption;      // the box's title: the kind's title, or the caption of messageBox
    ButtonLabels labels;  // the buttons' own texts of labelledMessage
};

struct InputRequest {
    QString caption;
    QString prompt;
    QString defaultText;
};

enum class FileDialogKind { Open, Save };

// One file dialog as it was asked for: the state as the caller handed it in.
struct FileDialogRequest {
    FileDialogKind kind = FileDialogKind::Open;
    FileDialogState state;
};

// The name a scripted file dialog gives back. filterIndex 0 keeps the entry the dialog
// was opened with.
struct FileAnswer {
    QString fileName;
    int filterIndex = 0;
};

// A dialog provider for tests. It installs itself when made and puts the previous provider
// back when destroyed. Every request is recorded; answers come from the queues, front first.
//
//   platform::testing::ScriptedDialogs dialogs;
//   dialogs.answers.push_back(platform::ModalResult::Yes);
//   ... run the command ...
//   QCOMPARE(dialogs.messages.size(), 1u);
//   QCOMPARE(dialogs.messages[0].text, QString("..."));
//
// A request with no answer queued for it fails the running test at once (and gives a
// harmless answer: Cancel, the default text, a cancelled file dialog, Rejected) instead of
// blocking. So does a message answer that names no button of the box; ModalResult::None in
// `answers` stands for Esc or the close box. Answers still queued when the object is
// destroyed fail the test too (a dialog that was expected never came), unless
// failOnUnusedAnswers is cleared.
class ScriptedDialogs : public DialogProvider {
public:
    ScriptedDialogs();
    ~ScriptedDialogs() override;
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    // Answers.
    std::deque<ModalResult> answers;                    // messages (MessageDlg, error box)
    std::deque<std::optional<QString>> inputAnswers;    // input box; nullopt = Cancel
    std::deque<std::optional<FileAnswer>> fileAnswers;  // open/save dialogs; nullopt = Cancel
    // Modal forms (ShowModal): each script fills in the form and gives its result
    // (QDialog::Accepted or QDialog::Rejected).
    std::deque<std::function<int(QDialog&)>> modalScripts;

    // Requests, in the order they came.
    std::vector<MessageRequest> messages;
    std::vector<InputRequest> inputs;
    std::vector<FileDialogRequest> fileDialogs;
    std::vector<QString> modals;  // objectName of each form shown modally

    // Every request that failed the test, as text.
    std::vector<QString> unexpected;

    bool failOnUnusedAnswers = true;

    // Number of requests of every kind together.
    std::size_t requestCount() const;

    ModalResult messageDlg(const QString& text, MsgType type, MsgButtons buttons,
                           int helpContext) override;
    ModalResult messageBox(const QString& text, const QString& caption, MsgType type,
                           MsgButtons buttons) override;
    ModalResult labelledMessage(const QString& text, const QString& caption, MsgType type,
                                MsgButtons buttons, const ButtonLabels& labels) override;
    QString inputBox(const QString& caption, const QString& prompt,
                     const QString& defaultText) override;
    bool openDialog(QWidget* parent, FileDialogState& state) override;
    bool saveDialog(QWidget* parent, FileDialogState& state) override;
    int showModal(QDialog& dialog) override;

private:
    bool fileDialog(FileDialogKind kind, FileDialogState& state);
    void fail(const QString& what);
    DialogProvider* previous_;
};

// Readable names, for failure messages.
QString ToString(MsgType type);
QString ToString(ModalResult result);
QString ButtonsToString(MsgButtons buttons);

}  // namespace platform::testing
