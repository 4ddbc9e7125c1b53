// The main window's file commands: New, Open, Save, Save As, Export, Close, file
// information, and the question that guards unsaved changes.
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <string>

#include "editor/BorvanFrm.h"
#include "editor/DosText.h"
#include "editor/Ndatdlg.h"
#include "platform/Dialogs.h"
#include "platform/ErrorHandler.h"
#include "questions/Mircls.h"

namespace {

const QString Untitled = QStringLiteral("Unbenannt");

// File names go to the question file in the system's encoding.
std::string Encoded(const QString& name) {
    return QFile::encodeName(name).toStdString();
}

}  // namespace

bool TBorvanFrm::ReadsAsRaf(const QString& name) {
    return QString::fromStdString(FileExtension(Encoded(name))).toUpper() == QLatin1String(".RAF");
}

void TBorvanFrm::SetUpFileDialogs() {
    OpenDialog1.title = QStringLiteral("Mirelo-Datei öffnen...");
    OpenDialog1.filter =
        QStringLiteral("Mirelo Fragetexte (*.qfd)|*.qfd;*.dat|Alle Dateien (*.*)|*.*");

    SaveDialog1.title = QStringLiteral("Fragedatei speichern...");
    SaveDialog1.filter = QStringLiteral("Mirelo Fragedatei (*.qfd)|*.qfd");
    SaveDialog1.overwritePrompt = true;

    SaveDialog2.title = QStringLiteral("Fragedatei exportieren...");
    SaveDialog2.filter =
        QStringLiteral("Mirelo Classic DOS-RAF (*.raf)|*.raf|Mirelo 2 Windows-RAF (*.raf)|*.raf");
    // The game looks for its files in lower case.
    SaveDialog2.defaultExt = QStringLiteral("raf");
    SaveDialog2.overwritePrompt = false;
}

// ---------------------------------------------------------------------------------------
// Unsaved changes and closing

bool TBorvanFrm::QuerySave(QObject* sender) {
    (void)sender;
    if (!Modified) return true;
    const platform::ModalResult answer = platform::MessageDlg(
        QStringLiteral("Die Datei \"") + FileName +
            QStringLiteral("\" wurde geändert.\rÄnderungen speichern?"),
        platform::MsgType::Confirmation, platform::mbYes | platform::mbNo | platform::mbCancel);
    switch (answer) {
        case platform::ModalResult::Cancel:
            return false;
        case platform::ModalResult::Yes:
            // Going on is only safe when the changes are on disk: a cancelled Save As
            // keeps the file open. A failing save throws and ends the caller's command.
            return SaveFile();
        default:
            return true;
    }
}

void TBorvanFrm::FormCloseQuery(QObject* sender, bool& canClose) {
    canClose = QuerySave(sender);
}

void TBorvanFrm::closeEvent(QCloseEvent* event) {
    bool canClose = false;
    platform::RunCommand([&] { FormCloseQuery(this, canClose); });
    if (!canClose) {
        event->ignore();
        return;
    }
    event->accept();
    emit Closed();
}

// ---------------------------------------------------------------------------------------
// Saving

bool TBorvanFrm::SaveFile() {
    if (!QuestionFile) return false;
    // Question text written over a RAF file that was opened would destroy the game's file.
    if (FileName == Untitled || FileIsRaf) return SaveFileAs();
    // What is on screen is what gets written.
    StoreRecord();
    const QString path = QFileInfo(QDir::current(), FileName).absoluteFilePath();
    QuestionFile->SaveAs(Encoded(path), SaveQuestionTextKind);
    SetModified(false);
    return true;
}

bool TBorvanFrm::SaveFileAs() {
    if (!QuestionFile) return false;
    SaveDialog1.title = QStringLiteral("Fragedatei speichern...");
    SaveDialog1.filter = QStringLiteral("Mirelo Fragedatei (*.qfd)|*.qfd");
    if (!platform::ExecuteSaveDialog(this, SaveDialog1)) return false;
    const QString name = SaveDialog1.fileName;
    StoreRecord();
    QuestionFile->SaveAs(Encoded(name), SaveQuestionTextKind);
    FileName = name;
    // What is under the name now is question text, whatever its extension.
    FileIsRaf = false;
    SetModified(false);
    ShowFileCaption();
    return true;
}

