/*
 * Moves one question record between its fields and the form's controls, and runs the answer list's
 * commands on the controls alone. ShowRecord fills the edits, the answer list and the two button
 * groups while showing_ is set, so the toggles it causes emit no changed(). StoreRecord reads the
 * controls back, converting each text with Stored. The answer commands (add, delete, key, double
 * click, drag and drop) change only the list and the answer edit, then call UserChanged, which
 * emits changed() unless a record is being shown. The button groups' ids are the record's
 * one-letter codes, so a code passes between record and buttons without a table.
 */
#include "editor/widgets/RecordForm.h"

#include <QButtonGroup>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <algorithm>

#include "editor/language/DosText.h"
#include "editor/widgets/AnswerListBox.h"
#include "platform/Dialogs.h"
#include "platform/ErrorHandler.h"
#include "platform/Fonts.h"
#include "ui_RecordForm.h"

using dostext::Shown;
using dostext::Stored;

namespace {

// A caption that would run past the edge of its panel with this system's font is set a
// little tighter (spaces first, then letters) so that it shows whole.
void FitCaption(QLabel* label) {
    // room runs from the label's left edge to 2 pixels short of the parent's right edge; a parent
    // 300 wide with the label at x 100 gives 198.
    const int room = label->parentWidget()->width() - 2 - label->x();
    // A caption of another language starts again from the form's own font.
    label->setFont(label->parentWidget()->font());
    QFont font = label->font();
    // At most six steps tighten the font, stopping as soon as the hint fits. Steps 1 and 2 set
    // word spacing to -1 and -2 pixels. Steps 3 to 6 keep word spacing at -2 and add letter
    // spacing of -0.25, -0.5, -0.75 and -1 pixel.
    for (int step = 1; label->sizeHint().width() > room && step <= 6; ++step) {
        if (step <= 2)
            font.setWordSpacing(-step);
        else
            font.setLetterSpacing(QFont::AbsoluteSpacing, -0.25 * (step - 2));
        label->setFont(font);
    }
    // The width never exceeds room; otherwise it is the larger of the current width and the hint.
    // A caption that still does not fit after six steps is cut at room rather than run past the
    // panel.
    label->resize(std::min(room, std::max(label->width(), label->sizeHint().width())),
                  label->height());
}

}  // namespace

// Both button groups are children of the form, so Qt deletes them with it; the generated ui object
// is owned by the unique_ptr.
RecordForm::RecordForm(QWidget* parent)
    : QFrame(parent),
      ui(std::make_unique<Ui::RecordForm>()),
      levels_(new QButtonGroup(this)),
      rightAnswers_(new QButtonGroup(this)) {
    ui->setupUi(this);

    // The edits' and the list's fixed-pitch face, 11 pixels high, black.
    const QFont fixed = platform::FixedPitchFont(11);
    // The static_casts give the initializer list one element type, since the controls are of
    // different classes.
    for (QWidget* w : {static_cast<QWidget*>(ui->Question1), static_cast<QWidget*>(ui->Question2),
                       static_cast<QWidget*>(ui->Question3), static_cast<QWidget*>(ui->CommentEdit),
                       static_cast<QWidget*>(ui->AnswerEdit), static_cast<QWidget*>(ui->Answers)}) {
        w->setFont(fixed);
        QPalette p = w->palette();
        p.setColor(QPalette::Text, Qt::black);
        w->setPalette(p);
    }

    // Ids are the level letters as characters. checkedId() in StoreRecord therefore gives the code
    // to store directly, and ShowRecord finds the button by the record's letter.
    levels_->addButton(ui->LevelItem0, 'A');
    levels_->addButton(ui->LevelItem1, 'B');
    levels_->addButton(ui->LevelItem2, 'C');
    levels_->addButton(ui->LevelItem3, 'D');
    // Ids are the right-answer codes. A record char with no button here leaves every one of them
    // unchecked in ShowRecord.
    rightAnswers_->addButton(ui->ARadioButton, 'a');
    rightAnswers_->addButton(ui->BRadioButton, 'b');
    rightAnswers_->addButton(ui->CRadioButton, 'c');
    rightAnswers_->addButton(ui->DRadioButton, 'd');
    rightAnswers_->addButton(ui->ERadioButton, 'e');
    rightAnswers_->addButton(ui->SchwarzerPeterRadioButton, 'x');
    rightAnswers_->addButton(ui->AllesRichtigRadioButton, 'r');
    rightAnswers_->addButton(ui->AllesFalschRadioButton, 'f');
    // Level and right answer: every change by the user is a change of the record.
    for (QButtonGroup* group : {levels_, rightAnswers_})
        connect(group, &QButtonGroup::idToggled, this, [this](int, bool on) {
            // Only the button switched on counts: in an exclusive group the button going off also
            // fires idToggled, so one click would otherwise be reported twice. During ShowRecord,
            // UserChanged drops it through showing_.
            if (on) platform::RunCommand([this] { UserChanged(); });
        });

    // The labels show their underlined letter but select nothing: a label that is its own
    // buddy takes the shortcut and, having no focus, does nothing with it.
    for (QLabel* label : {ui->Label1, ui->Label2, ui->Label3}) label->setBuddy(label);

    // Typing in the answer edit is no change of the record; it only enables or disables the add
    // button.
    connect(ui->AnswerEdit, &QLineEdit::textChanged, this,
            [this] { platform::RunCommand([this] { UpdateAddAnswerButton(); }); });
    connect(ui->AddAnswerButton, &QPushButton::clicked, this, [this] { AddAnswerButtonClick(); });
    // Enter in the answer edit adds the answer, as the button does while it is enabled.
    connect(ui->AnswerEdit, &QLineEdit::returnPressed, this, [this] {
        // Going through click() keeps Enter and the button on one path, AddAnswerButtonClick. The
        // enabled check keeps an empty text from being added.
        if (ui->AddAnswerButton->isEnabled()) ui->AddAnswerButton->click();
    });
    connect(ui->DeleteAnswerButton, &QPushButton::clicked, this,
            [this] { DeleteAnswerButtonClick(); });
    // Key, selection and double click reach the commands below as signals. Drag over and drop are
    // handed to the list box as handler functions instead.
    connect(ui->Answers, &TAnswerListBox::keyDown, this, [this](int key) { AnswersKeyDown(key); });
    connect(ui->Answers, &QListWidget::itemSelectionChanged, this, [this] { AnswersClick(); });
    connect(ui->Answers, &TAnswerListBox::doubleClicked, this, [this] { AnswersDblClick(); });
    ui->Answers->dragOverHandler = [this](QObject* source) { return AnswersDragOver(source); };
    ui->Answers->dragDropHandler = [this](QObject* source, const QPoint& pos) {
        AnswersDragDrop(source, pos);
    };
}

