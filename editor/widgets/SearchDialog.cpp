/*
 * Builds the find and replace window in code and hands each button press out as a signal; the
 * search itself is left to whoever listens. ShowFor switches between find and replace by hiding or
 * showing the replacement field and its buttons. Only the first show sizes the window and places
 * it beside its parent. The getters read the typed text, the options and the direction.
 * RememberText keeps a most-recent-first history in the combo box, and ShowTexts sets every
 * caption and hint again on each language change.
 */
#include "editor/widgets/SearchDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/Fonts.h"
#include "platform/Placement.h"

namespace {

template <typename Widget>
Widget* Named(Widget* widget, const char* name) {
    // Returns the widget, so it can be named on the line where it is created.
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

void SetHint(QWidget* widget, const QString& hint) {
    // The same hint shows as tooltip and as status tip.
    widget->setToolTip(hint);
    widget->setStatusTip(hint);
}

}  // namespace

SearchDialog::SearchDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("SearchDialog"));
    // Not modal, so the rest of the application stays usable while the window is open.
    setModal(false);
    setFont(platform::FormFont(11));

    text_ = Named(new QComboBox(this), "SearchText");
    text_->setEditable(true);
    // With NoInsert, Enter does not add the typed text to the list; only RememberText does.
    text_->setInsertPolicy(QComboBox::NoInsert);
    // No completion: it would quietly turn a typed "Don" into a remembered "Donau".
    text_->setCompleter(nullptr);
    text_->setMinimumWidth(220);
    auto* textLabel = textLabel_ = new QLabel(this);
    textLabel->setBuddy(text_);

    replacement_ = Named(new QLineEdit(this), "ReplaceText");
    replaceLabel_ = new QLabel(this);
    replaceLabel_->setBuddy(replacement_);

    scope_ = Named(new QComboBox(this), "SearchScope");
    // Four empty items are made here so ShowTexts can set their texts by index. Their order must
    // match SearchScope, since Options casts the index to it.
    for (int i = 0; i < 4; ++i) scope_->addItem(QString());
    auto* scopeLabel = scopeLabel_ = new QLabel(this);
    scopeLabel->setBuddy(scope_);

    matchCase_ = Named(new QCheckBox(this), "MatchCase");
    wholeWord_ = Named(new QCheckBox(this), "WholeWord");
    umlauts_ = Named(new QCheckBox(this), "Umlauts");

    auto* direction = direction_ = new QGroupBox(this);
    forward_ = Named(new QRadioButton(direction), "Forward");
    backward_ = Named(new QRadioButton(direction), "Backward");
    // Forward is the direction when the window first opens.
    forward_->setChecked(true);
    auto* directionLayout = new QVBoxLayout(direction);
    directionLayout->addWidget(forward_);
    directionLayout->addWidget(backward_);

    findNext_ = Named(new QPushButton(this), "FindNextButton");
    replace_ = Named(new QPushButton(this), "ReplaceButton");
    replaceAll_ = Named(new QPushButton(this), "ReplaceAllButton");
    close_ = Named(new QPushButton(this), "CloseButton");
    // ShowTexts touches every widget above, so it runs only after all of them exist.
    ShowTexts();
    // Enter anywhere in the window finds the next place.
    for (QPushButton* b : {replace_, replaceAll_, close_}) b->setAutoDefault(false);
    findNext_->setDefault(true);

    auto* fields = new QGridLayout;
    fields->addWidget(textLabel, 0, 0);
    fields->addWidget(text_, 0, 1);
    fields->addWidget(replaceLabel_, 1, 0);
    fields->addWidget(replacement_, 1, 1);
    fields->addWidget(scopeLabel, 2, 0);
    fields->addWidget(scope_, 2, 1);
    auto* options = new QVBoxLayout;
    options->addWidget(matchCase_);
    options->addWidget(wholeWord_);
    options->addWidget(umlauts_);
    auto* lower = new QHBoxLayout;
    lower->addLayout(options);
    lower->addWidget(direction);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("SearchStatus"));
    // Long texts wrap at the window's edge rather than widening it or being cut.
    status_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    status_->setWordWrap(true);
    auto* left = new QVBoxLayout;
    left->addLayout(fields);
    left->addLayout(lower);
    left->addWidget(status_);
    left->addStretch();
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {findNext_, replace_, replaceAll_, close_}) buttons->addWidget(b);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(buttons);
    // SetFixedSize makes the window take its layout's size, so hiding the replace row in ShowFor
    // shrinks the window and showing it grows it again.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(findNext_, &QPushButton::clicked, this, &SearchDialog::FindNextRequested);
    connect(replace_, &QPushButton::clicked, this, &SearchDialog::ReplaceRequested);
    connect(replaceAll_, &QPushButton::clicked, this, &SearchDialog::ReplaceAllRequested);
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);
    // The close button, Escape and the title bar's close all reject the dialog, so Closed is
    // emitted in each case.
    connect(this, &QDialog::rejected, this, &SearchDialog::Closed);
}