void TBorvanFrm::Speichern1Click() {
    platform::RunCommand([&] { SaveFile(); });
}

void TBorvanFrm::Speichernunter1Click() {
    platform::RunCommand([&] { SaveFileAs(); });
}

void TBorvanFrm::Exportieren1Click() {
    platform::RunCommand([&] {
        if (!QuestionFile) return;
        SaveDialog2.title = QStringLiteral("Fragedatei exportieren...");
        if (!platform::ExecuteSaveDialog(this, SaveDialog2)) return;
        const QString name = SaveDialog2.fileName;
        // The game takes only files whose path carries its prefix.
        if (!name.toUpper().contains(QLatin1String("MIR-"))) {
            platform::MessageDlg(
                QStringLiteral("Der Export wurde abgebrochen:\rMirelo-RAF-Dateien müssen die "
                               "Vorsilbe \"mir-\"\rim Dateinamen haben!"),
                platform::MsgType::Error, platform::mbYes);
            return;
        }
        StoreRecord();
        QuestionFile->SaveAs(Encoded(name),
                             SaveDialog2.filterIndex == 2 ? SaveWinRafKind : SaveDosRafKind);
    });
}

// ---------------------------------------------------------------------------------------
// Opening, closing, new file

void TBorvanFrm::ffnen1Click() {
    platform::RunCommand([&] {
        if (!QuerySave()) return;
        if (!platform::ExecuteOpenDialog(this, OpenDialog1)) return;
        LoadFile(OpenDialog1.fileName);
    });
}

void TBorvanFrm::Schlieen1Click() {
    platform::RunCommand([&] {
        if (!QuestionFile) return;
        if (!QuerySave()) return;
        SetFileOpen(false);
        SetModified(false);
        QuestionFile.reset();
        // The caption keeps naming the closed file until the next New or Open.
    });
}

void TBorvanFrm::Neu1Click() {
    platform::RunCommand([&] {
        if (!QuerySave()) return;
        TNeueDatDlg dialog(this);
        if (platform::ShowModal(dialog) != QDialog::Accepted) return;

        // The new file is complete before it replaces the old one.
        auto file = std::make_unique<TMireloFile>();
        file->Title = dostext::Stored(dialog.TitleEdit->text());
        file->AuthorInfo = dostext::Stored(dialog.AutorInfoEdit->text());
        file->CopyrightInfo = dostext::Stored(dialog.CopyrightInfoEdit->text());
        file->Append();

        FileName = Untitled;
        FileIsRaf = false;
        QuestionFile = std::move(file);
        ShowRecord();
        SetFileOpen(true);
        SetModified(true);
        UpdateStatus();
        ShowFileCaption();
    });
}

void TBorvanFrm::Dateiinformationen1Click() {
    platform::RunCommand([&] {
        if (!QuestionFile) return;
        TNeueDatDlg dialog(this);
        dialog.setWindowTitle(QStringLiteral("Dateiinformationen"));
        dialog.TitleEdit->setText(dostext::Shown(QuestionFile->Title));
        dialog.AutorInfoEdit->setText(dostext::Shown(QuestionFile->AuthorInfo));
        dialog.CopyrightInfoEdit->setText(dostext::Shown(QuestionFile->CopyrightInfo));
        if (platform::ShowModal(dialog) != QDialog::Accepted) return;

        QuestionFile->Title = dostext::Stored(dialog.TitleEdit->text());
        QuestionFile->AuthorInfo = dostext::Stored(dialog.AutorInfoEdit->text());
        QuestionFile->CopyrightInfo = dostext::Stored(dialog.CopyrightInfoEdit->text());
        // Confirming is a change, so that Save becomes available.
        SetModified(true);
    });
}
