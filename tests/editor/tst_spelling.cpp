// Spelling in the main window, over small dictionaries the tests write: the red line under
// exactly the misspelt words of the edits and the answer list (the places given and the red
// pixels painted), suggestions, Ignorieren and Zum Wörterbuch hinzufügen, the language menu,
// the file check, and a system without dictionaries.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <initializer_list>
#include <memory>

#include "EditorTestSupport.h"
#include "MainWindowFixture.h"
#include "editor/BorvanFrm.h"
#include "editor/Settings.h"
#include "editor/commands/FileChecks.h"
#include "editor/commands/Spelling.h"
#include "editor/commands/SpellingCommands.h"
#include "editor/language/Language.h"
#include "editor/widgets/AnswerListBox.h"
#include "editor/widgets/CheckDialog.h"
#include "editor/widgets/RecordForm.h"
#include "editor/widgets/SpellingMarks.h"
#include "platform/testing/ScriptedDialogs.h"
#include "questions/Codepage.h"

using editortest::RecordText;
using platform::testing::ScriptedDialogs;
using Ranges = std::vector<ShownRange>;

Q_DECLARE_METATYPE(Ranges)

namespace {

void WriteUtf8(const QString& path, const QByteArray& content) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
}

// name.aff and name.dic in folder: UTF-8, the letters Hunspell tries for its suggestions,
// and the words.
void WriteDictionary(const QString& folder, const QString& name,
                     std::initializer_list<const char*> words) {
    QVERIFY(QDir().mkpath(folder));
    WriteUtf8(folder + QLatin1Char('/') + name + QStringLiteral(".aff"),
              "SET UTF-8\nTRY esianrtolcdugmphbyfvkwzäöüßESIANRTOLCDUGMPHBYFVKWZ\n");
    QByteArray dic = QByteArray::number(static_cast<int>(words.size())) + '\n';
    for (const char* w : words) dic += QByteArray(w) + '\n';
    WriteUtf8(folder + QLatin1Char('/') + name + QStringLiteral(".dic"), dic);
}

// A pixel of the red line (its smoothed edges are lighter).
bool IsRed(QColor c) {
    return c.red() > 150 && c.green() < 120 && c.blue() < 120;
}

// The columns of widget that show red, as painted now.
QList<int> RedColumns(QWidget& widget, QRect area = {}) {
    const QImage image = widget.grab().toImage();
    if (area.isNull()) area = image.rect();
    QList<int> columns;
    for (int x = area.left(); x <= area.right(); ++x)
        for (int y = area.top(); y <= area.bottom(); ++y)
            if (IsRed(image.pixelColor(x, y))) {
                columns << x;
                break;
            }
    return columns;
}

// Every red column lies over one of the ranges (position maps a column to the text), and
// every range has red under it.
void VerifyRedOnlyUnder(const QList<int>& columns, const Ranges& ranges,
                        const std::function<int(int)>& position) {
    std::vector<bool> shown(ranges.size(), false);
    for (const int x : columns) {
        const int p = position(x);
        bool over = false;
        for (std::size_t i = 0; i < ranges.size(); ++i)
            if (p >= static_cast<int>(ranges[i].start) &&
                p <= static_cast<int>(ranges[i].start + ranges[i].length))
                over = shown[i] = true;
        QVERIFY2(over,
                 qPrintable(QStringLiteral("red at column %1, text position %2").arg(x).arg(p)));
    }
    for (std::size_t i = 0; i < ranges.size(); ++i)
        QVERIFY2(shown[i], qPrintable(QStringLiteral("no red under range %1").arg(i)));
}

void VerifyEditShows(QLineEdit& edit, const Ranges& ranges) {
    QCOMPARE(spellingmarks::Underlined(edit), ranges);
    VerifyRedOnlyUnder(RedColumns(edit), ranges, [&edit](int x) {
        return edit.cursorPositionAt(QPoint(x, edit.height() / 2));
    });
}

