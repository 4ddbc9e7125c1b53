/*
 * Maps system language tags and the menu's numeric identifiers onto the three Language values, and
 * installs the translators of the chosen language. ApplyLanguage keeps the current language and
 * the two installed translators in file-level state. Each call deletes the previous translators
 * before loading new ones, so at most one of each kind is installed at a time.
 */
#include "editor/language/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

Language LanguageFromUiLanguages(const QStringList& uiLanguages) {
    for (const QString& tag : uiLanguages) {
        // The primary subtag alone decides: every region and script of a language gets it.
        const QString primary =
            tag.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        if (primary == QLatin1String("de")) return Language::German;
        if (primary == QLatin1String("en")) return Language::English;
        if (primary == QLatin1String("fr")) return Language::French;
    }
    return Language::German;
}

Language SystemLanguage() {
    return LanguageFromUiLanguages(QLocale::system().uiLanguages());
}

QString LanguageCode(Language language) {
    switch (language) {
        case Language::English:
            return QStringLiteral("en");
        case Language::French:
            return QStringLiteral("fr");
        case Language::German:
            break;
    }
    return QStringLiteral("de");
}

int LanguageTag(Language language) {
    switch (language) {
        case Language::English:
            return 1033;
        case Language::French:
            return 1036;
        case Language::German:
            break;
    }
    return 1031;
}

Language LanguageOfTag(int tag) {
    // German is left out of the loop because it is the fallback, so every number other than
    // English's or French's gives German.
    for (Language language : {Language::English, Language::French})
        if (LanguageTag(language) == tag) return language;
    return Language::German;
}

namespace {
Language g_language = Language::German;
std::unique_ptr<QTranslator> g_editorTranslator;
std::unique_ptr<QTranslator> g_qtTranslator;

// The returned pointer owns the translator and keeps it alive while it is installed.
std::unique_ptr<QTranslator> Installed(std::unique_ptr<QTranslator> translator) {
    QCoreApplication::installTranslator(translator.get());
    return translator;
}
}  // namespace

Language CurrentLanguage() {
    return g_language;
}

void ApplyLanguage(Language language) {
    g_language = language;
    // Deleting the earlier translators also removes them from the application, which Qt's
    // QTranslator destructor does.
    g_editorTranslator.reset();
    g_qtTranslator.reset();

    const QString code = LanguageCode(language);
    auto qt = std::make_unique<QTranslator>();
    // Qt's own translation is loaded for every language, German included. If it cannot be loaded,
    // none is installed and Qt's dialogs keep their built-in texts.
    if (qt->load(QStringLiteral("qtbase_") + code,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        g_qtTranslator = Installed(std::move(qt));

    // German needs no editor translator, since the source texts are German.
    if (language == Language::German) return;
    auto editor = std::make_unique<QTranslator>();
    // Read from the program's resources; if loading fails, the editor's texts stay German.
    if (editor->load(QStringLiteral(":/i18n/borvan_") + code))
        g_editorTranslator = Installed(std::move(editor));
}
