// The core's errors in the editor's language, on their own and in the error box.
#include <QApplication>
#include <QTest>
#include <functional>
#include <stdexcept>
#include <vector>

#include "editor/language/ErrorMessages.h"
#include "editor/language/Language.h"
#include "platform/ErrorHandler.h"
#include "platform/testing/ScriptedDialogs.h"
#include "questions/Errors.h"
#include "questions/Formats.h"

namespace {

// One row of the table: a name that prefixes every comparison so a mismatch says which row failed,
// a callable that throws the error, and the expected English and French texts. German has no
// column because its expectation is the exception's own what() text.
struct Case {
    const char* name;
    std::function<void()> raise;
    QString english;
    QString french;
};

// The arguments are captured by value, so the returned lambda can be stored in the static table
// and called later. Each call throws a freshly built E, and a row can run once per language.
template <class E, class... Args>
std::function<void()> Raise(Args... args) {
    return [=] { throw E(args...); };
}

// A function-local static, built on the first call and then shared by every language row of
// byKindAndCode. The control-byte row expects "1\n2" to appear as '1?2' in both languages. Code 32
// has no text of its own and is expected in the generic "I/O error 32" form.
const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        {"missing file", Raise<EInOutError>(2), "File not found", "Fichier introuvable"},
        {"bad name", Raise<EInOutError>(3), "Invalid file name", "Nom de fichier non valide"},
        {"too many open files", Raise<EInOutError>(4), "Too many open files",
         "Trop de fichiers ouverts"},
        {"no access", Raise<EInOutError>(5), "File access denied", "Accès au fichier refusé"},
        {"short read", Raise<EInOutError>(100), "Read past the end of the file",
         "Tentative de lecture au-delà de la fin du fichier"},
        {"disk full", Raise<EInOutError>(101), "Not enough disk space",
         "Espace disque insuffisant"},
        {"numeric input", Raise<EInOutError>(106), "Invalid numeric input",
         "Saisie numérique non valide"},
        {"other code", Raise<EInOutError>(32), "I/O error 32", "Erreur d'E/S 32"},
        {"code 1", Raise<EInOutError>(1), "I/O error 1", "Erreur d'E/S 1"},
        {"list index", Raise<EListError>(5LL), "List index out of bounds (5)",
         "Indice de liste hors limites (5)"},
        {"negative list index", Raise<EListError>(-1LL), "List index out of bounds (-1)",
         "Indice de liste hors limites (-1)"},
        {"conversion", Raise<EConvertError>(std::string_view("12a")),
         "'12a' is not a valid integer",
         "\u00AB\u00A012a\u00A0\u00BB n'est pas un nombre entier valide"},
        {"conversion of text with quotes and umlauts",
         Raise<EConvertError>(std::string_view("'zwölf' %1")),
         "''zwölf' %1' is not a valid integer",
         "\u00AB\u00A0'zwölf' %1\u00A0\u00BB n'est pas un nombre entier valide"},
        {"conversion of a control byte", Raise<EConvertError>(std::string_view("1\n2", 3)),
         "'1?2' is not a valid integer",
         "\u00AB\u00A01?2\u00A0\u00BB n'est pas un nombre entier valide"},
        {"conversion of nothing", Raise<EConvertError>(std::string_view("")),
         "'' is not a valid integer", "\u00AB\u00A0\u00A0\u00BB n'est pas un nombre entier valide"},
        {"out of memory", Raise<EOutOfMemory>(), "Out of memory", "Mémoire insuffisante"},
        {"too many records to add", Raise<ELimitError>(std::string(TooManyRecordsToAddMessage)),
         "The question file already holds 9999 questions. A question file cannot hold any more",
         "Le fichier de questions contient déjà 9999 questions. Un fichier de questions ne peut "
         "pas en contenir davantage"},
        {"too many records to save", Raise<ELimitError>(std::string(TooManyRecordsToSaveMessage)),
         "The question file holds more than 9999 questions and cannot be saved",
         "Le fichier de questions contient plus de 9999 questions et ne peut pas être "
         "enregistré"},
        {"too many records to read", Raise<ELimitError>(std::string(TooManyRecordsToReadMessage)),
         "The file holds more than 9999 questions and cannot be read",
         "Le fichier contient plus de 9999 questions et ne peut pas être lu"},
        // Texts that are no error of the core's own kinds keep their words.
        {"other limit", Raise<ELimitError>(std::string("Etwas anderes")), "Etwas anderes",
         "Etwas anderes"},
        {"other exception", Raise<std::runtime_error>("Kein Browser gefunden"),
         "Kein Browser gefunden", "Kein Browser gefunden"},
    };
    return cases;
}