RecordForm::~RecordForm() = default;

void RecordForm::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        // Captions and hints only: the edits, the list and the buttons keep what they hold.
        ui->retranslateUi(this);
        // Fitting runs after retranslateUi because the new captions may be longer or shorter.
        // FitCaption also resets a tightened font left from an earlier fit.
        FitCaptions();
    }
    QFrame::changeEvent(event);
}

void RecordForm::FitCaptions() {
    for (QLabel* label : {ui->Label1, ui->Label2, ui->Label3}) FitCaption(label);
}

QLineEdit* RecordForm::Question1() const {
    return ui->Question1;
}
QLineEdit* RecordForm::Question2() const {
    return ui->Question2;
}
QLineEdit* RecordForm::Question3() const {
    return ui->Question3;
}
QLineEdit* RecordForm::CommentEdit() const {
    return ui->CommentEdit;
}
QLineEdit* RecordForm::AnswerEdit() const {
    return ui->AnswerEdit;
}
TAnswerListBox* RecordForm::Answers() const {
    return ui->Answers;
}
// AnswerEdit is left out: it holds an answer being typed, not a field of the record.
QList<QLineEdit*> RecordForm::TextEdits() const {
    return {ui->Question1, ui->Question2, ui->Question3, ui->CommentEdit};
}
QList<QLineEdit*> RecordForm::Edits() const {
    return {ui->Question1, ui->Question2, ui->Question3, ui->CommentEdit, ui->AnswerEdit};
}

// ---------------------------------------------------------------------------------------
// Transfer

void RecordForm::ShowRecord(const TQuestionRecord& r) {
    // showing_ stays true until this method returns, even by an exception, and is then restored to
    // its previous value. The setText and setChecked calls below therefore emit no changed().
    const QScopedValueRollback<bool> showing(showing_, true);

    ui->Question1->setText(Shown(r.Line1));
    ui->Question2->setText(Shown(r.Line2));
    ui->Question3->setText(Shown(r.Line3));
    ui->CommentEdit->setText(Shown(r.Comment));

    // Empty answers are skipped, so the list holds the non-empty ones packed from the top. A
    // record with A and C but no B shows C as the second row, and StoreRecord then writes it back
    // as B.
    ui->Answers->clear();
    for (const auto* answer : {&r.AnswerA, &r.AnswerB, &r.AnswerC, &r.AnswerD, &r.AnswerE})
        if (!answer->empty()) ui->Answers->addItem(Shown(*answer));

    // To show a code that matches no button, all must be able to go off at once.
    rightAnswers_->setExclusive(false);
    const QList<QAbstractButton*> buttons = rightAnswers_->buttons();
    // Each button id is compared with the record's char, so at most one button matches; 'r' checks
    // only AllesRichtigRadioButton.
    for (QAbstractButton* b : buttons) b->setChecked(rightAnswers_->id(b) == r.RightAnswer);
    // Turning exclusivity back on checks nothing. A record with an unknown code leaves the group
    // empty, and StoreRecord's checkedId() then gives -1.
    rightAnswers_->setExclusive(true);
    // Tab enters the group at its checked button (at the first when none is checked).
    QAbstractButton* tabStop = rightAnswers_->checkedButton();
    if (!tabStop) tabStop = ui->ARadioButton;
    for (QAbstractButton* b : buttons)
        b->setFocusPolicy(b == tabStop ? Qt::StrongFocus : Qt::ClickFocus);

    // A letter outside A to D leaves the selection as it was.
    const char level = r.Level >= 'a' && r.Level <= 'd' ? static_cast<char>(r.Level - 32) : r.Level;
    // Lower-case a to d are raised by subtracting 32 ('b' is 98, 'B' is 66). button() gives null
    // for any other char, so nothing is checked and the old selection stays.
    if (QAbstractButton* item = levels_->button(level)) item->setChecked(true);

    // Enables the right-answer buttons by the number of answers just shown.
    UpdateAnswerButtons();
}

