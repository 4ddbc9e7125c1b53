// The editor's language: chosen from the system's, and installed with its translations.
#include <QApplication>
#include <QCoreApplication>
#include <QProcess>
#include <QTest>
#include <QWidget>
#include <cstdio>
#include <cstring>

#include "editor/language/Language.h"

namespace {
// This argument makes main print the system language's code and exit instead of running the tests;
// fromEnvironment starts the program with it.
constexpr char kPrintSystemLanguage[] = "--print-system-language";

// Looks the text up in the installed translators under the given context; when no translator has
// it, the text comes back unchanged.
QString Translated(const char* context, const char* text) {
    return QCoreApplication::translate(context, text);
}

// Counts the LanguageChange events that reach the watched object; returning false lets every event
// go on to the object.
class LanguageChanges : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::LanguageChange) ++count;
        return false;
    }
};
}  // namespace

class TestLanguage : public QObject {
    Q_OBJECT
private slots:
    void fromUiLanguages_data();
    void fromUiLanguages();
    void fromEnvironment_data();
    void fromEnvironment();
    void applyInstallsTranslations();
};

Q_DECLARE_METATYPE(Language)

void TestLanguage::fromUiLanguages_data() {
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<Language>("language");
    // The language part before '-' or '_' counts regardless of case ("EN_gb" is English), the
    // first recognised entry wins, and German is chosen when none is recognised, including "C" and
    // an empty list.
    QTest::newRow("German") << QStringList{"de-DE", "de-Latn-DE", "de"} << Language::German;
    QTest::newRow("Austrian German") << QStringList{"de-AT", "de-Latn-AT"} << Language::German;
    QTest::newRow("English") << QStringList{"en-US", "en-Latn-US", "en"} << Language::English;
    QTest::newRow("British English, any case") << QStringList{"EN_gb"} << Language::English;
    QTest::newRow("Canadian French") << QStringList{"fr-CA", "fr-Latn-CA"} << Language::French;
    QTest::newRow("Swiss French") << QStringList{"fr-CH"} << Language::French;
    QTest::newRow("Spanish") << QStringList{"es-ES", "es-Latn-ES", "es"} << Language::German;
    QTest::newRow("Spanish, then French")
        << QStringList{"es", "es-Latn-ES", "es-ES", "fr", "fr-Latn-FR", "fr-FR"}
        << Language::French;
    QTest::newRow("English before German") << QStringList{"en", "de"} << Language::English;
    QTest::newRow("C locale") << QStringList{"C"} << Language::German;
    QTest::newRow("nothing") << QStringList{} << Language::German;
    // "fra" or "eng-US" is not French or English: the whole language part has to match.
    QTest::newRow("a tag that only starts like one")
        << QStringList{"fra", "eng-US", "den"} << Language::German;
}

void TestLanguage::fromUiLanguages() {
    QFETCH(QStringList, uiLanguages);
    QFETCH(Language, language);
    QCOMPARE(LanguageFromUiLanguages(uiLanguages), language);
}

void TestLanguage::fromEnvironment_data() {
    // Qt reads the system's language once per process: each case runs this program anew.
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("code");
    // Expected order: LANGUAGE, a colon list whose first known entry wins, comes before LC_ALL,
    // then LC_MESSAGES, then LANG; LC_ALL=C still gives German although LANG is French.
    QTest::newRow("none set") << QStringList{} << "de";
    QTest::newRow("LANG=C") << QStringList{"LANG=C"} << "de";
    QTest::newRow("LANG English") << QStringList{"LANG=en_US.UTF-8"} << "en";
    QTest::newRow("LANG French") << QStringList{"LANG=fr_FR.UTF-8"} << "fr";
    QTest::newRow("LANG German") << QStringList{"LANG=de_DE.UTF-8"} << "de";
    QTest::newRow("LANG Spanish") << QStringList{"LANG=es_ES.UTF-8"} << "de";
    QTest::newRow("LC_MESSAGES before LANG")
        << QStringList{"LC_MESSAGES=en_GB.UTF-8", "LANG=fr_FR.UTF-8"} << "en";
    QTest::newRow("LC_ALL before LC_MESSAGES")
        << QStringList{"LC_ALL=fr_BE.UTF-8", "LC_MESSAGES=en_GB.UTF-8", "LANG=de_DE.UTF-8"} << "fr";
    QTest::newRow("LC_ALL=C before LANG") << QStringList{"LC_ALL=C", "LANG=fr_FR.UTF-8"} << "de";
    QTest::newRow("LANGUAGE list, first known one")
        << QStringList{"LANGUAGE=es:fr:en", "LANG=es_ES.UTF-8"} << "fr";
    QTest::newRow("LANGUAGE before LANG") << QStringList{"LANGUAGE=en", "LANG=fr_FR.UTF-8"} << "en";
}

void TestLanguage::fromEnvironment() {
    QFETCH(QStringList, environment);
    QFETCH(QString, code);
    QProcess child;
    // The child gets the listed variables as its environment, so the parent's own locale settings
    // cannot decide the result.
    child.setEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {kPrintSystemLanguage});
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitCode(), 0);
    // The child writes the code without a newline, so the output is compared exactly.
    QCOMPARE(QString::fromLatin1(child.readAllStandardOutput()), code);
}

void TestLanguage::applyInstallsTranslations() {
    QWidget widget;
    LanguageChanges changes;
    // The application sends LanguageChange to widgets when translators are installed or removed,
    // so the count shows that each switch reached the window.
    widget.installEventFilter(&changes);
    // The German source text is the lookup key in every language.
    const char* const ioError = "Datei nicht gefunden";

    ApplyLanguage(Language::French);
    QCOMPARE(Translated("CoreErrors", ioError), QString("Fichier introuvable"));
    // Qt's own strings under QPlatformTheme show that Qt's translations are loaded along with the
    // editor's.
    QCOMPARE(Translated("QPlatformTheme", "&Yes"), QString("&Oui"));  // Qt's own dialogs
    QTRY_VERIFY(changes.count > 0);

    // Reset, so the next check counts only events from the switch to English.
    changes.count = 0;
    ApplyLanguage(Language::English);
    QCOMPARE(Translated("CoreErrors", ioError), QString("File not found"));
    // In English, Qt's source text "&Yes" stays as it is.
    QCOMPARE(Translated("QPlatformTheme", "&Yes"), QString("&Yes"));
    QTRY_VERIFY(changes.count > 0);

    // German is the source: the editor's translations go, Qt's dialogs speak German.
    ApplyLanguage(Language::German);
    QCOMPARE(Translated("CoreErrors", ioError), QString(ioError));
    // Without the editor's translator the key comes back as written, while Qt's German translation
    // still answers "&Ja".
    QCOMPARE(Translated("QPlatformTheme", "&Yes"), QString("&Ja"));
}

int main(int argc, char** argv) {
    // Child mode: a QCoreApplication is enough for Qt to read the system language, and the code is
    // printed without a newline.
    if (argc == 2 && std::strcmp(argv[1], kPrintSystemLanguage) == 0) {
        QCoreApplication app(argc, argv);
        std::fputs(qPrintable(LanguageCode(SystemLanguage())), stdout);
        return 0;
    }
    // A full QApplication is needed because applyInstallsTranslations creates a QWidget.
    QApplication app(argc, argv);
    TestLanguage test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_language.moc"
