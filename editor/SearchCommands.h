#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "questions/Search.h"

class SearchDialog;
class TBorvanFrm;

// Suchen, Weitersuchen, Rückwärts suchen and Ersetzen of the main window: they search the
// file's stored records through the core's search, show a match in the record form and
// replace through the document, so that replacing all is one undo step.
class SearchCommands : public QObject {
    Q_OBJECT

public:
    explicit SearchCommands(TBorvanFrm& window);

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

    TBorvanFrm& window_;
    SearchDialog* dialog_;
    std::optional<SearchMatch> current_;
    std::function<QString()> told_;
    QString toldText_;
};
