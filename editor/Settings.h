#pragma once

#include <QByteArray>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

#include "editor/language/Language.h"
#include "questions/Search.h"
#include "spelling/Dictionary.h"

// What the editor remembers between runs, in QSettings under the organisation and
// application names main() sets (on Linux $XDG_CONFIG_HOME/<organisation>/<application>.conf).
// Nothing that belongs to a question file is kept here. A settings file that cannot be
// written is no error: the editor works on and forgets.
//
// Each remembered thing has a getter that gives nothing (or its default) while it was never
// stored, so a first start looks as if there were no settings, and a setter. A feature that
// remembers more adds its pair here, with a key in a group of its own ("questionList/...",
// "spelling/..."), built on Value and SetValue.
class Settings {
public:
    // The language chosen in the language menu.
    static std::optional<Language> InterfaceLanguage();
    static void SetInterfaceLanguage(Language language);

    // The main window's size and place, as QWidget::saveGeometry gives them.
    static QByteArray WindowGeometry();
    static void SetWindowGeometry(const QByteArray& geometry);

    // The tool bar and status bar shown (both are shown on a first start).
    static bool ToolBarShown();
    static void SetToolBarShown(bool shown);
    static bool StatusBarShown();
    static void SetStatusBarShown(bool shown);

    // The question list shown (it is on a first start), the widths of its columns (empty:
    // never stored) and the splitter between it and the form, as QSplitter::saveState gives.
    static bool QuestionListShown();
    static void SetQuestionListShown(bool shown);
    static QList<int> QuestionListColumns();
    static void SetQuestionListColumns(const QList<int>& widths);
    static QByteArray QuestionListSplitter();
    static void SetQuestionListSplitter(const QByteArray& state);
    // The window's size while it showed the list (without it the window has a fixed size);
    // invalid when never stored.
    static QSize QuestionListWindowSize();
    static void SetQuestionListWindowSize(const QSize& size);

    // The search window's options.
    static std::optional<SearchOptions> Search();
    static void SetSearch(const SearchOptions& options);

    // The folder of the last file chosen in a file dialog.
    static QString FileDialogFolder();
    static void SetFileDialogFolder(const QString& folder);
    // The dialogs that keep a folder of their own beside that one: where the last file
    // imported came from, where the last export and the last PDF went. Empty: never stored.
    enum class OwnFolder { Import, ExportAs, Pdf };
    static QString OwnDialogFolder(OwnFolder dialog);
    static void SetOwnDialogFolder(OwnFolder dialog, const QString& folder);

    // The files opened last, the latest first.
    static QStringList RecentFiles();
    static void SetRecentFiles(const QStringList& files);

    // The language of the questions' words for the spelling; none: Aus. German on a first
    // start.
    static std::optional<SpellingLanguage> QuestionLanguage();
    static void SetQuestionLanguage(std::optional<SpellingLanguage> language);

    // Any key, for the getters and setters above and those that extend them.
    static QVariant Value(const QString& key, const QVariant& fallback = {});
    static void SetValue(const QString& key, const QVariant& value);
};
