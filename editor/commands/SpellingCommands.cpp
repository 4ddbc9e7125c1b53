/*
 * Connects the spelling check to the record form through a language menu, underlines of misspelt
 * words in each line edit and in the answer list, and word items (suggestions, ignore, add) in
 * context menus. Each edit is checked again when its text changes. The word being typed is left
 * out until the cursor leaves it or the edit loses focus. typing_ tracks this for each edit as the
 * text and cursor of its last check. Spelling's changed signal checks every edit again and
 * repaints the answer list. WordActions builds the word items for both places and takes a replace
 * callback that writes the chosen suggestion into an edit or into an answer row.
 */
#include "editor/commands/SpellingCommands.h"

#include <QAction>
#include <QActionGroup>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMenu>

#include "editor/commands/EditCommands.h"
#include "editor/commands/Spelling.h"
#include "editor/widgets/AnswerListBox.h"
#include "editor/widgets/RecordForm.h"
#include "editor/widgets/SpellingMarks.h"
#include "platform/ErrorHandler.h"

namespace {

// Aus, which has no language, takes the index after the last language, the slot of the menu's last
// item.
std::size_t IndexOf(std::optional<SpellingLanguage> language) {
    return language ? static_cast<std::size_t>(*language) : AllSpellingLanguages.size();
}

// The misspelt word at position (its start or end included), or none.
std::optional<ShownRange> WordAt(const std::vector<ShownRange>& words, int position) {
    // Both ends count, so a click just after the last letter still finds the word. Example: a word
    // at start 4 with length 5 is found for positions 4 through 9.
    for (const ShownRange& w : words)
        if (position >= static_cast<int>(w.start) &&
            position <= static_cast<int>(w.start + w.length))
            return w;
    return std::nullopt;
}

}  // namespace

SpellingCommands::SpellingCommands(Spelling& spelling, RecordForm& form, EditCommands& edits,
                                   QMenu& editPopup, QWidget& owner)
    : QObject(&owner), spelling_(spelling), form_(form), menu_(new QMenu(&owner)) {
    menu_->setObjectName(QStringLiteral("Rechtschreibung1"));
    // A language whose dictionary is missing tells which package brings it, also disabled.
    menu_->setToolTipsVisible(true);
    // The names follow the order of the languages with Aus last; the action group lets only one
    // item be checked.
    static constexpr const char* kNames[] = {"RechtschreibungDeutsch1", "RechtschreibungEnglish1",
                                             "RechtschreibungFrancais1", "RechtschreibungAus1"};
    auto* group = new QActionGroup(this);
    for (std::size_t i = 0; i < languages_.size(); ++i) {
        QAction* a = new QAction(this);
        a->setObjectName(QString::fromLatin1(kNames[i]));
        a->setCheckable(true);
        group->addAction(a);
        menu_->addAction(a);
        languages_[i] = a;
    }
    // EnableLanguages walks only the real languages, so Aus is never disabled.
    LanguageAction(spelling_.Language())->setChecked(true);
    Retranslate();
    EnableLanguages();

    for (QLineEdit* edit : form_.Edits()) {
        connect(edit, &QLineEdit::textChanged, this, [this, edit] {
            // Typing leaves the word at the cursor out; a text set by a command is checked
            // whole.
            const bool typed = edit->hasFocus() && edit->isModified();
            // isModified is set by user edits and cleared by setText, so a text set by code is
            // checked whole, with no cursor (-1).
            platform::RunCommand([&] { Underline(*edit, typed ? edit->cursorPosition() : -1); });
        });
        connect(edit, &QLineEdit::cursorPositionChanged, this, [this, edit](int, int now) {
            // The cursor left the word being typed (the text is the same): it is checked.
            const Typing t = typing_.value(edit);
            // A check runs here only when a word was left out (cursor >= 0), the cursor has moved,
            // and the text is still the one checked; a move caused by new text is left to
            // textChanged.
            if (t.cursor >= 0 && now != t.cursor && t.text == edit->text())
                platform::RunCommand([&] { Underline(*edit, -1); });
        });
        // The filter sees focus loss; see eventFilter.
        edit->installEventFilter(this);
    }
    TAnswerListBox* answers = form_.Answers();
    // The answer list draws its own underlines through this callback, and each answer is checked
    // whole.
    answers->misspelt = [this](const QString& answer) { return spelling_.Misspelt(answer); };
    answers->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(answers, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { platform::RunCommand([&] { ShowAnswerMenu(pos); }); });

    connect(&spelling_, &Spelling::changed, this,
            [this] { platform::RunCommand([this] { UnderlineAll(); }); });

    // The word's items above the edits' own while their menu is open.
    connect(&edits, &EditCommands::contextMenuOpening, this,
            [this, &editPopup](QLineEdit* edit, const QPoint& pos) {
                platform::RunCommand([&] {
                    const QList<QAction*> items = EditWordActions(*edit, pos, &editPopup);
                    // The items are inserted before the first existing action, so the word's items
                    // come first; they are remembered so they can be removed when the menu closes.
                    editPopup.insertActions(editPopup.actions().value(0), items);
                    for (QAction* a : items) shownInPopup_ << a;
                });
            });
    connect(&edits, &EditCommands::contextMenuClosed, this, [this, &editPopup] {
        // exchange empties the list at once; QPointer skips actions already deleted, and
        // deleteLater removes the rest once control returns to the event loop.
        for (const QPointer<QAction>& a : std::exchange(shownInPopup_, {})) {
            if (!a) continue;
            editPopup.removeAction(a);
            a->deleteLater();
        }
    });
}

