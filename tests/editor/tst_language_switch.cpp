// Switching the editor's language while it runs: every text of the window, its menus and
// its open dialogs follows, nothing typed is lost, mnemonics stay unique and no caption is
// cut in any of the three languages.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusTipEvent>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QUndoStack>
#include <map>
#include <set>

#include "EditorTestSupport.h"
#include "about/About.h"
#include "about/VeloraHotLabel.h"
#include "editor/BorvanFrm.h"
#include "editor/commands/FileChecks.h"
#include "editor/commands/FileCommands.h"
#include "editor/commands/RecordCommands.h"
#include "editor/document/QuestionDocument.h"
#include "editor/language/CoreTexts.h"
#include "editor/language/LanguageChoice.h"
#include "editor/widgets/CheckDialog.h"
#include "editor/widgets/Ndatdlg.h"
#include "editor/widgets/RecordForm.h"
#include "editor/widgets/SearchDialog.h"
#include "platform/Help.h"
#include "platform/HelpViewer.h"
#include "platform/testing/ScriptedDialogs.h"

using editortest::Find;
using editortest::Mnemonic;
using editortest::RecordText;
using editortest::WriteQuestionFile;
using platform::testing::ScriptedDialogs;

Q_DECLARE_METATYPE(Language)

namespace {

// Looks up an action by its object name through the shared Find helper. The tests pass the menu
// items' object names, not their captions, so the same lookup works whatever language is current.
QAction* A(const QWidget& w, const char* name) {
    return Find<QAction>(&w, QString::fromLatin1(name));
}

// Chooses an item of the language menu as the user does, and lets the windows hear of it.
void Choose(const QWidget& w, const char* item) {
    // Triggering runs the same path as a click on the language item in the menu.
    A(w, item)->trigger();
    // Any LanguageChange events the switch has posted are delivered at once, so every window has
    // retranslated before the caller reads a single text.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    // Then handles whatever the retranslation posted in turn, such as relayouts, so sizes and
    // geometry are current as well as texts.
    QCoreApplication::processEvents();
}

// Maps a language to the object name of its menu item. Language::French gives "Franais1". German
// leaves the switch by its break and takes the last return, so every path ends with a name.
const char* ItemOf(Language language) {
    switch (language) {
        case Language::English:
            return "English1";
        case Language::French:
            return "Franais1";
        case Language::German:
            break;
    }
    return "Deutsch1";
}

// Every text a window shows, by component and property: captions, titles and hints.
using Texts = std::map<QString, QString>;

// Files a text under "objectName.property": an action named "Neu1" with the text "&New" gives the
// key "Neu1.text". Empty texts and nameless objects are skipped. A text that is empty in one
// language but filled in another therefore changes the map's size, which switchesEveryTextAndBack
// compares.
void Add(Texts& texts, const QObject* o, const char* property, const QString& text) {
    if (!text.isEmpty() && !o->objectName().isEmpty())
        texts[o->objectName() + QLatin1Char('.') + QLatin1String(property)] = text;
}

// Collects the window title, each action's text, status tip and tooltip, each menu's title, and
// each widget's caption, title, tooltip and status tip, all keyed through Add.
Texts TextsOf(const QWidget& window) {
    Texts texts;
    Add(texts, &window, "windowTitle", window.windowTitle());
    for (const QAction* a : window.findChildren<QAction*>()) {
        // Separators carry no text to compare.
        if (a->isSeparator()) continue;
        Add(texts, a, "text", a->text());
        Add(texts, a, "statusTip", a->statusTip());
        Add(texts, a, "toolTip", a->toolTip());
    }
    for (const QMenu* m : window.findChildren<QMenu*>()) Add(texts, m, "title", m->title());
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        // A menu counts only by the title taken in the loop above.
        if (qobject_cast<const QMenu*>(w)) continue;
        if (const auto* label = qobject_cast<const QLabel*>(w))
            Add(texts, w, "text", label->text());
        if (const auto* button = qobject_cast<const QAbstractButton*>(w))
            Add(texts, w, "text", button->text());
        if (const auto* group = qobject_cast<const QGroupBox*>(w))
            Add(texts, w, "title", group->title());
        // Every widget, whatever its kind, also adds its tooltip and status tip, so hover texts
        // are checked as well as captions.
        Add(texts, w, "toolTip", w->toolTip());
        Add(texts, w, "statusTip", w->statusTip());
    }
    // The hint line shows whatever the mouse passed last.
    texts.erase(QStringLiteral("HintPanel.text"));
    return texts;
}

// Texts that are the same in every language: names of languages, letters, signs.
bool SameInEveryLanguage(QString text) {
    // Built once, on the first call. The entries are compared after the ampersands are removed, so
    // "&Deutsch" and "Deutsch" both match.
    static const std::set<QString> same = {
        QStringLiteral("?"),        QStringLiteral("Deutsch"), QStringLiteral("English"),
        QStringLiteral("Français"), QStringLiteral(" ( a )"),  QStringLiteral(" ( b )"),
        QStringLiteral(" ( c )"),   QStringLiteral(" ( d )"),  QStringLiteral(" ( e )"),
        QStringLiteral("OK"),       QStringLiteral("A"),       QStringLiteral("B"),
        QStringLiteral("C"),        QStringLiteral("D")};
    // The text is taken by value, so removing the mnemonic markers leaves the caller's string
    // untouched.
    return same.count(text.remove(QLatin1Char('&'))) > 0;
}

// The mnemonics of the menu's shown items that are used twice.
QString DoubleMnemonics(const QList<QAction*>& actions) {
    // Mnemonic, from the test support, gives the item's mnemonic letter or a null QChar. Items
    // that share a letter collect under it; for example, two items marked on "O" end up under one
    // key.
    std::map<QChar, QStringList> byLetter;
    for (const QAction* a : actions) {
        // Hidden items cannot be reached by their letter, so they cannot clash with the others.
        if (a->isSeparator() || !a->isVisible()) continue;
        const QChar letter = Mnemonic(a->text());
        if (!letter.isNull()) byLetter[letter] << a->text();
    }
    QStringList doubles;
    // Each shared letter becomes one group, "first / second", and the groups are joined with "; ".
    // With no shared letter the result is an empty string, which the callers compare against.
    for (const auto& [letter, items] : byLetter)
        if (items.size() > 1) doubles << items.join(QStringLiteral(" / "));
    return doubles.join(QStringLiteral("; "));
}

