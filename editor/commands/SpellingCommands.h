#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <array>
#include <functional>
#include <optional>

#include "spelling/Dictionary.h"

class EditCommands;
class QAction;
class QLineEdit;
class QMenu;
class QPoint;
class QWidget;
class RecordForm;
class Spelling;

// Bearbeiten | Rechtschreibung and the spelling in the record form: the language items,
// the red wavy line under the misspelt words of the question lines, the comment, the
// answer edit and the answer list as they are typed and shown, and the suggestions,
// Ignorieren and Zum Wörterbuch hinzufügen in their context menus.
class SpellingCommands : public QObject {
    Q_OBJECT

public:
    // editPopup: the edits' context menu, which edits opens; owner: the window the
    // submenu belongs to.
    SpellingCommands(Spelling& spelling, RecordForm& form, EditCommands& edits, QMenu& editPopup,
                     QWidget& owner);

    // "Re&chtschreibung": the window puts it in its menu.
    QMenu* Menu() const { return menu_; }
    // The submenu's item of a language; none: Aus. Connected by the window.
    QAction* LanguageAction(std::optional<SpellingLanguage> language) const;
    // The items of the languages whose dictionary is installed are enabled.
    void EnableLanguages();
    // The language chosen; the menu shows it.
    void Choose(std::optional<SpellingLanguage> language);

    // The context menu's spelling items for the misspelt word at position of text, above
    // the menu's other items: up to five suggestions, Ignorieren, Zum Wörterbuch
    // hinzufügen. None when no misspelt word is there. A suggestion calls replace with the
    // word's place and the new word; suggestions that would make the text longer than
    // maxLength are left out. The actions are parent's.
    using Replace = std::function<void(int start, int length, const QString& word)>;
    QList<QAction*> WordActions(const QString& text, int position, int maxLength,
                                const Replace& replace, QObject* parent);
    // The same for an edit of the form and a place in it (the edit's coordinates); a
    // suggestion replaces the word as one step of the edit's own undo.
    QList<QAction*> EditWordActions(QLineEdit& edit, const QPoint& pos, QObject* parent);
    // The same for the answer list at pos (its viewport's coordinates): a suggestion changes
    // the answer and the record.
    QList<QAction*> AnswerWordActions(const QPoint& pos, QObject* parent);

    // The texts in the editor's language.
    void Retranslate();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The edit's underline anew; the word at the cursor is left out while it is being typed.
    void Underline(QLineEdit& edit, int typingAt);
    void UnderlineAll();
    void ShowAnswerMenu(const QPoint& pos);

    Spelling& spelling_;
    RecordForm& form_;
    QMenu* menu_;
    std::array<QAction*, AllSpellingLanguages.size() + 1> languages_{};  // the last: Aus
    // The context menu's items while it is open.
    QList<QPointer<QAction>> shownInPopup_;
    // Per edit: where the word being typed is (-1: none), for the text the edit had then.
    struct Typing {
        QString text;
        int cursor = -1;
    };
    QHash<const QLineEdit*, Typing> typing_;
};