void RecordForm::StoreRecord(TQuestionRecord& r) const {
    // Each text goes back through Stored, the reverse of the Shown used in ShowRecord.
    r.Line1 = Stored(ui->Question1->text());
    r.Line2 = Stored(ui->Question2->text());
    r.Line3 = Stored(ui->Question3->text());
    r.Comment = Stored(ui->CommentEdit->text());

    ShortString<34>* answers[] = {&r.AnswerA, &r.AnswerB, &r.AnswerC, &r.AnswerD, &r.AnswerE};
    // Answers fill A to E in list order, and the slots past the list's count are emptied. With
    // three answers, AnswerD and AnswerE become empty strings.
    for (int k = 0; k < 5; ++k)
        *answers[k] =
            k < ui->Answers->count() ? Stored(ui->Answers->item(k)->text()) : std::string();

    // -1 is QButtonGroup's id for no checked button; the record's field then keeps its value.
    if (const int code = rightAnswers_->checkedId(); code != -1)
        r.RightAnswer = static_cast<char>(code);
    if (const int level = levels_->checkedId(); level != -1) r.Level = static_cast<char>(level);
}

void RecordForm::UpdateAnswerButtons() {
    const int k = ui->Answers->count();
    // A letter button is enabled only when its answer exists: with three answers A to C are on, D
    // and E off. The three special answers need at least one answer. Disabling a button does not
    // uncheck it.
    ui->ARadioButton->setEnabled(k > 0);
    ui->BRadioButton->setEnabled(k > 1);
    ui->CRadioButton->setEnabled(k > 2);
    ui->DRadioButton->setEnabled(k > 3);
    ui->ERadioButton->setEnabled(k > 4);
    ui->SchwarzerPeterRadioButton->setEnabled(k > 0);
    ui->AllesRichtigRadioButton->setEnabled(k > 0);
    ui->AllesFalschRadioButton->setEnabled(k > 0);
}

void RecordForm::UpdateAddAnswerButton() {
    ui->AddAnswerButton->setEnabled(!ui->AnswerEdit->text().isEmpty());
}

void RecordForm::UserChanged() {
    if (!showing_) emit changed();
}

// ---------------------------------------------------------------------------------------
// Fields by name

QLineEdit* RecordForm::EditOf(RecordField field) const {
    // Only the four text fields have an edit. Answers and any other field give nullptr, which the
    // callers below take as the sign to work on the answer list.
    switch (field) {
        case RecordField::Line1:
            return ui->Question1;
        case RecordField::Line2:
            return ui->Question2;
        case RecordField::Line3:
            return ui->Question3;
        case RecordField::Comment:
            return ui->CommentEdit;
        default:
            return nullptr;
    }
}

void RecordForm::FocusField(RecordField field) {
    if (QLineEdit* edit = EditOf(field)) {
        edit->setFocus(Qt::OtherFocusReason);
        return;
    }
    // When the answer has no row in the list, the current row stays as it was, but the list still
    // takes the focus.
    const int row = AnswerIndex(field);
    if (row < ui->Answers->count()) ui->Answers->setCurrentRow(row);
    ui->Answers->setFocus(Qt::OtherFocusReason);
}

void RecordForm::FocusAnswers() {
    if (ui->Answers->count() < 2) {
        ui->AnswerEdit->setFocus(Qt::OtherFocusReason);
        return;
    }
    FocusField(RecordField::AnswerA);
}

