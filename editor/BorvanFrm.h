#pragma once

#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <memory>

#include "questions/Mircls.h"

namespace Ui {
class TBorvanFrm;
}

class EditCommands;
class FileChecks;
class FileCommands;
class QAction;
class QCloseEvent;
class QLineEdit;
class QMenu;
class QuestionDocument;
class RecordCommands;
class RecordForm;
class SearchCommands;
struct StartRequest;

// The editor's main window: tool bar, menus, the record form and the status bar. The open
// file is the document's; the window shows it and turns commands into its operations.
class TBorvanFrm : public QMainWindow {
    Q_OBJECT

public:
    // arguments: the command line without the program's name, read as the window is made
    // (the program itself reads its command line before Qt and applies it once the window
    // is shown).
    explicit TBorvanFrm(const QStringList& arguments = {}, QWidget* parent = nullptr);
    ~TBorvanFrm() override;

    QuestionDocument& Document() const { return *document_; }
    RecordForm& Form() const;
    FileCommands& Files() const { return *files_; }
    SearchCommands& Search() const { return *search_; }
    FileChecks& Checks() const { return *checks_; }

    // "-k": read by nothing.
    bool ConvertRequested = false;

    // Carries out what the command line asks for: help, the usage message, the flags and
    // the file to load.
    void ApplyCommandLine(const StartRequest& request);

    // Opens a named file into the window; true when it was loaded.
    bool LoadFile(const QString& name);
    // The working record into the controls, and back.
    void ShowRecord();
    void StoreRecord();
    void UpdateStatus();
    void UpdateAnswerButtons();
    void SetFileOpen(bool open);
    void SetModified(bool modified);
    void SetSelection(const QString& text);
    QString Selection() const { return selection_; }
    // Shows a hint in the hint line of the status bar.
    void DisplayHint(const QString& hint);
    // Stores the shown record, moves to the record at index (clamped to the file) and shows
    // it, like every record command.
    void GoToRecord(int index);

    // Moves the answer at from to the place of the answer at to, or to the end when to is
    // negative or past the last answer. Gives whether the order changed.
    bool MoveAnswer(int from, int to);

    // Window events.
    void FormActivate();

    // Record commands, told apart by the sender's "tag" (1 first ... 7 take over).
    void DataControlClick(QObject* sender);
    void Gehezu1Click();

    // Suchen, Weitersuchen, Rückwärts suchen, Ersetzen.
    void Suchen1Click();
    void Weitersuchen1Click();
    void Rckwrtssuchen1Click();
    void Ersetzen1Click();

    // Undo and redo of the file's steps.
    void Rckgngig1Click();
    void Wiederherstellen1Click();

    // Answers.
    void AddAnswerButtonClick();
    void DeleteAnswerButtonClick();
    void AnswersKeyDown(int key);
    void AnswersClick();
    void AnswersDblClick();
    bool AnswersDragOver(QObject* source) const;
    void AnswersDragDrop(QObject* source, const QPoint& pos);

    // The five edits.
    void CommentEditChange(QLineEdit* edit);
    void AnswerEditChange();
    void Question1MouseUp(QLineEdit* edit);
    void AnswerEditExit();

    // Clipboard commands on the focused edit.
    void Ausschneiden1Click();
    void Kopieren1Click();
    void Einfgen1Click();
    void Lschen1Click();

    // File commands, new file and file information.
    void Neu1Click();
    void ffnen1Click();
    void Speichern1Click();
    void Speichernunter1Click();
    void Exportieren1Click();
    void Schlieen1Click();
    void Dateiinformationen1Click();
    // Asks about unsaved changes. True when the caller may go on: nothing was changed, the
    // changes were given up, or they were saved. False when the user cancelled or chose to
    // save and nothing was saved. A failing save throws.
    bool QuerySave(QObject* sender = nullptr);
    // The window's close query: every way of closing the window runs it.
    void FormCloseQuery(QObject* sender, bool& canClose);

    // Help, web page, About box, quit.
    void Hilfethemen1Click();
    void InderHilfesuchen1Click();
    void WeitereInfosundUpdates1Click();
    void Infober1Click();
    void Beenden1Click();

    // View menu: each item shows or hides its bar, as it is checked.
    void Symbolleiste1Click();
    void Statusleiste1Click();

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

private:
    void FormCreate(const QStringList& arguments);
    void ConnectCommands();
    void ConnectDocument();
    void SetIcons();
    void SetFonts();
    // Stacks the shown bars and the record form, and fits the window to them.
    void ArrangeBars();
    void FitStatusPanels();
    void UserChanged();
    // The undo and redo items name the step they would take back or do again.
    void UpdateUndoActions();
    // Enables the commands that depend on the modified flag.
    void ApplyModified(bool modified);
    // The caption that names the open file.
    void ShowFileCaption();
    // The caption as it stands (the program's, or the open file's), in the editor's language.
    void ShowCaption();
    void FitHintPanel();
    // The hint the window shows where a control has none: how to begin while no file is open.
    void ShowWindowHint();
    // Every text that is not the form's own, after a change of language.
    void Retranslate();
    // The language menu's item of the language the editor speaks is checked.
    void CheckLanguage();
    void ShowWebPageHint();

    std::unique_ptr<Ui::TBorvanFrm> ui;
    QuestionDocument* document_;
    std::unique_ptr<FileCommands> files_;
    SearchCommands* search_ = nullptr;
    FileChecks* checks_;  // a child of the window
    std::unique_ptr<RecordCommands> records_;
    // Gone before the window's edits are: its event filter must not reach a window being
    // destroyed.
    std::unique_ptr<EditCommands> edits_;
    QString selection_;
    QString windowHint_;
    bool fileShown_ = false;
    bool captionNamesFile_ = false;
};
