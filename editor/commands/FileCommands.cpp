#include "editor/commands/FileCommands.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "editor/Settings.h"
#include "editor/commands/CommandLine.h"
#include "editor/commands/CountLine.h"
#include "editor/commands/DiskChanges.h"
#include "editor/commands/FileChecks.h"
#include "editor/commands/RecoveryCommands.h"
#include "editor/document/QuestionDocument.h"
#include "editor/language/DosText.h"
#include "editor/widgets/Ndatdlg.h"
#include "platform/ErrorHandler.h"
#include "questions/AsciiText.h"
#include "questions/Mircls.h"

FileCommands::FileCommands(QuestionDocument& document, FileChecks& checks, QWidget* owner,
                           RecoveryCommands* recovery, DiskChanges* disk)
    : document_(document), checks_(checks), owner_(owner), recovery_(recovery), disk_(disk) {
    SaveDialog1.overwritePrompt = true;
    // A name typed without extension gets the one the open dialog looks for.
    SaveDialog1.defaultExt = QStringLiteral("qfd");
    // The game looks for its files in lower case.
    SaveDialog2.defaultExt = QStringLiteral("raf");
    SaveDialog2.overwritePrompt = false;
}

bool FileCommands::Reads(const QString& name, bool hiddenMode) {
    const QuestionDocument::NameKind kind = QuestionDocument::KindOfName(name);
    return kind == QuestionDocument::NameKind::QuestionText ||
           (kind == QuestionDocument::NameKind::Raf && hiddenMode);
}

FileReadAhead FileCommands::ReadAhead(const StartRequest& request) {
    if (request.file.isEmpty() || !Reads(request.file, request.hiddenMode)) return {};
    return FileReadAhead(request.file);
}

bool FileCommands::LoadFile(const QString& name) {
    if (!Reads(name, document_.hiddenMode())) {
        switch (QuestionDocument::KindOfName(name)) {
            case QuestionDocument::NameKind::Raf:
                platform::MessageDlg(tr("RAF-Daten können momentan nicht gelesen werden!"),
                                     platform::MsgType::Error, platform::mbCancel);
                break;
            case QuestionDocument::NameKind::PlainText:
                platform::MessageDlg(tr("Dies ist aber kein Texteditor, gell?!"),
                                     platform::MsgType::Warning, platform::mbYes);
                break;
            default: {
                const QString path = QDir::cleanPath(QDir::current().absoluteFilePath(name));
                platform::MessageDlg(
                    tr("Unbekanntes Dateiformat.\rKann Datei \"%1\" nicht öffnen.").arg(path),
                    platform::MsgType::Error, platform::mbCancel);
            }
        }
        return false;
    }
    try {
        // Unsaved changes left behind by an editor that ended come first, if the user wants.
        if (recovery_ && recovery_->OfferFor(name)) return true;
        CountLine::Load(document_, name);
    } catch (const std::exception& e) {
        // The window keeps its file, name, caption and appearance.
        platform::ShowException(e);
        return false;
    }
    return true;
}

bool FileCommands::OpenFile(const QString& name) {
    if (!QuerySave()) return false;
    return LoadFile(name);
}

void FileCommands::SetDialogFolder(const QString& folder) {
    dialogFolder_ = folder;
    for (platform::FileDialogState* state : {&OpenDialog1, &SaveDialog1, &SaveDialog2})
        state->folder = folder;
}

void FileCommands::ChoseFile(const QString& name) {
    const QString folder = QFileInfo(name).absolutePath();
    if (folder == dialogFolder_) return;
    SetDialogFolder(folder);
    Settings::SetFileDialogFolder(folder);
}

bool FileCommands::QuerySave() {
    if (!document_.isModified()) return true;
    const platform::ModalResult answer = platform::MessageDlg(
        tr("Die Datei \"%1\" wurde geändert.\rÄnderungen speichern?").arg(document_.shownName()),
        platform::MsgType::Confirmation, platform::mbYes | platform::mbNo | platform::mbCancel);
    switch (answer) {
        case platform::ModalResult::Cancel:
            return false;
        case platform::ModalResult::Yes:
            // Going on is only safe when the changes are on disk: a cancelled Save As
            // keeps the file open. A failing save throws and ends the caller's command.
            return Save();
        default:
            return true;
    }
}

