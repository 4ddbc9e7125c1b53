#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "questions/Search.h"

class QWidget;
class QuestionDocument;
class RecordCommands;
class RecordForm;
class SearchDialog;

// Suchen, Weitersuchen, Rückwärts suchen and Ersetzen: they search the file's stored records
// through the core's search, show a match in the record form and replace through the
// document, so that replacing all is one undo step.
class SearchCommands : public QObject {
    Q_OBJECT

public:
    // owner: the window the search window belongs to and gives the keyboard back to.
    // showHint: shows a result in the owner's hint line.
    SearchCommands(QuestionDocument& document, RecordForm& form, RecordCommands& records,
                   QWidget& owner, std::function<void(const QString&)> showHint);

    // Suchen...: the search window, for searching.
    void Find();
    // Weitersuchen and Rückwärts suchen: the next match of the text searched for last; with
    // no text yet they open the search window.
    void FindNext(SearchDirection direction);
    // Ersetzen...: the search window with the replacement.
    void Replace();

    SearchDialog& Dialog() const { return *dialog_; }

    // The last search's result again, in the language now installed: in the search window,
    // and in the window's hint line if that showed it (windowHint) before the change.
    void Retranslate(const QString& windowHint);

private:
    // The search the window asks for, its text remembered and the shown record stored
    // first; none without a text or an open file.
    std::optional<TextSearch> Begin();
    void RunFindNext(SearchDirection direction);
    void ReplaceCurrent();
    void ReplaceAll();
    // Shows a match: its record, the focus in its field, the matched text selected.
    void Show(const SearchMatch& match, SearchDirection direction);
    // Shows the result in the window's hint line and the search window's status line;
    // kept as its rule so that a change of language can show it again. None: clears both.
    void Tell(std::function<QString()> hint);
    void NotFound(const QString& text);
    // The keyboard back to the main window, the match still selected in its field.
    void GiveKeyboardBack();
    // The current match, while the window still shows its record.
    std::optional<SearchMatch> Current() const;

    QuestionDocument& document_;
    RecordForm& form_;
    RecordCommands& records_;
    QWidget& owner_;
    std::function<void(const QString&)> showHint_;
    SearchDialog* dialog_;
    std::optional<SearchMatch> current_;
    std::function<QString()> told_;
    QString toldText_;
};
