#pragma once

#include <QFrame>
#include <QString>
#include <memory>

#include "questions/Mircls.h"
#include "questions/RecordFields.h"

namespace Ui {
class RecordForm;
}

class QButtonGroup;
class QLineEdit;
class QPoint;
class QRadioButton;
class TAnswerListBox;

// The record form of the main window (MainPanel): the three question lines, the comment,
// the answer edit and list, the level and the right answer. It shows one question record
// and takes it back; the answer list's commands work here, on the controls only.
class RecordForm : public QFrame {
    Q_OBJECT

public:
    explicit RecordForm(QWidget* parent = nullptr);
    ~RecordForm() override;

    // The record into the controls (DOS text shown as ANSI text). AnswerEdit keeps its text.
    void ShowRecord(const TQuestionRecord& record);
    // The controls into record; what the controls cannot tell (no right answer or level
    // checked, the number) stays as it was.
    void StoreRecord(TQuestionRecord& record) const;
    void UpdateAnswerButtons();
    // The add button is enabled while the answer edit holds text.
    void UpdateAddAnswerButton();
    // Fits the labels' captions to the form in the font they are shown in.
    void FitCaptions();
    // True while ShowRecord fills the controls: showing a record is no change.
    bool IsShowing() const { return showing_; }
    // A change made by the user: emits changed(), except while a record is being shown.
    void UserChanged();

    // The focus into a field; an answer is selected in the list.
    void FocusField(RecordField field);
    // Where a problem of the answers is mended: the answer edit when there are too few
    // answers (a new one is typed there; the list takes no typing), else the first answer.
    void FocusAnswers();
    // Selects length characters from start in a field. For an answer the answer is selected
    // in the list and its text goes into the answer edit with the selection.
    void SelectInField(RecordField field, int start, int length);

    // The answer list's commands.
    void AddAnswerButtonClick();
    void DeleteAnswerButtonClick();
    void AnswersKeyDown(int key);
    void AnswersClick();
    void AnswersDblClick();
    bool AnswersDragOver(QObject* source) const;
    void AnswersDragDrop(QObject* source, const QPoint& pos);
    // Moves the answer at from to the place of the answer at to, or to the end when to is
    // negative or past the last answer. Gives whether the order changed.
    bool MoveAnswer(int from, int to);

    // The four text edits of the record and the answer edit.
    QLineEdit* Question1() const;
    QLineEdit* Question2() const;
    QLineEdit* Question3() const;
    QLineEdit* CommentEdit() const;
    QLineEdit* AnswerEdit() const;
    TAnswerListBox* Answers() const;
    QList<QLineEdit*> TextEdits() const;  // Question1..3, CommentEdit
    QList<QLineEdit*> Edits() const;      // the four and AnswerEdit

signals:
    // The user changed the record on screen.
    void changed();

protected:
    void changeEvent(QEvent* event) override;

private:
    void RemoveAnswer(int row);
    int SelectedRow() const;
    QLineEdit* EditOf(RecordField field) const;

    std::unique_ptr<Ui::RecordForm> ui;
    // Keyed by the codes: 'A'..'D' for the level, 'a'..'e', 'x', 'r', 'f' for the right
    // answer.
    QButtonGroup* levels_;
    QButtonGroup* rightAnswers_;
    bool showing_ = false;
};