bool FileCommands::Save() {
    if (!document_.isOpen()) return false;
    // Question text written over a RAF file that was opened would destroy the game's file.
    if (document_.isUntitled() || document_.readAsRaf()) return SaveAs();
    // Someone else's change on disk is not written over without a word.
    if (disk_ && !disk_->ConfirmSave()) return false;
    document_.save();
    if (disk_) disk_->Remember();
    return true;
}

bool FileCommands::SaveAs() {
    if (!document_.isOpen()) return false;
    SaveDialog1.title = tr("Fragedatei speichern...");
    SaveDialog1.filter = tr("Mirelo Fragedatei (*.qfd)|*.qfd");
    if (!platform::ExecuteSaveDialog(owner_, SaveDialog1)) return false;
    ChoseFile(SaveDialog1.fileName);
    document_.saveAs(SaveDialog1.fileName);
    return true;
}

void FileCommands::Export() {
    if (!document_.isOpen()) return;
    // Questions with problems are exported only when the user says so.
    if (!checks_.ConfirmExport()) return;
    SaveDialog2.title = tr("Fragedatei exportieren...");
    SaveDialog2.filter =
        tr("Mirelo Classic DOS-RAF (*.raf)|*.raf|Mirelo 2 Windows-RAF (*.raf)|*.raf");
    if (!platform::ExecuteSaveDialog(owner_, SaveDialog2)) return;
    ChoseFile(SaveDialog2.fileName);
    const QString name = SaveDialog2.fileName;
    if (!HasExportPrefix(QFile::encodeName(name).toStdString())) {
        // The core's text, which borvan-cli prints too, in the editor's language.
        platform::MessageDlg(tr("Der Export wurde abgebrochen:\rMirelo-RAF-Dateien müssen die "
                                "Vorsilbe \"mir-\"\rim Dateinamen haben!"),
                             platform::MsgType::Error, platform::mbYes);
        return;
    }
    document_.exportTo(name, SaveDialog2.filterIndex == 2 ? SaveWinRafKind : SaveDosRafKind);
}

void FileCommands::Open() {
    if (!QuerySave()) return;
    // Set on each use: the dialog speaks the language chosen last.
    OpenDialog1.title = tr("Mirelo-Datei öffnen...");
    OpenDialog1.filter = tr("Mirelo Fragetexte (*.qfd)|*.qfd;*.dat|Alle Dateien (*.*)|*.*");
    if (!platform::ExecuteOpenDialog(owner_, OpenDialog1)) return;
    ChoseFile(OpenDialog1.fileName);
    LoadFile(OpenDialog1.fileName);
}

void FileCommands::Close() {
    if (!document_.isOpen()) return;
    if (!QuerySave()) return;
    // The caption keeps naming the closed file until the next New or Open.
    document_.close();
}

void FileCommands::New() {
    if (!QuerySave()) return;
    TNeueDatDlg dialog(owner_);
    if (platform::ShowModal(dialog) != QDialog::Accepted) return;
    const HeaderTexts header = dialog.values();
    document_.newFile(header.title, header.author, header.copyright);
}

void FileCommands::FileInformation() {
    if (!document_.isOpen()) return;
    const StatisticsTexts statistics = checks_.Statistics();
    const TMireloFile& file = *document_.file();
    TNeueDatDlg dialog(owner_);
    dialog.setWindowTitle(tr("Dateiinformationen"));
    dialog.setValues({dostext::Shown(file.Title), dostext::Shown(file.AuthorInfo),
                      dostext::Shown(file.CopyrightInfo)});
    dialog.ShowStatistics(statistics);
    if (platform::ShowModal(dialog) != QDialog::Accepted) return;
    // Confirming is a change, so that Save becomes available.
    const HeaderTexts header = dialog.values();
    document_.setHeader(header.title, header.author, header.copyright);
}
