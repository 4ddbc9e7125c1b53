#pragma once

#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <memory>

#include "platform/Dialogs.h"
#include "questions/Mircls.h"

namespace Ui {
class TBorvanFrm;
}

class QAction;
class QCloseEvent;
class QLineEdit;
class QMenu;
class QRadioButton;

// The editor's main window: tool bar, menus, the record form that shows and edits one
// question record of the open question file, and the status bar.
class TBorvanFrm : public QMainWindow {
    Q_OBJECT

public:
    // arguments: the command line without the program's name.
    explicit TBorvanFrm(const QStringList& arguments = {}, QWidget* parent = nullptr);
    ~TBorvanFrm() override;

    // Window state.
    std::unique_ptr<TMireloFile> QuestionFile;  // none while no file is open
    QString FileName = QStringLiteral("Unbenannt");
    bool Modified = false;
    bool HiddenMode = false;        // "-blip": RAF files may be loaded
    bool ConvertRequested = false;  // "-k": read by nothing
    // The file on disk under FileName is a RAF file (loaded in the hidden mode): plain Save
    // must not write question text over it and asks for a name instead.
    bool FileIsRaf = false;
    // The file dialogs keep the name and filter entry chosen last.
    platform::FileDialogState OpenDialog1;
    platform::FileDialogState SaveDialog1;
    platform::FileDialogState SaveDialog2;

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

    // Moves the answer at from to the place of the answer at to, or to the end when to is
    // negative or past the last answer. Gives whether the order changed.
    bool MoveAnswer(int from, int to);

    // Window events.
    void FormActivate();

    // Record commands, told apart by the sender's "tag" (1 first ... 7 take over).
    void DataControlClick(QObject* sender);
    void Gehezu1Click();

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
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate(const QStringList& arguments);
    void ConnectCommands();
    void SetIcons();
    void SetFonts();
    // Stacks the shown bars and the record form, and fits the window to them.
    void ArrangeBars();
    QLineEdit* FocusedEdit() const;
    bool IsRecordEdit(const QObject* object) const;
    QList<QRadioButton*> RightAnswerButtons() const;  // in the order a..e, x, r, f
    int LevelIndex() const;
    void SetLevelIndex(int index);
    void RemoveAnswer(int row);
    void UserChanged();
    // Whether the question file reads a file of that name as RAF.
    static bool ReadsAsRaf(const QString& name);
    // The caption that names the open file.
    void ShowFileCaption();
    // Save and Save As; each gives whether the file was written.
    bool SaveFile();
    bool SaveFileAs();
    // The file dialogs' titles, filters and options.
    void SetUpFileDialogs();

    std::unique_ptr<Ui::TBorvanFrm> ui;
    QString selection_;
    // The selection of the edit that gave the focus to the menu bar (Alt, Alt+letter), which
    // the edit itself drops then; it is given back when the focus returns.
    struct KeptSelection {
        QLineEdit* edit = nullptr;
        int start = 0;
        int end = 0;
        int cursor = 0;
    } menuBarSelection_;
    QString windowHint_;
    // Set while ShowRecord fills the controls, so that showing a record is no change.
    bool showing_ = false;
};
