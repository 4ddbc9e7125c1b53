/*
 * Puts the application's message boxes, input box and file dialogs on Qt, behind a replaceable
 * DialogProvider: each public function forwards to the installed provider, or to RealDialogs when
 * none is installed. CreateMessageBox adds the buttons in kButtons' order and tags each with its
 * ModalResult in a property. MessageBoxResult reads that tag back, or the escape button's result
 * when the box was closed without a button. File dialogs turn the "Desc|pat;pat" filter into Qt
 * name filters and back into 1-based entry numbers, keep the default suffix in step with the
 * chosen entry, and ask their own overwrite question before the chosen name is written into the
 * state.
 */
#include "platform/Dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>

#include "platform/FileDialogs.h"

namespace platform {

namespace {

// The German button texts, in the order the buttons stand in the box; shown in the
// application's language.
struct ButtonInfo {
    // flag picks the row from a MsgButtons set; result is what the button gives back; text is the
    // untranslated source for Translated; role tells QMessageBox how to treat the button.
    MsgButton flag;
    ModalResult result;
    const char* text;
    QMessageBox::ButtonRole role;
};

// Besides the order of adding, this order decides the first-match default button and the escape
// result when neither Cancel nor No is present.
const ButtonInfo kButtons[] = {
    {mbYes, ModalResult::Yes, QT_TRANSLATE_NOOP("platform::Dialogs", "&Ja"), QMessageBox::YesRole},
    {mbNo, ModalResult::No, QT_TRANSLATE_NOOP("platform::Dialogs", "&Nein"), QMessageBox::NoRole},
    {mbOK, ModalResult::OK, QT_TRANSLATE_NOOP("platform::Dialogs", "OK"), QMessageBox::AcceptRole},
    {mbCancel, ModalResult::Cancel, QT_TRANSLATE_NOOP("platform::Dialogs", "Abbrechen"),
     QMessageBox::RejectRole},
    {mbDiscard, ModalResult::Discard, QT_TRANSLATE_NOOP("platform::Dialogs", "&Verwerfen"),
     QMessageBox::DestructiveRole},
};

// Each button carries its ModalResult as an int under this property name; MessageBoxResult reads
// it back.
constexpr const char* kResultProperty = "modalResult";

// Uses the same context as the QT_TRANSLATE_NOOP marks in this file, so the marked texts find
// their translations.
QString Translated(const char* text) {
    return QCoreApplication::translate("platform::Dialogs", text);
}

QMessageBox::Icon IconOf(MsgType type) {
    switch (type) {
        case MsgType::Warning:
            return QMessageBox::Warning;
        case MsgType::Error:
            return QMessageBox::Critical;
        case MsgType::Information:
            return QMessageBox::Information;
        case MsgType::Confirmation:
            return QMessageBox::Question;
    }
    // A value outside the four kinds gets no icon.
    return QMessageBox::NoIcon;
}

QWidget* DialogParent(QWidget* parent) {
    // Without a parent this falls back to the active window, which may itself be null when no
    // window of the application is active.
    return parent ? parent : QApplication::activeWindow();
}

// The dialog's default extension without "*" and ".", as Qt wants it ("*.RAF" -> "RAF").
QString PlainSuffix(QString ext) {
    while (ext.startsWith(QLatin1Char('*')) || ext.startsWith(QLatin1Char('.'))) ext.remove(0, 1);
    // Any mix of leading '*' and '.' is removed, so "*.*" ends empty and no default suffix is set
    // from it.
    return ext;
}

// The 1-based entry of the selected filter. With the details hidden Qt reports the entry
// without its trailing " (patterns)".
int FilterIndexOf(const QStringList& filters, const QString& selected) {
    // The first matching entry wins. When none matches, including when the list is empty, entry 1
    // is given. Example: "Texte (*.txt)" matches both "Texte (*.txt)" and "Texte".
    for (int i = 0; i < filters.size(); ++i) {
        const QString& full = filters.at(i);
        const qsizetype details = full.lastIndexOf(QStringLiteral(" ("));
        // details > 0 keeps an entry that begins with " (" from matching an empty selection
        // through its empty description.
        if (selected == full || (details > 0 && selected == full.left(details))) return i + 1;
    }
    return 1;
}

// Shows the dialog until a name is accepted, because declining the overwrite question reopens it
// with that name still selected. Cancel or an empty selection returns false before state is
// touched; only an accepted name writes both fileName and filterIndex.
bool RunFileDialog(QWidget* parent, FileDialogState& state, bool save) {
    QFileDialog dialog(DialogParent(parent));
    SetUpFileDialog(dialog, state, save);
    for (;;) {
        if (dialog.exec() != QDialog::Accepted) return false;
        const FileDialogChoice choice = TakeFileDialogChoice(dialog, state.filter);
        if (choice.fileName.isEmpty()) return false;
        if (NeedsOverwriteQuestion(state, save, choice.fileName)) {
            // The question is parented to the file dialog so it stands over it. With Yes and No
            // only, Esc or the close box count as No and reopen the dialog.
            const auto box = CreateOverwriteQuestion(choice.fileName, state.title, &dialog);
            box->exec();
            if (MessageBoxResult(*box) != ModalResult::Yes) {
                dialog.selectFile(choice.fileName);
                continue;
            }
        }
        state.fileName = choice.fileName;
        state.filterIndex = choice.filterIndex;
        return true;
    }
}

// Every message ends in labelledMessage: messageDlg passes an empty caption, so the kind's title
// is shown, and messageBox passes no labels. The help context is ignored.
class RealDialogs : public DialogProvider {
public:
    ModalResult messageDlg(const QString& text, MsgType type, MsgButtons buttons,
                           int /*helpContext*/) override {
        return messageBox(text, QString(), type, buttons);
    }