void SearchDialog::ShowTexts() {
    SetHint(text_, tr("Der gesuchte Text; die Liste bietet die letzten zehn Suchtexte an"));
    textLabel_->setText(tr("Suchen &nach:"));
    SetHint(replacement_, tr("Der Text, der an die Stelle des gefundenen tritt"));
    replaceLabel_->setText(tr("Ersetzen &durch:"));
    SetHint(scope_, tr("Die Felder, die durchsucht werden"));
    const QStringList scopes = {tr("Alle Felder"), tr("Frage"), tr("Antworten"), tr("Kommentar")};
    for (int i = 0; i < scopes.size(); ++i) scope_->setItemText(i, scopes.at(i));
    scopeLabel_->setText(tr("Suchen &in:"));
    matchCase_->setText(tr("&Groß-/Kleinschreibung beachten"));
    SetHint(matchCase_, tr("Findet nur Text in genau dieser Groß- und Kleinschreibung"));
    wholeWord_->setText(tr("Nur &ganze Wörter"));
    SetHint(wholeWord_, tr("Findet den Text nicht als Teil eines längeren Wortes"));
    umlauts_->setText(tr("Umlaute gleich behandeln"));
    SetHint(umlauts_, tr("ä und ae, ö und oe, ü und ue, ß und ss gelten als gleich"));
    direction_->setTitle(tr("Richtung"));
    forward_->setText(tr("&Vorwärts"));
    SetHint(forward_, tr("Sucht zum Ende der Datei hin"));
    backward_->setText(tr("&Rückwärts"));
    SetHint(backward_, tr("Sucht zum Anfang der Datei hin"));
    findNext_->setText(tr("&Weitersuchen"));
    SetHint(findNext_, tr("Sucht die nächste Stelle"));
    replace_->setText(tr("&Ersetzen"));
    SetHint(replace_, tr("Ersetzt die markierte Stelle und sucht die nächste"));
    replaceAll_->setText(tr("&Alle ersetzen"));
    SetHint(replaceAll_, tr("Ersetzt den Text in allen Datensätzen"));
    close_->setText(tr("Schließen"));
    SetHint(close_, tr("Schließt das Suchfenster"));
    // replaceMode_ keeps the title right when the language changes while the window is open.
    setWindowTitle(replaceMode_ ? tr("Ersetzen") : tr("Suchen"));
}

void SearchDialog::changeEvent(QEvent* event) {
    // The texts only: what is typed and chosen stays; the window fits the new captions.
    if (event->type() == QEvent::LanguageChange) ShowTexts();
    QDialog::changeEvent(event);
}

void SearchDialog::ShowFor(bool replace) {
    replaceMode_ = replace;
    setWindowTitle(replace ? tr("Ersetzen") : tr("Suchen"));
    for (QWidget* w :
         std::initializer_list<QWidget*>{replaceLabel_, replacement_, replace_, replaceAll_})
        w->setVisible(replace);
    // Only the first show sizes and places the window; later shows leave it wherever it was moved.
    if (!placed_) {
        adjustSize();
        PlaceBesideParent();
        placed_ = true;
    }
    show();
    raise();
    activateWindow();
    // The search text is selected whole, so typing replaces it.
    text_->setFocus(Qt::ShortcutFocusReason);
    text_->lineEdit()->selectAll();
}

void SearchDialog::PlaceBesideParent() {
    // Never over the record form.
    if (parentWidget()) platform::MoveBeside(*this, *parentWidget());
}

QString SearchDialog::Text() const {
    return text_->currentText();
}

QString SearchDialog::Replacement() const {
    return replacement_->text();
}

void SearchDialog::SetText(const QString& text) {
    text_->setEditText(text);
}

void SearchDialog::SetStatus(const QString& text) {
    status_->setText(text);
}

QString SearchDialog::Status() const {
    return status_->text();
}

SearchOptions SearchDialog::Options() const {
    SearchOptions options;
    options.matchCase = matchCase_->isChecked();
    options.wholeWord = wholeWord_->isChecked();
    options.umlauts = umlauts_->isChecked();
    options.scope = static_cast<SearchScope>(scope_->currentIndex());
    return options;
}

void SearchDialog::SetOptions(const SearchOptions& options) {
    matchCase_->setChecked(options.matchCase);
    wholeWord_->setChecked(options.wholeWord);
    umlauts_->setChecked(options.umlauts);
    scope_->setCurrentIndex(static_cast<int>(options.scope));
}

SearchDirection SearchDialog::Direction() const {
    return backward_->isChecked() ? SearchDirection::Backward : SearchDirection::Forward;
}

void SearchDialog::RememberText(const QString& text) {
    if (text.isEmpty()) return;
    // An exact, case-sensitive match, so texts that differ only in case are separate entries.
    const int at = text_->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // Already first: the list stays as it is.
    if (at == 0) return;
    if (at > 0) text_->removeItem(at);
    // The text goes to the top, and entries past HistorySize are dropped from the bottom. With the
    // list full, a new text pushes out the last one. A text already in the list is only moved up,
    // so nothing is dropped.
    text_->insertItem(0, text);
    while (text_->count() > HistorySize) text_->removeItem(text_->count() - 1);
    // In an editable combo box, setting the current index also puts that item's text into the edit
    // field.
    text_->setCurrentIndex(0);
}

QStringList SearchDialog::History() const {
    QStringList texts;
    // Most recent first, in the order RememberText keeps.
    for (int i = 0; i < text_->count(); ++i) texts << text_->itemText(i);
    return texts;
}