// The components whose caption is wider than they are, in a window as it is shown.
QStringList Clipped(const QWidget& window) {
    QStringList clipped;
    // Adds one line, "name (caption): needs N, has M", whenever the space a caption needs exceeds
    // the room it has. Equal values pass.
    auto check = [&](const QWidget* w, int needed, int room, const QString& text) {
        if (needed > room)
            clipped << QStringLiteral("%1 (%2): needs %3, has %4")
                           .arg(w->objectName(), text)
                           .arg(needed)
                           .arg(room);
    };
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        // Widgets hidden within the window, and menus (which pop up rather than being laid out in
        // it), are not measured.
        if (!w->isVisibleTo(&window) || qobject_cast<const QMenu*>(w)) continue;
        // Parts below a window's edge (the header dialog's statistics for a new file) are
        // out of sight.
        if (!window.rect().intersects(QRect(w->mapTo(&window, QPoint()), w->size()))) continue;
        if (const auto* label = qobject_cast<const QLabel*>(w)) {
            // Empty labels need no room. HintPanel is left out here; searchResultFollows checks it
            // with ShowsAll.
            if (label->text().isEmpty() || label->objectName() == QLatin1String("HintPanel"))
                continue;
            // A wrapped label is measured in height at its current width: text that needs three
            // lines where the label has room for two is reported. Other labels are measured by the
            // width of their size hint.
            if (label->wordWrap())
                check(w, label->heightForWidth(label->width()), label->height(), label->text());
            else
                check(w, label->sizeHint().width(), label->width(), label->text());
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
            if (button->text().isEmpty() || qobject_cast<const QToolButton*>(w)) continue;
            if (qobject_cast<const QPushButton*>(w)) {
                // A push button's size hint is never below the style's least width; the
                // caption needs its text and the button's margins and frame.
                const QStyle* style = w->style();
                // For example, with text 60 px wide, a 6 px margin and a 2 px frame, the caption
                // needs 60 + 6 + 2·2 = 70 px, so a 75 px button passes. The size hint is avoided
                // because, as the comment above says, it may be held up to the style's least
                // width.
                const int needed =
                    button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width() +
                    style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, w) +
                    2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, w);
                check(w, needed, button->width(), button->text());
            } else {
                // Check boxes and radio buttons are compared through their size hint, which
                // includes their indicator.
                check(w, button->sizeHint().width(), button->width(), button->text());
            }
        } else if (const auto* group = qobject_cast<const QGroupBox*>(w)) {
            if (group->title().isEmpty()) continue;
            // The title stands after a small indent and needs its text's width.
            const int needed =
                group->fontMetrics().horizontalAdvance(QString(group->title()).remove('&')) + 8;
            check(w, needed, group->width(), group->title());
        }
    }
    // Only a main window has a menu bar to check.
    if (const auto* main = qobject_cast<const QMainWindow*>(&window)) {
        // A menu that does not fit the bar would move behind its overflow button.
        const QMenuBar* bar = main->menuBar();
        for (QAction* a : bar->actions())
            if (a->isVisible())
                check(bar, bar->actionGeometry(a).right() + 1, bar->width(), a->text());
    }
    return clipped;
}

void VerifyNothingClipped(const QWidget& window) {
    const QStringList clipped = Clipped(window);
    // The failure message lists every clipped component at once, joined by "; ".
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
}

// Two records that differ only in the first question line. Both have the answers "eins" and
// "zwei", right answer 'a' and level 'A'. The second one, "Zweite Frage", is reached with GoTo(1)
// and shown as record 2, which is where the "Record No. 2" and "Edit Record 2" expectations come
// from.
std::vector<RecordText> TwoRecords() {
    RecordText first;
    first.right = 'a';
    first.level = 'A';
    first.line1 = "Erste Frage";
    first.answers = {"eins", "zwei"};
    RecordText second = first;
    second.line1 = "Zweite Frage";
    return {first, second};
}

}  // namespace

class TestLanguageSwitch : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Each call writes the file again from TwoRecords into the temporary directory and returns its
    // full path, so a test that reuses a name starts from the same two records.
    QString Write(const QString& name) const {
        WriteQuestionFile(dir_.filePath(name), TwoRecords());
        return dir_.filePath(name);
    }

private slots:
    // QTest runs the private slots in this order: initTestCase once, then each test, with cleanup
    // after each test function and after each of its data rows.
    void initTestCase();
    void cleanup();
    void switchesEveryTextAndBack_data();
    void switchesEveryTextAndBack();
    void windowMadeLaterSpeaksTheLanguage();
    void checkTextsInGermanAreTheCores();
    void checkTextsTranslated_data();
    void checkTextsTranslated();
    void messages_data();
    void messages();
    void openDialogsAndHelpFollow_data();
    void openDialogsAndHelpFollow();
    void mnemonicsUniquePerMenu_data();
    void mnemonicsUniquePerMenu();
    void nothingClipped_data();
    void nothingClipped();
    void undoStepNamesFollow_data();
    void undoStepNamesFollow();
    void searchResultFollows();
    void windowHintFollows();
    void aboutBoxLabelsFitAgain();
    void helpNotFoundPageFollows();
};

void TestLanguageSwitch::initTestCase() {
    // Every file the tests write lives in this directory, so it must exist.
    QVERIFY(dir_.isValid());
    // Any relative path used by the code under test resolves into the temporary directory.
    QDir::setCurrent(dir_.path());
    // Every test assumes it starts in German; cleanup restores German after each one.
    UseLanguage(Language::German);
    // A single about box is shared by all tests: openDialogsAndHelpFollow reads its title after a
    // switch, and nothingClipped shows it. main deletes it after the run.
    AboutBox = new TAboutBox;
}

