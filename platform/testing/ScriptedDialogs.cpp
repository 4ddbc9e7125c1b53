/*
 * Gives tests scripted answers to dialog requests and records each request. Each request is first
 * appended to its record list, then answered from the front of its queue. A missing or impossible
 * answer goes through fail, which marks the running test failed, and the call still gives a
 * harmless answer instead of blocking. messageBox and labelledMessage go through messageDlg and
 * then fill in the record it just added. The destructor restores the previous provider before
 * checking for unused answers.
 */
#include "platform/testing/ScriptedDialogs.h"

#include <QDialog>
#include <QTest>
#include <QtDebug>

namespace platform::testing {

QString ToString(MsgType type) {
    switch (type) {
        case MsgType::Warning:
            return QStringLiteral("Warning");
        case MsgType::Error:
            return QStringLiteral("Error");
        case MsgType::Information:
            return QStringLiteral("Information");
        case MsgType::Confirmation:
            return QStringLiteral("Confirmation");
    }
    // Reached only for a value that names no enumerator, such as one made by a cast; it shows the
    // number.
    return QStringLiteral("MsgType(%1)").arg(static_cast<int>(type));
}

QString ToString(ModalResult result) {
    switch (result) {
        case ModalResult::None:
            return QStringLiteral("None");
        case ModalResult::OK:
            return QStringLiteral("OK");
        case ModalResult::Cancel:
            return QStringLiteral("Cancel");
        case ModalResult::Yes:
            return QStringLiteral("Yes");
        case ModalResult::No:
            return QStringLiteral("No");
        case ModalResult::Discard:
            return QStringLiteral("Discard");
    }
    return QStringLiteral("ModalResult(%1)").arg(static_cast<int>(result));
}

QString ButtonsToString(MsgButtons buttons) {
    QStringList names;
    if (buttons & mbYes) names << QStringLiteral("Yes");
    if (buttons & mbNo) names << QStringLiteral("No");
    if (buttons & mbOK) names << QStringLiteral("OK");
    if (buttons & mbCancel) names << QStringLiteral("Cancel");
    if (buttons & mbDiscard) names << QStringLiteral("Discard");
    // Names follow a fixed order, not the order of the bits: mbOK|mbCancel gives "{OK,Cancel}",
    // and no buttons give "{}".
    return QLatin1Char('{') + names.join(QLatin1Char(',')) + QLatin1Char('}');
}

namespace {

bool HasButtonFor(MsgButtons buttons, ModalResult result) {
    switch (result) {
        case ModalResult::Yes:
            return buttons & mbYes;
        case ModalResult::No:
            return buttons & mbNo;
        case ModalResult::OK:
            return buttons & mbOK;
        case ModalResult::Cancel:
            return buttons & mbCancel;
        case ModalResult::Discard:
            return buttons & mbDiscard;
        case ModalResult::None:
            return false;
    }
    return false;
}

QString Quote(const QString& text) {
    QString shown = text;
    // Carriage returns are written as the two characters \r, so those in the text stay visible in
    // the failure message.
    shown.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    return QLatin1Char('"') + shown + QLatin1Char('"');
}

}  // namespace

ScriptedDialogs::ScriptedDialogs() : previous_(SetDialogProvider(this)) {}

ScriptedDialogs::~ScriptedDialogs() {
    // Restored first, so the previous provider is back even when the checks below fail the test.
    SetDialogProvider(previous_);
    if (!failOnUnusedAnswers) return;
    QStringList left;
    if (!answers.empty()) left << QStringLiteral("%1 message answer(s)").arg(answers.size());
    if (!inputAnswers.empty())
        left << QStringLiteral("%1 input answer(s)").arg(inputAnswers.size());
    if (!fileAnswers.empty()) left << QStringLiteral("%1 file answer(s)").arg(fileAnswers.size());
    if (!modalScripts.empty())
        left << QStringLiteral("%1 modal script(s)").arg(modalScripts.size());
    if (!left.isEmpty())
        fail(QStringLiteral("ScriptedDialogs: unused at the end: ") +
             left.join(QStringLiteral(", ")));
}

// Kept in unexpected as well as reported through QTest::qFail. The reported place is always this
// file, so the message text has to say which request it was.
void ScriptedDialogs::fail(const QString& what) {
    unexpected.push_back(what);
    qWarning().noquote() << what;
    QTest::qFail(what.toUtf8().constData(), __FILE__, __LINE__);
}

std::size_t ScriptedDialogs::requestCount() const {
    return messages.size() + inputs.size() + fileDialogs.size() + modals.size();
}

ModalResult ScriptedDialogs::messageDlg(const QString& text, MsgType type, MsgButtons buttons,
                                        int helpContext) {
    // Recorded before any answer is checked, so even a failing request appears in messages. The
    // caption starts as the kind's title from MsgTypeTitle, and labels stay empty unless
    // labelledMessage sets them.
    messages.push_back({text, type, buttons, helpContext, MsgTypeTitle(type), {}});
    const QString what = QStringLiteral("message %1 %2 %3")
                             .arg(ToString(type), ButtonsToString(buttons), Quote(text));
    if (answers.empty()) {
        fail(QStringLiteral("ScriptedDialogs: no answer queued for ") + what);
        return EscapeResult(buttons);
    }
    const ModalResult answer = answers.front();
    answers.pop_front();
    // A queued None stands for Esc or the close box and gives the same answer as a missing one,
    // but without failing.
    if (answer == ModalResult::None) return EscapeResult(buttons);
    if (!HasButtonFor(buttons, answer)) {
        fail(QStringLiteral("ScriptedDialogs: answer %1 is no button of %2")
                 .arg(ToString(answer), what));
        return EscapeResult(buttons);
    }
    return answer;
}

ModalResult ScriptedDialogs::messageBox(const QString& text, const QString& caption, MsgType type,
                                        MsgButtons buttons) {
    const ModalResult result = messageDlg(text, type, buttons, 0);
    // messageDlg pushes exactly one record on every path, so back() is this request's record.
    messages.back().caption = caption;
    return result;
}

ModalResult ScriptedDialogs::labelledMessage(const QString& text, const QString& caption,
                                             MsgType type, MsgButtons buttons,
                                             const ButtonLabels& labels) {
    const ModalResult result = messageBox(text, caption, type, buttons);
    messages.back().labels = labels;
    return result;
}

QString ScriptedDialogs::inputBox(const QString& caption, const QString& prompt,
                                  const QString& defaultText) {
    inputs.push_back({caption, prompt, defaultText});
    if (inputAnswers.empty()) {
        fail(QStringLiteral("ScriptedDialogs: no answer queued for input box %1 %2")
                 .arg(Quote(caption), Quote(prompt)));
        return defaultText;
    }
    const std::optional<QString> answer = inputAnswers.front();
    inputAnswers.pop_front();
    // nullopt stands for Cancel and gives back the default text, as a missing answer does.
    return answer ? *answer : defaultText;
}

bool ScriptedDialogs::fileDialog(FileDialogKind kind, FileDialogState& state) {
    // The state is copied before the answer changes it, so the record shows it as the caller
    // handed it in.
    fileDialogs.push_back({kind, state});
    if (fileAnswers.empty()) {
        fail(
            QStringLiteral("ScriptedDialogs: no answer queued for %1 dialog %2")
                .arg(kind == FileDialogKind::Open ? QStringLiteral("open") : QStringLiteral("save"),
                     Quote(state.title)));
        return false;
    }
    const std::optional<FileAnswer> answer = fileAnswers.front();
    fileAnswers.pop_front();
    if (!answer) return false;
    state.fileName = answer->fileName;
    // filterIndex 0 keeps the filter the caller set: an answer {"a.txt", 0} changes only fileName.
    if (answer->filterIndex != 0) state.filterIndex = answer->filterIndex;
    return true;
}

bool ScriptedDialogs::openDialog(QWidget*, FileDialogState& state) {
    return fileDialog(FileDialogKind::Open, state);
}

bool ScriptedDialogs::saveDialog(QWidget*, FileDialogState& state) {
    return fileDialog(FileDialogKind::Save, state);
}

int ScriptedDialogs::showModal(QDialog& dialog) {
    modals.push_back(dialog.objectName());
    if (modalScripts.empty()) {
        fail(QStringLiteral("ScriptedDialogs: no script queued for modal form %1 (%2)")
                 .arg(dialog.objectName(), Quote(dialog.windowTitle())));
        dialog.setResult(QDialog::Rejected);
        return QDialog::Rejected;
    }
    // The script is taken off the queue before it runs, so a modal form it opens in turn gets the
    // next script instead of this one.
    const std::function<int(QDialog&)> script = std::move(modalScripts.front());
    modalScripts.pop_front();
    const int result = script(dialog);
    // The dialog's result() then agrees with the value returned.
    dialog.setResult(result);
    return result;
}

}  // namespace platform::testing
