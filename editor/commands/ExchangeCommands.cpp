/*
 * Moves questions between the open document and the exchange formats along two paths. On the way
 * in, Import and the question list's paste request parse a file or the clipboard into an
 * ImportResult. Take then settles with the user whether and where the good records go in, and
 * Report sums up the new range through the file check. On the way out, ExportAs picks a name and
 * format in the save dialog and hands them to ExportFile. ExportFile writes a copy of the file
 * that carries the shown record's unstored edits, then lists the questions the format left out.
 */
#include "editor/commands/ExchangeCommands.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QWidget>
#include <set>
#include <utility>

#include "editor/DialogFolders.h"
#include "editor/commands/FileChecks.h"
#include "editor/commands/RecordCommands.h"
#include "editor/language/ImportTexts.h"
#include "editor/widgets/Icons.h"
#include "editor/widgets/ImportProblemsDialog.h"
#include "editor/widgets/QuestionList.h"
#include "interchange/Csv.h"
#include "platform/ErrorHandler.h"
#include "questions/FileCheck.h"
#include "questions/FileIo.h"

namespace {

// Turns a dialog's file name into QFile's local 8-bit name encoding, which the std::string based
// file functions below take.
std::string Encoded(const QString& name) {
    return QFile::encodeName(name).toStdString();
}

// The import dialog's entries by number (from 1): none where the file's name and bytes
// decide.
constexpr std::optional<ExchangeFormat> kImportFormats[] = {
    std::nullopt,          ExchangeFormat::Csv,  ExchangeFormat::Xlsx,         ExchangeFormat::Gift,
    ExchangeFormat::Aiken, ExchangeFormat::Json, ExchangeFormat::QuestionText, std::nullopt,
};

// One export dialog entry: the format written, the extension added to a name typed without one,
// and the format's name in the messages.
struct ExportEntry {
    ExchangeFormat format;
    const char* extension;
    const char* name;  // as the messages name the format
};
// The export dialog's entries by number (from 1).
constexpr ExportEntry kExportFormats[] = {
    {ExchangeFormat::Csv, "csv", "CSV"},    {ExchangeFormat::Xlsx, "xlsx", "Excel"},
    {ExchangeFormat::Gift, "gift", "GIFT"}, {ExchangeFormat::Aiken, "txt", "Aiken"},
    {ExchangeFormat::Json, "json", "JSON"},
};

// Problems come first, then notices, each as place and text for the problems dialog; with
// problems, the notices are shown only there.
std::vector<ImportProblemsDialog::Entry> Entries(const ImportResult& result) {
    std::vector<ImportProblemsDialog::Entry> entries;
    for (const auto* list : {&result.problems, &result.notices})
        for (const ImportProblem& p : *list)
            entries.push_back({ImportProblemPlaceShown(p), ImportProblemTextShown(p)});
    return entries;
}

}  // namespace

// Both actions and this object belong to owner, so they go with the window; the list is only
// connected to, not kept.
ExchangeCommands::ExchangeCommands(QuestionDocument& document, RecordCommands& records,
                                   FileChecks& checks, QuestionList& list, QWidget& owner,
                                   std::function<void(const QString&)> hint)
    : QObject(&owner),
      document_(document),
      records_(records),
      checks_(checks),
      owner_(owner),
      hint_(std::move(hint)),
      import_(new QAction(&owner)),
      export_(new QAction(&owner)) {
    import_->setObjectName(QStringLiteral("Importieren1"));
    import_->setIcon(BorvanIcons::Icon(QStringLiteral("open")));
    export_->setObjectName(QStringLiteral("Exportierenals1"));
    export_->setIcon(BorvanIcons::Icon(QStringLiteral("export")));
    // The dialog asks before overwriting and has extensionFromFilter set; ExportAs still appends
    // the entry's extension itself when the returned name has no suffix.
    exportDialog_.overwritePrompt = true;
    exportDialog_.extensionFromFilter = true;
    // A paste requested in the question list runs PasteRows inside platform::RunCommand, as the
    // file check's jumps do.
    connect(&list, &QuestionList::pasteRequested, this,
            [this] { platform::RunCommand([this] { PasteRows(); }); });
    // Gives the actions their texts here; later calls redo them in the current language.
    Retranslate();
}

