/*
 * Builds the three print menu actions and runs printing, print preview and PDF export through one
 * shared preparation step. AskJob stores the shown record and asks the print options, which
 * options_ keeps between calls. It turns them into a PrintJob with the file, the records to print,
 * a title and the date. Each command then sends that job to its own output: the system print
 * dialog and printer, Qt's preview dialog, or a save dialog and the PDF writer. The texts are set
 * in Retranslate, so a change of language can refresh them.
 */
#include "editor/commands/PrintCommands.h"

#include <QAction>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "editor/DialogFolders.h"
#include "editor/commands/RecordCommands.h"
#include "editor/document/QuestionDocument.h"
#include "editor/widgets/Icons.h"
#include "editor/widgets/PrintOptionsDialog.h"
#include "print/PdfExport.h"
#include "print/QuestionSheet.h"

namespace {

// The action is owned by owner, so it lives as long as the window, and it carries a fixed object
// name and the named icon.
QAction* NewItem(QWidget& owner, const char* name, const char* icon) {
    auto* item = new QAction(&owner);
    item->setObjectName(QString::fromLatin1(name));
    item->setIcon(BorvanIcons::Icon(QString::fromLatin1(icon)));
    return item;
}

}  // namespace

PrintCommands::PrintCommands(QuestionDocument& document, RecordCommands& records,
                             Selection selection, QWidget& owner)
    : QObject(&owner),
      document_(document),
      records_(records),
      selection_(std::move(selection)),
      owner_(owner),
      print_(NewItem(owner, "Drucken1", "print")),
      preview_(NewItem(owner, "Seitenansicht1", "preview")),
      pdf_(NewItem(owner, "PdfExportieren1", "pdf")) {
    print_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    // These dialog settings are set once; the title and filter are set on every export so they
    // follow the language.
    pdfDialog_.defaultExt = QStringLiteral("pdf");
    pdfDialog_.overwritePrompt = true;
    // Called once here so the actions have their texts before the window shows them.
    Retranslate();
}

void PrintCommands::Retranslate() {
    // The letters: unique in the Datei menu and none of the window's Alt keys (the menu
    // bar's D, B, I, ?; the form's S, R, F, K, A): "Drucken" has no free letter left.
    print_->setText(tr("Fra&gen drucken..."));
    print_->setStatusTip(tr("Druckt die Fragen der Datei"));
    // The tooltip repeats the status tip, so both read the same.
    print_->setToolTip(print_->statusTip());
    preview_->setText(tr("Seitenansic&ht..."));
    preview_->setStatusTip(tr("Zeigt die Seiten so, wie sie gedruckt werden"));
    preview_->setToolTip(preview_->statusTip());
    pdf_->setText(tr("Als &PDF exportieren..."));
    pdf_->setStatusTip(tr("Schreibt die Fragen der Datei als PDF-Dokument"));
    pdf_->setToolTip(pdf_->statusTip());
}

std::optional<print::PrintJob> PrintCommands::AskJob() {
    if (!document_.isOpen()) return std::nullopt;
    // Stored before the job is built, so the shown record's unstored edits reach the paper.
    records_.StoreRecord();
    const std::vector<std::int32_t> selected =
        selection_ ? selection_() : std::vector<std::int32_t>{};
    PrintOptionsDialog dialog(!selected.empty(), &owner_);
    dialog.setOptions(options_);
    if (platform::ShowModal(dialog) != QDialog::Accepted) return std::nullopt;
    // Accepted options replace the kept ones, so the next dialog opens with them.
    options_ = dialog.options();

    // isOpen was checked above, so there is a file to point to.
    const TMireloFile& file = *document_.file();
    print::PrintJob job;
    job.file = &file;
    job.records =
        print::RecordsToPrint(options_.scope, document_.count(), document_.current(), selected);
    job.solutions = options_.solutions;
    job.answerKey = options_.answerKey;
    // Only the file part of the shown name is used; a shown name of /data/quiz.raf gives quiz.raf.
    job.fallbackTitle = QFileInfo(document_.shownName()).fileName();
    job.date = QDate::currentDate();
    return job;
}

void PrintCommands::Print() {
    std::optional<print::PrintJob> job = AskJob();
    if (!job) return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(print::SheetTitle(*job));
    QPrintDialog dialog(&printer, &owner_);
    // Printing the selection or the current page is switched off, which leaves all pages or a page
    // range.
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    if (platform::ShowModal(dialog) != QDialog::Accepted) return;
    // Only an explicit page range limits the job; otherwise fromPage and toPage stay as AskJob
    // left them.
    if (printer.printRange() == QPrinter::PageRange) {
        job->fromPage = printer.fromPage();
        job->toPage = printer.toPage();
    }
    // A result of 0 counts as the printer not starting, and the user is told.
    if (print::PrintQuestions(printer, *job) == 0)
        platform::MessageDlg(tr("Der Drucker konnte nicht gestartet werden."),
                             platform::MsgType::Error, platform::mbOK);
}

void PrintCommands::Preview() {
    std::optional<print::PrintJob> job = AskJob();
    if (!job) return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(print::SheetTitle(*job));
    QPrintPreviewDialog dialog(&printer, &owner_);
    dialog.setObjectName(QStringLiteral("PrintPreview"));
    dialog.setWindowTitle(tr("Seitenansicht"));
    // The preview asks for pages whenever it needs them, and each time the whole job is painted
    // into its printer. The lambda holds job by reference, which works because the dialog runs
    // modally inside this function.
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
            [&job](QPrinter* target) { print::PrintQuestions(*target, *job); });
    platform::ShowModal(dialog);
}

void PrintCommands::ExportPdf() {
    std::optional<print::PrintJob> job = AskJob();
    if (!job) return;
    // Title and filter are set on each call so they follow the current language.
    pdfDialog_.title = tr("Als PDF exportieren...");
    pdfDialog_.filter = tr("PDF-Dokumente (*.pdf)|*.pdf");
    dialogfolders::Propose(pdfDialog_, Settings::OwnFolder::Pdf,
                           document_.isUntitled() ? QString() : document_.fileName());
    if (!platform::ExecuteSaveDialog(&owner_, pdfDialog_)) return;
    // The chosen name is remembered for the PDF folder, so the next export starts there.
    dialogfolders::Remember(Settings::OwnFolder::Pdf, pdfDialog_.fileName);
    // QFile::encodeName turns the name into the local 8-bit encoding before it reaches the writer.
    print::WritePdf(QFile::encodeName(pdfDialog_.fileName).toStdString(), *job);
}