void RecordForm::SelectInField(RecordField field, int start, int length) {
    if (QLineEdit* edit = EditOf(field)) {
        edit->setFocus(Qt::OtherFocusReason);
        edit->setSelection(start, length);
        return;
    }
    const int row = AnswerIndex(field);
    // An answer with no row in the list is neither selected nor put into the edit, and the focus
    // does not move.
    if (row >= ui->Answers->count()) return;
    ui->Answers->setCurrentRow(row);
    // The answer's text is copied into the edit so that a part of it can be selected; the list row
    // keeps its text.
    ui->AnswerEdit->setText(ui->Answers->item(row)->text());
    ui->AnswerEdit->setFocus(Qt::OtherFocusReason);
    ui->AnswerEdit->setSelection(start, length);
}

// ---------------------------------------------------------------------------------------
// Answers

int RecordForm::SelectedRow() const {
    const QList<QListWidgetItem*> selected = ui->Answers->selectedItems();
    // The row of the first selected item, or -1 when nothing is selected.
    return selected.isEmpty() ? -1 : ui->Answers->row(selected.first());
}

void RecordForm::RemoveAnswer(int row) {
    // takeItem hands the item over to the caller, so it is deleted here. Current item and
    // selection are cleared so no other answer stays marked.
    delete ui->Answers->takeItem(row);
    ui->Answers->setCurrentItem(nullptr);
    ui->Answers->clearSelection();
    UpdateAnswerButtons();
    UserChanged();
}

void RecordForm::AddAnswerButtonClick() {
    platform::RunCommand([&] {
        // Five is the most a record holds (AnswerA to AnswerE). A sixth is refused with a message,
        // and the edit keeps its text.
        if (ui->Answers->count() >= 5) {
            platform::MessageDlg(tr("Die maximal zulässige Antwortzahl ist erreicht.\r"
                                    "Sie müsser zuerst eine Antwort, um wieder Platz\r"
                                    "zu schaffen."),
                                 platform::MsgType::Information, platform::mbOK);
            return;
        }
        // The text goes in as typed; StoreRecord converts it to the stored form.
        ui->Answers->addItem(ui->AnswerEdit->text());
        ui->AnswerEdit->clear();
        UpdateAnswerButtons();
        UserChanged();
    });
}

void RecordForm::DeleteAnswerButtonClick() {
    platform::RunCommand([&] {
        const int row = SelectedRow();
        if (row >= 0) RemoveAnswer(row);
        UpdateAnswerButtons();
        // The button goes off after each press, whether or not a row was removed, until a
        // selection change enables it again through AnswersClick.
        ui->DeleteAnswerButton->setEnabled(false);
    });
}

void RecordForm::AnswersKeyDown(int key) {
    platform::RunCommand([&] {
        // A key that then moves the selection enables the button again.
        ui->DeleteAnswerButton->setEnabled(false);
        if (key == Qt::Key_Delete) {
            const int row = SelectedRow();
            if (row >= 0) RemoveAnswer(row);
        }
    });
}

void RecordForm::AnswersClick() {
    // Runs on each change of the list's selection, so the delete button is enabled exactly while a
    // row is selected.
    platform::RunCommand([&] { ui->DeleteAnswerButton->setEnabled(SelectedRow() >= 0); });
}

void RecordForm::AnswersDblClick() {
    platform::RunCommand([&] {
        const int row = SelectedRow();
        if (row < 0) return;
        // The answer goes back into the edit, to be changed and added again.
        ui->AnswerEdit->setText(ui->Answers->item(row)->text());
        RemoveAnswer(row);
    });
}

bool RecordForm::AnswersDragOver(QObject* source) const {
    // Any QListWidget source is accepted, the answer list itself among them.
    return qobject_cast<QListWidget*>(source) != nullptr;
}

void RecordForm::AnswersDragDrop(QObject* source, const QPoint& pos) {
    if (!AnswersDragOver(source)) return;
    // A failed move leaves the list as it was; no message.
    try {
        // The selected answer moves to the row under the drop point; changed() is emitted only
        // when the order really changed.
        if (MoveAnswer(SelectedRow(), ui->Answers->RowAt(pos))) UserChanged();
    } catch (...) {
    }
}

bool RecordForm::MoveAnswer(int from, int to) {
    const int n = ui->Answers->count();
    if (from < 0 || from >= n) return false;
    // A drop below the last row, or anywhere without a row, moves the answer to the end: with four
    // answers, from 1 and to -1 becomes to 3.
    if (to < 0 || to >= n) to = n - 1;
    if (to == from) return false;
    // After takeItem the list has n-1 rows, so inserting at to puts the item at index to. Moving
    // from 0 to 2 in A,B,C,D gives B,C,A,D.
    QListWidgetItem* item = ui->Answers->takeItem(from);
    ui->Answers->insertItem(to, item);
    // The moved item becomes current, so a following drag or delete acts on it.
    ui->Answers->setCurrentItem(item);
    return true;
}