// A point of the edit over the text position.
QPoint PointAt(QLineEdit& edit, int position) {
    for (int x = 0; x < edit.width(); ++x)
        if (edit.cursorPositionAt(QPoint(x, edit.height() / 2)) == position)
            return {x, edit.height() / 2};
    return {};
}

QPoint PointAt(const TAnswerListBox& list, int row, int position) {
    const QRect rect = list.visualRect(list.model()->index(row, 0));
    for (int x = rect.left(); x <= rect.right(); ++x)
        if (list.TextPositionAt(QPoint(x, rect.center().y())) == position)
            return {x, rect.center().y()};
    return {};
}

// A record text as the file holds it.
std::string Dos(const char* utf8) {
    return Utf8ToCp437(utf8);
}

QAction* Named(const QList<QAction*>& actions, const QString& name) {
    for (QAction* a : actions)
        if (a->objectName() == name) return a;
    return nullptr;
}

// The German test dictionary's words.
#define GERMAN_WORDS                                                                        \
    {                                                                                       \
        "die", "Hauptstadt", "von", "Frankreich", "ist", "Paris", "Rom", "Welche", "Stadt", \
            "Größe", "Haus"                                                                 \
    }

}  // namespace

class TestSpelling : public QObject, public editortest::MainWindowFixture {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> data_;  // this test's dictionaries, below hunspell/

    QString Dictionaries() const { return data_->filePath(QStringLiteral("hunspell")); }

    // A window on one record, its dictionaries read.
    // Waits for the dictionary: the file check does.
    std::unique_ptr<TBorvanFrm> Window(const RecordText& record) {
        static int files = 0;
        const QString name = QStringLiteral("t%1.qfd").arg(++files);
        auto w = std::make_unique<TBorvanFrm>(QStringList{Write(name, {record})});
        w->Spellcheck().CheckForFile();
        return w;
    }

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        QCoreApplication::setOrganizationName(QStringLiteral("Borvan"));
        QCoreApplication::setApplicationName(QStringLiteral("borvan"));
        // Dictionaries only where the tests put them.
        QDir(QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME")) + QStringLiteral("/hunspell"))
            .removeRecursively();
    }

