/*
 * Keeps each remembered editor setting under its own QSettings key. Getters turn a missing or
 * malformed value into a default or an empty result, and setters store through SetValue. Value and
 * SetValue are the only functions that touch QSettings, and each call opens a fresh default
 * QSettings, so nothing is held between calls. SetValue skips the write when the stored value
 * already matches in both type and content.
 */
#include "editor/Settings.h"

#include <QSettings>

namespace {

const QString LanguageKey = QStringLiteral("interface/language");
const QString GeometryKey = QStringLiteral("window/geometry");
const QString ToolBarKey = QStringLiteral("window/toolBar");
const QString StatusBarKey = QStringLiteral("window/statusBar");
const QString ListShownKey = QStringLiteral("questionList/shown");
const QString ListColumnsKey = QStringLiteral("questionList/columns");
const QString ListSplitterKey = QStringLiteral("questionList/splitter");
const QString ListWindowKey = QStringLiteral("questionList/windowSize");
const QString MatchCaseKey = QStringLiteral("search/matchCase");
const QString WholeWordKey = QStringLiteral("search/wholeWord");
const QString UmlautsKey = QStringLiteral("search/umlauts");
const QString ScopeKey = QStringLiteral("search/scope");
const QString FolderKey = QStringLiteral("files/dialogFolder");
const QString ImportFolderKey = QStringLiteral("files/importFolder");
const QString ExportFolderKey = QStringLiteral("files/exportFolder");
const QString PdfFolderKey = QStringLiteral("files/pdfFolder");
const QString RecentKey = QStringLiteral("files/recent");
const QString SpellingKey = QStringLiteral("spelling/language");
const QString SpellingOff = QStringLiteral("off");

}  // namespace

// The fallback comes back only when the key is absent; a stored value of another type is returned
// as it is, for the caller's toBool, toInt and so on to convert.
QVariant Settings::Value(const QString& key, const QVariant& fallback) {
    return QSettings().value(key, fallback);
}

void Settings::SetValue(const QString& key, const QVariant& value) {
    // QSettings writes when it goes; a folder it cannot write to only means it forgets.
    QSettings settings;
    // A value set already (as every search sets its options) is not written again: each
    // write rewrites and syncs the whole file. A value read from the file comes back as
    // text, so only one of the same type counts as the same.
    const QVariant stored = settings.value(key);
    // A key never set gives an invalid stored value, so the first write of any setting always goes
    // through.
    if (stored.isValid() && stored.metaType() == value.metaType() && stored == value) return;
    settings.setValue(key, value);
}

// The stored text is compared with the code of each of the three languages; any other text, or no
// key at all, gives nullopt.
std::optional<Language> Settings::InterfaceLanguage() {
    const QVariant code = Value(LanguageKey);
    for (Language l : {Language::German, Language::English, Language::French})
        if (code.toString() == LanguageCode(l)) return l;
    return std::nullopt;
}

void Settings::SetInterfaceLanguage(Language language) {
    SetValue(LanguageKey, LanguageCode(language));
}

QByteArray Settings::WindowGeometry() {
    return Value(GeometryKey).toByteArray();
}

void Settings::SetWindowGeometry(const QByteArray& geometry) {
    SetValue(GeometryKey, geometry);
}

// True when never stored, so both bars show on a first start; the same holds for the status bar
// and the question list.
bool Settings::ToolBarShown() {
    return Value(ToolBarKey, true).toBool();
}

void Settings::SetToolBarShown(bool shown) {
    SetValue(ToolBarKey, shown);
}

bool Settings::StatusBarShown() {
    return Value(StatusBarKey, true).toBool();
}

void Settings::SetStatusBarShown(bool shown) {
    SetValue(StatusBarKey, shown);
}

bool Settings::QuestionListShown() {
    return Value(ListShownKey, true).toBool();
}

void Settings::SetQuestionListShown(bool shown) {
    SetValue(ListShownKey, shown);
}

// One bad entry throws away the whole list, not just that column. For example, [120, 5, 80] gives
// an empty list because 5 is under 8, just as if nothing had been stored.
QList<int> Settings::QuestionListColumns() {
    QList<int> widths;
    for (const QVariant& width : Value(ListColumnsKey).toList()) {
        bool ok = false;
        const int w = width.toInt(&ok);
        // A hand-edited file gives no column that cannot be seen or grabbed again.
        if (!ok || w < 8) return {};
        widths.append(w);
    }
    return widths;
}