QAction* SpellingCommands::LanguageAction(std::optional<SpellingLanguage> language) const {
    return languages_[IndexOf(language)];
}

void SpellingCommands::EnableLanguages() {
    for (const SpellingLanguage language : AllSpellingLanguages)
        LanguageAction(language)->setEnabled(spelling_.IsInstalled(language));
}

void SpellingCommands::Choose(std::optional<SpellingLanguage> language) {
    // The check mark is set here as well, for a choice that does not come from the menu;
    // SetLanguage does nothing when the language is unchanged.
    LanguageAction(language)->setChecked(true);
    spelling_.SetLanguage(language);
}

void SpellingCommands::Retranslate() {
    menu_->setTitle(tr("Re&chtschreibung"));
    menu_->setStatusTip(tr("Wählt die Sprache, in der die Wörter der Fragen geprüft werden"));
    // One text serves as status tip and tooltip of both the menu and its menu action.
    menu_->setToolTip(menu_->statusTip());
    menu_->menuAction()->setStatusTip(menu_->statusTip());
    menu_->menuAction()->setToolTip(menu_->statusTip());
    struct Texts {
        QString item;
        QString hint;
        QString missing;
    };
    // There is one row for each menu item, in the order of kNames; Aus has no "missing" text
    // because it needs no dictionary.
    const Texts texts[] = {
        {tr("&Deutsch"), tr("Prüft die Rechtschreibung mit dem deutschen Wörterbuch"),
         tr("Kein deutsches Wörterbuch gefunden: Installieren Sie das Paket %1")},
        {tr("&English"), tr("Prüft die Rechtschreibung mit dem englischen Wörterbuch"),
         tr("Kein englisches Wörterbuch gefunden: Installieren Sie das Paket %1")},
        {tr("&Français"), tr("Prüft die Rechtschreibung mit dem französischen Wörterbuch"),
         tr("Kein französisches Wörterbuch gefunden: Installieren Sie das Paket %1")},
        {tr("&Aus"), tr("Prüft die Rechtschreibung nicht"), QString()},
    };
    for (std::size_t i = 0; i < languages_.size(); ++i) {
        QAction* a = languages_[i];
        a->setText(texts[i].item);
        QString hint = texts[i].hint;
        // A language without a dictionary shows the message that names its package in place of its
        // hint.
        if (i < AllSpellingLanguages.size() && !spelling_.IsInstalled(AllSpellingLanguages[i]))
            hint = texts[i].missing.arg(
                QString::fromUtf8(std::string(DictionaryPackage(AllSpellingLanguages[i]))));
        a->setStatusTip(hint);
        a->setToolTip(hint);
    }
}

// ---------------------------------------------------------------------------------------
// The underline

void SpellingCommands::Underline(QLineEdit& edit, int typingAt) {
    spellingmarks::Underline(edit, spelling_.Misspelt(edit.text(), typingAt));
    // The cursor is stored with the text, so later checks can tell whether leaving the word out
    // still applies.
    typing_[&edit] = {edit.text(), typingAt};
}

void SpellingCommands::UnderlineAll() {
    for (QLineEdit* edit : form_.Edits()) {
        const Typing t = typing_.value(edit);
        // The word being typed stays left out only if the text is unchanged; a cursor from an
        // older text would point at the wrong word.
        Underline(*edit, t.text == edit->text() ? t.cursor : -1);
    }
    // The answer list draws its underlines while painting, so a repaint is all it needs.
    form_.Answers()->viewport()->update();
}