    ModalResult messageBox(const QString& text, const QString& caption, MsgType type,
                           MsgButtons buttons) override {
        return labelledMessage(text, caption, type, buttons, {});
    }

    ModalResult labelledMessage(const QString& text, const QString& caption, MsgType type,
                                MsgButtons buttons, const ButtonLabels& labels) override {
        // The parent is always the active window. The box is owned by the unique_ptr and is
        // destroyed when the call returns.
        auto box = CreateMessageBox(text, type, buttons, caption, DialogParent(nullptr), labels);
        box->exec();
        return MessageBoxResult(*box);
    }

    QString inputBox(const QString& caption, const QString& prompt,
                     const QString& defaultText) override {
        QInputDialog dialog(DialogParent(nullptr));
        dialog.setWindowTitle(caption);
        QString label = prompt;
        // '\r' breaks lines here too, as it does in message texts.
        label.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        dialog.setLabelText(label);
        dialog.setTextValue(defaultText);
        dialog.setOkButtonText(Translated("OK"));
        dialog.setCancelButtonText(Translated("Abbrechen"));
        // Cancel gives back defaultText, so a caller can't tell it from OK pressed on the
        // unchanged text.
        if (dialog.exec() != QDialog::Accepted) return defaultText;
        return dialog.textValue();
    }

    bool openDialog(QWidget* parent, FileDialogState& state) override {
        return RunFileDialog(parent, state, false);
    }

    bool saveDialog(QWidget* parent, FileDialogState& state) override {
        return RunFileDialog(parent, state, true);
    }