void ExchangeCommands::Retranslate() {
    // The letters: unique in the Datei menu and none of the window's Alt keys (the menu
    // bar's D, B, I, ?; the form's S, R, F, K, A; Alt+X, V, N, L, H, Y).
    import_->setText(tr("I&mportieren..."));
    import_->setStatusTip(
        tr("Übernimmt Fragen aus einer Tabelle (CSV, Excel), aus GIFT, Aiken "
           "oder JSON in die Datei"));
    // The tool tip repeats the status tip, so both follow one translation.
    import_->setToolTip(import_->statusTip());
    export_->setText(tr("Expor&tieren als..."));
    export_->setStatusTip(
        tr("Schreibt die Fragen der Datei als Tabelle (CSV, Excel), als GIFT, Aiken oder JSON"));
    export_->setToolTip(export_->statusTip());
}

// ---------------------------------------------------------------------------------------
// In

void ExchangeCommands::Import() {
    // Title and filter are set on each call so they speak the language chosen last; the filter's
    // eight entries match kImportFormats in order.
    importDialog_.title = tr("Fragen importieren...");
    importDialog_.filter =
        tr("Alle Austauschformate (*.csv;*.xlsx;*.gift;*.txt;*.json;*.qfd)|"
           "*.csv;*.tsv;*.xlsx;*.gift;*.aiken;*.txt;*.json;*.qfd;*.dat|"
           "CSV-Tabellen (*.csv)|*.csv;*.tsv|Excel-Arbeitsmappen (*.xlsx)|*.xlsx|"
           "GIFT (*.gift;*.txt)|*.gift;*.txt|Aiken (*.txt)|*.aiken;*.txt|JSON (*.json)|*.json|"
           "Mirelo Fragetexte (*.qfd)|*.qfd;*.dat|Alle Dateien (*.*)|*.*");
    dialogfolders::Propose(importDialog_, Settings::OwnFolder::Import);
    if (!platform::ExecuteOpenDialog(&owner_, importDialog_)) return;
    dialogfolders::Remember(Settings::OwnFolder::Import, importDialog_.fileName);
    const int entry = importDialog_.filterIndex;
    const bool known = entry >= 1 && entry <= static_cast<int>(std::size(kImportFormats));
    // A name's own extension comes first; the entry decides for the others (".txt").
    std::optional<ExchangeFormat> format;
    // Example: a name that FormatFromExtension has no answer for, chosen under entry 5 (Aiken),
    // gets kImportFormats[4], which is Aiken. Entry 1 or 8, or an index outside 1 to 8, leaves
    // format empty, and ImportFile then detects it from the name and bytes.
    if (!FormatFromExtension(Encoded(importDialog_.fileName)) && known)
        format = kImportFormats[entry - 1];
    ImportFile(importDialog_.fileName, format);
}

void ExchangeCommands::ImportFile(const QString& name, std::optional<ExchangeFormat> format) {
    // The whole file is read before the format is known, since detection may look at its bytes.
    const FileBytes bytes = ReadWholeFile(Encoded(name));
    // A format passed in wins; otherwise DetectFormat decides from the encoded name and the bytes.
    const ExchangeFormat read = format ? *format : DetectFormat(Encoded(name), bytes);
    // Both RAF kinds are refused outside the hidden mode, before any parsing, with the message
    // text and translation context of the file commands.
    if ((read == ExchangeFormat::DosRaf || read == ExchangeFormat::WinRaf) &&
        !document_.hiddenMode()) {
        // As opening one: the editor does not read the game's files.
        platform::MessageDlg(QCoreApplication::translate(
                                 "FileCommands", "RAF-Daten können momentan nicht gelesen werden!"),
                             platform::MsgType::Error, platform::mbCancel);
        return;
    }
    ImportResult result = ParseExchange(read, bytes);
    const QString heading =
        tr("In der Datei „%1“ wurden Probleme gefunden.").arg(QFileInfo(name).fileName());
    // Records go after the last one, at document_.count(); with no file open, Take makes them a
    // new file instead.
    Take(std::move(result), heading, QuestionDocument::Insertion::Import, document_.count());
}