// The widths are stored as a list of single values so that QuestionListColumns can read them back
// through toList and check each one.
void Settings::SetQuestionListColumns(const QList<int>& widths) {
    QVariantList list;
    for (int w : widths) list.append(w);
    SetValue(ListColumnsKey, list);
}

QByteArray Settings::QuestionListSplitter() {
    return Value(ListSplitterKey).toByteArray();
}

void Settings::SetQuestionListSplitter(const QByteArray& state) {
    SetValue(ListSplitterKey, state);
}

QSize Settings::QuestionListWindowSize() {
    const QSize size = Value(ListWindowKey).toSize();
    // A stored size with a zero or negative side comes back as an invalid QSize, the same as one
    // never stored.
    return size.isValid() && !size.isEmpty() ? size : QSize();
}

void Settings::SetQuestionListWindowSize(const QSize& size) {
    SetValue(ListWindowKey, size);
}

// The scope key alone tells whether options were ever saved. SetSearch writes all four keys
// together, so without it the other three are ignored.
std::optional<SearchOptions> Settings::Search() {
    if (!Value(ScopeKey).isValid()) return std::nullopt;
    SearchOptions options;
    options.matchCase = Value(MatchCaseKey).toBool();
    options.wholeWord = Value(WholeWordKey).toBool();
    options.umlauts = Value(UmlautsKey).toBool();
    const int scope = Value(ScopeKey).toInt();
    // A scope this version does not know searches everywhere.
    options.scope = scope >= 0 && scope <= static_cast<int>(SearchScope::Comment)
                        ? static_cast<SearchScope>(scope)
                        : SearchScope::All;
    return options;
}

void Settings::SetSearch(const SearchOptions& options) {
    SetValue(MatchCaseKey, options.matchCase);
    SetValue(WholeWordKey, options.wholeWord);
    SetValue(UmlautsKey, options.umlauts);
    // The scope is stored as its number, which Search reads back with toInt and range-checks.
    SetValue(ScopeKey, static_cast<int>(options.scope));
}

QString Settings::FileDialogFolder() {
    return Value(FolderKey).toString();
}

void Settings::SetFileDialogFolder(const QString& folder) {
    SetValue(FolderKey, folder);
}

namespace {

// Every value maps to a key: Pdf leaves the switch and reaches the final return.
const QString& OwnFolderKey(Settings::OwnFolder dialog) {
    switch (dialog) {
        case Settings::OwnFolder::Import:
            return ImportFolderKey;
        case Settings::OwnFolder::ExportAs:
            return ExportFolderKey;
        case Settings::OwnFolder::Pdf:
            break;
    }
    return PdfFolderKey;
}

}  // namespace

// Empty when never stored.
QString Settings::OwnDialogFolder(OwnFolder dialog) {
    return Value(OwnFolderKey(dialog)).toString();
}

void Settings::SetOwnDialogFolder(OwnFolder dialog, const QString& folder) {
    SetValue(OwnFolderKey(dialog), folder);
}

QStringList Settings::RecentFiles() {
    return Value(RecentKey).toStringList();
}

void Settings::SetRecentFiles(const QStringList& files) {
    SetValue(RecentKey, files);
}

// Only the stored word SpellingOff gives nullopt. A missing key reads as an empty code and takes
// the same path as any other code.
std::optional<SpellingLanguage> Settings::QuestionLanguage() {
    const QString code = Value(SpellingKey).toString();
    if (code == SpellingOff) return std::nullopt;
    // A language this version does not know is German, as on a first start.
    return LanguageOfCode(code.toStdString()).value_or(SpellingLanguage::German);
}

// Turning spelling off stores SpellingOff instead of removing the key, because a missing key would
// read back as German. The code is converted with its explicit size.
void Settings::SetQuestionLanguage(std::optional<SpellingLanguage> language) {
    SetValue(SpellingKey, language ? QString::fromLatin1(LanguageCode(*language).data(),
                                                         LanguageCode(*language).size())
                                   : SpellingOff);
}
