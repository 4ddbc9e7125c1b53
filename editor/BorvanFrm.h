#pragma once

#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <memory>

namespace Ui {
class TBorvanFrm;
}

class DiskChanges;
class EditCommands;
class ExchangeCommands;
class FileChecks;
class PrintCommands;
class FileCommands;
class ListCommands;
class QAction;
class QCloseEvent;
class QDragEnterEvent;
class QDropEvent;
class QMenu;
class QSplitter;
class QuestionList;
class QuestionDocument;
class RecentFiles;
class RecordCommands;
class RecoveryCommands;
class RecordForm;
class SearchCommands;
class Spelling;
class SpellingCommands;
struct StartRequest;

// The editor's main window: tool bar, menus, the record form and the status bar, and the
// table that ties each menu item and button to its command. The open file is the
// document's; the commands work on it and on the form, and the window shows its state.
class TBorvanFrm : public QMainWindow {
    Q_OBJECT

public:
    // arguments: the command line without the program's name, read as the window is made
    // (the program itself reads its command line before Qt and applies it once the window
    // is shown).
    explicit TBorvanFrm(const QStringList& arguments = {}, QWidget* parent = nullptr);
    ~TBorvanFrm() override;

    // The open file, the record form, and the commands that work on them.
    QuestionDocument& Document() const { return *document_; }
    RecordForm& Form() const;
    RecordCommands& Records() const { return *records_; }
    EditCommands& Edits() const { return *edits_; }
    FileCommands& Files() const { return *files_; }
    SearchCommands& Search() const { return *search_; }
    FileChecks& Checks() const { return *checks_; }
    // The list of all questions below the form, and its commands.
    QuestionList& List() const { return *list_; }
    ListCommands& ListItems() const { return *listCommands_; }
    PrintCommands& Prints() const { return *prints_; }
    // Import, export in the exchange formats, and rows pasted into the list.
    ExchangeCommands& Exchange() const { return *exchange_; }
    RecoveryCommands& Recovery() const { return *recovery_; }
    DiskChanges& Disk() const { return *disk_; }
    // The spelling of the form's texts, and its menu and context menu items.
    Spelling& Spellcheck() const { return *spelling_; }
    SpellingCommands& SpellingItems() const { return *spellingCommands_; }

    // "-k": read by nothing.
    bool ConvertRequested = false;

    // Carries out what the command line asks for: help, the usage message, the flags and
    // the file to load.
    void ApplyCommandLine(const StartRequest& request);

    // What the last run remembered: the language, the window's place, the bars, the search
    // options, the file dialogs' folder and the recent files. Without settings nothing
    // changes.
    void RestoreSettings();
    RecentFiles& Recent() const { return *recent_; }

    // The look with a file open or without: which menus, items, buttons and panels are
    // shown. Leaves every enabled state as it is.
    void SetFileOpen(bool open);
    // The window became active: the Paste button follows the clipboard.
    void FormActivate();

    // The context menu of the five edits.
    QMenu* EditPopup1 = nullptr;

signals:
    // The window has closed (its close query let it): the program ends.
    void Closed();

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // A question file dropped on the window (or its file:// address) is opened.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // request: what the command line given to the window asks for, if one was given.
    void FormCreate(const StartRequest* request);
    // The action table: every menu item, tool button and context menu item to its command.
    void ConnectCommands();
    void ConnectDocument();
    void SetIcons();
    void SetFonts();
    // Puts the form and the question list into a splitter between the bars.
    void MakeListArea();
    // Stacks the shown bars, the record form and the question list. Without the list the
    // window fits the form and the bars; with it the window can be resized, the form keeps
    // its size at the top left and the list takes the rest.
    void ArrangeBars();
    // Ansicht | Liste filtern: the list shown, the focus in its filter.
    void FilterList();
    void FitStatusPanels();
    // Every enabled state that follows the document, the names of undo and redo, and the
    // status panels, from the document's state.
    void UpdateActions();
    // Cut and Copy follow the selection of the edit the user works in.
    void ShowSelection();
    // The Paste button follows the clipboard.
    void ShowClipboard();
    // The caption that names the open file.
    void ShowFileCaption();
    // The caption as it stands (the program's, or the open file's), in the editor's language.
    void ShowCaption();
    void FitHintPanel();
    // The hint the window shows where a control has none: how to begin while no file is open.
    void ShowWindowHint();
    // Shows a hint in the hint line of the status bar.
    void DisplayHint(const QString& hint);
    // Every text that is not the form's own, after a change of language.
    void Retranslate();
    // The language menu's item of the language the editor speaks is checked.
    void CheckLanguage();
    void ShowWebPageHint();
    void ShowSubmenuHints();

    std::unique_ptr<Ui::TBorvanFrm> ui;
    QuestionDocument* document_;         // a child of the window
    RecordCommands* records_ = nullptr;  // a child of the form
    // Gone before the window's edits are: its event filter must not reach a window being
    // destroyed.
    std::unique_ptr<EditCommands> edits_;
    FileChecks* checks_ = nullptr;          // a child of the window
    PrintCommands* prints_ = nullptr;       // a child of the window
    ExchangeCommands* exchange_ = nullptr;  // a child of the window
    RecoveryCommands* recovery_ = nullptr;  // a child of the window
    DiskChanges* disk_ = nullptr;           // a child of the window
    SearchCommands* search_ = nullptr;      // a child of the window
    std::unique_ptr<FileCommands> files_;
    Spelling* spelling_ = nullptr;                  // a child of the window
    SpellingCommands* spellingCommands_ = nullptr;  // a child of the window
    QSplitter* listSplitter_ = nullptr;
    QuestionList* list_ = nullptr;
    ListCommands* listCommands_ = nullptr;  // a child of the list
    QSize listWindowSize_;    // the window's size when the list was shown last, from the settings
    QByteArray listState_;    // the splitter's state while the list is hidden, or from the settings
    bool listShown_ = false;  // the list was shown when the bars were last arranged
    RecentFiles* recent_ = nullptr;  // a child of the window
    QString windowHint_;
    bool fileShown_ = false;
    bool captionNamesFile_ = false;
};