// The message the exception a case raises gives, and its own text.
std::pair<QString, QString> Messages(const Case& c) {
    // The exception is caught as std::exception, and its translated message and its raw what() are
    // read while it is still alive. what() is decoded as UTF-8 so umlauts such as those in 'zwölf'
    // compare correctly.
    try {
        c.raise();
    } catch (const std::exception& e) {
        return {TranslatedErrorMessage(e), QString::fromUtf8(e.what())};
    }
    // Reached only if the callable throws nothing. The empty translation then fails the comparison
    // instead of matching anything.
    return {};
}

// ScriptedDialogs lives only for this call, and its single queued OK answers the one box that
// RunCommand is expected to raise.
QString Shown(const std::function<void()>& raise) {
    platform::testing::ScriptedDialogs dialogs;
    dialogs.answers.push_back(platform::ModalResult::OK);
    platform::RunCommand(raise);
    // Marker strings stand in for the text when the box count is not one or the box is not an
    // OK-only error box with the application's title. A failed QCOMPARE then shows which of these
    // went wrong.
    if (dialogs.messages.size() != 1)
        return QStringLiteral("<%1 boxes>").arg(dialogs.messages.size());
    const auto& box = dialogs.messages[0];
    if (box.type != platform::MsgType::Error || box.buttons != platform::mbOK ||
        box.caption != platform::ApplicationTitle())
        return QStringLiteral("<not the error box>");
    return box.text;
}

}  // namespace

// Needed before Language can be a QTest column type and be read back with QFETCH.
Q_DECLARE_METATYPE(Language)

class TestErrorMessages : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void byKindAndCode_data();
    void byKindAndCode();
    void errorBoxSpeaksTheLanguage_data();
    void errorBoxSpeaksTheLanguage();
    void errorBoxComesWhenTranslationFails();
};

// Runs after every test function. It removes the translator and returns to German, so a row that
// fails halfway cannot leak its language or translator into the next test.
void TestErrorMessages::cleanup() {
    platform::SetMessageTranslator(nullptr);
    ApplyLanguage(Language::German);
}

void TestErrorMessages::byKindAndCode_data() {
    QTest::addColumn<Language>("language");
    QTest::newRow("German") << Language::German;
    QTest::newRow("English") << Language::English;
    QTest::newRow("French") << Language::French;
}

void TestErrorMessages::byKindAndCode() {
    QFETCH(Language, language);
    ApplyLanguage(language);
    for (const Case& c : Cases()) {
        // Each case is raised anew for every language row.
        const auto [translated, core] = Messages(c);
        // In German the text is the core's, to the letter.
        const QString expected = language == Language::English  ? c.english
                                 : language == Language::French ? c.french
                                                                : core;
        // QCOMPARE returns on the first mismatch, so a failing row stops at the first wrong case,
        // which is named by its prefix.
        QCOMPARE(QString(c.name) + ": " + translated, QString(c.name) + ": " + expected);
    }
}

void TestErrorMessages::errorBoxSpeaksTheLanguage_data() {
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("missingFile");
    QTest::addColumn<QString>("listIndex");
    QTest::addColumn<QString>("unknown");
    // The German row expects the core's own texts, for example the list-index text for 7.
    QTest::newRow("German") << Language::German << "Datei nicht gefunden."
                            << "Listenindex überschreitet das Maximum (7)"
                            << "Unbekannter Fehler.";
    QTest::newRow("English") << Language::English << "File not found."
                             << "List index out of bounds (7)"
                             << "Unknown error.";
    QTest::newRow("French") << Language::French << "Fichier introuvable."
                            << "Indice de liste hors limites (7)"
                            << "Erreur inconnue.";
}

// The box adds its '.' to the translated text by the same rule.
void TestErrorMessages::errorBoxSpeaksTheLanguage() {
    QFETCH(Language, language);
    QFETCH(QString, missingFile);
    QFETCH(QString, listIndex);
    QFETCH(QString, unknown);
    ApplyLanguage(language);
    // With the translator set, the box shows the translated text. For example, "File not found"
    // from the table appears in the box as "File not found.", while "List index out of bounds (7)"
    // gets no period.
    platform::SetMessageTranslator(&TranslatedErrorMessage);
    QCOMPARE(Shown([] { throw EInOutError(2); }), missingFile);
    QCOMPARE(Shown([] { throw EListError(7); }), listIndex);
    // An int is not a std::exception, so the translator has nothing to translate. The box still
    // shows the unknown-error text in the chosen language.
    QCOMPARE(Shown([] { throw 42; }), unknown);
}

void TestErrorMessages::errorBoxComesWhenTranslationFails() {
    ApplyLanguage(Language::English);
    // The translator itself throws. The expectation is the German core text with its period, even
    // though English is set, and still exactly one error box.
    platform::SetMessageTranslator(
        [](const std::exception&) -> QString { throw std::runtime_error("translation failed"); });
    QCOMPARE(Shown([] { throw EInOutError(2); }), QString("Datei nicht gefunden."));
}

// The QApplication is created before the test object. argc and argv are passed on to qExec so
// QTest's command-line options still select functions and rows.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    TestErrorMessages test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_errormessages.moc"
