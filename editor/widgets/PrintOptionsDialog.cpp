/*
 * Collects which questions to print and whether to show solutions, and hands the choice back as
 * print::PrintOptions. The answer key box can be used only when printing without solutions.
 * answerKeyWanted_ keeps the user's choice while the box is disabled, and updateAnswerKey works
 * out the box's state from that flag and the radio buttons. setOptions loads an earlier choice,
 * options() reads the current one, and retranslate sets every visible text for both the
 * constructor and language changes.
 */
#include "editor/widgets/PrintOptionsDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// The members are initialised in their declaration order, which puts what_, how_ and buttons_
// before the widgets built on them. The buttons start with empty text; retranslate at the end of
// the constructor fills it in.
PrintOptionsDialog::PrintOptionsDialog(bool hasSelection, QWidget* parent)
    : QDialog(parent),
      what_(new QGroupBox(this)),
      how_(new QGroupBox(this)),
      all_(new QRadioButton(what_)),
      selected_(new QRadioButton(what_)),
      current_(new QRadioButton(what_)),
      withSolutions_(new QRadioButton(how_)),
      withoutSolutions_(new QRadioButton(how_)),
      answerKey_(new QCheckBox(how_)),
      buttons_(new QDialogButtonBox(this)),
      ok_(buttons_->addButton(QString(), QDialogButtonBox::AcceptRole)),
      cancel_(buttons_->addButton(QString(), QDialogButtonBox::RejectRole)) {
    setObjectName(QStringLiteral("PrintOptionsDialog"));
    all_->setObjectName(QStringLiteral("AllQuestions"));
    selected_->setObjectName(QStringLiteral("SelectedQuestions"));
    current_->setObjectName(QStringLiteral("CurrentQuestion"));
    withSolutions_->setObjectName(QStringLiteral("WithSolutions"));
    withoutSolutions_->setObjectName(QStringLiteral("WithoutSolutions"));
    answerKey_->setObjectName(QStringLiteral("AnswerKey"));
    ok_->setObjectName(QStringLiteral("OkButton"));
    cancel_->setObjectName(QStringLiteral("CancelButton"));
    ok_->setDefault(true);

    auto* whatLayout = new QVBoxLayout(what_);
    // Radio buttons with the same parent group box exclude each other, so each box forms its own
    // group.
    for (QRadioButton* b : {all_, selected_, current_}) whatLayout->addWidget(b);
    auto* howLayout = new QVBoxLayout(how_);
    howLayout->addWidget(withSolutions_);
    howLayout->addWidget(withoutSolutions_);
    // The key belongs to the quiz sheet: indented under "Ohne Lösungen".
    auto* keyRow = new QHBoxLayout;
    keyRow->addSpacing(20);
    keyRow->addWidget(answerKey_);
    howLayout->addLayout(keyRow);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(what_);
    layout->addWidget(how_);
    layout->addWidget(buttons_);

    // Without a selection the option stays visible but cannot be picked.
    selected_->setEnabled(hasSelection);
    all_->setChecked(true);
    withSolutions_->setChecked(true);
    // toggled fires whenever withSolutions_ changes, including when withoutSolutions_ is checked,
    // so watching this one button covers both.
    connect(withSolutions_, &QRadioButton::toggled, this, [this] { updateAnswerKey(); });
    // The setChecked in updateAnswerKey also sends toggled; the isEnabled test keeps the forced
    // uncheck while the box is disabled from overwriting the user's wish.
    connect(answerKey_, &QCheckBox::toggled, this, [this](bool on) {
        if (answerKey_->isEnabled()) answerKeyWanted_ = on;
    });
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Sets the starting state: with "Mit Lösungen" checked, the box starts disabled and unchecked.
    updateAnswerKey();
    retranslate();
}

void PrintOptionsDialog::setOptions(const print::PrintOptions& options) {
    switch (options.scope) {
        case print::PrintScope::Selected:
            (selected_->isEnabled() ? selected_ : all_)->setChecked(true);
            break;
        case print::PrintScope::Current:
            current_->setChecked(true);
            break;
        case print::PrintScope::All:
            all_->setChecked(true);
            break;
    }
    // The wish is set before the radio button, so the updateAnswerKey run by toggled already sees
    // it. The explicit call covers the case where the radio state did not change and toggled did
    // not fire.
    answerKeyWanted_ = options.answerKey;
    (options.solutions ? withSolutions_ : withoutSolutions_)->setChecked(true);
    updateAnswerKey();
}

print::PrintOptions PrintOptionsDialog::options() const {
    print::PrintOptions o;
    // Selected counts only while its button is enabled; otherwise Current if checked, else All.
    o.scope = selected_->isChecked() && selected_->isEnabled() ? print::PrintScope::Selected
              : current_->isChecked()                          ? print::PrintScope::Current
                                                               : print::PrintScope::All;
    o.solutions = withSolutions_->isChecked();
    // The key is reported only for a quiz sheet, whatever the disabled box shows.
    o.answerKey = !o.solutions && answerKey_->isChecked();
    return o;
}

void PrintOptionsDialog::updateAnswerKey() {
    // With solutions every question shows its right answer; the key would repeat them.
    const bool quiz = withoutSolutions_->isChecked();
    answerKey_->setEnabled(quiz);
    // Example: with the wish true and "Mit Lösungen" chosen, the box is disabled and unchecked;
    // switching to "Ohne Lösungen" enables it and checks it again.
    answerKey_->setChecked(quiz && answerKeyWanted_);
}

void PrintOptionsDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslate();
    QDialog::changeEvent(event);
}

void PrintOptionsDialog::retranslate() {
    setWindowTitle(tr("Drucken"));
    what_->setTitle(tr("Fragen"));
    how_->setTitle(tr("Lösungen"));
    // One table of button, label (the letter after & is the Alt key) and hint; the hint serves as
    // both tooltip and status tip.
    const struct {
        QAbstractButton* button;
        QString text;
        QString hint;
    } items[] = {
        {all_, tr("Alle &Fragen"), tr("Alle Fragen der Datei drucken")},
        {selected_, tr("Aus&gewählte Fragen"),
         tr("Nur die in der Fragenliste ausgewählten Fragen drucken")},
        {current_, tr("A&ktuelle Frage"), tr("Nur die angezeigte Frage drucken")},
        {withSolutions_, tr("&Mit Lösungen"),
         tr("Richtige Antwort fett mit Haken, dazu Schwierigkeit und Kommentar")},
        {withoutSolutions_, tr("O&hne Lösungen"), tr("Als Fragebogen ohne richtige Antworten")},
        {answerKey_, tr("&Lösungsblatt anhängen"),
         tr("Am Ende Nummer und richtige Antwort jeder Frage auflisten")},
    };
    for (const auto& item : items) {
        item.button->setText(item.text);
        item.button->setToolTip(item.hint);
        item.button->setStatusTip(item.hint);
    }
    ok_->setText(tr("&OK"));
    cancel_->setText(tr("&Abbrechen"));
}
