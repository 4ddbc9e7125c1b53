/*
 * Runs the search and replace commands behind the search window. Each command first goes through
 * Begin, which takes the window's text and options and stores the shown record, and then searches
 * the document's records with a TextSearch. A match is shown by going to its record and selecting
 * the text in the form's field. It is kept in current_, so the next search or Replace starts from
 * it. current_ counts only while the document still shows that record, and it is dropped when a
 * file opens or closes. Results go through Tell, which keeps the hint as a rule so that
 * Retranslate can build it again in another language.
 */
#include "editor/commands/SearchCommands.h"

#include <QLineEdit>
#include <QListWidget>

#include "editor/Settings.h"
#include "editor/commands/RecordCommands.h"
#include "editor/document/QuestionDocument.h"
#include "editor/language/CoreTexts.h"
#include "editor/language/DosText.h"
#include "editor/widgets/RecordForm.h"
#include "editor/widgets/SearchDialog.h"
#include "platform/Dialogs.h"
#include "platform/ErrorHandler.h"
#include "questions/RecordFields.h"

namespace {

// The form lists the filled answers without gaps: an answer's row is the number of filled
// answers before it.
RecordField ShownField(const TQuestionRecord& record, RecordField field) {
    // Fields other than answers map to themselves. Example: with answers 0 and 2 filled and answer
    // 1 empty, a match in answer 2 finds one filled answer before it, so it is shown in answer row
    // 1.
    if (!IsAnswer(field)) return field;
    int row = 0;
    for (int k = 0; k < AnswerIndex(field); ++k)
        if (!FieldText(record, AnswerField(k)).empty()) ++row;
    return AnswerField(row);
}

// The count comes before the singular or plural word; zero takes the plural, as in "0 Datensätze".
QString Plural(int n, const QString& one, const QString& many) {
    return QString::number(n) + QLatin1Char(' ') + (n == 1 ? one : many);
}

}  // namespace

SearchCommands::SearchCommands(QuestionDocument& document, RecordForm& form,
                               RecordCommands& records, QWidget& owner,
                               std::function<void(const QString&)> showHint)
    : QObject(&owner),
      document_(document),
      form_(form),
      records_(records),
      owner_(owner),
      showHint_(std::move(showHint)),
      dialog_(new SearchDialog(&owner)) {
    // Find next from the window goes in the direction its controls choose.
    connect(dialog_, &SearchDialog::FindNextRequested, this,
            [this] { RunFindNext(dialog_->Direction()); });
    connect(dialog_, &SearchDialog::ReplaceRequested, this, [this] { ReplaceCurrent(); });
    connect(dialog_, &SearchDialog::ReplaceAllRequested, this, [this] { ReplaceAll(); });
    connect(dialog_, &SearchDialog::Closed, this, [this] { GiveKeyboardBack(); });
    // Record indexes of the kept match belong to the file that was open, so the match is dropped
    // on every open or close; the window hides only when no file remains open.
    connect(&document_, &QuestionDocument::openChanged, this, [this](bool open) {
        current_.reset();
        if (!open) dialog_->hide();
    });
}

void SearchCommands::Find() {
    if (!document_.isOpen()) return;
    dialog_->ShowFor(false);
}

void SearchCommands::Replace() {
    if (!document_.isOpen()) return;
    dialog_->ShowFor(true);
}

void SearchCommands::FindNext(SearchDirection direction) {
    if (!document_.isOpen()) return;
    // With no text there is nothing to find again, so the window opens in its present mode (search
    // or replace) instead.
    if (dialog_->Text().isEmpty()) {
        dialog_->ShowFor(dialog_->ReplaceMode());
        return;
    }
    RunFindNext(direction);
}

std::optional<TextSearch> SearchCommands::Begin() {
    const QString text = dialog_->Text();
    if (!document_.isOpen() || text.isEmpty()) return std::nullopt;
    // The record is stored before searching, so the form's unsaved edits are part of the records
    // that are searched and replaced.
    dialog_->RememberText(text);
    records_.StoreRecord();
    // The options are remembered for the next start; the texts are not.
    Settings::SetSearch(dialog_->Options());
    // The text is converted with dostext::Stored into the form the records keep, so the search
    // compares stored text with stored text.
    return TextSearch(dostext::Stored(text), dialog_->Options());
}

std::optional<SearchMatch> SearchCommands::Current() const {
    // A match whose record is no longer the shown one does not count, because the user has moved
    // on; searching then starts from the shown record.
    if (current_ && current_->record == document_.current()) return current_;
    return std::nullopt;
}

void SearchCommands::RunFindNext(SearchDirection direction) {
    platform::RunCommand([&] {
        const auto search = Begin();
        if (!search) return;
        QuestionDocument& document = document_;
        // After the match shown, or from the start of the shown record.
        SearchPosition from{document.current(), RecordField::Line1, 0};
        if (const auto shown = Current())
            from = direction == SearchDirection::Forward ? shown->end() : shown->begin();
        const auto match = search->Find(document.file()->Records, from, direction);
        if (!match) {
            NotFound(dialog_->Text());
            return;
        }
        Show(*match, direction);
    });
}

