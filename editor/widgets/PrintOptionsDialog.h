#pragma once

#include <QDialog>

#include "print/PrintOptions.h"

class QCheckBox;
class QDialogButtonBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

// Asked once before printing, the preview and the PDF export: which questions (all, the
// question list's selection, the current one) and how (with solutions, or as a quiz sheet
// with the answer key appended on request).
class PrintOptionsDialog : public QDialog {
    Q_OBJECT
public:
    // hasSelection: whether the question list has a selection; without one, "Ausgewählte
    // Fragen" cannot be chosen.
    explicit PrintOptionsDialog(bool hasSelection, QWidget* parent = nullptr);

    // The choices shown; a selection that cannot be chosen falls back to all questions.
    void setOptions(const print::PrintOptions& options);
    print::PrintOptions options() const;

    QRadioButton* allButton() const { return all_; }
    QRadioButton* selectedButton() const { return selected_; }
    QRadioButton* currentButton() const { return current_; }
    QRadioButton* withSolutionsButton() const { return withSolutions_; }
    QRadioButton* withoutSolutionsButton() const { return withoutSolutions_; }
    QCheckBox* answerKeyBox() const { return answerKey_; }
    QPushButton* okButton() const { return ok_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void updateAnswerKey();

    QGroupBox* what_;
    QGroupBox* how_;
    QRadioButton* all_;
    QRadioButton* selected_;
    QRadioButton* current_;
    QRadioButton* withSolutions_;
    QRadioButton* withoutSolutions_;
    QCheckBox* answerKey_;
    // Buttons of our own, not the box's standard ones: those take Qt's words on a change
    // of language, without the Alt letters of the other dialogs.
    QDialogButtonBox* buttons_;
    QPushButton* ok_;
    QPushButton* cancel_;
    // What the answer key box held before "Mit Lösungen" turned it off.
    bool answerKeyWanted_ = false;
};
