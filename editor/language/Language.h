#pragma once

#include <QString>
#include <QStringList>

// The languages the editor speaks. German is the language of the source texts and the
// one for every system whose language is none of the three.
enum class Language { German, English, French };

// The first of German, English and French in a list of language tags such as
// QLocale::uiLanguages() gives ("fr-CA", "de-Latn-AT", "en", "C"), German when none is.
Language LanguageFromUiLanguages(const QStringList& uiLanguages);

// The system's language, as Qt reads it from LANGUAGE, LC_ALL, LC_MESSAGES and LANG.
Language SystemLanguage();

// "de", "en" or "fr": the suffix of the translation files.
QString LanguageCode(Language language);

// The Windows language identifier the language menu's items carry: 1031, 1033, 1036; and
// back, German for any other number.
int LanguageTag(Language language);
Language LanguageOfTag(int tag);

// The language of the last ApplyLanguage; German before the first.
Language CurrentLanguage();

// Installs the translations of the language into the application: the editor's own
// texts (none for German, whose texts are the source) and Qt's for its own dialogs,
// in place of those of an earlier call. Every widget gets a LanguageChange event.
void ApplyLanguage(Language language);