    int showModal(QDialog& dialog) override { return dialog.exec(); }
};

RealDialogs& Real() {
    // Built on first use and kept until the program ends.
    static RealDialogs real;
    return real;
}

// Not owned; null means the real provider.
DialogProvider* g_provider = nullptr;

DialogProvider& Provider() {
    return g_provider ? *g_provider : Real();
}

}  // namespace

QString MsgTypeTitle(MsgType type) {
    switch (type) {
        case MsgType::Warning:
            return QCoreApplication::translate("platform::Dialogs", "Warnung");
        case MsgType::Error:
            return QCoreApplication::translate("platform::Dialogs", "Fehler");
        case MsgType::Information:
            return QCoreApplication::translate("platform::Dialogs", "Informationen");
        case MsgType::Confirmation:
            return QCoreApplication::translate("platform::Dialogs", "Bestätigung");
    }
    // A value outside the four kinds gets an empty title.
    return QString();
}

// Example: mbYes|mbNo|mbCancel gives Cancel, mbYes|mbNo gives No, and mbYes|mbDiscard gives Yes,
// the first of kButtons present. With no known flag at all the result is Cancel; CreateMessageBox
// never passes that case, since it always adds at least mbOK.
ModalResult EscapeResult(MsgButtons buttons) {
    if (buttons & mbCancel) return ModalResult::Cancel;
    if (buttons & mbNo) return ModalResult::No;
    for (const ButtonInfo& info : kButtons)
        if (buttons & info.flag) return info.result;
    return ModalResult::Cancel;
}

std::unique_ptr<QMessageBox> CreateMessageBox(const QString& text, MsgType type, MsgButtons buttons,
                                              const QString& caption, QWidget* parent,
                                              const ButtonLabels& labels) {
    auto box = std::make_unique<QMessageBox>(parent);
    box->setWindowTitle(caption.isEmpty() ? MsgTypeTitle(type) : caption);
    box->setIcon(IconOf(type));
    box->setTextFormat(Qt::PlainText);
    QString shown = text;
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    box->setText(shown);
    // Only the five known bits count, so a set of unknown bits alone gives a box with OK.
    if ((buttons & (mbYes | mbNo | mbOK | mbCancel | mbDiscard)) == 0) buttons = mbOK;

    // The default is OK when there is one, else Yes, else the first button.
    MsgButton defaultFlag = mbCancel;
    // Examples: mbNo|mbCancel makes No the default, mbYes|mbNo|mbCancel makes Yes the default, and
    // mbYes|mbOK makes OK the default. The mbCancel start value never survives, since at least one
    // flag is set by now.
    for (const ButtonInfo& info : kButtons) {
        if (buttons & info.flag) {
            defaultFlag = info.flag;
            break;
        }
    }
    if (buttons & mbYes) defaultFlag = mbYes;
    if (buttons & mbOK) defaultFlag = mbOK;

    QPushButton* defaultButton = nullptr;
    QPushButton* escapeButton = nullptr;
    const ModalResult escape = EscapeResult(buttons);
    for (const ButtonInfo& info : kButtons) {
        if (!(buttons & info.flag)) continue;
        QString label = Translated(info.text);
        // When labels name the same button twice, the last label wins.
        for (const ButtonLabel& own : labels)
            if (own.button == info.flag) label = own.text;
        QPushButton* button = box->addButton(label, info.role);
        button->setProperty(kResultProperty, static_cast<int>(info.result));
        if (info.flag == defaultFlag) defaultButton = button;
        // The escape button is found by its result, the one EscapeResult chose, so Esc acts like
        // pressing that button.
        if (info.result == escape) escapeButton = button;
    }
    box->setDefaultButton(defaultButton);
    box->setEscapeButton(escapeButton);
    return box;
}

// A clicked button without the property, or no clicked button at all, falls through to the escape
// button's result. A box with neither gives Cancel.
ModalResult MessageBoxResult(const QMessageBox& box) {
    const QAbstractButton* clicked = box.clickedButton();
    if (clicked) {
        const QVariant value = clicked->property(kResultProperty);
        if (value.isValid()) return static_cast<ModalResult>(value.toInt());
    }
    // Closed without a button: the escape button's result.
    const QAbstractButton* escape = const_cast<QMessageBox&>(box).escapeButton();
    if (escape) return static_cast<ModalResult>(escape->property(kResultProperty).toInt());
    return ModalResult::Cancel;
}

// These wrappers and the dialog functions below only forward to Provider(), so an installed test
// provider sees every request.
ModalResult MessageDlg(const QString& text, MsgType type, MsgButtons buttons, int helpContext) {
    return Provider().messageDlg(text, type, buttons, helpContext);
}

ModalResult CaptionedMessage(const QString& text, const QString& caption, MsgType type,
                             MsgButtons buttons) {
    return Provider().messageBox(text, caption, type, buttons);
}

ModalResult LabelledMessage(const QString& text, const QString& caption, MsgType type,
                            MsgButtons buttons, const ButtonLabels& labels) {
    return Provider().labelledMessage(text, caption, type, buttons, labels);
}

QString InputBox(const QString& caption, const QString& prompt, const QString& defaultText) {
    return Provider().inputBox(caption, prompt, defaultText);
}

// Parts pair up as description and patterns, and a trailing description without patterns is
// dropped. Example: "Texte|*.txt;*.csv|Alle|*.*" gives "Texte (*.txt *.csv)" and "Alle (*.*)".
QStringList QtNameFilters(const QString& filter) {
    QStringList result;
    const QStringList parts = filter.split(QLatin1Char('|'));
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts.at(i + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& p : patterns) p = p.trimmed();
        // Removes the parts that trimming left empty, as in "*.txt; ;*.csv".
        patterns.removeAll(QString());
        // Keep one Qt filter per entry, so the entry numbers stay the same.
        if (patterns.isEmpty()) patterns << QStringLiteral("*");
        QString description = parts.at(i).trimmed();
        // Without a description the patterns name the entry: "|*.log" gives "*.log (*.log)".
        if (description.isEmpty()) description = patterns.join(QLatin1Char(' '));
        result << description + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) +
                      QLatin1Char(')');
    }
    return result;
}