void ExchangeCommands::PasteRows() {
    // Pasting needs an open file, since the rows go after its shown record.
    if (!document_.isOpen()) return;
    const QString text = QGuiApplication::clipboard()->text();
    ImportResult result;
    // An empty clipboard leaves result empty, so the message below says there is nothing;
    // toStdString hands the text over as UTF-8.
    if (!text.isEmpty()) result = ParseDelimited(text.toStdString());
    // Rows that gave only problems still go on to Take, where the problems dialog shows them.
    if (result.records.empty() && result.problems.empty()) {
        platform::MessageDlg(tr("Die Zwischenablage enthält keine Fragen."),
                             platform::MsgType::Information, platform::mbOK);
        return;
    }
    // Example: with the third record shown, current() is 2 and the rows go in at 3, right after
    // it.
    Take(std::move(result), tr("In den Zeilen aus der Zwischenablage wurden Probleme gefunden."),
         QuestionDocument::Insertion::Paste, document_.current() + 1);
}

void ExchangeCommands::Take(ImportResult result, const QString& heading,
                            QuestionDocument::Insertion kind, std::int32_t row) {
    // With problems, the user sees them all, with the number of good and rejected records, before
    // anything changes.
    if (!result.problems.empty()) {
        ImportProblemsDialog dialog(heading, Entries(result),
                                    static_cast<int>(result.records.size()), result.rejected,
                                    &owner_);
        // Cancelling, or accepting when no record was good, changes nothing.
        if (platform::ShowModal(dialog) != QDialog::Accepted || result.records.empty()) return;
    }
    const auto count = static_cast<std::int32_t>(result.records.size());
    // This also ends a problem-free result without records, and without any message.
    if (count == 0) return;
    // Where there were problems, the notices were in their list already.
    std::vector<ImportProblem> notices;
    if (result.problems.empty()) notices = std::move(result.notices);
    std::int32_t first = 0;
    if (document_.isOpen()) {
        // The document inserts before row under the given kind and returns the rows they took;
        // none means nothing went in, so nothing is reported.
        const std::vector<std::int32_t> rows =
            document_.insertRecords(row, std::move(result.records), kind);
        if (rows.empty()) return;
        first = rows.front();
    } else {
        // With no file open, the import becomes the file, so first stays 0 and Report looks at
        // records 1 to count.
        document_.openImported(std::make_unique<TMireloFile>(FileFromImport(std::move(result))));
    }
    Report(first, count, kind, notices);
}

void ExchangeCommands::Report(std::int32_t first, std::int32_t count,
                              QuestionDocument::Insertion kind,
                              const std::vector<ImportProblem>& notices) {
    // These are sets, so a record with several problems counts once per kind.
    std::set<std::int32_t> faulty, duplicates;
    // The check runs over the whole file, but only problems of the new records count; p.record
    // counts from 1, first from 0. Example: first 10 and count 3 keep records 11 to 13.
    for (const Problem& p : FindProblems(document_.file()->Records)) {
        if (p.record - 1 < first || p.record - 1 >= first + count) continue;
        (p.kind == ProblemKind::DuplicateQuestion ? duplicates : faulty).insert(p.record);
    }
    const bool import = kind == QuestionDocument::Insertion::Import;
    // One question gets its own sentence; otherwise %1 takes count, as in "12 Fragen importiert."
    QString text =
        count == 1 ? (import ? tr("Eine Frage importiert.") : tr("Eine Frage eingefügt."))
                   : (import ? tr("%1 Fragen importiert.") : tr("%1 Fragen eingefügt.")).arg(count);
    const bool findings = !faulty.empty() || !duplicates.empty();
    if (findings)
        text += QLatin1Char(' ') + tr("Davon mit Problemen: %1, doppelt: %2 (Datei prüfen, F7).")
                                       .arg(faulty.size())
                                       .arg(duplicates.size());
    // The hint line gets the summary in every case; the boxes below only add to it.
    if (hint_) hint_(text);
    QString details;
    // Each notice goes on its own line, '\r' being the line break the message texts use.
    for (const ImportProblem& p : notices) details += QLatin1Char('\r') + ImportProblemShown(p);
    // Findings lead to a question that can open the problem list through checks_.Check(). Notices
    // alone get a plain box, and with neither only the hint remains.
    if (findings) {
        if (platform::MessageDlg(text + details + QStringLiteral("\r\r") +
                                     tr("Die Liste der Probleme jetzt anzeigen?"),
                                 platform::MsgType::Confirmation,
                                 platform::mbYes | platform::mbNo) == platform::ModalResult::Yes)
            checks_.Check();
    } else if (!details.isEmpty()) {
        platform::MessageDlg(text + details, platform::MsgType::Information, platform::mbOK);
    }
}