void SearchCommands::Show(const SearchMatch& match, SearchDirection direction) {
    records_.GoTo(match.record);
    const TQuestionRecord& record = document_.file()->Records[match.record];
    // The match's field in the record is turned into the row the form shows it in before the text
    // is selected.
    const RecordField shown = ShownField(record, match.field);
    form_.SelectInField(shown, static_cast<int>(match.start), static_cast<int>(match.length));
    // This is set after the selection, so the next Find next or Replace starts from this match.
    current_ = match;
    // The hint is a rule over copied values rather than a finished text, so Retranslate can build
    // it again; record + 1 makes records count from one.
    Tell([record = match.record, shown, wrapped = match.wrapped, direction] {
        QString hint =
            tr("Gefunden in Datensatz %1 (%2)").arg(record + 1).arg(FieldNameText(shown));
        if (wrapped)
            hint = (direction == SearchDirection::Forward ? tr("Suche am Anfang fortgesetzt")
                                                          : tr("Suche am Ende fortgesetzt")) +
                   QStringLiteral(". ") + hint;
        return hint;
    });
}

void SearchCommands::Tell(std::function<QString()> hint) {
    told_ = std::move(hint);
    // An empty rule clears both the hint line and the status line.
    toldText_ = told_ ? told_() : QString();
    showHint_(toldText_);
    dialog_->SetStatus(toldText_);
}

void SearchCommands::Retranslate(const QString& windowHint) {
    if (!told_) return;
    // Only where the result still showed: a hint shown since is not brought back.
    const QString now = told_();
    // Each place is updated only while it still shows the old text, which is compared before
    // toldText_ is replaced.
    if (windowHint == toldText_) showHint_(now);
    if (dialog_->Status() == toldText_) dialog_->SetStatus(now);
    toldText_ = now;
}

void SearchCommands::NotFound(const QString& text) {
    // The last result is cleared, so a change of language does not bring back the hint of an
    // earlier match.
    Tell({});
    platform::MessageDlg(tr("\"%1\" wurde nicht gefunden.").arg(text),
                         platform::MsgType::Information, platform::mbOK);
}

void SearchCommands::GiveKeyboardBack() {
    owner_.activateWindow();
    owner_.raise();
}

void SearchCommands::ReplaceCurrent() {
    platform::RunCommand([&] {
        const auto search = Begin();
        if (!search) return;
        const auto shown = Current();
        // Without a current match nothing is replaced: the first press finds a match and the next
        // press replaces it.
        if (!shown) {
            RunFindNext(SearchDirection::Forward);
            return;
        }
        QuestionDocument& document = document_;
        const std::string replacement = dostext::Stored(dialog_->Replacement());
        // A copy of the record is changed and handed to replaceRecords as one undo step, but only
        // when ReplaceMatch reports a change.
        TQuestionRecord record = document.file()->Records[shown->record];
        if (ReplaceMatch(record, *search, *shown, replacement)) {
            document.replaceRecords(
                {"SearchCommands", QT_TRANSLATE_NOOP("SearchCommands", "Ersetzen")},
                {{shown->record, record}});
            // Go on after the new text.
            const std::size_t end =
                std::min(shown->start + replacement.size(), FieldText(record, shown->field).size());
            current_ = SearchMatch{shown->record, shown->field, shown->start, end - shown->start};
        }
        // Replaced or not, the search goes on to the next match.
        RunFindNext(SearchDirection::Forward);
    });
}

void SearchCommands::ReplaceAll() {
    platform::RunCommand([&] {
        const auto search = Begin();
        if (!search) return;
        QuestionDocument& document = document_;
        // The plan counts matches, records, cut texts and kept answers before anything changes, so
        // the question can show them.
        ReplaceAllPlan plan = PlanReplaceAll(document.file()->Records, *search,
                                             dostext::Stored(dialog_->Replacement()));
        const int keptAnswers = plan.count.keptAnswers;
        const QString kept =
            keptAnswers == 0 ? QString()
            : keptAnswers == 1
                ? tr("\r1 Antwort, die leer würde, bleibt unverändert.")
                : tr("\r%1 Antworten, die leer würden, bleiben unverändert.").arg(keptAnswers);
        // With no match at all, a plain "not found" is shown when no answer was kept; otherwise
        // the message explains why nothing changed.
        if (plan.count.matches == 0) {
            if (kept.isEmpty())
                NotFound(dialog_->Text());
            else
                platform::MessageDlg(tr("Nichts ersetzt.") + kept, platform::MsgType::Information,
                                     platform::mbOK);
            return;
        }
        QString question = tr("%1 in %2 ersetzen?")
                               .arg(Plural(plan.count.matches, tr("Treffer", "one match"),
                                           tr("Treffer", "several matches")),
                                    Plural(plan.records, tr("Datensatz", "one record"),
                                           tr("Datensätzen", "in several records")));
        const int cut = plan.count.cutTexts;
        if (cut == 1)
            question += tr("\r1 Text wird dabei länger als sein Feld und am Ende gekürzt.");
        else if (cut > 1)
            question +=
                tr("\r%1 Texte werden dabei länger als ihr Feld und am Ende gekürzt.").arg(cut);
        question += kept;
        if (platform::MessageDlg(question, platform::MsgType::Confirmation,
                                 platform::mbYes | platform::mbNo) != platform::ModalResult::Yes)
            return;
        const int changed = plan.changedRecords;
        // Matches may shift once the texts change, so the kept match is dropped.
        current_.reset();
        // The document gets replaceTexts, one undo step for all records, only when at least one
        // record changes.
        if (changed > 0)
            document.replaceTexts(
                {"SearchCommands", QT_TRANSLATE_NOOP("SearchCommands", "Alle ersetzen")},
                std::move(plan.changed));
        Tell({});
        platform::MessageDlg(tr("%1 geändert.")
                                 .arg(Plural(changed, tr("Datensatz", "one record"),
                                             tr("Datensätze", "several records"))),
                             platform::MsgType::Information, platform::mbOK);
    });
}