    // Each test has its own dictionaries (a dictionary is read once per run and path), its
    // own settings and no personal words.
    void init() {
        data_ = std::make_unique<QTemporaryDir>();
        QVERIFY(data_->isValid());
        qputenv("XDG_DATA_DIRS", QFile::encodeName(data_->path()));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           dir_.filePath(QString::fromLatin1(QTest::currentTestFunction())));
        QSettings().clear();
        QFile::remove(Spelling::PersonalListPath());
    }

    void underline_data() {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Ranges>("ranges");
        QTest::newRow("word inside") << "Question1"
                                     << "Die Hauptstat von Frankreich" << Ranges{{4, 9}};
        QTest::newRow("at both edges") << "Question2"
                                       << "Welshe Stadt ist Pariss" << Ranges{{0, 6}, {17, 6}};
        QTest::newRow("umlauts from code page 437")
            << "Question3"
            << "Die Größe von Rom, die Gröse von Paris" << Ranges{{23, 5}};
        QTest::newRow("numbers and Roman numerals") << "CommentEdit"
                                                    << "Rom XIV 12 3a Romm" << Ranges{{14, 4}};
        QTest::newRow("answer edit") << "AnswerEdit"
                                     << "Pari" << Ranges{{0, 4}};
        QTest::newRow("all known") << "Question1"
                                   << "Welche Stadt ist die Hauptstadt" << Ranges{};
    }
    // Shown texts are checked whole: exactly the misspelt words are underlined, in red.
    void underline() {
        QFETCH(QString, edit);
        QFETCH(QString, text);
        QFETCH(Ranges, ranges);
        WriteDictionary(Dictionaries(), QStringLiteral("de_DE"), GERMAN_WORDS);
        const auto w = Window({'a', 'A', "Paris", "", "", "", {"Paris", "Rom"}});
        QLineEdit* field = Edit(*w, qPrintable(edit));
        field->setText(text);
        VerifyEditShows(*field, ranges);
    }

    // While a word is typed it is not underlined; once the cursor leaves it, it is. The line
    // follows the words as the text changes, and stays as the cursor moves.
    void underlineWhileTyping() {
        WriteDictionary(Dictionaries(), QStringLiteral("de_DE"), GERMAN_WORDS);
        const auto w = Window({'a', 'A', "", "", "", "", {"Paris", "Rom"}});
        ShowActive(*w);
        QLineEdit* edit = Edit(*w, "Question1");
        edit->setFocus();
        QTest::keyClicks(edit, QStringLiteral("Die Hauptst"));
        VerifyEditShows(*edit, {});
        QTest::keyClicks(edit, QStringLiteral("at "));
        VerifyEditShows(*edit, {{4, 9}});
        QTest::keyClick(edit, Qt::Key_Home);
        VerifyEditShows(*edit, {{4, 9}});
        QTest::keyClicks(edit, QStringLiteral("Xy"));
        VerifyEditShows(*edit, {{6, 9}});
        QTest::keyClick(edit, Qt::Key_End);
        VerifyEditShows(*edit, {{0, 5}, {6, 9}});
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClick(edit, Qt::Key_Backspace);
        VerifyEditShows(*edit, {{0, 5}});
        // Leaving the edit ends the word.
        QTest::keyClicks(edit, QStringLiteral(" Roma"));
        VerifyEditShows(*edit, {{0, 5}, {6, 7}});
        Edit(*w, "Question2")->setFocus();
        VerifyEditShows(*edit, {{0, 5}, {6, 7}, {14, 4}});
    }

    // The answer list underlines its entries' misspelt words in its rows.
    void underlineAnswers() {
        WriteDictionary(Dictionaries(), QStringLiteral("de_DE"), GERMAN_WORDS);
        const auto w = Window({'a', 'A', "Welche Stadt", "", "", "", {"Paris", "Pariss von Romm"}});
        ShowActive(*w);
        auto* list = static_cast<TAnswerListBox*>(Answers(*w));
        const Ranges expected[] = {{}, {{0, 6}, {11, 4}}};
        for (int row = 0; row < 2; ++row) {
            QCOMPARE(list->Underlined(row), expected[row]);
            const QRect rect = list->visualRect(list->model()->index(row, 0));
            VerifyRedOnlyUnder(
                RedColumns(*list->viewport(), rect), expected[row],
                [list, rect](int x) { return list->TextPositionAt(QPoint(x, rect.center().y())); });
        }
    }

    // A suggestion replaces the word as one step of the field's undo; the list's entry
    // changes the record.
    void suggestions() {
        WriteDictionary(Dictionaries(), QStringLiteral("de_DE"), GERMAN_WORDS);
        const auto w = Window(
            {'a', 'A', "Die Hauptstat von Frankreich", "", "", "", {"Paris", "Rom von Frankreic"}});
        QLineEdit* edit = Edit(*w, "Question1");
        QMenu menu;
        // Only a misspelt word has items.
        QVERIFY(w->SpellingItems().EditWordActions(*edit, PointAt(*edit, 1), &menu).isEmpty());
        QList<QAction*> items = w->SpellingItems().EditWordActions(*edit, PointAt(*edit, 6), &menu);
        QVERIFY(!items.isEmpty());
        QCOMPARE(items.first()->text(), QStringLiteral("Hauptstadt"));
        QVERIFY(Named(items, QStringLiteral("Ignorieren1")));
        QVERIFY(Named(items, QStringLiteral("ZumWoerterbuch1")));
        QVERIFY(items.size() <= Spelling::MaxSuggestions + 3);
        items.first()->trigger();
        QCOMPARE(edit->text(), QStringLiteral("Die Hauptstadt von Frankreich"));
        VerifyEditShows(*edit, {});
        edit->undo();
        QCOMPARE(edit->text(), QStringLiteral("Die Hauptstat von Frankreich"));
        QVERIFY(!edit->isUndoAvailable());
        VerifyEditShows(*edit, {{4, 9}});

        auto* list = static_cast<TAnswerListBox*>(Answers(*w));
        QSignalSpy changed(&w->Form(), &RecordForm::changed);
        items = w->SpellingItems().AnswerWordActions(PointAt(*list, 1, 12), &menu);
        QVERIFY(!items.isEmpty());
        QCOMPARE(items.first()->text(), QStringLiteral("Frankreich"));
        items.first()->trigger();
        QCOMPARE(list->item(1)->text(), QStringLiteral("Rom von Frankreich"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(list->Underlined(1), Ranges{});
    }

    void acceptWord_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("kept");
        QTest::newRow("Ignorieren") << "Ignorieren1" << false;
        QTest::newRow("Zum Wörterbuch hinzufügen") << "ZumWoerterbuch1" << true;
    }
    // Both take the line away at once; only the personal list keeps the word for the next
    // run, one UTF-8 line in the user's data folder.
    void acceptWord() {
        QFETCH(QString, item);
        QFETCH(bool, kept);
        WriteDictionary(Dictionaries(), QStringLiteral("de_DE"), GERMAN_WORDS);
        const auto w =
            Window({'a', 'A', Dos("Die Gröse von Rom"), "", "", Dos("Gröse"), {"Paris", "Rom"}});
        QLineEdit* edit = Edit(*w, "Question1");
        VerifyEditShows(*edit, {{4, 5}});
        QMenu menu;
        QAction* action =
            Named(w->SpellingItems().EditWordActions(*edit, PointAt(*edit, 5), &menu), item);
        QVERIFY(action);
        action->trigger();
        VerifyEditShows(*edit, {});
        VerifyEditShows(*Edit(*w, "CommentEdit"), {});

        QFile list(Spelling::PersonalListPath());
        QCOMPARE(list.exists(), kept);
        if (kept) {
            QVERIFY(list.open(QIODevice::ReadOnly));
            QCOMPARE(list.readAll(), QByteArray("Gröse\n"));
        }
        // The next run.
        const auto next =
            Window({'a', 'A', Dos("Die Gröse von Rom"), "", "", "", {"Paris", "Rom"}});
        VerifyEditShows(*Edit(*next, "Question1"), kept ? Ranges{} : Ranges{{4, 5}});
    }

    // Bearbeiten | Rechtschreibung changes the dictionary at once, is remembered, and Aus
    // underlines nothing.
    void languageSwitch() {
        WriteDictionary(Dictionaries(), QStringLiteral("de_DE"), {"Haus"});
        WriteDictionary(Dictionaries(), QStringLiteral("en_US"), {"house"});
        WriteDictionary(Dictionaries(), QStringLiteral("fr_FR"), {"maison"});
        const auto w = Window({'a', 'A', "Haus house maison", "", "", "", {"Paris", "Rom"}});
        QLineEdit* edit = Edit(*w, "Question1");
        QVERIFY(A(*w, "RechtschreibungDeutsch1")->isChecked());
        VerifyEditShows(*edit, {{5, 5}, {11, 6}});
        struct Step {
            const char* item;
            std::optional<SpellingLanguage> language;
            Ranges ranges;
        } const steps[] = {
            {"RechtschreibungEnglish1", SpellingLanguage::English, {{0, 4}, {11, 6}}},
            {"RechtschreibungFrancais1", SpellingLanguage::French, {{0, 4}, {5, 5}}},
            {"RechtschreibungAus1", std::nullopt, {}},
            {"RechtschreibungDeutsch1", SpellingLanguage::German, {{5, 5}, {11, 6}}},
        };
        for (const Step& step : steps) {
            QAction* item = A(*w, step.item);
            QVERIFY(item->isEnabled());
            item->trigger();
            QVERIFY(item->isChecked());
            QCOMPARE(Settings::QuestionLanguage(), step.language);
            if (step.language) QTRY_VERIFY(w->Spellcheck().IsReady());
            QCOMPARE(spellingmarks::Underlined(*edit), step.ranges);
        }
        A(*w, "RechtschreibungEnglish1")->trigger();
        TBorvanFrm next;
        next.RestoreSettings();
        QVERIFY(A(next, "RechtschreibungEnglish1")->isChecked());
        QCOMPARE(next.Spellcheck().Language(), SpellingLanguage::English);
    }

    // F7 lists each misspelt word with its field and leads to it; not with Aus.
    void fileCheck() {
        WriteDictionary(Dictionaries(), QStringLiteral("de_DE"), GERMAN_WORDS);
        const auto w = Window({'a',
                               'A',
                               "Welche Stadt",
                               "ist die Hauptstat",
                               "von Frankreich",
                               "",
                               {"Paris", "Romm"}});
        ShowActive(*w);
        w->Checks().Check();
        QTreeWidget* list = w->Checks().Dialog()->ProblemList;
        QCOMPARE(list->topLevelItemCount(), 2);
        const QStringList rows[] = {{"1", "Frage", "Rechtschreibung: „Hauptstat“"},
                                    {"1", "Antworten", "Rechtschreibung: „Romm“"}};
        for (int row = 0; row < 2; ++row)
            for (int column = 0; column < 3; ++column)
                QCOMPARE(list->topLevelItem(row)->text(column), rows[row][column]);
        emit list->itemActivated(list->topLevelItem(0), 0);
        QCOMPARE(Edit(*w, "Question2")->selectedText(), QStringLiteral("Hauptstat"));
        emit list->itemActivated(list->topLevelItem(1), 0);
        QCOMPARE(Edit(*w, "AnswerEdit")->selectedText(), QStringLiteral("Romm"));

        A(*w, "RechtschreibungAus1")->trigger();
        w->Checks().Check();
        QCOMPARE(list->topLevelItemCount(), 0);
    }

    // No dictionary at all: no message, the languages disabled with the package to install,
    // nothing underlined, the file check without spelling.
    void noDictionaryInstalled() {
        ScriptedDialogs dialogs;
        TBorvanFrm w({Write(QStringLiteral("ohne.qfd"),
                            {{'a', 'A', "Die Hauptstat", "", "", "", {"Paris", "Romm"}}})});
        w.RestoreSettings();
        ShowActive(w);
        const char* const items[][2] = {{"RechtschreibungDeutsch1", "hunspell-de-de"},
                                        {"RechtschreibungEnglish1", "hunspell-en-us"},
                                        {"RechtschreibungFrancais1", "hunspell-fr"}};
        for (const auto& [name, package] : items) {
            QVERIFY(!A(w, name)->isEnabled());
            QVERIFY2(A(w, name)->statusTip().contains(QLatin1String(package)), name);
            QCOMPARE(A(w, name)->toolTip(), A(w, name)->statusTip());
        }
        QVERIFY(A(w, "RechtschreibungDeutsch1")->isChecked());
        QVERIFY(A(w, "RechtschreibungAus1")->isEnabled());
        QVERIFY(!w.Spellcheck().CheckForFile());
        QTest::qWait(50);
        QCOMPARE(spellingmarks::Underlined(*Edit(w, "Question1")), Ranges{});
        w.Checks().Check();
        QCOMPARE(w.Checks().Dialog()->ProblemList->topLevelItemCount(), 0);
        QCOMPARE(dialogs.requestCount(), std::size_t{0});
    }

    // The dictionary installed on this system, where there is one: the real words.
    void installedGermanDictionary() {
        qunsetenv("XDG_DATA_DIRS");
        if (!FindDictionary(SpellingLanguage::German))
            QSKIP("no German dictionary installed (hunspell-de-de)");
        const auto w = Window({'a',
                               'A',
                               "Die Hauptstat von Frankreich ist Paris",
                               "",
                               "",
                               Dos("Größe"),
                               {"Paris", "Rom"}});
        VerifyEditShows(*Edit(*w, "Question1"), {{4, 9}});
        VerifyEditShows(*Edit(*w, "CommentEdit"), {});
    }
};

QTEST_MAIN(TestSpelling)
#include "tst_spelling.moc"
