#pragma once

#include <QCoreApplication>
#include <QString>

#include "platform/Dialogs.h"

class DiskChanges;
class FileChecks;
class FileReadAhead;
class RecoveryCommands;
class QWidget;
class QuestionDocument;
struct StartRequest;
struct StatisticsTexts;

// The file commands and the question that guards unsaved changes: the flows that lead from
// the dialogs to the document. The three file dialogs live here, so
// each keeps the name and filter entry chosen last.
class FileCommands {
    Q_DECLARE_TR_FUNCTIONS(FileCommands)

public:
    // owner: the window that the dialogs belong to. checks: what the export asks and the file
    // information shows. recovery: offers a recovery copy of a file being opened (none:
    // files open as saved). disk: asks before a save over a file changed elsewhere.
    FileCommands(QuestionDocument& document, FileChecks& checks, QWidget* owner,
                 RecoveryCommands* recovery = nullptr, DiskChanges* disk = nullptr);

    platform::FileDialogState OpenDialog1;
    platform::FileDialogState SaveDialog1;
    platform::FileDialogState SaveDialog2;

    // Opens a named file: refuses names by their extension with a message, reports a file
    // that cannot be read, and otherwise puts it in place. True when it was loaded.
    bool LoadFile(const QString& name);
    // Whether LoadFile goes on to read a file of that name (the others it refuses by their
    // extension), in the hidden mode or not.
    static bool Reads(const QString& name, bool hiddenMode);
    // The file that the command line will load, read ahead; nothing when it loads none.
    static FileReadAhead ReadAhead(const StartRequest& request);
    // Opens a file chosen outside the open dialog (dropped on the window, or from the list of
    // recent files): asks about unsaved changes first. True when it was loaded.
    bool OpenFile(const QString& name);
    // The folder the file dialogs show while none has chosen a file yet.
    void SetDialogFolder(const QString& folder);
    // The folder of the file chosen last in a file dialog, or none.
    QString DialogFolder() const { return dialogFolder_; }
    // Asks about unsaved changes. True when the caller may go on: nothing was changed, the
    // changes were given up, or they were saved. False when the user cancelled or chose to
    // save and nothing was saved. A failing save throws.
    bool QuerySave();

    void Open();
    // Save and Save As; each gives whether the file was written.
    bool Save();
    bool SaveAs();
    void Export();
    void Close();
    void New();
    // The header dialog with the file's statistics shown below the texts.
    void FileInformation();

private:
    QuestionDocument& document_;
    FileChecks& checks_;
    QWidget* owner_;
    QString dialogFolder_;
    // Notes the chosen file's folder, for the next start.
    void ChoseFile(const QString& name);
    RecoveryCommands* recovery_;
    DiskChanges* disk_;
};
