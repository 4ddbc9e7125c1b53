#pragma once

#include <QObject>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/Dialogs.h"
#include "print/PrintOptions.h"

class QAction;
class QWidget;
class QuestionDocument;
class RecordCommands;

namespace print {
struct PrintJob;
}

// Datei → Drucken, Seitenansicht and Als PDF exportieren: each asks the print options
// first and puts the questions on paper as the window shows them, the shown record's
// unstored edits included (they are stored first, as for every command).
class PrintCommands : public QObject {
    Q_OBJECT
public:
    // The indexes (from 0) of the records the question list has selected; none without a
    // list or a selection.
    using Selection = std::function<std::vector<std::int32_t>()>;

    // owner: the window the dialogs belong to.
    PrintCommands(QuestionDocument& document, RecordCommands& records, Selection selection,
                  QWidget& owner);

    // The menu items; the window puts them in its menu and enables them with a file open.
    QAction* PrintAction() const { return print_; }
    QAction* PreviewAction() const { return preview_; }
    QAction* PdfAction() const { return pdf_; }

    // The system's print dialog, then the printer.
    void Print();
    // Qt's print preview, from which the user may print too.
    void Preview();
    // A file name, then the PDF.
    void ExportPdf();

    // The items' texts in the editor's language.
    void Retranslate();

private:
    // The options asked and the job they give, or none when the user cancelled.
    std::optional<print::PrintJob> AskJob();

    QuestionDocument& document_;
    RecordCommands& records_;
    Selection selection_;
    QWidget& owner_;
    QAction* print_;
    QAction* preview_;
    QAction* pdf_;
    // Kept between uses, as the other file dialogs and the options are.
    print::PrintOptions options_;
    platform::FileDialogState pdfDialog_;
};