QString FilterExtension(const QString& filter, int entry) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    // Entry n's patterns stand at part 2n-1, so 2n must not exceed the number of parts.
    if (entry < 1 || 2 * entry > parts.size()) return {};
    const QString first = parts.at(2 * entry - 1).section(QLatin1Char(';'), 0, 0).trimmed();
    // Only "*." followed by characters other than '*', '?', '.', '[' and ']' counts, so "*.tar.gz"
    // and "a*.csv" give no extension.
    static const QRegularExpression plain(QStringLiteral("^\\*\\.([^*?.\\[\\]]+)$"));
    const QRegularExpressionMatch match = plain.match(first);
    return match.hasMatch() ? match.captured(1) : QString();
}

void SetUpFileDialog(QFileDialog& dialog, const FileDialogState& state, bool save) {
    dialog.setWindowTitle(state.title);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Any name may be chosen, also one that doesn't exist: whoever opens it reports that.
    dialog.setFileMode(QFileDialog::AnyFile);
    // Our own overwrite question instead, so it is German like every other message.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    // The entries' descriptions already name their patterns.
    dialog.setOption(QFileDialog::HideNameFilterDetails, true);
    const QStringList filters = QtNameFilters(state.filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // An index outside the entries selects the first one.
        const bool known = state.filterIndex >= 1 && state.filterIndex <= filters.size();
        dialog.selectNameFilter(filters.at(known ? state.filterIndex - 1 : 0));
    }
    const QString suffix = PlainSuffix(state.defaultExt);
    if (!suffix.isEmpty()) dialog.setDefaultSuffix(suffix);
    // A plain extension of the entry shown or chosen replaces the suffix set so far; an entry
    // without one leaves the earlier suffix in place.
    if (state.extensionFromFilter) {
        // The suffix of the entry shown, and of every entry chosen.
        const auto follow = [&dialog, filter = state.filter](int entry) {
            const QString extension = FilterExtension(filter, entry);
            if (!extension.isEmpty()) dialog.setDefaultSuffix(extension);
        };
        // The connected lambda keeps its own copies of follow and the Qt filters. The dialog is
        // both sender and context, so the connection ends with it and follow's reference to the
        // dialog never outlives it.
        const QStringList all = QtNameFilters(state.filter);
        const bool known = state.filterIndex >= 1 && state.filterIndex <= all.size();
        follow(known ? state.filterIndex : 1);
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                         [follow, all](const QString& chosen) {
                             // With the details hidden Qt names the entry without its patterns.
                             follow(FilterIndexOf(all, chosen));
                         });
    }
    // The last name, when there is one, is preselected; the folder is used only otherwise.
    if (!state.fileName.isEmpty())
        dialog.selectFile(state.fileName);
    else if (!state.folder.isEmpty())
        dialog.setDirectory(state.folder);
}

// Only the first selected file counts. The filter index is looked up in the same Qt filters that
// SetUpFileDialog set, falling back to 1.
FileDialogChoice TakeFileDialogChoice(const QFileDialog& dialog, const QString& filter) {
    const QStringList chosen = dialog.selectedFiles();
    return {chosen.isEmpty() ? QString() : chosen.first(),
            FilterIndexOf(QtNameFilters(filter), dialog.selectedNameFilter())};
}

bool NeedsOverwriteQuestion(const FileDialogState& state, bool save, const QString& name) {
    return save && state.overwritePrompt && QFileInfo::exists(name);
}

std::unique_ptr<QMessageBox> CreateOverwriteQuestion(const QString& name, const QString& title,
                                                     QWidget* parent) {
    // Only the file's name, without its folder, is shown. With Yes and No the default button is
    // Yes, and Esc gives No.
    return CreateMessageBox(QCoreApplication::translate("platform::Dialogs",
                                                        "%1 ist bereits vorhanden.\rMöchten Sie "
                                                        "die Datei ersetzen?")
                                .arg(QFileInfo(name).fileName()),
                            MsgType::Warning, mbYes | mbNo, title, parent);
}

bool ExecuteOpenDialog(QWidget* parent, FileDialogState& state) {
    return Provider().openDialog(parent, state);
}

bool ExecuteSaveDialog(QWidget* parent, FileDialogState& state) {
    return Provider().saveDialog(parent, state);
}

int ShowModal(QDialog& dialog) {
    return Provider().showModal(dialog);
}

// Gives back the previous provider so a test can restore it when done.
DialogProvider* SetDialogProvider(DialogProvider* provider) {
    DialogProvider* previous = g_provider;
    g_provider = provider;
    return previous;
}

}  // namespace platform
