#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class QDialog;
class QMessageBox;
class QWidget;

namespace platform {

// Message box kinds; each also gives the box's title.
enum class MsgType { Warning, Error, Information, Confirmation };

// Buttons, combinable as flags.
// mbDiscard: "Verwerfen", for a third answer beside Yes and No.
enum MsgButton : int { mbYes = 1, mbNo = 2, mbOK = 4, mbCancel = 8, mbDiscard = 16 };
using MsgButtons = int;

// What closed a dialog. Esc or the close box of a message give Cancel when the
// box has a Cancel button, otherwise No when it has one, otherwise the only button's
// result.
enum class ModalResult { None, OK, Cancel, Yes, No, Discard };

// Title of a message box of the given kind: "Warnung", "Fehler", "Informationen",
// "Bestätigung".
QString MsgTypeTitle(MsgType type);

// Shows text ('\r' breaks lines) with the kind's icon and title and the given buttons
// ("&Ja", "&Nein", "OK", "Abbrechen"); gives the button pressed.
ModalResult MessageDlg(const QString& text, MsgType type, MsgButtons buttons, int helpContext = 0);

// A message under a caption of its own instead of the kind's title (the default error
// handler's box). Goes through the dialog provider like MessageDlg.
ModalResult CaptionedMessage(const QString& text, const QString& caption, MsgType type,
                             MsgButtons buttons);

// Texts of a message's own for some of its buttons, in place of the standard ones: a
// question whose answers are best named by what they do ("Alle 120 laden").
struct ButtonLabel {
    MsgButton button;
    QString text;
};
using ButtonLabels = std::vector<ButtonLabel>;

// A captioned message whose buttons carry the given texts where labels name them.
ModalResult LabelledMessage(const QString& text, const QString& caption, MsgType type,
                            MsgButtons buttons, const ButtonLabels& labels);

// The result of a message closed without a button (Esc or the close box): Cancel when
// the box has a Cancel button, otherwise No when it has one, otherwise the result of its
// only (first) button.
ModalResult EscapeResult(MsgButtons buttons);

// The message box that MessageDlg shows, built but not shown: title, icon, text with line
// breaks, the German buttons (each carries its result in the property "modalResult"),
// default and escape button set. caption overrides the kind's title when not empty.
std::unique_ptr<QMessageBox> CreateMessageBox(const QString& text, MsgType type, MsgButtons buttons,
                                              const QString& caption = {},
                                              QWidget* parent = nullptr,
                                              const ButtonLabels& labels = {});
// What a box from CreateMessageBox gives after it closed.
ModalResult MessageBoxResult(const QMessageBox& box);

// A line of input. Gives the typed text on OK and defaultText on Cancel.
QString InputBox(const QString& caption, const QString& prompt, const QString& defaultText);

// The state of one file dialog, kept by its owner between uses.
struct FileDialogState {
    QString title;
    // Entries "Description|pattern;pattern|Description|pattern..."
    QString filter;
    int filterIndex = 1;  // 1-based entry chosen last
    QString fileName;     // name chosen last
    QString folder;       // shown while no name was chosen yet, when set
    QString defaultExt;   // added to a name typed without extension, when set
    // Save dialogs: the extension added is the chosen entry's first pattern's instead.
    bool extensionFromFilter = false;
    bool overwritePrompt = false;
};

// The filter "Desc|pat;pat|Desc|pat" as Qt name filters, one per entry:
// "Desc (pat pat)". An entry without patterns gets "*", so entry numbers stay the same.
QStringList QtNameFilters(const QString& filter);
// The extension of the entry's (from 1) first pattern, without "*.": "csv" of "*.csv;*.tsv";
// none when the entry is missing or its pattern is no plain extension ("*.*").
QString FilterExtension(const QString& filter, int entry);

// Open and save dialogs. On OK the state holds the chosen name and filter entry and the
// result is true; on Cancel the state is unchanged and the result is false.
bool ExecuteOpenDialog(QWidget* parent, FileDialogState& state);
bool ExecuteSaveDialog(QWidget* parent, FileDialogState& state);

// Shows a form modally and gives its result (QDialog::Accepted or QDialog::Rejected).
int ShowModal(QDialog& dialog);

// The side that answers dialogs. The real one shows Qt dialogs; tests install a scripted
// one that records every request and gives prepared answers.
class DialogProvider {
public:
    virtual ~DialogProvider() = default;
    virtual ModalResult messageDlg(const QString& text, MsgType type, MsgButtons buttons,
                                   int helpContext) = 0;
    // A message under a caption of its own instead of the kind's title (the default error
    // handler's box). Providers that don't care about the caption show it as a message.
    virtual ModalResult messageBox(const QString& text, const QString& caption, MsgType type,
                                   MsgButtons buttons) {
        (void)caption;
        return messageDlg(text, type, buttons, 0);
    }
    // A message with buttons of its own texts. Providers that don't care about the texts
    // show it as a captioned message.
    virtual ModalResult labelledMessage(const QString& text, const QString& caption, MsgType type,
                                        MsgButtons buttons, const ButtonLabels& labels) {
        (void)labels;
        return messageBox(text, caption, type, buttons);
    }
    virtual QString inputBox(const QString& caption, const QString& prompt,
                             const QString& defaultText) = 0;
    virtual bool openDialog(QWidget* parent, FileDialogState& state) = 0;
    virtual bool saveDialog(QWidget* parent, FileDialogState& state) = 0;
    // Real: dialog.exec(). Scripted: a test fills in the dialog and accepts or rejects it.
    virtual int showModal(QDialog& dialog) = 0;
};

// Installs a provider (not owned); nullptr restores the real one. Gives the previous one.
DialogProvider* SetDialogProvider(DialogProvider* provider);

}  // namespace platform