// ---------------------------------------------------------------------------------------
// Out

void ExchangeCommands::ExportAs() {
    // There is nothing to export without an open file.
    if (!document_.isOpen()) return;
    exportDialog_.title = tr("Fragedatei exportieren als...");
    exportDialog_.filter =
        tr("CSV-Tabelle (*.csv)|*.csv|Excel-Arbeitsmappe (*.xlsx)|*.xlsx|"
           "GIFT (*.gift)|*.gift|Aiken (*.txt)|*.txt|JSON (*.json)|*.json");
    // The proposed name is the document's own unless the document is untitled.
    dialogfolders::Propose(exportDialog_, Settings::OwnFolder::ExportAs,
                           document_.isUntitled() ? QString() : document_.fileName());
    if (!platform::ExecuteSaveDialog(&owner_, exportDialog_)) return;
    dialogfolders::Remember(Settings::OwnFolder::ExportAs, exportDialog_.fileName);
    const int entry = exportDialog_.filterIndex;
    // An entry outside 1 to 5 falls back to the first, CSV.
    const ExportEntry& chosen =
        kExportFormats[entry >= 1 && entry <= static_cast<int>(std::size(kExportFormats))
                           ? entry - 1
                           : 0];
    QString name = exportDialog_.fileName;
    // Example: "fragen" under entry 2 becomes "fragen.xlsx", while "fragen.txt" under entry 1
    // keeps its name but is written as CSV.
    if (QFileInfo(name).suffix().isEmpty())
        name += QLatin1Char('.') + QString::fromLatin1(chosen.extension);
    ExportFile(name, chosen.format);
}

void ExchangeCommands::ExportFile(const QString& name, ExchangeFormat format) {
    if (!document_.isOpen()) return;
    // The file as the window shows it: the shown record's edits that are not stored yet
    // included, and nothing stored for them.
    TMireloFile shown = *document_.file();
    // Only an index inside the records is replaced; with no record shown, the stored records go
    // out as they are.
    if (shown.Current >= 0 && shown.Current < shown.Count())
        shown.Records[static_cast<std::size_t>(shown.Current)] = records_.OnScreen();
    const std::vector<ImportProblem> leftOut =
        WriteExchangeFile(shown, Encoded(name), format, ExportOptions{});
    // Example: 50 questions with 3 left out report 45 written.
    const auto written = shown.Count() - static_cast<std::int32_t>(leftOut.size());
    QString formatName;
    // A format missing from kExportFormats leaves formatName empty in the texts.
    for (const ExportEntry& e : kExportFormats)
        if (e.format == format) formatName = QString::fromLatin1(e.name);
    const QString text = tr("%1 Fragen als %2 nach „%3“ exportiert.")
                             .arg(written)
                             .arg(formatName, QFileInfo(name).fileName());
    if (hint_) hint_(text);
    if (leftOut.empty()) return;
    // A box of the screen's height at most: the first of them, and that there are more.
    constexpr std::size_t Shown = 20;
    QString list;
    for (std::size_t i = 0; i < leftOut.size() && i < Shown; ++i)
        list += QLatin1Char('\r') + ImportProblemShown(leftOut[i]);
    if (leftOut.size() > Shown) list += QStringLiteral("\r…");
    platform::MessageDlg(text + QLatin1Char('\r') +
                             tr("%1 Fragen lassen sich in %2 nicht darstellen und fehlen darin:")
                                 .arg(leftOut.size())
                                 .arg(formatName) +
                             list,
                         platform::MsgType::Information, platform::mbOK);
}
