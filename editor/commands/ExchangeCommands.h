#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

#include "editor/document/QuestionDocument.h"
#include "interchange/Exchange.h"
#include "platform/Dialogs.h"

class FileChecks;
class QAction;
class QWidget;
class QuestionList;
class RecordCommands;

// Questions in and out of the exchange formats: Datei → Importieren (tables, GIFT, Aiken,
// JSON and question text, appended to the open file or as a new one), Datei → Exportieren
// als (the open file, as shown, in one of those formats), and rows pasted into the question
// list. Whatever comes in is checked as the readers check it: with problems nothing is
// taken unless the user takes the good questions, and then they come in as one undo step.
class ExchangeCommands : public QObject {
    Q_OBJECT
public:
    // hint: shows a text in the window's hint line. owner: the window the dialogs belong to.
    ExchangeCommands(QuestionDocument& document, RecordCommands& records, FileChecks& checks,
                     QuestionList& list, QWidget& owner, std::function<void(const QString&)> hint);

    // The menu items; the window puts them into its Datei menu.
    QAction* ImportAction() const { return import_; }
    QAction* ExportAction() const { return export_; }

    // A file chosen in the open dialog.
    void Import();
    // Reads the named file (in format, or the one its name and bytes show) and takes its
    // questions: appended to the open file, or as a new unnamed file when none is open.
    void ImportFile(const QString& name, std::optional<ExchangeFormat> format = {});
    // A name and format chosen in the save dialog.
    void ExportAs();
    // The open file as shown into the named file in the format; the questions the format
    // cannot express are left out and listed.
    void ExportFile(const QString& name, ExchangeFormat format);
    // The clipboard's tab-separated rows as new questions after the shown one.
    void PasteRows();

    // The items' texts in the editor's language.
    void Retranslate();

private:
    // Takes the good questions of result (after asking, when it has problems) before row.
    void Take(ImportResult result, const QString& heading, QuestionDocument::Insertion kind,
              std::int32_t row);
    // Tells how many came in and how many of them the file check finds fault with.
    void Report(std::int32_t first, std::int32_t count, QuestionDocument::Insertion kind,
                const std::vector<ImportProblem>& notices);

    QuestionDocument& document_;
    RecordCommands& records_;
    FileChecks& checks_;
    QWidget& owner_;
    std::function<void(const QString&)> hint_;
    QAction* import_;
    QAction* export_;
    platform::FileDialogState importDialog_;
    platform::FileDialogState exportDialog_;
};