void TestLanguageSwitch::cleanup() {
    // German is restored and its LanguageChange events are delivered, so long-lived objects such
    // as AboutBox read German again before the next row.
    UseLanguage(Language::German);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

void TestLanguageSwitch::switchesEveryTextAndBack_data() {
    QTest::addColumn<Language>("language");
    // A sample of the texts, exactly.
    QTest::addColumn<QStringList>("expected");  // component.property=text
    // Each entry reads "key=text" and is split at the first '='. The "%1" in the title stands for
    // the loaded file's path, which the test fills in.
    QTest::newRow("English") << Language::English
                             << QStringList{
                                    "Datei1.title=&File",
                                    "Datensatz1.title=&Record",
                                    "Neu1.text=&New",
                                    "Speichern1.statusTip=Saves the file under its current name",
                                    "Rckgngig1.text=&Undo: Edit Record 2",
                                    "Dateiprfen1.text=&Check File",
                                    "SpracheLanguage1.title=&Language",
                                    "NumberOfPanel.text=Records: 2",
                                    "IndexPanel.text=Record No. 2",
                                    "Label3.text=&Answer(s) (up to five answers of at most 34 "
                                    "characters each):",
                                    "SchwarzerPeterRadioButton.text= Old Maid",
                                    "TBorvanFrm.windowTitle=Borvan for Mirelo - [%1]",
                                };
    // The French texts put no-break spaces before the colons, as French typography does, and the
    // expected strings must match them byte for byte.
    QTest::newRow("French") << Language::French
                            << QStringList{
                                   "Datei1.title=&Fichier",
                                   "Datensatz1.title=Fi&che",
                                   "Neu1.text=&Nouveau",
                                   "Speichern1.statusTip=Enregistre le fichier sous son nom actuel",
                                   "Rckgngig1.text=&Annuler\u00a0: Modification de la fiche 2",
                                   "Dateiprfen1.text=Vérifier le &fichier",
                                   "SpracheLanguage1.title=&Langue (Language)",
                                   "NumberOfPanel.text=Fiches\u00a0: 2",
                                   "IndexPanel.text=Fiche n° 2",
                                   "Label3.text=&Réponse(s) (jusqu'à cinq réponses de 34 "
                                   "caractères au plus)\u00a0:",
                                   "SchwarzerPeterRadioButton.text= Mistigri",
                                   "TBorvanFrm.windowTitle=Borvan pour Mirelo - [%1]",
                               };
}

void TestLanguageSwitch::switchesEveryTextAndBack() {
    QFETCH(Language, language);
    QFETCH(QStringList, expected);
    TBorvanFrm w;
    // Add skips nameless objects, so without this name the window title would be left out of the
    // collected texts.
    w.setObjectName(QStringLiteral("TBorvanFrm"));
    QVERIFY(w.Files().LoadFile(Write(QStringLiteral("zwei.qfd"))));
    // Index 1 is the second record, "Zweite Frage", shown to the user as record 2.
    w.Records().GoTo(1);
    w.show();
    // Typing not stored yet, in a question line and in the answer edit.
    auto* question = Find<QLineEdit>(&w, QStringLiteral("Question1"));
    auto* answer = Find<QLineEdit>(&w, QStringLiteral("AnswerEdit"));
    // The typed text is appended after the loaded question, which then reads "Zweite Frage neu",
    // as checked after the switch.
    QTest::keyClicks(question, QStringLiteral(" neu"));
    QTest::keyClicks(answer, QStringLiteral("drei"));
    // The document is already modified before the switch, so the later checks show that switching
    // neither stores nor discards the edit.
    QVERIFY(w.Document().isModified());
    // This German snapshot is the baseline both for the check that every text changed and for the
    // exact round trip back to German.
    const Texts german = TextsOf(w);

    Choose(w, ItemOf(language));
    // After the switch the chosen language's item must be checked and German's item unchecked.
    QVERIFY(A(w, ItemOf(language))->isChecked());
    QVERIFY(!A(w, "Deutsch1")->isChecked());
    const Texts translated = TextsOf(w);
    // An equal count means no text appeared or vanished, since Add never files empty texts.
    QCOMPARE(translated.size(), german.size());
    for (const auto& [key, text] : german) {
        // Names of languages, single letters and signs read the same in every language and cannot
        // be expected to change.
        if (SameInEveryLanguage(text)) continue;
        // A recent file's item is named by its file, in every language.
        static const QRegularExpression recentFile(
            QStringLiteral("^RecentFile\\d\\.(text|toolTip)$"));
        if (recentFile.match(key).hasMatch()) continue;
        // The count is tested first because std::map::at throws on a missing key.
        QVERIFY2(translated.count(key) && translated.at(key) != text,
                 qPrintable(key + QStringLiteral(" still reads ") + text));
    }
    for (const QString& entry : expected) {
        // section(…, 1) keeps everything after the first '=', so an expected text may itself
        // contain '='.
        const QString key = entry.section(QLatin1Char('='), 0, 0);
        const QString text = entry.section(QLatin1Char('='), 1)
                                 .replace(QStringLiteral("%1"), dir_.filePath("zwei.qfd"));
        QVERIFY2(translated.count(key), qPrintable(key));
        QCOMPARE(translated.at(key), text);
    }
    // Nothing typed or chosen is lost.
    QCOMPARE(question->text(), QStringLiteral("Zweite Frage neu"));
    QCOMPARE(answer->text(), QStringLiteral("drei"));
    // The current record is still index 1: the switch did not move the user to another record.
    QCOMPARE(w.Document().current(), 1);
    QVERIFY(w.Document().isModified());

    Choose(w, "Deutsch1");
    // Back in German, every collected text equals the baseline exactly, key for key, including the
    // undo item's step name.
    QCOMPARE(TextsOf(w), german);
    QCOMPARE(question->text(), QStringLiteral("Zweite Frage neu"));
    QVERIFY(w.Document().isModified());
}

void TestLanguageSwitch::windowMadeLaterSpeaksTheLanguage() {
    // The language is set before the window exists, so the window must speak French from
    // construction rather than through a switch.
    UseLanguage(Language::French);
    TBorvanFrm w;
    QVERIFY(A(w, "Franais1")->isChecked());
    QCOMPARE(A(w, "Beenden1")->text(), QStringLiteral("&Quitter"));
    // With no file loaded, the title has no bracketed path, unlike the title in
    // switchesEveryTextAndBack.
    QCOMPARE(w.windowTitle(), QStringLiteral("Borvan pour Mirelo (v 10.2 - drumpel xiii/mmv )"));
    // A new window starts with an empty hint line; windowHintFollows shows it filling only after a
    // status-tip event.
    QCOMPARE(Find<QLabel>(&w, QStringLiteral("HintPanel"))->text().isEmpty(), true);
    QCOMPARE(Find<QWidget>(&w, QStringLiteral("ClientArea"))->statusTip(),
             QStringLiteral("Cliquez sur «\u00a0Nouveau\u00a0» ou «\u00a0Ouvrir\u00a0» pour "
                            "modifier un fichier Mirelo..."));
}

void TestLanguageSwitch::checkTextsInGermanAreTheCores() {
    // The core words the problems and statistics for borvan-cli too; the window's German
    // must be the same, for every kind, letter and byte.
    for (int kind = 0; kind <= static_cast<int>(ProblemKind::Spelling); ++kind) {
        // Every enumerator value from 0 up to Spelling is combined with four first codes: two
        // letters, a byte outside ASCII and a zero byte. The second code is fixed at 'e', and the
        // word includes bytes outside ASCII.
        for (const char code : {'b', 'q', '\x8e', '\0'}) {
            Problem p;
            p.record = 4;
            p.kind = static_cast<ProblemKind>(kind);
            p.other = 2;
            p.codes[0] = code;
            p.codes[1] = 'e';
            p.word =
                "Gr\x94\xE1"
                "e";
            p.text = RecordField::Comment;
            // The German text shown in the window must equal the core text once it is converted to
            // QString.
            QCOMPARE(ProblemTextShown(p), QString::fromStdString(ProblemText(p)));
            const std::string_view caption = ProblemFieldCaption(FieldOf(p));
            // The view is converted with its explicit length because a string_view's data need not
            // end in a null character.
            QCOMPARE(ProblemFieldCaptionText(FieldOf(p)),
                     QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
        }
    }
    // Every record field's German name must likewise equal its core name.
    for (const RecordField field : AllRecordFields) {
        const std::string_view name = FieldName(field);
        QCOMPARE(FieldNameText(field),
                 QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    }
    // The counts add up: the levels give 3 + 4 + 2 + 1 = 10, plus 3 others makes 13 records. The
    // right answers give 1 + 2 + 3 + 1 + 0 + 2 + 1 + 2 = 12, plus 1 other also makes 13.
    FileStatistics withOthers;
    withOthers.records = 13;
    withOthers.levels = {3, 4, 2, 1};
    withOthers.otherLevels = 3;
    withOthers.rightAnswers = {1, 2, 3, 1, 0, 2, 1, 2};
    withOthers.otherRightAnswers = 1;
    // An empty FileStatistics, with zero records, is compared as well as the filled one.
    for (const FileStatistics& s : {FileStatistics{}, withOthers}) {
        const StatisticsTexts core = DescribeStatistics(s);
        const StatisticsTexts shown = StatisticsShown(s);
        QCOMPARE(shown.count, core.count);
        QCOMPARE(shown.levels, core.levels);
        QCOMPARE(shown.rightAnswers, core.rightAnswers);
        QCOMPARE(shown.schwarzerPeter, core.schwarzerPeter);
    }
}

void TestLanguageSwitch::checkTextsTranslated_data() {
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("sameAnswers");
    QTest::addColumn<QString>("duplicate");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("answerC");
    QTest::addColumn<QString>("levels");
    QTest::addColumn<QString>("schwarzerPeter");
    // With 2 records, one easy and one "other", each of those shows 50% and the rest show 0%. The
    // trailing space after the levels line is part of the expected text.
    QTest::newRow("English") << Language::English << "Answers (a) and (c) are the same."
                             << "The same question is already in record 2."
                             << "Correct answer"
                             << "Answer c"
                             << "Difficulty:   easy 1 (50%), medium 0 (0%), hard 0 (0%), very hard "
                                "0 (0%), other 1 (50%) "
                             << "Old Maids: 1 (50%)";
    QTest::newRow("French") << Language::French << "Les réponses (a) et (c) sont identiques."
                            << "La même question figure déjà dans la fiche 2."
                            << "Bonne réponse"
                            << "Réponse c"
                            << "Difficulté\u00a0:   facile 1 (50\u00a0%), moyenne 0 (0\u00a0%), "
                               "difficile 0 (0\u00a0%), extrême 0 (0\u00a0%), autres 1 (50\u00a0%) "
                            << "Nombre de Mistigri\u00a0: 1 (50\u00a0%)";
}

void TestLanguageSwitch::checkTextsTranslated() {
    QFETCH(Language, language);
    QFETCH(QString, sameAnswers);
    QFETCH(QString, duplicate);
    QFETCH(QString, field);
    QFETCH(QString, answerC);
    QFETCH(QString, levels);
    QFETCH(QString, schwarzerPeter);
    // No window is needed: the functions below read the language currently in use.
    UseLanguage(language);
    Problem same;
    same.kind = ProblemKind::SameAnswers;
    same.codes[0] = 'a';
    same.codes[1] = 'c';
    QCOMPARE(ProblemTextShown(same), sameAnswers);
    Problem duplicated;
    duplicated.kind = ProblemKind::DuplicateQuestion;
    duplicated.other = 2;
    QCOMPARE(ProblemTextShown(duplicated), duplicate);
    QCOMPARE(ProblemFieldCaptionText(ProblemField::RightAnswer), field);
    QCOMPARE(FieldNameText(RecordField::AnswerC), answerC);
    FileStatistics s;
    s.records = 2;
    s.levels = {1, 0, 0, 0};
    s.otherLevels = 1;
    // A single count at index 7 out of 2 records is what the expected line reports as 1 (50%).
    s.rightAnswers[7] = 1;
    QCOMPARE(QString::fromStdString(StatisticsShown(s).levels), levels);
    QCOMPARE(QString::fromStdString(StatisticsShown(s).schwarzerPeter), schwarzerPeter);
}

void TestLanguageSwitch::messages_data() {
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("goToCaption");
    QTest::addColumn<QString>("saveQuestion");
    QTest::addColumn<QString>("confirmationTitle");
    QTest::addColumn<QString>("tooManyAnswers");
    // The message texts break their lines with '\r'. "%1" in the save question is filled with the
    // file's path by the test.
    QTest::newRow("German") << Language::German << "Zu Datensatz springen"
                            << "Die Datei \"%1\" wurde geändert.\rÄnderungen speichern?"
                            << "Bestätigung"
                            << "Die maximal zulässige Antwortzahl ist erreicht.\r"
                               "Sie müsser zuerst eine Antwort, um wieder Platz\rzu schaffen.";
    QTest::newRow("English") << Language::English << "Go to Record"
                             << "The file \"%1\" has been changed.\rSave the changes?"
                             << "Confirmation"
                             << "The maximum number of answers has been reached.\r"
                                "Remove an answer first to make room\rfor a new one.";
    QTest::newRow("French") << Language::French << "Aller à la fiche"
                            << "Le fichier «\u00a0%1\u00a0» a été modifié.\r"
                               "Enregistrer les modifications\u00a0?"
                            << "Confirmation"
                            << "Le nombre maximal de réponses est atteint.\r"
                               "Supprimez d'abord une réponse pour faire\rde la place.";
}

void TestLanguageSwitch::messages() {
    QFETCH(Language, language);
    QFETCH(QString, goToCaption);
    QFETCH(QString, saveQuestion);
    QFETCH(QString, confirmationTitle);
    QFETCH(QString, tooManyAnswers);
    // Declared before the window, so it is destroyed after the window. It records each dialog's
    // caption and text, and answers from the queued replies.
    ScriptedDialogs dialogs;
    TBorvanFrm w;
    QVERIFY(w.Files().LoadFile(Write(QStringLiteral("zwei.qfd"))));
    Choose(w, ItemOf(language));

    // The queued empty answer closes the go-to input; only its caption is checked.
    dialogs.inputAnswers.push_back(std::nullopt);
    A(w, "Gehezu1")->trigger();
    QCOMPARE(dialogs.inputs.size(), 1u);
    QCOMPARE(dialogs.inputs[0].caption, goToCaption);

    auto* answer = Find<QLineEdit>(&w, QStringLiteral("AnswerEdit"));
    auto* add = Find<QPushButton>(&w, QStringLiteral("AddAnswerButton"));
    // One OK is queued for the single message the test expects.
    dialogs.answers.push_back(platform::ModalResult::OK);
    // The record already holds two answers. Four more are added, and the test expects exactly one
    // of them to be refused with a message.
    for (const char* text : {"drei", "vier", "fünf", "sechs"}) {
        answer->setText(QString::fromUtf8(text));
        add->click();
    }
    QCOMPARE(dialogs.messages.size(), 1u);
    QCOMPARE(dialogs.messages[0].text, tooManyAnswers);

    // Cancel is the reply to the save question, so the file must stay open afterwards.
    dialogs.answers.push_back(platform::ModalResult::Cancel);
    A(w, "Schlieen1")->trigger();
    QCOMPARE(dialogs.messages.size(), 2u);
    // arg fills "%1" with the file's path, as the message shows it.
    QCOMPARE(dialogs.messages[1].text, saveQuestion.arg(dir_.filePath(QStringLiteral("zwei.qfd"))));
    QCOMPARE(dialogs.messages[1].caption, confirmationTitle);
    QVERIFY(w.Document().isOpen());
}

void TestLanguageSwitch::openDialogsAndHelpFollow_data() {
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("searchTitle");
    QTest::addColumn<QString>("checkTitle");
    QTest::addColumn<QString>("checkHint");
    QTest::addColumn<QString>("aboutTitle");
    QTest::addColumn<QString>("helpPage");
    QTest::addColumn<QString>("helpContents");
    // Each language's help lives under its own folder, qrc:/help/<language>/, while the German
    // pages sit directly under qrc:/help/.
    QTest::newRow("English") << Language::English << "Replace"
                             << "Check File"
                             << "Problems: 3, questions affected: 2."
                             << "About Borvan for Mirelo"
                             << "qrc:/help/en/inhalt.html"
                             << "&Contents";
    QTest::newRow("French") << Language::French << "Remplacer"
                            << "Vérifier le fichier"
                            << "Problèmes\u00a0: 3, questions concernées\u00a0: 2."
                            << "À propos de Borvan pour Mirelo"
                            << "qrc:/help/fr/inhalt.html"
                            << "&Sommaire";
}

void TestLanguageSwitch::openDialogsAndHelpFollow() {
    QFETCH(Language, language);
    QFETCH(QString, searchTitle);
    QFETCH(QString, checkTitle);
    QFETCH(QString, checkHint);
    QFETCH(QString, aboutTitle);
    QFETCH(QString, helpPage);
    QFETCH(QString, helpContents);
    TBorvanFrm w;
    // Two questions with the same text and too few answers: a problem list to show.
    RecordText one;
    one.line1 = "Gleiche Frage";
    one.answers = {"nur eine"};
    one.right = 'a';
    one.level = 'A';
    WriteQuestionFile(dir_.filePath(QStringLiteral("doppelt.qfd")), {one, one});
    QVERIFY(w.Files().LoadFile(dir_.filePath(QStringLiteral("doppelt.qfd"))));
    w.show();
    A(w, "Ersetzen1")->trigger();
    auto* search = Find<SearchDialog>(&w, QStringLiteral("SearchDialog"));
    QVERIFY(search->isVisible());
    auto* searchText = Find<QLineEdit>(search, QStringLiteral("ReplaceText"));
    // Typing in the replace field is checked after the switch to show that the open dialog keeps
    // it.
    searchText->setText(QStringLiteral("getippt"));
    w.Checks().Action()->trigger();
    TCheckDlg* check = w.Checks().Dialog();
    QVERIFY(check && check->isVisible());
    // The German hint is saved so the round trip back to German can be compared with it exactly.
    const QString germanHint = check->HintLabel->text();
    QVERIFY(!germanHint.isEmpty());
    // The help is opened at its contents page before the switch, so the page must follow the
    // language while it is open.
    platform::HelpCommand(platform::HELP_CONTENTS);
    platform::HelpViewer* help = platform::CurrentHelpViewer();
    QVERIFY(help);
    QCOMPARE(help->currentPage().toString(), QStringLiteral("qrc:/help/inhalt.html"));

    Choose(w, ItemOf(language));
    QCOMPARE(search->windowTitle(), searchTitle);
    QCOMPARE(searchText->text(), QStringLiteral("getippt"));
    QCOMPARE(check->windowTitle(), checkTitle);
    QCOMPARE(check->HintLabel->text(), checkHint);
    // The problem list keeps its 3 entries: the switch translates the dialog but does not rebuild
    // the list.
    QCOMPARE(check->ProblemList->topLevelItemCount(), 3);
    QCOMPARE(AboutBox->windowTitle(), aboutTitle);
    QCOMPARE(help->currentPage().toString(), helpPage);
    QCOMPARE(Find<QPushButton>(help, QStringLiteral("HelpContentsButton"))->text(), helpContents);

    Choose(w, "Deutsch1");
    QCOMPARE(search->windowTitle(), QStringLiteral("Ersetzen"));
    QCOMPARE(check->HintLabel->text(), germanHint);
    QCOMPARE(AboutBox->windowTitle(), QStringLiteral("Info über Borvan für Mirelo"));
    QCOMPARE(help->currentPage().toString(), QStringLiteral("qrc:/help/inhalt.html"));
    // The viewer is closed so it is not left open for the following rows and tests.
    help->close();
}

void TestLanguageSwitch::mnemonicsUniquePerMenu_data() {
    QTest::addColumn<Language>("language");
    QTest::newRow("English") << Language::English;
    QTest::newRow("French") << Language::French;
}

void TestLanguageSwitch::mnemonicsUniquePerMenu() {
    QFETCH(Language, language);
    TBorvanFrm w;
    QVERIFY(w.Files().LoadFile(Write(QStringLiteral("zwei.qfd"))));
    Choose(w, ItemOf(language));
    // Compared with an empty QString, so a failure prints the doubled items.
    QCOMPARE(DoubleMnemonics(w.menuBar()->actions()), QString());
    // Every menu of the window is checked, submenus included, since each is found as a child of
    // the window.
    for (const QMenu* menu : w.findChildren<QMenu*>())
        QVERIFY2(DoubleMnemonics(menu->actions()).isEmpty(),
                 qPrintable(menu->objectName() + QStringLiteral(": ") +
                            DoubleMnemonics(menu->actions())));

    // Alt and a letter in the window: a menu, a caption of the record form, or one of the
    // record commands' keys, which are the same in every language; never two of them.
    std::map<QChar, QStringList> owners;
    // Only the bar's top items are counted, because the items inside a menu answer their letter
    // only while that menu is open.
    for (const QAction* a : w.menuBar()->actions())
        if (!Mnemonic(a->text()).isNull()) owners[Mnemonic(a->text())] << a->text();
    for (const QLabel* label : w.Form().findChildren<QLabel*>())
        if (!Mnemonic(label->text()).isNull()) owners[Mnemonic(label->text())] << label->text();
    for (const QGroupBox* group : w.Form().findChildren<QGroupBox*>())
        if (!Mnemonic(group->title()).isNull()) owners[Mnemonic(group->title())] << group->title();
    // Key_A to Key_Z equal the capital ASCII codes, so QChar(key.key()) is the capital letter; it
    // is lowered before joining the map.
    for (const QAction* a : w.findChildren<QAction*>()) {
        const QKeyCombination key = a->shortcut()[0];
        if (!a->shortcut().isEmpty() && key.keyboardModifiers() == Qt::AltModifier &&
            key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z)
            owners[QChar(key.key()).toLower()] << a->shortcut().toString();
    }
    // Each letter must have exactly one owner. For example, a menu and a form label marked on the
    // same letter would fail, and the message names both.
    for (const auto& [letter, texts] : owners)
        QVERIFY2(texts.size() == 1, qPrintable(texts.join(QStringLiteral(" / "))));
}

void TestLanguageSwitch::nothingClipped_data() {
    QTest::addColumn<Language>("language");
    QTest::newRow("German") << Language::German;
    QTest::newRow("English") << Language::English;
    QTest::newRow("French") << Language::French;
}

void TestLanguageSwitch::nothingClipped() {
    QFETCH(Language, language);
    // The language is set before the window is built, so each row measures a window laid out in
    // that language from the start.
    UseLanguage(language);
    TBorvanFrm w;
    QVERIFY(w.Files().LoadFile(Write(QStringLiteral("zwei.qfd"))));
    w.show();
    // Layouts settle before anything is measured.
    QCoreApplication::processEvents();
    VerifyNothingClipped(w);

    A(w, "Ersetzen1")->trigger();
    auto* search = Find<SearchDialog>(&w, QStringLiteral("SearchDialog"));
    VerifyNothingClipped(*search);
    w.Checks().Action()->trigger();
    VerifyNothingClipped(*w.Checks().Dialog());

    // The shared about box is shown only for measuring and then hidden, so it does not stay open
    // for later tests.
    AboutBox->show();
    QCoreApplication::processEvents();
    VerifyNothingClipped(*AboutBox);
    AboutBox->hide();

    // A header dialog for a new file. The statistics area lies below its edge, which Clipped
    // skips.
    TNeueDatDlg header;
    header.show();
    QCoreApplication::processEvents();
    VerifyNothingClipped(header);
    // With the statistics of a file.
    ScriptedDialogs dialogs;
    QStringList clippedWithStatistics;
    // The script shows the modal dialog, measures it and rejects it, so the header stays
    // unchanged. The result, captured by reference, is read once trigger returns.
    dialogs.modalScripts.push_back([&](QDialog& d) {
        d.show();
        QCoreApplication::processEvents();
        clippedWithStatistics = Clipped(d);
        return int(QDialog::Rejected);
    });
    A(w, "Dateiinformationen1")->trigger();
    QVERIFY2(clippedWithStatistics.isEmpty(), qPrintable(clippedWithStatistics.join("; ")));
}

void TestLanguageSwitch::undoStepNamesFollow_data() {
    QTest::addColumn<QString>("step");
    // The step's name in German, English and French.
    QTest::addColumn<QStringList>("names");
    // Each row names the step to make; the names are listed in the order German, English, French,
    // read back as names[0] to names[2].
    QTest::newRow("edit") << "edit"
                          << QStringList{"Datensatz 2 ändern", "Edit Record 2",
                                         "Modification de la fiche 2"};
    QTest::newRow("take over") << "take over"
                               << QStringList{"Datensatz 2 übernehmen", "Apply Record 2",
                                              "Validation de la fiche 2"};
    QTest::newRow("add answer") << "add answer"
                                << QStringList{"Antwort hinzufügen", "Add Answer",
                                               "Ajout d'une réponse"};
    QTest::newRow("add record") << "add record"
                                << QStringList{"Datensatz hinzufügen", "Add Record",
                                               "Ajout d'une fiche"};
    QTest::newRow("delete record")
        << "delete record"
        << QStringList{"Datensatz 2 löschen", "Delete Record 2", "Suppression de la fiche 2"};
    QTest::newRow("header") << "header"
                            << QStringList{"Dateiinformationen ändern", "Change File Information",
                                           "Modification des informations du fichier"};
    QTest::newRow("replace") << "replace" << QStringList{"Ersetzen", "Replace", "Remplacement"};
    QTest::newRow("replace all") << "replace all"
                                 << QStringList{"Alle ersetzen", "Replace All",
                                                "Remplacement global"};
}

// A step made in German is named in the language of the moment, in the undo item and, once
// undone, in the redo item; back in German it reads exactly as before.
void TestLanguageSwitch::undoStepNamesFollow() {
    QFETCH(QString, step);
    QFETCH(QStringList, names);
    ScriptedDialogs dialogs;
    TBorvanFrm w;
    QVERIFY(w.Files().LoadFile(Write(QStringLiteral("zwei.qfd"))));
    w.Records().GoTo(1);
    w.show();
    auto* question = Find<QLineEdit>(&w, QStringLiteral("Question1"));
    // An edit becomes a step only once the record is left, hence the GoTo(0).
    if (step == "edit") {
        QTest::keyClicks(question, QStringLiteral(" neu"));
        w.Records().GoTo(0);
    } else if (step == "take over") {
        QTest::keyClicks(question, QStringLiteral(" neu"));
        // The typed record is applied through the menu action, without leaving the record.
        A(w, "bernehmen1")->trigger();
    } else if (step == "add answer") {
        Find<QLineEdit>(&w, QStringLiteral("AnswerEdit"))->setText(QStringLiteral("drei"));
        Find<QPushButton>(&w, QStringLiteral("AddAnswerButton"))->click();
        w.Records().GoTo(0);
    } else if (step == "add record") {
        A(w, "Hinzufgen1")->trigger();
    } else if (step == "delete record") {
        A(w, "Entfernen1")->trigger();
    } else if (step == "header") {
        // The header is set directly on the document.
        w.Document().setHeader(QStringLiteral("Titel"), QStringLiteral("Autorin"),
                               QStringLiteral("(c)"));
    } else {
        // This branch covers both "replace" and "replace all".
        A(w, "Ersetzen1")->trigger();
        auto* search = Find<SearchDialog>(&w, QStringLiteral("SearchDialog"));
        Find<QComboBox>(search, QStringLiteral("SearchText"))->setEditText(QStringLiteral("Frage"));
        Find<QLineEdit>(search, QStringLiteral("ReplaceText"))->setText(QStringLiteral("Rätsel"));
        if (step == "replace") {
            // The first click finds, the second replaces.
            Find<QPushButton>(search, QStringLiteral("ReplaceButton"))->click();
            Find<QPushButton>(search, QStringLiteral("ReplaceButton"))->click();
        } else {
            // The replies are queued in the order in which replacing everything raises its
            // dialogs: Yes first, then OK.
            dialogs.answers.push_back(platform::ModalResult::Yes);
            dialogs.answers.push_back(platform::ModalResult::OK);
            Find<QPushButton>(search, QStringLiteral("ReplaceAllButton"))->click();
        }
    }
    // Whichever branch ran, exactly one step is on the stack, so the undo item names just this
    // step.
    QCOMPARE(w.Document().undoStack()->count(), 1);
    QAction* undo = A(w, "Rckgngig1");
    QAction* redo = A(w, "Wiederherstellen1");
    QCOMPARE(undo->text(), QStringLiteral("&Rückgängig: ") + names[0]);

    Choose(w, "English1");
    QCOMPARE(undo->text(), QStringLiteral("&Undo: ") + names[1]);
    Choose(w, "Franais1");
    QCOMPARE(undo->text(), QStringLiteral("&Annuler\u00a0: ") + names[2]);
    // Undoing moves the step to the redo side, where it is named in French, the language of the
    // moment.
    undo->trigger();
    QCOMPARE(redo->text(), QStringLiteral("&Rétablir\u00a0: ") + names[2]);
    Choose(w, "English1");
    QCOMPARE(redo->text(), QStringLiteral("&Redo: ") + names[1]);
    // The stack's own redo text follows the language too, not only the menu item's caption.
    QCOMPARE(w.Document().undoStack()->redoText(), names[1]);
    Choose(w, "Deutsch1");
    QCOMPARE(redo->text(), QStringLiteral("&Wiederherstellen: ") + names[0]);
    // Redoing in German brings back the undo item exactly as it read before any switch.
    redo->trigger();
    QCOMPARE(undo->text(), QStringLiteral("&Rückgängig: ") + names[0]);
    QCOMPARE(w.Document().undoStack()->undoText(), names[0]);
}

namespace {

// The label shows its whole text: wrapped where it is longer than a line, and nothing of it
// cut off by the label's size or by what holds it.
bool ShowsAll(const QLabel* label) {
    // Pending layouts are handled first, so the label's size is current.
    QCoreApplication::processEvents();
    const bool tallEnough = label->heightForWidth(label->width()) <= label->height();
    // A label 300 × 40 whose holder cuts off its last 10 px has a visible bounding box of 300 ×
    // 30, and fails here.
    const bool uncut = label->visibleRegion().boundingRect() == label->rect();
    if (!tallEnough || !uncut)
        qWarning() << label->objectName() << label->text() << label->size()
                   << label->heightForWidth(label->width()) << label->visibleRegion();
    // Wrapping is required too, so a label that only fits by chance in one language still fails.
    return label->wordWrap() && tallEnough && uncut;
}

}  // namespace

// The hint line and the search window's status line tell the last result in the language of
// the moment, whole in every language; a hint shown since is not overwritten.
void TestLanguageSwitch::searchResultFollows() {
    TBorvanFrm w;
    QVERIFY(w.Files().LoadFile(Write(QStringLiteral("zwei.qfd"))));
    w.Records().GoTo(1);
    w.show();
    A(w, "Suchen1")->trigger();
    auto* search = Find<SearchDialog>(&w, QStringLiteral("SearchDialog"));
    // "Erste" occurs only in record 1, while record 2 is current, so the search wraps to the
    // start, and the message says it went on from the beginning.
    Find<QComboBox>(search, QStringLiteral("SearchText"))->setEditText(QStringLiteral("Erste"));
    Find<QPushButton>(search, QStringLiteral("FindNextButton"))->click();
    auto* hint = Find<QLabel>(&w, QStringLiteral("HintPanel"));
    auto* status = Find<QLabel>(search, QStringLiteral("SearchStatus"));
    const QString german =
        QStringLiteral("Suche am Anfang fortgesetzt. Gefunden in Datensatz 1 (Frage 1)");
    // The hint line and the search window's status line carry the same text.
    QCOMPARE(hint->text(), german);
    QCOMPARE(status->text(), german);
    QVERIFY(ShowsAll(hint));
    QVERIFY(ShowsAll(status));

    Choose(w, "English1");
    const QString english =
        QStringLiteral("Search continued from the beginning. Found in record 1 (Question 1)");
    QCOMPARE(hint->text(), english);
    QCOMPARE(status->text(), english);
    QVERIFY(ShowsAll(hint));
    QVERIFY(ShowsAll(status));
    Choose(w, "Franais1");
    const QString french = QStringLiteral(
        "Recherche reprise au début. Trouvé dans la fiche 1 "
        "(Question 1)");
    QCOMPARE(hint->text(), french);
    QCOMPARE(status->text(), french);
    QVERIFY(ShowsAll(hint));
    QVERIFY(ShowsAll(status));
    // With the question list hidden the window has its designed size, and still shows all.
    A(w, "Fragenliste1")->trigger();
    QVERIFY(ShowsAll(hint));
    // The question list is shown again before the last switch, so the window is back at its usual
    // size.
    A(w, "Fragenliste1")->trigger();
    Choose(w, "Deutsch1");
    QCOMPARE(hint->text(), german);
    QCOMPARE(status->text(), german);

    // A menu's hint shown since: the hint line does not bring the result back, the search
    // window still tells it.
    QStatusTipEvent tip(A(w, "Neu1")->statusTip());
    QCoreApplication::sendEvent(&w, &tip);
    Choose(w, "English1");
    QVERIFY(hint->text() != english);
    // The search window's status line still follows the switch.
    QCOMPARE(status->text(), english);
}

// With no file open the hint line shows the window's hint, in the language of the moment.
void TestLanguageSwitch::windowHintFollows() {
    TBorvanFrm w;
    // An empty status tip, as when the mouse leaves an item. With no file open, the hint line then
    // shows the window's own hint.
    QStatusTipEvent none{QString()};
    QCoreApplication::sendEvent(&w, &none);
    auto* hint = Find<QLabel>(&w, QStringLiteral("HintPanel"));
    const QString german = hint->text();
    QVERIFY(german.startsWith(QStringLiteral("Klicken Sie auf")));
    Choose(w, "English1");
    QCOMPARE(hint->text(), QStringLiteral("Click \"New\" or \"Open\" to edit a Mirelo file..."));
    Choose(w, "Deutsch1");
    QCOMPARE(hint->text(), german);
}

// Labels grown for a longer language take their German size again on the way back.
void TestLanguageSwitch::aboutBoxLabelsFitAgain() {
    // A box of its own, so the shared AboutBox keeps its sizes.
    TAboutBox box;
    box.show();
    QCoreApplication::processEvents();
    // The link's text is the same in every language.
    const QString link = box.VeloraHotLabel1->text();
    QVERIFY(!link.isEmpty());
    // The German geometry of each label is recorded by object name.
    std::map<QString, QRect> atStart;
    for (const QLabel* label : box.findChildren<QLabel*>())
        atStart[label->objectName()] = label->geometry();
    bool grew = false;
    // German comes last, so the final comparison is made after the way back.
    for (Language language : {Language::English, Language::French, Language::German}) {
        UseLanguage(language);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCoreApplication::processEvents();
        VerifyNothingClipped(box);
        QCOMPARE(box.VeloraHotLabel1->text(), link);
        for (const QLabel* label : box.findChildren<QLabel*>())
            grew = grew || label->width() > atStart[label->objectName()].width();
    }
    // The test means something only where a language needed more room than German.
    QVERIFY(grew);
    // Back in German, every label has its German geometry again, position included.
    for (const QLabel* label : box.findChildren<QLabel*>())
        QCOMPARE(label->geometry(), atStart[label->objectName()]);
}

// What the "not found" page names as missing is in the language of the moment.
void TestLanguageSwitch::helpNotFoundPageFollows() {
    // The window supplies the language items that Choose triggers.
    TBorvanFrm w;
    // No help page exists for context 999, so the viewer shows its "not found" page.
    platform::HelpContext(999);
    platform::HelpViewer* help = platform::CurrentHelpViewer();
    QVERIFY(help && help->showingNotFound());
    // The page is read anew at each call, so every check sees the page as it was re-rendered after
    // the switch.
    auto page = [&] { return help->browser()->toPlainText(); };
    QVERIFY2(page().contains(QStringLiteral("Hilfekontext 999 ist in der Hilfe")),
             qPrintable(page()));
    Choose(w, "English1");
    QVERIFY2(page().contains(QStringLiteral("Help context 999 is not in the help")),
             qPrintable(page()));
    Choose(w, "Franais1");
    QVERIFY2(page().contains(QStringLiteral("Le contexte d'aide 999 n'existe pas")),
             qPrintable(page()));
    Choose(w, "Deutsch1");
    QVERIFY2(page().contains(QStringLiteral("Hilfekontext 999 ist in der Hilfe")),
             qPrintable(page()));
    help->close();
}

// main is written out instead of using QTEST_MAIN so that the shared AboutBox is deleted after all
// tests, while the QApplication still exists.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    TestLanguageSwitch test;
    const int result = QTest::qExec(&test, argc, argv);
    delete AboutBox;
    return result;
}

#include "tst_language_switch.moc"