bool SpellingCommands::eventFilter(QObject* watched, QEvent* event) {
    // Leaving an edit ends the word being typed; opening a menu from it does not.
    if (event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        auto* edit = qobject_cast<QLineEdit*>(watched);
        // Only an edit where a word was left out needs a new check.
        if (edit && reason != Qt::PopupFocusReason && reason != Qt::MenuBarFocusReason &&
            typing_.value(edit).cursor >= 0)
            platform::RunCommand([&] { Underline(*edit, -1); });
    }
    return QObject::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------
// The context menus

QList<QAction*> SpellingCommands::WordActions(const QString& text, int position, int maxLength,
                                              const Replace& replace, QObject* parent) {
    QList<QAction*> items;
    // The whole text is checked with no cursor, so a word still being typed is offered too.
    const std::optional<ShownRange> place = WordAt(spelling_.Misspelt(text), position);
    if (!place) return items;
    const int start = static_cast<int>(place->start);
    const int length = static_cast<int>(place->length);
    const QString word = text.mid(start, length);
    for (const QString& suggestion : spelling_.Suggestions(word)) {
        // Suggestions that would make the text longer than the edit allows are skipped. Example:
        // maxLength 40, text 38, word 5, suggestion 8 gives 41, so it is left out; maxLength 0
        // sets no limit.
        if (maxLength > 0 && text.size() - length + suggestion.size() > maxLength) continue;
        // A "&" in a word is no mnemonic.
        auto* a = new QAction(QString(suggestion).replace(QLatin1Char('&'), QStringLiteral("&&")),
                              parent);
        a->setObjectName(QStringLiteral("Vorschlag%1").arg(items.size() + 1));
        a->setStatusTip(tr("Ersetzt das Wort durch „%1“").arg(suggestion));
        a->setToolTip(a->statusTip());
        // Start and length are fixed when the menu opens, so replace must check that its target
        // still fits.
        connect(a, &QAction::triggered, parent, [replace, start, length, suggestion] {
            platform::RunCommand([&] { replace(start, length, suggestion); });
        });
        items << a;
    }
    // A disabled placeholder shows that the word was found misspelt but has no suggestion.
    if (items.isEmpty()) {
        auto* none = new QAction(tr("(Keine Vorschläge)"), parent);
        none->setObjectName(QStringLiteral("KeineVorschlaege"));
        none->setEnabled(false);
        none->setStatusTip(tr("Das Wörterbuch kennt kein ähnliches Wort"));
        none->setToolTip(none->statusTip());
        items << none;
    }
    auto* ignore = new QAction(tr("&Ignorieren"), parent);
    ignore->setObjectName(QStringLiteral("Ignorieren1"));
    ignore->setStatusTip(tr("Unterstreicht das Wort bis zum Ende der Sitzung nicht mehr"));
    ignore->setToolTip(ignore->statusTip());
    connect(ignore, &QAction::triggered, this,
            [this, word] { platform::RunCommand([&] { spelling_.Ignore(word); }); });
    auto* add = new QAction(tr("Zum &Wörterbuch hinzufügen"), parent);
    add->setObjectName(QStringLiteral("ZumWoerterbuch1"));
    add->setStatusTip(tr("Nimmt das Wort in Ihr persönliches Wörterbuch auf"));
    add->setToolTip(add->statusTip());
    connect(add, &QAction::triggered, this,
            [this, word] { platform::RunCommand([&] { spelling_.AddToDictionary(word); }); });
    // The closing separator sets the word's items apart from the edit menu's own items;
    // ShowAnswerMenu removes it.
    auto* separator = new QAction(parent);
    separator->setSeparator(true);
    items << ignore << add << separator;
    return items;
}

QList<QAction*> SpellingCommands::EditWordActions(QLineEdit& edit, const QPoint& pos,
                                                  QObject* parent) {
    // The edit may be gone by the time an item is chosen.
    QPointer<QLineEdit> target(&edit);
    return WordActions(
        edit.text(), edit.cursorPositionAt(pos), edit.maxLength(),
        [target](int start, int length, const QString& word) {
            if (!target) return;
            // Typed over the selected word: one step of the edit's undo.
            target->setSelection(start, length);
            target->insert(word);
        },
        parent);
}

QList<QAction*> SpellingCommands::AnswerWordActions(const QPoint& pos, QObject* parent) {
    TAnswerListBox* answers = form_.Answers();
    const int row = answers->RowAt(pos);
    // A click below the rows gives no items, and then no menu is shown.
    if (row < 0) return {};
    // Answers in the list obey the answer edit's length limit.
    return WordActions(
        answers->item(row)->text(), answers->TextPositionAt(pos), form_.AnswerEdit()->maxLength(),
        [this, row](int start, int length, const QString& word) {
            TAnswerListBox* list = form_.Answers();
            // The row may no longer exist by the time the item is chosen.
            if (row >= list->count()) return;
            list->item(row)->setText(list->item(row)->text().replace(start, length, word));
            // The item's text was set directly, so the form is told of the change through
            // UserChanged.
            form_.UserChanged();
        },
        parent);
}

void SpellingCommands::ShowAnswerMenu(const QPoint& pos) {
    TAnswerListBox* answers = form_.Answers();
    QMenu menu(answers);
    menu.setObjectName(QStringLiteral("AnswerPopup"));
    const QList<QAction*> items = AnswerWordActions(pos, &menu);
    if (items.isEmpty()) return;
    menu.addActions(items);
    // The separator that sets the word's items apart from others: the list has none.
    menu.removeAction(items.last());
    // exec returns when the menu closes; the actions have the menu as parent and go with it.
    menu.exec(answers->viewport()->mapToGlobal(pos));
}
